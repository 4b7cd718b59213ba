/*
 * Builds the coordinate systems dialog: up to six named points, a local frame given by an origin
 * shift and three turns, a jig, and a solid model view set against the frame's picture. State
 * holds the inputs and the computed results; an input handler changes State and calls SetPending,
 * and ComputeAndRedraw turns State into the listing and the picture. FormActivate must run before
 * anything is painted, because it loads State and raises formReady_. While updating_ is set, the
 * edit and bar handlers ignore changes the code itself makes to the controls. Painting also fills
 * Picture, from which the solid model matching takes its axis angles.
 */
#include "mainwindow/jig_tools/forms/geo_coords_form.h"

#include <cmath>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "jigs/coords/coords_jig.h"
#include "jigs/coords/coords_view.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/readable_colours.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"

namespace {

constexpr int kHelp = 635;
const QColor kFixedColour(0xFF, 0xFF, 0x00);  // a jig coordinate the construction fixes
// Indexed by axis number 0 to 2 to build object names, so point 2 with axis 1 becomes
// "Point2yEdit".
const char* const kAxes = "xyz";
constexpr int kHalfTurn = 180;  // degrees: each turn's bar runs from -kHalfTurn to kHalfTurn

// The text may carry leading blanks for column layout, so the callers that fill edits trim it.
QString Text10(double v) { return QString::fromStdString(RealToText10(v)); }

// Returns a reference, so that the same helper reads a coordinate and stores a typed one. Any axis
// other than 0 or 1 gives Z; callers pass 0 to 2.
double& Coord(t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// The frame's turn about one axis pair: 0 yaw (XY), 1 pitch (XZ), 2 roll (YZ).
double& Turn(tFrameAngles& angles, int which) {
  // The numbering is shared by the arrays of turn edits, bars and handlers, so a change of order
  // here must be made in the constructor's tables as well.
  return which == 0 ? angles.RotateXY : which == 1 ? angles.RotateXZ : angles.RotateYZ;
}

// The place of a turn's bar: the angle in whole degrees.
int BarPosition(double angle) { return static_cast<int>(std::lround(angle)); }

}  // namespace

// Creates the controls and connects them but loads no points; FormActivate fills them each time
// the form is activated. The reference to the file is kept, so the file has to outlive the form.
TGeoCoordsForm::TGeoCoordsForm(tGeometryUnit& file, QWidget* parent) : TDialogForm(parent), file_(file) {
  setObjectName("GeoCoordsForm");
  HelpContext = kHelp;
  // The dialog opens where the last analysis dialog was left.
  KeepStateIn(SharedAnalysisState());
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu1");
  // The menus can be built before the panels exist because their handlers capture only the form
  // and reach the other controls when an item is chosen.
  BuildMenus();

  auto* frame = new QVBoxLayout(this);
  frame->setMenuBar(MainMenu);
  QWidget* points = NewPanel(this, "PointsPanel", {0, 0, 640, 200});
  points->setMinimumSize(640, 200);
  for (int k = 0; k < 6; ++k) {
    const std::string n = std::to_string(k + 1);
    const int y = 8 + 28 * k;
    NewLabel(points, QString::fromStdString("Point" + n + "Label"), QString::fromStdString("Point " + n),
             {8, y + 2, 50, 17});
    if (k < 5) {
      auto* name = new QLineEdit(points);
      name->setObjectName(QString::fromStdString("Point" + n + "nameEdit"));
      name->setGeometry(60, y, 180, 21);
      NameEdits[static_cast<std::size_t>(k)] = name;
      // textEdited is sent for typing only, not for setText, so filling the name from State does
      // not come back here as an edit.
      connect(name, &QLineEdit::textEdited, this, [this, k](const QString& text) {
        if (updating_) return;
        State.Slots[static_cast<std::size_t>(k)].Name = text.toStdString();
        SetPending(true);
      });
    } else {
      auto* combo = new QComboBox(points);
      combo->setObjectName("Point6nameComboBox");
      combo->setEditable(true);
      combo->setGeometry(60, y, 180, 21);
      connect(combo, &QComboBox::activated, this, [] { platform::ShowMessage("ComboBox NYI"); });
    }
    for (int a = 0; a < 3; ++a) {
      TNumberEdit* edit = NewEdit(points, ("Point" + n + kAxes[a] + "Edit").c_str(), {250 + 90 * a, y, 84, 21});
      PointEdits[static_cast<std::size_t>(k)][static_cast<std::size_t>(a)] = edit;
      connect(edit, &TNumberEdit::ValueEdited, this, [this, k, a](double v) {
        if (updating_) return;
        // The typed value goes straight into State, but the listing and picture keep the old
        // result until Compute is pressed; the red panel set by SetPending shows that.
        Coord(State.Slots[static_cast<std::size_t>(k)].Global, a) = v;
        SetPending(true);
      });
    }
  }
  frame->addWidget(points);

  // The local frame: its origin shift, and its three turns, each typed or scrolled with
  // its bar beside its edit.
  QWidget* framePanel = NewPanel(this, "FramePanel", {0, 0, 640, 120});
  auto* frameGrid = new QGridLayout(framePanel);
  frameGrid->setContentsMargins(8, 4, 8, 4);
  const char* moveNames[3] = {"MoveXEdit", "MoveYEdit", "MoveZEdit"};
  const char* rotateNames[3] = {"RotateXYEdit", "RotateXZEdit", "RotateYZEdit"};
  const char* barNames[3] = {"RotateXYscrollBar", "RotateXZscrollBar", "RotateYZscrollBar"};
  const char* rotateCaptions[3] = {"Yaw / Rotate", "Pitch / Elevate", "Roll / Spin"};
  const char* rotateQuantities[3] = {"The yaw angle", "The pitch angle", "The roll angle"};
  using EditHandler = void (TGeoCoordsForm::*)(double);
  using BarHandler = void (TGeoCoordsForm::*)(int);
  // Both handler tables follow the numbering of Turn: 0 yaw, 1 pitch, 2 roll. The connections
  // below pick their handler by the same index as the edit and the bar.
  const EditHandler edited[3] = {&TGeoCoordsForm::RotateXYEditChange, &TGeoCoordsForm::RotateXZEditChange,
                                 &TGeoCoordsForm::RotateYZEditChange};
  const BarHandler scrolled[3] = {&TGeoCoordsForm::RotateXYscrollBarChange, &TGeoCoordsForm::RotateXZscrollBarChange,
                                  &TGeoCoordsForm::RotateYZscrollBarChange};
  frameGrid->addWidget(NewLabel(framePanel, "MoveLabel", "Move", {}), 0, 0);
  for (int a = 0; a < 3; ++a) {
    const auto i = static_cast<std::size_t>(a);
    MoveEdits[i] = NewEdit(framePanel, moveNames[a], {});
    frameGrid->addWidget(MoveEdits[i], 0, 1 + a);
    connect(MoveEdits[i], &TNumberEdit::ValueEdited, this, [this, a](double v) {
      if (updating_) return;
      // The shift is only stored here; it takes effect at the next ComputeCoords.
      Coord(State.Move, a) = v;
      SetPending(true);
    });
    frameGrid->addWidget(NewLabel(framePanel, QString("Rotate%1Label").arg(a), rotateCaptions[a], {}), 1 + a, 0);
    RotateEdits[i] = NewEdit(framePanel, rotateNames[a], {});
    // A turn is typed within its bar's half-turn either way, so that the bar can show it.
    RotateEdits[i]->SetRange({-kHalfTurn, kHalfTurn, false, rotateQuantities[a]});
    frameGrid->addWidget(RotateEdits[i], 1 + a, 1);
    connect(RotateEdits[i], &TNumberEdit::ValueEdited, this, edited[a]);
    RotateScrollBars[i] = new QScrollBar(Qt::Horizontal, framePanel);
    RotateScrollBars[i]->setObjectName(barNames[a]);
    RotateScrollBars[i]->setRange(-kHalfTurn, kHalfTurn);
    frameGrid->addWidget(RotateScrollBars[i], 1 + a, 2, 1, 2);
    // valueChanged is also sent when the code calls setValue, unlike an edit's ValueEdited on
    // typing. The handlers therefore have to test updating_, or showing an angle would count as a
    // scroll and start a computation.
    connect(RotateScrollBars[i], &QScrollBar::valueChanged, this, scrolled[a]);
  }
  // The axis signs of the listing and the turning point of the frame.
  const char* groupNames[3] = {"XaxisRadioGroup", "YaxisRadioGroup", "ZaxisRadioGroup"};
  const char* groupCaptions[3] = {"X positive", "Y positive", "Z positive"};
  const QStringList groupItems[3] = {{"Rearward", "Forward"}, {"Right", "Left"}, {"Up", "Down"}};
  QWidget* signPanel = NewPanel(this, "AxisPanel", {0, 0, 640, 64});
  signPanel->setMinimumSize(640, 64);
  for (int a = 0; a < 3; ++a) {
    AxisGroups[static_cast<std::size_t>(a)] =
        NewGroup(signPanel, groupNames[a], groupCaptions[a], groupItems[a], {8 + 130 * a, 0, 120, 60});
    connect(AxisGroups[static_cast<std::size_t>(a)], &TRadioGroup::Click, this, [this, a] {
      if (updating_) return;
      // The first item of each group stands for +1 and the second for -1, so choosing "Forward"
      // for X gives AxisSign[0] = -1 and "Rearward" gives 1.
      State.AxisSign[static_cast<std::size_t>(a)] = AxisGroups[static_cast<std::size_t>(a)]->ItemIndex() == 0 ? 1 : -1;
      SetPending(true);
    });
  }
  RotatePoint1CheckBox = new QCheckBox("Rotate about point 1", signPanel);
  RotatePoint1CheckBox->setObjectName("RotatePoint1CheckBox");
  RotatePoint1CheckBox->setGeometry(400, 20, 200, 21);
  connect(RotatePoint1CheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (updating_) return;
    State.RotateAboutPoint1 = checked;
    SetPending(true);
  });
  frame->addWidget(framePanel);
  frame->addWidget(signPanel);

