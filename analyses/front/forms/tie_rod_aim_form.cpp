/*
 * Shows where a tie rod aims relative to the instant axis, with the calculation left to Aim and
 * the results copied into labels. On activation ShowInitialAim starts Aim from Points and fills
 * the grid. After that the two edits store a station or an offset in Aim and refresh the target
 * row, while the button runs a perpendicular step and shows its two feet. The edits' handlers are
 * held off by eventsOn_ during the initial fill.
 */
#include "analyses/front/forms/tie_rod_aim_form.h"

#include <QFontMetrics>
#include <algorithm>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"

namespace {

constexpr int kRow = 26, kLabelWidth = 120;
constexpr int kFieldWidth = 76;

// Cuts the text to eight characters, so a longer result cannot run out of its field; shorter text
// passes unchanged.
QString Box(double value) { return QString::fromStdString(ResultText(value, 8, 3).substr(0, 8)); }

}  // namespace

// Reads columns_ and widths_, so it can be used only after the constructor has laid out the
// columns. Row 4, for example, lands at 30 + 4 * 26 = 134.
QLabel* TGeoTieRodAimForm::Value(const char* name, int column, int row) {
  return NewLabel(this, name, "", {columns_[column], 30 + row * kRow, widths_[column], 20}, tLabelFont::Fixed);
}

TGeoTieRodAimForm::TGeoTieRodAimForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoTieRodAimForm");
  setWindowTitle("Tie-Rod Aim");
  resize(640, 480);
  const char* headers[] = {"X-axis Fore-Aft", "Y=axis Lateral", "Z-axis Vertical"};
  // Each column as wide as its head and its figures, two spaces apart, in this machine's font.
  const QFontMetrics text(font());
  const int gap = text.horizontalAdvance("  ");
  // Four columns are laid out though three have heads; the last one takes the distances and the
  // offset edit. The first starts at 8 + 120 = 128.
  for (int c = 0, left = 8 + kLabelWidth; c < 4; ++c) {
    columns_[c] = left;
    // The test on c keeps the fourth pass from reading past the three heads. A head 95 pixels wide
    // gives a column of 99, while the fourth column stays at 76.
    widths_[c] = std::max(kFieldWidth, c < 3 ? text.horizontalAdvance(headers[c]) + 4 : 0);
    left += widths_[c] + gap;
  }
  for (int c = 0; c < 3; ++c) NewLabel(this, "", headers[c], {columns_[c], 6, widths_[c], 20});
  const char* rows[] = {"Front View IC", "Side View IC", "Tie-Rod Upright", "Tie-Rod Chassis", "Intersection"};
  for (int r = 0; r < 5; ++r) NewLabel(this, "", rows[r], {8, 30 + r * kRow, kLabelWidth, 20});
  FVICXLabel = Value("FVICXLabel", 0, 0), FVICYLabel = Value("FVICYLabel", 1, 0),
  FVICZLabel = Value("FVICZLabel", 2, 0);
  SVICXLabel = Value("SVICXLabel", 0, 1), SVICYLabel = Value("SVICYLabel", 1, 1),
  SVICZLabel = Value("SVICZLabel", 2, 1);
  PointSxLabel = Value("PointSxLabel", 0, 2), PointSyLabel = Value("PointSyLabel", 1, 2);
  PointSzLabel = Value("PointSzLabel", 2, 2);
  PointTxLabel = Value("PointTxLabel", 0, 3), PointTyLabel = Value("PointTyLabel", 1, 3);
  PointTzLabel = Value("PointTzLabel", 2, 3);
  // Sits in row 4, the "Intersection" row, in place of an X label: the user can type the station
  // there while Y and Z are just shown.
  AimXEdit = NewEdit(this, "AimXEdit", {columns_[0], 30 + 4 * kRow, kFieldWidth, 21});
  AimXEdit->setToolTip("The station on the axis to aim at (X)");
  AimYLabel = Value("AimYLabel", 1, 4), AimZLabel = Value("AimZLabel", 2, 4);
  TargetEdit = NewEdit(this, "TargetEdit", {columns_[3], 30 + 4 * kRow, kFieldWidth, 21});
  TargetEdit->setToolTip("How far above the axis to aim");
  AxisXLabel = Value("AxisXLabel", 0, 5), AxisYLabel = Value("AxisYLabel", 1, 5),
  AxisZLabel = Value("AxisZLabel", 2, 5);
  DifferenceLabel = Value("DifferenceLabel", 3, 5);
  TargetXLabel = Value("TargetXLabel", 0, 6), TargetZLabel = Value("TargetZLabel", 2, 6);
  PerpAxisButton = NewButton("PerpAxisButton", "Perp-to-Axis", "One step between the axis and the tie rod");
  PerpAxisButton->setGeometry(8, 30 + 7 * kRow, kLabelWidth - 8, 24);
  Perp1xLabel = Value("Perp1xLabel", 0, 7), Perp1yLabel = Value("Perp1yLabel", 1, 7);
  Perp1zLabel = Value("Perp1zLabel", 2, 7), Perp1distLabel = Value("Perp1distLabel", 3, 7);
  Perp2xLabel = Value("Perp2xLabel", 0, 8), Perp2yLabel = Value("Perp2yLabel", 1, 8);
  Perp2zLabel = Value("Perp2zLabel", 2, 8), Perp2distLabel = Value("Perp2distLabel", 3, 8);
  NewLabel(this, "", "Solution", {8, 30 + 9 * kRow, kLabelWidth, 20});
  PointPxLabel = Value("PointPxLabel", 0, 9), PointPyLabel = Value("PointPyLabel", 1, 9);
  PointPzLabel = Value("PointPzLabel", 2, 9);
  PointQxLabel = Value("PointQxLabel", 0, 10), PointQyLabel = Value("PointQyLabel", 1, 10);
  PointQzLabel = Value("PointQzLabel", 2, 10), DistanceLabel = Value("DistanceLabel", 3, 10);
  DoneButton = NewBoldButton("DoneButton", "&Done");
  DoneButton->setGeometry(640 - 96, 8, 80, 30);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(PerpAxisButton, &QPushButton::clicked, this, &TGeoTieRodAimForm::PerpAxisButtonClick);
  connect(AimXEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!eventsOn_) return;
    // The value goes into Aim before ShowTarget, which computes from Aim and does not read the
    // edits.
    Aim.Station = value;
    ShowTarget();
  });
  connect(TargetEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!eventsOn_) return;
    Aim.Offset = value;
    ShowTarget();
  });
}

