#pragma once
// Edit > "Fixture files ...": the one hub-and-spindle fixture file the program keeps open
// (jigs/fixture_data.h) beside the geometry files. Opening one copies its fixture points
// into the current geometry file; saving takes them from it. The recent list holds the
// files opened or saved. A file that cannot be read, or whose other side's data the user
// declines, leaves no fixture file open and the recent list as it was; a save that is
// refused or fails leaves the file's name and the recent list as they were. An open
// fixture that the user keeps, or whose save fails, when it is offered before a close
// stays open, and nothing takes its place.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

// Closes the open fixture file, offering to save it when changed (Yes, No, Cancel);
// false when it stays open. Nothing without one.
bool CloseFixtureFile(tMainWindowHooks& hooks);
// A new, empty fixture ("Untitled.fix"); the geometry is not touched.
void NewFixtureFile(tMainWindowHooks& hooks);
// Opens fixture file `name` and copies its points into the current geometry file, for
// the fixture's side; true when the file is open afterwards.
bool LoadFixtureFile(const std::string& name, tMainWindowHooks& hooks);
// "Used &1" to "Used &9": recent name n, when there is one.
void OpenRecentFixtureFile(int n, tMainWindowHooks& hooks);
// Saves the current geometry file's fixture points under the fixture's own name.
void SaveFixtureFile(tMainWindowHooks& hooks);
// The same under `name` (asking before an existing file is overwritten); true when written.
bool SaveFixtureFileAs(const std::string& name, tMainWindowHooks& hooks);
// Where the Save As and Open dialogs start.
std::string FixtureFolder();
// Whether a fixture file is open, for the dialogs' callers.
bool FixtureFileIsOpen();
// The menus and recent list follow a fixture file opened or closed elsewhere (a form).
void FixtureStateChanged(tMainWindowHooks& hooks);

// Utility > "90% of screen" and its kin: the window at the screen's top left corner,
// `percent` of the screen's width and height (whole pixels, cut).
tWindowRect ScreenShareRect(int percent, int screenWidth, int screenHeight);

// The fixture panel's lower-ball-joint edits: "Forward arm" and "Rearward arm" keep a
// good number for the fixture drawing; the other three only check theirs. False, with
// nothing kept, for a text that is not a number.
enum class tLowerBallJointEdit { ForwardArm, RearwardArm, BaseOrCross, Perpendicular, OffsetRear };
bool LowerBallJointEditChange(tLowerBallJointEdit edit, const std::string& text);
