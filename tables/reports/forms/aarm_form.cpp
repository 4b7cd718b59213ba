/*
 * Builds and runs a dialog that shows one A-arm's points, lengths and picture. The constructor
 * makes the controls once, while FormActivate loads the analysis from Record, which the opener
 * must have filled by then. Picking an arm goes through Analysis.Pick, and ShowTexts then copies
 * the resulting texts to the labels and asks for a repaint. Screen and printer share
 * DrawAarmGraphic, so both show the same flattened arm. The flag ready_ holds back painting and
 * clicks while the form sets its own controls.
 */
#include "tables/reports/forms/aarm_form.h"

#include <QGridLayout>

#include "core/form_state_strings.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/forms/report_form_states.h"
#include "tables/reports/forms/report_picture_print.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpContext = 3600;
// Height of one text row in both panels; the length panel's height and row positions are derived
// from it.
constexpr int kRow = 18;

}  // namespace

TGeoAarmForm::TGeoAarmForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoAarmForm");
  setWindowTitle("A-Arm analysis");
  resize(kFormWidth, kFormHeight);
  HelpContext = kHelpContext;
  KeepStateIn(FormStateString("GeoAntisParms"));
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  QFont font10 = font();
  font10.setPointSize(10);
  setFont(font10);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  // Runs whenever the box needs painting, which may be before the first activation, so it checks
  // that the form is ready and the analysis allows a picture.
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_ && Analysis.Allowed())
      DrawAarmGraphic(Analysis.Flat, Record.Track_Loaded, Record.Suspension_File_Name, canvas, canvas.Width(),
                      canvas.Height());
  };

  QStringList items;
  // The item's index is what AarmRadioGroupClick hands to Pick, so the group has to keep the order
  // of kAarmPicks.
  for (const tAarmPick& pick : kAarmPicks) items << pick.Item;
  AarmRadioGroup = NewGroup(this, "AarmRadioGroup", "Pick A-arm", items, {8, 8, 120, 105});

  AarmPanel = NewPanel(this, "AarmPanel", {136, 8, 400, 105});
  // The point names in one column and their figures in the next, with the axis heads at
  // the top of the figures' column: heads and figures are texts of one pitch that end
  // their words at the same characters, so each head stands over its figures whatever
  // room the names take.
  auto* rowsGrid = new QGridLayout(AarmPanel);
  rowsGrid->setContentsMargins(2, 2, 2, 2);
  rowsGrid->setHorizontalSpacing(2);
  rowsGrid->setVerticalSpacing(0);
  rowsGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // An empty caption gives a label no height of its own to rely on; the minimum keeps the rows
  // evenly spaced before the texts arrive.
  const auto fixed = [this, rowsGrid](const char* name, const char* caption, int row, int column) {
    QLabel* label = NewLabel(AarmPanel, name, caption, {}, tLabelFont::Fixed);
    label->setMinimumHeight(kRow);
    rowsGrid->addWidget(label, row, column);
    return label;
  };
  TitleLabel = NewLabel(AarmPanel, "TitleLabel", "", {});
  TitleLabel->setMinimumHeight(kRow);
  rowsGrid->addWidget(TitleLabel, 0, 0, 1, 2);
  TitleAxisLabel = fixed("TitleAxisLabel", "    X-Axis     Y-Axis     Z-Axis", 1, 1);
  // Each entry holds the addresses of two member pointers, so the loop both creates the labels and
  // stores them in the form. They take grid rows 2 to 6, under the title and the axis heads, and
  // ResizeForm hides the last two when they are not needed.
  const struct {
    QLabel** name;
    QLabel** value;
    const char* nameObject;
    const char* valueObject;
  } rows[] = {{&ForewardLabel, &ForeValueLabel, "ForewardLabel", "ForeValueLabel"},
              {&BallJointLabel, &BallValueLabel, "BallJointLabel", "BallValueLabel"},
              {&RearwardLabel, &RearValueLabel, "RearwardLabel", "RearValueLabel"},
              {&SecondBJLabel, &SecondBJvalueLabel, "SecondBJLabel", "SecondBJvalueLabel"},
              {&InstantCenterLabel, &InstanceCenterValueLabel, "InstantCenterLabel", "InstanceCenterValueLabel"}};
  int row = 2;
  for (const auto& line : rows) {
    *line.name = fixed(line.nameObject, "", row, 0);
    *line.value = fixed(line.valueObject, "", row, 1);
    ++row;
  }
  // Set once here, because ShowTexts fills only this row's value.
  InstantCenterLabel->setText("Instant Center / projected BJ");

  LengthPanel = NewPanel(this, "LengthPanel", {8, 120, 528, 4 * kRow + 4});
  // Places a label by column and row: column 1, row 2 stands at x = 2 + 264 = 266 and y = 2 + 36 =
  // 38. The perpendicular in row 3 has no check length beside it.
  const auto length = [this](const char* name, int column, int row) {
    return NewLabel(LengthPanel, name, "", {2 + 264 * column, 2 + row * kRow, 260, kRow}, tLabelFont::Fixed);
  };
  ForewardLengthLabel = length("ForewardLengthLabel", 0, 0);
  RearwardLengthLabel = length("RearwardLengthLabel", 0, 1);
  CrossLengthLabel = length("CrossLengthLabel", 0, 2);
  PerpLengthLabel = length("PerpLengthLabel", 0, 3);
  CheckForewardLabel = length("CheckForewardLabel", 1, 0);
  CheckRearwardLabel = length("CheckRearwardLabel", 1, 1);
  CheckCrossLabel = length("CheckCrossLabel", 1, 2);

  ButtonPanel = NewPanel(this, "ButtonPanel", {kFormWidth - 96, 8, 89, 120});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  PrintButton = NewButton("PrintButton", "&Print");
  HelpButton = NewButton("HelpButton", "&Help");
  int top = 0;
  for (QPushButton* button : {DoneButton, PrintButton, HelpButton}) {
    // The button's position counts from its parent, so it joins the panel before it is placed. The
    // tops are 0, 40 and 80, and the last button ends at 113 within the panel's 120.
    button->setParent(ButtonPanel);
    button->setGeometry(0, top, 89, 33);
    top += 40;
  }
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  connect(PrintButton, &QPushButton::clicked, this, &TGeoAarmForm::PrintButtonClick);
  connect(AarmRadioGroup, &TRadioGroup::Click, this, &TGeoAarmForm::AarmRadioGroupClick);
}

