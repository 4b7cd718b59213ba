/*
 * Lays out a fixed grid of colour boxes, check boxes and custom-colour buttons, and turns a click
 * on a box into the colour number handed back to the caller. FormActivate copies the vivid flags
 * into workingFlags_, the check box handlers edit that copy, and PaintBoxClick writes it back to
 * VividColors; Cancel leaves the global flags alone. Slot 0 of the flags is the master switch,
 * slots 1 to 15 belong to the colours. changeHandling_ separates the user's clicks from check box
 * changes made by the code.
 */
#include "core/forms/palette_form.h"

#include <QAction>
#include <QColorDialog>

#include "core/color_of_number.h"
#include "core/program_options.h"
#include "core/vivid_colors.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"

namespace {

// The text drawn in each box, blanks included.
const std::map<int, std::string>& BoxTexts() {
  // The keys jump from 15 to 21, and PaintBoxPaint looks a text up with at(), which throws for a
  // number missing here. A box added under a new number needs its entry in this table first.
  static const std::map<int, std::string> texts{
      {1, " Blue"},    {2, "Green"},   {3, " Aqua"},    {4, " Red"},     {5, "Purple"},  {6, " Navy"},
      {7, " Gray"},    {8, " DkGray"}, {9, " Teal"},    {10, " Lime"},   {11, "Silver"}, {12, "Maroon"},
      {13, "Fuchsia"}, {14, "Yellow"}, {15, "Black"},   {21, "Olive"},   {22, "Tire"},   {23, "Orange"},
      {24, "Tan"},     {25, "Custom1"}, {26, "Custom2"}, {27, "Custom3"}, {28, "Custom4"},
  };
  return texts;
}

// Gives the address of the option itself, so a write through it changes ProgramOptions directly.
// custom must be 1 to 4: it becomes index custom - 1 with no check, and 1 yields clCustom1.
platform::Color* CustomColor(int custom) {
  tProgramOptions& o = ProgramOptions;
  platform::Color* const colors[] = {&o.clCustom1, &o.clCustom2, &o.clCustom3, &o.clCustom4};
  return colors[custom - 1];
}

constexpr int kBoxWidth = 73, kBoxHeight = 33, kRowPitch = 40;
constexpr int kTop = 8, kFirstColumn = 28, kSecondColumn = 120, kCustomColumn = 216, kCustomButtons = 300;

// Rows count from 0: row 7 starts at 8 + 7 * 40 = 288, and a box 33 high leaves a gap of 7 before
// the next row.
int RowTop(int row) { return kTop + row * kRowPitch; }

}  // namespace

