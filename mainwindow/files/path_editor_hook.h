#pragma once
// Reports > Load Path file > Edit: the open path in the path editor. The editor is a
// window of a layer above the main window and installs itself here; until it does, the
// menu item has no command and stays disabled. The editor works on copies of the open
// path and of the path recent list; whatever it holds when it closes becomes both.

#include <functional>

#include "mainwindow/state/main_window_hooks.h"

struct TFilenameHistory;
class tPathData;

// Shows the editor modally on the copies it is handed.
using tPathEditorWindow = std::function<void(tPathData& path, TFilenameHistory& recent)>;
// Installs the editor and returns the one it replaces.
tPathEditorWindow InstallPathEditor(tPathEditorWindow editor);
bool PathEditorInstalled();

// Refuses without an open path; otherwise edits it and shows the result everywhere the
// window lists the path.
void EditPathFile(tMainWindowHooks& hooks);
