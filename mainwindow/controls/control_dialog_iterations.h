#pragma once
// What the Iterations page of the geometry control dialog decides: how many positions
// each swept axis gives, what the sweep of the chosen axes amounts to, and the compute
// mode of the main window's iteration command. Ride, roll and steer can be swept one at
// a time or two together; all three at once cannot.

#include <string>

#include "mainwindow/state/main_window_state.h"

// Steps below this give no positions: the axis is not applicable.
inline constexpr double kSmallestSweepStep = 0.001;

// The positions from start to finish by step (the number of steps rounded to the
// nearest whole number, a half to the even one, and the start); 0 for a step below the
// smallest.
int SweepCount(double start, double finish, double step);

struct tIterationSummary {
  int Ride = 0, Roll = 0, Steer = 0;
  std::string RideText, RollText, SteerText;  // "9 Ride iterations", "Ride iterations N/A"
  std::string Result;                         // what the sweep will do
  int Mode = -1;                              // the iteration command's compute mode
};
// The counts of the axes and, by the axes switched on (not by their counts), the result
// and the mode.
tIterationSummary SummarizeIterations(const tIterationSettings& settings);
