/*
 * Gives the report forms a shared memo, four buttons and one way to run an analysis. A derived
 * form supplies PerformAnalysis and calls RunAnalysis when it is activated; the lines come back
 * through ShowReport.
 */
#include "tables/reports/forms/report_memo_form.h"

#include <QFontDialog>

#include "core/forms/memo_lines.h"
#include "core/forms/print_text_form.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "tables/reports/forms/report_controls.h"

// The buttons are stacked 40 pixels apart from 8 down, so the last ends at 161 and derived forms
// place their own controls below that. Their left edge stays 0 until the first FormResize.
TReportMemoForm::TReportMemoForm(const char* doneHint, const char* printHint, int buttonsFromRight, int memoMargin,
                                 QWidget* parent)
    : TDialogForm(parent), buttonsFromRight_(buttonsFromRight), memoMargin_(memoMargin) {
  Memo1 = NewReportMemo(this);
  DoneButton = NewBoldButton("DoneButton", "&Done", doneHint);
  FontButton = NewButton("FontButton", "&Font");
  PrintButton = NewButton("PrintButton", "&Print", printHint);
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(DoneButton);
  int top = 8;
  for (QPushButton* button : {DoneButton, FontButton, PrintButton, HelpButton}) {
    button->setGeometry(0, top, 89, 33);
    top += 40;
  }
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(FontButton, &QPushButton::clicked, this, &TReportMemoForm::FontButtonClick);
  connect(PrintButton, &QPushButton::clicked, this, &TReportMemoForm::PrintButtonClick);
  // HelpButtonClick is virtual, so a derived form's own help is reached from here.
  connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
}

void TReportMemoForm::RunAnalysis() {
  platform::InOneBox([this] { PerformAnalysis(); });
}

void TReportMemoForm::ShowReport(const std::vector<std::string>& lines) { SetMemoLines(*Memo1, lines); }

void TReportMemoForm::FormResize() {
  for (QPushButton* button : {DoneButton, FontButton, PrintButton, HelpButton})
    button->move(width() - buttonsFromRight_, button->y());
  Memo1->setGeometry(8, 8, width() - memoMargin_, height() - 56);
}

// Cancel leaves the font and the report alone; a new font runs the whole analysis again.
void TReportMemoForm::FontButtonClick() {
  QFontDialog dialog(Memo1->font(), this);
  dialog.setObjectName("FontDialog");
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  Memo1->setFont(dialog.currentFont());
  RunAnalysis();
}

// The print form gets a pointer to the live memo, which outlasts it because the call is modal.
void TReportMemoForm::PrintButtonClick() {
  TPrintText form(this);
  form.PassMemo = Memo1;
  platform::ShowModal(form);
}

#include "moc_report_memo_form.cpp"
