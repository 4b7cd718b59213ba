/*
 * Lets ten numbers of a live axle be tried out and shows the spring forces, wheel forces and
 * Panhard heights that follow from them. Activation loads the numbers from Record into values_;
 * after that each edit changes one field of values_ and Compute refreshes the results, so an edit
 * never reaches Record. For a Panhard axle, activation also puts two tire loads into the shared
 * LiveAxleState, which outlives the form. loading_ keeps the edits from acting while their boxes
 * are being filled.
 */
#include "analyses/axles/forms/live_axle_form.h"

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kRow = 28, kTop = 40, kName = 8, kLeft = 120, kRight = 216, kTerm = 330, kTermRight = 430;

QString Fixed(double value, int decimals) { return QString::fromStdString(FixedPointText(value, 8, decimals)); }
QString Result(double value, int decimals) { return QString::fromStdString(ResultText(value, 8, decimals)); }
QString Text10(double value) { return QString::fromStdString(ResultText10(value)); }
// Row -1 is the heading line above the table, at 40 - 28 = 12; row 0 starts at 40.
QRect Cell(int x, int row, int width = 88) { return {x, kTop + row * kRow, width, 22}; }

}  // namespace

TGeoLiveAxleForm::TGeoLiveAxleForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoLiveAxleForm");
  setWindowTitle("Live Axle analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);

  NewLabel(this, "", "Left rear", Cell(kLeft, -1));
  NewLabel(this, "", "Right rear", Cell(kRight, -1));
  // Row k of the table: the edits and labels below give the same row numbers by hand, such as 3
  // for the spring rates, so a new row shifts them all.
  const char* rows[] = {"Half-Track",   "Tire radius", "Spring Span",  "Spring Rate",
                        "Motion Ratio", "Spring disp", "Spring Force", "Wheel Force"};
  for (int k = 0; k < 8; ++k) NewLabel(this, "", rows[k], Cell(kName, k, 108));
  const auto edit = [this](const char* name, int x, int row) { return NewEdit(this, name, Cell(x, row)); };
  const auto fixed = [this](const char* name, int x, int row) {
    // The working columns start at 330 and 430, so a width of 100 fills one exactly; the left and
    // right columns are 96 apart and take 88.
    return NewLabel(this, name, "", Cell(x, row, x >= kTerm ? 100 : 88), tLabelFont::Fixed);
  };
  LeftTrackEdit = edit("LeftTrackEdit", kLeft, 0);
  RightTrackEdit = edit("RightTrackEdit", kRight, 0);
  LeftRadiusLabel = fixed("LeftRadiusLabel", kLeft, 1);
  RightRadiusLabel = fixed("RightRadiusLabel", kRight, 1);
  LeftSpanEdit = edit("LeftSpanEdit", kLeft, 2);
  RightSpanEdit = edit("RightSpanEdit", kRight, 2);
  LeftRateEdit = edit("LeftRateEdit", kLeft, 3);
  RightRateEdit = edit("RightRateEdit", kRight, 3);
  LeftMratioEdit = edit("LeftMratioEdit", kLeft, 4);
  RightMratioEdit = edit("RightMratioEdit", kRight, 4);
  LeftSpringEdit = edit("LeftSpringEdit", kLeft, 5);
  RightSpringEdit = edit("RightSpringEdit", kRight, 5);
  LeftSpForceLabel = fixed("LeftSpForceLabel", kLeft, 6);
  RightSpForceLabel = fixed("RightSpForceLabel", kRight, 6);
  LeftWheelLabel = fixed("LeftWheelLabel", kLeft, 7);
  RightWheelLabel = fixed("RightWheelLabel", kRight, 7);

  // The working column beside the rows it belongs to; the Panhard line's heights below.
  TermTrackLRLabel = fixed("TermTrackLRLabel", kTerm, 0);
  TermTrackRRLabel = fixed("TermTrackRRLabel", kTermRight, 0);
  TermSpanLLabel = fixed("TermSpanLLabel", kTerm, 2);
  TermSpanRLabel = fixed("TermSpanRLabel", kTermRight, 2);
  TermForceLLabel = fixed("TermForceLLabel", kTerm, 6);
  TermForceRLabel = fixed("TermForceRLabel", kTermRight, 6);
  StoreLRLabel = fixed("StoreLRLabel", kTerm, 7);
  StoreRRLabel = fixed("StoreRRLabel", kTermRight, 7);
  NewLabel(this, "", "Panhard height", Cell(kName, 8, 108));
  TermICLLabel = fixed("TermICLLabel", kTerm, 8);
  TermICRLabel = fixed("TermICRLabel", kTermRight, 8);

  DoneButton = NewButton("DoneButton", "&Done");
  DoneButton->setGeometry(kFormWidth - 88, 8, 75, 25);
  VerifyButton = NewButton("VerifyButton", "&Verify");
  VerifyButton->setGeometry(kTerm, kTop + 10 * kRow, 75, 25);
  DebugButton = NewButton("DebugButton", "DEBUG");
  DebugButton->setGeometry(kTerm + 88, kTop + 10 * kRow, 75, 25);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  using V = axles::tLiveAxleValues;
  // Ties each box to the field it changes through a pointer to member, so one handler serves all
  // ten. The table in FormActivate has to pair the same boxes and fields, or a box would show one
  // number and change another.
  const std::pair<TNumberEdit*, double V::*> edits[] = {
      {LeftTrackEdit, &V::TrackLeft},  {RightTrackEdit, &V::TrackRight},  {LeftSpanEdit, &V::SpanLeft},
      {RightSpanEdit, &V::SpanRight},  {LeftRateEdit, &V::RateLeft},      {RightRateEdit, &V::RateRight},
      {LeftMratioEdit, &V::RatioLeft}, {RightMratioEdit, &V::RatioRight}, {LeftSpringEdit, &V::DispLeft},
      {RightSpringEdit, &V::DispRight}};
  // The member pointer is copied into each handler, because this array ends with the constructor.
  for (const auto& [box, value] : edits)
    connect(box, &TNumberEdit::ValueEdited, this,
            [this, member = value](double entered) { EditChange(member, entered); });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(VerifyButton, &QPushButton::clicked, this, &TGeoLiveAxleForm::VerifyButtonClick);
  // Shows the forces again from the current values_; the other working labels are left alone.
  connect(DebugButton, &QPushButton::clicked, this, &TGeoLiveAxleForm::ShowForces);
}

