#pragma once
// Arithmetic on values that may be the program's no-value mark (-99): a result made from
// a missing value, or divided by zero, is itself the mark, so that no number that could
// not be computed reaches a label, a listing or a pixel.

#include <cmath>

#include "core/formatting.h"

namespace marked {

inline constexpr double kNoValue = -99.0;

inline bool Usable(double v) { return !IsNoValue(v) && std::isfinite(v); }
inline double Ratio(double a, double b) { return Usable(a) && Usable(b) && b != 0.0 ? a / b : kNoValue; }
inline double Times(double a, double b) { return Usable(a) && Usable(b) ? a * b : kNoValue; }
inline double Plus(double a, double b) { return Usable(a) && Usable(b) ? a + b : kNoValue; }
inline double Minus(double a, double b) { return Usable(a) && Usable(b) ? a - b : kNoValue; }
inline double Turned(double v, bool turn) { return turn && Usable(v) ? -v : v; }

}  // namespace marked
