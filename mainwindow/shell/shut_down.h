#pragma once
// Leaving the program: every way out (Files > Exit, Quit, closing the window) runs
// ShutDownProgram. It offers to save each changed file, may ask whether to leave, then
// closes every file and writes the settings and the recent-file lists. Until the user
// has agreed to leave nothing is closed or written.

#include "mainwindow/state/main_window_hooks.h"

// True when the program may end (files closed, settings written); false when the user
// chose to stay. With ask, "Leave Tarvix3?" is asked when anything was open.
bool ShutDownProgram(bool ask, tMainWindowHooks& hooks);