void TGeoLiveAxleForm::FormActivate() {
  // While this is set EditChange returns at once, so nothing a box reports during the filling can
  // get into values_.
  loading_ = true;
  setWindowTitle(QString::fromStdString("Live Axle analysis of " + Record.Suspension_File_Name));
  values_ = axles::LoadLiveAxleValues(Record);
  // An axle that did not close has no solved track, spring place or rod: said once.
  if (!values_.RodPlaced) platform::ShowMessage(tSolvedPosition(Record).ClosedCorners().NotClosed());
  auto& state = axles::LiveAxleState;
  // Only a Panhard axle replaces the stored loads. For another axle the shared state keeps its
  // values, and those are what the two Store labels show.
  if (axles::IsPanhardAxle(Record)) {
    const axles::tLiveAxleCoefs c = axles::ComputeLiveAxleCoefs(Record, false);
    state.StoredLeft = c.TireLoadLeft;
    state.StoredRight = c.TireLoadRight;
  }
  const auto& v = values_;
  // Each box gets the full number and, beside it, a text with 1 decimal for the rates and 3 for
  // the rest. The computation reads values_, so a track of 30.12345 is shown as 30.123 but used
  // unrounded.
  const std::pair<TNumberEdit*, std::pair<double, int>> shown[] = {
      {LeftTrackEdit, {v.TrackLeft, 3}},  {RightTrackEdit, {v.TrackRight, 3}},  {LeftSpanEdit, {v.SpanLeft, 3}},
      {RightSpanEdit, {v.SpanRight, 3}},  {LeftRateEdit, {v.RateLeft, 1}},      {RightRateEdit, {v.RateRight, 1}},
      {LeftMratioEdit, {v.RatioLeft, 3}}, {RightMratioEdit, {v.RatioRight, 3}}, {LeftSpringEdit, {v.DispLeft, 3}},
      {RightSpringEdit, {v.DispRight, 3}}};
  for (const auto& [box, value] : shown) box->ShowValue(value.first, Fixed(value.first, value.second));
  LeftRadiusLabel->setText(Result(v.RadiusLeft, 3));
  RightRadiusLabel->setText(Result(v.RadiusRight, 3));
  StoreLRLabel->setText(Result(state.StoredLeft, 3));
  StoreRRLabel->setText(Result(state.StoredRight, 3));
  // Needed here because the edits were ignored while loading and so have not computed anything.
  Compute();
  loading_ = false;
}

void TGeoLiveAxleForm::FormResize() { DoneButton->move(width() - 88, DoneButton->y()); }

void TGeoLiveAxleForm::EditChange(double axles::tLiveAxleValues::*value, double entered) {
  if (loading_) return;
  // Changes just the field its box was tied to: a number typed in LeftRateEdit goes to RateLeft,
  // and then all results are refreshed.
  values_.*value = entered;
  Compute();
}

// The spring forces and their shares at the tyres.
void TGeoLiveAxleForm::ShowForces() {
  // Both spring forces are written twice, in the working column and in the table, from this one
  // result, so the two places always agree.
  const axles::tLiveAxleForces f = axles::ShareSpringForces(values_);
  TermForceLLabel->setText(Text10(f.SpringLeft));
  TermForceRLabel->setText(Text10(f.SpringRight));
  LeftSpForceLabel->setText(Result(f.SpringLeft, 3));
  RightSpForceLabel->setText(Result(f.SpringRight, 3));
  LeftWheelLabel->setText(Result(f.WheelLeft, 3));
  RightWheelLabel->setText(Result(f.WheelRight, 3));
}

void TGeoLiveAxleForm::Compute() {
  ShowForces();
  const auto& v = values_;
  TermTrackLRLabel->setText(Text10(v.TrackLeft));
  TermTrackRRLabel->setText(Text10(v.TrackRight));
  TermSpanLLabel->setText(Text10(v.SpanLeft));
  TermSpanRLabel->setText(Text10(v.SpanRight));
  // The lateral place is signed, with the left side negative: half-tracks of 30 ask for the height
  // at -30 and at 30.
  TermICLLabel->setText(Text10(axles::PanhardHeight(v, -v.TrackLeft)));
  TermICRLabel->setText(Text10(axles::PanhardHeight(v, v.TrackRight)));
}

// The record's own working, said in one box; its results are not shown here.
void TGeoLiveAxleForm::VerifyButtonClick() {
  // For an axle of another kind the button does nothing.
  if (!axles::IsPanhardAxle(Record)) return;
  // Works from Record, so numbers typed into the boxes do not enter it. FormActivate makes the
  // same call with false to get the tire loads.
  platform::InOneBox([this] { axles::ComputeLiveAxleCoefs(Record, true); });
}

#include "moc_live_axle_form.cpp"
