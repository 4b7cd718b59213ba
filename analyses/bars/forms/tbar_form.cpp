/*
 * Compares a T-bar swaybar's points and lengths at design with those at the solved position, in
 * two tables and a drawing. FormActivate resets the controls and, when the record has a T-bar
 * model, calls PerformAnalysis, which fills analysis_, the labels and the list of failed checks.
 * The drawing is painted from Record, analysis_ and the settings in drawing_, which the multiple
 * and the two switches change without a new analysis. Two flags guard this: active_ lets the edit
 * and switch handlers act, and analysed_ says that there is a result to draw or verify.
 */
#include "analyses/bars/forms/tbar_form.h"

#include <QSignalBlocker>

#include "body/vehicle_assembly.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/readable_colours.h"
#include "suspension/solver_model.h"

using namespace bars;

namespace {

constexpr int kFormWidth = 1200, kFormHeight = 820;
constexpr int kMinimumWidth = 640, kMinimumHeight = 616;
// At this width the multiple panel starts at 1120 - 112 = 1008, clear of the dynamic panel, which
// ends at 496 + 480 = 976.
constexpr int kWideFrom = 1120;
// The width is the sum of a margin of 4 and the three columns: 4 + 150 + 230 + 96 = 480. Widening
// a column means widening the panel too.
constexpr int kPanelWidth = 480, kPanelHeight = 280;
constexpr int kRow = 20, kCaptionWidth = 150, kVectorWidth = 230, kLengthWidth = 96;

struct tRowText {
  const char* Caption;
  const char* Name;
};
// The position in this table is the row number, shared with the analysis's point arrays and with
// constants such as kArmRight and kThirdOnBar. Reordering the entries here alone would put
// captions beside the wrong values.
constexpr tRowText kRows[kTbarRows] = {
    {"Base Mid-point / axis", "BaseMid"}, {"Base Right", "BaseRight"},   {"Base Left", "BaseLeft"},
    {"Verify Mid-Point", "VerifyMid"},    {"Arm Mid-point / axis", "ArmMid"}, {"Arm Right", "ArmRight"},
    {"Arm Left", "ArmLeft"},              {"Attach Right", "AttachRight"}, {"Attach Left", "AttachLeft"},
    {"Third Spring on T-bar", "ThirdOnBar"}, {"Third Spring on Chassis", "ThirdOnChassis"}};

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A checked length: its value, and " ERROR" with a red label when it moved.
void ShowChecked(QLabel* label, double value, bool passes) {
  label->setText(Text(ResultText10(value) + (passes ? "" : " ERROR")));
  // White is set on a pass as well, so that a label turned red by an earlier analysis recovers.
  label->setStyleSheet(platform::BackgroundStyle(passes ? Qt::white : Qt::red));
}

}  // namespace

