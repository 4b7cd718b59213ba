/*
 * Lets the user try a chassis rotation point together with ride, roll and pitch, and shows the
 * result at once. The typed edits write into analysis_ through the apply lambdas and the arrows
 * through UpDownClick; both then run UpdateRotation, which recomputes, refreshes the labels and
 * asks for a repaint. FormActivate has to fill analysis_ from Record before ready_ lets the edits
 * through. The record stays untouched until the compute button copies R into it.
 */
#include "mainwindow/editing/forms/rotation_point_form.h"

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "mainwindow/state/program_settings.h"

namespace {

constexpr int kHelp = 5200;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr double kMetricRideStep = 1.0, kRideStep = 0.1, kRollStep = 0.1;

QString Text(double value, int width) { return QString::fromStdString(FixedPointText(value, width, 3)); }

}  // namespace

TRotationPointForm::TRotationPointForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("RotationPointForm");
  resize(kMinimumWidth, kMinimumHeight);
  HelpContext = kHelp;
  KeepStateIn(FormStateString("GeoSetupParms"));
  using A = tRotationPointAnalysis;
  InputPanel = new QWidget(this);
  InputPanel->setObjectName("InputPanel");
  InputPanel->setGeometry(8, 8, 300, 120);
  (new QLabel("Chassis Rotation Point", InputPanel))->setGeometry(4, 2, 200, 17);
  // The three coordinates pass a null member pointer because they lie inside analysis_.R, which a
  // pointer to a double of the analysis cannot reach. NewEdit then connects nothing, and the loop
  // below does it.
  RotateXEdit = NewEdit(InputPanel, "RotateXEdit", "&X Fore-aft", 4, 24, nullptr);
  RotateYEdit = NewEdit(InputPanel, "RotateYEdit", "&Y Horizontal", 100, 24, nullptr);
  RotateZEdit = NewEdit(InputPanel, "RotateZEdit", "&Z Vertical", 196, 24, nullptr);
  AdjustXLabel = NewLabel(InputPanel, "AdjustXLabel", 4, 88);
  AdjustYLabel = NewLabel(InputPanel, "AdjustYLabel", 100, 88);
  AdjustZLabel = NewLabel(InputPanel, "AdjustZLabel", 196, 88);
  RideRollPanel = new QWidget(this);
  RideRollPanel->setObjectName("RideRollPanel");
  RideRollPanel->setGeometry(316, 8, 220, 120);
  RideEdit = NewEdit(RideRollPanel, "RideEdit", "&Ride", 4, 4, &A::Ride);
  RollEdit = NewEdit(RideRollPanel, "RollEdit", "R&oll angle", 112, 4, &A::Roll);
  PitchEdit = NewEdit(RideRollPanel, "PitchEdit", "&Pitch", 4, 60, &A::Pitch);
  RideUpDown = new TUpDown(Qt::Vertical, RideRollPanel);
  RideUpDown->setObjectName("RideUpDown");
  RideUpDown->setGeometry(88, 24, 17, 21);
  RollUpDown = new TUpDown(Qt::Vertical, RideRollPanel);
  RollUpDown->setObjectName("RollUpDown");
  RollUpDown->setGeometry(196, 24, 17, 21);
  EffectiveRideLabel = NewLabel(RideRollPanel, "EffectiveRideLabel", 112, 80);
  // The rotation point's edits write R, which lives in the analysis by a field of its own.
  const std::pair<TNumberEdit*, double tGeoPoint::*> rotate[] = {
      {RotateXEdit, &tGeoPoint::X}, {RotateYEdit, &tGeoPoint::Y}, {RotateZEdit, &tGeoPoint::Z}};
  for (const auto& entry : rotate) {
    TNumberEdit* edit = entry.first;
    // The edit and the coordinate pointer are captured by value, since the loop's variables are
    // gone when the signal arrives. A keystroke passes false and counts only with UpOnChange set;
    // the end of an edit passes true and counts whatever that setting says.
    const auto apply = [this, edit, c = entry.second](bool always) {
      if (!ready_ || !(always || MainWindowSettings.UpOnChange)) return;
      analysis_.R.*c = edit->Value();
      UpdateRotation();
    };
    connect(edit, &TNumberEdit::ValueEdited, this, [apply] { apply(false); });
    connect(edit, &TNumberEdit::EditEnded, this, [apply] { apply(true); });
  }
  connect(RideUpDown, &TUpDown::Click, this, [this](bool up) { UpDownClick(RideEdit, &A::Ride, rideStep_, up); });
  connect(RollUpDown, &TUpDown::Click, this, [this](bool up) { UpDownClick(RollEdit, &A::Roll, kRollStep, up); });

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // The painter reads analysis_ and Record at the time of the paint, so update() is enough to show
  // new values.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { DrawRotation(analysis_, Record.Track_Loaded, canvas); };
  ComputeButton = NewBoldButton("ComputeButton", "Co&mpute", "Write the rotation point into the file");
  CancelButton = NewButton("CancelButton", "Cancel", "Leave the file as it was");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);
  connect(ComputeButton, &QPushButton::clicked, this, [this] {
    // Only the point goes back to the record. The tried ride, roll and pitch stay in analysis_;
    // the form's Ride, Roll and Pitch keep what the caller put in.
    Record.Points[kRotationPoint] = analysis_.R;
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelp); });
  // The buttons and the paint box have no geometry until this call, which must follow the creation
  // of all four.
  FormResize();
}

