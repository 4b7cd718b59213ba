#pragma once
// The two table files and their shared commands: the user-table file (.tbl: the
// standard table and the nine user tables) and the quick-table file (.tbq: the quick
// table). Each kind has its object, its open flag, its recent list and the words its
// messages use; loading, saving and closing run the same steps for both. A failed
// read leaves the kind closed (the reader has said why); a failed save says so once
// and leaves the file open and unchanged. A changed file is offered for saving before it
// closes (Yes, No, Cancel: mainwindow/results/open_file_kinds.h); a file the user keeps,
// or whose save failed, stays open and nothing takes its place.

#include <optional>
#include <string>

#include "core/filename_history.h"
#include "geometry/table_file.h"
#include "mainwindow/state/main_window_hooks.h"

struct tTableFileKind {
  bool UserTables;           // .tbl, else .tbq
  const char* What;          // "Geo Table" or "Quick Table", as the messages name it
  const char* ClosedStatus;  // the status line after Close or New
  tGeoTable& (*File)();
  bool& (*Open)();
  TFilenameHistory& (*Recent)();
};

const tTableFileKind& UserTableFiles();
const tTableFileKind& QuickTableFiles();

// Closes the open file of the kind, offering to save it first; returns its name, or
// nothing when it stays open.
std::optional<std::string> CloseTableFileOf(const tTableFileKind& kind, tMainWindowHooks& hooks);
// A new unnamed file of the kind, the open one closed first; the layouts stay. False when
// the open one stays open.
bool NewTableFileOf(const tTableFileKind& kind, tMainWindowHooks& hooks);
// Opens MainWindowState.CurrentFileName as the kind's file; true when it was read (false,
// nothing changed, when the open one stays open).
bool LoadTableFileOf(const tTableFileKind& kind, tMainWindowHooks& hooks);
void SaveTableFileOf(const tTableFileKind& kind, tMainWindowHooks& hooks);
// Whether Save As may ask for a name (a file is open; else the refusal is shown).
bool TableFileSaveAsAllowedOf(const tTableFileKind& kind);
// Saves under `name`, its extension appended when it holds no point; true when saved.
bool SaveTableFileAsOf(const tTableFileKind& kind, std::string name, tMainWindowHooks& hooks);
// Close: nothing when no file of the kind is open; true when one was closed, false when
// none was open or it stays open.
bool CloseTableFileCommandOf(const tTableFileKind& kind, tMainWindowHooks& hooks);
// Entry n of the kind's recent list into the current-file name, then loaded; an empty
// entry does nothing.
void TableRecentFileOf(const tTableFileKind& kind, int n, tMainWindowHooks& hooks);