TGeoTbarForm::TGeoTbarForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoTbarForm");
  setWindowTitle("T-bar Analysis");
  resize(kFormWidth, kFormHeight);
  HelpContext = 1227;
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  // Builds one table and records its labels in the arrays passed in, so that PerformAnalysis can
  // fill and hide them by row. Both tables start at the same place; ArrangeTbarControls moves the
  // dynamic one.
  auto makePanel = [this](const char* name, const char* title, std::array<QLabel*, kTbarRows>& values,
                          std::array<QLabel*, kTbarRows>& captions) {
    QWidget* panel = NewPanel(this, name, {8, 8, kPanelWidth, kPanelHeight});
    NewLabel(panel, "", title, {4, 2, kCaptionWidth, kRow});
    for (int k = 0; k < kTbarRows; ++k) {
      // Two row heights are left for the title, so row 0 starts at 40 and row 10 at 240.
      const int top = 2 * kRow + k * kRow;
      captions[static_cast<std::size_t>(k)] = NewLabel(panel, "", kRows[k].Caption, {4, top, kCaptionWidth, kRow});
      // The object name is built from the panel's name without "Panel", the row's name and
      // "Label": StaticPanel and ArmRight give StaticArmRightLabel.
      values[static_cast<std::size_t>(k)] =
          NewLabel(panel, QString(name).remove("Panel") + kRows[k].Name + "Label", "",
                   {4 + kCaptionWidth, top, kVectorWidth, kRow}, tLabelFont::Fixed);
    }
    return panel;
  };
  StaticPanel = makePanel("StaticPanel", "Static (design)", static_, staticCaptions_);
  DynamicPanel = makePanel("DynamicPanel", "Dynamic (solved)", dynamic_, dynamicCaptions_);
  DynamicDescripLabel = NewLabel(DynamicPanel, "DynamicDescripLabel", "", {4 + kCaptionWidth, 2, 320, kRow});
  // Puts a length at the right of the vector column, at x = 4 + 150 + 230 = 384, on the row of the
  // point it belongs to.
  auto lengthLabel = [](QWidget* panel, const char* name, int row) {
    return NewLabel(panel, name, "", {4 + kCaptionWidth + kVectorWidth, 2 * kRow + row * kRow, kLengthWidth, kRow},
                    tLabelFont::Fixed);
  };
  StaticTrigRightLabel = lengthLabel(StaticPanel, "StaticTrigRightLabel", kArmRight);
  StaticTrigLeftLabel = lengthLabel(StaticPanel, "StaticTrigLeftLabel", kArmLeft);
  StaticLengthRightLabel = lengthLabel(StaticPanel, "StaticLengthRightLabel", kAttachRight);
  StaticLengthLeftLabel = lengthLabel(StaticPanel, "StaticLengthLeftLabel", kAttachLeft);
  StaticLengthThirdLabel = lengthLabel(StaticPanel, "StaticLengthThirdLabel", kThirdOnBar);
  TbarTrigLengthLabel = lengthLabel(DynamicPanel, "TbarTrigLengthLabel", kArmMid);
  DynamicTrigRightLabel = lengthLabel(DynamicPanel, "DynamicTrigRightLabel", kArmRight);
  DynamicTrigLeftLabel = lengthLabel(DynamicPanel, "DynamicTrigLeftLabel", kArmLeft);
  DynamicLengthRightLabel = lengthLabel(DynamicPanel, "DynamicLengthRightLabel", kAttachRight);
  DynamicLengthLeftLabel = lengthLabel(DynamicPanel, "DynamicLengthLeftLabel", kAttachLeft);
  DynamicLengthThirdLabel = lengthLabel(DynamicPanel, "DynamicLengthThirdLabel", kThirdOnBar);
  DynamicDiffLabel = lengthLabel(DynamicPanel, "DynamicDiffLabel", kThirdOnChassis);

  DoneButton = NewButton("DoneButton", "&Done", "Close the analysis");
  PlotButton = NewButton("PlotButton", "Debug &Plot", "List the model's parts and show the T-bar part");
  VerifyButton = NewButton("VerifyButton", "&Verify", "Show every check of the T-bar part");
  HelpButton = NewButton("HelpButton", "&Help");
  // The tops are 8, 48, 88 and 128, so the last button ends at 161, just above the multiple panel
  // at 168. The x of 0 is provisional: ArrangeTbarControls moves the buttons to the right edge.
  for (int k = 0; QPushButton* b : {DoneButton, PlotButton, VerifyButton, HelpButton}) b->setGeometry(0, 8 + 40 * k++, 80, 33);

  MultiplePanel = NewPanel(this, "MultiplePanel", {0, 168, 104, 120});
  NewLabel(MultiplePanel, "MultipleLabel", "&Multiple", {0, 0, 100, 18});
  MultipleEdit = new TNumberEdit(MultiplePanel, TNumberEdit::Kind::WholeNumber);
  MultipleEdit->setObjectName("MultipleEdit");
  MultipleEdit->setGeometry(0, 20, 60, 22);
  MultipleUpDown = new TUpDown(Qt::Vertical, MultiplePanel);
  MultipleUpDown->setObjectName("MultipleUpDown");
  MultipleUpDown->setGeometry(62, 18, 20, 26);
  NamePointsCheckBox = new QCheckBox("&Names", MultiplePanel);
  NamePointsCheckBox->setObjectName("NamePointsCheckBox");
  NamePointsCheckBox->setGeometry(0, 50, 100, 22);
  DebugCheckBox = new QCheckBox("De&bug", MultiplePanel);
  DebugCheckBox->setObjectName("DebugCheckBox");
  DebugCheckBox->setGeometry(0, 76, 100, 22);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // analysed_ stays false for a record without a T-bar model, and then nothing is drawn.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (analysed_) DrawTbarViews(Record, analysis_, drawing_, canvas);
  };
  PartsMemo = new QPlainTextEdit(this);
  PartsMemo->setObjectName("PartsMemo");
  PartsMemo->setReadOnly(true);
  PartsMemo->setGeometry(8, 296, 400, 200);
  PartsComboBox = new QComboBox(this);
  PartsComboBox->setObjectName("PartsComboBox");
  PartsComboBox->setGeometry(416, 296, 200, 24);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  connect(VerifyButton, &QPushButton::clicked, this, &TGeoTbarForm::VerifyButtonClick);
  connect(PlotButton, &QPushButton::clicked, this, &TGeoTbarForm::PlotButtonClick);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TGeoTbarForm::MultipleEditChange);
  // Marks text that is not a number in red; drawing_ is untouched, so the picture keeps its last
  // multiple.
  connect(MultipleEdit, &QLineEdit::textChanged, this, [this] {
    if (active_ && !MultipleEdit->HoldsNumber()) MultipleEdit->SetBackground(Qt::red);
  });
  connect(MultipleUpDown, &TUpDown::Click, this, &TGeoTbarForm::MultipleUpDownClick);
  connect(NamePointsCheckBox, &QCheckBox::toggled, this, &TGeoTbarForm::SwitchClick);
  connect(DebugCheckBox, &QCheckBox::toggled, this, &TGeoTbarForm::SwitchClick);
}

