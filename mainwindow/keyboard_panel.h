#pragma once
// The keyboard panel's face for a compute mode: the captions of its value boxes, the
// orientation of its up-down buttons and, on request, the starting values taken from
// the current front file. Modes it does not know are reported and change nothing.

#include "mainwindow/form_controls.h"
#include "mainwindow/main_window_hooks.h"

// Prepares the panel for compute mode n; false for a mode it does not define.
bool PreparePanelCaptions(tFormControls& controls, int n);

// PreparePanelCaptions, then with takeValues the keyboard values of mode n from the
// current front file, shown in the panel's edits. True when values were taken.
bool PreparePanel(tFormControls& controls, int n, bool takeValues, tMainWindowHooks& hooks);
