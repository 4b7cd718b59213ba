#pragma once
// The path editor's window: the path copy of its tPathEditor as a grid of steps with the
// path's description, notes and option. The caller fills Editor.Path and Editor.Recent,
// shows the form modally and takes both back whatever closed it; closing stores the grid.

#include <QAbstractTableModel>

#include "core/forms/dialog_form.h"
#include "tables/path_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTableView;
class QWidget;

// The grid's cells come from the editor's cell store on demand; an edit goes back to it.
class tPathGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit tPathGridModel(tPathEditor& editor, QObject* parent = nullptr) : QAbstractTableModel(parent), editor_(editor) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Every cell shown afresh from the store.
  void Refresh();

private:
  tPathEditor& editor_;
};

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

  tPathGridModel* grid_;
};

// Puts this form behind the main window's Edit command of the path menu.
void InstallEditPathForm();
