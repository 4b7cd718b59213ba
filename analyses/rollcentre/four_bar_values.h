#pragma once
// Arithmetic of the four-bar values that carries the no-value mark: a result built from a
// value that could not be formed, a division by zero or an inverse sine beyond 1 is -99,
// so that no report or view ever shows NaN or infinity.

#include <cmath>
#include <numbers>

#include "analyses/rollcentre/four_bar_theory.h"

namespace four_bar_values {

inline constexpr double kDegrees = 180.0 / std::numbers::pi;

inline bool NoValue(double v) { return v == kNoFourBarValue || !std::isfinite(v); }

inline double Checked(double v) { return std::isfinite(v) ? v : kNoFourBarValue; }

inline double Quot(double a, double b) {
  if (NoValue(a) || NoValue(b) || b == 0.0) return kNoFourBarValue;
  return Checked(a / b);
}
inline double Prod(double a, double b) {
  if (NoValue(a) || NoValue(b)) return kNoFourBarValue;
  return Checked(a * b);
}
inline double Sum(double a, double b) {
  if (NoValue(a) || NoValue(b)) return kNoFourBarValue;
  return a + b;
}
inline double Diff(double a, double b) {
  if (NoValue(a) || NoValue(b)) return kNoFourBarValue;
  return a - b;
}
inline double ArcSin(double x) {
  if (NoValue(x) || std::fabs(x) > 1.0) return kNoFourBarValue;
  return std::asin(x);
}
inline double Deg(double radians) { return Prod(radians, kDegrees); }
inline double Rad(double degrees) { return Quot(degrees, kDegrees); }
inline double Cos(double x) { return NoValue(x) ? kNoFourBarValue : std::cos(x); }
inline double Sin(double x) { return NoValue(x) ? kNoFourBarValue : std::sin(x); }
inline double Tan(double x) { return NoValue(x) ? kNoFourBarValue : Checked(std::tan(x)); }

}  // namespace four_bar_values
