#pragma once
// The starting values of the keyboard panel for a compute mode, taken from the current
// front file's last solved position and, in the solve-for modes, from the current rear
// file as well. Only the compute state changes; the panel's edits are the caller's.

#include "mainwindow/state/form_controls.h"

// Takes the values of compute mode n (0, 1, 11 to 21 or 41 to 43) and writes the problem
// caption; a rear file that cannot answer mode n is reported. True when a value was taken.
bool TakeKeyboardValues(tFormControls& controls, int n);