  JigPanel = NewPanel(this, "JigPanel", {0, 0, 640, 200});
  JigPanel->setMinimumSize(640, 200);
  for (int k = 0; k < 6; ++k) {
    const std::string n = std::to_string(k + 1);
    NewLabel(JigPanel, QString::fromStdString("Jig" + n + "Label"), QString::fromStdString("Jig " + n),
             {8, 10 + 28 * k, 50, 17});
    for (int a = 0; a < 3; ++a) {
      TNumberEdit* edit = NewEdit(JigPanel, ("Jig" + n + kAxes[a] + "Edit").c_str(), {60 + 90 * a, 8 + 28 * k, 84, 21});
      JigEdits[static_cast<std::size_t>(k)][static_cast<std::size_t>(a)] = edit;
      connect(edit, &TNumberEdit::ValueEdited, this, [this, k, a](double v) {
        if (updating_) return;
        // A jig coordinate changes the slot through SetJigCoordinate, after which the same slot's
        // point edits are shown again so that both panels agree with State.
        SetJigCoordinate(State, k, a, v);
        ShowPointSlot(k);
        SetPending(true);
      });
    }
  }
  // The A-arm jig of the slots: its target slot, axes and offset option.
  JigRadioGroup = NewGroup(JigPanel, "JigRadioGroup", "Jig", {"3", "4", "5", "6"}, {340, 0, 60, 110});
  connect(JigRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!updating_) jig_.TargetSlot = JigRadioGroup->ItemIndex() + 2;
  });
  const char* settingNames[3] = {"JigMajorEdit", "JigMinorEdit", "JigOptionEdit"};
  for (int i = 0; i < 3; ++i) {
    auto* edit = new TNumberEdit(JigPanel, TNumberEdit::Kind::WholeNumber);
    edit->setObjectName(settingNames[i]);
    edit->setGeometry(410, 8 + 28 * i, 40, 21);
    JigSettingEdits[static_cast<std::size_t>(i)] = edit;
    // The three edits share one handler and are told apart by their index: 0 sets Major, 1 Minor
    // and 2 Option. The values wait in jig_ until RunJig hands them to DoJig.
    connect(edit, &TNumberEdit::ValueEdited, this, [this, i](double v) {
      if (updating_) return;
      (i == 0 ? jig_.Major : i == 1 ? jig_.Minor : jig_.Option) = static_cast<int>(v);
    });
  }
  DoJigButton = new QPushButton("&Jig", JigPanel);
  DoJigButton->setObjectName("DoJigButton");
  DoJigButton->setGeometry(460, 8, 70, 25);
  SwapButton = new QPushButton("Swap", JigPanel);
  SwapButton->setObjectName("SwapButton");
  SwapButton->setGeometry(460, 38, 70, 25);
  BackButton = new QPushButton("Back", JigPanel);
  BackButton->setObjectName("BackButton");
  BackButton->setGeometry(460, 68, 70, 25);
  connect(DoJigButton, &QPushButton::clicked, this, [this] {
    if (!updating_) RunJig();
  });
  connect(SwapButton, &QPushButton::clicked, this, [this] {
    if (updating_) return;
    // The axes are changed in State first, since the jig run that follows works from State and
    // would otherwise place the points by the old axes.
    SwapSlotAxes(State);
    RunJig();
  });
  connect(BackButton, &QPushButton::clicked, this, [this] {
    if (updating_) return;
    BackSlotAxes(State);
    RunJig();
  });
  const char* axisLabelNames[3] = {"JigMajorLabel", "JigMinorLabel", "JigOptionLabel"};
  const char* angleLabelNames[3] = {"DoJigAngle1Label", "DoJigAngle2Label", "DoJigAngle3Label"};
  for (std::size_t i = 0; i < 3; ++i) {
    const int y = 10 + 28 * static_cast<int>(i);
    JigAxisLabels[i] = NewLabel(JigPanel, axisLabelNames[i], "", {540, y, 90, 17});
    DoJigAngleLabels[i] = NewLabel(JigPanel, angleLabelNames[i], "", {460, y + 90, 170, 17}, tLabelFont::Fixed);
  }
  // Hidden until jigPanelShown_ is set, by the View menu or by an accepted suggestion in
  // ChoosePart; UpdateCoordsMenus carries the flag over to the panel.
  JigPanel->setVisible(false);
  frame->addWidget(JigPanel);

  auto* buttons = new QHBoxLayout;
  ComputePanel = NewPanel(this, "ComputePanel", {0, 0, 120, 33});
  ComputePanel->setAutoFillBackground(true);
  ComputePanel->setMinimumSize(120, 33);
  ComputeButton = NewBoldButton("ComputeButton", "Co&mpute");
  ComputeButton->setParent(ComputePanel);
  ComputeButton->setGeometry(4, 4, 112, 25);
  JigButton = NewButton("JigButton", "&Jig");
  PlotButton = NewButton("PlotButton", "&Plot");
  HelpButton = NewButton("HelpButton", "&Help");
  DoneButton = NewButton("DoneButton", "&Done");
  buttons->addWidget(ComputePanel);
  buttons->addWidget(JigButton);
  buttons->addStretch();
  buttons->addWidget(PlotButton);
  buttons->addWidget(HelpButton);
  buttons->addWidget(DoneButton);
  frame->addLayout(buttons);
  Memo1 = NewReportMemo(this);
  Memo1->setObjectName("Memo1");
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->setMinimumSize(320, 240);
  // Draws one of three things: the three views of the jig, the frame alone, or the frame with the
  // solid model's axis marks. Nothing is drawn outside the time between FormActivate and
  // FormDeactivate, when State and the jig may not be ready.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (!formReady_) return;
    // The jig view returns early and leaves Picture as it was, so code that reads Picture has to
    // allow for this view.
    if (jig3View_) {
      canvas.brush = {platform::colors::White};
      canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
      DrawCoordsJig(CoordsJig, canvas.Width(), canvas.Height(), canvas);
      return;
    }
    if (!solidModelShown_) {
      // The returned picture is kept because later steps read it: LocalAxisAngles takes the axis
      // directions from it and RedrawCoords looks in it for a note to show.
      Picture = DrawCoordsView(canvas, State, view_);
      return;
    }
    // The marks come from SolidModelAxes, which SolidModelChanged brings up to date before it asks
    // for a repaint.
    const tSolidModelMarks marks{SolidModelAxes.AxisPoints, SolidModelAxes.ViewCoefficients};
    Picture = DrawCoordsView(canvas, State, view_, &marks);
  };
  auto* results = new QHBoxLayout;
  results->addWidget(Memo1, 1);
  // The solid model stands above the frame's picture when shown.
  auto* pictures = new QVBoxLayout;
  // This call also creates the solid model's edits, bars and paint box, which FormActivate and
  // UpdateCoordsMenus use without a null test.
  pictures->addWidget(BuildSolidModelPanel());
  pictures->addWidget(PaintBox1, 1);
  results->addLayout(pictures, 1);
  frame->addLayout(results, 1);
  SetEscapeButton(DoneButton);

  connect(ComputeButton, &QPushButton::clicked, this, [this] { ComputeAndRedraw(); });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(PlotButton, &QPushButton::clicked, this, [this] { PlotButtonClick(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelp); });
  // Takes the placed points as the jig points, shows them and colours the coordinates that the
  // construction fixes.
  connect(JigButton, &QPushButton::clicked, this, [this] {
    if (updating_) return;
    for (std::size_t k = 0; k < kCoordsSlots; ++k) State.Slots[k].Jig = State.PlacedPoint[k];
    ShowJigPoints();
    // The pairs are slot and axis from 0: all three coordinates of point 1, x and z of point 2,
    // and x of point 3. That makes 3 + 2 + 1 = 6 conditions, as many as a rigid body has degrees
    // of freedom. The colouring has to come after ShowJigPoints, which turns every jig edit white.
    PaintJigEdits({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}});
  });
}

