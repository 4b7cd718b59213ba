#pragma once
// A logged run for the analysis window's benchmarks: 100,000 points of 22 channels (or as
// many as asked, up to the largest run the data array holds), laps about 60 s long at 10
// samples a second; distance first, then channels that follow the lap at their own rates
// with a slower wave and a little noise of the sensors. `phase` shifts the lap, so that
// runs overlaid on one another differ.

#include <cmath>
#include <string>
#include <vector>

#include "core/data_array.h"

namespace bench_support {

inline constexpr int kLoggedPoints = 100000, kLoggedChannels = 22;
// 501 pages of 16,000 reals, 727 points of 22 channels each.
inline constexpr int kLargestRunPoints = 501 * (16000 / kLoggedChannels);

inline void FillLoggedRun(tZepRealDataArray& data, double phase = 0.0, int points = kLoggedPoints) {
  constexpr double kLap = 2.0 * 3.14159265358979 / 600.0;  // a lap in radians a point
  data.InitVector(kLoggedChannels - 1, 16000, 500, true);
  data.NameVariable(0, "Distance");
  for (int k = 1; k < kLoggedChannels; ++k) data.NameVariable(k, "CH" + std::to_string(k));
  data.SetTimeInterval(0.1);
  std::vector<double> point(kLoggedChannels, 0.0);
  for (int i = 0; i < points; ++i) {
    point[0] = 12.0 * i;
    for (int k = 1; k < kLoggedChannels; ++k)
      point[static_cast<std::size_t>(k)] = std::sin(phase + i * kLap * (1 + k % 4)) +
                                           0.4 * std::sin(i * kLap * (7 + k)) + 0.03 * std::sin(i * 1.37 * k);
    data.StoreNextVector(point);
  }
}

}  // namespace bench_support
