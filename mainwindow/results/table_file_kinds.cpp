/*
 * Runs the new, open, save and close steps for both kinds of table file, taking what differs
 * between them from a tTableFileKind. Its function pointers return references, so a command works
 * directly on the kind's file object, open flag and recent list. New and load first pass an open
 * file through CloseTableFileOf and stop when that returns nothing. Saving goes through
 * SaveSaidOnce, which gathers the writer's messages into one box. The open flag is the test for
 * whether the kind has a file, so it is set after the object is ready.
 */
#include "mainwindow/results/table_file_kinds.h"

#include "core/file_path.h"
#include "mainwindow/results/open_file_kinds.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/results/table_menu_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

tDisplayState& Display() { return MainWindowState.Display; }

std::string Words(const tTableFileKind& kind, const char* before, const char* after) {
  return std::string(before) + kind.What + after;
}

// Saves the file; a failure is said in one box that begins with `refusal` and gives
// the writer's reasons below it.
bool SaveSaidOnce(tGeoTable& file, const std::string& name, bool asNew, const std::string& refusal) {
  platform::GatheredMessages said;
  bool saved = false;
  {
    // The route lives in this inner block alone, so it has ended before the result is shown below.
    platform::ScopedMessageRoute route(said);
    saved = file.SaveGeoTable(name, asNew);
  }
  // A failure with gathered texts shows them under the refusal; a failure without texts shows the
  // refusal by itself, so it does not pass unnoticed.
  if (saved || !said.Texts().empty()) said.ShowGathered(saved ? "" : refusal);
  else platform::ShowMessage(refusal);
  return saved;
}

}  // namespace

const tTableFileKind& UserTableFiles() {
  // Built once, at the first call. The leading flag also selects the extension, the argument of
  // Init and the kind that MayClose is asked about.
  static const tTableFileKind kind{true,
                                   "Geo Table",
                                   "Closed Table file ",
                                   []() -> tGeoTable& { return TableFiles.DesignFile; },
                                   []() -> bool& { return Display().DesignTablesOpen; },
                                   []() -> TFilenameHistory& { return MainWindowState.RecentFiles.Table; }};
  return kind;
}

const tTableFileKind& QuickTableFiles() {
  static const tTableFileKind kind{false,
                                   "Quick Table",
                                   "Closed Quick Table file ",
                                   []() -> tGeoTable& { return TableFiles.QuickFile; },
                                   []() -> bool& { return Display().QuickTablesOpen; },
                                   []() -> TFilenameHistory& { return MainWindowState.RecentFiles.QTable; }};
  return kind;
}

std::optional<std::string> CloseTableFileOf(const tTableFileKind& kind, tMainWindowHooks& hooks) {
  // Asked before anything changes, so a refusal leaves file, flag and recent list as they were.
  // The callers here check the open flag first.
  if (!MayClose(kind.UserTables ? DesignTableFileKind() : QuickTableFileKind(), 1)) return std::nullopt;
  tGeoTable& file = kind.File();
  // Copied before Done, because the recent list and the caller need the name after the object has
  // been shut down.
  const std::string name = file.GetFileName();
  file.Done();
  kind.Open() = false;
  kind.Recent().UnmarkFilename(name);
  hooks.ShowRecentLists();
  return name;
}

bool NewTableFileOf(const tTableFileKind& kind, tMainWindowHooks& hooks) {
  if (kind.Open()) {
    const std::optional<std::string> closed = CloseTableFileOf(kind, hooks);
    // Tests whether there is a result, not whether the name is empty: an unnamed file that was
    // closed still counts as closed.
    if (!closed) return false;
    hooks.SetStatusText(kind.ClosedStatus + *closed);
  }
  kind.File().Init(kind.UserTables);
  kind.File().DefaultGeoTable();
  // The menus are left to the callers, which prepare them once they have finished with the
  // layouts.
  kind.Open() = true;
  hooks.SetStatusText(Words(kind, "New ", " file"));
  return true;
}

bool LoadTableFileOf(const tTableFileKind& kind, tMainWindowHooks& hooks) {
  // A copy, so the file to open stays fixed whatever closing the present one does to the
  // current-file name.
  const std::string name = MainWindowState.CurrentFileName;
  if (kind.Open()) {
    const std::optional<std::string> closed = CloseTableFileOf(kind, hooks);
    if (!closed) return false;
    hooks.SetStatusText(Words(kind, "Closed ", " file ") + *closed);
  }
  tGeoTable& file = kind.File();
  file.Init(kind.UserTables);
  // The earlier file is already closed here, so a failed read does not bring it back.
  if (!file.ReadGeoTable(name)) {
    file.Done();
    kind.Open() = false;
    return false;
  }
  kind.Open() = true;
  hooks.SetStatusText(Words(kind, "Open ", " file ") + file.GetFileName());
  kind.Recent().AddFilename(file.GetFileName(), false);
  hooks.ShowRecentLists();
  hooks.PrepareMenus();
  return true;
}

void SaveTableFileOf(const tTableFileKind& kind, tMainWindowHooks& hooks) {
  if (!TableFileSaveAsAllowedOf(kind)) return;
  tGeoTable& file = kind.File();
  // The refusal text is built before the save and carries the name held then; the status line
  // reads the name again afterwards.
  if (SaveSaidOnce(file, "", false, Words(kind, "Did NOT save ", " file ") + file.GetFileName()))
    hooks.SetStatusText(Words(kind, "Saved ", " file ") + file.GetFileName());
}

bool TableFileSaveAsAllowedOf(const tTableFileKind& kind) {
  if (kind.Open()) return true;
  platform::ShowMessage(Words(kind, "Must Open a ", " file before saving."));
  return false;
}

bool SaveTableFileAsOf(const tTableFileKind& kind, std::string name, tMainWindowHooks& hooks) {
  if (!TableFileSaveAsAllowedOf(kind) || name.empty()) return false;
  // For the user tables "front" becomes "front.tbl", for the quick table "front.tbq".
  name = WithDefaultExtension(name, kind.UserTables ? ".tbl" : ".tbq");
  tGeoTable& file = kind.File();
  // Taken before the save, which may give the object its new name; the recent list needs the old
  // one to unmark it.
  const std::string oldName = file.GetFileName();
  if (!SaveSaidOnce(file, name, true, Words(kind, "Did NOT save ", " file ") + name)) return false;
  TFilenameHistory& recent = kind.Recent();
  // Unmarked before the new name is added, so that saving under the same name ends with the entry
  // added. A failed save returns earlier and leaves the list alone.
  recent.UnmarkFilename(oldName);
  recent.AddFilename(name, false);
  hooks.ShowRecentLists();
  hooks.SetStatusText(Words(kind, "Saved ", " file ") + name);
  return true;
}

bool CloseTableFileCommandOf(const tTableFileKind& kind, tMainWindowHooks& hooks) {
  if (!kind.Open()) return false;
  const std::optional<std::string> closed = CloseTableFileOf(kind, hooks);
  if (!closed) return false;
  hooks.PrepareMenus();
  hooks.SetStatusText(kind.ClosedStatus + *closed);
  return true;
}

void TableRecentFileOf(const tTableFileKind& kind, int n, tMainWindowHooks& hooks) {
  const std::string name = kind.Recent().GetFilename(n);
  if (name.empty()) return;
  MainWindowState.CurrentFileName = name;
  // Goes through the kind's own load command rather than LoadTableFileOf, since loading a quick
  // table also shows it.
  if (kind.UserTables) LoadTableFile(hooks);
  else LoadQuickTableFile(hooks);
}
