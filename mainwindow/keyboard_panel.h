#pragma once
// The keyboard panel's face for a compute mode: the captions of its value boxes and
// the orientation of its up-down buttons. Modes it does not know are reported and
// change nothing.

#include "mainwindow/form_controls.h"

// Prepares the panel for compute mode n; false for a mode it does not define.
bool PreparePanelCaptions(tFormControls& controls, int n);