TPaletteForm::TPaletteForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("PaletteForm");
  setWindowTitle("Color Choice");
  HelpContext = 3300;

  // number is captured by value, so a box keeps its own after the loop moves on. The entry in
  // boxes_ is what lets FormActivate, the repaints and ColorBox reach it.
  auto addBox = [this](int number, const QString& name, int left, int top) {
    auto* box = new TPaintBox(this);
    box->setObjectName(name);
    box->setGeometry(left, top, kBoxWidth, kBoxHeight);
    box->OnPaint = [this, number](platform::Canvas& canvas) { PaintBoxPaint(number, canvas); };
    connect(box, &TPaintBox::Click, this, [this, number] { PaintBoxClick(number); });
    boxes_[number] = box;
  };
  // Colours 1 to 8 in the first column with their check boxes on the left, 9 to 15
  // in the second with the check boxes on the right.
  for (int number = 1; number <= 15; ++number) {
    const bool first = number <= 8;
    // Colour 8 lands in row 7 of the first column, colour 15 in row 15 - 9 = 6 of the second. That
    // leaves row 7 of the second column to the Cancel button.
    const int top = RowTop(first ? number - 1 : number - 9);
    const int left = first ? kFirstColumn : kSecondColumn;
    addBox(number, QString("PaintBox%1").arg(number), left, top);
    auto* check = new QCheckBox(this);
    check->setObjectName(QString("CheckBox%1").arg(number));
    check->setGeometry(first ? left - 20 : left + kBoxWidth + 4, top + 8, 18, 18);
    connect(check, &QCheckBox::toggled, this, [this, number] { CheckBoxClick(number); });
    checkBoxes_[number] = check;
  }
  // For k = 3 a pass adds box 23 in row 8 + 2 / 2 = 9 of the first column, box 27 in row 2 of the
  // custom column, and the Custom3 button beside it.
  for (int k = 1; k <= 4; ++k) {
    const int row = 8 + (k - 1) / 2;
    addBox(20 + k, QString("PaintBoxEx%1").arg(k), (k % 2) ? kFirstColumn : kSecondColumn, RowTop(row));
    addBox(24 + k, QString("PaintBoxCustom%1").arg(k), kCustomColumn, RowTop(k - 1));
    auto* button = NewButton(qPrintable(QString("Custom%1Button").arg(k)), QString("Custom &%1").arg(k));
    button->setGeometry(kCustomButtons, RowTop(k - 1) + 4, 80, 25);
    connect(button, &QPushButton::clicked, this, [this, k] { CustomButtonClick(k); });
    customButtons_[k - 1] = button;
  }
  CancelButton = NewButton("CancelButton", "Cancel", "Do not change color");
  CancelButton->setGeometry(kSecondColumn, RowTop(7) + 4, kBoxWidth, 25);
  connect(CancelButton, &QPushButton::clicked, this, &TPaletteForm::CancelButtonClick);
  SetEscapeButton(CancelButton);
  VividColorsCheckBox = new QCheckBox("&Vivid Colors", this);
  VividColorsCheckBox->setObjectName("VividColorsCheckBox");
  connect(VividColorsCheckBox, &QCheckBox::toggled, this, &TPaletteForm::VividColorsCheckBoxClick);

  // The pop-up menu names colours 1 to 15.
  const struct {
    const char* name;
    const char* caption;
  } items[] = {{"Blue1", "&Blue"},     {"Green1", "&Green"},  {"Aqua1", "&Aqua"},     {"Red1", "&Red"},
               {"Purple1", "&Purple"}, {"navyN", "&Navy"},    {"Gray1", "&Gray"},     {"Darkgray1", "&Dark gray"},
               {"Teal1", "&Teal"},     {"Lime1", "&Lime"},    {"Silver1", "&Silver"}, {"Maroon1", "&Maroon"},
               {"Fuchsia1", "&Fuchsia"}, {"Yellow1", "&Yellow"}, {"Black1", "Blac&k"}};
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // An entry goes through PaintBoxClick just like its box, so items must stay in the order of the
  // colour numbers: items[7], Dark gray, picks 8.
  for (int number = 1; number <= 15; ++number) {
    auto* item = new QAction(items[number - 1].caption, this);
    item->setObjectName(items[number - 1].name);
    connect(item, &QAction::triggered, this, [this, number] { PaintBoxClick(number); });
    addAction(item);
    if (number == 8) {
      auto* separator = new QAction(this);
      separator->setSeparator(true);
      addAction(separator);
    }
  }
}

void TPaletteForm::FormActivate() {
  // setChecked emits toggled when a state changes, and the handlers would take that for a click:
  // they would write to workingFlags_ and might even ask the question about vivid colours while
  // the form is still being filled.
  changeHandling_ = false;
  workingFlags_ = VividColors.VividColorFlags;
  for (int number = 21; number <= 28; ++number) boxes_[number]->setVisible(ShowExtraColors);
  for (auto* button : customButtons_) button->setVisible(ShowExtraColors);
  if (ShowExtraColors) {
    setFixedSize(392, 480);
    VividColorsCheckBox->setGeometry(kFirstColumn, 416, 160, 25);
  } else {
    // Without the extra colours the vivid check box moves up to 336, into the space of the hidden
    // row 8.
    setFixedSize(248, 401);
    VividColorsCheckBox->setGeometry(kFirstColumn, 336, 160, 25);
  }
  CentreOnScreen();
  VividColorsCheckBox->setChecked(workingFlags_[0]);
  for (int number = 1; number <= 15; ++number) checkBoxes_[number]->setChecked(workingFlags_[number]);
  for (auto& [number, box] : boxes_) box->update();
  changeHandling_ = true;
}

