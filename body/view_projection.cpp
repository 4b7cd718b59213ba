/*
 * Turns vehicle points into view coordinates and back, and real values into pixels.
 * ToViewCoordinates applies three pair turns one after another and FromViewCoordinates undoes them
 * in reverse order, so a change to one needs the matching change in the other.
 */
#include "body/view_projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

tPairTurn::tPairTurn(double degrees) {
  constexpr double kRadians = std::numbers::pi / 180.0;
  const double radians = degrees * kRadians;
  c_ = std::cos(radians);
  s_ = std::sin(radians);
}

void tPairTurn::Apply(double& a, double& b) const {
  // The new a waits in turnedA because b still needs the old one. At 90 degrees the pair (1, 0)
  // becomes (0, 1), up to rounding.
  const double turnedA = a * c_ - b * s_;
  b = b * c_ + a * s_;
  a = turnedA;
}

void tPairTurn::Undo(double& a, double& b) const {
  const double turnedA = c_ * a + s_ * b;
  b = c_ * b - s_ * a;
  a = turnedA;
}

tViewCoordinates ToViewCoordinates(const tViewAngles& angles, const tCoordVector& centre, double x, double y,
                                   double z) {
  double a = centre.X - x, across = y - centre.Y, up = z - centre.Z;
  tPairTurn(angles.Spin).Apply(across, up);
  tPairTurn(angles.Rotation).Apply(a, across);
  tPairTurn(angles.Elevation).Apply(a, up);
  return {a, across, up};
}

tCoordVector FromViewCoordinates(const tViewAngles& angles, const tCoordVector& centre,
                                 const tViewCoordinates& view) {
  double a = view.Depth, across = view.Horizontal, up = view.Vertical;
  tPairTurn(angles.Elevation).Undo(a, up);
  tPairTurn(angles.Rotation).Undo(a, across);
  tPairTurn(angles.Spin).Undo(across, up);
  return {centre.X - a, centre.Y + across, centre.Z + up};
}

int ClampPixel(double value) {
  // Converting not-a-number to int is undefined, and std::clamp would not remove it.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(value, -double{kPixelLimit}, double{kPixelLimit})));
}

int PixelAt(long long origin, double offset) {
  if (std::isnan(offset)) offset = 0.0;
  // The offset is rounded before the origin is added: origin 1 and offset 2.5 give 1 + 2 = 3,
  // where rounding the sum 3.5 would give 4.
  const double rounded = std::nearbyint(std::clamp(offset, -4.0 * kPixelLimit, 4.0 * kPixelLimit));
  return ClampPixel(static_cast<double>(origin) + rounded);
}
