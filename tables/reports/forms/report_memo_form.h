#pragma once
// The frame the text reports share: a memo of the report beside a column of buttons
// ("&Done", "&Font", "&Print", "&Help"). Font takes a font for the memo and writes the
// report again; Print hands the memo to the program's text-print form. A report form
// writes its report in PerformAnalysis, whose messages are said together in one box.

#include <string>
#include <vector>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/forms/dialog_form.h"

class TReportMemoForm : public TDialogForm {
  Q_OBJECT
public:
  QPlainTextEdit* Memo1;
  QPushButton* DoneButton;
  QPushButton* FontButton;
  QPushButton* PrintButton;
  QPushButton* HelpButton;

protected:
  // buttonsFromRight: the buttons' left edge from the form's right; memoMargin: what the
  // memo leaves of the form's width.
  TReportMemoForm(const char* doneHint, const char* printHint, int buttonsFromRight, int memoMargin, QWidget* parent);

  virtual void PerformAnalysis() = 0;
  virtual void HelpButtonClick() { ShowHelpTopic(HelpContext); }
  // Writes the report's lines into the memo, its messages in one box.
  void RunAnalysis();
  void ShowReport(const std::vector<std::string>& lines);
  void FormResize() override;

private:
  void FontButtonClick();
  void PrintButtonClick();

  int buttonsFromRight_, memoMargin_;
};
