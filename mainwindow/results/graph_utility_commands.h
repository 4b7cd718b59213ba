#pragma once
// The small Utility commands that stand beside the Graph menu's: the first-load comments
// option, the minimal options, the compute modes in force, the drawing of special
// characters and the status of the rotating-part solvers. Each changes the state it
// names and says what it did in one box.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

// "First Load debug option": toggled; switched on, what it is for is said.
void UtilityFirstLoadClick(tMainWindowHooks& hooks);
// "Set minimal options": the display options of type 0, said.
void UtilityMinimalOptionsClick();
// "Show CurrentCompute": the four compute modes, as one text.
std::string CurrentComputeReport();
// "Draw Special CHRs": toggled.
void UtilityShowChrsClick(tMainWindowHooks& hooks);
// "Program Status for Dax": the notes on the rotating-part solvers, as one text.
std::string ProgramStatusReport();
