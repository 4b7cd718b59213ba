#pragma once
// The current file: of the open front files, the one the edit panel edits, the reports
// describe and whose suspension type words the point names. Making a file current
// ends an edit of another file first; a number that names no open file is reported
// and changes nothing. Starting to edit the current file puts the compute state aside
// (it comes back with the next keyboard computation) and takes the options the edit
// screen and the jig rows depend on. The current rear file is kept beside it.

#include "mainwindow/state/main_window_hooks.h"

// Makes file n (1 to nGeoFiles) current; false, with a message, for any other n.
bool SetFeatureFile(int n, tMainWindowHooks& hooks);
// The same for callers that prepare the menus themselves afterwards.
bool SetFeatureFile(int n);

// Starts editing the current file: the edit screen in compute mode 1 at the zero
// position, with the compute state as it was put aside. False, with a message, when
// there is no valid current file.
bool EditFeatureFile(tMainWindowHooks& hooks);

// The current rear file (saved, printed, edited), or null when none is open.
tGeometryUnit* CurrentRearFile();