void TGeoTbarForm::FormActivate() {
  // Both flags are cleared because the form may be activated again with another record, and the
  // old result must not be drawn or verified for it.
  active_ = analysed_ = false;
  setWindowTitle(Text("T-Bar analysis of " + Record.Suspension_File_Name));
  PartsMemo->hide();
  PartsComboBox->hide();
  PaintBox1->CanvasFont = Font;
  drawing_ = {};
  MultipleEdit->ShowValue(100, "100");
  {
    // With the signals blocked SwitchClick does not run, so drawing_ keeps its own defaults. The
    // states set here have to agree with those defaults.
    const QSignalBlocker names(NamePointsCheckBox), debug(DebugCheckBox);
    NamePointsCheckBox->setChecked(true);
    DebugCheckBox->setChecked(false);
  }
  ArrangeTbarControls();
  // The analysis, its failed checks and why nothing can be drawn: one box.
  platform::InOneBox([this] {
    if (!HasTbarModel(Record)) {
      platform::ShowMessage("T-bar analysis only applies suspensions with a T-bar swaybar.");
      // Leaves the lambda only: active_ is still set below, while analysed_ stays false, so
      // painting and Verify do nothing.
      return;
    }
    PerformAnalysis();
    // A track of 0 stops the drawing alone. The tables and checks are already filled by this
    // point.
    if (!TbarViewsDrawable(Record))
      platform::ShowMessage("The loaded track is 0: the T-bar views have no scale and are not drawn.");
  });
  active_ = true;
}

// An unsolved bar is reported and the tables are still filled, so the values on view have to be
// read together with that message.
void TGeoTbarForm::PerformAnalysis() {
  ++analyses_;
  analysis_ = AnalyseTbar(Record);
  if (!analysis_.Solved) platform::ShowMessage(analysis_.NotClosed);
  const auto vector = [](const t3Dpoint& p) { return Text(ResultVectorText10(p)); };
  for (int k = 0; k < kTbarRows; ++k) {
    static_[static_cast<std::size_t>(k)]->setText(vector(analysis_.Static[static_cast<std::size_t>(k)]));
    dynamic_[static_cast<std::size_t>(k)]->setText(vector(analysis_.Dynamic[static_cast<std::size_t>(k)]));
  }
  const auto& st = analysis_.StaticLength;
  const auto& dy = analysis_.DynamicLength;
  const auto& ok = analysis_.LengthPasses;
  StaticTrigRightLabel->setText(Text(ResultText10(st[kTrigRight])));
  StaticTrigLeftLabel->setText(Text(ResultText10(st[kTrigLeft])));
  StaticLengthRightLabel->setText(Text(ResultText10(st[kLinkRight])));
  StaticLengthLeftLabel->setText(Text(ResultText10(st[kLinkLeft])));
  StaticLengthThirdLabel->setText(Text(ResultText10(analysis_.StaticThird)));
  DynamicDescripLabel->setText(Text(analysis_.Description));
  TbarTrigLengthLabel->setText(Text(ResultText10(analysis_.TrigLength)));
  // The two trig and the two link lengths carry a pass flag each, and a failed one shows " ERROR"
  // on red. The third spring's length has no flag and is shown with its change instead.
  ShowChecked(DynamicTrigRightLabel, dy[kTrigRight], ok[kTrigRight]);
  ShowChecked(DynamicTrigLeftLabel, dy[kTrigLeft], ok[kTrigLeft]);
  ShowChecked(DynamicLengthRightLabel, dy[kLinkRight], ok[kLinkRight]);
  ShowChecked(DynamicLengthLeftLabel, dy[kLinkLeft], ok[kLinkLeft]);
  DynamicLengthThirdLabel->setText(Text(ResultText10(analysis_.DynamicThird)));
  // Dynamic minus static, so a shortened spring is negative: 10 at design and 9.25 solved give
  // -0.75. Without a solution, -99 is shown in place of a difference.
  DynamicDiffLabel->setText(
      Text(ResultText10(analysis_.Solved ? analysis_.DynamicThird - analysis_.StaticThird : -99.0)));
  const bool third = analysis_.ThirdSpring;
  // Without a third spring its two rows vanish from both tables, captions included. setVisible is
  // called with either value, so the rows return when a later record has the spring.
  for (const int row : {kThirdOnBar, kThirdOnChassis})
    for (auto* rows : {&static_, &dynamic_, &staticCaptions_, &dynamicCaptions_})
      (*rows)[static_cast<std::size_t>(row)]->setVisible(third);
  for (QLabel* label : {StaticLengthThirdLabel, DynamicLengthThirdLabel, DynamicDiffLabel}) label->setVisible(third);

  // With false the messages are limited to failed checks; VerifyButtonClick passes true to get
  // them all.
  for (const std::string& text : ShownTbarChecks(analysis_, false)) platform::ShowMessage(text);
  // Set before the repaint is asked for, since the paint handler draws nothing while it is false.
  analysed_ = true;
  PaintBox1->Invalidate();
}

