#pragma once
// The per-corner records that the geometry record embeds for the kinematic model:
// the corner model of one side and the arm rotated about its pivot axis. Declared
// here as plain data; the suspension model (suspension/) owns every operation on
// them, the kinematic solver fills them during a computation and the geometry file
// never carries them.
//
// A corner knows its parts and the values store only by pointer: they belong to the
// solved model, which copies of the record share. Its link to a result vector is not
// carried by a copy, so a copied record never writes into another record's results.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/point3d.h"

struct t3Dpart;    // body/rigid_part.h
struct t3Dvalues;  // body/values_store.h

// The result vector a corner writes into: set by the solver, dropped by a copy or move.
class tResultsLink {
public:
  tResultsLink() = default;
  tResultsLink(const tResultsLink&) noexcept {}
  tResultsLink& operator=(const tResultsLink&) noexcept {
    results_ = nullptr;
    return *this;
  }
  std::vector<double>* get() const { return results_; }
  void reset(std::vector<double>* results = nullptr) { results_ = results; }

private:
  std::vector<double>* results_ = nullptr;
};

// How many results a corner can deliver: the slots of its result map.
inline constexpr int kCornerResultSlots = 43;
using tCornerResultMap = std::array<std::int32_t, kCornerResultSlots>;

// The derived-value model of one corner ("Double A-arm Right" / "Double A-arm Left").
struct tVehicleSuspension {
  t3Dpart* pChassis = nullptr;   // "ChassisR" / "ChassisL"
  t3Dpart* pUpright = nullptr;   // "UprightR" / "UprightL"
  t3Dpart* pRearaxle = nullptr;  // "RearaxleR" / "RearaxleL"; none without a solid rear axle
  bool ListOn = false;
  std::vector<std::string> tListResults;  // summary listing
  std::vector<std::string> tListProcess;  // detail listing
  std::string Name;
  double Side = 1.0;  // +1 right, -1 left
  t3Dvalues* pValues = nullptr;  // none: no display values are stored

  // Results of the last call, read by the later routines of the same position.
  double Camber = 0.0, ToeSteer = 0.0, Scrub = 0.0;                      // degrees, degrees, length
  double Caster = 0.0, CasterTrail = 0.0, KingpinAngle = 0.0, KingpinOffset = 0.0;
  double JackingRate = 0.0;
  t3Dpoint ContactPoint;

  // Chassis points: lower front, lower rear, upper front, upper rear pivot, centre of gravity.
  std::array<std::int32_t, 5> ChassisPointNo{0, 1, 2, 3, 20};
  t3Dpoint WorkPointA, WorkPointC, WorkPointD, WorkPointF, WorkPointStrut, WorkPointGravity;
  // Upright points: lower and upper ball joint, strut point, tie rod, N, H, K.
  std::array<std::int32_t, 7> UprightPointNo{0, 2, 10, 4, 5, 6, 7};
  t3Dpoint LowerBallJoint;    // B
  t3Dpoint UpperBallJoint;    // E; for a solid axle the lower link's axle mount
  t3Dpoint UpperLinkPoint;    // solid axle: the upper link's axle mount
  t3Dpoint LockedWheelPoint;  // N, the static contact point carried by the upright or axle
  t3Dpoint HubCenter;         // H
  t3Dpoint HubExtension;      // K, on the wheel axis outboard of H
  t3Dpoint UpperLinkChassis;  // solid axle: the upper link's chassis mount

  // Rate mode: a base pass at ride - step, then a reporting pass at ride.
  bool DerivativeUsed = false;
  double DerivativeStep = 0.0;
  bool BasePass = false;
  bool RatePass = false;

  double TrackLimitPlus = 0.0, TrackLimitMinus = 0.0;  // +-1.2 x the last half track
  double TireDiameter = 0.0;                           // of the last wheel placed

  tResultsLink pResults;
  tCornerResultMap ResultMap = [] {
    tCornerResultMap map{};
    map.fill(-1);
    return map;
  }();
};

// The jacking summary of one solved position, shared by both corners: the front-view
// jacking slope, height and moment arm of each side (written by the side's instant
// centre), the jacking force and moment of a lateral load of 1000 taken 75 % by the
// right and 25 % by the left corner, and the vertical components and roll moments of
// the two springs.
struct JackingRecord {
  double RightSlope = 0.0, LeftSlope = 0.0;    // jacking height / (contact Y - centre-of-gravity Y)
  double RightHeight = 0.0, LeftHeight = 0.0;  // jacking height at the centre of gravity's Y
  double RightArm = 0.0, LeftArm = 0.0;        // centre-of-gravity height - jacking height
  double Jacking = 0.0, Moment = 0.0;
  double RightSpringVertical = 0.0, RightSpringMoment = 0.0;  // spring force x its vertical part / its moment about X
  double LeftSpringVertical = 0.0, LeftSpringMoment = 0.0;
  double SpringVertical = 0.0, SpringMoment = 0.0;  // right + left
};

// An arm turned about the axis through its two chassis pivots; the left side mirrors Y.
// Angles are radians.
struct tRotateArm {
  std::string Name;
  bool LeftSide = false;
  t3Dpoint Offset;  // added after the rotation
  double Angle1 = 0.0;  // in the X-Y plane (about Z)
  double Angle2 = 0.0;  // in the X-Z plane (about Y)
  double Angle3 = 0.0;  // in the Y-Z plane (about X)
  t3Dpoint Center;      // of the rotations
  std::array<t3Dpoint, 4> ArmPoints{};  // P0, P1 the pivots; P2, P3 the outer points
  // |P0-P1|, |P0-P2|, |P1-P2|, |P0-P3|, |P1-P3|, |P2-P3| at the start of the last turn.
  std::array<double, 6> ReferenceDistances{};
  // P1, P2 and P3 after the steps of the last turn: "One", "Two" and "Final".
  std::array<t3Dpoint, 3> StepOne{}, StepTwo{}, Final{};
};
