/*
 * Runs an Ackermann analysis on a case taken from the form's Record and shows it as report lines
 * and drawings. FormSetUp clears the last result and fills case_; PerformAnalysis turns that case
 * and drawMode_ into analysis_, which the paint handlers and the report buttons then read. An
 * empty analysis_ means there is nothing to draw or report, so those handlers test it first.
 * Ticking Jeantaud changes drawMode_ and runs the analysis again.
 */
#include "analyses/steering/forms/ackermann_form.h"

#include "analyses/steering/ackermann_views.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/forms/memo_lines.h"
#include "platform/messages.h"

namespace {

constexpr int kSpellingHelp = 3822, kMultipleHelp = 3821;
constexpr const char* kNotFront = "Ackerman Analysis only applies to front suspensions.";

// The text is cut to six characters, so a longer number loses its tail on show while DesignX keeps
// the full value.
QString DesignText(double x) { return QString::fromStdString(FixedPointText(x, 6, 1).substr(0, 6)); }

}  // namespace

TAckermanForm::TAckermanForm(QWidget* parent) : TAnalysisFrameForm("TAckermanForm", parent) {
  setObjectName("AckermanForm");
  setWindowTitle("Ackermann Analysis");
  Memo1 = NewReportMemo(this);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (analysis_) DrawAckermannPlanView(*analysis_, Multiple(), canvas);
  };
  RightPaintBox = new TPaintBox(this);
  RightPaintBox->setObjectName("RightPaintBox");
  RightPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    // Mode 1 is the plan alone, 2 adds the right arm's close-up and 3 the left one as well, hence
    // >= 2 here and == 3 for the left box.
    if (analysis_ && drawMode_ >= 2) DrawJeantaudBox(*analysis_, true, Multiple(), canvas);
  };
  LeftPaintBox = new TPaintBox(this);
  LeftPaintBox->setObjectName("LeftPaintBox");
  LeftPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (analysis_ && drawMode_ == 3) DrawJeantaudBox(*analysis_, false, Multiple(), canvas);
  };
  RightPaintBox->hide();
  LeftPaintBox->hide();

  SpellingButton = NewColumnButton("SpellingButton", "&Spelling");
  JeantaudCheckBox = new QCheckBox("&Jeantaud", this);
  JeantaudCheckBox->setObjectName("JeantaudCheckBox");
  JeantaudCheckBox->resize(80, 17);
  NetSteerButton = NewColumnButton("NetSteerButton", "&NetSteer");
  CalculusButton = NewColumnButton("CalculusButton", "Calculus");
  MultiplePanel->setProperty(kHelpContextProperty, kMultipleHelp);
  SpellingButton->setProperty(kHelpContextProperty, kSpellingHelp);
  // The box says what it holds: the fore-aft place of the turn centre that Design aims at.
  DesignPanel = NewPanel(this, "DesignPanel", {0, 0, 80, 110});
  NewLabel(DesignPanel, "DesignLabel", "Turn centre X", {0, 0, 80, 17});
  DesignEdit = NewEdit(DesignPanel, "DesignEdit", {0, 18, 75, 21});
  DesignEdit->setToolTip("The turn centre's fore-aft place");
  DesignButton = NewButton("DesignButton", "Design", "The left toe that turns about that centre");
  DesignButton->setParent(DesignPanel);
  DesignButton->setGeometry(0, 42, 75, 25);
  LeftToeLabel = NewLabel(DesignPanel, "LeftToeLabel", "", {0, 70, 80, 17}, tLabelFont::Fixed);
  NetSteerLabel = NewLabel(DesignPanel, "NetSteerLabel", "", {0, 90, 80, 17}, tLabelFont::Fixed);
  StackColumn();

  connect(SpellingButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kSpellingHelp); });
  connect(JeantaudCheckBox, &QCheckBox::clicked, this, &TAckermanForm::JeantaudCheckBoxClick);
  connect(NetSteerButton, &QPushButton::clicked, this, &TAckermanForm::NetSteerButtonClick);
  connect(CalculusButton, &QPushButton::clicked, this, &TAckermanForm::CalculusButtonClick);
  connect(DesignButton, &QPushButton::clicked, this, &TAckermanForm::DesignButtonClick);
  ConnectNumberEdit(DesignEdit, [this](double value) {
    DesignX = value;
    // A design on show follows the centre typed, rather than standing beside another one.
    if (LeftToeLabel->isVisible()) DesignButtonClick();
  });
  ResizeForm();
}

