#pragma once
// Where two link lines of an arm made of two links pass closest to each other: the
// virtual ball joint of the A-arm and five-link reports. Lines that run parallel have no
// such place; that is said once, naming the caller, and nothing is written.

#include <string_view>

#include "core/point3d.h"

// P on the line a1-a2 and Q on the line b1-b2 where they pass closest; false (after the
// message) when the two lines are parallel.
bool ClosestPointsOfLinks(const t3Dpoint& a1, const t3Dpoint& a2, const t3Dpoint& b1, const t3Dpoint& b2,
                          std::string_view caller, t3Dpoint& P, t3Dpoint& Q);

inline t3Dpoint Midpoint(const t3Dpoint& a, const t3Dpoint& b) {
  return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0, (a.Z + b.Z) / 2.0, 0};
}
