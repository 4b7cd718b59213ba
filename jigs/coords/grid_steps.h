#pragma once
// The grid of the angle searches: 13 values each way per angle (the centre, then one step
// less and one more, out to six), with steps from 30 degrees down to 0.002. The first
// pass at 30 degrees covers -180 to 180 about 0.

#include <array>
#include <cstddef>

inline constexpr std::array<double, 7> kCoordsGridSteps{30.0, 5.0, 1.0, 0.2, 0.04, 0.01, 0.002};
inline constexpr int kCoordsGridValues = 13;

// The step of a pass; passes past the last keep the finest.
inline constexpr double CoordsGridStep(int pass) {
  return kCoordsGridSteps[static_cast<std::size_t>(pass < 6 ? pass : 6)];
}

// The offset in steps of grid value i: 0, -1, +1, -2, +2, ... -6, +6.
inline constexpr int CoordsGridOffset(int i) { return i == 0 ? 0 : (i % 2 == 1 ? -(i + 1) / 2 : i / 2); }
