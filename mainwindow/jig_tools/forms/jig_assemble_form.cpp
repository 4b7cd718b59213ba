/*
 * Assembles one front suspension corner from its jigs: targets are typed or moved with sliders,
 * solved on a working copy and shown as point comparisons and up to six plots. Controls store
 * targets in settings outside the form, ComputeAssembly applies them to work_, and the panels and
 * plots are then redrawn from work_ and GeometryRecord. SetJigMode carries the state: 2 after a
 * target changes, 3 after a solution. Activation loads the record before painting, layout and
 * events are switched on, each by its own flag. Menu choices change views_ and the display flags,
 * which layout and DrawPlot read.
 */
#include "mainwindow/jig_tools/forms/jig_assemble_form.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/program_options.h"
#include "jigs/assembly/assemble_point_panels.h"
#include "jigs/assembly/assembly_hooks.h"
#include "jigs/assembly/front_assembly.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_displays.h"
#include "jigs/jig_drawing_aarm.h"
#include "jigs/jig_drawing_fixture.h"
#include "jigs/jig_plot_records.h"
#include "jigs/jig_plots.h"
#include "mainwindow/editing/assemble_drawing.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kHelp = 1726;
constexpr int kWidth = 1100, kHeight = 760;
constexpr int kMenuHeight = 24;
// Used both for the assembly panel and as an argument to LayoutJigAssembleForm, so the plots are
// laid out around the height the panel really has.
constexpr int kPanelHeight = 256;

void Fill(QWidget& widget, const QColor& color) { platform::PaintBackground(widget, color, QPalette::Window); }

void Place(QWidget& w, const tBoxPlace& p) {
  w.setGeometry(p.Left, p.Top, p.Width, p.Height);
  w.setVisible(p.Visible);
}

// Wipes the whole canvas to white and draws a black frame in one rectangle. The pen and brush stay
// set afterwards for whatever is drawn next.
void Clear(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, width, height});
}

// The index of a name is cast to tAssemblePlot when the box is painted or double-clicked, so the
// names must stand in the order of that enumeration.
const char* const kBoxNames[kAssemblePlots] = {"UprightOnePaintBox", "UpperOnePaintBox", "LowerOnePaintBox",
                                               "UprightTwoPaintBox", "UpperTwoPaintBox", "LowerTwoPaintBox"};

}  // namespace

// Builds the controls only; FormActivate loads what the caller puts in the public members
// afterwards. The event, paint and layout flags hold the handlers, painters and resizing back
// until then.
TGeoEditJigAssembleForm::TGeoEditJigAssembleForm(QWidget* parent)
    : TDialogForm(parent), work_(std::make_unique<TSuspensionGeometryRecord>()) {
  setObjectName("GeoEditJigAssembleForm");
  setWindowTitle("Jig Assemble");
  resize(kWidth, kHeight);
  HelpContext = kHelp;
  KeepStateIn(FormStateString("GeoSetupParms"));
  SetMinimumSizeWarning(640, 480);
  // Holds everything but the menu bar, so positions inside it are counted from below the menu. It
  // has to exist before BuildAssemblePanel, which makes its panel a child of it.
  Client = NewPanel(this, "ClientPanel", {0, kMenuHeight, kWidth, kHeight - kMenuHeight});
  BuildAssemblePanel();

  ButtonPanel = NewPanel(Client, "ButtonPanel", {kWidth - 88, 8, 80, 160});
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  for (auto [button, top] : {std::pair{AcceptButton, 4}, std::pair{CancelButton, 36}, std::pair{HelpButton, 68}}) {
    // Moved into the panel before being placed, since the geometry is relative to the parent.
    button->setParent(ButtonPanel);
    button->setGeometry(4, top, 72, 25);
  }
  SideLabel = NewLabel(ButtonPanel, "SideLabel", "", {4, 100, 72, 17});
  QFont bold = SideLabel->font();
  bold.setBold(true);
  SideLabel->setFont(bold);
  SetEscapeButton(CancelButton);
  // CheckViewMenus shows this panel only while the movement picture is on, as the scale is used by
  // nothing else.
  MultiplePanel = NewPanel(ButtonPanel, "MultiplePanel", {0, 120, 80, 40});
  NewLabel(MultiplePanel, "MultipleLabel", "Scale %", {4, 0, 72, 15});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {4, 16, 72, 21});
  // A text that is no number turns the edit red by itself and keeps the scale.
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!eventsEnabled_) return;
    movement_.MultiplePercent = value;
    MultipleEdit->SetBackground(Qt::white);
    // Only the first upright box can show the movement, so the other plots need no repaint.
    if (paintEnabled_) PlotBoxes[kUprightOne]->update();
  });

  QFont nameFont = platform::FixedPitchFont();
  nameFont.setBold(true);
  for (std::size_t p = 0; p < 3; ++p) {
    PointPanels[p] = NewPanel(Client, ("Point" + std::to_string(p + 1) + "Panel").c_str(), {0, 8, 340, 84});
    PointNameLabels[p] = NewLabel(PointPanels[p], QString("Point%1NameLabel").arg(p + 1), "", {2, 2, 336, 17});
    PointNameLabels[p]->setFont(nameFont);
    for (std::size_t l = 0; l < 3; ++l)
      PointLines[p][l] = NewLabel(PointPanels[p], QString("Point%1Line%2Label").arg(p + 1).arg(l + 1), "",
                                  {2, 20 + static_cast<int>(l) * 20, 336, 17}, tLabelFont::Fixed);
  }

  for (int b = 0; b < kAssemblePlots; ++b) {
    auto* box = new TPaintBox(Client);
    box->setObjectName(kBoxNames[b]);
    // Captures the box and its index by value, as both change with the loop. Painting waits for
    // paintEnabled_, because until activation work_ is an empty record.
    box->OnPaint = [this, box, b](platform::Canvas& canvas) {
      if (paintEnabled_) DrawPlot(static_cast<tAssemblePlot>(b), canvas, box->width(), box->height());
    };
    // Double clicks on a plot reach eventFilter this way; the constraint picture is not watched
    // and does not enlarge.
    box->installEventFilter(this);
    PlotBoxes[static_cast<std::size_t>(b)] = box;
  }
  BuildMenus();

  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    // Takes work_ as it stands, whether or not a changed target has been computed; EditJigMode
    // tells the caller which mode was reached.
    GeometryRecord = *work_;
    EditJigMode = jigMode_;
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelp); });
}

