#pragma once
// What the attachment solvers share: a point of a part named by its index and the
// identifier the caller expects it to carry, a pivot axis given by two such points,
// and point arithmetic on t3Dpoint (results carry identifier 0).

#include <cmath>
#include <cstdint>

#include "body/rigid_part.h"
#include "core/point3d.h"

// Point N of a part; ID is the geometry point it stands for, checked, never searched.
struct tPartPoint {
  const t3Dpart& Part;
  std::int32_t N;
  std::int32_t ID;
};

// A pivot axis through points N1 and N2 of a part.
struct tPivotAxis {
  const t3Dpart& Part;
  std::int32_t N1, N2;
  std::int32_t ID1, ID2;
};

namespace attach_points {

inline t3Dpoint operator+(const t3Dpoint& a, const t3Dpoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, 0}; }
inline t3Dpoint operator-(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }
inline t3Dpoint operator*(double k, const t3Dpoint& p) { return {k * p.X, k * p.Y, k * p.Z, 0}; }
inline double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline double Length(const t3Dpoint& p) { return std::sqrt(Dot(p, p)); }
inline double Distance(const t3Dpoint& a, const t3Dpoint& b) { return Length(a - b); }
// The current place of point n of a part (reported by the part when n is not defined).
inline t3Dpoint PointOf(const t3Dpart& part, std::int32_t n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}
// Coordinate `axis` (1 X, 2 Y, 3 Z).
inline double Coord(const t3Dpoint& p, int axis) { return axis == 1 ? p.X : axis == 2 ? p.Y : p.Z; }

}  // namespace attach_points
