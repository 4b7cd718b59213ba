#pragma once
// "Save Text File": the memo screen's lines in an editable copy, whose blank-separated
// columns the Format menu turns comma- or tab-separated (the counts of both show
// above), written to a .BSV, .CSV or .TXT file. The lines handed in stay as they were.
//   TSaveTextFileForm form; form.Lines = lines; platform::ShowModal(form);

#include <string>
#include <vector>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/forms/dialog_form.h"

class QAction;
class QFileDialog;
class QMenuBar;

class TSaveTextFileForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TSaveTextFileForm(QWidget* parent = nullptr);

  std::vector<std::string> Lines;  // handed in

  // The memo's lines as they stand.
  std::vector<std::string> MemoLines() const;

  QMenuBar* MainMenu1;
  QAction *FormatCommaMenu, *FormatTabMenu, *DoneDoneMenu, *HelpHelpMenu;
  QWidget* ClientPanel;
  QPlainTextEdit* Memo1;
  QLabel* CountCommaLabel;
  QLabel* CountTabLabel;
  QPushButton *DoneButton, *FontButton, *SaveButton, *HelpButton;
  QFileDialog* SaveDialog1;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void InsertSeparatorsClick(char separator);
  void CountSeparators();
  void SaveButtonClick();
  void FontButtonClick();
};