TGeoEditJigAssembleForm::~TGeoEditJigAssembleForm() = default;

// Builds the panel of constraints, targets, sliders and the Compute button, then connects them.
// The connections come last because their tables copy the control pointers, which must already be
// set.
void TGeoEditJigAssembleForm::BuildAssemblePanel() {
  QWidget* p = AssembleDoubleAAPanel = NewPanel(Client, "AssembleDoubleAAPanel", {8, 8, 600, kPanelHeight});
  // The item's position is the number given to SetAssembleUpper. Position 3, "Slide inner mounts",
  // also opens a request for details, so inserting a choice above it would move that behaviour to
  // another item.
  AssembleUpperRadioGroup =
      NewGroup(p, "AssembleUpperRadioGroup", "Upper A-arm",
               {"Specify / Constraint", "Create / Solve", "Extend Inner mounts", "Slide inner mounts"}, {8, 8, 136, 100});
  AssembleUpperRadioGroup->setToolTip("Select Upper A-arm constraint");
  // Lies exactly over the upper A-arm group. InitializeAssembly shows one of the two, depending on
  // whether the corner has a strut.
  AssembleMacPanel = NewPanel(p, "AssembleMacPanel", {8, 8, 136, 100});
  AssembleMacRadioGroup = NewGroup(AssembleMacPanel, "AssembleMacRadioGroup", "MacPherson Strut",
                                   {"Specify / Constraint", "Create / Solve"}, {0, 0, 136, 60});
  AssembleMacXEdit = NewEdit(AssembleMacPanel, "AssembleMacXEdit", {0, 64, 64, 21});
  AssembleMacYEdit = NewEdit(AssembleMacPanel, "AssembleMacYEdit", {68, 64, 64, 21});
  NewLabel(AssembleMacPanel, "AssembleMacXLabel", "X-axis", {0, 86, 64, 14});
  NewLabel(AssembleMacPanel, "AssembleMacYLabel", "Y-axis", {68, 86, 64, 14});
  AssembleLowerRadioGroup = NewGroup(p, "AssembleLowerRadioGroup", "Lower A-arm",
                                     {"Specify / Constraint", "Create / Solve"}, {8, 112, 136, 64});
  AssembleLowerRadioGroup->setToolTip("Select Lower A-arm Constraint");
  AssembleTierodRadioGroup = NewGroup(p, "AssembleTierodRadioGroup", "Steering Tierod",
                                      {"Specify / Constraint", "Solve for Toesteer"}, {8, 180, 136, 64});
  AssembleTierodRadioGroup->setToolTip("Select Tie-rod constraint");

  // Makes an edit with its hint and puts the label to its right. The label's name comes from the
  // edit's: "AssembleCamberEdit" gives "AssembleCamberLabel".
  const auto edit = [p](const char* name, const char* label, const char* hint, int top) {
    TNumberEdit* e = NewEdit(p, name, {152, top, 80, 21});
    e->setToolTip(hint);
    NewLabel(p, QString(name).replace("Edit", "Label"), label, {236, top + 3, 50, 15});
    return e;
  };
  AssembleCamberEdit = edit("AssembleCamberEdit", "Camber", "Specify Static Camber", 8);
  AssembleCasterEdit = edit("AssembleCasterEdit", "Caster angle", "Specify Static Caster angle", 36);
  AssembleToesteerEdit = edit("AssembleToesteerEdit", "Toesteer", "Specify Static Toe", 64);
  AssembleHalftrackEdit = edit("AssembleHalftrackEdit", "Half-track", "Specify Track", 92);
  AssembleHeightLabel = NewLabel(p, "AssembleHeightLabel", "", {236, 110, 50, 14});
  AssembleForeaftEdit = edit("AssembleForeaftEdit", "Tire Fore-aft", "Specify Tire Fore-aft position", 128);
  AssembleNeedPanel = NewPanel(p, "AssembleNeedPanel", {152, 160, 85, 33});
  // Needed for the panel to paint its own background, which SetJigMode colours as a rim around the
  // Compute button.
  AssembleNeedPanel->setAutoFillBackground(true);
  AssembleComputeButton = NewButton("AssembleComputeButton", "Compute", "Compute Suspension");
  AssembleComputeButton->setParent(AssembleNeedPanel);
  AssembleComputeButton->setGeometry(4, 4, 77, 25);
  AssembleHelpButton = NewButton("AssembleHelpButton", "&Help", "See Help file");
  AssembleHelpButton->setParent(p);
  AssembleHelpButton->setGeometry(152, 200, 85, 25);
  AssembleDataChangedLabel = NewLabel(p, "AssembleDataChangedLabel", "", {152, 230, 60, 15});
  AssembleProCountLabel = NewLabel(p, "AssembleProCountLabel", "", {216, 230, 60, 15});
  AssemblePaintBox = new TPaintBox(p);
  AssemblePaintBox->setObjectName("AssemblePaintBox");
  AssemblePaintBox->setToolTip("Show Constraints");
  AssemblePaintBox->OnPaint = [this](platform::Canvas& canvas) {
    // The layout may leave no room for this picture, in which case nothing is drawn even if a
    // paint is asked for.
    if (!paintEnabled_ || !constraintBoxShown_) return;
    Clear(canvas, canvas.Width(), canvas.Height());
    DrawAssembleFixture(*work_, AssembleSide, canvas.Width(), canvas.Height(), canvas, AssemblyLegend());
  };

  // The place given here is provisional; LayoutAssembleForm sets the position and width, or hides
  // the panel.
  SliderPanel = NewPanel(p, "SliderPanel", {0, 8, 200, 160});
  const char* sliders[] = {"CamberScrollBar", "CasterScrollBar", "ToeScrollBar"};
  for (std::size_t i = 0; i < 3; ++i) {
    SliderLabels[i] = NewLabel(SliderPanel, QString(sliders[i]).replace("ScrollBar", "Label"), "",
                               {8, 4 + static_cast<int>(i) * 48, 184, 15});
    auto* bar = new QScrollBar(Qt::Horizontal, SliderPanel);
    bar->setObjectName(sliders[i]);
    // One step is a hundredth of the target's unit, so the bar reaches 5.00 either side of the
    // starting value and position 125 means a change of +1.25.
    bar->setRange(-500, 500);
    bar->setGeometry(8, 22 + static_cast<int>(i) * 48, 184, 17);
    (i == 0 ? CamberScrollBar : i == 1 ? CasterScrollBar : ToeScrollBar) = bar;
  }

  using Setter = void (*)(int);
  // The upper A-arm is not in this table, because one of its choices has to ask a question before
  // it is stored.
  const std::pair<TRadioGroup*, Setter> groups[] = {{AssembleLowerRadioGroup, SetAssembleLower},
                                                    {AssembleTierodRadioGroup, SetAssembleTierod},
                                                    {AssembleMacRadioGroup, SetAssembleMac}};
  for (const auto& [group, set] : groups)
    connect(group, &TRadioGroup::Click, this, [this, g = group, s = set] {
      if (!eventsEnabled_) return;
      s(g->ItemIndex());
      // Passing false keeps the sliders' starting values, so a change of constraint does not move
      // their zero.
      RefreshAssemblePanel(false);
    });
  connect(AssembleUpperRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!eventsEnabled_) return;
    const int item = AssembleUpperRadioGroup->ItemIndex();
    if (item == 3) {
      // The hook may not be installed. Then no question is asked and the choice is stored like the
      // other three.
      const auto& ask = InstalledAssemblyHooks().UpperConstraint;
      if (ask) {
        tUpperConstraintRequest request;
        ask(request);
        // The details are stored only when the request was accepted. Otherwise the earlier ones
        // remain, while the choice of item 3 itself is still stored below.
        if (request.Accepted) SetAssembleUpperConstraint(request.Kind, request.CamberShim, request.CasterSlug);
      }
    }
    SetAssembleUpper(item);
    RefreshAssemblePanel(false);
  });
  using ValueSetter = void (*)(double);
  // Joins each edit to its setter and, for the three angles, to its slider. The starting value is
  // held by address because it is not known until activation; the handler reads it when the edit
  // changes.
  const struct {
    TNumberEdit* edit;
    ValueSetter store;
    QScrollBar* slider;
    const double* start;
  } edits[] = {{AssembleCamberEdit, SetAssembleCamber, CamberScrollBar, &startCamber_},
               {AssembleCasterEdit, SetAssembleCaster, CasterScrollBar, &startCaster_},
               {AssembleToesteerEdit, SetAssembleToesteer, ToeScrollBar, &startToesteer_},
               {AssembleHalftrackEdit, SetAssembleHalftrack, nullptr, nullptr},
               {AssembleForeaftEdit, SetAssembleForeaft, nullptr, nullptr},
               {AssembleMacXEdit, SetAssembleMacX, nullptr, nullptr},
               {AssembleMacYEdit, SetAssembleMacY, nullptr, nullptr}};
  // A text that is no number turns its edit red by itself and stores nothing.
  for (const auto& e : edits)
    connect(e.edit, &TNumberEdit::ValueEdited, this, [this, e](double value) {
      // The entry is captured by value, since the table is gone once this method returns. Edits
      // without a slider pass 0.0 as start, which TargetEdited then does not use.
      if (eventsEnabled_) TargetEdited(e.edit, e.store, e.slider, e.start ? *e.start : 0.0, value);
    });
  const struct {
    QScrollBar* slider;
    ValueSetter store;
    const double* start;
  } bars[] = {{CamberScrollBar, SetAssembleCamber, &startCamber_},
              {CasterScrollBar, SetAssembleCaster, &startCaster_},
              {ToeScrollBar, SetAssembleToesteer, &startToesteer_}};
  for (const auto& b : bars)
    connect(b.slider, &QScrollBar::valueChanged, this, [this, b](int position) {
      // The handler does not run when the program itself moves the bar, as RefreshAssemblePanel
      // and TargetEdited do so with events off.
      if (eventsEnabled_) SliderMoved(b.store, *b.start, position);
    });
  connect(AssembleComputeButton, &QPushButton::clicked, this, [this] {
    if (eventsEnabled_) ComputeAssembly();
  });
  connect(AssembleHelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelp); });
}