void TGeoTieRodAimForm::FormActivate() {
  CentreOnScreen();
  // Filling the edits below must not count as typing, or the target row could be computed and
  // shown before the user asks for it.
  eventsOn_ = false;
  ShowInitialAim();
  eventsOn_ = true;
}

void TGeoTieRodAimForm::ShowInitialAim() {
  // Comes first, because the crossing, the axis height and the closest points shown below are read
  // from Aim afterwards.
  Aim.Start(Points);
  // A missing axis is reported but does not end the method; the rows below are still filled from
  // what Aim holds.
  if (!Aim.AxisFound)
    platform::ShowMessage("The instant axis is N/A: an instant center of this side was not found at this position.");
  const auto row = [](QLabel* x, QLabel* y, QLabel* z, const t3Dpoint& p) {
    x->setText(Box(p.X));
    y->setText(Box(p.Y));
    z->setText(Box(p.Z));
  };
  row(FVICXLabel, FVICYLabel, FVICZLabel, Points.FrontViewCentre);
  row(SVICXLabel, SVICYLabel, SVICZLabel, Points.SideViewCentre);
  row(PointSxLabel, PointSyLabel, PointSzLabel, Points.S);
  row(PointTxLabel, PointTyLabel, PointTzLabel, Points.T);
  const t3Dpoint& c = Aim.Crossing;
  // The edit holds Aim.Station as its value, while the text it shows is the crossing's X.
  AimXEdit->ShowValue(Aim.Station, Box(c.X));
  AimYLabel->setText(Box(c.Y));
  AimZLabel->setText(Box(c.Z));
  // The axis point has the crossing's X and Y and differs in height alone, which lets the user
  // compare the two rows directly.
  row(AxisXLabel, AxisYLabel, AxisZLabel, {c.X, c.Y, Aim.AxisHeight, 0});
  DifferenceLabel->setText(Box(Aim.Difference));
  TargetEdit->ShowValue(0.0, Box(0.0));
  // These belong to the target and the perpendicular step, neither of which has been run for the
  // new points; clearing them removes figures from an earlier activation.
  for (QLabel* label : {TargetXLabel, TargetZLabel, Perp1xLabel, Perp1yLabel, Perp1zLabel, Perp1distLabel, Perp2xLabel,
                        Perp2yLabel, Perp2zLabel, Perp2distLabel})
    label->clear();
  row(PointPxLabel, PointPyLabel, PointPzLabel, Aim.OnAxis);
  row(PointQxLabel, PointQyLabel, PointQzLabel, Aim.OnTieRod);
  DistanceLabel->setText(Box(Aim.ClosestDistance));
}

void TGeoTieRodAimForm::ShowTarget() {
  Aim.ComputeAimTarget();
  // The target row has no Y label, so just X and Z are written.
  TargetXLabel->setText(Box(Aim.TargetX));
  TargetZLabel->setText(Box(Aim.TargetZ));
}

void TGeoTieRodAimForm::PerpAxisButtonClick() {
  // Each click runs the step again and overwrites both rows: the foot on the axis with its
  // distance above, the foot on the tie rod with its distance below.
  Aim.PerpStep();
  const auto row = [](QLabel* x, QLabel* y, QLabel* z, QLabel* d, const t3Dpoint& p, double distance) {
    x->setText(Box(p.X));
    y->setText(Box(p.Y));
    z->setText(Box(p.Z));
    d->setText(Box(distance));
  };
  row(Perp1xLabel, Perp1yLabel, Perp1zLabel, Perp1distLabel, Aim.AxisFoot, Aim.AxisDistance);
  row(Perp2xLabel, Perp2yLabel, Perp2zLabel, Perp2distLabel, Aim.TieRodFoot, Aim.TieRodDistance);
}

#include "moc_tie_rod_aim_form.cpp"
