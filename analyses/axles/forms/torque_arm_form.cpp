/*
 * Shows one position of a torque-arm axle as texts and as a plan and a side view. Activation loads
 * arm_ from the record and its computed slide, fills the labels once and then allows drawing.
 * After that only the scale and the diagonal choice change arm_, and both just ask the two views
 * to repaint; the texts are not computed again. ready_ guards the edits and paint_ the drawing,
 * and both are off whenever the drawing units are not set up.
 */
#include "analyses/axles/forms/torque_arm_form.h"

#include <QSignalBlocker>
#include <algorithm>

#include "analyses/axles/forms/axle_edits.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "suspension/torque_arm_slide.h"

namespace {

constexpr int kFormWidth = 900, kFormHeight = 700;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr int kHelpTopic = 4180;
constexpr int kRow = 18, kNameWidth = 120, kValueWidth = 170;

}  // namespace

TGeoTorqueArmForm::TGeoTorqueArmForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoTorqueArmForm");
  HelpContext = kHelpTopic;
  setWindowTitle("Torque Arm Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 2 * (kNameWidth + kValueWidth) + 8, 6 * kRow + 4});
  // Makes a caption with its value label beside it and returns only the value label, the one that
  // is filled later.
  const auto value = [&](int column, int row, const char* caption, const char* name) {
    const int left = column * (kNameWidth + kValueWidth + 8);
    NewLabel(DataPanel, "", caption, {left, row * kRow, kNameWidth, kRow});
    return NewLabel(DataPanel, name, "", {left + kNameWidth, row * kRow, kValueWidth, kRow}, tLabelFont::Fixed);
  };
  RideValueLabel = value(0, 0, "Ride", "RideValueLabel");
  RollValueLabel = value(0, 1, "Roll", "RollValueLabel");
  SteerChangeLabel = value(0, 2, "Steer change", "SteerChangeLabel");
  RotateValueLabel = value(0, 3, "Rotation of Axle", "RotateValueLabel");
  SlideValueLabel = value(0, 4, "Torque-Arm Slide", "SlideValueLabel");
  const int right = kNameWidth + kValueWidth + 8;
  NewLabel(DataPanel, "", "Left side", {right + kNameWidth, 0, kValueWidth / 2, kRow});
  NewLabel(DataPanel, "", "Right side", {right + kNameWidth + kValueWidth / 2, 0, kValueWidth / 2, kRow});
  // Splits one value column into two halves of 85, so the left value starts at 298 + 120 = 418 and
  // the right one at 503, under their headings. The labels come back left first, the order the
  // std::tie calls rely on.
  const auto pair = [&](int row, const char* caption, const char* left, const char* rightName) {
    NewLabel(DataPanel, "", caption, {right, row * kRow, kNameWidth, kRow});
    QLabel* l = NewLabel(DataPanel, left, "", {right + kNameWidth, row * kRow, kValueWidth / 2, kRow}, tLabelFont::Fixed);
    QLabel* r = NewLabel(DataPanel, rightName, "", {right + kNameWidth + kValueWidth / 2, row * kRow, kValueWidth / 2, kRow},
                         tLabelFont::Fixed);
    return std::pair{l, r};
  };
  std::tie(LeftCheckLabel, RightCheckLabel) = pair(1, "Check sum", "LeftCheckLabel", "RightCheckLabel");
  std::tie(LeftDiagLabel, RightDiagLabel) = pair(2, "Diagonal", "LeftDiagLabel", "RightDiagLabel");
  NewLabel(DataPanel, "", "Lateral movement", {right, 3 * kRow, kNameWidth, kRow});
  MovementValueLabel =
      NewLabel(DataPanel, "MovementValueLabel", "", {right + kNameWidth, 3 * kRow, kValueWidth + 40, kRow},
               tLabelFont::Fixed);

  PlanPaintBox = new TPaintBox(this);
  PlanPaintBox->setObjectName("PlanPaintBox");
  SidePaintBox = new TPaintBox(this);
  SidePaintBox->setObjectName("SidePaintBox");
  // Either box's paint draws both views, as one picture of one position.
  PlanPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (paint_) axles::DrawTorqueArmPlan(arm_, units_[0], canvas, canvas.Width(), canvas.Height());
  };
  SidePaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (paint_) axles::DrawTorqueArmSide(arm_, units_[1], canvas, canvas.Width(), canvas.Height());
  };

  DoneButton = NewButton("DoneButton", "&Done");
  DoneButton->setGeometry(kFormWidth - 96, 8, 89, 33);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(kFormWidth - 96, 44, 89, 33);
  MultiplePanel = NewPanel(this, "MultiplePanel", {kFormWidth - 96, 80, 89, 26});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {0, 2, 80, 22});
  DiagonalCheckBox = new QCheckBox("Diagonal", this);
  DiagonalCheckBox->setObjectName("DiagonalCheckBox");
  DiagonalCheckBox->setGeometry(kFormWidth - 96, 106, 89, 20);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    // The order of the tests matters: before the form is ready the typed value is not even looked
    // at. A value of zero or less, or a NaN, fails v > 0.0, and arm_.Multiple keeps its last good
    // value.
    if (!ready_ || !TakeTypedValue(*MultipleEdit, v > 0.0)) return;
    arm_.Multiple = v;
    Redraw();
  });
  // Bound to clicked, which Qt sends for a user's action but not for setChecked, so the reset in
  // FormActivate does not come through here.
  connect(DiagonalCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
    if (!ready_) return;
    arm_.Diagonal = checked;
    Redraw();
  });
}

