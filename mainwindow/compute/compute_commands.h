#pragma once
// The commands of the Compute menu that the main window handles. Most only choose the
// compute mode the next computation uses, lay out the compute screen and prepare the
// keyboard panel; the iterations run at once through the iteration limits dialog.
// A command that needs an open file says so and changes nothing.

#include "mainwindow/state/main_window_hooks.h"

// Edit Geometry, Keyboard control and the mouse-control toggles.
void ComputeEditGeometry(tMainWindowHooks& hooks);
void ComputeKeyboardControl(tMainWindowHooks& hooks);
void ComputeMouseToggle(tMainWindowHooks& hooks);
void ComputeMouseLimits(tMainWindowHooks& hooks);

// An iteration of mode m (2 to 5, 7 to 9): the limits dialog, the run, and the return
// to the mode before it. Ride, roll and steer also choose the data graphs' X variable.
void ComputeIteration(int m, tMainWindowHooks& hooks);

// A solve-for mode m (11 to 16, 19, 41, 42) after its checks: wheel travel, spring,
// shock, data pot, clearance, the two second clearances, load and Watt's link.
void ComputeSolveFor(int m, tMainWindowHooks& hooks);
// Steering angle with shock (17) or with wheel travel (21): asks for the right steering
// angle unless the suspension does not steer.
void ComputeSteeringSetUp(int m, tMainWindowHooks& hooks);
// Ride and roll with tire squish (18): offers to turn the option on.
void ComputeRideRollTire(tMainWindowHooks& hooks);

// Asks for the right steering angle of modes 17 and 21; a cancel keeps it.
void GetRightSteeringAngle();
// Computes the mode in force after a change of the setup records.
void GEOsetupCompute(tMainWindowHooks& hooks);

// The Map analysis items that need no map dialog, and the redraw.
void ComputeMapOnly();
void ComputeMapCancel();
void ComputeSketchVehicle(tMainWindowHooks& hooks);
