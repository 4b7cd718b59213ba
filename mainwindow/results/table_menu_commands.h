#pragma once
// The Table menu's own commands beside the View menu's twins (table_commands.h): the
// multiple-file table, the table written as text, and the quick-table file (.tbq) that
// holds the quick table, with its recent list. The quick table shows as table 100; the
// quick file's Close also hides the table. File dialogs are the window's, which passes
// the chosen names in; the file dispatcher opens .tbq files through LoadQuickTableFile.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

// The number under which the table shown is the quick table, and the multiple-file table.
inline constexpr int kQuickTableShown = 100;
inline constexpr int kMultiFileTableShown = 20;

// "&Multiple file - data variable": the data graphs' X variable, then graph 1's variable
// for each open file (at most five).
void ChooseMultiFileTable(tMainWindowHooks& hooks);

// How "Save Table content &As ..." writes the table: the dialog's words and the form.
struct tTableTextFormat {
  const char* Title;
  const char* Filter;  // as the file dialog takes it
  const char* Extension;
  bool Comma;
};
inline constexpr tTableTextFormat kTableTextFile{"Save an ASCII text file", "*.TXT text files (*.TXT *.txt)", "TXT",
                                                 false};
inline constexpr tTableTextFormat kTableBlankFile{"Save an ASCII text file", "*.BSV text files (*.BSV *.bsv)", "BSV",
                                                  false};
inline constexpr tTableTextFormat kTableCommaFile{"Save an ASCII comma file", "*.CSV comma files (*.CSV *.csv)", "CSV",
                                                  true};
// Whether the table may be written: a geometry file is open, else the refusal is said.
bool MayWriteTableText();

// "&ZEP plot" of the Table menu and of View > Table of values: the table's columns in the
// data-analysis window; a table of fewer than two rows is no curve, and says so.
void PlotTableInZep();

// The quick-table file: opened from MainWindowState.CurrentFileName (the open one closed
// first) and shown; new (then designed and shown); designed; saved; closed.
void LoadQuickTableFile(tMainWindowHooks& hooks);
void NewQuickTableFile(tMainWindowHooks& hooks);
void SaveQuickTableFile(tMainWindowHooks& hooks);
bool QuickTableFileSaveAsAllowed();
void SaveQuickTableFileAs(std::string name, tMainWindowHooks& hooks);
void CloseQuickTableFile(tMainWindowHooks& hooks);
void QuickTableRecentFile(int n, tMainWindowHooks& hooks);
