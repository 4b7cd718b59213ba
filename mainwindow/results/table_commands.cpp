#include "mainwindow/results/table_commands.h"

#include "core/file_path.h"
#include "core/small_dialogs.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tTableFiles TableFiles;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { TableFiles.Reset(); });

constexpr const char* kMustOpen = "Must Open a Geo Table file before saving.";

tDisplayState& Display() { return MainWindowState.Display; }

void RefreshShownTable(tMainWindowHooks& hooks) {
  RefreshTable();
  hooks.ShowTableOfValues();
}

void ShowIfHidden(tMainWindowHooks& hooks) {
  if (!Display().TableShown) SelectTable(false, true, hooks);
}

// Closes the open table file, offering to save it first; returns its name.
std::string CloseOpenFile(tMainWindowHooks& hooks) {
  tGeoTable& file = TableFiles.DesignFile;
  const std::string name = file.GetFileName();
  file.SaveIfModified();
  file.Done();
  Display().DesignTablesOpen = false;
  MainWindowState.RecentFiles.Table.UnmarkFilename(name);
  hooks.ShowRecentLists();
  return name;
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
  Display().TableNumber = 0;
  hooks.PrepareMenus();
  hooks.PrepareForm(MainWindowState.CurrentForm);
}

void SetTableSize(int size, tMainWindowHooks& hooks) {
  static constexpr int kHeights[] = {100, 160, 240, 480};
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
  TableLayouts.StandardTable = table;
  ShowIfHidden(hooks);
  RefreshShownTable(hooks);
}

void ChooseUserTable(int n, tMainWindowHooks& hooks) {
  if (n < 1 || n > 9) return;
  Display().TableNumber = 100 + n;
  DoUserTable(TableLayouts.UserTables[n], hooks);
  hooks.PrepareMenus();
}

void ClearTable(tMainWindowHooks& hooks) { RefreshShownTable(hooks); }

void NewTableFileKeepingTables(tMainWindowHooks& hooks) {
  if (Display().DesignTablesOpen) hooks.SetStatusText("Closed Table file " + CloseOpenFile(hooks));
  TableFiles.DesignFile.Init(true);
  TableFiles.DesignFile.DefaultGeoTable();
  Display().DesignTablesOpen = true;
  hooks.SetStatusText("New Geo Table file");
  hooks.PrepareMenus();
}

void NewTableFile(tMainWindowHooks& hooks) {
  NewTableFileKeepingTables(hooks);
  InitializeUserTables();
  for (std::string& title : TableLayouts.UserTableTitles) title.clear();
  hooks.PrepareMenus();
}

void LoadTableFile(tMainWindowHooks& hooks) {
  const std::string name = MainWindowState.CurrentFileName;
  if (Display().DesignTablesOpen) hooks.SetStatusText("Closed Geo Table file " + CloseOpenFile(hooks));
  tGeoTable& file = TableFiles.DesignFile;
  file.Init(true);
  if (!file.ReadGeoTable(name)) {
    file.Done();
    Display().DesignTablesOpen = false;
    return;
  }
  Display().DesignTablesOpen = true;
  hooks.SetStatusText("Open Geo Table file " + file.GetFileName());
  MainWindowState.RecentFiles.Table.AddFilename(file.GetFileName(), false);
  hooks.ShowRecentLists();
  hooks.PrepareMenus();
}

void SaveTableFile(tMainWindowHooks& hooks) {
  if (!Display().DesignTablesOpen) {
    platform::ShowMessage(kMustOpen);
    return;
  }
  tGeoTable& file = TableFiles.DesignFile;
  if (file.SaveGeoTable("", false))
    hooks.SetStatusText("Saved Geo Table file " + file.GetFileName());
  else
    platform::ShowMessage("Did NOT save Geo Table file " + file.GetFileName());
}

bool TableFileSaveAsAllowed() {
  if (Display().DesignTablesOpen) return true;
  platform::ShowMessage(kMustOpen);
  return false;
}

void SaveTableFileAs(std::string name, tMainWindowHooks& hooks) {
  if (!TableFileSaveAsAllowed() || name.empty()) return;
  name = WithDefaultExtension(name, ".tbl");
  tGeoTable& file = TableFiles.DesignFile;
  const std::string oldName = file.GetFileName();
  if (!file.SaveGeoTable(name, true)) {
    platform::ShowMessage("Did NOT save Geo Table file " + name);
    return;
  }
  auto& recent = MainWindowState.RecentFiles.Table;
  recent.UnmarkFilename(oldName);
  recent.AddFilename(name, false);
  hooks.ShowRecentLists();
  hooks.SetStatusText("Saved Geo Table file " + name);
}

void CloseTableFile(tMainWindowHooks& hooks) {
  if (!Display().DesignTablesOpen) return;
  const std::string name = CloseOpenFile(hooks);
  hooks.PrepareMenus();
  hooks.SetStatusText("Closed Table file " + name);
}

void TableRecentFile(int n, tMainWindowHooks& hooks) {
  const std::string name = MainWindowState.RecentFiles.Table.GetFilename(n);
  MainWindowState.CurrentFileName = name;
  if (!name.empty()) LoadTableFile(hooks);
}

void SetTableDirectory() {
  std::string folder;
  if (!PickDirectoryDialog(MainWindowState.ProgramDir, folder)) return;
  MainWindowSettings.TableDir = folder;
  platform::ShowMessage("The Table Open/Save As default directory is \"" + folder + "\"");
}

tTableSaveDialog TableSaveDialogOf(tTableSaveForm form) {
  switch (form) {
    case tTableSaveForm::BlankSeparated: return {"Save an ASCII text file", "*.BSV text files (*.BSV *.bsv)", "BSV"};
    case tTableSaveForm::CommaSeparated: return {"Save an ASCII comma file", "*.CSV comma files (*.CSV *.csv)", "CSV"};
    case tTableSaveForm::Text: break;
  }
  return {"Save an ASCII text file", "*.TXT text files (*.TXT *.txt)", "TXT"};
}

bool TableSaveAllowed() {
  if (MainWindowState.nGeoFiles >= 1) return true;
  platform::ShowMessage("You must open a file before you save");
  return false;
}

int SaveTableContent(const std::string& fileName, tTableSaveForm form) {
  return SaveTableText(fileName, false, form == tTableSaveForm::CommaSeparated);
}