void TGeoAarmForm::FormActivate() {
  ready_ = false;
  setWindowTitle(QString::fromStdString("A-Arm analysis of " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  // Done while ready_ is false, so a click signal from this change returns at once instead of
  // picking an arm before the new record is analysed.
  AarmRadioGroup->SetItemIndex(0);
  ready_ = true;
  // The layout depends on the record's suspension type, so it is renewed at each activation and
  // not only when the window changes size.
  ResizeForm();
  platform::InOneBox([this] { Analysis.Activate(Record); });
  ShowTexts();
}

void TGeoAarmForm::ResizeForm() {
  // Keeps the 89 pixel panel 7 pixels from the right edge.
  ButtonPanel->move(width() - 96, ButtonPanel->y());
  // An arm of two links shows its second joint and the virtual one in two more rows.
  const bool two = Record.FiveLink_Type || Record.MultiLinkStrut_Type;
  const int panelHeight = two ? 153 : 105;
  AarmPanel->resize(AarmPanel->width(), panelHeight);
  // The length panel stays 7 pixels under the arm panel: its top is 8 + 105 + 7 = 120, or 168 with
  // the two extra rows.
  LengthPanel->move(8, 8 + panelHeight + 7);
  for (QLabel* label : {SecondBJLabel, SecondBJvalueLabel, InstantCenterLabel, InstanceCenterValueLabel})
    label->setVisible(two);
  // The two tops differ by 48, as the panel heights do (153 - 105), so the gap above the picture
  // stays the same. A change to one pair needs the same change in the other.
  const int paintTop = two ? 304 : 256;
  PaintBox1->setGeometry(8, paintTop, width() - 31, height() - paintTop - 47);
}

// Shows whatever the analysis holds at present, so it must follow each Activate or Pick. The rows
// hidden by ResizeForm are filled too, which does no harm.
void TGeoAarmForm::ShowTexts() {
  const tAarmTexts& t = Analysis.Texts;
  const auto show = [](QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); };
  show(TitleLabel, t.Title);
  show(ForewardLabel, t.ForewardName);
  show(BallJointLabel, t.BallJointName);
  show(RearwardLabel, t.RearwardName);
  show(SecondBJLabel, t.SecondName);
  show(ForeValueLabel, t.ForeValue);
  show(BallValueLabel, t.BallValue);
  show(RearValueLabel, t.RearValue);
  show(SecondBJvalueLabel, t.SecondValue);
  show(InstanceCenterValueLabel, t.VirtualValue);
  show(ForewardLengthLabel, t.ForewardLength);
  show(RearwardLengthLabel, t.RearwardLength);
  show(CrossLengthLabel, t.CrossLength);
  show(PerpLengthLabel, t.PerpLength);
  show(CheckForewardLabel, t.CheckForeward);
  show(CheckRearwardLabel, t.CheckRearward);
  show(CheckCrossLabel, t.CheckCross);
  PaintBox1->update();
}

void TGeoAarmForm::AarmRadioGroupClick() {
  if (!ready_) return;
  const int item = AarmRadioGroup->ItemIndex();
  int picked = item;
  // Pick returns the arm actually in force, which may differ from the one asked for.
  platform::InOneBox([&] { picked = Analysis.Pick(item); });
  if (picked != item) {
    // A strut's upper item keeps the arm picked before, and the group says so.
    ready_ = false;
    // With ready_ off, a click signal raised by this correction does not start another pick.
    AarmRadioGroup->SetItemIndex(picked);
    ready_ = true;
  }
  ShowTexts();
}

// Does not print when the analysis allows no picture. The page's own width and height replace
// those of the paint box, so the drawing is made for the page and not enlarged from the screen.
void TGeoAarmForm::PrintButtonClick() {
  if (Analysis.Allowed())
    PrintPicture(this, Font, [this](platform::Canvas& canvas, int W, int H) {
      DrawAarmGraphic(Analysis.Flat, Record.Track_Loaded, Record.Suspension_File_Name, canvas, W, H);
    });
  PaintBox1->update();
}

#include "moc_aarm_form.cpp"
