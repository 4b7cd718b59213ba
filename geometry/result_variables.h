#pragma once
// The result variables of a solved position: variable 0 to 79 of the result vector,
// each with the name shown in displays and tables (0 to 75), the 8-character name
// under which the results store keeps it, and the class of its unit.

#include <string>

inline constexpr int kResultVariableCount = 80;  // variables 0 to 79

enum class tResultUnit { None, Length, Angle, Ratio, Steer };

// Unit codes of the results store.
inline constexpr int kUnitLengthMetric = 101;
inline constexpr int kUnitLengthInch = 111;
inline constexpr int kUnitAngle = 5101;
inline constexpr int kUnitRatio = 1;
inline constexpr int kNoUnit = -99;

// Display name of variables 0 to 75; empty for any other number.
std::string GetResultVariableName(int k);
// The results store's 8-character name of variable 0 to 79; empty for any other number.
std::string GetResultDataName(int k);
tResultUnit GetResultUnit(int k);
// Unit code of variable k: lengths by the metric flag, steer as a length when toe steer
// is shown as a length (else as an angle); kNoUnit for a variable without units.
int GetResultUnitCode(int k, bool metric, bool toeSteerAsLength);
