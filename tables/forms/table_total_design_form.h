#pragma once
// The design form of the user-table file: its Files menu opens, starts, saves and closes
// .tbl files and picks the user table to edit; the edit panel shows that table's copy.
// In quick-table mode the same form edits the quick table and its .tbq file.
// The caller shows it modally on its model and, afterwards, reads Design.ShownTableChanged.

#include "tables/forms/table_design_base.h"
#include "tables/table_designs.h"

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

class TTableTotalDesignForm : public TTableDesignBase {
  Q_OBJECT
public:
  TTableTotalDesignForm(tMainWindowHooks& hooks, QWidget* parent = nullptr, bool userTablesMode = true);

  tTableTotalDesign Design;

  QMenuBar* MainMenu;
  QMenu* FilesEditMenu;
  std::array<QAction*, 9> FilesEditItems{};
  std::array<QAction*, 9> FilesUsedItems{};
  QAction *FilesSaveMenu, *FilesSaveAsMenu, *FilesCloseMenu;
  QLabel* FileMessageLabel;
  QLabel* EditMessageLabel;

protected:
  void FormActivate() override;
  void FormResize() override { ArrangeControls(); }
  tTableColumnEditor& Columns() override { return Design.Columns; }
  void CopyTableChosen(int item) override;
  void TableNameEdited(const QString& text) override;

private:
  void PrepareEditState();
  void ShowRecentFiles();
  void ArrangeControls();
  void EditTable(int n);
  void OpenClick();
  void SaveAsClick();
  void PreviewClick();
  void PrintClick();
};
