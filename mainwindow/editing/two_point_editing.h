#pragma once
// Opening the two-point part editor on the current file: for the spring, the shock or
// the data pot, from the Parts menu or from two points picked with the mouse. The
// editor works on a copy of the file's record; an accepted copy replaces the record,
// marks the file changed and is solved in the compute mode in force.

#include "mainwindow/state/main_window_hooks.h"

// The members the editor is opened on from the Parts menu and the mouse.
enum class tTwoPointMember { Spring, Shock, DataPot };

// The editor on points `first` and `second` (right-side numbers) of the current file;
// sides 0 both, 1 right, 2 left; `attach` is the part the second point rides on.
void ProcessPart2points(int first, int second, int sides, int attach, tMainWindowHooks& hooks);

// The member's editor on the given sides, or the message that the file has no such
// member ("There are no files Open" without a file).
void EditTwoPointMember(tTwoPointMember member, int sides, tMainWindowHooks& hooks);
