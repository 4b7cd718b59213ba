#pragma once
// The View menu's table commands: showing, hiding and sizing the table of values,
// choosing the layout that fills it (ten standard tables, nine user tables) and the
// user-table file (.tbl) that holds the user tables, with its recent list. Each command
// changes the state it names, lays the window out again where the panel changes and
// prepares the menus; file dialogs are the window's, which passes the chosen names in.

#include <string>

#include "geometry/table_file.h"
#include "geometry/table_layouts.h"
#include "mainwindow/state/main_window_hooks.h"

// The open user-table file (valid while MainWindowState.Display.DesignTablesOpen) and
// the open quick-table file (valid while MainWindowState.Display.QuickTablesOpen).
struct tTableFiles {
  tGeoTable DesignFile;
  tGeoTable QuickFile;
  void Reset() { *this = tTableFiles{}; }
};
extern tTableFiles TableFiles;

// Shows or hides the table panel (the grid, or the memo in its place).
void SelectTable(bool showMemo, bool shown, tMainWindowHooks& hooks);
// View > table > "&Hide table": the panel goes and no layout is chosen.
void HideTable(tMainWindowHooks& hooks);
// Size choice 1 to 4: minimal, normal, large, maximum.
void SetTableSize(int size, tMainWindowHooks& hooks);
// Standard table n (1 to 10), shown and restarted with one entry.
void ChooseStandardTable(int n, tMainWindowHooks& hooks);
// A layout copied whole into the current one, shown and restarted.
void DoUserTable(const TableLayout& table, tMainWindowHooks& hooks);
// User table n (1 to 9).
void ChooseUserTable(int n, tMainWindowHooks& hooks);
// Restarts the table with one entry and shows it.
void ClearTable(tMainWindowHooks& hooks);

// The user-table file: new (closing an open one first), opened from
// MainWindowState.CurrentFileName, saved under its name or another, closed. New is false,
// with the open file and its tables as they were, when the open file stays open.
bool NewTableFile(tMainWindowHooks& hooks);
// The same without emptying the user tables: the table dialog starts a new file on the
// tables it holds.
bool NewTableFileKeepingTables(tMainWindowHooks& hooks);
void LoadTableFile(tMainWindowHooks& hooks);
void SaveTableFile(tMainWindowHooks& hooks);
// Whether Save As may ask for a name (a file is open; else the refusal is shown).
bool TableFileSaveAsAllowed();
void SaveTableFileAs(std::string name, tMainWindowHooks& hooks);
void CloseTableFile(tMainWindowHooks& hooks);
// "File &n" of the recent list: its name into the current-file name, then loaded.
void TableRecentFile(int n, tMainWindowHooks& hooks);
// The table directory chosen in the directory dialog.
void SetTableDirectory();