void TPaletteForm::FormDeactivate() { changeHandling_ = false; }

// Tells whether a box gets the red diagonal. Nothing is struck while the master switch is off;
// with it on, an unmarked colour is struck, and so is any number above 15. Testing number > 15
// first also keeps 21 to 28 from indexing the 16 flags.
bool TPaletteForm::Struck(int number) const {
  if (!workingFlags_[0]) return false;
  return number > 15 || !workingFlags_[number];
}

void TPaletteForm::PaintBoxPaint(int number, platform::Canvas& canvas) {
  const std::string& name = BoxTexts().at(number);
  boxes_[number]->setToolTip(QString::fromStdString("Choose " + name));
  const platform::Color background = ColorOfNumber(BackColorNumber);
  const platform::Color color = ColorOfNumber(number);
  const int width = canvas.Width(), height = canvas.Height();

  canvas.brush = {background, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, width, height});
  // A colour that would not show on the background is drawn in white, and says so.
  const bool invisible = color == background;
  const platform::Color ink = invisible ? platform::colors::White : color;
  canvas.brush.style = platform::BrushStyle::Clear;
  if (number == ColorNumber) {
    // A pen 5 wide reaches about 2 pixels to either side of its path, so the inset of 2 keeps the
    // thick frame inside the box.
    canvas.pen = {ink, 5, platform::PenStyle::Solid};
    canvas.Rectangle({2, 2, width - 2, height - 2});
  } else {
    canvas.pen = {ink, 1, platform::PenStyle::Solid};
    canvas.Rectangle({0, 0, width, height});
  }
  canvas.font.color = ink;
  canvas.TextOut(10, 5, invisible ? "White" : name);
  if (Struck(number)) {
    canvas.pen = {{255, 0, 0}, 1, platform::PenStyle::Solid};
    canvas.MoveTo(0, 0);
    canvas.LineTo(width - 1, height - 1);
  }
  canvas.pen.width = 1;
}

void TPaletteForm::PaintBoxClick(int number) {
  // The numbers are compared here, not the colours as in PaintBoxPaint. With BackColorNumber 4, a
  // click on box 4 gives 0 and one on box 5 gives 5.
  ColorNumber = number == BackColorNumber ? 0 : number;
  VividColors.VividColorFlags = workingFlags_;
  CloseForm(QDialog::Accepted);
}

void TPaletteForm::CancelButtonClick() {
  ColorNumber = -1;
  CloseForm(QDialog::Rejected);
}

void TPaletteForm::CheckBoxClick(int number) {
  if (!changeHandling_) return;
  workingFlags_[number] = checkBoxes_[number]->isChecked();
  boxes_[number]->update();
}

void TPaletteForm::VividColorsCheckBoxClick() {
  if (!changeHandling_) return;
  workingFlags_[0] = VividColorsCheckBox->isChecked();
  // The question comes up just when the switch goes on with none of the 15 colours marked, a state
  // in which Struck would cross out every box.
  bool anyVivid = false;
  for (int number = 1; number <= 15; ++number) anyVivid = anyVivid || workingFlags_[number];
  if (workingFlags_[0] && !anyVivid &&
      platform::AskYesNo(platform::Lines({"Palette: There are no colors marked as Vivid.",
                                          "Do you want to mark ALL colors as vivid?"}))) {
    // The flags are set directly, so CheckBoxClick need not run for the 15 setChecked calls; the
    // loop at the end repaints the boxes.
    changeHandling_ = false;
    for (int number = 1; number <= 15; ++number) {
      workingFlags_[number] = true;
      checkBoxes_[number]->setChecked(true);
    }
    changeHandling_ = true;
  }
  for (auto& [number, box] : boxes_) box->update();
}

// Custom colour 1 belongs to box 25, hence 24 + custom. A dialog that is not accepted leaves the
// option untouched.
void TPaletteForm::CustomButtonClick(int custom) {
  QColorDialog dialog(this);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  *CustomColor(custom) = platform::FromQColor(dialog.currentColor());
  boxes_[24 + custom]->update();
}

#include "moc_palette_form.cpp"
