#pragma once
// Program-wide options of the main window that model code reads, with the values
// they start with; the main window reads most of them from the settings file at
// start-up, sets them from its menus and writes them back at exit.

#include "platform/canvas.h"

// Toe angle from the plan-view length of the hub axis (settings key "NewSteer").
inline bool UseNewSteer = false;
// Lengths in millimetres when true, inches otherwise.
inline bool MetricSetting = false;
// How lengths are shown: 0, 1, 10, 11, 20, 21, 30 or 31 (the mode of InchFractionText).
inline int SystemFraction = 0;
// The steering input of a position is the steering-wheel angle (true) or the rack travel.
inline bool SystemSteeringBox = false;

struct tSteerLimitOption {
  bool Active = false;
  double Limit = 0.0;
  bool Warn = false;
};
inline tSteerLimitOption SteerLimitOption;

// Force computation: 0 none, 1 right side, 2 left side, 3 both (the members shown are display options).
inline int ShowForces_Sides = 0;

inline bool MotionRatioSwitch = true;
inline bool FirstLoadMessage = true;
inline bool WattsCalculationSwitch = false;
inline double TravelLimitMarks[2] = {0.0, 0.0};
inline int VerificationCounter = 0;

// Stock-car wording of point names (settings key "Names").
inline bool StockCarNames = false;
// Points 63 and 64 named as a second shock rather than a data potentiometer (key "2shock").
inline bool SecondShockNames = false;

// Iteration limit of the goal solver; the main window offers 10 to 200.
inline int MaxIterations = 50;
// Math messages of the line intersections; the main window switches it on when it prepares its menus.
inline bool ShowMathMessages = false;
// Print margin of text printouts (settings key "TextMargin").
inline int TextMargin = 0;

// The custom colours, colour numbers 25 to 28 (settings keys "clCustom1" to "clCustom4").
inline platform::Color clCustom1{128, 128, 128};
inline platform::Color clCustom2{128, 255, 255};
inline platform::Color clCustom3{64, 64, 64};
inline platform::Color clCustom4{64, 64, 0};