void TGeoEditJigAssembleForm::BuildMenus() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  MainMenu->setGeometry(0, 0, kWidth, kMenuHeight);
  QMenu* view = MainMenu->addMenu("&View graphs");
  view->setObjectName("ViewGraphsMenu");
  // The object name given here is how CheckViewMenus finds the action to tick, so a name must be
  // changed in both places.
  const auto item = [this](QMenu* menu, const char* name, const char* caption, auto&& action) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, action);
    return a;
  };
  // Wraps a small change to the view set into a menu handler. The change gets a copy of views_ and
  // returns it altered, and SetViews then applies it as a whole.
  const auto views = [this](tJigAssembleViews (*change)(tJigAssembleViews)) {
    return [this, change] {
      if (eventsEnabled_) SetViews(change(views_));
    };
  };
  item(view, "ViewAllParts", "Upright, Lower and Upper", views([](tJigAssembleViews v) {
         v.Upright = v.Lower = v.Upper = true;
         return v;
       }));
  // The part items leave Coords and Picture alone, and the three items further down leave the
  // parts alone. Choosing the lower arm while only pictures are shown therefore gives just the
  // lower arm's picture.
  item(view, "ViewUpright", "&Upright / Hub / Wheel / Tire", views([](tJigAssembleViews v) {
         v.Upright = true, v.Lower = v.Upper = false;
         return v;
       }));
  item(view, "ViewLower", "&Lower A-arm", views([](tJigAssembleViews v) {
         v.Lower = true, v.Upright = v.Upper = false;
         return v;
       }));
  item(view, "ViewUpper", "Upper &Aarm", views([](tJigAssembleViews v) {
         v.Upper = true, v.Upright = v.Lower = false;
         return v;
       }));
  view->addSeparator();
  item(view, "ViewBoth", "&Both co-ordinates and picture", views([](tJigAssembleViews v) {
         v.Coords = v.Picture = true;
         return v;
       }));
  item(view, "ViewCoords", "Co-ordinates only", views([](tJigAssembleViews v) {
         v.Coords = true, v.Picture = false;
         return v;
       }));
  item(view, "ViewPicture", "Picture only", views([](tJigAssembleViews v) {
         v.Picture = true, v.Coords = false;
         return v;
       }));
  view->addSeparator();
  // The pointer is to a member of this form, so it stays valid as long as the menu does. These
  // flags change what a plot contains and not where it lies, hence a redraw without a new layout.
  const auto toggle = [this](bool* flag) {
    return [this, flag] {
      if (!eventsEnabled_) return;
      *flag = !*flag;
      CheckViewMenus();
      DrawAllPlots();
    };
  };
  item(view, "ViewBodyPoints", "&Body points", toggle(&bodyPoints_));
  item(view, "ViewDimensions", "Show &Dimensions and Auxiliary points", toggle(&dimensions_));
  item(view, "ViewNumerics", "Show &Numerics", toggle(&numerics_));
  view->addSeparator();
  // Switches the movement picture as a whole. The plan, rear and side flags are not touched, so it
  // opens in the view they name, or in the four-view form if none is set.
  item(view, "ViewMovement", "&Movement", [this] {
    movement3d_ = !movement3d_;
    CheckViewMenus();
    DrawAllPlots();
  });
  item(view, "ViewMovementPlan", "Plan View movement", [this] { SetMovement(&movementPlan_); });
  item(view, "ViewMovementRear", "Rear View movement", [this] { SetMovement(&movementRear_); });
  item(view, "ViewMovementSide", "Side View movement", [this] { SetMovement(&movementSide_); });
  view->addSeparator();
  view->addAction("Debug", this, [this] { ShowDebug(); })->setObjectName("ViewDebug");
  view->setToolTipsVisible(true);
  // Done after the whole menu is filled, so that each entry is covered. Separators and the Debug
  // entry carry no state and get no tick.
  for (QAction* a : view->actions()) a->setCheckable(!a->isSeparator() && a->objectName() != "ViewDebug");

  QMenu* show = MainMenu->addMenu("&Show Points");
  show->setObjectName("ShowPointsMenu");
  const char* items[] = {"&Upright / Hub / Wheel / Tire",
                         "&Lower A-arm",
                         "Upper &Aarm",
                         "&Steering Tie-rod",
                         "&Hub center and Tire Contact",
                         "&Verify A-arms",
                         "Auxiliary - Spring, Shock and Data Pot",
                         "Auxiliary - Swaybar, Third Spring, Push-Pull rod"};
  // The mode doubles as the number in the action's name and as the choice of points, one more than
  // the caption's index: mode 4 is items[3], the tie-rod.
  for (int mode = 1; mode <= 8; ++mode)
    item(show, QString("ShowPoints%1").arg(mode).toStdString().c_str(), items[mode - 1], [this, mode] {
      // The listing is shown before the panels are filled; modes above 3 have none and go straight
      // on.
      ListShownJig(mode);
      ShowPointsMode(mode);
    });
  QMenu* help = MainMenu->addMenu("&Help");
  help->addAction("&Help");
}