void TAckermanForm::FormSetUp() {
  // Mode and tick box go back together, before PerformAnalysis reads the mode. setChecked does not
  // raise clicked, so JeantaudCheckBoxClick stays out of the set-up.
  drawMode_ = 1;
  JeantaudCheckBox->setChecked(false);
  for (TPaintBox* box : {PaintBox1, RightPaintBox, LeftPaintBox}) box->CanvasFont = Font;
  // Emptied before the tests, so a file that fails either one leaves no result of an earlier file.
  analysis_.reset();
  std::string reason;
  if (Record.NoSteering_Type) {
    platform::ShowMessage(kNotFront);
  } else if (!AckermannInputOf(Record, case_, reason)) {
    platform::ShowMessage(reason);
  } else {
    PerformAnalysis();
  }
  // The box starts at the turn centre the analysis found, or at 0 when there is no analysis or no
  // valid centre.
  DesignX = analysis_ && analysis_->TurnCentreValid ? analysis_->TurnCentre.X : 0.0;
  DesignEdit->ShowValue(DesignX, DesignText(DesignX));
  LeftToeLabel->hide();
  NetSteerLabel->hide();
  ResizeForm();
}

// Needs case_ filled by AckermannInputOf. The drawing mode is an input too, so a change of mode
// takes a fresh run and not only a repaint.
void TAckermanForm::PerformAnalysis() {
  platform::InOneBox([this] { analysis_ = PerformAckermann(case_, drawMode_); });
  SetMemoLines(*Memo1, analysis_->Report);
  DrawViews();
}

void TAckermanForm::DrawViews() {
  for (TPaintBox* box : {PaintBox1, RightPaintBox, LeftPaintBox})
    if (box->isVisible()) box->update();
}

void TAckermanForm::JeantaudCheckBoxClick() {
  if (!Ready()) return;
  // Unticked gives 1; ticked gives 3 for an asymmetric file and 2 for a symmetric one. The mode is
  // set before the layout and the analysis that follow.
  drawMode_ = !JeantaudCheckBox->isChecked() ? 1 : Record.Want_Asymmetric ? 3 : 2;
  ResizeForm();
  if (analysis_) PerformAnalysis();
}

bool TAckermanForm::HaveAnalysis() {
  if (analysis_) return true;
  platform::ShowMessage(kNotFront);
  return false;
}

void TAckermanForm::NetSteerButtonClick() {
  if (!HaveAnalysis()) return;
  for (const std::string& text : NetSteerReport(*analysis_)) platform::ShowMessage(text);
}

void TAckermanForm::CalculusButtonClick() {
  if (!HaveAnalysis()) return;
  for (const std::string& text : CalculusReport(*analysis_)) platform::ShowMessage(text);
}

// Works from the finished analysis and DesignX and leaves analysis_ as it was. On failure both
// labels are hidden, so a centre typed afterwards does not start the design again until the button
// is pressed.
void TAckermanForm::DesignButtonClick() {
  if (!HaveAnalysis()) return;
  tAckermannDesign design;
  const bool designed = DesignTurnCentre(*analysis_, DesignX, design);
  if (designed) {
    LeftToeLabel->setText(QString::fromStdString(RealToText10(design.LeftToe)));
    NetSteerLabel->setText(QString::fromStdString(RealToText10(design.NetSteer)));
  } else {
    platform::ShowMessage("Right ToeSteer is zero: Can not do Ackermann");
  }
  LeftToeLabel->setVisible(designed);
  NetSteerLabel->setVisible(designed);
  PaintBox1->update();
}

#include "moc_ackermann_form.cpp"
