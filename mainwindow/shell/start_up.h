#pragma once
// The main window's one-time start-up: the program's folder, the settings and recent
// lists from the settings file, the start screen, and the compute and view state.
// Files named on the command line are opened by the window afterwards.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

// programDir ends with a separator. Runs once, at the first activation of the window.
void InitializeProgram(const std::string& programDir, tMainWindowHooks& hooks);
// Ends the start-up once the command-line files are open.
void FinishStartUp();
// The initial options are chosen before any file opens: false, with the user told, while
// a front file is open.
bool MayChooseInitialOptions();
// The size factor of the graphics for a main window of that width in pixels.
double DisplaySizeFactorForWidth(int width);