// Resets the display, loads the record and lays the form out. All three gates are closed first.
// InitializeAssembly has to come before the layout, which depends on strutCorner_, and events are
// opened last so that filling the controls is not taken for user input.
void TGeoEditJigAssembleForm::FormActivate() {
  CentreOnScreen();
  setWindowTitle(QString::fromStdString("Assemble Jig for " + GeometryRecord.Suspension_File_Name));
  eventsEnabled_ = paintEnabled_ = layoutEnabled_ = false;
  Accepted = false;
  // keptViews_ is cleared along with views_, so a double click in this showing cannot bring back
  // the view set of an earlier one.
  views_ = keptViews_ = {};
  bodyPoints_ = dimensions_ = numerics_ = true;
  movement3d_ = movementPlan_ = movementRear_ = movementSide_ = false;
  movement_.MultiplePercent = 100.0;
  MultipleEdit->ShowValue(100.0, " 100");
  MultipleEdit->SetBackground(Qt::white);
  for (TPaintBox* box : PlotBoxes) box->CanvasFont = PlotFont;
  // 0 is captioned "Both", but wherever a single side has to be picked the test is AssembleSide >=
  // 2, so 0 then works with the right side.
  SideLabel->setText(AssembleSide == 0 ? "Both" : AssembleSide == 1 ? "Right" : "Left");
  CheckViewMenus();
  // Set before InitializeAssembly, which fills the point panels for this mode.
  showMode_ = 1;
  InitializeAssembly();
  layoutEnabled_ = true;
  LayoutAssembleForm();
  eventsEnabled_ = true;
}

