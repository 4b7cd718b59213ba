/*
 * Lets the user pick and edit clearances at eight points, four on each axle, and shows the ride,
 * roll and pitch of the plane solved from them. A tick or an edited number goes into plane_, which
 * is solved again at once, and the labels are refreshed from the result. The caller sets
 * FrontRecord, RearRecord and Mask before FormActivate runs, and after an accepted close reads
 * Answer and Mask. Rows, Selected, Current, Points and Predicted share one index, front axle
 * first.
 */
#include "mainwindow/compute/forms/clear_front_rear_form.h"

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/qt/file_name_labels.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;
constexpr const char* kRowCaptions[] = {"Left Clearance 1", "Right Clearance 1", "Left Clearance 2",
                                        "Right Clearance 2"};
// The order must match the row index 4 * axle + k, since the object names are built from it: rear
// axle, k = 2 is index 6, RearLeftTwo.
constexpr const char* kRowNames[] = {"FrontLeftOne", "FrontRightOne", "FrontLeftTwo", "FrontRightTwo",
                                     "RearLeftOne",  "RearRightOne",  "RearLeftTwo",  "RearRightTwo"};

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Trimmed(double value) { return Text(RealToTrimmedText10(value)); }

}  // namespace

TGeoClearFrontRearForm::TGeoClearFrontRearForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoClearFrontRearForm");
  setWindowTitle("GeoClearFrontRearForm");
  resize(kMinimumWidth + 160, kMinimumHeight + 40);
  // The state store is looked up by object name, so the name has to be set before this line.
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  BuildAxle(0, "Front suspension");
  BuildAxle(1, "Rear suspension");
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    // The answer is taken from the plane only here, so cancelling leaves the previous Answer and
    // Mask as they were.
    Answer = {plane_.Mask, plane_.FrontRide, plane_.RearRide, plane_.Roll, plane_.Pitch,
              PredictedClearanceFields(plane_)};
    Mask = plane_.Mask;
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [this] {
    // The help and the checks of the plane are said together in one box.
    platform::InOneBox([this] {
      platform::ShowMessage("Help is not yet available");
      for (const std::string& text : ClearanceCheckMessages(plane_)) platform::ShowMessage(text);
    });
  });
  FormResize();
}

// Builds one axle's panel with its four rows and the position labels. The rear panel sits 236
// pixels below the front one, at 244. The edits and boxes are connected here, but their handlers
// stay idle until FormActivate raises guard_.
void TGeoClearFrontRearForm::BuildAxle(int axle, const QString& caption) {
  tAxlePanel& a = Axles[static_cast<std::size_t>(axle)];
  a.Panel = new QWidget(this);
  a.Panel->setObjectName(axle == 0 ? "FrontPanel" : "RearPanel");
  a.Panel->setGeometry(8, 8 + axle * 236, 680, 228);
  (new QLabel(caption, a.Panel))->setGeometry(4, 2, 200, 17);
  a.FileLabel = new QLabel(a.Panel);
  a.FileLabel->setGeometry(4, 22, 660, 17);
  a.DescriptionLabel = new QLabel(a.Panel);
  a.DescriptionLabel->setGeometry(4, 40, 660, 17);
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(4 * axle + k);
    const int top = 62 + k * 34;
    tClearanceRow& row = Rows[i];
    (new QLabel(kRowCaptions[k], a.Panel))->setGeometry(4, top, 110, 17);
    row.PointLabel = new QLabel(a.Panel);
    row.PointLabel->setObjectName(QString(kRowNames[i]) + "PointLabel");
    row.PointLabel->setGeometry(4, top + 16, 260, 17);
    (new QLabel("Clearance", a.Panel))->setGeometry(270, top + 2, 64, 17);
    row.Edit = new TNumberEdit(a.Panel);
    row.Edit->setObjectName(QString(kRowNames[i]) + "Edit");
    row.Edit->setGeometry(336, top, 72, 21);
    row.Select = new QCheckBox("Select", a.Panel);
    row.Select->setObjectName(QString(kRowNames[i]) + "CheckBox");
    row.Select->setGeometry(416, top, 70, 20);
    row.Verify = new QLabel(a.Panel);
    row.Verify->setObjectName(QString(kRowNames[i]) + "VerifyLabel");
    row.Verify->setGeometry(490, top + 2, 90, 17);
    // The index is captured by value because the loop variable is gone by the time the box is
    // clicked.
    connect(row.Select, &QCheckBox::toggled, this, [this, i](bool on) {
      if (!guard_) return;
      plane_.Selected[i] = on;
      SolveClearancePlane();
    });
    connect(row.Edit, &TNumberEdit::ValueEdited, this, [this, i](double value) {
      // Changes made by the form itself while it loads must not count as the user's edits, so they
      // are dropped while guard_ is false.
      if (!guard_) return;
      plane_.Current[i] = value;
      SolveClearancePlane();
    });
  }
  const auto valueLabel = [&](const char* name, int top) {
    auto* label = new QLabel(a.Panel);
    label->setObjectName(QString(axle == 0 ? "Front" : "Rear") + name);
    label->setGeometry(590, top, 90, 17);
    return label;
  };
  (new QLabel("Ride height", a.Panel))->setGeometry(590, 62, 90, 17);
  a.RideLabel = valueLabel("RideLabel", 80);
  (new QLabel("Roll angle", a.Panel))->setGeometry(590, 110, 90, 17);
  a.RollLabel = valueLabel("RollLabel", 128);
  (new QLabel("Pitch", a.Panel))->setGeometry(590, 158, 90, 17);
  a.PitchLabel = valueLabel("PitchLabel", 176);
}

