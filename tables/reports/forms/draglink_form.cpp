/*
 * Lets the user examine and move the points of a drag-link steering and solve its movement.
 * Analysis holds the working state and the finished texts: controls write into it, ShowTexts
 * copies its texts to the labels, and the paint box draws from it. Two panels occupy the same
 * place, one for the arm modes and one for the move mode. handlersActive_ tells user input from
 * values the form sets itself, so it is off during activation and after deactivation.
 */
#include "tables/reports/forms/draglink_form.h"

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/forms/report_form_states.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpContext = 1230;
constexpr int kRow = 20;

}  // namespace

TGeoDragA::TGeoDragA(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoDragA");
  setWindowTitle("Draglink Steering Analysis");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(FormStateString("GeoDragParms"));
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // The size is read from the canvas at each paint, so a resized box needs no further bookkeeping.
  // A record that does not qualify draws nothing.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (Analysis.Qualifies()) DrawDraglinkViews(Analysis, canvas, canvas.Width(), canvas.Height());
  };
  DoneButton = NewBoldButton("DoneButton", "&Done");
  PrintButton = NewButton("PrintButton", "&Print NYI", kNoActionHint);
  HelpButton = NewButton("HelpButton", "&Help");
  int top = 8;
  // The loop leaves top at 128, where RotateEdit is placed directly below the buttons.
  for (QPushButton* button : {DoneButton, PrintButton, HelpButton}) {
    button->setGeometry(kFormWidth - 96, top, 89, 33);
    top += 40;
  }
  PrintButton->setEnabled(false);
  RotateEdit = NewEdit(this, "RotateEdit", {kFormWidth - 96, top, 89, 22});
  RotateEdit->setToolTip("Turn of the views, degrees");
  // The button order is the mode number: ModeRadioGroupClick hands the index straight to SetMode,
  // and the kDrag constants are used as indexes. Reordering the captions would select the wrong
  // mode.
  ModeRadioGroup = NewGroup(this, "ModeRadioGroup", "Mode", {"&Left / Pitman arm", "&Right / Idler arm", "&Move"},
                            {kFormWidth - 160, 160, 152, 84});

  SteeringPanel = NewPanel(this, "SteeringPanel", {8, 8, 460, 6 * kRow + 8});
  // Makes an empty fixed-pitch label on a given row of a panel; row 3 starts at 4 + 3 * 20 = 64.
  // The default width of 380 ends before the Align buttons at 390, while rows without a button can
  // use 456.
  const auto fixed = [](QWidget* panel, const char* name, int row, int width = 380) {
    return NewLabel(panel, name, "", {2, 4 + row * kRow, width, kRow}, tLabelFont::Fixed);
  };
  PointPLabel = fixed(SteeringPanel, "PointPLabel", 0);
  PointQLabel = fixed(SteeringPanel, "PointQLabel", 1);
  InclinePQLabel = fixed(SteeringPanel, "InclinePQLabel", 2, 456);
  PointXLabel = fixed(SteeringPanel, "PointXLabel", 3);
  PointYLabel = fixed(SteeringPanel, "PointYLabel", 4);
  InclineXYLabel = fixed(SteeringPanel, "InclineXYLabel", 5, 456);
  AlignXButton = NewButton("AlignXButton", "Align", "X-Y parallel to P-Q, X moved at its height");
  AlignYButton = NewButton("AlignYButton", "Align", "X-Y parallel to P-Q, Y moved at its height");
  // Moving the buttons into the panel makes them hide with it and their coordinates relative to
  // it. The geometry is set afterwards because setParent resets the position.
  AlignXButton->setParent(SteeringPanel);
  AlignYButton->setParent(SteeringPanel);
  AlignXButton->setGeometry(390, 4 + 3 * kRow, 60, kRow);
  AlignYButton->setGeometry(390, 4 + 4 * kRow, 60, kRow);

  // Has the same rectangle as SteeringPanel; ArrangeControls shows just one of the two.
  MovementPanel = NewPanel(this, "MovementPanel", {8, 8, 460, 6 * kRow + 8});
  PointTLabel = fixed(MovementPanel, "PointTLabel", 0, 456);
  AttemptLabel = fixed(MovementPanel, "AttemptLabel", 1, 456);
  Solve1Label = fixed(MovementPanel, "Solve1Label", 2, 456);
  Solve2Label = fixed(MovementPanel, "Solve2Label", 3, 456);
  LimitLabel = fixed(MovementPanel, "LimitLabel", 4, 456);
  PitmanArmLabel = fixed(MovementPanel, "PitmanArmLabel", 5, 456);

  DistancePanel = NewPanel(this, "DistancePanel", {8, 140, 300, 2 * kRow + 8});
  XtoPQLabel = fixed(DistancePanel, "XtoPQLabel", 0, 200);
  YtoPQLabel = fixed(DistancePanel, "YtoPQLabel", 1, 200);
  DistanceEdit = NewEdit(DistancePanel, "DistanceEdit", {206, 4, 86, 22});
  DistanceEdit->setToolTip("The distance of X from P-Q");

  SteeringBoxLabel = NewLabel(this, "SteeringBoxLabel", "Steering Box Ratio", {316, 142, 110, kRow});
  SteeringBoxEdit = NewEdit(this, "SteeringBoxEdit", {316, 162, 70, 22});
  SteerPositLabel = NewLabel(this, "SteerPositLabel", "", {316, 188, 150, kRow}, tLabelFont::Fixed);
  AttemptButton = NewButton("AttemptButton", "&Attempt", "Shift T by Adjust and solve the drag link");
  AttemptButton->setGeometry(8, 210, 80, 30);
  AdjustEdit = NewEdit(this, "AdjustEdit", {94, 214, 70, 22});
  AdjustEdit->setToolTip("The lateral shift of the steering input T");
  AttemptCheckBox = new QCheckBox("Show solver", this);
  AttemptCheckBox->setObjectName("AttemptCheckBox");
  AttemptCheckBox->setGeometry(172, 214, 100, 22);
  FromBestCheckBox = new QCheckBox("Restart from &Best", this);
  FromBestCheckBox->setObjectName("FromBestCheckBox");
  FromBestCheckBox->setGeometry(276, 214, 140, 22);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  connect(RotateEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!handlersActive_) return;
    Analysis.RotationAngle = value;
    Redraw();
  });
  // The shift is only stored, without a redraw, and waits for the next attempt.
  connect(AdjustEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (handlersActive_) Analysis.Adjust = value;
  });
  connect(SteeringBoxEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!handlersActive_) return;
    Analysis.BoxRatio = value;
    Redraw();
  });
  connect(DistanceEdit, &TNumberEdit::ValueEdited, this, &TGeoDragA::DistanceEditChange);
  // clicked is sent for user clicks but not for setChecked, so resetting the box at activation
  // does not come through here.
  connect(AttemptCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (handlersActive_) Analysis.ShowSolver = on;
  });
  connect(FromBestCheckBox, &QCheckBox::clicked, this, [this](bool on) {
    if (handlersActive_) Analysis.FromBest = on;
  });
  connect(ModeRadioGroup, &TRadioGroup::Click, this, &TGeoDragA::ModeRadioGroupClick);
  // AlignX and AlignY run through Change with the distance edit refilled, as an alignment can
  // alter the distance shown there.
  connect(AlignXButton, &QPushButton::clicked, this, [this] { Change([this] { Analysis.AlignX(); }); });
  connect(AlignYButton, &QPushButton::clicked, this, [this] { Change([this] { Analysis.AlignY(); }); });
  connect(AttemptButton, &QPushButton::clicked, this, &TGeoDragA::AttemptButtonClick);
}

