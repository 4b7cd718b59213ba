#pragma once
// The path editor's window: the path copy of its tPathEditor as a grid of steps with the
// path's description, notes and option. The caller fills Editor.Path and Editor.Recent,
// shows the form modally and takes both back whatever closed it; closing stores the grid.

#include "core/forms/cell_grid.h"
#include "core/forms/dialog_form.h"
#include "tables/path_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTableView;
class QWidget;

class TEditPathForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TEditPathForm(QWidget* parent = nullptr);

  tPathEditor Editor;

  QLabel* DescriptionLabel;
  QLineEdit* DescriptionEdit;
  QTableView* tsGrid1;
  QLabel* OptionLabel;
  QComboBox* OptionComboBox;
  QPushButton* SetAllOptionButton;
  QLabel* NotesLabel;
  QPlainTextEdit* NotesMemo;
  QPushButton* DoneButton;
  QWidget* ButtonPanel;
  QPushButton *SaveButton, *SaveAsButton, *PrintButton, *HelpButton;
  QMenu* OptionPopupMenu;

  // The grid's cell as the user would type it (column 1 to 9, row 1 to 2,001).
  void tsGrid1CellEdit(int column, int row, const QString& text);
  void tsGrid1ClickCell(int column, int row);

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ArrangeControls();
  void SaveButtonClick();
  void SaveAsButtonClick();
  void PrintButtonClick();
  void SetAllOptionButtonClick();
  void OptionComboBoxChange(const QString& text);
  void SetComboColor(bool valid);

  TCellGridModel* grid_;
};

// Puts this form behind the main window's Edit command of the path menu.
void InstallEditPathForm();
