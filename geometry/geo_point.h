#pragma once
// Points of the geometry: the record's plain X, Y, Z triples and the identified
// point of the model. Point numbers run from 0 to MaxPointNumber; the left twin of
// right point n is n + 100.

#include <array>

#include "core/point3d.h"

inline constexpr int MaxPointNumber = 200;
inline constexpr int kPointCount = MaxPointNumber + 1;
inline constexpr int kLeftTwinOffset = 100;

// The left twin of right point n.
inline constexpr int LeftTwin(int n) { return n + kLeftTwinOffset; }

// A point of the record's tables: three reals, no identifier.
struct tGeoPoint {
  double X = 0.0, Y = 0.0, Z = 0.0;
  friend bool operator==(const tGeoPoint&, const tGeoPoint&) = default;
};

using tPointTable = std::array<tGeoPoint, kPointCount>;

// A t3Dpoint with those coordinates and identifier 0.
inline t3Dpoint VectorToPoint(double x, double y, double z) { return {x, y, z, 0}; }