void TGeoTorqueArmForm::FormActivate() {
  // Both flags go down before anything is reloaded, so a repaint while the message below is open
  // draws nothing from a half-prepared form.
  ready_ = paint_ = false;
  setWindowTitle(QString::fromStdString("Torque Arm Analysis of " + Record.Suspension_File_Name));
  PlanPaintBox->CanvasFont = SidePaintBox->CanvasFont = Font;
  DiagonalCheckBox->setChecked(false);
  MultipleEdit->ShowValue(100, " 100");
  for (auto& unit : units_) unit.Init(Record.Metric_Units);
  // The slide is worked out from the same record first and handed in, and everything shown
  // afterwards is taken from arm_.
  axles::LoadTorqueArm(Record, TorqueArmSlide(Record), arm_);
  // An arm that does not close is reported but does not stop the opening: texts and views are
  // still produced from arm_.
  if (!arm_.Closed) platform::ShowMessage(arm_.NotClosed);
  const axles::tTorqueArmTexts t = axles::TorqueArmTexts(arm_);
  const auto show = [](QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); };
  show(RideValueLabel, t.Ride);
  show(RollValueLabel, t.Roll);
  show(SteerChangeLabel, t.SteerChange);
  show(RotateValueLabel, t.Rotation);
  show(SlideValueLabel, t.Slide);
  show(MovementValueLabel, t.Movement);
  show(RightCheckLabel, t.CheckRight);
  show(LeftCheckLabel, t.CheckLeft);
  show(RightDiagLabel, t.DiagonalRight);
  show(LeftDiagLabel, t.DiagonalLeft);
  // Gives the views their places for the current window size before drawing is allowed.
  FormResize();
  ready_ = paint_ = true;
  Redraw();
}

void TGeoTorqueArmForm::FormDeactivate() {
  // The flags drop before the units end, since both paint handlers use those units.
  ready_ = paint_ = false;
  for (auto& unit : units_) unit.Done();
}

void TGeoTorqueArmForm::FormResize() {
  for (QWidget* control : {static_cast<QWidget*>(DoneButton), static_cast<QWidget*>(HelpButton), MultiplePanel,
                           static_cast<QWidget*>(DiagonalCheckBox)})
    control->move(width() - 96, control->y());
  // The height left after fixed margins is shared in fifths, three for the plan and two for the
  // side view. At 700 q is 101: the plan is 303 high, the side view starts at 447, is 202 high and
  // ends at 649.
  const int q = std::max(0, (height() - 193) / 5);
  // The plan stops at width - 111, 15 short of the button column.
  PlanPaintBox->setGeometry(8, 128, std::max(0, width() - 119), 3 * q);
  // Lying below the buttons, the side view can run on to width - 23. Its top is 16 under the
  // plan's lower edge, and the limit of zero keeps a tiny window from giving negative sizes.
  SidePaintBox->setGeometry(8, 3 * q + 144, std::max(0, width() - 31), 2 * q);
}

void TGeoTorqueArmForm::Redraw() {
  // Both views are marked together because each draws from arm_, and a change to it must not leave
  // one of them showing the old state.
  PlanPaintBox->Invalidate();
  SidePaintBox->Invalidate();
}

#include "moc_torque_arm_form.cpp"
