#pragma once
// Notes over the analysis window's graphic: the graphic notes editor opened from the
// Edit menu (on the selection box as it stands) or after a rectangle dragged with the
// right button, each time with the cursor point and the feature variable's value there.
// The editor itself is installed by the analysis forms (mainwindow/state/graphic_notes_windows.h).

#include "mainwindow/state/graphic_notes_windows.h"

// The editor's inputs from the window: the selection box's corners as dragged, the
// cursor point and the feature variable's value at it in the feature file (0 when the
// file does not hold it there).
tNotesEditorRequest ZepNotesRequest(int mode);
// Opens the editor (its own size, not fitted to the main window); without one installed
// the status panel says so.
void OpenZepNotesEditor(int mode);