void TGeoDragA::FormActivate() {
  // Off before any control is reset, so the starting values are not taken for user edits of the
  // analysis.
  handlersActive_ = false;
  setWindowTitle(QString::fromStdString("Draglink Steering Analysis of " + Record.Suspension_File_Name));
  SteerPositLabel->setText(QString::fromStdString(TrimLeadingBlanks(RealToText10(Record.Steer_Posit))));
  PaintBox1->CanvasFont = Font;
  ModeRadioGroup->SetItemIndex(kDragPitman);
  RotateEdit->ShowValue(0.0, "  0.0");
  AdjustEdit->ShowValue(0.0, " 0.000");
  AttemptCheckBox->setChecked(false);
  FromBestCheckBox->setChecked(false);
  // Must come before the box ratio, the arrangement and the texts, which all read what Activate
  // has set. Messages raised meanwhile are gathered in one box.
  platform::InOneBox([this] { Analysis.Activate(Record); });
  SteeringBoxEdit->ShowValue(Analysis.BoxRatio, QString::fromStdString(FixedPointText(Analysis.BoxRatio, 8, 3)));
  ArrangeControls();
  ShowTexts();
  // Redraw tests this flag itself, so it has to be on before the call or no repaint would be
  // requested.
  handlersActive_ = true;
  Redraw();
}