// A resize can arrive before the first activation; the layout then returns at once, because its
// flag is still off.
void TGeoEditJigAssembleForm::FormResize() { LayoutAssembleForm(); }

// Makes the working copy and brings settings, panels and plots into line with it. The caller must
// have events off, as the radio groups are reset here.
void TGeoEditJigAssembleForm::InitializeAssembly() {
  *work_ = GeometryRecord;
  const bool left = AssembleSide >= 2;
  movement_.Side = AssembleSide;
  // The left side's tire diameter and rim width are kept in the Unload fields of the record, the
  // right side's in the Loaded ones.
  movement_.TireDiameter = left ? work_->Tire_Diameter_Unload : work_->Tire_Diameter_Loaded;
  movement_.RimWidth = left ? work_->Rim_Width_Unload : work_->Rim_Width_Loaded;
  movement_.UnitFactor = work_->Metric_Units ? 25.0 : 1.0;
  for (TRadioGroup* g : {AssembleUpperRadioGroup, AssembleLowerRadioGroup, AssembleTierodRadioGroup,
                         AssembleMacRadioGroup})
    g->SetItemIndex(0);
  // The settings outlive the form, and with events off the reset groups do not store their choice.
  // These calls keep the two in agreement.
  SetAssembleLower(0);
  SetAssembleUpper(0);
  SetAssembleTierod(0);
  SetAssembleMac(0);
  processCount_ = 0;
  jigMode_ = EditJigMode;
  // Needed before RefreshAssemblePanel, which fills the strut's X and Y edits only for a strut
  // corner.
  strutCorner_ = work_->MacPherson_Type;
  AssembleUpperRadioGroup->setVisible(!strutCorner_);
  AssembleMacPanel->setVisible(strutCorner_);
  // Passing true takes the sliders' starting values from the record just loaded.
  RefreshAssemblePanel(true);
  FillPointPanels();
  // Opened before SetJigMode, since DrawAllPlots returns without asking for a repaint while this
  // is false.
  paintEnabled_ = true;
  SetJigMode(jigMode_);
}

// Reads the targets for work_ under the four chosen constraints and shows them. With first set it
// also makes the present camber, caster and toesteer the zero of their sliders; later calls leave
// that zero alone, so slider changes are counted from the values at activation.
void TGeoEditJigAssembleForm::RefreshAssemblePanel(bool first) {
  // Saved and put back rather than set to true, because during activation events must stay off
  // after this returns.
  const bool events = eventsEnabled_;
  eventsEnabled_ = false;
  const tFrontAssembleTargets t = GetAssembleSettings(
      *work_, {AssembleUpperRadioGroup->ItemIndex(), AssembleLowerRadioGroup->ItemIndex(),
               AssembleTierodRadioGroup->ItemIndex(), AssembleMacRadioGroup->ItemIndex()});
  const auto show = [](TNumberEdit* e, double value, bool goal) {
    e->ShowValue(value, QString::fromStdString(RealToText10(value)));
    // White means the value is a goal of the assembly; yellow means it is only shown.
    e->SetBackground(goal ? Qt::white : Qt::yellow);
  };
  show(AssembleCamberEdit, t.Camber, t.UseCamber);
  show(AssembleCasterEdit, t.Caster, t.UseCaster);
  show(AssembleToesteerEdit, t.Toesteer, t.UseToesteer);
  if (first) {
    startCamber_ = t.Camber;
    startCaster_ = t.Caster;
    startToesteer_ = t.Toesteer;
    const auto caption = [](const char* text, double value, int cut) {
      // Cuts the caption to a fixed length that leaves ten characters for the number: "Camber
      // change from" has 18 and is cut at 28, "Toesteer change from" has 20 and is cut at 30.
      return QString::fromStdString((text + RealToText10(value)).substr(0, static_cast<std::size_t>(cut)));
    };
    SliderLabels[0]->setText(caption("Camber change from", startCamber_, 28));
    SliderLabels[1]->setText(caption("Caster change from", startCaster_, 28));
    SliderLabels[2]->setText(caption("Toesteer change from", startToesteer_, 30));
    // Events are off here, so moving a bar back to zero does not start a computation through
    // SliderMoved.
    for (QScrollBar* bar : {CamberScrollBar, CasterScrollBar, ToeScrollBar}) bar->setValue(0);
  }
  // Half-track and fore-aft are goals together or not at all, as both follow UseTrack.
  show(AssembleHalftrackEdit, t.Halftrack, t.UseTrack);
  show(AssembleForeaftEdit, t.Foreaft, t.UseTrack);
  AssembleHeightLabel->setText(MainWindowSettings.Theight ? "at hub" : "at ground");
  if (strutCorner_) {
    show(AssembleMacXEdit, t.MacX, t.UseStrut);
    show(AssembleMacYEdit, t.MacY, t.UseStrut);
  }
  AssembleDataChangedLabel->setText(work_->GeometryChanged ? "True" : "false");
  AssemblePaintBox->update();
  eventsEnabled_ = events;
}

