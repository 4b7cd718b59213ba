#include "views/solid_turn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "views/solid_vectors.h"

using namespace solid_vectors;

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// The turn by `angle` radians about the unit vector k.
tTransformMatrix TurnAbout(const t3Dpoint& k, double angle) {
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  tTransformMatrix m;
  m.M[0][0] = c + t * k.X * k.X;
  m.M[0][1] = t * k.X * k.Y - s * k.Z;
  m.M[0][2] = t * k.X * k.Z + s * k.Y;
  m.M[1][0] = t * k.Y * k.X + s * k.Z;
  m.M[1][1] = c + t * k.Y * k.Y;
  m.M[1][2] = t * k.Y * k.Z - s * k.X;
  m.M[2][0] = t * k.Z * k.X - s * k.Y;
  m.M[2][1] = t * k.Z * k.Y + s * k.X;
  m.M[2][2] = c + t * k.Z * k.Z;
  return m;
}

t3Dpoint Apply(const tTransformMatrix& m, const t3Dpoint& p) {
  tCoordVector out;
  TransformVector(m, {p.X, p.Y, p.Z}, out);
  return Point(out.X, out.Y, out.Z);
}

// The shortest turn of a onto d (both unit); half a turn about an axis square to a when
// they point apart.
tTransformMatrix ShortestTurn(const t3Dpoint& a, const t3Dpoint& d) {
  const t3Dpoint k = Cross(a, d);
  const double s = Length(k), c = Dot(a, d);
  if (s > 1e-12) return TurnAbout((1.0 / s) * k, std::atan2(s, c));
  if (c > 0.0) return tTransformMatrix{};
  const int least = std::fabs(a.X) <= std::fabs(a.Y) && std::fabs(a.X) <= std::fabs(a.Z) ? 1
                    : std::fabs(a.Y) <= std::fabs(a.Z)                                   ? 2
                                                                                         : 3;
  return TurnAbout(Unit(Cross(a, AxisVector(least))), std::numbers::pi);
}

}  // namespace

tTransformMatrix TurnOnto(const t3Dpoint& axis, const t3Dpoint& direction, const t3Dpoint& reference, int minor,
                          double goal) {
  const tTransformMatrix shortest = ShortestTurn(axis, direction);
  // About the direction the reference sweeps a circle: its minor coordinate is
  // along + A cos(phi) + B sin(phi).
  const t3Dpoint w = Apply(shortest, reference);
  const t3Dpoint across = w - Dot(w, direction) * direction, turned = Cross(direction, across);
  const double along = Coord(w, minor) - Coord(across, minor), A = Coord(across, minor), B = Coord(turned, minor);
  const double reach = std::hypot(A, B);
  double phi = 0.0;
  if (reach > 1e-12) {
    const double centre = std::atan2(B, A), spread = std::acos(std::clamp((goal - along) / reach, -1.0, 1.0));
    const auto wrapped = [](double a) { return std::remainder(a, 2.0 * std::numbers::pi); };
    const double first = wrapped(centre + spread), second = wrapped(centre - spread);
    phi = std::fabs(first) <= std::fabs(second) ? first : second;
  }
  tTransformMatrix result;
  Multiply(TurnAbout(direction, phi), shortest, result);
  return result;
}

std::array<double, 3> PlacementAngles(const tTransformMatrix& rotation) {
  // A placement turns by YZ(c) x XZ(b) x XY(a):
  //   [ cb ca            -cb sa            -sb   ]
  //   [ cc sa - sc sb ca  cc ca + sc sb sa  -sc cb ]
  //   [ sc sa + cc sb ca  sc ca - cc sb sa   cc cb ]
  const auto& m = rotation.M;
  const double sb = std::clamp(-m[0][2], -1.0, 1.0), cb = std::sqrt(std::max(0.0, 1.0 - sb * sb));
  double a = 0.0, b = std::asin(sb), c = 0.0;
  if (cb > 1e-9) {
    a = std::atan2(-m[0][1], m[0][0]);
    c = std::atan2(-m[1][2], m[2][2]);
  } else {
    // Turned a quarter in the XZ plane: the XY and YZ turns act alike; the XY takes none.
    c = std::atan2(-m[1][0] * sb, m[1][1]);
  }
  return {a * kDegreesPerRadian, b * kDegreesPerRadian, c * kDegreesPerRadian};
}
