#pragma once
// The keyboard panel's face for a compute mode: the captions of its value boxes, the
// orientation of its up-down buttons and, on request, the starting values taken from
// the current front file. Modes it does not know are reported and change nothing.

#include <string>

#include "mainwindow/state/form_controls.h"
#include "mainwindow/state/main_window_hooks.h"

// Prepares the panel for compute mode n; false for a mode it does not define.
bool PreparePanelCaptions(tFormControls& controls, int n);

// PreparePanelCaptions, then with takeValues the keyboard values of mode n from the
// current front file, shown in the panel's edits. True when values were taken.
bool PreparePanel(tFormControls& controls, int n, bool takeValues, tMainWindowHooks& hooks);

// ---- the keyboard panel's values and buttons ----
// Typing or stepping a value only marks the panel as needing a solve; Compute, Zero
// and the commands that compute clear the mark.

// The rear values are those of the rear data panel, used while rear files are open.
enum class tKeyboardValue { Ride, Roll, Steer, Pitch, RearRide, RearRoll };

// A real as an edit or panel label of the window shows it: right-aligned in eight
// characters with the decimals given, cut to eight.
std::string EditValueText(double value, int decimals);
// A keyboard value as its edit shows it: EditValueText with three decimals, zero "  0.000".
std::string KeyboardEditText(double value);

// The edit of `value` now reads `text`: a number becomes the value and marks the panel;
// false (the edit turns red) for a text that is not a number, which changes nothing.
// Acts only while EditsLive; then true.
bool KeyboardEditChange(tKeyboardValue value, const std::string& text, tMainWindowHooks& hooks);
// The edit of `value` now holds the number `typed` (its box judged the text): it becomes
// the value and marks the panel. Acts only while EditsLive.
void KeyboardValueTyped(tKeyboardValue value, double typed, tMainWindowHooks& hooks);

// One step of the value's up-down (up adds); `vertical` is the up-down's orientation,
// which decides the roll step. The edit shows the new value; nothing is computed.
void KeyboardUpDownClick(tKeyboardValue value, bool up, bool vertical, tMainWindowHooks& hooks);

// While rear files are open the whole car moves: a front ride or roll set from the
// keyboard, the mouse or a path position carries the rear one with it (the rear data
// panel then sets the rear apart), and the rear edits show it.
void CarryToRear(bool ride, bool roll, tMainWindowHooks& hooks);

// The zero position, computed.
void ZeroPosition(tMainWindowHooks& hooks);
// Build > Fixture's start: the compute screen at the zero position.
void StartFixtureMode(tMainWindowHooks& hooks);
// Reports every shown file marked asymmetric or whose data is asymmetric (Asymmetry Alert).
void CheckFilesSymmetry();
// The work of the Compute button, for every command that wants it.
void DoComputeButton(tMainWindowHooks& hooks);
void ComputeButtonClick(tMainWindowHooks& hooks);
// Every file rebuilds its model and the Compute button's work follows.
void RecomputeAll(tMainWindowHooks& hooks);