// Gives each item an object name, which is how UpdateCoordsMenus finds it again; renaming one
// means changing both places. The form is passed as the context of the connection, so the handler
// is dropped when the form is destroyed.
QAction* TGeoCoordsForm::AddItem(QMenu* menu, const char* name, const QString& caption, std::function<void()> act) {
  QAction* action = menu->addAction(caption, this, std::move(act));
  action->setObjectName(name);
  return action;
}

// Sets up the items and their handlers without any checks or visibility; UpdateCoordsMenus sets
// those from the form's flags. Names used there have to be created here, because several of its
// lookups use the result without testing it for null.
void TGeoCoordsForm::BuildMenus() {
  QMenu* done = MainMenu->addMenu("&Done");
  AddItem(done, "DoneDoneMenu", "&Done", [this] { CloseForm(QDialog::Accepted); });

  QMenu* parts = MainMenu->addMenu("&Parts");
  AddItem(parts, "PartsAllStaticMenu", "All &Static", [this] {
    if (updating_) return;
    LoadAllPoints(State, file_, false);
    SetPending(true);
  });
  AddItem(parts, "PartsAllDynamicMenu", "All &Dynamic", [this] {
    if (updating_) return;
    // If the load returns false, the inputs are not marked as changed and the Compute panel keeps
    // its colour.
    if (LoadAllPoints(State, file_, true)) SetPending(true);
  });
  AddItem(parts, "PartsPickupTruckMenu", "&Pickup Truck", [this] {
    if (updating_) return;
    LoadPickupTruck(State);
    // This also sets the three frame turns back to zero and marks the inputs as pending.
    ShowCoordsInputs();
  });
  QMenu* upright = parts->addMenu("Independsnt suspension Upright ...");
  // Six rows used for two sides give twelve items. The object name is put together from side and
  // row, for example "PartsUprightLeftTireStaticMenu".
  const struct {
    const char* name;
    const char* caption;
    tUprightKind kind;
    bool dynamic;
  } uprights[] = {{"HubStatic", "Hub center - Static", tUprightKind::HubCenter, false},
                  {"HubDynamic", "Hub center - Dynamic", tUprightKind::HubCenter, true},
                  {"LBJStatic", "Lower Ball Joint - Static", tUprightKind::LowerBallJoint, false},
                  {"LBJDynamic", "Lower Ball Joint - Dynamic", tUprightKind::LowerBallJoint, true},
                  {"TireStatic", "Tire - Static", tUprightKind::Tire, false},
                  {"TireDynamic", "Tire - Dynamic", tUprightKind::Tire, true}};
  for (const bool left : {false, true}) {
    if (left) upright->addSeparator();
    for (const auto& u : uprights) {
      const std::string side = left ? "Left" : "Right";
      // The handler captures the row by value, because the local table is gone by the time the
      // item is chosen.
      AddItem(upright, ("PartsUpright" + side + u.name + "Menu").c_str(),
              QString::fromStdString(side + " " + u.caption), [this, u, left] {
                ChoosePart({tCoordsPart::Upright, u.kind, left, u.dynamic});
              });
    }
  }
  // Order matters here: the items enter their submenus in this sequence, and the left rod must be
  // the first left bell crank row for the separator to fall between the sides.
  const struct {
    const char* name;
    const char* caption;
    tCoordsPart part;
    bool left;
  } arms[] = {{"PartsLowerRightMenu", "&Right Lower A-arm", tCoordsPart::LowerArm, false},
              {"PartsLowerLeftMenu", "&Left Lower A-arm", tCoordsPart::LowerArm, true},
              {"PartsUpperRightMenu", "&Right Upper A-arm", tCoordsPart::UpperArm, false},
              {"PartsUpperLeftMenu", "&Left Upper A-arm", tCoordsPart::UpperArm, true},
              {"PartsBellCrankRightRodMenu", "Push/Pull rod - Right", tCoordsPart::BellCrankRod, false},
              {"PartsBellCrankRightSpringMenu", "Spring - Right", tCoordsPart::BellCrankSpring, false},
              {"PartsBellCrankLeftRodMenu", "Push/Pull rod - Left", tCoordsPart::BellCrankRod, true},
              {"PartsBellCrankLeftSpringMenu", "Spring - Left", tCoordsPart::BellCrankSpring, true}};
  // No side is given, so the choice keeps its default for it. This item and the submenu after it
  // exclude each other: UpdateCoordsMenus shows the single item for a symmetric geometry and the
  // submenu with sides for an asymmetric one.
  AddItem(parts, "PartsLowerBothMenu", "&Lower A-arm", [this] { ChoosePart({tCoordsPart::LowerArm}); });
  QMenu* lower = parts->addMenu("&Lower A-arm ...");
  lower->setObjectName("PartsLowerMenu");
  AddItem(parts, "PartsUpperBothMenu", "&Upper A-arm", [this] { ChoosePart({tCoordsPart::UpperArm}); });
  QMenu* upper = parts->addMenu("&Upper A-arm ...");
  upper->setObjectName("PartsUpperMenu");
  AddItem(parts, "PartsBellCrankBothMenu", "&Bell Crank pivot", [this] { ChoosePart({tCoordsPart::BellCrankRod}); });
  QMenu* crank = parts->addMenu("&Bell Crank pivot ...");
  crank->setObjectName("PartsBellCrankMenu");
  for (const auto& arm : arms) {
    // Whatever is neither a lower nor an upper arm goes to the bell crank menu, so a new kind of
    // part added to the table would land there unless this choice is extended.
    QMenu* into = arm.part == tCoordsPart::LowerArm ? lower : arm.part == tCoordsPart::UpperArm ? upper : crank;
    if (into == crank && arm.left && arm.part == tCoordsPart::BellCrankRod) crank->addSeparator();
    AddItem(into, arm.name, arm.caption, [this, arm] {
      ChoosePart({arm.part, tUprightKind::HubCenter, arm.left, false});
    });
  }

  QMenu* solve = MainMenu->addMenu("&Solve");
  // In each code the tens digit names the axis and the units digit the coordinate, with 1 for X, 2
  // for Y and 3 for Z: 31 is the Z-axis and the X-value.
  const std::pair<int, const char*> codes[] = {{12, "X-axis and Y-value"}, {13, "X-axis and Z-value"},
                                               {21, "Y-axis and X-value"}, {23, "Y-axis and Z-value"},
                                               {31, "Z-axis and X-value"}, {32, "Z-axis and Y-value"}};
  // The code is copied into a capture of its own, since C++17 does not let a lambda capture a
  // structured binding by name.
  for (const auto& [code, caption] : codes)
    AddItem(solve, ("Solve" + std::to_string(code) + "Menu").c_str(), caption, [this, c = code] { Solve(c); });

  QMenu* origin = MainMenu->addMenu("&Origin");
  AddItem(origin, "OriginZeroMenu", "&Zero", [this] {
    State.Move = {};
    ShowMoveVector();
    SetPending(true);
  });
  AddItem(origin, "OriginFirstMenu", "&1st point", [this] {
    // The shift is worked out from point 1 and stored in State.Move, so the edits have to be
    // refreshed before the user sees it.
    MoveOriginToPoint1(State);
    ShowMoveVector();
    SetPending(true);
  });
  AddItem(origin, "OriginShowPointsMenu", "Show Points", [this] {
    std::string text = "Current data points:";
    // Lists the points as entered, before any shift or turn, and numbers them from 1.
    for (std::size_t k = 0; k < kCoordsSlots; ++k)
      text +=
          std::string(platform::kLineBreak) + "Point " + std::to_string(k + 1) + VectorToText10(State.Slots[k].Global);
    platform::ShowMessage(text);
  });

  QMenu* view = MainMenu->addMenu("&View");
  for (const tCoordsViewPreset& preset : kCoordsViewPresets) {
    // The angles are copied into the handler. Choosing a view changes only how the frame is looked
    // at, so a repaint is enough and nothing becomes pending.
    QAction* item = AddItem(view, preset.MenuName, preset.Caption, [this, angles = preset.Angles] {
      view_ = angles;
      UpdateCoordsMenus();
      PaintBox1->update();
    });
    item->setCheckable(true);
  }
  QMenu* count = view->addMenu("&Number of points ...");
  for (int n = 3; n <= 6; ++n) {
    QAction* item =
        AddItem(count, ("View" + std::to_string(n) + "PointsMenu").c_str(), QString("&%1 points").arg(n), [this, n] {
          // The new count is used at once: ShowListing computes again with it, without waiting for
          // the Compute button.
          State.PointCount = n;
          UpdateCoordsMenus();
          ShowListing();
        });
    item->setCheckable(true);
  }
  QAction* jigView = AddItem(view, "ViewJig3ViewMenu", "&Jig 3-view", [this] {
    if (updating_) return;
    // A built jig is needed only to enter this view; leaving it is possible at any time.
    if (!jig3View_ && !CoordsJig.Built()) {
      platform::ShowMessage("There is no jig to show yet: place the points on the jig with \"Jig\" first.");
      return;
    }
    jig3View_ = !jig3View_;
    UpdateCoordsMenus();
    RedrawCoords();
  });
  jigView->setCheckable(true);
  QAction* jig = AddItem(view, "ViewJigPointsMenu", "&Jig points", [this] {
    if (updating_) return;
    jigPanelShown_ = !jigPanelShown_;
    UpdateCoordsMenus();
  });
  jig->setCheckable(true);
  QAction* solid = AddItem(view, "ViewSolidModelMenu", "&Solid-Model graphics", [this] {
    if (updating_) return;
    // The paint handler reads this flag to decide whether to add the model's axis marks to the
    // frame's picture.
    solidModelShown_ = !solidModelShown_;
    UpdateCoordsMenus();
    PaintBox1->update();
  });
  solid->setCheckable(true);
  QAction* controls = AddItem(view, "ViewNewControlsMenu", "&New controls", [this] {
    if (updating_) return;
    newControls_ = !newControls_;
    UpdateCoordsMenus();
  });
  controls->setCheckable(true);
  // LocalAxisAngles paints the frame before it returns, so the report is made against the frame as
  // it stands when the item is chosen.
  AddItem(view, "ViewVerifyDerivativesMenu", "&Verify Solid-Model Derivatives",
          [this] { platform::ShowMessage(SolidModelProjectionReport(SolidModel, SolidModelAxes, LocalAxisAngles())); });
  AddItem(view, "ViewCompareDerivativesMenu", "Compare O_3body Derivatives", [this] {
    if (!solidModelShown_) return;
    // Both the model and its vehicle can be absent until the file has been computed, so both are
    // tested before the vehicle is dereferenced.
    const auto& model = file_.Geometry().Model;
    if (!model || !model->pVehicle) {
      platform::ShowMessage("The solid model has not been computed: compute the file first.");
      return;
    }
    platform::ShowMessage(SolidModelDerivativesComparison(SolidModel, SolidModelAxes, *model->pVehicle));
  });
  AddItem(view, "ViewShowAnglesMenu", "Show &Angles", [this] { ShowAxisAngles(); });
  QAction* debug = AddItem(view, "ViewDebugSearchesMenu", "Debug searches", [this] {
    if (updating_) return;
    debugSearches_ = !debugSearches_;
    UpdateCoordsMenus();
  });
  debug->setCheckable(true);

  AddItem(view, "ViewVerifyJigPointsMenu", "Verify Jig points",
          [this] { platform::ShowMessage(VerifyJigPointsReport(State)); });
  QMenu* verify = MainMenu->addMenu("&Verify");
  for (int k = 0; k < kCoordsSlots; ++k)
    AddItem(verify, ("Verify" + std::to_string(k + 1) + "Menu").c_str(), QString("Verify &%1").arg(k + 1),
            [this, k] { platform::ShowMessage(VerifySlotReport(State, k)); });
  QAction* trace = AddItem(verify, "VerifyTraceJigMenu", "&Trace Jig", [this] {
    if (updating_) return;
    // The flag is held in the settings, from which the check mark is drawn, and is also passed on
    // to the jig; the two are changed together.
    jig_.Trace = !jig_.Trace;
    CoordsJig.SetTrace(jig_.Trace);
    UpdateCoordsMenus();
  });
  trace->setCheckable(true);
  AddItem(verify, "VerifyJigAllMenu", "Verify Jig all", [this] {
    if (!CoordsJig.Built()) {
      platform::ShowMessage("There is no jig to verify yet: place the points on the jig with \"Jig\" first.");
      return;
    }
    VerifyCoordsJig(State, jig_, CoordsJig, true);
  });

  QMenu* motion = MainMenu->addMenu("&Motion");
  // Turns are given as sines of the angle: 10 degrees is about 0.174. ScrollAngle hands its turns
  // to MoveSolidModelView in the same form.
  const double step = std::sin(10.0 * M_PI / 180.0);
  const struct {
    const char* name;
    const char* caption;
    std::array<double, 3> steps;  // elevation, rotation, spin
  } turns[] = {{"MotionUpMenu", "&Up elevation", {step, 0, 0}},
               {"MotionDownMenu", "&Down elevation", {-step, 0, 0}},
               {"MotionRightMenu", "&Right rotation", {0, step, 0}},
               {"MotionLeftMenu", "&Left rotation", {0, -step, 0}},
               {"MotionClockwiseMenu", "Spin &Clockwise", {0, 0, -step}},
               {"MotionCounterMenu", "&Spin Counter-Clockways", {0, 0, step}}};
  // The first argument asks for confirmation, so a turn from this menu shows the solved angles
  // before it applies them, unlike the buttons on the solid model's panel.
  for (const auto& turn : turns)
    AddItem(motion, turn.name, turn.caption, [this, steps = turn.steps] { MoveSolidModelView(true, steps); });
  AddItem(motion, "MotionDebugMenu", "&Debug motion solution",
          [this] { platform::ShowMessage(SolidModelMotionReport(SolidModel, SolidModelAxes)); });

  QMenu* help = MainMenu->addMenu("&Help");
  AddItem(help, "HelpHelpMenu", "&Help", [] { ShowHelpTopic(kHelp); });
  help->addSeparator();
  // The position in this list is cast to tFrameStart and compared with it in UpdateCoordsMenus, so
  // the captions have to stay in the order of that enumeration.
  const char* modes[4] = {"&No Initial solution", "&Initial", "Retry solution", "&Trace solution"};
  for (int m = 0; m < 4; ++m) {
    QAction* item = AddItem(help, ("HelpInitial" + std::to_string(m) + "Menu").c_str(), modes[m], [this, m] {
      State.Start = static_cast<tFrameStart>(m);
      UpdateCoordsMenus();
    });
    item->setCheckable(true);
  }
}