void TGeoTbarForm::VerifyButtonClick() {
  if (!analysed_) return;
  platform::InOneBox([this] {
    for (const std::string& text : ShownTbarChecks(analysis_, true)) platform::ShowMessage(text);
  });
}

// Lists the model's parts, looks for the T-bar among them and shows that part in 3D. The memo and
// the combo box are on view only while this runs and are hidden again at the end.
void TGeoTbarForm::PlotButtonClick() {
  const tKinematicModel* model = Record.Model.get();
  PartsMemo->show();
  PartsComboBox->show();
  PartsMemo->clear();
  PartsComboBox->clear();
  std::vector<std::string> lines, items, said;
  // Without a model or a vehicle both lists stay empty, and the search below runs on an empty
  // list.
  if (model && model->pVehicle) model->pVehicle->ListBodyParts(lines, items);
  for (const std::string& line : lines) PartsMemo->appendPlainText(Text(line));
  for (const std::string& item : items) PartsComboBox->addItem(Text(item));
  const int number = TbarPartNumber(items, said);
  platform::InOneBox([&] {
    for (const std::string& text : said) platform::ShowMessage(text);
    if (number < 0) platform::ShowMessage("Tbar part number is " + std::to_string(number));
  });
  // Relies on TbarPartNumber giving a negative number for an empty list, because model is used
  // here without another null test.
  if (number >= 0) model->pVehicle->View3dPart(number);
  PartsMemo->hide();
  PartsComboBox->hide();
}

void TGeoTbarForm::MultipleEditChange(double value) {
  if (!active_) return;
  // A multiple below 1 is marked red and not taken, so the drawing keeps the previous one.
  if (value < 1) {
    MultipleEdit->SetBackground(Qt::red);
    return;
  }
  drawing_.Multiple = static_cast<int>(value);
  PaintBox1->Invalidate();
}

void TGeoTbarForm::MultipleUpDownClick(bool up) {
  // Steps from the multiple in use, not from the text in the edit, so a rejected entry is replaced
  // by a valid number. The text is padded to four characters: 90 becomes "  90".
  drawing_.Multiple = StepTbarMultiple(drawing_.Multiple, up);
  MultipleEdit->ShowValue(drawing_.Multiple, QString::number(drawing_.Multiple).rightJustified(4));
  PaintBox1->Invalidate();
}

void TGeoTbarForm::SwitchClick() {
  if (!active_) return;
  // Both switches are read whichever was clicked, which lets the two boxes share one handler.
  drawing_.NamePoints = NamePointsCheckBox->isChecked();
  drawing_.Debug = DebugCheckBox->isChecked();
  PaintBox1->Invalidate();
}

// The drawing exists only on a wide form: a narrow one stacks the dynamic panel under
// the static one where the drawing would be.
void TGeoTbarForm::ArrangeTbarControls() {
  const int w = width(), h = height();
  for (QPushButton* b : {DoneButton, PlotButton, VerifyButton, HelpButton}) b->move(w - 88, b->y());
  const bool wide = w >= kWideFrom;
  // The gaps are 8 pixels either way: 8 + 480 + 8 = 496 beside the static panel, or 8 + 280 + 8 =
  // 296 below it. Changing the panel size means changing these numbers.
  DynamicPanel->move(wide ? 496 : 8, wide ? 8 : 296);
  MultiplePanel->move(w - 112, MultiplePanel->y());
  // The multiple and the switches act on the drawing alone, so they are hidden along with it.
  MultiplePanel->setVisible(wide);
  // At 1200 by 820 the drawing is 1171 by 476. std::max keeps a very small form from giving a
  // negative size.
  PaintBox1->setGeometry(8, 296, std::max(0, w - 29), std::max(0, h - 344));
  PaintBox1->setVisible(wide);
}

#include "moc_tbar_form.cpp"
