#pragma once
// The one motion path of the main window (MainWindowState.Path while PathOpen). Opening a
// path always closes the open one first, offering to save it when it changed, even when
// the new file then cannot be read: the program is then left without a path. The
// PathFiles recent list marks the open path.

#include "mainwindow/state/main_window_hooks.h"

class tPathData;

// Makes MainWindowState.CurrentFileName the open path; false when it could not be read.
bool OpenPathFile(tMainWindowHooks& hooks);
// Closes the open path (a changed one is offered for saving); false when none was open.
bool ClosePathFile(tMainWindowHooks& hooks);
// The open path as a computation reads it; null when none is open.
tPathData* OpenPath();