void TGeoDragA::FormDeactivate() {
  // Input is shut off first, so a late control event cannot change an analysis that has been
  // deactivated.
  handlersActive_ = false;
  Analysis.Deactivate();
}

void TGeoDragA::ArrangeControls() {
  // The list type is spelled out because the controls have different pointer types, from which no
  // common element type can be deduced.
  for (QWidget* control : std::initializer_list<QWidget*>{DoneButton, PrintButton, HelpButton, RotateEdit})
    control->move(width() - 96, control->y());
  ModeRadioGroup->move(width() - 160, ModeRadioGroup->y());
  const bool moving = Analysis.Mode() == kDragMove;
  SteeringPanel->setVisible(!moving);
  MovementPanel->move(8, 8);
  MovementPanel->setVisible(moving);
  // At a form height of 480 the box is 185 high and runs from 248 to 433, leaving 47 below it.
  PaintBox1->setGeometry(8, 248, width() - 31, height() - 295);
}

void TGeoDragA::ShowTexts(bool refillDistance) {
  const tDragTexts& t = Analysis.Texts;
  // Pairs each label with a pointer into Analysis.Texts, so no string is copied to build the
  // table. A new text needs an entry here to reach the screen.
  const std::pair<QLabel*, const std::string*> labels[] = {
      {PointPLabel, &t.PointP},  {PointQLabel, &t.PointQ},   {InclinePQLabel, &t.InclinePQ},
      {PointXLabel, &t.PointX},  {PointYLabel, &t.PointY},   {InclineXYLabel, &t.InclineXY},
      {XtoPQLabel, &t.XtoPQ},    {YtoPQLabel, &t.YtoPQ},     {PointTLabel, &t.PointT},
      {AttemptLabel, &t.Attempt}, {Solve1Label, &t.Solve1}, {Solve2Label, &t.Solve2},
      {LimitLabel, &t.Limit},    {PitmanArmLabel, &t.PitmanArm}};
  for (const auto& [label, text] : labels) label->setText(QString::fromStdString(*text));
  // The edit is left alone while the user types in it, since rewriting a half-typed number would
  // disturb the entry. It is also left alone in move mode and when nothing is loaded.
  if (refillDistance && Analysis.Loaded() && Analysis.Mode() != kDragMove)
    DistanceEdit->ShowValue(Analysis.XDistance, QString::fromStdString(ResultText10(Analysis.XDistance)));
}

void TGeoDragA::Redraw() {
  if (handlersActive_) PaintBox1->update();
}

// The common path for changing the points: the action first, then the texts made from its outcome,
// then the picture. Nothing runs while handlers are off or no analysis is loaded. The template is
// defined in this source file, so its callers must stay here too.
template <class Action>
void TGeoDragA::Change(Action&& action, bool refillDistance) {
  if (!handlersActive_ || !Analysis.Loaded()) return;
  platform::InOneBox(action);
  ShowTexts(refillDistance);
  Redraw();
}

void TGeoDragA::ModeRadioGroupClick() {
  if (!handlersActive_) return;
  // The mode is set first because both the panel choice and the distance refill read it back from
  // Analysis.
  Analysis.SetMode(ModeRadioGroup->ItemIndex());
  ArrangeControls();
  ShowTexts();
}

void TGeoDragA::DistanceEditChange(double value) {
  // Passing false keeps ShowTexts from overwriting the number being typed; the other labels still
  // follow.
  Change([this, value] { Analysis.SetXDistance(value); }, false);
}

void TGeoDragA::AttemptButtonClick() {
  if (!handlersActive_ || !Analysis.Loaded()) return;
  if (Analysis.Mode() != kDragMove) {
    // An attempt made in an arm mode first switches to move mode. Handlers are off while the radio
    // button changes, so that its Click cannot run ModeRadioGroupClick as well; SetMode is called
    // directly instead. They must be on again before the Redraw below.
    handlersActive_ = false;
    ModeRadioGroup->SetItemIndex(kDragMove);
    Analysis.SetMode(kDragMove);
    handlersActive_ = true;
    ArrangeControls();
  }
  platform::InOneBox([this] { Analysis.AttemptDraglinkSolve(); });
  ShowTexts();
  Redraw();
}

#include "moc_draglink_form.cpp"