// Records the mode and shows it as the rim colour of the Compute button: none below 2, red at 2
// with a target changed, yellow at 3 when solved. The colour and the count appear only for edit
// numbers 201 to 210. From mode 1 up the plots are redrawn as well.
void TGeoEditJigAssembleForm::SetJigMode(int mode) {
  jigMode_ = mode;
  if (EditNumber >= 201 && EditNumber <= 210) {
    // Taking over the surrounding panel's palette removes a red or yellow left from before.
    if (mode < 2) AssembleNeedPanel->setPalette(AssembleDoubleAAPanel->palette());
    else if (mode == 2) Fill(*AssembleNeedPanel, Qt::red);
    else if (mode == 3) Fill(*AssembleNeedPanel, Qt::yellow);
    AssembleProCountLabel->setText(QString::number(processCount_));
  }
  if (mode >= 1) DrawAllPlots();
}

// Stores a typed target and marks the solution as out of date without computing; that waits for
// the Compute button. If the target has a slider, it is moved to match.
void TGeoEditJigAssembleForm::TargetEdited(TNumberEdit* edit, void (*store)(double), QScrollBar* slider, double start,
                                           double value) {
  edit->SetBackground(Qt::white);
  // This only queues a repaint, so the plots are painted after the new target has been stored in
  // the next step.
  SetJigMode(2);
  store(value);
  AssemblePaintBox->update();
  if (!slider) return;
  // With events on, moving the bar would run SliderMoved and store the bar's value over the typed
  // one. With start 1 and a typed 8 the position would be 700, held at 500, and the target would
  // become 1 + 5 = 6.
  eventsEnabled_ = false;
  // A target beyond the bar's five degrees is kept; the bar rests at its end.
  slider->setValue(static_cast<int>(std::lround((value - start) * 100.0)));
  // May be set to true outright, because the edit's handler calls this method only while events
  // are on.
  eventsEnabled_ = true;
}

// Unlike a typed target, a slider step is computed at once, and the refresh after a successful
// solution brings the number in the edit up to date. From a start of 1.0, position -50 stores 0.5.
// If the assembly fails, the mode stays at 2.
void TGeoEditJigAssembleForm::SliderMoved(void (*store)(double), double start, int position) {
  SetJigMode(2);
  store(start + position * 0.01);
  AssemblePaintBox->update();
  ComputeAssembly();
}

// Solves the corner in work_ from the stored targets, then updates edits, colour, plots and
// points. Both the Compute button and the sliders end up here.
void TGeoEditJigAssembleForm::ComputeAssembly() {
  const tFrontAssemblyOptions options{ProgramOptions.UseNewSteer, MainWindowSettings.Theight};
  bool written = false;
  // Messages raised during the computation are gathered into one box instead of appearing one
  // after another.
  platform::InOneBox([&] { written = AssembleDoubleAAcompute(*work_, true, AssembleSide, options); });
  // A corner that could not be put together (a jig missing, no sound goals) has said why;
  // the form stays as it was rather than claim a solution.
  if (!written) return;
  ++processCount_;
  // Set before the refresh, which shows this flag in a label, just as the count is raised before
  // SetJigMode writes it out.
  work_->GeometryChanged = true;
  RefreshAssemblePanel(false);
  SetJigMode(3);
  FillPointPanels();
}

// The upright, lower and upper arm's points come with the listing of that part's jig, so
// that what the panels compare can be checked against the jig itself.
void TGeoEditJigAssembleForm::ListShownJig(int mode) const {
  // The other modes show points that belong to no single one of these jigs.
  if (mode < 1 || mode > 3) return;
  const TSuspensionGeometryRecord& g = *work_;
  const bool left = AssembleSide >= 2;
  const std::string head = std::string("GeoEditJigAssembleUnit  ") +
                           (mode == 1 ? "ShowUpright" : mode == 2 ? "ShowLower" : "ShowUpper") +
                           (left ? "  Left" : "  Right");
  platform::InOneBox([&] {
    // A jig the record does not have is passed over without a message.
    if (mode == 1 && (left ? g.Have_LeftFix : g.Have_RightFix)) {
      platform::ShowMessage(platform::Lines({head, std::string("Body Points ") + (bodyPoints_ ? "True" : "False")}));
      ShowJigListing(left ? g.LeftFix : g.RightFix);
    } else if (mode == 2 && (left ? g.Have_LeftLower : g.Have_RightLower)) {
      platform::ShowMessage(head);
      ShowJigListing(left ? g.LeftLowerJig : g.RightLowerJig);
    } else if (mode == 3 && (left ? g.Have_LeftUpper : g.Have_RightUpper)) {
      platform::ShowMessage(head);
      ShowJigListing(left ? g.LeftUpperJig : g.RightUpperJig);
    }
  });
}

// Keeps the mode so that ComputeAssembly can refill the panels with the same points after a
// solution.
void TGeoEditJigAssembleForm::ShowPointsMode(int mode) {
  showMode_ = mode;
  FillPointPanels();
}

// Compares the original record with the working copy for the chosen side and mode. Lines a panel
// does not use are emptied, so nothing from the mode before is left standing.
void TGeoEditJigAssembleForm::FillPointPanels() {
  const auto panels = FrontPointPanels(GeometryRecord, *work_, AssembleSide, showMode_);
  for (std::size_t p = 0; p < panels.size(); ++p) {
    PointNameLabels[p]->setText(QString::fromStdString(panels[p].Name));
    for (std::size_t l = 0; l < 3; ++l)
      PointLines[p][l]->setText(l < panels[p].Lines.size() ? QString::fromStdString(panels[p].Lines[l]) : QString());
  }
  // Modes 5 and 6, the hub centre and the A-arm check, do without the third panel.
  if (showMode_ >= 1 && showMode_ <= 8) PointPanels[2]->setVisible(showMode_ <= 4 || showMode_ >= 7);
}