void TGeoClearFrontRearForm::FormActivate() {
  CentreOnScreen();
  // Lowered first, because ticking the boxes below emits toggled, and each signal would otherwise
  // solve a plane whose points are not loaded yet.
  guard_ = false;
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  Accepted = false;
  setWindowTitle(Text("Solve for Front and Rear clearances: " + FrontRecord.Suspension_File_Name));
  // Bit i of the mask belongs to row i: a mask of 33 ticks rows 0 and 5, FrontLeftOne and
  // RearRightOne.
  for (std::size_t i = 0; i < Rows.size(); ++i) Rows[i].Select->setChecked((Mask >> i) & 1);
  // Loading must come before solving, since it replaces plane_ as a whole.
  LoadClearancePoints();
  SolveClearancePlane();
  guard_ = true;
}

void TGeoClearFrontRearForm::LoadClearancePoints() {
  // The leading colons pick the free function; the member of the same name would hide it.
  plane_ = ::LoadClearancePoints(FrontRecord, RearRecord, Mask);
  const TSuspensionGeometryRecord* records[] = {&FrontRecord, &RearRecord};
  for (std::size_t axle = 0; axle < 2; ++axle) {
    const TSuspensionGeometryRecord& g = *records[axle];
    tAxlePanel& a = Axles[axle];
    platform::SetFileNameText(*a.FileLabel, g.Suspension_File_Name, 660);
    a.DescriptionLabel->setText(Text(g.Description));
    // An axle without clearances has no points to show, so its first two rows carry the notice and
    // the number fields are not filled.
    if (!plane_.Has[axle]) {
      const QString none = axle == 0 ? "Front suspension does not have clearances"
                                     : "Rear suspension does not have clearances";
      Rows[4 * axle].PointLabel->setText(none);
      Rows[4 * axle + 1].PointLabel->setText(none);
      continue;
    }
    for (std::size_t k = 4 * axle; k < 4 * axle + 4; ++k) {
      Rows[k].PointLabel->setText(Text(VectorToText10(plane_.Points[k])));
      // The edit is given the full value along with its shortened text.
      Rows[k].Edit->ShowValue(plane_.Current[k], Text(RealToText7(plane_.Current[k])));
    }
    // These show the position held in the record; a successful solve replaces them with the solved
    // figures.
    a.RideLabel->setText(Text("Ride height " + RealToTrimmedText10(g.Current_Ride)));
    a.RollLabel->setText(Text("Roll angle  " + RealToTrimmedText10(g.Current_Roll)));
    a.PitchLabel->setText(Text("Pitch angle " + RealToTrimmedText10(g.Current_Pitch)));
  }
}

// Runs after loading and after each user change. Without a solution the labels keep their present
// text.
void TGeoClearFrontRearForm::SolveClearancePlane() {
  ::SolveClearancePlane(plane_);
  if (!plane_.Solved) return;
  Axles[0].RideLabel->setText(Trimmed(plane_.FrontRide));
  Axles[1].RideLabel->setText(Trimmed(plane_.RearRide));
  // One plane lies under the whole car, so both axles show the same roll and pitch, while each has
  // its own ride height.
  for (tAxlePanel& a : Axles) {
    a.RollLabel->setText(Trimmed(plane_.Roll));
    a.PitchLabel->setText(Trimmed(plane_.Pitch));
  }
  for (std::size_t k = 0; k < Rows.size(); ++k) Rows[k].Verify->setText(Text(RealToText10(plane_.Predicted[k])));
}

// Keeps the buttons in a column at the right edge, with tops at 8, 38 and 68; in a form 800 wide
// they start at 704.
void TGeoClearFrontRearForm::FormResize() {
  int top = 8;
  for (QPushButton* button : {AcceptButton, CancelButton, HelpButton}) {
    button->setGeometry(width() - 96, top, 75, 25);
    top += 30;
  }
}

#include "moc_clear_front_rear_form.cpp"
