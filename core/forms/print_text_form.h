#pragma once
// The one dialog through which the program prints, copies or saves a text: a report,
// a listing, the notes of a geometry, a table. It shows a copy of the caller's memo,
// which the user may edit, choose a font for and give a left margin, and then print,
// copy to the clipboard or save as a text file. Every line prints whole (at a smaller
// size, across the page or in bands, core/forms/printed_text.h); a text with nothing to
// print says so instead of printing a blank sheet.
//   TPrintText form; form.PassMemo = &memo; platform::ShowModal(form);

#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/printed_text.h"

class TPrintText : public TDialogForm {
  Q_OBJECT
public:
  explicit TPrintText(QWidget* parent = nullptr);

  // The caller's memo: its text and font are read, never changed.
  const QPlainTextEdit* PassMemo = nullptr;
  // What every printed page repeats of the text (a table's headings and row labels).
  tTextHeadings Headings;

  // Margins beyond this many blanks are refused (no page is that wide).
  static constexpr int kWidestMargin = ::kWidestMargin;

  // The printed lines page by page: each line with `margin` blanks before it (none
  // for a margin of 0 or less), at most linesPerPage lines a page.
  static std::vector<std::vector<std::string>> PagesOfText(const std::vector<std::string>& lines, int margin,
                                                           int linesPerPage) {
    return ::PagesOfText(lines, margin, linesPerPage);
  }
  // How many lines of the font fit on a page of the printer.
  static int LinesPerPage(QPrinter& printer, const QFont& font) { return ::LinesPerPage(printer, font); }

  QPlainTextEdit* PrintMemo;
  QPushButton* PrintButton;
  QPushButton* CancelButton;
  QPushButton* FontButton;
  QPushButton* PitchButton;
  QPushButton* CheckFontButton;
  QPushButton* SetupButton;
  QPushButton* SaveAsButton;
  QPushButton* ClipboardButton;
  QPushButton* ClipAllButton;
  QLabel* MarginLabel;
  TNumberEdit* MarginEdit;
  QPushButton* HelpButton;
  QLabel* OriginalLabel;
  QLabel* CurrentLabel;
  QLabel* FontLabel;

protected:
  void FormActivate() override;

private:
  void PrintButtonClick();
  void SetupButtonClick();
  void FontButtonClick();
  void PitchButtonClick();
  void CheckFontButtonClick();
  void ClipboardButtonClick();
  void ClipAllButtonClick();
  void SaveAsButtonClick();
  void MarginEditChange(double value);
  void ShowStatus();
  // The memo's lines on the pages; none (said once) when there is nothing to print.
  bool HasTextToPrint();
  void PrintTheText();
  void SaveTextFile(const std::string& name);

  QPrinter printer_;
  int margin_ = 0;
  bool marginLive_ = false;
};
