#pragma once
// The per-corner records that the geometry record embeds for the kinematic model:
// the corner model of one side and the arm rotated about its pivot axis. Declared
// here as plain data; the suspension model fills them during a computation and the
// geometry file never carries them.

#include <array>
#include <string>

#include "geometry/geo_point.h"

// The derived-parameter model of one corner ("Double A-arm Right" / "... Left").
struct tVehicleSuspension {
  std::string Name;
  double Side = 1.0;  // +1 right, -1 left
  double Camber = 0.0, ToeSteer = 0.0, Scrub = 0.0;
  double Caster = 0.0, CasterTrail = 0.0, KingpinAngle = 0.0, KingpinOffset = 0.0;
  tGeoPoint ContactPoint;
  friend bool operator==(const tVehicleSuspension&, const tVehicleSuspension&) = default;
};

// An arm turned about the axis through its two chassis pivots; the left side mirrors Y.
struct tRotateArm {
  std::string Name;
  bool LeftSide = false;
  std::array<tGeoPoint, 4> ArmPoints{};  // P0, P1 the pivots; P2, P3 the outer points
  friend bool operator==(const tRotateArm&, const tRotateArm&) = default;
};