// Works out the places for the present size, views and corner type in one call and then applies
// them. It does nothing until activation opens layoutEnabled_, since the views and the corner type
// are not settled before.
void TGeoEditJigAssembleForm::LayoutAssembleForm() {
  if (!layoutEnabled_) return;
  Client->setGeometry(0, kMenuHeight, width(), height() - kMenuHeight);
  MainMenu->setGeometry(0, 0, width(), kMenuHeight);
  const tJigAssembleLayout l = LayoutJigAssembleForm(width(), height(), kPanelHeight, views_, strutCorner_);
  ButtonPanel->move(l.ButtonPanelLeft, 8);
  for (std::size_t p = 0; p < 3; ++p) PointPanels[p]->move(l.PointPanelsLeft, l.PointPanelTops[p]);
  AssembleDoubleAAPanel->resize(l.AssemblePanelWidth, kPanelHeight);
  // Kept for the constraint picture's painter, which checks it before drawing.
  constraintBoxShown_ = l.ConstraintBoxShown;
  Place(*AssemblePaintBox, l.ConstraintBox);
  SliderPanel->setVisible(l.SliderPanelShown);
  if (l.SliderPanelShown) {
    SliderPanel->setGeometry(l.SliderPanelLeft, 8, l.SliderPanelWidth, 160);
    // The bars start 8 pixels in, so 16 less than the panel's width leaves the same margin at the
    // right.
    for (QScrollBar* bar : {CamberScrollBar, CasterScrollBar, ToeScrollBar})
      bar->resize(l.SliderPanelWidth - 16, bar->height());
  }
  if (!l.Problem.empty()) platform::ShowMessage(l.Problem);
  // There are three outcomes: new places are applied when there is no problem, a problem hides all
  // plots, and with neither the boxes stay where they are.
  if (l.BoxesChanged && l.Problem.empty())
    for (std::size_t b = 0; b < PlotBoxes.size(); ++b) Place(*PlotBoxes[b], l.Boxes[b]);
  else if (!l.Problem.empty())
    for (TPaintBox* box : PlotBoxes) box->hide();
  // Counted anew after each layout for the double click, which passes it to EnlargeOrRestore.
  // isVisibleTo tells whether a box would show with the form, and so also works while the form
  // itself is not yet on screen.
  visibleBoxes_ = 0;
  for (TPaintBox* box : PlotBoxes) visibleBoxes_ += box->isVisibleTo(this) ? 1 : 0;
}

// The layout comes before the redraw, so that the boxes are painted at their new size and newly
// shown ones are included.
void TGeoEditJigAssembleForm::SetViews(const tJigAssembleViews& views) {
  views_ = views;
  CheckViewMenus();
  LayoutAssembleForm();
  DrawAllPlots();
}

// Sets the ticks from the flags themselves. Qt has already flipped the tick of a checkable item
// when its handler runs, so choosing the lower arm while it is the only part shown would otherwise
// leave it without one.
void TGeoEditJigAssembleForm::CheckViewMenus() {
  const auto check = [this](const char* name, bool on) {
    if (QAction* a = findChild<QAction*>(name)) a->setChecked(on);
  };
  const tJigAssembleViews& v = views_;
  // Several ticks can stand together: with all three parts on, this item and the three single ones
  // are all ticked.
  check("ViewAllParts", v.Upright && v.Lower && v.Upper);
  check("ViewUpright", v.Upright);
  check("ViewLower", v.Lower);
  check("ViewUpper", v.Upper);
  check("ViewBoth", v.Coords && v.Picture);
  check("ViewCoords", v.Coords);
  check("ViewPicture", v.Picture);
  check("ViewBodyPoints", bodyPoints_);
  check("ViewDimensions", dimensions_);
  check("ViewNumerics", numerics_);
  check("ViewMovement", movement3d_);
  check("ViewMovementPlan", movementPlan_);
  check("ViewMovementRear", movementRear_);
  check("ViewMovementSide", movementSide_);
  MultiplePanel->setVisible(movement3d_);
}

// Asks for repaints only; the painting happens later from the event loop, so several calls in a
// row cost little.
void TGeoEditJigAssembleForm::DrawAllPlots() {
  if (!paintEnabled_) return;
  for (TPaintBox* box : PlotBoxes) box->update();
  AssemblePaintBox->update();
}

