#pragma once
// The analysis window's gears: the gear set a caller hands over with the files, the speed
// channel found in the feature file, and whether the engine speed at the cursor and the
// top speed of each gear are shown.

#include <cstdint>

#include "dataanalysis/gear_data.h"

struct tAnalysisGears {
  bool HaveGears = false;
  tGearData GearData;
  std::int32_t GearsSpeedChan = -1;
  bool ShowMaxSpeed = false;
  std::int32_t MaxSpeedLineWidth = 1;  // 1, 3 or 5
  bool CalculateRPM = false;
  double GearRPMLimit = -1.0;  // below 0: the gear set's own limit, taken when the speed channel is found
  std::int32_t GearStartGear = 1;
  double GearAdjustPercent = 0.0;
};
