#pragma once
// The commands that feed the delay timer's animation: the Animate button's endless
// loop over the open path, the path pass of Compute > Path, the explanation steps, the
// animation-delay menu and the arrow keys of the keyboard panel, with the routine that
// puts a position read from a path into the compute mode and the keyboard panel.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

// Reads path position DelayIndex into the keyboard values, computes it, advances the
// progress bar and sets the next delay; false (nothing done) when the position cannot
// be read. `trace` names the step for the trace list.
bool AnimatePathPosition(const std::string& trace, tMainWindowHooks& hooks);

// MasterOption chooses the compute mode and the panel's face; the keyboard values are
// shown in their edits. An unknown option is reported and keeps the compute mode.
void UpdateMasterControls(tMainWindowHooks& hooks);

// The Animate button: stops a running animation (map replay, loop, explanation), else
// starts the endless loop over the open path (a running path pass turns into the loop).
void AnimateButtonClick(tMainWindowHooks& hooks);

// Compute > Path > "&Show computations": one pass along the open path.
void StartPathPass(tMainWindowHooks& hooks);
// Compute > Path > "CANCEL path analysis".
void CancelPathPass();
// The vehicle-dynamics command "&Animate explanations": the explanation's steps 0 to 13.
void StartExplanationSteps(tMainWindowHooks& hooks);

// The items of Utility > "Animation delay ...".
enum class tDelayChoice { None, Live, Quarter, Half, One, Two, Five };
void SetAnimationDelay(tDelayChoice choice, tMainWindowHooks& hooks);

// The keys the keyboard panel steps by while it is shown.
enum class tStepKey { Enter, Left, Up, Right, Down, Equals };
// The key of that key code (13, 37 to 40, 187); false for any other.
bool StepKeyOfCode(int code, tStepKey& key);
// Arrow keys change roll by 0.1 and ride by the up-down step and show them; Enter and
// "=" compute the position in force.
void KeyboardStep(tStepKey key, tMainWindowHooks& hooks);

// The name of frame n of a replay's JPEG file f (stem + four digits + ".JPG"); empty
// when the name part of f holds no ".JPG" (exact case) or n is above 9999 (reported).
std::string JpegFrameFileName(const std::string& f, int n);

// The sketch drawn anew (two utility commands).
void UpdateSketch(tMainWindowHooks& hooks);
