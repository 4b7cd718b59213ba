/*
 * Turns the program's limits, or half the tyre diameter where a side has none, into the editor's
 * working values, then converts a trial roll angle into each wheel's movement and tests it against
 * those values.
 */
#include "analyses/bars/wheel_travel_limits.h"

#include <cmath>
#include <numbers>

namespace bars {

namespace {

tWheelTravel LoadSide(const tWheelTravel& program, double tireDiameter) {
  if (program.Set) return {true, program.Plus, program.Minus};
  return {true, tireDiameter * 0.5, -tireDiameter * 0.5};
}

// Both comparisons are strict, so a movement exactly equal to a limit is still inside.
bool Outside(double movement, const tWheelTravel& side) { return movement > side.Plus || movement < side.Minus; }

}  // namespace

tWheelTravelEditor LoadWheelTravel(const TSuspensionGeometryRecord& g, const tWheelTravel& right,
                                   const tWheelTravel& left) {
  tWheelTravelEditor editor;
  editor.Right = LoadSide(right, g.Tire_Diameter_Loaded);
  editor.Left = LoadSide(left, g.Tire_Diameter_Unload);
  editor.RightHalfTrack = g.Track_Loaded * 0.5;
  editor.LeftHalfTrack = g.Track_Unload * 0.5;
  editor.RollAngle = kStartRollAngle;
  return editor;
}

tRollMovement RollMovement(const tWheelTravelEditor& editor) {
  // A roll to the right lifts the left wheel towards the chassis by as much as it drops
  // the right one.
  const double s = std::sin(editor.RollAngle * std::numbers::pi / 180.0);
  tRollMovement m;
  m.Left = editor.LeftHalfTrack * s;
  m.Right = -s * editor.RightHalfTrack;
  m.LeftOutside = Outside(m.Left, editor.Left);
  m.RightOutside = Outside(m.Right, editor.Right);
  return m;
}

// Rounds to the nearest tenth of a degree, halves away from zero: 4.0 gives 40 and -1.26 gives
// -13.
int RollBarPosition(double rollAngle) { return static_cast<int>(std::lround(10.0 * rollAngle)); }

}  // namespace bars
