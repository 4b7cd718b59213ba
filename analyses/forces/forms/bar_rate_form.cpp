/*
 * Shows a bar's measures in an inch and a metric column and keeps both, with the results, in step
 * with Calculator, which holds the numbers. The constructor builds the edits from kRows;
 * FormActivate loads Record into Calculator and fills them. Leaving an edit runs EditExit, which
 * stores the number, reads back the edits that depend on it and calls ComputeBarRate for the
 * result labels. The flag filled_ is false during these writes, so a signal raised by the form's
 * own writing stores nothing.
 */
#include "analyses/forces/forms/bar_rate_form.h"

#include <algorithm>
#include <vector>

#include "core/form_state_strings.h"
#include "core/formatting.h"

namespace {

constexpr int kHelpContext = 651;
constexpr int kMinimumWidth = 440, kMinimumHeight = 384;
constexpr int kRow = 26, kTop = 34;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A value as every edit of the calculator shows it: three decimals in eight characters.
QString EditText(double value) { return Q(FixedPointText(value, 8, 3).substr(0, 8)); }

struct tRow {
  tBarValue Value;
  const char* Caption;
  const char* Standard;
  const char* Metric;
  int Line;
};
// Volume and mass are results: their rows sit between these.
constexpr tRow kRows[] = {
    {tBarValue::Outer, "Outer Diameter", "OuterStandardEdit", "OuterMetricEdit", 0},
    {tBarValue::Inner, "Inner Diameter", "InnerStandardEdit", "InnerMetricEdit", 1},
    {tBarValue::Thickness, "Wall Thickness", "ThicknessStandardEdit", "ThicknessMetricEdit", 2},
    {tBarValue::Length, "Bar length", "LengthBarStandardEdit", "LengthBarMetricEdit", 3},
    {tBarValue::Arm, "Arm length", "ArmLengthStandardEdit", "ArmLengthMetricEdit", 4},
    {tBarValue::Density, "Density of bar", "DensityStandardEdit", "DensityMetricEdit", 6},
    {tBarValue::Modulus, "Modulus (million)", "ModulusStandardEdit", "ModulusMetricEdit", 8},
};

}  // namespace

TGeoBarRateForm::TGeoBarRateForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoBarRateForm");
  setWindowTitle("GeoBarRateForm");
  HelpContext = kHelpContext;
  // One string with the forces editor that opens it, carried by the settings between runs.
  KeepStateIn(FormStateString("GeoForcesParms"));
  resize(560, 400);
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  const auto label = [this](const QString& text, int x, int y, int width, const char* name = nullptr) {
    auto* l = new QLabel(text, this);
    l->setGeometry(x, y, width, 20);
    if (name) l->setObjectName(name);
    return l;
  };
  label("Standard - Inches", 130, 8, 140);
  label("Metric - millimeters", 280, 8, 150);
  for (const tRow& row : kRows) {
    const int y = kTop + row.Line * kRow;
    label(row.Caption, 8, y, 120);
    for (tBarColumn column : {tBarColumn::Standard, tBarColumn::Metric}) {
      const bool metric = column == tBarColumn::Metric;
      auto* edit = new TNumberEdit(this);
      edit->setObjectName(metric ? row.Metric : row.Standard);
      edit->setGeometry(metric ? 280 : 130, y, 80, 21);
      // The enumerator serves as the row index and edits_ has seven rows, so the tBarValue values
      // in kRows must lie in 0 to 6. Edit() finds the pointer again with the same two indices.
      edits_[static_cast<std::size_t>(row.Value)][metric ? 1 : 0] = edit;
      // A hole and a wall may be nothing; every other measure of a bar is above 0.
      const bool mayBeNothing = row.Value == tBarValue::Inner || row.Value == tBarValue::Thickness;
      edit->SetRange(mayBeNothing ? NumberAtLeast(0.0, row.Caption) : PositiveNumber(row.Caption));
      // The handler copies value and column, because the loop variables are gone by the time the
      // signal comes.
      connect(edit, &TNumberEdit::EditEnded, this, [this, value = row.Value, column] { EditExit(value, column); });
    }
  }
  label("lbs/in3", 212, kTop + 6 * kRow, 60);
  label("gram/cm3", 362, kTop + 6 * kRow, 70);
  label("Volume of bar", 8, kTop + 5 * kRow, 120);
  VolumeStandardLabel = label("", 130, kTop + 5 * kRow, 145, "VolumeStandardLabel");
  VolumeMetricLabel = label("", 280, kTop + 5 * kRow, 145, "VolumeMetricLabel");
  label("Mass or weight", 8, kTop + 7 * kRow, 120);
  MassStandardLabel = label("", 130, kTop + 7 * kRow, 145, "MassStandardLabel");
  MassMetricLabel = label("", 280, kTop + 7 * kRow, 145, "MassMetricLabel");
  label("Angular rate", 8, kTop + 9 * kRow, 120);
  AngularRateStandardLabel = label("", 130, kTop + 9 * kRow, 145, "AngularRateStandardLabel");
  label("Bar rate", 8, kTop + 10 * kRow, 120);
  BarRateStandardLabel = label("", 130, kTop + 10 * kRow, 145, "BarRateStandardLabel");
  BarRateMetricLabel = label("", 280, kTop + 10 * kRow, 145, "BarRateMetricLabel");
  DoneButton = NewBoldButton("DoneButton", "Done");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

