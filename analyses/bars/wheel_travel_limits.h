#pragma once
// The working values of the wheel-travel limits editor: each side's plus travel (chassis
// up, shocks in rebound) and minus travel (chassis down, shocks in bump), and how far
// each wheel moves at a trial roll of the chassis. Loading takes the program's limits of
// a side that has them and half the side's tyre diameter each way otherwise; nothing
// here writes the program's limits: the editor's Accept does.

#include "geometry/geometry_record.h"

namespace bars {

// One side's wheel-travel limits (lengths of the geometry; the minus travel negative).
struct tWheelTravel {
  bool Set = false;
  double Plus = 0.0, Minus = 0.0;
  bool operator==(const tWheelTravel&) const = default;
};

inline constexpr double kStartRollAngle = 4.0;  // degrees, at every opening

struct tWheelTravelEditor {
  tWheelTravel Right, Left;
  double RightHalfTrack = 0.0, LeftHalfTrack = 0.0;
  double RollAngle = kStartRollAngle;  // degrees
};

// The values the editor opens with: the record's loaded side serves the right wheel, its
// unloaded side the left. Both sides come out set, so that accepting fixes the defaults.
tWheelTravelEditor LoadWheelTravel(const TSuspensionGeometryRecord& g, const tWheelTravel& right,
                                   const tWheelTravel& left);

// How far each wheel moves at the trial roll, and whether that leaves its side's limits.
struct tRollMovement {
  double Left = 0.0, Right = 0.0;
  bool LeftOutside = false, RightOutside = false;
};
tRollMovement RollMovement(const tWheelTravelEditor& editor);

// The roll scroll bar's position (tenths of a degree) for a roll angle, and back.
int RollBarPosition(double rollAngle);
inline double RollAngleOfBar(int position) { return position * 0.1; }

}  // namespace bars
