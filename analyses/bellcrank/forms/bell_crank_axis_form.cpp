/*
 * Builds the dialog around Axis, which holds the geometry, the view and the commands; controls and
 * menus change Axis, and labels and picture are then refreshed from it. FormActivate fills the
 * controls with eventsOn_ off, so that setting them does not count as input from the user.
 * ResizeControls sets drawing_, which tells whether the form is high enough for the picture and
 * the memo, and hands the size of the picture to the view. Value labels are found by name, so the
 * names built in BuildValues must agree with those written later.
 */
#include "analyses/bellcrank/forms/bell_crank_axis_form.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/forms/memo_lines.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "platform/qt/control_fitting.h"

namespace {

constexpr int kMinimumWidth = 880, kMinimumHeight = 528, kDesignWidth = 704, kDesignHeight = 480;
constexpr int kHelpTopic = 3540;
// Row n starts at 28 + 18n, so row 20 lies at 388.
constexpr int kRow = 18, kTop = 28, kField = 66;
// These columns are 68 apart for fields 66 wide, and the wide ones below are 92 apart for fields
// of 88. A wider field would run into its neighbour.
constexpr int kStaticColumns[] = {70, 138, 206}, kCurrentColumns[] = {290, 358, 426};
constexpr int kWideColumns[] = {92, 184, 276}, kWideField = 88;
const QColor kWhite(255, 255, 255), kYellow(255, 255, 0);

QString Q(const std::string& text) { return QString::fromStdString(text); }
// Text beyond eight characters is cut from the right so that it stays within its field.
std::string Box(double value) { return ResultText(value, 8, 3).substr(0, 8); }
std::string AngleText(double value) { return ResultText(value, 8, 1).substr(0, 8); }
// The angle in degrees of the vector (first, second), as the angle labels show a pair.
double PairAngle(double first, double second) {
  // AngleOfVector takes the pair the other way round and answers in radians.
  return GeoMath::AngleOfVector(second, first) * 180.0 / 3.14159265358979323846;
}

}  // namespace