// Paints one box from work_, for the side the form works on. The upright boxes share one branch
// and the arm boxes another; a jig the record lacks leaves a note in the box in place of a
// drawing.
void TGeoEditJigAssembleForm::DrawPlot(tAssemblePlot box, platform::Canvas& canvas, int width, int height) const {
  const TSuspensionGeometryRecord& g = *work_;
  const bool left = AssembleSide >= 2;
  const std::string side = left ? "Left" : "Right";
  // Writes, for example, "Have_LeftFix is false", naming the record's flag that stopped the
  // drawing.
  const auto missing = [&](const std::string& part) {
    Clear(canvas, width, height);
    canvas.TextOut(2, 2, "Have_" + side + part + " is false");
  };
  switch (box) {
    case kUprightOne:
      // The movement takes over the first upright box only and compares the original record with
      // the working copy. It is tested before the jig's flag, so it is drawn without an upright
      // jig too.
      if (movement3d_) {
        Clear(canvas, width, height);
        DrawAssembleMovement(GeometryRecord, g, MovementKind(), movement_, width, height, canvas);
        return;
      }
      // Without movement both upright boxes are drawn alike, and only SideView tells them apart.
      [[fallthrough]];
    case kUprightTwo: {
      if (!(left ? g.Have_LeftFix : g.Have_RightFix)) return missing("Fix");
      Clear(canvas, width, height);
      const tJigUprightData& fix = left ? g.LeftFix : g.RightFix;
      tFixtureView view = FixtureViewOf(g, left);
      view.SideView = box == kUprightOne;
      // The same flag picks the plot record below, so the view's kind and the points it is given
      // always agree.
      view.BodyKind = bodyPoints_;
      view.Dimensions = dimensions_;
      view.Values = numerics_;
      view.Left = left;
      DrawJigFixture(bodyPoints_ ? GetBodyPlotRecord(fix) : GetJigPlotRecord(fix), view, width, height, canvas);
      return;
    }
    case kUpperOne:
    case kUpperTwo:
    case kLowerOne:
    case kLowerTwo: {
      const bool upper = box == kUpperOne || box == kUpperTwo;
      // A strut corner has no upper arm to show.
      if (upper && strutCorner_) return;
      const bool have = upper ? (left ? g.Have_LeftUpper : g.Have_RightUpper)
                              : (left ? g.Have_LeftLower : g.Have_RightLower);
      if (!have) return missing(upper ? "Upper" : "Lower");
      Clear(canvas, width, height);
      const tJigAarmData& jig = upper ? (left ? g.LeftUpperJig : g.RightUpperJig)
                                      : (left ? g.LeftLowerJig : g.RightLowerJig);
      // The second box of each arm shows the jig's dimensions through DrawJigAarmPlot, the first
      // one the arm itself further down.
      if (box == kUpperTwo || box == kLowerTwo) {
        tJigAarmPlot plot;
        plot.Reverse = SwapGraphics;
        plot.ShowAux = dimensions_;
        DrawJigAarmPlot(jig, "ShowSides", plot, width, height, canvas);
        return;
      }
      const tJigAarmPlotRecord record = GetJigPlotRecord(jig);
      const tAarmView view{left, SwapGraphics, 100.0};
      // The left arm's jig mirrors the right one's: its moves are not shown.
      if (upper) DrawAArmUpper(record, UpperArmMounts(record, !left), view, 1, width, height, canvas);
      else DrawAArmLower(record, view, width, height, canvas);
      return;
    }
    default: return;
  }
}

// The plan flag is tested first, then rear, then side. With none set the movement is drawn in all
// four views.
tMovementView TGeoEditJigAssembleForm::MovementKind() const {
  return movementPlan_   ? tMovementView::Plan
         : movementRear_ ? tMovementView::Rear
         : movementSide_ ? tMovementView::Side
                         : tMovementView::Four;
}

// One of the three single movement views: choosing it shows the movement in that view
// alone; choosing it again goes back to the upright's side view.
void TGeoEditJigAssembleForm::SetMovement(bool* flag) {
  *flag = !*flag;
  if (*flag) {
    // This clears *flag as well, since it points at one of the three, which is why it is set again
    // straight after.
    movementPlan_ = movementRear_ = movementSide_ = false;
    *flag = movement3d_ = true;
  } else {
    // The single view's flag has just been turned off, so the movement goes off with it instead of
    // falling back to the four views.
    movement3d_ = false;
  }
  CheckViewMenus();
  DrawAllPlots();
}

// Reports the view flags and the real sizes of the lower arm's boxes and the assembly panel, which
// helps to see why a plot is hidden or too small.
void TGeoEditJigAssembleForm::ShowDebug() {
  const auto yes = [](bool b) { return std::string(b ? "True" : "False"); };
  const tJigAssembleViews& v = views_;
  platform::ShowMessage(platform::Lines({"View values", "ViewUpright " + yes(v.Upright), "ViewUpper   " + yes(v.Upper),
                                         "ViewLower   " + yes(v.Lower), "ViewCoords  " + yes(v.Coords),
                                         "ViewPicture " + yes(v.Picture)}));
  const auto bounds = [](const QWidget* w) {
    return "Bounds " + std::to_string(w->width()) + " " + std::to_string(w->height());
  };
  const TPaintBox *one = PlotBoxes[kLowerOne], *two = PlotBoxes[kLowerTwo];
  platform::ShowMessage(platform::Lines({"LowerOne PaintBox Visible " + yes(one->isVisibleTo(this)), bounds(one),
                                         "LowerTwo PaintBox Visible " + yes(two->isVisibleTo(this)), bounds(two)}));
  platform::ShowMessage(platform::Lines({"AssembleDoubleAAPanel.Width " + std::to_string(AssembleDoubleAAPanel->width()),
                                         "AssemblePaintBox.Width is   " + std::to_string(AssemblePaintBox->width())}));
}

// A double click on a plot enlarges it or brings back the earlier set of views. views_, the count
// of visible boxes and keptViews_ go to EnlargeOrRestore, and what it returns is applied like a
// menu choice.
bool TGeoEditJigAssembleForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && eventsEnabled_) {
    for (std::size_t b = 0; b < PlotBoxes.size(); ++b) {
      if (PlotBoxes[b] != watched) continue;
      SetViews(EnlargeOrRestore(views_, static_cast<tAssemblePlot>(b), visibleBoxes_, keptViews_));
      // Stops the double click here; other events, and double clicks elsewhere, go on to the base
      // class.
      return true;
    }
  }
  return TDialogForm::eventFilter(watched, event);
}

#include "moc_jig_assemble_form.cpp"
