/*
 * Carries out the Table menu's commands for the multiple-file table, the plot and the quick-table
 * file. The quick table is shown by setting its number and copying TableLayouts.QuickTable into
 * the current layout through DoUserTable. The file commands run the shared steps with
 * QuickTableFiles() as the kind and add what is special to it: loading and creating also show the
 * table, closing also hides it.
 */
#include "mainwindow/results/table_menu_commands.h"

#include <algorithm>

#include "geometry/table_layouts.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/results/table_file_kinds.h"
#include "mainwindow/results/table_forms.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

tDisplayState& Display() { return MainWindowState.Display; }

void ShowQuickTable(tMainWindowHooks& hooks) {
  // Set before the refresh in DoUserTable, so that the heading is the quick table's title.
  Display().TableNumber = kQuickTableShown;
  DoUserTable(TableLayouts.QuickTable, hooks);
  hooks.PrepareMenus();
}

}  // namespace

void ChooseMultiFileTable(tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  if (!Display().TableShown) SelectTable(false, true, hooks);
  // The file count is capped at MaxGeoFiles, and the layout is written over the current one in
  // StandardTable.
  InitializeFilesTable(std::min(st.nGeoFiles, MaxGeoFiles), st.DataGraphXVariable, st.DataGraphVariables[0],
                       TableLayouts.StandardTable);
  // Being below 100, the number gives the heading "Table #20".
  Display().TableNumber = kMultiFileTableShown;
  ClearTable(hooks);
  hooks.PrepareMenus();
}

bool MayWriteTableText() {
  if (MainWindowState.nGeoFiles > 0) return true;
  platform::ShowMessage("You must open a file before you save");
  return false;
}

void PlotTableInZep() {
  // TableDataArray has the same limit and returns an empty array below two entries.
  if (TableOfValues.Entries() < 2) {
    platform::ShowMessage("RazOvuva  Need more items in the table.");
    return;
  }
  ZepPlotTable();
}

void LoadQuickTableFile(tMainWindowHooks& hooks) {
  // A file that was not read leaves the table on show as it is.
  if (LoadTableFileOf(QuickTableFiles(), hooks)) ShowQuickTable(hooks);
}

void NewQuickTableFile(tMainWindowHooks& hooks) {
  // The quick table of a file that stays open stays its own.
  if (!NewTableFileOf(QuickTableFiles(), hooks)) return;
  InitializeQuickTable();
  TableLayouts.QuickTableTitle.clear();
  hooks.PrepareMenus();
  // Has to come before the design form: EditQuickTableFile applies an accepted design only while
  // number 100 is on show, and otherwise puts up a message.
  Display().TableNumber = kQuickTableShown;
  EditQuickTableFile(hooks);
  // The design form may have saved or opened the file under another name.
  const std::string name = TableFiles.QuickFile.GetFileName();
  MainWindowState.CurrentFileName = name;
  MainWindowState.RecentFiles.QTable.AddFilename(name, false);
  hooks.ShowRecentLists();
  // Shows the quick table even when the design was not accepted, a case in which
  // EditQuickTableFile copies nothing.
  ShowQuickTable(hooks);
}

void SaveQuickTableFile(tMainWindowHooks& hooks) { SaveTableFileOf(QuickTableFiles(), hooks); }

bool QuickTableFileSaveAsAllowed() { return TableFileSaveAsAllowedOf(QuickTableFiles()); }

void SaveQuickTableFileAs(std::string name, tMainWindowHooks& hooks) {
  SaveTableFileAsOf(QuickTableFiles(), std::move(name), hooks);
}

void CloseQuickTableFile(tMainWindowHooks& hooks) {
  // A file the user keeps open leaves the table visible too.
  if (!CloseTableFileCommandOf(QuickTableFiles(), hooks)) return;
  Display().TableShown = false;
  // The shared close step prepared the menus while the table still counted as shown, so they are
  // prepared again.
  hooks.PrepareMenus();
  hooks.PrepareForm(MainWindowState.CurrentForm);
}

void QuickTableRecentFile(int n, tMainWindowHooks& hooks) { TableRecentFileOf(QuickTableFiles(), n, hooks); }
