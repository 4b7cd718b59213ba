#pragma once
// The ride and roll stiffness of the current file: every open file is solved three more
// times at the keyboard position, once with the ride lowered by 0.01, once with the roll
// raised by 0.01 and once back at the start, and the change of each side's tire load and
// spring value over each step goes into the file's stiffness blocks (per 1.0 of input).
// The keyboard's ride and roll are given back bit for bit whatever the solves report; a
// side whose solve failed gets -99 for the rates the failure touches.

#include "mainwindow/state/main_window_hooks.h"

inline constexpr double kStiffnessStep = 0.01;

// Measures the blocks of the current file; it must be open and valid.
void MeasureRideRollStiffness(tMainWindowHooks& hooks);

// Analysis > "Ride and Roll Stiffness": the measure, then its dialog on the whole file.
void AnalysisRideRollStiffness(tMainWindowHooks& hooks);
