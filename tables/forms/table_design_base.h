#pragma once
// What the two table design forms share: the design grid of the layout under edit and the
// controls that choose the current column and its source (name, variable, point with X,
// Y or Z, file and difference), the Copy Table list and the Done, Cancel, Print and Help
// buttons. A control changed by the form itself is not a user edit: the handlers act only
// while the editor is Ready, and the form fills its controls with them suspended.

#include "core/forms/dialog_form.h"
#include "tables/table_column_editor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TRadioGroup;
class TUpDown;

class TTableDesignBase : public TDialogForm {
  Q_OBJECT
public:
  explicit TTableDesignBase(QWidget* parent = nullptr);

  QWidget* EditPanel;
  QLabel* TableLabel;
  QLineEdit* TableNameEdit;
  QLineEdit* ColumnEdit;
  TUpDown* ColumnUpDown;
  QComboBox* ColumnComboBox;
  QLineEdit* NameEdit;
  QComboBox* VariableComboBox;
  QComboBox* PointComboBox;
  TRadioGroup* PointRadioGroup;
  QLabel* FileLabel;
  QComboBox* FileComboBox;
  QCheckBox* DifferenceCheckBox;
  QComboBox* CopyTableComboBox;
  QTableWidget* TableStringGrid;
  QPushButton *DoneButton, *CancelButton, *PrintButton, *HelpButton;

protected:
  virtual tTableColumnEditor& Columns() = 0;
  // After a column edit (the value row and the flags the owner keeps).
  virtual void ColumnEdited() {}
  virtual void CopyTableChosen(int item) = 0;
  virtual void TableNameEdited(const QString& text) = 0;

  // Fills the variable, point and file lists for the open files.
  void FillLists();
  // The grid from the editor's copy, then the current column's controls.
  void LoadGrid();
  void ShowCurrentColumn();
  // Runs `fill` with the handlers suspended, restoring them after.
  template <class Fill>
  void Quietly(Fill fill) {
    const bool ready = Columns().Ready;
    Columns().Ready = false;
    fill();
    Columns().Ready = ready;
  }

private:
  void Edited();
  void SetColumnEditColour(bool valid);
};