// Derives checks, visibility and the shown panels from the form's flags, so a handler changes its
// flag first and then calls this. The solid model and jig panels are used without a null test, so
// it may be called only after the constructor has built them.
void TGeoCoordsForm::UpdateCoordsMenus() {
  const bool asymmetric = file_.Geometry().Want_Asymmetric;
  for (const char* name : {"PartsLowerBothMenu", "PartsUpperBothMenu", "PartsBellCrankBothMenu"})
    if (auto* item = findChild<QAction*>(name)) item->setVisible(!asymmetric);
  // A submenu is hidden through its menuAction, which is its entry in the parent menu; setVisible
  // on the QMenu itself would open or close it as a popup.
  for (const char* name : {"PartsLowerMenu", "PartsUpperMenu", "PartsBellCrankMenu"})
    if (auto* menu = findChild<QMenu*>(name)) menu->menuAction()->setVisible(asymmetric);
  for (int n = 3; n <= 6; ++n)
    findChild<QAction*>(QString("View%1PointsMenu").arg(n))->setChecked(State.PointCount == n);
  for (int m = 0; m < 4; ++m)
    findChild<QAction*>(QString("HelpInitial%1Menu").arg(m))->setChecked(static_cast<int>(State.Start) == m);
  findChild<QAction*>("ViewJigPointsMenu")->setChecked(jigPanelShown_);
  findChild<QAction*>("ViewJig3ViewMenu")->setChecked(jig3View_);
  findChild<QAction*>("ViewSolidModelMenu")->setChecked(solidModelShown_);
  findChild<QAction*>("ViewNewControlsMenu")->setChecked(newControls_);
  findChild<QAction*>("ViewDebugSearchesMenu")->setChecked(debugSearches_);
  findChild<QAction*>("ViewCompareDerivativesMenu")->setEnabled(solidModelShown_);
  SolidModelPanel->setVisible(solidModelShown_);
  // Angles within 0.1 degree count as equal, so a view with an elevation of 30.05 would still
  // check a preset of 30. All three angles have to match, and a view near no preset leaves every
  // preset unchecked.
  const auto near = [](double a, double b) { return std::abs(a - b) <= 0.1; };
  for (const tCoordsViewPreset& preset : kCoordsViewPresets) {
    const tViewAngles& a = preset.Angles;
    findChild<QAction*>(preset.MenuName)
        ->setChecked(near(view_.Elevation, a.Elevation) && near(view_.Rotation, a.Rotation) &&
                     near(view_.Spin, a.Spin));
  }
  findChild<QAction*>("VerifyTraceJigMenu")->setChecked(jig_.Trace);
  JigPanel->setVisible(jigPanelShown_);
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. They must not centre the form, or it would jump away from where the user had put it.
void TGeoCoordsForm::showEvent(QShowEvent* event) {
  // Centred first: a stored size and place, read next, take precedence.
  if (!event->spontaneous()) CentreOnScreen();
  TDialogForm::showEvent(event);
}

// Starts afresh on each activation: view, points, jig, menu flags and solid model go back to their
// starting values before the file's points are loaded. updating_ keeps the handlers quiet while
// the controls are filled, and formReady_ holds back painting until everything is in place. The
// form ends up with its inputs pending, so no listing is computed yet.
void TGeoCoordsForm::FormActivate() {
  setWindowTitle(QString::fromStdString("Coordinate Systems of " + file_.Geometry().Suspension_File_Name));
  updating_ = true;
  formReady_ = false;
  view_ = {};
  State = tCoordsState{};
  // Has to follow the line above, which replaces the whole of State and would wipe the units
  // again.
  State.Metric = file_.Geometry().Metric_Units;
  jigPanelShown_ = false;
  for (TRadioGroup* group : AxisGroups) group->SetItemIndex(0);
  jig_ = tCoordsJigSettings{};
  // The jig of an earlier activation belongs to other points. Without it the jig view cannot be
  // entered until "Jig" has built a new one.
  CoordsJig.Release();
  jig3View_ = false;
  for (QLabel* label : JigAxisLabels) label->clear();
  for (QLabel* label : DoJigAngleLabels) label->clear();
  JigRadioGroup->SetItemIndex(0);
  for (TNumberEdit* edit : JigSettingEdits) edit->ShowValue(0, " 0");
  RotatePoint1CheckBox->setChecked(false);
  solidModelShown_ = false;
  newControls_ = false;
  debugSearches_ = false;
  dragMode_ = 0;
  SolidModel = tSolidModelView{};
  SolidModelAxes = tSolidModelAxes{};
  // The width becomes known when PaintBox2 is first drawn; until then the axes are computed with
  // zero.
  solidModelBoxWidth_ = 0.0;
  ComputeSolidModelAxes(SolidModel, solidModelBoxWidth_, SolidModelAxes);
  ShowSolidModelValues();
  SMmatchEvalLabel->clear();
  // State has just been replaced, so the corners are taken anew from the solved position of the
  // file's geometry.
  State.Corners = tSolvedPosition(file_.Geometry()).ClosedCorners();
  LoadDefaultCoordsPoints(State, file_);
  // Sets and then restores updating_ itself; as it was already set here, the handlers stay quiet
  // through the lines that follow.
  ShowCoordsInputs();
  UpdateCoordsMenus();
  formReady_ = true;
  updating_ = false;
}

// Red behind the Compute button means that the inputs have changed since the last computation. The
// colour is only a sign to the user: nothing in this code tests it before showing or plotting.
void TGeoCoordsForm::SetPending(bool pending) {
  pending_ = pending;
  if (pending) platform::PaintBackground(*ComputePanel, Qt::red, QPalette::Window);
  else platform::ClearBackground(*ComputePanel, QPalette::Window);
}

// Keeps the earlier value of updating_ and puts it back instead of clearing it. That lets
// ShowCoordsInputs and FormActivate call this in the middle of their own filling without the
// handlers waking up too early.
void TGeoCoordsForm::ShowPointSlot(int slot) {
  const bool was = updating_;
  updating_ = true;
  const auto& s = State.Slots[static_cast<std::size_t>(slot)];
  const double values[3] = {s.Global.X, s.Global.Y, s.Global.Z};
  for (int a = 0; a < 3; ++a)
    PointEdits[static_cast<std::size_t>(slot)][static_cast<std::size_t>(a)]->ShowValue(values[a],
                                                                                       Text10(values[a]).trimmed());
  updating_ = was;
}

void TGeoCoordsForm::ShowMoveVector() {
  const bool was = updating_;
  updating_ = true;
  const double values[3] = {State.Move.X, State.Move.Y, State.Move.Z};
  for (int a = 0; a < 3; ++a) MoveEdits[static_cast<std::size_t>(a)]->ShowValue(values[a], Text10(values[a]).trimmed());
  updating_ = was;
}

void TGeoCoordsForm::ShowAngles() {
  const bool was = updating_;
  updating_ = true;
  for (int a = 0; a < 3; ++a) {
    const auto i = static_cast<std::size_t>(a);
    const double angle = Turn(State.Angles, a);
    RotateEdits[i]->ShowValue(angle, Text10(angle).trimmed());
    RotateScrollBars[i]->setValue(BarPosition(angle));
  }
  updating_ = was;
}

// Shared by the three typed turns. Typing marks the inputs as pending and leaves the computation
// to the button, while scrolling computes at once.
void TGeoCoordsForm::RotateEdited(int which, double angle) {
  if (updating_) return;
  Turn(State.Angles, which) = angle;
  SetPending(true);
  // The bar follows the typed angle; its move is no turn of the user's.
  updating_ = true;
  // Sends valueChanged whenever the position changes; without the flag RotateScrolled would
  // replace a typed 12.6 by 13.
  RotateScrollBars[static_cast<std::size_t>(which)]->setValue(BarPosition(angle));
  updating_ = false;
}

// Shared by the three bars. The angle becomes the bar's whole degree, so after a typed 12.6, shown
// at 13, one step up gives 14 and the fraction is lost.
void TGeoCoordsForm::RotateScrolled(int which, int position) {
  if (updating_) return;
  const double angle = position;
  Turn(State.Angles, which) = angle;
  updating_ = true;
  RotateEdits[static_cast<std::size_t>(which)]->ShowValue(angle, Text10(angle).trimmed());
  updating_ = false;
  ComputeAndRedraw();
}

// Shows the jig points of every slot and clears the colouring of fixed coordinates, so
// PaintJigEdits has to be called afterwards, not before.
void TGeoCoordsForm::ShowJigPoints() {
  const bool was = updating_;
  updating_ = true;
  for (std::size_t k = 0; k < kCoordsSlots; ++k) {
    t3Dpoint jig = State.Slots[k].Jig;
    for (int a = 0; a < 3; ++a) {
      const double v = Coord(jig, a);
      JigEdits[k][static_cast<std::size_t>(a)]->ShowValue(v, Text10(v).trimmed());
      JigEdits[k][static_cast<std::size_t>(a)]->SetBackground(Qt::white);
    }
  }
  updating_ = was;
}

// Takes slot and axis pairs, both counted from 0, so {1, 2} colours the z of point 2. It only adds
// colour and relies on ShowJigPoints to have removed the earlier one.
void TGeoCoordsForm::PaintJigEdits(const std::vector<std::array<int, 2>>& fixed) {
  for (const auto& [slot, axis] : fixed)
    JigEdits[static_cast<std::size_t>(slot)][static_cast<std::size_t>(axis)]->SetBackground(kFixedColour);
}

// Shows names, points and shift from State, and also sets the frame's turns to zero, since turns
// found for other points no longer apply. Code that wants to keep or suggest angles has to set
// them after this call, as ChoosePart does.
void TGeoCoordsForm::ShowCoordsInputs() {
  const bool was = updating_;
  updating_ = true;
  State.Angles = {};
  for (int k = 0; k < kCoordsSlots; ++k) {
    // The first five names are line edits; the sixth is the combo box filled after the loop.
    if (k < 5)
      NameEdits[static_cast<std::size_t>(k)]->setText(
          QString::fromStdString(State.Slots[static_cast<std::size_t>(k)].Name));
    ShowPointSlot(k);
  }
  if (auto* combo = findChild<QComboBox*>("Point6nameComboBox"))
    combo->setEditText(QString::fromStdString(State.Slots[5].Name));
  ShowMoveVector();
  ShowAngles();
  SetPending(true);
  updating_ = was;
}

// The listing comes first because it runs the computation; the picture drawn after it then shows
// the new results.
void TGeoCoordsForm::ComputeAndRedraw() {
  SetPending(false);
  ShowListing();
  RedrawCoords();
}

// Despite being about the text, this is where ComputeCoords runs, so each call computes State
// again. The repaint is only queued, and code that needs Picture at once uses RedrawCoords or
// LocalAxisAngles.
void TGeoCoordsForm::ShowListing() {
  ComputeCoords(State);
  QStringList lines;
  for (const std::string& line : State.Listing) lines << QString::fromStdString(line);
  Memo1->setPlainText(lines.join('\n'));
  PaintBox1->update();
}

// Finds the frame's turns by one of the codes of the Solve menu. On success the new angles are in
// State and are shown, but the listing waits for Compute.
void TGeoCoordsForm::Solve(int code) {
  // A frame not found has said so and changed nothing to compute.
  if (!SolveFrameRotation(State, code).Success) return;
  ShowAngles();
  SetPending(true);
}

// Places the points on the jig with the settings in jig_. The axes shown are those in the result,
// not those typed. When the points cannot be placed, the labels and jig edits keep what they
// showed and only the picture is drawn again.
void TGeoCoordsForm::RunJig() {
  const tCoordsJigResult result = DoJig(State, jig_, CoordsJig);
  if (!result.Placed) {
    RedrawCoords();
    return;
  }
  const int axes[3] = {result.Major, result.Minor, result.Option};
  const char* captions[3] = {"Major ", "Minor ", "Option "};
  for (std::size_t i = 0; i < 3; ++i) {
    JigAxisLabels[i]->setText(QString::fromStdString(captions[i] + std::to_string(axes[i])));
    DoJigAngleLabels[i]->setText(Text10(result.Angles[i]));
  }
  ShowJigPoints();
  PaintJigEdits(result.FixedJigEdits);
  RedrawCoords();
}

void TGeoCoordsForm::PlotButtonClick() {
  if (updating_) return;
  // The part exists once the frame has been computed.
  if (State.Listing.empty()) {
    platform::ShowMessage("Compute the coordinates first: the plot shows the points as computed.");
    return;
  }
  ViewCoordsPart(State);
}

// PaintPicture draws at once and so renews Picture, while update only queues the screen's repaint.
// The note has to be read after the first of these. It is skipped in the jig view, where Picture
// is not drawn, and while the solid model is hidden.
void TGeoCoordsForm::RedrawCoords() {
  PaintBox1->PaintPicture();
  PaintBox1->update();
  if (!jig3View_ && solidModelShown_)
    if (const std::string note = DerivativeGlyphNote(Picture); !note.empty()) platform::ShowMessage(note);
}

void TGeoCoordsForm::FormDeactivate() {
  // Painting is stopped before the jig is released, since the paint handler draws from the jig in
  // the jig view.
  formReady_ = false;
  CoordsJig.Release();
}

// Loads a part's points, puts them on the jig and offers a frame for them. If loading fails
// nothing is shown anew; if the suggestion is not accepted, the new points stay in the edits with
// zero turns, pending. An accepted suggestion sets view, shift and turns, opens the jig panel and
// computes at once.
void TGeoCoordsForm::ChoosePart(const tPartChoice& choice) {
  if (updating_) return;
  if (!LoadPartPoints(State, file_, choice)) return;
  // Must come before the suggestion: it sets the turns to zero and would wipe the suggested angles
  // if called later.
  ShowCoordsInputs();
  // Indexed by the value of the part, so the titles follow the order of tCoordsPart. The bell
  // crank stands twice, once for the rod and once for the spring.
  static constexpr const char* kTitles[] = {"Tire", "Lower A-arm", "Upper A-arm", "Bell Crank", "Bell Crank"};
  PerformJig(State, kTitles[static_cast<int>(choice.Part)]);
  const tSuggestion suggestion = SuggestPartFrame(State, choice.Part);
  if (!suggestion.Accepted) return;
  // Here the rotation comes before the elevation, while the solid model's steps and edits start
  // with the elevation.
  view_ = {suggestion.View.Rotation, suggestion.View.Elevation, suggestion.View.Spin};
  ShowMoveVector();
  ShowAngles();
  ShowJigPoints();
  PaintJigEdits(suggestion.FixedJigEdits);
  jigPanelShown_ = true;
  UpdateCoordsMenus();
  ComputeAndRedraw();
}

// Builds the solid model's edits, buttons, bars and paint box and returns the panel, hidden, for
// the caller to place. Every control ends in SolidModel and then in SolidModelChanged, directly or
// by way of ScrollAngle, MoveSolidModelView or the two solving methods.
QWidget* TGeoCoordsForm::BuildSolidModelPanel() {
  SolidModelPanel = NewPanel(this, "SolidModelPanel", {0, 0, 480, 361});
  SolidModelPanel->setMinimumSize(480, 361);
  auto* column = new QVBoxLayout(SolidModelPanel);
  auto* controls = new QWidget(SolidModelPanel);
  controls->setMinimumSize(470, 114);
  // Each edit takes a number or a mixed fraction; other text turns it red and changes nothing.
  const auto edit = [this, controls](const char* name, const char* caption, int x, int y, auto store) {
    NewLabel(controls, QString(name).replace("Edit", "Label"), caption, {x, y + 2, 50, 17});
    TNumberEdit* line = NewEdit(controls, name, {x + 52, y, 70, 21});
    line->AcceptFractions();
    connect(line, &TNumberEdit::ValueEdited, this, [this, store](double value) {
      if (updating_) return;
      store(value);
      SolidModelChanged();
    });
    return line;
  };
  ScaleEdit = edit("ScaleEdit", "Scale", 0, 0, [this](double v) { SolidModel.Scale = v; });
  // Zero and negative scales are kept out, as a scale has to be positive.
  ScaleEdit->SetRange(PositiveNumber("The scale"));
  // The angle edits are ordered elevation, rotation, spin, which is the order ShowSolidModelValues
  // and ScrollAngle use for their index.
  SMangleEdits[0] = edit("SMelevationEdit", "Elevation", 130, 0, [this](double v) { SolidModel.Angles.Elevation = v; });
  SMangleEdits[1] = edit("SMrotationEdit", "Rotation", 260, 0, [this](double v) { SolidModel.Angles.Rotation = v; });
  SMangleEdits[2] = edit("SMspinEdit", "Spin", 390 - 20, 28, [this](double v) { SolidModel.Angles.Spin = v; });
  SMcentreEdits[0] = edit("SMxCenterEdit", "Centre X", 0, 28, [this](double v) { SolidModel.Centre.X = v; });
  SMcentreEdits[1] = edit("SMyCenterEdit", "Y", 130, 28, [this](double v) { SolidModel.Centre.Y = v; });
  SMcentreEdits[2] = edit("SMzCenterEdit", "Z", 260, 28, [this](double v) { SolidModel.Centre.Z = v; });
  SMmatchButton = new QPushButton("Match Solid-Model", controls);
  SMmatchButton->setObjectName("SMmatchButton");
  SMmatchButton->setGeometry(0, 56, 140, 25);
  connect(SMmatchButton, &QPushButton::clicked, this, [this] {
    if (!updating_) MatchSolidModel();
  });
  SMmatchEvalLabel = NewLabel(controls, "SMmatchEvalLabel", "", {150, 60, 90, 17});
  SMsolveButton = new QPushButton("Solve Coords", controls);
  SMsolveButton->setObjectName("SMsolveButton");
  SMsolveButton->setGeometry(250, 56, 110, 25);
  connect(SMsolveButton, &QPushButton::clicked, this, [this] {
    if (!updating_) SolveSolidModelCoords();
  });
  SMmatchSolverLabel = NewLabel(controls, "SMmatchSolverLabel", "", {370, 60, 90, 17});
  // The buttons turn the model by 10 degrees at once, without asking.
  const double step = std::sin(10.0 * M_PI / 180.0);
  const struct {
    const char* name;
    const char* caption;
    std::array<double, 3> steps;
  } turns[] = {{"SMleftButton", "Left", {0, step, 0}},       {"SMrightButton", "Right", {0, -step, 0}},
               {"SMupButton", "Up", {step, 0, 0}},           {"SMdownButton", "Down", {-step, 0, 0}},
               {"SMcounterButton", "Counter", {0, 0, step}}, {"SMclockwiseButton", "Clockwise", {0, 0, -step}}};
  int x = 0;
  for (const auto& turn : turns) {
    auto* button = new QPushButton(turn.caption, controls);
    button->setObjectName(turn.name);
    button->setGeometry(x, 86, 74, 25);
    x += 78;
    connect(button, &QPushButton::clicked, this, [this, steps = turn.steps] {
      if (!updating_) MoveSolidModelView(false, steps);
    });
  }
  column->addWidget(controls);
  PaintBox2 = new TPaintBox(SolidModelPanel);
  PaintBox2->setObjectName("PaintBox2");
  PaintBox2->setMinimumSize(320, 240);
  PaintBox2->OnPaint = [this](platform::Canvas& canvas) {
    if (!formReady_ || !solidModelShown_) return;
    // The width is known only once the view is drawn. It is kept for the next
    // ComputeSolidModelAxes, and the factor that depends on it is set right away, so that a drag
    // with the mouse uses the size now on the screen.
    solidModelBoxWidth_ = DrawSolidModelView(file_, SolidModel, canvas);
    SolidModelAxes.TranslationCoefficients[0] = SolidModelPlotFactor(SolidModel, solidModelBoxWidth_);
  };
  // Sends the paint box's mouse events through eventFilter, which turns them into moves of the
  // model's centre.
  PaintBox2->installEventFilter(this);
  // Scale above, elevation left, rotation below and spin right of the model.
  auto* grid = new QGridLayout;
  // Makes a bar whose handler is skipped while updating_ is set, so the change functions need no
  // test of their own.
  const auto bar = [this](const char* name, Qt::Orientation orientation, int minimum, int maximum, auto changed) {
    auto* b = new QScrollBar(orientation, SolidModelPanel);
    b->setObjectName(name);
    // The range is set before the signal is connected: a range from 1 to 1000 moves the bar from
    // its initial 0 to 1, which would otherwise be taken for a scroll.
    b->setRange(minimum, maximum);
    connect(b, &QScrollBar::valueChanged, this, [this, changed](int position) {
      if (!updating_) changed(position);
    });
    return b;
  };
  // One step is a hundredth, so the bar covers scales from 0.01 to 10, and position 250 means 2.5.
  SMscaleScrollBar = bar("SMscaleScrollBar", Qt::Horizontal, 1, 1000, [this](int position) {
    SolidModel.Scale = position * 0.01;
    ShowSolidModelValues();
    SolidModelChanged();
  });
  // A vertical bar's value grows downward, so the sign is turned round here and in
  // ShowSolidModelValues: the thumb moved up to -30 gives an elevation of 30. The spin bar works
  // the same way.
  SMelevationScrollBar =
      bar("SMelevationScrollBar", Qt::Vertical, -180, 180, [this](int position) { ScrollAngle(0, -position); });
  SMrotationScrollBar =
      bar("SMrotationScrollBar", Qt::Horizontal, -180, 180, [this](int position) { ScrollAngle(1, position); });
  SMspinAngleScrollBar =
      bar("SMspinAngleScrollBar", Qt::Vertical, -180, 180, [this](int position) { ScrollAngle(2, -position); });
  grid->addWidget(SMscaleScrollBar, 0, 1);
  grid->addWidget(SMelevationScrollBar, 1, 0);
  grid->addWidget(PaintBox2, 1, 1);
  grid->addWidget(SMspinAngleScrollBar, 1, 2);
  grid->addWidget(SMrotationScrollBar, 2, 1);
  column->addLayout(grid, 1);
  SolidModelPanel->setVisible(false);
  return SolidModelPanel;
}

// Copies SolidModel into edits and bars and computes nothing. The edits receive the full value
// beside its rounded text, so what is shown as 12.3 may be held as 12.34.
void TGeoCoordsForm::ShowSolidModelValues() {
  const bool was = updating_;
  updating_ = true;
  const auto show = [](TNumberEdit* edit, double value, int width, int decimals) {
    edit->ShowValue(value, QString::fromStdString(FixedPointText(value, width, decimals)));
  };
  show(ScaleEdit, SolidModel.Scale, 6, 3);
  const double angles[3] = {SolidModel.Angles.Elevation, SolidModel.Angles.Rotation, SolidModel.Angles.Spin};
  const double centre[3] = {SolidModel.Centre.X, SolidModel.Centre.Y, SolidModel.Centre.Z};
  for (std::size_t a = 0; a < 3; ++a) {
    show(SMangleEdits[a], angles[a], 5, 1);
    show(SMcentreEdits[a], centre[a], 5, 1);
  }
  // The bars, to the nearest whole step.
  SMscaleScrollBar->setValue(static_cast<int>(std::lround(SolidModel.Scale * 100)));
  SMelevationScrollBar->setValue(static_cast<int>(std::lround(-angles[0])));
  SMrotationScrollBar->setValue(static_cast<int>(std::lround(angles[1])));
  SMspinAngleScrollBar->setValue(static_cast<int>(std::lround(-angles[2])));
  updating_ = was;
}

// To be called after any change of angles or scale. The axes are computed before the repaints are
// asked for, because the frame's picture draws its marks from them.
void TGeoCoordsForm::SolidModelChanged() {
  ComputeSolidModelAxes(SolidModel, solidModelBoxWidth_, SolidModelAxes);
  PaintBox1->update();
  PaintBox2->update();
}

// The reference leads into Picture, which the next painting overwrites, so callers use it at once
// or copy it.
const tAxisAngles& TGeoCoordsForm::LocalAxisAngles() {
  // The local axes as the frame's picture shows them now.
  PaintBox1->PaintPicture();
  return Picture.AxisDirectionAngles;
}

// Turns the solid model so that its axes look like those of the frame's picture, starting from the
// frame's own turns. The angles found are taken over as they are, without a success test, and the
// label shows the count of the search.
void TGeoCoordsForm::MatchSolidModel() {
  // Pitch comes first, then yaw and roll, matching elevation, rotation and spin; this is not the
  // order of Turn, which begins with yaw.
  const tRotationAngles estimates{State.Angles.RotateXZ, State.Angles.RotateXY, State.Angles.RotateYZ};
  const tAxisMatch match = SolveMatchCoords(6, debugSearches_, estimates, LocalAxisAngles());
  SolidModel.Angles = match.Angles;
  ShowSolidModelValues();
  SMmatchEvalLabel->setText(QString("Eval %1").arg(match.Count));
  SolidModelChanged();
}

// Seeks the same agreement as MatchSolidModel but through a solver that can fail, in which case
// the model and both labels stay as they were. On success one label shows the count of the grid
// search and the other that of the solver.
void TGeoCoordsForm::SolveSolidModelCoords() {
  const tRotationAngles estimates{State.Angles.RotateXZ, State.Angles.RotateXY, State.Angles.RotateYZ};
  const tAxisSolve solved = SolverCoords(debugSearches_, estimates, LocalAxisAngles());
  if (!solved.Success) return;  // the solver said why
  SolidModel.Angles = solved.Angles;
  ShowSolidModelValues();
  SMmatchEvalLabel->setText(QString("Eval %1").arg(solved.GridCount));
  SMmatchSolverLabel->setText(QString("Solve %1").arg(solved.SolverCount));
  SolidModelChanged();
}

// Reports the two image angles of each axis, for the frame and for the solid model, with the
// distance between the two sets, so that the result of a match can be judged in numbers.
void TGeoCoordsForm::ShowAxisAngles() {
  const tAxisAngles& local = LocalAxisAngles();
  // The solid model's axes as its view shows them.
  const tAxisAngles solid = AxisImageAngles(SolidModel.Angles);
  std::vector<std::string> lines{"View: Show Angles",
                                 "Mmatch Coords: Dist" + RealToText10(AngleMatchDistance(solid, local))};
  const char* axes[3] = {"X", "Y", "Z"};
  for (std::size_t a = 0; a < 3; ++a)
    lines.push_back(std::string(axes[a]) + "angles" + RealToText10(local.First[a]) + RealToText10(local.Second[a]));
  for (std::size_t a = 0; a < 3; ++a)
    lines.push_back("SM-" + std::string(axes[a]) + "ang" + RealToText10(solid.First[a]) +
                    RealToText10(solid.Second[a]));
  platform::ShowMessage(platform::Lines(lines));
}

// Handles dragging on the solid model's paint box; events of other objects, and events that are
// not mouse events, go on to the base class.
bool TGeoCoordsForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != PaintBox2 || updating_) return TDialogForm::eventFilter(watched, event);
  auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse) return TDialogForm::eventFilter(watched, event);
  const QPoint at = mouse->position().toPoint();
  if (event->type() == QEvent::MouseButtonPress) {
    dragLast_ = at;
    // The left button starts the drag that the move branch below handles; a press of a button
    // other than left or right ends any drag.
    dragMode_ = mouse->button() == Qt::LeftButton ? 1 : mouse->button() == Qt::RightButton ? 2 : 0;
  } else if (event->type() == QEvent::MouseMove && dragMode_ == 1) {
    // Screen y grows downward, so the difference is taken the other way round: moving the mouse
    // from y 100 to y 90 gives dy = 10, an upward move.
    const int dx = at.x() - dragLast_.x(), dy = dragLast_.y() - at.y();
    // Each move is measured from the one before, not from the press, so the shifts add up without
    // counting any part twice.
    dragLast_ = at;
    if (!DragSolidModelCentre(SolidModelAxes, dx, dy, SolidModel.Centre)) {
      dragMode_ = 0;  // one message for the drag, not one for every move
      return true;
    }
    ShowSolidModelValues();
    PaintBox2->update();
  } else if (event->type() == QEvent::MouseButtonRelease) {
    dragMode_ = 0;
  }
  return TDialogForm::eventFilter(watched, event);
}

