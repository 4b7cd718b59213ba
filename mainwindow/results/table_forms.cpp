/*
 * Holds the installed table windows and runs the commands that open them. A design command checks
 * that its window is installed and a geometry file is open, clears FitFormsToMain, runs the window
 * and then brings the table into line with the answer. The windows change the layouts in
 * TableLayouts themselves, but the table is computed from the copy in StandardTable, so an edited
 * user or quick table that is on show has to be copied again through DoUserTable.
 * Display.TableNumber tells which one is on show.
 */
#include "mainwindow/results/table_forms.h"

#include "mainwindow/results/table_commands.h"
#include "mainwindow/results/table_menu_commands.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

tTableWindows& Installed() {
  // Built at the first call, so a library may install its windows while static objects are still
  // being set up.
  static tTableWindows windows;
  return windows;
}

constexpr const char* kNoFileToDesign = "RazOvuva  You must open a file before Designing a Table.";

// True means refused. Callers test for the installed window first, so a missing window returns
// without this message.
bool RefuseWithoutFile() {
  if (MainWindowState.nGeoFiles > 0) return false;
  platform::ShowMessage(kNoFileToDesign);
  return true;
}

void RefreshShownTable(tMainWindowHooks& hooks) {
  RefreshTable();
  hooks.ShowTableOfValues();
}

}  // namespace

tTableWindows InstallTableWindows(tTableWindows windows) {
  // After the swap the parameter holds the former set, which the caller can install again later.
  std::swap(Installed(), windows);
  return windows;
}

const tTableWindows& InstalledTableWindows() { return Installed(); }

bool TableWindowsInstalled() {
  const tTableWindows& w = Installed();
  // These three count as the basic set; the quick design, formatted print and curve fit have their
  // own queries.
  return w.Dialog && w.DesignOne && w.DesignAll;
}

void DoTableDialog(tMainWindowHooks& hooks) {
  if (!Installed().Dialog) return;
  auto& d = MainWindowState.Display;
  tTableDialogRequest request;
  request.ShowTable = d.TableShown;
  request.TableSizeCode = d.TableSize;
  Installed().Dialog(request, hooks);
  if (!request.Accepted) return;
  // Hiding ends the command here: the size, clearing and table choice in the request are not
  // applied.
  if (!request.ShowTable) {
    d.TableShown = false;
    hooks.PrepareMenus();
    hooks.PrepareForm(MainWindowState.CurrentForm);
    return;
  }
  // Sizes outside 1 to 4 are ignored by SetTableSize, and the rest of the request still goes
  // ahead.
  SetTableSize(request.TableSizeCode, hooks);
  if (!d.TableShown) SelectTable(false, true, hooks);
  if (request.ClearTable) RefreshShownTable(hooks);
  const int choice = request.SelectedTable;
  // The heading and the menu's check mark follow the dialog's choice as they follow the menu's.
  if (choice >= 1 && choice <= 10) {
    InitializeTable(choice, TableLayouts.StandardTable);
    d.TableNumber = choice;
    RefreshShownTable(hooks);
  } else if (choice >= 11 && choice <= 19) {
    // Choice 13 gives number 103 and layout UserTables[3]. A choice outside both ranges, such as
    // -1, keeps the present layout.
    d.TableNumber = 100 + choice - 10;
    DoUserTable(TableLayouts.UserTables[choice - 10], hooks);
  }
  hooks.PrepareMenus();
}

void DefineUserTable(int number, tMainWindowHooks& hooks) {
  if (!Installed().DesignOne || RefuseWithoutFile()) return;
  MainWindowState.FitFormsToMain = false;
  tTableDesignRequest request;
  request.Number = number;
  Installed().DesignOne(request);
  if (!request.Accepted) return;
  RefreshShownTable(hooks);
  // Without a save request, a change to a numbered user table marks the open file as modified, so
  // that closing it can offer to save. Number 0, the current table, leaves the mark alone.
  if (request.SaveRequested)
    SaveTableFile(hooks);
  else if (number > 0 && MainWindowState.Display.DesignTablesOpen)
    TableFiles.DesignFile.SetModified(true);
  hooks.PrepareMenus();
}

void EditUserTables(tMainWindowHooks& hooks) {
  if (!Installed().DesignAll || RefuseWithoutFile()) return;
  MainWindowState.FitFormsToMain = false;
  const bool shownChanged = Installed().DesignAll(hooks);
  const int shown = MainWindowState.Display.TableNumber;
  // Number 104 copies UserTables[4] again. A standard, quick or multiple-file table on show is not
  // replaced.
  if (shownChanged && shown >= 101 && shown <= 109) DoUserTable(TableLayouts.UserTables[shown - 100], hooks);
  hooks.PrepareMenus();
  hooks.ShowRecentLists();
}

bool QuickTableDesignInstalled() { return static_cast<bool>(Installed().DesignQuick); }

void EditQuickTableFile(tMainWindowHooks& hooks) {
  if (!QuickTableDesignInstalled() || RefuseWithoutFile()) return;
  MainWindowState.FitFormsToMain = false;
  const bool accepted = Installed().DesignQuick(hooks);
  const int shown = MainWindowState.Display.TableNumber;
  // The caller has to set the table number to 100 beforehand, as NewQuickTableFile does; with
  // another number the layout is not copied and the message names the number found.
  if (shown == kQuickTableShown) {
    if (accepted) DoUserTable(TableLayouts.QuickTable, hooks);
  } else {
    platform::ShowMessage(platform::Lines(
        {"CurrentGeoTable=" + std::to_string(shown), "should be 100", "EditQuickTableFile", "RazOvuva"}));
  }
  hooks.PrepareMenus();
}

void NewUserTables(tMainWindowHooks& hooks) {
  if (NewTableFile(hooks)) EditUserTables(hooks);
}

bool FormattedTableInstalled() { return static_cast<bool>(Installed().FormatPrint); }

void PrintFormattedTable() {
  if (Installed().FormatPrint) Installed().FormatPrint();
}

bool CurveFitInstalled() { return static_cast<bool>(Installed().CurveFit); }

void GraphCurveFit(const std::vector<std::string>& lines) {
  if (!Installed().CurveFit) return;
  // Counts lines without looking at their content, so blank ones count too.
  if (lines.size() < 2) {
    platform::ShowMessage("Need more lines in the Package memo to do Curve Fit");
    return;
  }
  MainWindowState.FitFormsToMain = false;
  Installed().CurveFit(lines);
}
