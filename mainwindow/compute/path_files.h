#pragma once
// The one motion path of the main window (MainWindowState.Path while PathOpen). A path
// file is read before the open path is closed (and offered for saving when it changed):
// a file that cannot be read, or an open path the user keeps, leaves the open path as it
// was. The PathFiles recent list marks the open path.

#include "mainwindow/state/main_window_hooks.h"

class tPathData;

// Makes MainWindowState.CurrentFileName the open path; false, nothing changed, when it
// could not be read or the open path stays open.
bool OpenPathFile(tMainWindowHooks& hooks);
// Closes the open path, offering a changed one for saving (Yes, No, Cancel); false when
// it stays open (the user kept it, or its save failed). True when none was open.
bool ClosePathFile(tMainWindowHooks& hooks);
// The open path as a computation reads it; null when none is open.
tPathData* OpenPath();
// Appends the current file's solved ride, roll and steer with the keyboard's pitch, left
// and right values to the open path, named "Point " and the path's last index before it.
// False, with the reason said, when there is no path or the path refuses the position.
bool AddPathPoint();
