#pragma once
// The bird cage of a solid rear axle: the upper and lower link of each side as a four-bar
// linkage in the side view. For each side its instant centre is found in the design
// position (the intersection of the links) and taken from the solver in the last solved
// position; from it follow the drive angle, the fore-aft steer of the axle end per unit
// of ride and per degree of roll, the swing arm and its index rate; from both sides the
// roll steer of the axle. The right side uses the loaded track and tire, the left the
// unloaded ones. A value that cannot be computed is -99; the dynamic values of an axle
// that did not close at the last solved position are N/A and drawn nowhere.

#include <array>
#include <string>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tBirdcagePosition {
  double CentreX = 0.0, CentreZ = 0.0;  // the side-view instant centre
  double SwingArm = 0.0;                // CentreX - hub X
  double DriveAngle = 0.0;              // degrees
  double SteerPerRide = 0.0, SteerPerRoll = 0.0;
  double IndexPerRide = 0.0, IndexPerRoll = 0.0;
};

struct tBirdcageResults {
  tBirdcagePosition LeftStatic, LeftDynamic, RightStatic, RightDynamic;
  // The axle closed at the last solved position: without it every dynamic value is N/A
  // and NotClosed says where it did not.
  bool DynamicClosed = true;
  std::string NotClosed;
  double RollSteerStatic = 0.0, RollSteerStaticAngle = 0.0;
  double RollSteerDynamic = 0.0, RollSteerDynamicAngle = 0.0;
};

// One position of one side from its instant centre and hub centre; `right` turns the
// per-degree-roll values for the right side.
tBirdcagePosition BirdcagePosition(double centreX, double centreZ, double hubX, double hubZ, double track, bool right);
// The roll steer of the axle from its two sides at one position, and its angle over the
// mean track.
void BirdcageRollSteer(const tBirdcagePosition& left, const tBirdcagePosition& right, double meanTrack,
                       double& rollSteer, double& angle);

tBirdcageResults ComputeBirdcage(const TSuspensionGeometryRecord& record);

// The texts of the value labels: rows left static, left dynamic, right static, right
// dynamic; columns drive angle, per unit ride, per degree roll, swing arm, index per ride,
// index per roll. Then the roll steer and its angle (with " degrees") of both positions.
struct tBirdcageTexts {
  std::array<std::array<std::string, 6>, 4> Cells;
  std::string RollStaSteer, RollStaSteerDeg, RollDynSteer, RollDynSteerDeg;
};
tBirdcageTexts BirdcageTexts(const tBirdcageResults& results);

// The side view of one side's links on its paint box, static in black and dynamic in red,
// scaled about the right hub centre with one tire diameter across. Both sides' boxes have
// one size, so the two drawings share one scale.
void DrawBirdcageSide(const TSuspensionGeometryRecord& record, const tBirdcageResults& results, bool right,
                      tDrawingUnit& unit, platform::Canvas& canvas);

inline constexpr const char* kBirdcageRefusal =
    "Birdcage Analysis can only be applied to certain rear-axle suspensions.";
