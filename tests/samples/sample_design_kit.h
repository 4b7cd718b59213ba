#pragma once
// What the sample designs share: the values every design gives both sides alike, the
// symmetric setting of points, and the options of a steered front, a rear that does not
// steer and a live axle. The designs themselves are in the files beside this one; each
// builds one sample file in inches, symmetric, with the points its options call for.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "geometry/geo_point.h"

struct TSuspensionGeometryRecord;

namespace sample_design {

// Point numbers by what they hold (right side; the left twin is n + kLeftTwinOffset).
// A solid axle gives some of them another use, named by the second set.
enum tPoint : int {
  kLowerArmFront = 1,     // A
  kLowerBallJoint = 2,    // B
  kLowerArmRear = 3,      // C
  kUpperArmFront = 4,     // D
  kUpperBallJoint = 5,    // E; a strut's top mount
  kUpperArmRear = 6,      // F
  kStrutAxis = 7,         // G
  kTieRodOuter = 8,       // S
  kTieRodInner = 9,       // T
  kSpringUpper = 27,      // U, on the chassis
  kSpringLower = 28,      // V
  kPivotAxisOne = 29,     // P
  kPivotAxisTwo = 30,     // Q
  kRodPivot = 31,         // M
  kRodAttach = 32,        // W
  kBarAxis = 33,          // X
  kBarMiddle = 34,        // Y
  kBarBlade = 35,         // Z
  kBarDropLink = 36,      // R
  kThirdOnBar = 39,
  kThirdChassis = 40,
  kIdlerAxisOne = 51,     // P of the idler (or pitman) arm
  kIdlerAxisTwo = 52,     // Q
  kDragLinkEnd = 53,      // X
  kDragLinkLow = 54,      // Y
  kDragLinkTieRod = 55,   // Z
  kShockUpper = 61,
  kShockLower = 62,
  kTorqueArmChassis = 65, // U
  kTorqueArmAxle = 66,    // V
  kPanhardOnAxle = 71,    // J
  kPanhardOnChassis = 72, // I
  kSecondLowerJoint = 73, // P
  kSecondUpperJoint = 74, // Q
  kWattsBarLeft = 75,     // M of the left link
  kWattsLinkLeft = 76,    // W of the left link
  kCenterOfGravity = 199,

  // Solid axle.
  kLowerLinkChassis = kLowerArmFront,
  kLowerLinkAxle = kUpperBallJoint,
  kUpperLinkAxle = kTieRodOuter,
  kUpperLinkChassis = kTieRodInner,
  kWattsAxisOne = kPivotAxisOne,
  kWattsAxisTwo = kPivotAxisTwo,
  kWattsBarRight = kRodPivot,
  kWattsLinkRight = kRodAttach,
};

// Sketch kinds of the solid model.
inline constexpr int kSketchFormulaCar = 1;
inline constexpr int kSketchSaloon = 2;

struct tTire {
  double diameter;
  double rimWidth;
  double rimDiameter;
};

struct tSweep {
  double start, finish, delta;
};

// The ranges every sample sweeps: three inches of ride and three degrees of roll each way.
inline constexpr tSweep kRideSweep{-3.0, 3.0, 0.25};
inline constexpr tSweep kRollSweep{-3.0, 3.0, 0.25};
inline constexpr tSweep kNoSteer{0.0, 0.0, 0.1};

// What a design gives both sides alike.
struct tDesignValues {
  std::string description;
  std::vector<std::string> notes;  // what the design is and what it shows
  int suspensionType;
  int sketch;
  double track;
  tTire tire;
  double camber;          // degrees, negative with the top of the wheel inboard
  double tireStiffness;   // lb/in
  double wheelbase;
  double cornerWeight;    // lb, the corner weights of this axle
  double unsprungWeight;  // lb
  double springRate;      // lb/in
  double steeringRatio;   // rack travel per turn of the steering wheel; 0 for a rear
  tSweep steer;           // rack travel; kNoSteer for a rear
  tGeoPoint centerOfGravity;
};

// The last note of every sample; the metric converter rewrites its unit.
inline constexpr const char* kUnitsNote =
    "Inches and pounds; X rearward, Y to the right, Z up, origin on the ground at the axle centre.";
inline constexpr const char* kAuthoredNote = "A plausible design of its kind, not measured from any vehicle.";

void SetDesignValues(TSuspensionGeometryRecord& g, const tDesignValues& v);

// A symmetric file holds the very same stored values in a point's left twin (the left
// side is stored mirrored). A member that exists once, such as a Panhard rod or the
// Watt's linkage, keeps them too, as the point editor writes a symmetric file.
void SetPoints(TSuspensionGeometryRecord& g, std::initializer_list<std::pair<int, tGeoPoint>> points);
// Moves the given points by the same offset (both sides).
void ShiftPoints(TSuspensionGeometryRecord& g, std::initializer_list<int> points, const tGeoPoint& by);

// A front steered by a rack: the tie rods' inner ends on the rack.
void SetRackSteering(TSuspensionGeometryRecord& g);
// An independent rear: not steered, the toe links' inner ends fixed to the chassis.
void SetIndependentRear(TSuspensionGeometryRecord& g);
// A live axle: not steered, springs and shocks on the axle.
void SetLiveAxle(TSuspensionGeometryRecord& g);

}  // namespace sample_design