// Makes the controls and connects them once; their values come with FormActivate. BuildMenus and
// BuildValues have to run before the connections and before any layout, since they create the
// number edits connected below and the menu bar that ResizeControls measures.
TGeoBellCrankAxisForm::TGeoBellCrankAxisForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoBellCrankAxisForm");
  setWindowTitle("Bell-Crank Axis analysis");
  // The object name is the key of the kept state, so it has to be set before this call.
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  HelpContext = kHelpTopic;
  resize(kDesignWidth, kDesignHeight);
  // The design size is below the minimum: the form opens at the minimum, and the guard,
  // armed again at every opening, asks when the user makes it smaller.
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  BuildMenus();
  BuildValues();
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "Side", {"Right", "Left"}, {0, 0, 72, 56});
  PlaneRadioGroup = NewGroup(this, "PlaneRadioGroup", "Plane", {"Mid", "Rod", "Spring"}, {0, 0, 72, 97});
  DrawingOptionCheckBox = new QCheckBox("Option", this);
  DrawingOptionCheckBox->setObjectName("DrawingOptionCheckBox");
  ArrowPanel = NewPanel(this, "ArrowPanel", {0, 0, 72, 130});
  const auto arrow = [this](const char* name, const char* caption, int top) {
    QPushButton* b = NewButton(name, caption);
    // Once the button belongs to the panel, its geometry counts from the panel's corner, and
    // ResizeControls moves all four arrows by moving the panel.
    b->setParent(ArrowPanel);
    b->setGeometry(4, top, 64, 28);
    return b;
  };
  UpButton = arrow("UpButton", "Up", 0), DownButton = arrow("DownButton", "Down", 32);
  LeftButton = arrow("LeftButton", "Left", 64), RightButton = arrow("RightButton", "Right", 96);
  AcceptButton = NewBoldButton("AcceptButton", "&Accept", "Write the new P and Q into the geometry");
  CancelButton = NewButton("CancelButton", "&Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  SetCancelButton(CancelButton);
  SetEscapeButton(CancelButton);
  Memo1 = NewReportMemo(this);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (drawing_) Axis.DrawAxisView(canvas);
  };
  // Sends the picture's events through eventFilter, where a mouse release becomes a point for
  // Axis.
  PaintBox1->installEventFilter(this);

  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    // Axis takes the new points over before the dialog closes, so they are in place when the form
    // returns.
    Axis.Accept();
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Axis.Accepted = false;
    CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!eventsOn_) return;
    // Index 0 is Right, the first caption given to the group.
    Axis.ChooseSide(SideRadioGroup->ItemIndex() == 0);
    ShowValues();
    DrawAxisView();
  });
  connect(PlaneRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!eventsOn_) return;
    Axis.ChoosePlane(PlaneRadioGroup->ItemIndex());
    ShowValues();
    CalculatePixel();
  });
  connect(ElevationEdit, &TNumberEdit::ValueEdited, this, [this](double) {
    // The angle goes by reference, so one helper serves the three edits. Only the spin edit asks
    // for a new search for the best views.
    AngleEdited(Axis.View.Elevation, ElevationEdit, false);
  });
  connect(RotationEdit, &TNumberEdit::ValueEdited, this, [this](double) {
    AngleEdited(Axis.View.Rotation, RotationEdit, false);
  });
  connect(SpinAngleEdit, &TNumberEdit::ValueEdited, this, [this](double) {
    AngleEdited(Axis.View.Spin, SpinAngleEdit, true);
  });
  connect(ScaleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!eventsOn_) return;
    // A scale of 0 or less has no picture: the edit warns and the scale stays.
    if (value <= 0.0) return ScaleEdit->SetBackground(kYellow);
    // Takes away the yellow that an earlier scale of 0 or less may have left.
    ScaleEdit->SetBackground(kWhite);
    Axis.View.Scale = value;
    CalculatePixel();
    DrawAxisView();
    // The text height depends on the font of the paint box, so it is measured here and handed
    // over.
    Axis.CheckTriadSpan(QFontMetrics(PaintBox1->font()).height());
  });
  // Qt sends clicked for the user's click but not for setChecked, so the reset in FormActivate
  // does not come through here.
  connect(DrawingOptionCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (!eventsOn_) return;
    Axis.View.AlternateRotation = checked;
    CalculatePixel();
    // The search has to come before ShowAngles, which also writes the texts of the best views.
    Axis.FindBestViews();
    ShowAngles();
    DrawAxisView();
  });
  // One press is one step: horiz is -1 for left and 1 for right, vert is 1 for up and -1 for down.
  const auto step = [this](double horiz, double vert) {
    if (!eventsOn_) return;
    Axis.Derivatives(horiz, vert);
    ShowAngles();
    DrawAxisView();
  };
  // Each button keeps its own copy of step, as the local one is gone when the constructor returns.
  connect(UpButton, &QPushButton::clicked, this, [step] { step(0, 1); });
  connect(DownButton, &QPushButton::clicked, this, [step] { step(0, -1); });
  connect(LeftButton, &QPushButton::clicked, this, [step] { step(-1, 0); });
  connect(RightButton, &QPushButton::clicked, this, [step] { step(1, 0); });
}

