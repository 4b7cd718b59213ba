#pragma once
// The fixture edit panel below the fixture panel: the fixture's upper ball joint E, lower
// ball joint B and steering spindle S of the side shown (the right one unless only the
// left is edited) as nine boxes. A typed coordinate goes into the fixture points of the
// sides edited, marks the file changed and is carried into the car at once
// (ImplementFixtureChange); a text that does not read turns its box red and changes nothing.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

// Fills the nine boxes, and the panel's lower-ball-joint and caster boxes, from the file.
void PrepareEditFixture(tMainWindowHooks& hooks);
// Box `axis` (0 X, 1 Y, 2 Z) of row `row` (1 E, 2 B, 3 S) now reads `text`.
void EditFixtureEditChange(int row, int axis, const std::string& text, tMainWindowHooks& hooks);
// "Edit Fixture": the fixture prepared and moved into the edit panel's fixture rows.
void EditFixtureButtonClick(tMainWindowHooks& hooks);
