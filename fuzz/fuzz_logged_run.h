#pragma once
// A small logged run made in code, for the analysis window's fuzz targets and their seeds.

#include <algorithm>
#include <memory>
#include <vector>

#include "core/data_array.h"

namespace fuzz_zep {

// A run of four channels, `points` points 0.1 s apart: the distance, the speed, the
// throttle and the engine speed; laps of the given times (with their running sums).
inline tZepRealDataArray LoggedRun(int points, const std::vector<double>& lapTimes) {
  tZepRealDataArray run;
  run.InitVector(3, 400, 40, true);
  run.SetDataNames("run.VMD", "Fuzz run", "fuzz", "");
  const char* names[] = {"Distance", "Speed", "Throttle", "Rpm"};
  for (int k = 0; k < 4; ++k) run.NameVariable(k, names[k]);
  run.SetTimeInterval(0.1);
  for (int p = 0; p < points; ++p)
    run.StoreNextVector(std::vector<double>{3.0 * p, 60.0 + p % 17, (p % 10) / 10.0, 5000.0 + 10.0 * (p % 31)});
  if (!lapTimes.empty()) {
    run.pLap_Times = std::make_shared<tLapTimeTable>();
    run.pCumulative_Times = std::make_shared<tLapTimeTable>();
    run.pLap_Times->fill(0.0);
    run.pCumulative_Times->fill(0.0);
    double total = 0.0;
    for (std::size_t k = 1; k <= lapTimes.size() && k <= MaximumLaps; ++k) {
      total += lapTimes[k - 1];
      (*run.pLap_Times)[k] = lapTimes[k - 1];
      (*run.pCumulative_Times)[k] = total;
    }
    run.Number_Lap_Times = static_cast<std::int32_t>(std::min<std::size_t>(lapTimes.size(), MaximumLaps));
  }
  return run;
}

}  // namespace fuzz_zep