// Looks the name up without adding it. An unknown name gives null, which SetLabel passes over in
// silence, so a misspelt name shows as a label that stays unchanged.
QLabel* TGeoBellCrankAxisForm::ValueLabel(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

void TGeoBellCrankAxisForm::SetLabel(const std::string& name, const std::string& text) {
  if (QLabel* label = ValueLabel(name)) label->setText(Q(text));
}

// Lays the captions and values out on a grid of rows and stores the value labels under the names
// by which ShowValues, ShowNewAxisPoints, ShowAngles and CalculatePixel write to them. A renamed
// label has to be renamed there too.
void TGeoBellCrankAxisForm::BuildValues() {
  const auto row = [](int n) { return kTop + n * kRow; };
  const auto value = [this](const std::string& name, int x, int top, int width = kField) {
    labels_[name] = NewLabel(this, Q(name), {}, {x, top, width, kRow - 2}, tLabelFont::Fixed);
  };
  const auto caption = [this](const QString& text, int x, int top, int width = 64) {
    NewLabel(this, "", text, {x, top, width, kRow - 2});
  };
  // Each row is a caption and its values; the ten-character values (shadows, movements,
  // the new axis) take wider columns than the coordinates above them.
  value("SideLabel", 8, row(0), 90), value("RideLabel", 100, row(0), 120);
  caption("Static", kStaticColumns[1], row(1)), caption("Dynamic", kCurrentColumns[1], row(1));
  const char* points[] = {"P", "Q", "M", "W", "U", "V"};
  for (int r = 0; r < 6; ++r) {
    caption(points[r], 8, row(r + 2), 40);
    for (int c = 0; c < 3; ++c) {
      // Makes a one-letter string, so that r = 0 and c = 1 give PyLabel in the static columns and
      // CurPyLabel in the dynamic ones.
      const std::string axis(1, "xyz"[c]);
      value(std::string(points[r]) + axis + "Label", kStaticColumns[c], row(r + 2));
      value("Cur" + std::string(points[r]) + axis + "Label", kCurrentColumns[c], row(r + 2));
    }
  }
  caption("Angles X Y Z", 8, row(8), 160), caption("Length", kCurrentColumns[0], row(8));
  // The letters become part of the names, as in AnglePQxLabel, and ShowValues passes the same
  // pairs to its angles helper.
  const char* pairs[] = {"PQ", "MW", "VU"};
  for (int r = 0; r < 3; ++r) {
    caption(pairs[r], 8, row(9 + r), 40);
    for (int c = 0; c < 3; ++c)
      value(std::string("Angle") + pairs[r] + "xyz"[c] + "Label", kStaticColumns[c], row(9 + r));
  }
  // Rows 10 and 11 are those of MW and VU in the loop above, 9 + r for r = 1 and 2. The PQ row has
  // no length.
  value("MWlengthValueLabel", kCurrentColumns[0], row(10)), value("VUlengthValueLabel", kCurrentColumns[0], row(11));
  const struct {
    const char* Caption;
    const char* Name;  // "ShadowM": ShadowMxLabel, ShadowMyLabel, ShadowMzLabel
  } wideRows[] = {{"Shadow M", "ShadowM"}, {"Shadow V", "ShadowV"}, {"New P axis", "NewP"}, {"New Q axis", "NewQ"}};
  for (int r = 0; r < 4; ++r) {
    caption(wideRows[r].Caption, 8, row(12 + r), kWideColumns[0] - 12);
    for (int c = 0; c < 3; ++c)
      value(std::string(wideRows[r].Name) + "xyz"[c] + "Label", kWideColumns[c], row(12 + r), kWideField);
  }
  caption("Move / Radius / Rotation", 8, row(16), 180);
  caption("M", 8, row(17), 40), caption("V", 8, row(18), 40);
  // The point's letter stands inside one name and in front of the other two: M gives
  // MoveMvalueLabel, MradiusValueLabel and MrotateValueLabel.
  for (const auto& [point, r] : {std::pair{"M", 17}, std::pair{"V", 18}}) {
    value(std::string("Move") + point + "valueLabel", kWideColumns[0], row(r), kWideField);
    value(std::string(point) + "radiusValueLabel", kWideColumns[1], row(r), kWideField);
    value(std::string(point) + "rotateValueLabel", kWideColumns[2], row(r), 140);
  }
  // Where P and Q lie in the view: the column, the row in the main view, the row in the upper view.
  caption("Pixels of P", 8, row(19), kWideColumns[0] - 12), value("PixelPvaluesLabel", kWideColumns[0], row(19), 120);
  caption("Pixels of Q", kCurrentColumns[0] - 8, row(19), 76);
  value("PixelQvaluesLabel", kCurrentColumns[1] - 8, row(19), 120);
  const char* edits[] = {"ElevationEdit", "RotationEdit", "SpinAngleEdit", "ScaleEdit"};
  const char* captions[] = {"Elevation", "Rotation", "Spin", "Scale"};
  // The three tables run in step: index i gives the object name, the caption and the member that
  // receives the edit. A new entry has to go into all of them at the same place.
  TNumberEdit** targets[] = {&ElevationEdit, &RotationEdit, &SpinAngleEdit, &ScaleEdit};
  const int editTop = row(20) + 2;
  for (int i = 0; i < 4; ++i) {
    caption(captions[i], 8 + 130 * i, editTop + 3, 60);
    *targets[i] = NewEdit(this, edits[i], {68 + 130 * i, editTop, 64, 21});
  }
  // The best views found, each under the angle it estimates.
  const int best = editTop + 24;
  caption("Best", 8, best, 56);
  // 68, 198 and 328 are 68 + 130i for i = 0 to 2, the left edges of the first three edits, so
  // moving the edits means moving these too.
  value("BestElevLabel", 68, best, 64), value("BestRotLabel", 198, best, 64), value("BestSpinLabel", 328, best, 64);
}

// Wraps the action so that choosing an item does nothing while eventsOn_ is off. The action is
// moved into the lambda because the item is used long after this call has ended.
QAction* TGeoBellCrankAxisForm::AddItem(QMenu* menu, const QString& caption, const char* name,
                                        std::function<void()> action) {
  QAction* item = menu->addAction(caption, this, [this, action = std::move(action)] {
    if (eventsOn_) action();
  });
  item->setObjectName(name);
  return item;
}

// Runs a command on the axis and refreshes the new-axis labels and the picture if it reports
// success. On false, both stay as they were.
void TGeoBellCrankAxisForm::Command(const std::function<bool()>& command) {
  if (!command()) return;
  ShowNewAxisPoints();
  DrawAxisView();
}

void TGeoBellCrankAxisForm::BuildMenus() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  using P = tAxisPivot;
  using T = tAxisTarget;
  // The menu actions run long after this function has returned. They can hold this reference
  // because it names a member that lives as long as the form, not a local.
  tBellCrankAxis& a = Axis;
  const auto align = [this, &a](QMenu* m, const char* prefix, const QString& p, const QString& q, const QString& mid) {
    // A std::string makes + join the texts; two character pointers could not be added. AddItem
    // copies the name into the item at once, so the temporary behind c_str() lasts long enough.
    const std::string base = prefix;
    AddItem(m, p, (base + "AlignPMenu").c_str(), [this, &a] { Command([&a] { return a.AlignAxisWithView(P::P); }); });
    AddItem(m, q, (base + "AlignQMenu").c_str(), [this, &a] { Command([&a] { return a.AlignAxisWithView(P::Q); }); });
    AddItem(m, mid, (base + "AlignMidMenu").c_str(),
            [this, &a] { Command([&a] { return a.AlignAxisWithView(P::Midpoint); }); });
  };
  // A change of view refreshes the angle edits, not the New P and New Q labels that Command
  // writes. An option that returns false leaves the form untouched.
  const auto view = [this, &a](QMenu* m, const QString& caption, const char* name, int option) {
    AddItem(m, caption, name, [this, &a, option] {
      if (!a.ViewByOption(option)) return;
      ShowAngles();
      DrawAxisView();
    });
  };
  // Adds six items for one target: three that keep the length of the axis and three that set a new
  // one. The names follow the pivot, so prefix Spring with the midpoint gives SpringCenterMidMenu
  // and SpringLengthMidMenu.
  const auto centre = [this, &a](QMenu* m, T target, const char* prefix, const QStringList& captions,
                                 const QStringList& lengthCaptions) {
    const std::string base = prefix;
    const P pivots[] = {P::P, P::Q, P::Midpoint};
    const char* names[] = {"P", "Q", "Mid"};
    for (int i = 0; i < 3; ++i) {
      const P pivot = pivots[i];
      // AxisLength is asked for when the item is chosen, so an axis changed since the menus were
      // built keeps its present length. The pivot is copied, as the loop has ended by then.
      AddItem(m, captions[i], (base + "Center" + names[i] + "Menu").c_str(), [this, &a, pivot, target] {
        Command([&a, pivot, target] { return a.CenterAxisAtPoint(pivot, target, a.AxisLength()); });
      });
    }
    for (int i = 0; i < 3; ++i) {
      const P pivot = pivots[i];
      AddItem(m, lengthCaptions[i], (base + "Length" + names[i] + "Menu").c_str(), [this, &a, pivot, target] {
        Command([&a, pivot, target] { return a.CenterWithNewLength(pivot, target); });
      });
    }
  };

  QMenu* axis = MainMenu->addMenu("&P-Q axis");
  axis->setObjectName("PQaxisMenu");
  AddItem(axis, "&Along P-Q axis", "PQaxisAlongMenu", [this, &a] {
    if (!a.ViewAlongAxis()) return;
    ShowAngles();
    DrawAxisView();
  });
  AddItem(axis, "&Perpendicular to P-Q axis", "PQaxisPerpMenu", [this, &a] {
    if (!a.ViewPerpendicular()) return;
    ShowAngles();
    DrawAxisView();
  });
  view(axis, "P-Q axis and Push-Rod", "PQaxisPushRodMenu", 5);
  view(axis, "P-Q axis and Spring", "PQaxisSpringMenu", 6);
  axis->addSeparator();
  align(axis, "PQaxis", "Align about Point P", "Align about Point Q", "Align about P-Q midpoint");
  AddItem(axis, "Center about Point P", "PQaxisCenterPmenu", [this, &a] { Command([&a] { return a.CenterPatRod(); }); });
  AddItem(axis, "Center about Point Q", "PQaxisCenterQmenu", [&a] { a.CenterQatRod(); });
  AddItem(axis, "Center about P-Q midpoint", "PQaxisCenterMidMenu", [this, &a] {
    Command([&a] { return a.CenterAxisAtPoint(P::Midpoint, T::M, a.AxisLength()); });
  });

  QMenu* rod = MainMenu->addMenu("Push/Pull &Rod");
  rod->setObjectName("PushRodMenu");
  view(rod, "&Spring plane", "PushRodSpringMenu", 10);
  view(rod, "&V spring on bell crank", "PushRodPointVmenu", 11);
  view(rod, "&U spring on chassis", "PushRodPointUmenu", 12);
  rod->addSeparator();
  align(rod, "PushRod", "Align about point &P", "Align about point &Q", "Align about P-Q &Midpoint");
  AddItem(rod, "Align P and Q about Mouse point", "PushRodMouseMenu",
          [this, &a] { Command([&a] { return a.ApplyMousePoints(); }); });
  centre(rod, T::M, "PushRod", {"Center about point P", "Center about point Q", "Center about P-Q Midpoint"},
         {"Center about P and set Length", "Center about Q and set Length", "Center about P-Q Midpoint and set Length"});
  AddItem(rod, "Aim spring at Push/Pull rod", "PushRodAimSpringMenu", [&a] { a.AimSpringAtRod(); });

  QMenu* spring = MainMenu->addMenu("&Spring");
  spring->setObjectName("SpringMenu");
  view(spring, "Push-Rod plane", "SpringPushRodMenu", 20);
  view(spring, "&M on push-rod", "SpringPointMmenu", 21);
  view(spring, "&W on push--rod", "SpringPointWmenu", 22);
  spring->addSeparator();
  align(spring, "Spring", "Align about point &P", "Align about point &Q", "Align about P-Q &Midpoint");
  AddItem(spring, "Align P and Q about Mouse point", "SpringMouseMenu",
          [this, &a] { Command([&a] { return a.ApplyMousePoints(); }); });
  centre(spring, T::V, "Spring", {"Center about point P", "Center about point Q", "Center about P-Q Midpoint"},
         {"Center aboit point P and set Length", "Center about point Q and set Length",
          "Center about P-Q Midpoint and set Length"});
  AddItem(spring, "Aim Push/Pull Rod at Spring", "SpringAimRodMenu", [&a] { a.AimRodAtSpring(); });

  QMenu* utility = MainMenu->addMenu("&Utility");
  utility->setObjectName("UtilityMenu");
  // Binds a checkable item to a flag of Axis. The flag is taken by reference and changed long
  // afterwards, so it has to be a member and not a local.
  const auto toggle = [this, utility](const QString& caption, const char* name, bool& flag, bool redraw) {
    QAction* item = AddItem(utility, caption, name, [this, &flag, redraw] {
      flag = !flag;
      // Qt turns the tick of a checkable item by itself; setting the ticks from the flags again
      // keeps the two from drifting apart.
      UpdateUtilityChecks();
      if (redraw) DrawAxisView();
    });
    item->setCheckable(true);
    checks_[name] = item;
  };
  // The last argument is false here alone: switching the matrix asks for no repaint, while the
  // other four do.
  toggle("Show &Matrix", "UtilityShowMatrixMenu", a.ShowMatrix, false);
  toggle("&Show Text", "UtilityShowTextMenu", a.ShowText, true);
  toggle("Show &Dynamic points", "UtilityShowDynamicMenu", a.ShowDynamic, true);
  toggle("&Ride adjustment", "UtilityRideDynamicMenu", a.RideAdjust, true);
  toggle("Show &Intersections", "UtilityShowIntersectMenu", a.ShowIntersections, true);
  utility->addSeparator();
  AddItem(utility, "&Verify computations", "UtilityVerifyMenu", [&a] { a.VerifyComputations(); });
  AddItem(utility, "Rotation of Bell Crank", "UtilityRotationMenu", [&a] { a.ReportRotation(); });
  AddItem(utility, "&Compute Dynamic forces", "UtilityComputeMenu", [this] { ComputeForces(false); });
  AddItem(utility, "Compute - Static Points", "UtilityComputePointMenu", [this] { ComputeForces(true); });

  QMenu* done = MainMenu->addMenu("&Done");
  // Closes without calling Axis.Accept; that is left to the Accept button.
  AddItem(done, "&Done", "DoneDoneMenu", [this] { CloseForm(); });
  QMenu* help = MainMenu->addMenu("&Help");
  AddItem(help, "&Help", "HelpHelpMenu", [] { ShowHelpTopic(kHelpTopic); });
}

