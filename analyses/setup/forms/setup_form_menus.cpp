// The setup form's menus, popups and buttons: each item runs one command of the session
// and shows the values again; everything a command says comes in one box.

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "analyses/setup/forms/setup_form.h"
#include "analyses/setup/setup_commands.h"
#include "analyses/setup/setup_plots.h"
#include "core/formatting.h"
#include "platform/messages.h"

namespace {

using M = tSetupMount;

// Builds the coordinate line that ShowMessageOfPoint puts under its heading, with the numbers
// formatted by RealToText10.
std::string PointText(const t3Dpoint& p) {
  return "X = " + RealToText10(p.X) + "  Y = " + RealToText10(p.Y) + "  Z = " + RealToText10(p.Z);
}

}  // namespace

// The form is the context object of the connection, so the action stops being called once the form
// is gone, while the menu owns the item itself. The object name is what findChild looks for
// further down, and the item is returned so that a caller can add a shortcut, make it checkable or
// keep the pointer.
QAction* TGeoSetupForm::AddItem(QMenu* menu, const QString& caption, const char* name, std::function<void()> action) {
  QAction* item = menu->addAction(caption, this, std::move(action));
  item->setObjectName(name);
  return item;
}

// Before the solve has built its parts there are no positions to report, so the call ends without
// a message.
void TGeoSetupForm::ShowMessageOfPoint(const std::string& text, const t3Dpoint& point) {
  if (!Session.Solve.PartsBuilt()) return;
  platform::ShowMessage(platform::Lines({text, PointText(point)}));
}

// The "Adjust point" items of one mount: in the popups all five, in the Adjust menu X, Y, Z.
void TGeoSetupForm::BuildAdjustMenu(QMenu* menu, M mount, const char* prefix, bool popupItems) {
  // The order of the captions is the axis number handed to RestoreBaseByAxis: 0 for X, 1 for Y, 2
  // for Z.
  static constexpr std::array kAxisCaptions{"&X-axis (fore-aft) adjustment", "&Y-axis (width) adjustment",
                                            "&Z-axis (height) adjustment"};
  // The prefix is the start of every object name made here, so it has to differ between calls:
  // "PopupA" gives PopupASame, PopupADistance and PopupAX to PopupAZ, while "AdjustA" gives
  // AdjustAX to AdjustAZ.
  const std::string name = prefix;
  if (popupItems) {
    // The partner is the other mount of the same arm, A with C and D with F; the last branch is
    // reached for F. It only fills the caption, since CopyMountDelta is given the mount that
    // changes and not the partner.
    const char* partner = mount == M::A ? "C" : mount == M::C ? "A" : mount == M::D ? "F" : "D";
    // Both lambdas take the mount by value, because the parameter no longer exists when the user
    // picks the item.
    AddItem(menu, QString("&Same as point %1").arg(partner), (name + "Same").c_str(),
            [this, mount] { Act([this, mount] { Session.CopyMountDelta(mount); }); });
    AddItem(menu, "&Distance adjustment", (name + "Distance").c_str(),
            [this, mount] { Act([this, mount] { Session.RestoreBaseDistance(mount); }); });
  }
  for (int axis = 0; axis < 3; ++axis) {
    // The lower forward mount's Z item keeps its stray parenthesis.
    QString caption = kAxisCaptions[static_cast<std::size_t>(axis)];
    if (popupItems && mount == M::A && axis == 2) caption += ")";
    // Indexing the literal "XYZ" picks one letter for the name, so axis 1 under prefix "PopupD"
    // makes PopupDY. The axis is captured by value, which gives each item its own number and not
    // the loop's last one.
    AddItem(menu, caption, (name + "XYZ"[axis]).c_str(),
            [this, mount, axis] { Act([this, mount, axis] { Session.RestoreBaseByAxis(mount, axis); }); });
  }
}

