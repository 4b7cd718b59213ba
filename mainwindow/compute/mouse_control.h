#pragma once
// The mouse control panel: a square field beside the main graphic in which a drag (or
// one of its two scroll bars) sets the keyboard panel's ride and roll and computes the
// open files at once. Roll runs to the right, ride upward, the centre is ride 0 and
// roll 0. It acts only in the keyboard compute mode; with limits on, the position is
// held inside the current file's ride and roll sweep ranges.

#include <optional>

#include "mainwindow/state/main_window_hooks.h"

namespace platform {
class Canvas;
}

// Pixels of the field per degree of roll and per inch of ride (one per millimetre in metric).
inline constexpr int kMouseFieldPixelsPerUnit = 25;
// Ride or roll per pixel of the field and per position of a scroll bar (standard units).
inline constexpr double kMouseStepPerPixel = 0.04;

// The scroll-bar positions that show the keyboard position (ride bar, roll bar).
struct tMouseBarPositions {
  int Ride = 0, Roll = 0;
  friend bool operator==(const tMouseBarPositions&, const tMouseBarPositions&) = default;
};

// Draws the field on a canvas its size and takes its centre. In the keyboard compute
// mode it returns the bar positions of the current position, which the window sets
// without starting an update (EditsLive is false meanwhile).
std::optional<tMouseBarPositions> DrawMouseField(platform::Canvas& canvas);

// The field's mouse, in field pixels; `fieldVisible` says whether the field is shown.
void MouseFieldDown(bool fieldVisible);
// A move during a drag: true when (x, y) was taken (the window then extends the trail).
bool MouseFieldMove(int x, int y, bool fieldVisible, tMainWindowHooks& hooks);
void MouseFieldUp(int x, int y, bool fieldVisible, tMainWindowHooks& hooks);

// The scroll bars at position p (-100 to 100); `panelVisible` is the panel's visibility.
void MouseRideBarChange(int p, bool panelVisible, tMainWindowHooks& hooks);
void MouseRollBarChange(int p, bool panelVisible, tMainWindowHooks& hooks);

// Clamps (with limits on) the position to the current file's sweep ranges, stores it
// as the keyboard position, shows it in the keyboard panel and computes as the Compute
// button does. Nothing happens when the clamped position is the one already held.
void SetMouseRideRoll(double ride, double roll, tMainWindowHooks& hooks);