void TGeoBellCrankAxisForm::FormActivate() {
  CentreOnScreen();
  // Goes down before the first control is set, so that a signal raised by filling the form cannot
  // reach Axis before it has been activated.
  eventsOn_ = false;
  drawing_ = false;
  setWindowTitle(Q("Bell-Crank Axis analysis of " + Axis.Record.Suspension_File_Name));
  // An opening starts on the right side, while the plane comes from BellCrankAxisOptions.
  SideRadioGroup->SetItemIndex(0);
  PlaneRadioGroup->SetItemIndex(BellCrankAxisOptions.PlaneChoice);
  DrawingOptionCheckBox->setChecked(false);
  Memo1->clear();
  // Laid out at the size it opens at, before the view takes its scale from the picture.
  ResizeControls();
  Axis.Activate();
  // The labels are read from Axis, so they can be filled only after Activate has set it up.
  ShowValues();
  ShowAngles();
  CalculatePixel();
  UpdateUtilityChecks();
  eventsOn_ = true;
  DrawAxisView();
}

void TGeoBellCrankAxisForm::FormResize() {
  ResizeControls();
  // While the form is being opened a resize just lays out the controls, as the view is not ready
  // to be measured or drawn.
  if (!eventsOn_) return;
  // The scale holds pixels per unit over the box width: the picture keeps its size.
  CalculatePixel();
  DrawAxisView();
}

