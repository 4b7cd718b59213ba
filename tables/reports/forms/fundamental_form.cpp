/*
 * Runs the report picked by AnalysisOption over FileTable at every activation, and again when the
 * inherited Font button accepts a new font. FormActivate sets the title, the help topic and the
 * layout, then goes through RunAnalysis to PerformAnalysis, which hands the finished lines to
 * ShowReport. The calculator is a separate path: an edit stores its figure in rideCamber_ or
 * rideScrub_, and UpdateCalculator derives the three result labels from both. calculatorReady_
 * keeps edits out until both starting figures are set.
 */
#include "tables/reports/forms/fundamental_form.h"

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_form_states.h"
#include "tables/reports/fundamental_reports.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 496;

QLabel* NewLabel(QWidget* parent, const char* name, const char* caption, int left, int top, int width = 96) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(left, top, width, 16);
  return label;
}

// The reports are numbered 0 to 3, so -1 or 4 is unknown; the title and the help topic are looked
// up only after this test.
bool KnownOption(int option) { return option >= 0 && option <= 3; }

}  // namespace

// 104 is the buttons' distance from the right edge and 135 what the memo's width leaves free: at
// 640 wide the buttons stand at 536 and the memo, 505 wide from 8, ends at 513.
TGeoFund::TGeoFund(QWidget* parent)
    : TReportMemoForm("Leave the with Fundamental Analysis", "Print Fundamental Analytsis", 104, 135, parent) {
  setObjectName("GeoFund");
  setWindowTitle("Fundamental Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(FormStateString("VudEredeParms"));
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  FontButton->setProperty(kHelpContextProperty, 3510);
  PrintButton->setProperty(kHelpContextProperty, 3511);

  CalculatePanel = new QWidget(this);
  CalculatePanel->setObjectName("CalculatePanel");
  CalculatePanel->setToolTip("Calculate I.C. from calculated RideCamber and RideScrub");
  // The top of 176 clears the inherited button column, which ends at 161; the left edge is only
  // provisional until FormResize moves the panel.
  CalculatePanel->setGeometry(0, 176, 105, 232);
  Calc1Label = NewLabel(CalculatePanel, "Calc1Label", "Instant", 8, 4);
  Calc2Label = NewLabel(CalculatePanel, "Calc2Label", "Center", 8, 20);
  Calc3Label = NewLabel(CalculatePanel, "Calc3Label", "Calculator", 8, 36);
  RideCamberLabel = NewLabel(CalculatePanel, "RideCamberLabel", "Ride &Camber:", 8, 56);
  RideCamberEdit = new TNumberEdit(CalculatePanel);
  RideCamberEdit->setObjectName("RideCamberEdit");
  RideCamberEdit->setGeometry(8, 72, 89, 22);
  // QLabel turns the ampersand into a shortcut only when it has a buddy; otherwise it would be
  // printed as text.
  RideCamberLabel->setBuddy(RideCamberEdit);
  RideScrubLabel = NewLabel(CalculatePanel, "RideScrubLabel", "Ride &Scrub:", 8, 100);
  RideScrubEdit = new TNumberEdit(CalculatePanel);
  RideScrubEdit->setObjectName("RideScrubEdit");
  RideScrubEdit->setGeometry(8, 116, 89, 22);
  RideScrubLabel->setBuddy(RideScrubEdit);
  Arm1Label = NewLabel(CalculatePanel, "Arm1Label", "IC Length:", 8, 144);
  Arm2Label = NewLabel(CalculatePanel, "Arm2Label", "", 8, 160);
  High1Label = NewLabel(CalculatePanel, "High1Label", "IC Height:", 8, 180);
  High2Label = NewLabel(CalculatePanel, "High2Label", "", 8, 196);
  DegreesLabel = NewLabel(CalculatePanel, "DegreesLabel", "", 8, 212);
  for (QLabel* label : {Arm2Label, High2Label, DegreesLabel}) label->setFont(Memo1->font());
  connect(RideCamberEdit, &TNumberEdit::ValueEdited, this, &TGeoFund::RideCamberEditChange);
  connect(RideScrubEdit, &TNumberEdit::ValueEdited, this, &TGeoFund::RideScrubEditChange);
}

void TGeoFund::FormActivate() {
  calculatorReady_ = false;
  // An empty FileTable gives a title without a name, since front() on an empty vector is
  // undefined.
  const std::string fileName = FileTable.empty() ? "" : FileTable.front().Suspension_File_Name;
  if (KnownOption(AnalysisOption)) {
    setWindowTitle(QString::fromStdString(FundamentalCaptionStart(AnalysisOption) + fileName));
    HelpContext = FundamentalHelpContext(AnalysisOption);
  } else {
    platform::ShowMessage(UndefinedOptionMessage(AnalysisOption));
  }
  // Options 2 and 3, and an unknown option, hide the calculator.
  CalculatePanel->setVisible(AnalysisOption == 0 || AnalysisOption == 1);
  FormResize();
  RunAnalysis();
  // The calculator starts from these until the user types, and shows them and what they
  // give: a label never shows a name of the code.
  rideCamber_ = 100.0;
  rideScrub_ = 10.0;
  RideCamberEdit->ShowValue(rideCamber_, QString::fromStdString(RealToTrimmedText10(rideCamber_)));
  RideScrubEdit->ShowValue(rideScrub_, QString::fromStdString(RealToTrimmedText10(rideScrub_)));
  UpdateCalculator();
  // Edits count from here on: both figures are fresh, so neither handler can combine a new value
  // with one left from an earlier showing.
  calculatorReady_ = true;
}

void TGeoFund::FormResize() {
  TReportMemoForm::FormResize();
  // The panel is 105 wide, so 112 leaves 7 pixels at the right edge: at 640 it covers 528 to 633.
  CalculatePanel->move(width() - 112, CalculatePanel->y());
}

void TGeoFund::PerformAnalysis() {
  std::vector<std::string> lines;
  // An unknown option writes nothing: the memo keeps what it shows.
  if (PerformFundamentalAnalysis(AnalysisOption, FileTable, lines)) ShowReport(lines);
}

void TGeoFund::HelpButtonClick() {
  if (!KnownOption(AnalysisOption)) {
    platform::ShowMessage(UndefinedOptionMessage(AnalysisOption));
    return;
  }
  ShowHelpTopic(FundamentalHelpContext(AnalysisOption));
}

void TGeoFund::RideCamberEditChange(double value) {
  if (!calculatorReady_) return;
  rideCamber_ = value;
  UpdateCalculator();
}

void TGeoFund::RideScrubEditChange(double value) {
  if (!calculatorReady_) return;
  rideScrub_ = value;
  UpdateCalculator();
}

void TGeoFund::UpdateCalculator() {
  // The leading :: reaches the free function; without it the name would find this member, which
  // takes no arguments.
  const tCalculatorTexts texts = ::UpdateCalculator(rideCamber_, rideScrub_);
  // The panel is narrow: the figures go without their leading blanks, which would push
  // an angle's " deg" out of sight.
  const auto show = [](QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(TrimBlanks(text)));
  };
  show(Arm2Label, texts.Arm);
  show(High2Label, texts.High);
  show(DegreesLabel, texts.Degrees);
}

#include "moc_fundamental_form.cpp"
