#pragma once
// The data graphs' own sweep: the ride, roll or steer iteration that the graphs' X
// variable names, run on every open file without the iteration questions, after which
// the graphs are drawn again. Edits that change a file (a design implemented, a design
// slider moved) run it so that the graphs follow.

#include "mainwindow/state/main_window_hooks.h"

// Runs the sweep, or says "You must set the Xvar to Ride, Roll or Steer".
void ComputeDataIteration(tMainWindowHooks& hooks);

// Runs the sweep when a data graph is shown and its X variable is ride, roll or steer.
void FollowDataGraphs(tMainWindowHooks& hooks);