void TGeoBellCrankAxisForm::ResizeControls() {
  const int W = width(), H = height();
  const int menu = MainMenu->sizeHint().height();
  // The right-hand column is as wide as its widest control needs in this font, 80 at least,
  // and the picture beside it gives up what it takes beyond that.
  int column = 80;
  for (const QWidget* control : {static_cast<QWidget*>(AcceptButton), static_cast<QWidget*>(CancelButton),
                                 static_cast<QWidget*>(HelpButton), static_cast<QWidget*>(DrawingOptionCheckBox)})
    column = std::max(column, platform::TextControlNeed(*control).width());
  for (const QWidget* group : {SideRadioGroup, PlaneRadioGroup}) column = std::max(column, group->minimumSizeHint().width());
  // With a width of 880 and a column of 80, right is 792 and the picture is 232 wide, from 552 to
  // 784. A column of 100 gives 772 and 212, ending at 764, so the gap of 8 stays.
  const int right = W - column - 8, picture = std::max(1, W - 648 - (column - 80));
  AcceptButton->setGeometry(right, menu + 8, column, 28);
  CancelButton->setGeometry(right, menu + 40, column, 28);
  HelpButton->setGeometry(right, menu + 72, column, 28);
  SideRadioGroup->setGeometry(right, menu + 104, column, 56);
  DrawingOptionCheckBox->setGeometry(right, menu + 164, column, 22);
  // The Plane group and the arrow buttons stand one above the other, both in reach.
  PlaneRadioGroup->setGeometry(right, menu + 192, column, 97);
  // The Plane group ends at 192 + 97 = 289 below the menu, so the panel at 292 just clears it.
  ArrowPanel->setGeometry(right, menu + 292, 72, 130);
  // The memo is H - 496 high, 25 pixels at 521 and 32 at 528. At 520 or less both memo and picture
  // are hidden, and painting, mouse-driven repaints and force listings stop with them.
  drawing_ = H > 520;
  Memo1->setVisible(drawing_);
  PaintBox1->setVisible(drawing_);
  if (drawing_) {
    Memo1->setGeometry(8, menu + 424, 537, H - 496);
    PaintBox1->setGeometry(552, menu, picture, H - 69);
    // The view works in the pixels of the box and has to know its size. While the box is hidden,
    // the last size stays.
    Axis.View.Width = picture;
    Axis.View.Height = std::max(1, H - 69);
  }
}

