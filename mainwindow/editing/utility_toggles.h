#pragma once
// Small commands beside the edit panel: the Utility toggles of automatic repainting and
// of the motion ratios, Compute > "Reset suspension", and the two developer reports of
// the Utility menu (the undo bookkeeping and the date check). Each says what it did
// through platform/messages.h; none of them changes a file's data.

#include <chrono>
#include <string>

#include "mainwindow/state/main_window_hooks.h"

// Utility > "&Allow auto paint" and "&No auto paint".
void SetAllowAutoPaint(bool on, tMainWindowHooks& hooks);
// Utility > "&Do motion ratio" and "&No motion ratio": every file is marked for
// recomputing and, when the compute mode allows, computed again at once.
void SetMotionRatio(bool on, tMainWindowHooks& hooks);
// Compute > "Reset suspension": every open front and rear file is marked for
// recomputing; nothing is computed until the next command.
void ComputeResetMenuClick();
// Utility > "Undo numbers": the edit number and the two undo copies' files and tags.
void UtilityShowUndoClick();
// Utility > "Current Date": the precision of the reals, then the date as the program
// formats it, with a check that the day, month and year read back as numbers.
void UtilityCurrentDateMenuClick();
// A click released at (x, y) in the table of values, on the cell (column, row) counted
// from 0 with the label column and row included: the second column names the position
// of its row; any other cell says where it was clicked.
void TableStringGridMouseUp(int x, int y, int column, int row, tMainWindowHooks& hooks);
// The four lines of the date check for the moment given (local time).
std::string CurrentDateText(std::chrono::system_clock::time_point now);