void TGeoCoordsForm::ScrollAngle(int which, double angle) {
  // A reference into SolidModel, so an assignment below changes the model itself, and the new
  // controls can compare the bar with the angle still held.
  double& kept = which == 0   ? SolidModel.Angles.Elevation
                 : which == 1 ? SolidModel.Angles.Rotation
                              : SolidModel.Angles.Spin;
  // With the old controls the bar's position is the angle itself, and the other two angles stay as
  // they are.
  if (!newControls_) {
    kept = angle;
    ShowSolidModelValues();
    SolidModelChanged();
    return;
  }
  // The new controls turn the view by the bar's change as seen on the screen.
  std::array<double, 3> steps{};
  // With the model at 30 and the bar moved to 40, the step is the sine of 10 degrees, about 0.174.
  // The turn is made about the axes of the screen, so all three angles may change, not only the
  // one scrolled.
  steps[static_cast<std::size_t>(which)] = std::sin((angle - kept) * M_PI / 180.0);
  MoveSolidModelView(false, steps);
}

// Solves for the angles that turn the view by the given steps, which are sines in the order
// elevation, rotation, spin. SolidModel changes only when the solution is found and, if ask is
// set, accepted; otherwise the angles remain as they were.
void TGeoCoordsForm::MoveSolidModelView(bool ask, const std::array<double, 3>& steps) {
  tRotationSolution solution;
  const double goals[3] = {steps[0], steps[1], steps[2]};
  if (!TurnSolidModelView(SolidModel, goals, solution)) {
    platform::ShowMessageWithDetails("MoveSolidModelView  SolverRotation had an ERROR - no changes", solution.Problem);
    return;
  }
  const tRotationAngles& a = solution.Angles;
  // The question is put only when ask is set, because the test stops at a false ask; the panel's
  // buttons and the bars therefore turn the model without a dialog.
  if (ask && !platform::AskYesNo(platform::Lines({"Solution is", "Elevation" + RealToText10(a.Elevation),
                                                  "Rotation " + RealToText10(a.Rotation),
                                                  "SpinAngle" + RealToText10(a.Spin), "Do you ACCEPT these changes?"})))
    return;
  SolidModel.Angles = a;
  ShowSolidModelValues();
  SolidModelChanged();
}

#include "moc_geo_coords_form.cpp"
