#pragma once
// Before the shaded 3-D window opens on the current front file (and the current rear file
// of a whole car): the window draws the members' set that the files' last solution made
// and their last drawing filled. A file whose solid model was switched on since its model
// was made is solved again where it stands (its picture redrawn), and a set no drawing
// has filled yet is filled now, so that the window never opens on an empty model. Files
// without the solid model are left as they are.

#include "mainwindow/state/main_window_hooks.h"

void ReadySolidModels(tMainWindowHooks& hooks);
