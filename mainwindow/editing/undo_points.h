#pragma once
// The two undo copies of the edit panel: of the current file as it was when it became
// current (edit -1) and as it was when the panel was last built (edit 1 or more), the
// colouring of a box by its undo value, and the restoring of a copy. A copy holds all
// that the file holds, exactly, so a restore saves to the very bytes it was taken from.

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
// The panel's "&Undo editing": takes back the latest edit of the panel's boxes in the
// current file, whatever it moved along (a point with its twin, the strut mounts and the
// five-link joints, a track, a size or a fixture value) and nothing else, earlier ones
// at the next clicks; the changed mark follows the content, the panel is rebuilt and the
// car solved and drawn as after an edit.
void UndoEditButtonClick(tMainWindowHooks& hooks);
