/*
 * Keeps the five length changes and the drawing multiplier in setup_ and redraws the sketch
 * whenever an edit or the up-down alters them. The caller fills Record and Setup before showing
 * the form; activation reads both, and the edits then work on setup_ alone. Setup is written only
 * by Compute, so a caller must look at Accepted before using it. Screen and print share one
 * drawing routine and differ in the canvas they pass.
 */
#include "analyses/setup/forms/rear_axle_setup_form.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "core/form_state_strings.h"
#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "core/forms/printed_page.h"
#include "core/forms/up_down.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr const char* kEditNames[kRearSetupLengths] = {"Link1Edit", "Link2Edit", "Link3Edit", "Link4Edit",
                                                      "LateralEdit"};
constexpr const char* kCaptions[kRearSetupLengths] = {"Link &1", "Link &2", "Link &3", "Link &4", "&Lateral"};

QString MultiplierText(int multiplier) { return QString::fromStdString(FixedPointText(multiplier, 4, 0)); }

}  // namespace

TGeoVuduzIdirForm::TGeoVuduzIdirForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoVuduzIdirForm");
  setWindowTitle("GeoVuduzIdirForm");
  resize(kWidth, kHeight);
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  SetMinimumSizeWarning(kWidth, kHeight);
  for (int k = 0; k < kRearSetupLengths; ++k) {
    auto* edit = new TNumberEdit(this);
    edit->setObjectName(kEditNames[k]);
    edit->setGeometry(80, 8 + 32 * k, 96, 21);
    auto* label = new QLabel(kCaptions[k], this);
    label->setBuddy(edit);
    label->setGeometry(8, 10 + 32 * k, 64, 17);
    LinkEdits[static_cast<std::size_t>(k)] = edit;
    // The handler keeps its own copy of k, so each edit goes on writing to its own slot of Lengths
    // after the loop has ended.
    connect(edit, &TNumberEdit::ValueEdited, this, [this, k](double value) {
      setup_.Lengths[static_cast<std::size_t>(k)] = value;
      PaintRearSetup();
    });
  }
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // A paint request can come from the window system before activation has read the record, so
    // the box draws nothing until painting_ is on.
    if (painting_) DrawRearSetup(canvas, Record, setup_, links_, width());
  };
  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  ButtonPanel->resize(88, 96);
  ComputeButton = new QPushButton("Co&mpute", ButtonPanel);
  ComputeButton->setObjectName("ComputeButton");
  ComputeButton->setGeometry(0, 0, 75, 25);
  CancelButton = new QPushButton("Cancel", ButtonPanel);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setGeometry(0, 32, 75, 25);
  PrintButton = new QPushButton("&Print", ButtonPanel);
  PrintButton->setObjectName("PrintButton");
  PrintButton->setGeometry(0, 64, 75, 25);
  // Makes Cancel the button for Escape, so leaving that way runs the same handler and Accepted
  // ends up false.
  SetEscapeButton(CancelButton);
  MultiplierPanel = new QWidget(this);
  MultiplierPanel->setObjectName("MultiplierPanel");
  MultiplierPanel->resize(88, 25);
  MultipleEdit = new TNumberEdit(MultiplierPanel, TNumberEdit::Kind::WholeNumber);
  MultipleEdit->setObjectName("MultipleEdit");
  MultipleEdit->SetWholeNumberRange(1, 100000);
  MultipleEdit->setGeometry(0, 0, 56, 21);
  MultipleUpDown = new TUpDown(Qt::Vertical, MultiplierPanel);
  MultipleUpDown->setObjectName("MultipleUpDown");
  MultipleUpDown->setGeometry(58, 0, 17, 21);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    setup_.Multiplier = static_cast<int>(value);
    PaintRearSetup();
  });
  // The up-down changes the multiplier in setup_ first and the edit is then filled from it, so the
  // edit shows whatever value the step settled on.
  connect(MultipleUpDown, &TUpDown::Click, this, [this](bool up) {
    if (up)
      setup_.MultiplierUp();
    else
      setup_.MultiplierDown();
    MultipleEdit->ShowValue(setup_.Multiplier, MultiplierText(setup_.Multiplier));
    PaintRearSetup();
  });
  connect(ComputeButton, &QPushButton::clicked, this, [this] {
    // The changes must be in Setup before the form closes, since the caller reads it as soon as
    // the modal call returns.
    setup_.StoreLinkValues(Setup);
    Accepted = DoCompute = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintRearSetup(); });
  FormResize();
}

void TGeoVuduzIdirForm::FormActivate() {
  CentreOnScreen();
  // Turned off while the multiplier, lengths and link positions are loaded, so that no sketch
  // mixes old values with new ones; a second activation needs this as much as the first.
  painting_ = false;
  setWindowTitle(QString::fromStdString("Geometry Setup for " + Record.Suspension_File_Name));
  // Every activation starts again at 100, whatever multiplier was used before.
  setup_.Multiplier = 100;
  MultipleEdit->ShowValue(100, MultiplierText(100));
  setup_.ShowLinkValues(Setup);
  for (int k = 0; k < kRearSetupLengths; ++k) {
    const double value = setup_.Lengths[static_cast<std::size_t>(k)];
    LinkEdits[static_cast<std::size_t>(k)]->ShowValue(value, QString::fromStdString(RealToText10(value)));
  }
  links_ = ReadLinkPositions(Record);
  painting_ = true;
  PaintRearSetup();
}

void TGeoVuduzIdirForm::FormResize() {
  // The 88-wide panels stay 8 pixels from the right edge: in a 640-wide form they start at 544 and
  // end at 632. The sketch starts at 176, below the last edit, which ends at 157.
  ButtonPanel->move(width() - 96, 8);
  MultiplierPanel->move(width() - 96, 112);
  PaintBox1->setGeometry(8, 176, width() - 31, height() - 223);
}

void TGeoVuduzIdirForm::PaintRearSetup() {
  if (painting_) PaintBox1->update();
}

void TGeoVuduzIdirForm::PrintRearSetup() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName("PrintDialog1");
  // A cancelled print dialog leaves before the painter has been started, so there is nothing to
  // end.
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  QPainter painter;
  if (!BeginPrinting(printer, painter)) return;  // said with the printer's or file's name and why
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  // The note goes below the sketch, so the sketch takes the page but a few lines.
  const int W = page.width(), H = page.height() * 9 / 10;
  platform::PainterCanvas canvas(painter, page.width(), page.height());
  {
    platform::PainterCanvas sketch(painter, W, H);
    // The last argument is the form's width, as on the screen, although the canvas has the page's
    // size.
    DrawRearSetup(sketch, Record, setup_, links_, width());
  }
  // On a page 6000 high the sketch gets 5400 and this note starts at 5410, in the strip left free.
  canvas.TextOut(10, H + 10,
                 "This plot produced with Width " + std::to_string(W) + " and height " + std::to_string(H) +
                     "  text height is " + std::to_string(canvas.TextHeight("X")));
  EndPrinting(printer, painter);
  PaintRearSetup();
}

#include "moc_rear_axle_setup_form.cpp"
