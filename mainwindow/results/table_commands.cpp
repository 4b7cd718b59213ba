/*
 * Shows, hides, sizes and refills the table of values, and hands the user-table file commands to
 * the shared file steps with UserTableFiles() as their kind. A layout command puts its layout into
 * TableLayouts.StandardTable, from which RefreshTable computes the new first row, and then has the
 * hooks draw it. Display.TableNumber has to be set before that refresh, because the heading is
 * made from it. The open file object lives in TableFiles, its open flag in Display.
 */
#include "mainwindow/results/table_commands.h"

#include "core/small_dialogs.h"
#include "mainwindow/results/table_file_kinds.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tTableFiles TableFiles;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { TableFiles.Reset(); });

tDisplayState& Display() { return MainWindowState.Display; }

void RefreshShownTable(tMainWindowHooks& hooks) {
  RefreshTable();
  hooks.ShowTableOfValues();
}

// A panel already on show is left alone, so a table shown as text stays text.
void ShowIfHidden(tMainWindowHooks& hooks) {
  if (!Display().TableShown) SelectTable(false, true, hooks);
}

}  // namespace

void SelectTable(bool showMemo, bool shown, tMainWindowHooks& hooks) {
  Display().TableAsText = showMemo;
  Display().TableShown = shown;
  hooks.PrepareMenus();
  hooks.PrepareForm(MainWindowState.CurrentForm);
  hooks.ShowTableOfValues();
}

void HideTable(tMainWindowHooks& hooks) {
  Display().TableShown = false;
  // SelectTable with `shown` false keeps the table number; this command drops it.
  Display().TableNumber = 0;
  hooks.PrepareMenus();
  hooks.PrepareForm(MainWindowState.CurrentForm);
}

void SetTableSize(int size, tMainWindowHooks& hooks) {
  static constexpr int kHeights[] = {100, 160, 240, 480};
  // Keeps the index within the four heights: size 3 reads kHeights[2], a height of 240. Other
  // sizes change nothing.
  if (size < 1 || size > 4) return;
  Display().TableSize = size;
  Display().TableHeight = kHeights[size - 1];
  hooks.PrepareMenus();
  hooks.PrepareForm(MainWindowState.CurrentForm);
}

void ChooseStandardTable(int n, tMainWindowHooks& hooks) {
  ShowIfHidden(hooks);
  InitializeTable(n, TableLayouts.StandardTable);
  // The heading names the table chosen.
  Display().TableNumber = n;
  RefreshShownTable(hooks);
  hooks.PrepareMenus();
}

void DoUserTable(const TableLayout& table, tMainWindowHooks& hooks) {
  // The table is computed from StandardTable, so a later change to the source layout does not show
  // until it is copied again.
  TableLayouts.StandardTable = table;
  ShowIfHidden(hooks);
  RefreshShownTable(hooks);
}

void ChooseUserTable(int n, tMainWindowHooks& hooks) {
  if (n < 1 || n > 9) return;
  // User table 3 becomes number 103, from which the heading finds UserTableTitles[3].
  Display().TableNumber = 100 + n;
  DoUserTable(TableLayouts.UserTables[n], hooks);
  hooks.PrepareMenus();
}

void ClearTable(tMainWindowHooks& hooks) { RefreshShownTable(hooks); }

bool NewTableFileKeepingTables(tMainWindowHooks& hooks) {
  const bool started = NewTableFileOf(UserTableFiles(), hooks);
  hooks.PrepareMenus();
  return started;
}

bool NewTableFile(tMainWindowHooks& hooks) {
  // The tables of a file that stays open stay its own.
  if (!NewTableFileKeepingTables(hooks)) return false;
  InitializeUserTables();
  for (std::string& title : TableLayouts.UserTableTitles) title.clear();
  hooks.PrepareMenus();
  return true;
}

void LoadTableFile(tMainWindowHooks& hooks) { LoadTableFileOf(UserTableFiles(), hooks); }

void SaveTableFile(tMainWindowHooks& hooks) { SaveTableFileOf(UserTableFiles(), hooks); }

bool TableFileSaveAsAllowed() { return TableFileSaveAsAllowedOf(UserTableFiles()); }

void SaveTableFileAs(std::string name, tMainWindowHooks& hooks) {
  SaveTableFileAsOf(UserTableFiles(), std::move(name), hooks);
}

void CloseTableFile(tMainWindowHooks& hooks) { CloseTableFileCommandOf(UserTableFiles(), hooks); }

void TableRecentFile(int n, tMainWindowHooks& hooks) { TableRecentFileOf(UserTableFiles(), n, hooks); }

void SetTableDirectory() {
  std::string folder;
  // The dialog is given the program directory, not the present table directory.
  if (!PickDirectoryDialog(MainWindowState.ProgramDir, folder)) return;
  MainWindowSettings.TableDir = folder;
  platform::ShowMessage("The Table Open/Save As default directory is \"" + folder + "\"");
}
