#pragma once
// The constants editor ("Edit Constants " + the constants file's name): the program's
// named constants (core/constants_list.h) in a grid of names and values and their free
// notes in a memo. Leaving the form (or saving or printing) writes the grid back: every
// row with a name and a value that reads as a number becomes a constant, in grid order;
// a value that does not read is shown red and dropped. The grid shows at most 100 rows;
// constants beyond them are not shown and are kept as they were.

#include <QTableWidget>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"

class QPlainTextEdit;

class TEditConsForm : public TDialogForm {
  Q_OBJECT
public:
  static constexpr int MaxConstantRows = 100;

  explicit TEditConsForm(QWidget* parent = nullptr);

  QTableWidget* tsConstantGrid;
  QPlainTextEdit* NotesMemo;
  QWidget* ButtonPanel;
  QPushButton *QuitButton, *HelpButton, *PrintButton, *SaveButton;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  // The memo into the notes, the grid into the constants list.
  void StoreEdits();
  void TakeNotesFromMemo();
  void CellEdited(QTableWidgetItem* item);
  void SaveButtonClick();
  void PrintButtonClick();

  bool cellsLoaded_ = false;  // edits count only once the grid is filled
  // The constants that lie beyond the grid's last row, as they stood when it was filled.
  std::vector<std::string> beyondGrid_;
};
