#pragma once
// Build > "Fixture &Right", "Fixture &Left" and "Fixture &Both" by the final fixture method:
// the fixture computations form on a copy of the current file's record, for side 1, 2 or
// 0. The form works on the program's one fixture file; an accepted record goes back over
// the current file, marked changed, and the window recomputes. The fixture folder and the
// calculation option the form chose are kept whether or not the user accepted.

#include <span>

#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/main_window_hooks.h"

// side: 0 both, 1 right, 2 left.
void OpenFixtureForm(int side, tMainWindowHooks& hooks);

// Build > "New Fi&xture": the new upright position designed for target alignment, on a
// copy of the current file's record; an accepted record goes back and the window recomputes.
void OpenNewFixtureForm(tMainWindowHooks& hooks);

// The opener rows of the fixture forms: Both, Right and Left, then New Fixture.
std::span<const tAnalysisRow> FixtureOpenerRows();
