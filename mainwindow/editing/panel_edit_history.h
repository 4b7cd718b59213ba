#pragma once
// The edit panel's own edits of each open front file, latest last: what each edit of a
// box changed in the file (the point with its twin, the strut mounts and five-link
// joints it carried along, a track, a size or a fixture value). "Undo editing" takes
// back the latest of them alone: an edit of another kind made since (the forces editor,
// the option boxes, the Build and Utility commands, an analysis that writes the car)
// survives, and so does a later change of the same field. The history lasts while the
// file is open, across leaving and reopening the panel; a file opened anew in the slot
// starts an empty one.

#include "mainwindow/editing/edit_panel_state.h"

// Before a box of file nFile is processed: the file's fields as they stand.
void BeginPanelEdit(int nFile);
// After it was processed: what changed, if anything, becomes the file's latest edit, or
// joins it when that was an edit of the same box not yet ended (the keys of one typing,
// the clicks of one up-down).
void EndPanelEdit(int nFile, int row, int code, tAxis axis);
// The user ended a typing (Enter, or leaving the box): the next edit of the same box is a
// step of its own.
void EndPanelTyping(int nFile);
// The number of edits of file nFile that the undo can still take back.
int PanelEditCount(int nFile);
// Takes back the latest edit of file nFile and forgets it; false when there is none.
bool TakeBackLatestPanelEdit(int nFile);
// Why file nFile has no edit to take back, in the user's words.
std::string NothingToUndoText(int nFile);
// The history of file nFile, kept while the same work moves to another slot (the files
// behind a closed one reopened from copies), and given to the slot it moved to.
tPanelEdits KeepPanelHistory(int nFile);
void GivePanelHistory(int nFile, tPanelEdits history);