// Creates the menu bar, the two popups and the button connections. The buttons, DrawArcCheckBox
// and ScaleEdit are connected here but not created, so they have to exist before this runs.
void TGeoSetupForm::BuildMenus() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  QMenu* files = MainMenu->addMenu("&Files");
  AddItem(files, "&Feature file only", "FilesFeatureOnly",
          [this] { Act([this] { Session.SetFileMode(tSetupFileMode::FeatureFileOnly); }); });
  AddItem(files, "&Non-feature files", "FilesNonFeature",
          [this] { Act([this] { Session.SetFileMode(tSetupFileMode::AllButFeature); }); });
  AddItem(files, "&All files", "FilesAllFiles", [this] { Act([this] { Session.SetFileMode(tSetupFileMode::AllFiles); }); });
  files->addSeparator();
  AddItem(files, "&Print graphic", "FilesPrint", [this] { PrintSetupPlots(); })->setShortcut(QKeySequence("Ctrl+P"));
  files->addSeparator();
  // ExitClick runs before the form closes. RunIndependentSetupForm decides what to hand back from
  // Session.Accepted and not from the dialog result, so the session must have settled its state by
  // then.
  AddItem(files, "E&xit", "FilesExit", [this] {
    Session.ExitClick();
    CloseForm(QDialog::Accepted);
  });

  QMenu* lower = MainMenu->addMenu("&Lower A-arm");
  QMenu* upper = MainMenu->addMenu("&Upper A-arm");
  QMenu* steering = MainMenu->addMenu("&Steering");
  // Whatever is neither Lower nor Upper lands in the steering menu. The lambda refers to local
  // variables, so it may be used only inside this method and not in an item's action.
  const auto menuOf = [&](tSetupMenu m) { return m == tSetupMenu::Lower ? lower : m == tSetupMenu::Upper ? upper : steering; };
  for (const tShimCommand& command : ShimCommands()) {
    // The action keeps a pointer to the table entry and reads it at each click, so the entries
    // must stay at the same address for as long as the menu exists.
    const tShimCommand* c = &command;
    AddItem(menuOf(c->Menu), c->Item, c->Name, [this, c] { Act([this, c] { Session.RunShimCommand(*c); }); });
    // Rearward is not taken from the table; it is slipped in when the entry named SteeringForward
    // has just been added, so that the two stand together. Renaming that entry would drop the
    // Rearward item without an error.
    if (std::string(c->Name) == "SteeringForward")
      AddItem(steering, "R&earward", "SteeringRearward", [this] { Act([this] { Session.SteeringRearward(); }); });
  }
  AddItem(steering, "&Lower height", "SteeringLowerHeight", [this] { Act([this] { Session.SteeringLowerHeight(); }); });
  // These separators divide the shim moves above from the target commands that the next loop adds,
  // so they have to come between the two loops.
  lower->addSeparator();
  upper->addSeparator();
  steering->addSeparator();
  for (const tTargetCommand& command : TargetCommands()) {
    const tTargetCommand* c = &command;
    AddItem(menuOf(c->Menu), c->Item, c->Name, [this, c] { Act([this, c] { Session.RunTargetCommand(*c); }); });
  }
  struct tArmItems {
    QMenu* menu;
    tSetupArm arm;
    const char* prefix;
    const char* word;
  };
  // Both arms get the same set of items, and only the menu, the arm, the name prefix and the word
  // in the texts differ.
  for (const tArmItems& a : {tArmItems{lower, tSetupArm::Lower, "LowerAarm", "Lower"},
                             tArmItems{upper, tSetupArm::Upper, "UpperAarm", "Upper"}}) {
    // Leg numbers run in pairs, forward leg first: the lower arm has 0 and 1, the upper arm 2 and
    // 3. The rearward item therefore passes first + 1, which is 3 for the upper arm.
    const int first = a.arm == tSetupArm::Lower ? 0 : 2;
    const std::string word = a.word, prefix = a.prefix;
    // The separator joins buildOnlyItems_ together with the three items below it, so that whatever
    // is done to the group covers its dividing line too.
    buildOnlyItems_.push_back(a.menu->addSeparator());
    buildOnlyItems_.push_back(AddItem(a.menu, "New length forward", (prefix + "LengthForeward").c_str(), [this, first, word] {
      Act([this, first, word] { Session.NewLegLength(first, "Length of " + word + " A-arm forward arm"); });
    }));
    buildOnlyItems_.push_back(AddItem(a.menu, "New length rearward", (prefix + "LengthRearward").c_str(), [this, first, word] {
      Act([this, first, word] { Session.NewLegLength(first + 1, "Length of " + word + " A-arm rearward arm"); });
    }));
    // A plain copy of the arm is captured, because the entry a belongs to a temporary list that
    // ends with the loop.
    const tSetupArm arm = a.arm;
    buildOnlyItems_.push_back(AddItem(a.menu, QString::fromStdString("&Design " + word + " A-arm"),
                                      (prefix + "Design").c_str(), [this, arm, word] {
                                        Act([this, arm, word] { Session.DesignArm(arm, "Design " + word + " A-arm"); });
                                      }));
    a.menu->addSeparator();
    // Verify stays out of buildOnlyItems_, unlike the length and design items above it.
    AddItem(a.menu, QString::fromStdString("&Verify " + word + " A-arm"), (prefix + "Verify").c_str(),
            [this, arm] { Act([this, arm] { platform::ShowMessage(Session.VerifyArm(arm)); }); });
  }

  QMenu* adjust = MainMenu->addMenu("&Adjust");
  // Passing false leaves out the "Same as" and "Distance" items, so these submenus hold the three
  // axes only.
  for (const auto& [mount, letter] : {std::pair{M::A, "A"}, std::pair{M::C, "C"}, std::pair{M::D, "D"}, std::pair{M::F, "F"}})
    BuildAdjustMenu(adjust->addMenu(QString("Point &%1").arg(letter)), mount, (std::string("Adjust") + letter).c_str(), false);
  // The popups belong to the form and are not added to the menu bar. They repeat the adjust items
  // under "Popup" names, which keeps object names distinct from those under Adjust.
  LowerPopup = new QMenu(this);
  LowerPopup->setObjectName("LowerPopup");
  BuildAdjustMenu(LowerPopup->addMenu("Adjust point &A (forward)"), M::A, "PopupA", true);
  BuildAdjustMenu(LowerPopup->addMenu("Adjust point &C (rearward)"), M::C, "PopupC", true);
  UpperPopup = new QMenu(this);
  UpperPopup->setObjectName("UpperPopup");
  BuildAdjustMenu(UpperPopup->addMenu("Adjust point &D (forward)"), M::D, "PopupD", true);
  BuildAdjustMenu(UpperPopup->addMenu("Adjust point &F (rearward)"), M::F, "PopupF", true);

  QMenu* table = MainMenu->addMenu("&Table");
  AddItem(table, "&Table", "TableProduceMenu", [this] {
    // The flag is set before ArrangeControls so that the layout is made from the new state.
    Session.TableHidden = false;
    ArrangeControls();
    Memo1->clear();
  });
  AddItem(table, "&Hide Table", "TableHideMenu", [this] {
    Session.TableHidden = true;
    ArrangeControls();
  });

  QMenu* help = MainMenu->addMenu("&Help");
  // Point is a small function and not a stored position: it runs at the click and so reads the
  // solve as it is then. The text is kept as a bare pointer, which holds because the callers pass
  // string literals.
  const auto show = [this, help](const char* caption, const char* name, const char* text, auto point) {
    AddItem(help, caption, name, [this, text, point] {
      platform::InOneBox([this, text, point] { ShowMessageOfPoint(text, point(Session.Solve)); });
    });
  };
  using S = const tSetupSolve&;
  show("&Show hub center", "HelpShowHubCenter", "The Dynamic Hub Center is located at:", [](S s) { return s.StaticHub; });
  AddItem(help, "Show hub e&xtension", "HelpShowHubExtend", [] {});
  show("Show Co&ntact point", "HelpShowContactPoint", "The Tire Contact patch is located at:",
       [](S s) { return s.Static.Contact; });
  show("Show point &A", "HelpShowA", "The dynamic point A is located at:", [](S s) { return s.Dynamic.A; });
  show("Show point &B", "HelpShowB", "The dynamic point B is located at:", [](S s) { return s.Dynamic.B; });
  show("Show point &C", "HelpShowC", "The dynamic point C is located at:", [](S s) { return s.Dynamic.C; });
  show("Show point &D", "HelpShowD", "The dynamic point D is located at:", [](S s) { return s.Dynamic.D; });
  show("Show point &E", "HelpShowE", "The dynamic point E is located at:", [](S s) { return s.Dynamic.E; });
  show("Show point &F", "HelpShowF", "The dynamic point F is located at:", [](S s) { return s.Dynamic.F; });
  show("Show point &S", "HelpShowS", "The dynamic point S is located at:", [](S s) { return s.Dynamic.S; });
  show("Show point &T", "HelpShowT", "The dynamic point T or Y is located at:", [](S s) { return s.Dynamic.T; });
  // The item is found again by its object name, since show returns nothing. The name must match
  // the one in the line above, or showTItem_ becomes null.
  showTItem_ = help->findChild<QAction*>("HelpShowT");
  AddItem(help, "Show &Instant Center", "HelpShowInsCen", [this] {
    platform::InOneBox([this] {
      tSetupSolve& s = Session.Solve;
      // Nothing is computed or shown until the parts are built, the same condition as in
      // ShowMessageOfPoint.
      if (!s.PartsBuilt()) return;
      const t3Dpoint& c = s.Static.Contact;
      double y = 0.0, z = 0.0;
      // The result tells whether y and z hold a crossing point. When it is false the message says
      // so in words, and the zeros they started with are not displayed.
      const bool meet = s.ComputeInstantCenter(true, true, c.X, c.Y, y, z);
      platform::ShowMessage(platform::Lines({"Instant Center is at " + (meet ? RealToText10(y) + " " + RealToText10(z)
                                                                             : std::string("none: the arms are parallel")),
                                             "Length is " + s.SwingArmText(),
                                             "Contact at" + RealToText10(c.X) + " " + RealToText10(c.Y) + " " +
                                                 RealToText10(c.Z)}));
    });
  });
  AddItem(help, "Show scale", "HelpShowScale", [this] { platform::ShowMessage(SetupScaleText(Session)); });
  help->addSeparator();
  for (const auto& [w, h, caption, name] :
       {std::tuple{640, 480, "Size &640 x 480", "HelpSize640"}, std::tuple{800, 600, "Size &800 x 600", "HelpSize800"},
        std::tuple{1024, 768, "Size &1024 x 768", "HelpSize1024"},
        std::tuple{1280, 1024, "Size 1&280 x 1024", "HelpSize1280"}}) {
    // The names from the tuple are copied to plain variables because C++17 does not let a lambda
    // capture structured bindings.
    const int width = w, height = h;
    AddItem(help, caption, name, [this, width, height] {
      resize(width, height);
      ArrangeControls();
    });
  }
  AddItem(help, "Show si&ze", "HelpSizeShow", [this] {
    // Here width() and height() are the form's own methods, read at the click, so a size reached
    // by dragging the frame is reported too.
    platform::ShowMessage("Current GeoSetup form size is " + std::to_string(width()) + " by " + std::to_string(height()));
  });
  buildOnlyItems_.push_back(help->addSeparator());
  showCoordsItem_ = AddItem(help, "Show C&oords", "HelpShowCoords", [this] {
    SetupFormOptions.ShowCoords = !SetupFormOptions.ShowCoords;
    // Qt has already flipped a checkable item when its action runs. Setting the mark from the
    // option ties the two together, even if they differed before the click.
    showCoordsItem_->setChecked(SetupFormOptions.ShowCoords);
    ArrangeControls();
  });
  showCoordsItem_->setCheckable(true);
  buildOnlyItems_.push_back(showCoordsItem_);
  help->addSeparator();
  AddItem(help, "&Help", "HelpHelp", [] { ShowHelpTopic(2500); });

  connect(ComputeButton, &QPushButton::clicked, this, [this] {
    // The flag is captured by reference and read after InOneBox returns, so the form closes only
    // when the command and its box are done with.
    bool close = false;
    platform::InOneBox([&] { close = Session.ComputeClick(); });
    if (close) CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Session.CancelClick();
    CloseForm();
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] {
    // A false result from DoneClick leaves the form open.
    if (Session.DoneClick()) CloseForm(QDialog::Accepted);
  });
  connect(ZeroButton, &QPushButton::clicked, this, [this] { Act([this] { Session.Zero(); }); });
  connect(SetupButton, &QPushButton::clicked, this, [this] {
    // The three steps share one Act, so the values are shown again after the last step and not in
    // between.
    Act([this] {
      Session.Solve.CalculateSetup();
      Session.CheckBaseDistances();
      Session.ComputePlotExtents();
    });
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(2500); });
  connect(DrawArcCheckBox, &QCheckBox::toggled, this, [this](bool checked) {
    // The toggled signal also comes when code sets the box, not just on a user's click. While
    // guard_ tests false such a change is ignored and neither alters DrawArc nor starts a refresh.
    if (!guard_) return;
    Session.DrawArc = checked;
    RefreshSetup();
  });
  connect(ScaleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!guard_) return;
    Session.PlotMagnification = value;
    // The new magnification is stored in either case, but the plots are painted at once only while
    // the table is hidden.
    if (Session.TableHidden) PaintSetupPlots();
  });
}