// Acts on releases over the picture and then passes the event on to the base class, handled or
// not, so the usual processing still takes place.
bool TGeoBellCrankAxisForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PaintBox1 && event->type() == QEvent::MouseButtonRelease && eventsOn_) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The position counts from the corner of the paint box, so it needs no correction for where
    // the box stands in the form.
    const QPoint at = mouse->position().toPoint();
    Axis.MouseUp(at.x(), at.y());
    DrawAxisView();
  }
  return TDialogForm::eventFilter(watched, event);
}

// Stores an edited angle in the view and redraws. With findViews, ShowAngles writes the edits
// again, but it switches eventsOn_ off meanwhile, so this method is not entered a second time.
void TGeoBellCrankAxisForm::AngleEdited(double& angle, TNumberEdit* edit, bool findViews) {
  if (!eventsOn_) return;
  angle = edit->Value();
  CalculatePixel();
  if (findViews) {
    Axis.FindBestViews();
    ShowAngles();
  }
  DrawAxisView();
}

void TGeoBellCrankAxisForm::ComputeForces(bool staticPoints) {
  // The listing goes into the memo: without it (a form too low) there is nowhere to show it.
  if (!drawing_) return;
  SetMemoLines(*Memo1, Axis.ComputeForces(staticPoints));
}

