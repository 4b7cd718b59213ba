#pragma once
// The two design forms' models. tTableTotalDesign edits the user-table file: it opens,
// starts, saves and closes .tbl files through the main window's table-file commands and
// edits one of the nine user tables at a time, copying the edits back only when asked
// (Done, Save, Save As, or a Yes to the question before another table is loaded or the
// file closed); Cancel gives back the tables, their titles and the file's changed mark
// as they were when the form opened or the file was last opened, started, saved or
// closed. In quick-table mode it does the same for the quick-table file (.tbq) and the
// quick table. tTableDesign edits one table (user table 1 to 9, else the current table)
// and copies it back, with its title, on Done.

#include <string>
#include <vector>

#include "mainwindow/results/table_file_kinds.h"
#include "mainwindow/state/main_window_hooks.h"
#include "tables/table_column_editor.h"

inline constexpr int kNoTable = -1;

// The layout of table number 0 (current), 1 to 9 (user) or 99 (quick); null for any other.
TableLayout* TableDefinition(int number);

class tTableTotalDesign {
public:
  explicit tTableTotalDesign(tMainWindowHooks& hooks, bool userTablesMode = true)
      : UserTablesMode(userTablesMode), hooks_(hooks) {}

  const bool UserTablesMode;  // false: the quick table and its file
  tTableColumnEditor Columns;
  int EditTable = kNoTable;   // the table chosen for editing
  int LoadedTable = kNoTable; // the table whose copy Columns holds
  bool ShownTableChanged = false;

  void Activate(int openFiles);

  // What the form shows for the state it is in.
  std::string Caption() const;
  bool FileOpen() const;
  // The file kind of the mode: its object, open flag, recent list and message words.
  const tTableFileKind& Kind() const { return UserTablesMode ? UserTableFiles() : QuickTableFiles(); }
  bool PanelShown() const { return EditTable >= 0; }
  std::string FileMessage() const;  // empty: hidden
  std::string EditMessage() const;
  std::string TableLabel() const;
  std::string TableTitle() const;
  std::string EditItemCaption(int n) const;

  // Files > Edit > Table n.
  void Edit(int n);
  void LoadTableIntoGrid(bool keep);
  // Copies the copy back into its table (asking first when `ask`).
  void ImplementChanges(bool ask);
  void TableTitleChange(const std::string& title);
  // Copy Table: item 0 empties the edited table's copy, item k puts standard table k in
  // it; the table takes it as it takes every edit of the copy.
  void CopyTable(int item);

  void NewFile();
  void OpenFile(const std::string& name);
  void Save();
  void SaveAs(const std::string& name);
  void Close();
  void Used(int n);

  std::vector<std::string> PrintLines() const;
  void Done() { ImplementChanges(false); }
  void Cancel();

private:
  // What Cancel gives back, taken at the opening and after each file command.
  void KeepForCancel();
  void LeaveLoadedTable();
  void DropLoadedTable();
  void ReloadQuickTable();

  tMainWindowHooks& hooks_;
  tTableLayouts kept_;
  bool keptModified_ = false;
};

class tTableDesign {
public:
  tTableColumnEditor Columns;
  int Number = 0;
  bool Accepted = false;
  bool SaveRequested = false;
  std::string TitleEdit;  // the table title as typed

  // Shows the notice that this form has a successor, then loads table `number`.
  void Activate(int number, int openFiles);
  std::string Caption() const;
  std::string TableNameLabel() const { return "Table #" + std::to_string(Number) + " name"; }
  std::string FileNameText() const;
  void TableTitleChange(const std::string& title);
  void CopyTable(int item);
  void SaveButton();
  void Done();
  std::vector<std::string> PrintLines() const;
};
