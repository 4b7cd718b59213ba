#pragma once
// Where the bell-crank windows keep their window state and bounds between showings, one
// string each, for the run of the program: the settings file carries none of them, so
// each window opens centred at its design size in a new run.

#include <string>

struct tBellCrankFormStates {
  std::string Axis, Design, Older, Rotation, PivotSpring, ForceSpecial;
  void Reset() { *this = tBellCrankFormStates{}; }
};
extern tBellCrankFormStates BellCrankFormStates;
