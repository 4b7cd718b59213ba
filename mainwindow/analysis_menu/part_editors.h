#pragma once
// The Parts menus' part editors on the current file: a two-point part (a spring, shock,
// data pot, link or tie rod given by its two end points) or the upright with hub, wheel
// and tire, opened through the Analysis menu's road. The editor works on a copy of the
// file; an accepted copy replaces the file's record, marks it changed and is solved in
// the compute mode in force. The same menus pick the current file and say which of
// their items this version leaves out.

#include "mainwindow/state/main_window_hooks.h"

// The members the two-point editor is opened on from the Parts menu and the mouse.
enum class tTwoPointMember { Spring, Shock, DataPot };

// The editor on points `first` and `second` (right-side numbers) of the current file;
// sides 0 both, 1 right, 2 left; `attach` is the code of the part the second point rides
// on (-1 for the drag-link tie rod and the lateral link). An accepted edit that left the
// compute mode changed says so.
void ProcessPart2points(int first, int second, int sides, int attach, tMainWindowHooks& hooks);

// The upright, hub, wheel and tire editor on the given sides.
void ProcessPartUpright(int sides, tMainWindowHooks& hooks);

// The member's editor on the given sides, or the message that the file has no such
// member ("There are no files Open" without a file).
void EditTwoPointMember(tTwoPointMember member, int sides, tMainWindowHooks& hooks);

