/*
 * Shows the verification report of one geometry record in a read-only memo. Activation sets the
 * title and layout and then writes the report through VerifyComputations, which also runs after a
 * new font is chosen. The form keeps its own record, but the edit number comes from the main
 * window's state each time the report is made.
 */
#include "tables/forms/verify_form.h"

#include <algorithm>
#include <QFontDialog>

#include "core/form_state_strings.h"
#include "core/forms/memo_lines.h"
#include "core/forms/print_text_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"
#include "tables/verify_computations.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

}  // namespace

// The record comes by value and is moved into geometry_, so the report does not depend on the
// caller's record staying alive or unchanged.
TGeoVerifyForm::TGeoVerifyForm(TSuspensionGeometryRecord record, QWidget* parent)
    : TDialogForm(parent), geometry_(std::move(record)) {
  setObjectName("GeoVerifyForm");
  setWindowTitle("Geometry Verify Computations");
  resize(kMinimumWidth, kMinimumHeight);
  CentreOnScreen();
  KeepStateIn(FormStateString("GeoVerifyParms"));
  DoneButton = NewBoldButton("DoneButton", "&Done");
  FontButton = NewButton("FontButton", "&Font", "Choose the font of the report");
  PrintButton = NewButton("PrintButton", "&Print", "Print, copy or save the report");
  HelpButton = NewButton("HelpButton", "&Help");
  // Escape acts through the Done button, so both ways out close the form as accepted.
  SetEscapeButton(DoneButton);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  // The report's columns line up only in a font of one width, on lines that do not wrap.
  Memo1->setFont(platform::FixedPitchFont());
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(DoneButton, &QPushButton::clicked, this, &TGeoVerifyForm::DoneButtonClick);
  connect(FontButton, &QPushButton::clicked, this, &TGeoVerifyForm::FontButtonClick);
  connect(PrintButton, &QPushButton::clicked, this, &TGeoVerifyForm::PrintButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TGeoVerifyForm::HelpButtonClick);
  ArrangeControls();
}

void TGeoVerifyForm::FormActivate() {
  setWindowTitle(QString::fromStdString("Geometry Verify Computations of " + geometry_.Suspension_File_Name));
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  ArrangeControls();
  // Only a showing writes the report: a form that gets the focus back (from the report's
  // own warning box, say) shows what it has.
  VerifyComputations();
}

void TGeoVerifyForm::FormResize() { ArrangeControls(); }

// Stacks the buttons down the right edge, 40 pixels apart, at 8, 48, 88 and 128. At a width of 640
// the memo is 640 - 127 = 513 wide and ends at 521, left of the buttons at 544.
void TGeoVerifyForm::ArrangeControls() {
  int top = 8;
  for (QPushButton* button : {DoneButton, FontButton, PrintButton, HelpButton}) {
    button->setGeometry(width() - 96, top, 75, 25);
    top += 40;
  }
  Memo1->setGeometry(8, 8, std::max(40, width() - 127), std::max(40, height() - 56));
}

// A fresh report object is built on geometry_ for each call, and its lines go to the memo.
void TGeoVerifyForm::VerifyComputations() {
  tVerifyComputations report(geometry_);
  SetMemoLines(*Memo1, report.VerifyComputations(MainWindowState.EditNumber));
}

void TGeoVerifyForm::DoneButtonClick() { CloseForm(QDialog::Accepted); }

void TGeoVerifyForm::FontButtonClick() {
  QFontDialog dialog(Memo1->font(), this);
  dialog.setObjectName("FontDialog");
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  // Cancelling keeps both the old font and the text already shown.
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  Memo1->setFont(dialog.currentFont());
  VerifyComputations();
}

void TGeoVerifyForm::PrintButtonClick() {
  TPrintText form(this);
  // The print form gets a pointer to the memo, not its text. That holds because the form is modal
  // and is gone before Memo1 is.
  form.PassMemo = Memo1;
  platform::ShowModal(form);
}

void TGeoVerifyForm::HelpButtonClick() { platform::ShowMessage("GeoVerify: Help not yet available"); }

#include "moc_verify_form.cpp"
