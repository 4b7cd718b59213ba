#pragma once
// The two undo copies of the edit panel: of the current file as it was when it became
// current (edit -1) and as it was when the panel was last built (edit 1 or more), the
// colouring of a box by its undo value, and the restoring of a copy. A copy holds the
// description, type, points and wheel values exactly, so a restore gives them back bit
// for bit.

#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_hooks.h"

// Takes the copy of file nFile for editNumber: -1 or below the file's copy, 1 or more
// the panel's, 0 none; the rows turn white in every case.
void StoreUndoPoints(int nFile, int editNumber);
// Puts back the panel's copy of nFile for editNumber, or the file's copy for -1, and
// rebuilds the panel; nothing without a matching copy.
void RestoreUndoPoints(int nFile, int editNumber, tMainWindowHooks& hooks);
// The 27 value boxes white.
void WhitenEditRows();
// White when the shown value is within 0.0005 of its undo value (or while a design
// change is shown), else yellow.
tBoxColor ColorByUndo(double shown, double undo);
// The panel's "&Undo editing": the point of the row edited last back from the panel's
// copy (and its left twin while both sides are edited), then the panel rebuilt.
void UndoEditButtonClick(tMainWindowHooks& hooks);
