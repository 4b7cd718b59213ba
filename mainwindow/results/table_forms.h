#pragma once
// The table dialog and the table design forms. They are windows of the tables library,
// a layer above the main window, and install themselves here; until they do, the menu
// items that open them have no command and stay disabled. Each window is modal and reads
// the open files from the main window's state; it changes the table layouts, their
// titles and the open user-table file directly, and answers through its request.

#include <functional>
#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// The table dialog: what the table shows and how large it is.
struct tTableDialogRequest {
  // Handed in.
  bool ShowTable = false;
  int TableSizeCode = 2;
  // Answered.
  bool Accepted = false;
  bool ClearTable = false;
  int TableSizeValue = 160;
  int SelectedTable = -1;  // 1 to 9 standard table, 11 to 19 user table 1 to 9, -1 none
};

// The design form of one table: user table 1 to 9, any other number the current table.
struct tTableDesignRequest {
  int Number = 0;
  bool Accepted = false;
  bool SaveRequested = false;  // save the user-table file once the form has closed
};

struct tTableWindows {
  std::function<void(tTableDialogRequest&, tMainWindowHooks&)> Dialog;
  std::function<void(tTableDesignRequest&)> DesignOne;
  // The design form of the user-table file; true when the table shown was changed.
  std::function<bool(tMainWindowHooks&)> DesignAll;
  // The design form of the quick table; true when the user accepted it.
  std::function<bool(tMainWindowHooks&)> DesignQuick;
  // Reports > "Verify computations" and "Verify points": each command whole, refusals included.
  std::function<void()> VerifyComputations, VerifyPoints;
  // Table > "Print formatted": the table of values in fixed columns.
  std::function<void()> FormatPrint;
  // Graph > "Curve &Fit": the fit of the lines of the graphs' text.
  std::function<void(const std::vector<std::string>&)> CurveFit;
};

// Installs the windows and returns those they replace.
tTableWindows InstallTableWindows(tTableWindows windows);
bool TableWindowsInstalled();
const tTableWindows& InstalledTableWindows();

// View > table > "Table Dialog": the dialog's choice shown in the table.
void DoTableDialog(tMainWindowHooks& hooks);
// "Edit user &1" to "&9" and "&Current table" (0): one table in the older design form.
void DefineUserTable(int number, tMainWindowHooks& hooks);
// "&Edit user tables": the user-table file in the table design form.
void EditUserTables(tMainWindowHooks& hooks);
// "&New user tables": a new, empty user-table file, then its design.
void NewUserTables(tMainWindowHooks& hooks);
// Table > "&Quick user Table ..." > "&Edit a user table": the quick table in its design
// form; an accepted design is shown when the quick table is, and a table other than the
// quick one shown is said.
void EditQuickTableFile(tMainWindowHooks& hooks);
bool QuickTableDesignInstalled();

// Table > "Print formatted".
bool FormattedTableInstalled();
void PrintFormattedTable();
// Graph > "Curve &Fit" on the lines of the graphs' text: refused with fewer than two.
bool CurveFitInstalled();
void GraphCurveFit(const std::vector<std::string>& lines);
