#pragma once
// Point arithmetic of the solid shapes: sums, differences and multiples of t3Dpoint
// (identifier 0), cross products, unit vectors and the coordinate axes by their number.

#include <cmath>

#include "body/attach_points.h"
#include "core/point3d.h"

namespace solid_vectors {

using attach_points::operator+;
using attach_points::operator-;
using attach_points::operator*;
using attach_points::Coord;
using attach_points::Distance;
using attach_points::Dot;
using attach_points::Length;

inline t3Dpoint Cross(const t3Dpoint& a, const t3Dpoint& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X, 0};
}
// The direction of p; the zero vector stays zero.
inline t3Dpoint Unit(const t3Dpoint& p) {
  const double n = Length(p);
  return n > 0.0 ? (1.0 / n) * p : t3Dpoint{};
}
inline t3Dpoint Midpoint(const t3Dpoint& a, const t3Dpoint& b) { return 0.5 * (a + b); }
// The unit vector along axis 1 (X), 2 (Y) or 3 (Z).
inline t3Dpoint AxisVector(int axis) {
  return {axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0, axis == 3 ? 1.0 : 0.0, 0};
}
inline t3Dpoint Point(double x, double y, double z) { return {x, y, z, 0}; }
inline t3Dpoint Mirrored(const t3Dpoint& p) { return {p.X, -p.Y, p.Z, 0}; }

}  // namespace solid_vectors
