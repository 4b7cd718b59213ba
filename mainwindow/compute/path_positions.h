#pragma once
// The positions of the open path in the keyboard panel: their names in the path box,
// and the Next button, which takes the path's next position (after the last, the
// first) into the keyboard values and computes it. Without an open path both do nothing.

#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// "0. Bump", "1. Droop", ... for every position of the open path; empty without one.
std::vector<std::string> PathPositionNames();
// Reads the next position of the open path and computes it.
void NextPathPosition(tMainWindowHooks& hooks);
