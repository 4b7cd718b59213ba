#pragma once
// The compute modes of the main window and the one preparation every computation goes
// through: GEOprepareCompute checks the keyboard values of the mode in force, asks the
// user to confirm extreme values, and writes the position into every open file. A value
// the user declines still reaches the files; only the caller's computation is skipped.
// The compute state can be put aside while a file is edited and given back whole.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

// The caption the keyboard panel's problem label shows for a mode; empty for the modes
// that keep the label as it is.
std::string ComputeModeLabel(int mode);

// Checks and writes the keyboard values of CurrentCompute into every open file; false
// when the user declined an extreme value.
bool GEOprepareCompute(tMainWindowHooks& hooks);

// The description, then "This is an extreme value." and the question; true on Yes.
bool ConfirmExtremeValue(const std::string& description);

// Puts the compute state aside and clears it (editing starts).
void GEOsaveCompute();
// Takes the state put aside back, shows it in the keyboard panel and prepares it again.
void GEOrestoreCompute(tMainWindowHooks& hooks);
// Takes the keyboard's position put aside back (ride, roll, pitch, steer and the setup
// changes) and shows it in the keyboard panel; the mode stays as it is.
void RestoreKeyboardPosition(tMainWindowHooks& hooks);

// Reports a mode that differs from its check copy; changes nothing.
void DoComputeVerify();