TNumberEdit* TGeoBarRateForm::Edit(tBarValue value, tBarColumn column) const {
  return edits_[static_cast<std::size_t>(value)][column == tBarColumn::Metric ? 1 : 0];
}

void TGeoBarRateForm::FormActivate() {
  CentreOnScreen();
  filled_ = false;
  setWindowTitle(Q("Spring and bar rates for " + Record.Suspension_File_Name));
  // Start has to come first: ShowValues reads what the calculator holds, and ComputeBarRate works
  // on the same state. Record must be set before the form is shown.
  Calculator.Start(Record);
  ShowValues();
  ComputeBarRate();
  filled_ = true;
}

void TGeoBarRateForm::ShowValues() {
  for (const tRow& row : kRows)
    for (tBarColumn column : {tBarColumn::Standard, tBarColumn::Metric}) {
      const double shown = Calculator.Shown(row.Value, column);
      Edit(row.Value, column)->ShowValue(shown, EditText(shown));
    }
}

void TGeoBarRateForm::EditExit(tBarValue value, tBarColumn column) {
  if (!filled_) return;
  TNumberEdit* edit = Edit(value, column);
  // A text the box refused stays red with the old value behind it.
  if (!edit->HoldsNumber()) return;
  const double typed = edit->Value();
  filled_ = false;
  Calculator.Store(value, column, typed);
  // The other column of the value, and the value that follows from it: a diameter gives
  // the wall thickness, the wall thickness the inner diameter.
  const tBarColumn other = column == tBarColumn::Metric ? tBarColumn::Standard : tBarColumn::Metric;
  // The edit just left is not in this list, so its typed text stays as it is. Leaving the metric
  // outer diameter rewrites three edits: the outer diameter in inches and the wall thickness in
  // both columns. Leaving the bar length rewrites one.
  std::vector<TNumberEdit*> rewritten{Edit(value, other)};
  const auto both = [&](tBarValue v) {
    rewritten.push_back(Edit(v, tBarColumn::Standard));
    rewritten.push_back(Edit(v, tBarColumn::Metric));
  };
  if (value == tBarValue::Outer || value == tBarValue::Inner) both(tBarValue::Thickness);
  if (value == tBarValue::Thickness) both(tBarValue::Inner);
  for (const tRow& row : kRows)
    for (tBarColumn c : {tBarColumn::Standard, tBarColumn::Metric})
      if (std::find(rewritten.begin(), rewritten.end(), Edit(row.Value, c)) != rewritten.end()) {
        // Read after Store, so this is the value that follows from the number just typed.
        const double shown = Calculator.Shown(row.Value, c);
        Edit(row.Value, c)->ShowValue(shown, EditText(shown));
      }
  ComputeBarRate();
  filled_ = true;
}

void TGeoBarRateForm::ComputeBarRate() {
  tBarRateCalculator::tTexts texts;
  // When Compute returns false, only the two bar rate labels take a new text from it; volume, mass
  // and angular rate keep the texts they had.
  if (!Calculator.Compute(texts)) {
    BarRateStandardLabel->setText(Q(texts.BarRateStandard));
    BarRateMetricLabel->setText(Q(texts.BarRateMetric));
    return;
  }
  VolumeStandardLabel->setText(Q(texts.VolumeStandard));
  VolumeMetricLabel->setText(Q(texts.VolumeMetric));
  MassStandardLabel->setText(Q(texts.MassStandard));
  MassMetricLabel->setText(Q(texts.MassMetric));
  AngularRateStandardLabel->setText(Q(texts.AngularRate));
  BarRateStandardLabel->setText(Q(texts.BarRateStandard));
  BarRateMetricLabel->setText(Q(texts.BarRateMetric));
}

void TGeoBarRateForm::FormResize() {
  // The 80 pixel wide buttons keep 16 pixels from the right edge: at the opening width of 560 they
  // run from 464 to 544.
  const int left = width() - 96;
  DoneButton->setGeometry(left, 40, 80, 25);
  CancelButton->setGeometry(left, 72, 80, 25);
  HelpButton->setGeometry(left, 104, 80, 25);
}

#include "moc_bar_rate_form.cpp"
