/*
 * Lets the user set a canvas size and font, starting from sizes the opener puts in the public
 * fields. FormActivate fills the labels and edits from those fields, and accepted edits go
 * straight back into them, so "Done" has nothing to copy and only closes the form. The opener
 * reads the results from the same fields.
 */
#include "mainwindow/shell/forms/printer_canvas_setup_form.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/modal.h"

namespace {

constexpr int kLongestSize = 5;  // characters: up to 99,999 printer pixels

// The printable area, inside the margins, in pixels at the printer's own resolution: 8 inches at
// 600 dots per inch make 4800.
QSize DefaultPrinterPage() {
  QPrinter printer(QPrinter::HighResolution);
  return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

}  // namespace

TPrinterCanvasSetupForm::TPrinterCanvasSetupForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("PrinterCanvasSetupForm");
  setWindowTitle("Printer Canvas Setup");
  const auto label = [this](const char* name) {
    auto* created = new QLabel(this);
    created->setObjectName(name);
    return created;
  };
  ScreenLabel = label("ScreenLabel");
  PrinterLabel = label("PrinterLabel");
  OriginalWidthLabel = label("OriginalWidthLabel");
  OriginalHeightLabel = label("OriginalHeightLabel");
  // Both edits take whole numbers, and the length limit keeps what is typed well within an int.
  const auto sizeEdit = [this](const char* name) {
    auto* edit = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
    edit->setObjectName(name);
    edit->setMaxLength(kLongestSize);
    return edit;
  };
  CanvasWidthEdit = sizeEdit("CanvasWidthEdit");
  CanvasHeightEdit = sizeEdit("CanvasHeightEdit");
  FontButton = NewButton("FontButton", "&Font");
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SetEnterButton(DoneButton);

  auto* grid = new QGridLayout(this);
  grid->addWidget(ScreenLabel, 0, 0, 1, 2);
  grid->addWidget(new QLabel("Canvas width", this), 1, 0);
  grid->addWidget(CanvasWidthEdit, 1, 1);
  grid->addWidget(OriginalWidthLabel, 1, 2);
  grid->addWidget(new QLabel("Canvas height", this), 2, 0);
  grid->addWidget(CanvasHeightEdit, 2, 1);
  grid->addWidget(OriginalHeightLabel, 2, 2);
  grid->addWidget(PrinterLabel, 3, 0, 1, 3);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(FontButton);
  buttons->addWidget(DoneButton);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 3, 4, 1);

  // Stored with each accepted edit, not on "Done"; text that does not read leaves the last
  // accepted size in place.
  connect(CanvasWidthEdit, &TNumberEdit::ValueEdited, this, [this](double value) { CanvasWidth = int(value); });
  connect(CanvasHeightEdit, &TNumberEdit::ValueEdited, this, [this](double value) { CanvasHeight = int(value); });
  connect(FontButton, &QPushButton::clicked, this, &TPrinterCanvasSetupForm::FontButtonClick);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  resize(400, 160);
}

void TPrinterCanvasSetupForm::FormActivate() {
  CentreOnScreen();
  // The default printer is asked only when the opener gave no page size.
  const QSize page = PrinterPage.isEmpty() ? DefaultPrinterPage() : PrinterPage;
  const auto number = [](int value) { return QString::number(value); };
  ScreenLabel->setText("Screen is " + number(ScreenWidth) + " by " + number(ScreenHeight));
  // The "Originally" labels must be set before the sizes are replaced below. With a width of 0 and
  // a page 4800 wide, the label reads "Originally 0" while the edit shows 4800.
  OriginalWidthLabel->setText("Originally " + number(CanvasWidth));
  OriginalHeightLabel->setText("Originally " + number(CanvasHeight));
  PrinterLabel->setText("Printer is " + number(page.width()) + " by " + number(page.height()));
  // The field itself is changed, so the opener gets the page size even if the user edits nothing.
  if (CanvasWidth <= 0) CanvasWidth = page.width();
  if (CanvasHeight <= 0) CanvasHeight = page.height();
  CanvasWidthEdit->ShowValue(CanvasWidth, number(CanvasWidth));
  CanvasHeightEdit->ShowValue(CanvasHeight, number(CanvasHeight));
}

void TPrinterCanvasSetupForm::FontButtonClick() {
  QFontDialog dialog(CanvasFont, this);
  dialog.setObjectName("FontDialog1");
  // Has to be set before the dialog is shown; it makes Qt draw its own dialog instead of the
  // platform's.
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  // Any other way of closing the dialog leaves CanvasFont as it was.
  if (platform::ShowModal(dialog) == QDialog::Accepted) CanvasFont = dialog.currentFont();
}

#include "moc_printer_canvas_setup_form.cpp"