// Writes the labels for points, angles, lengths and turns from Axis. It runs at opening and after
// a change of side or plane; the angle edits and pixel labels have their own methods.
void TGeoBellCrankAxisForm::ShowValues() {
  const tBellCrankAxis& a = Axis;
  SetLabel("RideLabel", "Ride " + Box(a.Record.Current_Ride));
  SetLabel("SideLabel", a.RightSide ? "Right side" : "Left side");
  const char* names[] = {"P", "Q", "M", "W", "U", "V"};
  // Pointers to members let one loop serve the six points. Their order has to match names above,
  // or a label would show the coordinates of another point.
  const t3Dpoint tCrankPoints::*members[] = {&tCrankPoints::P, &tCrankPoints::Q, &tCrankPoints::M,
                                             &tCrankPoints::W, &tCrankPoints::U, &tCrankPoints::V};
  for (int i = 0; i < 6; ++i) {
    const t3Dpoint& s = a.Static.*members[i];
    const t3Dpoint& c = a.Current.*members[i];
    const std::string n = names[i];
    SetLabel(n + "xLabel", Box(s.X)), SetLabel(n + "yLabel", Box(s.Y)), SetLabel(n + "zLabel", Box(s.Z));
    SetLabel("Cur" + n + "xLabel", Box(c.X)), SetLabel("Cur" + n + "yLabel", Box(c.Y));
    SetLabel("Cur" + n + "zLabel", Box(c.Z));
  }
  const auto angles = [this](const char* pair, const t3Dpoint& A, const t3Dpoint& B) {
    const std::string p = std::string("Angle") + pair;
    // The vector from B to A is seen in one plane for each label: x uses X and Z, y uses Y and Z,
    // z uses Y and X.
    SetLabel(p + "xLabel", AngleText(PairAngle(A.X - B.X, A.Z - B.Z)));
    SetLabel(p + "yLabel", AngleText(PairAngle(A.Y - B.Y, A.Z - B.Z)));
    SetLabel(p + "zLabel", AngleText(PairAngle(A.Y - B.Y, A.X - B.X)));
  };
  const tCrankPoints& s = a.Static;
  // Angles and lengths are those of the static points; the current points show just their
  // coordinates.
  angles("PQ", s.P, s.Q), angles("MW", s.M, s.W), angles("VU", s.V, s.U);
  SetLabel("MWlengthValueLabel", Box(GeoMath::PointDistance(s.M, s.W)));
  SetLabel("VUlengthValueLabel", Box(GeoMath::PointDistance(s.V, s.U)));
  for (int c = 0; c < 3; ++c) {
    const auto of = [c](const t3Dpoint& p) { return c == 0 ? p.X : c == 1 ? p.Y : p.Z; };
    SetLabel(std::string("ShadowM") + "xyz"[c] + "Label", R10(of(a.TurnM.Shadow)));
    // A movement is a distance, so a value below 0 can only be a mark for no turn. The shadow then
    // reads -99 on the three axes rather than a point without meaning.
    SetLabel(std::string("ShadowV") + "xyz"[c] + "Label", ResultText10(a.TurnV.Movement < 0 ? -99 : of(a.TurnV.Shadow)));
  }
  SetLabel("MoveMvalueLabel", ResultText10(a.TurnM.Movement)), SetLabel("MradiusValueLabel", R10(a.TurnM.Radius));
  SetLabel("MrotateValueLabel", ResultText10(a.TurnM.Rotation) + " degrees");
  SetLabel("MoveVvalueLabel", ResultText10(a.TurnV.Movement)), SetLabel("VradiusValueLabel", R10(a.TurnV.Radius));
  SetLabel("VrotateValueLabel", ResultText10(a.TurnV.Rotation) + " degrees");
  for (int c = 0; c < 3; ++c) {
    // A placeholder until a command succeeds and ShowNewAxisPoints writes coordinates here. A
    // change of side or plane brings it back.
    SetLabel(std::string("NewP") + "xyz"[c] + "Label", "New P axis");
    SetLabel(std::string("NewQ") + "xyz"[c] + "Label", "New Q axis");
  }
}

