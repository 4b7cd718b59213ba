#pragma once
// Suspension points files (.gep): measured or set-up points and the camber and toe of
// each side, read into the current front file. What each line replaces is listed in the
// notes; then every file is solved again.

#include "mainwindow/state/main_window_hooks.h"

// Reads MainWindowState.CurrentFileName into the current front file. Unless noRecent the
// name first goes to the top of the Read-points list (with no file open that is all).
void ReadPointsFile(bool noRecent, tMainWindowHooks& hooks);
