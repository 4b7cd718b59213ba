#pragma once
// Leaving the program: every way out (Files > Exit, Quit, Shut Down Test, closing the
// window) runs ShutDownProgram. It offers to save each changed file of every kind the
// window keeps open (mainwindow/results/open_file_kinds.h), may ask whether to leave,
// then closes every file and writes the settings and the recent-file lists. Until the
// user has agreed to leave, and while a save the user asked for has failed, nothing is
// closed or written.

#include "mainwindow/state/main_window_hooks.h"

// True when the program may end (files closed, settings written); false when the user
// chose to stay or a save failed (said once; every file stays open, the failed one still
// changed). With ask, "Leave Tarvix3?" is asked when a file other than the fixture was
// open.
bool ShutDownProgram(bool ask, tMainWindowHooks& hooks);
