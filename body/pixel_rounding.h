#pragma once
// Rounding of view coordinates to whole pixels and places: to the nearest integer,
// halves to the even neighbour. Values beyond the drawable range are held at +-1e9
// and a value that is not a number gives 0, so no conversion overflows.

#include <algorithm>
#include <cmath>

inline int RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(value, -1.0e9, 1.0e9)));
}
