#pragma once
// The constants editor ("Edit Constants " + the constants file's name): the program's
// named constants (core/constants_list.h) in a grid of names and values and their free
// notes in a memo. Leaving the form (or saving or printing) writes the grid back: every
// row with a name becomes a constant, in grid order, with its value; a value that does
// not read is shown red and the row keeps the value it had before (a new row without one
// is dropped). Quit and the close box offer what changed since the opening or the last
// save for saving first. The grid shows at most 100 rows; constants beyond them are not
// shown and are kept as they were.

#include <QTableWidget>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "platform/messages.h"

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
  bool FormCloseQuery() override { return OfferToSave(); }

private:
  // The memo into the notes, the grid into the constants list.
  void StoreEdits();
  void TakeNotesFromMemo();
  void CellEdited(QTableWidgetItem* item);
  void SaveButtonClick();
  void PrintButtonClick();
  // Before the form is left: the question whether to save what changed; false when the
  // user chose to stay (Cancel, or a save that failed).
  bool OfferToSave();
  // "Save Constants file": Yes writes it; Cancel also when it could not be written.
  platform::Answer AskToSave();
  // The list and notes as the constants file now holds them, for telling a change.
  void RememberSaved();

  bool cellsLoaded_ = false;  // edits count only once the grid is filled
  // Per grid row, the last value text that read as a number: what a mistyped row keeps.
  std::vector<std::string> lastGood_;
  std::vector<std::string> savedList_, savedNotes_;
  // The constants that lie beyond the grid's last row, as they stood when it was filled.
  std::vector<std::string> beyondGrid_;
};
