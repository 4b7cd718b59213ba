#pragma once
// The Build menu's fixture commands and Reports > "Fi&xture". "Fixture &Right", "&Left"
// and "&Both" start the fixture screen at the zero position and, by the old method, build
// the fixture there (DoFixture); by the final method the main window opens the fixture
// computations form instead (mainwindow/build_menu/fixture_form_opener.h).
// A refused build (no file, not a double A-arm, an asymmetric file for both sides)
// changes nothing.

#include "mainwindow/state/main_window_hooks.h"

// The final method's number; the old method is any other.
inline constexpr int kFinalFixtureMethod = 2;

// Whether Build > Fixture Right, Left and Both build in the fixture panel: the old method.
bool FixtureCommandsReady();

// Builds the fixture of side 0 both, 1 right or 2 left in the fixture screen.
void DoFixture(int side, tMainWindowHooks& hooks);
// Build > "Fixture &Right" (1), "&Left" (2), "&Both" (0).
void BuildFixtureMenuClick(int side, tMainWindowHooks& hooks);
// Build > "Fixture &1" to "&4": the right side's fixture with that rotation choice.
void BuildFixtureRightChoiceClick(int choice, tMainWindowHooks& hooks);
// Reports > "Fi&xture": the last fixture computation's listing in the memo screen.
void ReportsFixtureClick(tMainWindowHooks& hooks);
// Build > "Fixture &Option ...": "&Old method - rotate Hub" 0, "&New method - choose
// rotation point" (retired: said, then the final method) and "&Final method" 2.
void BuildFixtureOptionClick(int method, tMainWindowHooks& hooks);