TNumberEdit* TRotationPointForm::NewEdit(QWidget* panel, const char* objectName, const QString& caption, int left,
                                         int top, double tRotationPointAnalysis::*value) {
  auto* label = new QLabel(caption, panel);
  label->setGeometry(left, top, 90, 17);
  auto* edit = new TNumberEdit(panel);
  edit->setObjectName(objectName);
  edit->setGeometry(left, top + 20, 84, 21);
  label->setBuddy(edit);
  // With a null pointer the edit is only built and placed, and the caller connects it.
  if (value) {
    const auto apply = [this, edit, value](bool always) {
      if (!ready_ || !(always || MainWindowSettings.UpOnChange)) return;
      analysis_.*value = edit->Value();
      UpdateRotation();
    };
    connect(edit, &TNumberEdit::ValueEdited, this, [apply] { apply(false); });
    connect(edit, &TNumberEdit::EditEnded, this, [apply] { apply(true); });
  }
  return edit;
}

QLabel* TRotationPointForm::NewLabel(QWidget* panel, const char* objectName, int left, int top) {
  auto* label = new QLabel(panel);
  label->setObjectName(objectName);
  label->setGeometry(left, top, 90, 17);
  return label;
}

void TRotationPointForm::FormActivate() {
  // Signals raised while the edits are being filled must not write back into analysis_ or
  // recompute from a half-filled form.
  ready_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  setWindowTitle(QString::fromStdString("Rotation Point Analysis for " + Record.Suspension_File_Name));
  Accepted = false;
  // Each activation starts the analysis again from the record, so values tried in an earlier
  // showing are dropped.
  analysis_ = StartRotationPoint(Record, Ride, Roll, Pitch);
  // The units are known only now, because the caller sets Record after the constructor has run.
  rideStep_ = Record.Metric_Units ? kMetricRideStep : kRideStep;
  const std::pair<TNumberEdit*, double> shown[] = {{RotateXEdit, analysis_.R.X}, {RotateYEdit, analysis_.R.Y},
                                                   {RotateZEdit, analysis_.R.Z}, {RideEdit, Ride},
                                                   {RollEdit, Roll},             {PitchEdit, Pitch}};
  for (const auto& [edit, value] : shown) edit->ShowValue(value, Text(value, 9));
  UpdateRotation();
  ready_ = true;
}

// The buttons keep to the right edge and the paint box takes the space under the panels, which end
// at 128. At 640 by 480 the buttons start at 552 and the box is 609 by 297.
void TRotationPointForm::FormResize() {
  const int left = width() - 88;
  ComputeButton->setGeometry(left, 8, 75, 25);
  CancelButton->setGeometry(left, 40, 75, 25);
  HelpButton->setGeometry(left, 72, 75, 25);
  PaintBox1->setGeometry(8, 136, width() - 31, height() - 183);
}

// Steps the stored value and not the text, so decimals beyond the three shown are kept: a ride of
// 2.0004 stepped down by 0.1 becomes 1.9004 and shows 1.900. No limit is applied, and UpOnChange
// has no say here.
void TRotationPointForm::UpDownClick(TNumberEdit* edit, double tRotationPointAnalysis::*value, double step, bool up) {
  analysis_.*value += up ? step : -step;
  edit->ShowValue(analysis_.*value, Text(analysis_.*value, 8));
  UpdateRotation();
}

// Recomputes first, because the labels read the Adjust and EffectiveRide of analysis_. The leading
// :: is needed: this method hides the free function of the same name.
void TRotationPointForm::UpdateRotation() {
  ::UpdateRotation(analysis_);
  AdjustXLabel->setText(QString::fromStdString(RealToText10(analysis_.Adjust.X)));
  AdjustYLabel->setText(QString::fromStdString(RealToText10(analysis_.Adjust.Y)));
  AdjustZLabel->setText(QString::fromStdString(RealToText10(analysis_.Adjust.Z)));
  EffectiveRideLabel->setText(QString::fromStdString(RealToText10(analysis_.EffectiveRide)));
  PaintBox1->update();
}

#include "moc_rotation_point_form.cpp"