// Reads the new axis from Axis.Static, where the commands leave it. The P and Q rows further up
// are not rewritten, so the former and the new coordinates stand together until ShowValues runs
// again.
void TGeoBellCrankAxisForm::ShowNewAxisPoints() {
  const t3Dpoint &P = Axis.Static.P, &Q = Axis.Static.Q;
  SetLabel("NewPxLabel", Box(P.X)), SetLabel("NewPyLabel", Box(P.Y)), SetLabel("NewPzLabel", Box(P.Z));
  SetLabel("NewQxLabel", Box(Q.X)), SetLabel("NewQyLabel", Box(Q.Y)), SetLabel("NewQzLabel", Box(Q.Z));
}

void TGeoBellCrankAxisForm::ShowAngles() {
  // The former state is put back at the end instead of plain true: FormActivate calls this with
  // events off, and they have to stay off until it has finished.
  const bool was = eventsOn_;
  eventsOn_ = false;
  const tAxisView& v = Axis.View;
  ElevationEdit->ShowValue(v.Elevation, Q(FixedPointText(v.Elevation, 8, 3)));
  RotationEdit->ShowValue(v.Rotation, Q(FixedPointText(v.Rotation, 8, 3)));
  SpinAngleEdit->ShowValue(v.Spin, Q(FixedPointText(v.Spin, 8, 3)));
  ScaleEdit->ShowValue(v.Scale, Q(FixedPointText(v.Scale, 8, 5)));
  SetLabel("BestElevLabel", Axis.BestTexts[0]);
  SetLabel("BestRotLabel", Axis.BestTexts[1]);
  SetLabel("BestSpinLabel", Axis.BestTexts[2]);
  eventsOn_ = was;
}

// Shows where P and Q fall in the view as it stands. The labels do not follow the view by
// themselves, so code that changes an angle, the scale or the size of the box has to call this.
void TGeoBellCrankAxisForm::CalculatePixel() {
  const auto text = [this](const t3Dpoint& p) {
    const tViewPlace v = Axis.View.GetPixelLocation(p);
    return std::to_string(v.PixA) + " " + std::to_string(v.PixB) + " " + std::to_string(v.PixC);
  };
  SetLabel("PixelPvaluesLabel", text(Axis.Static.P));
  SetLabel("PixelQvaluesLabel", text(Axis.Static.Q));
}

// Just asks for a repaint. Qt calls OnPaint later and joins requests that come close together, so
// calling this after several small changes costs little.
void TGeoBellCrankAxisForm::DrawAxisView() {
  if (drawing_) PaintBox1->update();
}

void TGeoBellCrankAxisForm::UpdateUtilityChecks() {
  const tBellCrankAxis& a = Axis;
  // Looking up an unknown name this way would add a null pointer and then call through it, so the
  // five names must be those that BuildMenus gave to toggle.
  checks_["UtilityShowMatrixMenu"]->setChecked(a.ShowMatrix);
  checks_["UtilityShowTextMenu"]->setChecked(a.ShowText);
  checks_["UtilityShowDynamicMenu"]->setChecked(a.ShowDynamic);
  checks_["UtilityRideDynamicMenu"]->setChecked(a.RideAdjust);
  checks_["UtilityShowIntersectMenu"]->setChecked(a.ShowIntersections);
}

#include "moc_bell_crank_axis_form.cpp"
