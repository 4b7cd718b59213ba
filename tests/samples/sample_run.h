#pragma once
// The demonstration run: the car of samples/DemoRoadCourse.MAP driven from the pits over
// an out lap, four flying laps of slightly different times and an in lap, logged ten
// times a second with every channel of the map, its lap times kept with it and its
// distance starting again at the line each lap. Each lap is the map's flying lap driven
// at its own pace: a lap f times as long passes each point of the course f times later,
// its speeds and engine speeds 1/f as large and its accelerations 1/f^2. The committed
// samples/DemoRoadCourseRun.VMD is what the program's own writer makes of it.

#include <cstdint>

#include "core/data_array.h"
#include "dataanalysis/track_map.h"

namespace demo_run {
// Lap 1 the out lap, 2 to 5 the flying laps, 6 the in lap; seconds.
inline constexpr double kLapTimes[] = {75.4, 63.45, 62.91, 63.18, 63.02, 79.6};
inline constexpr std::int32_t kLaps = 6;
inline constexpr std::int32_t kFastestLap = 3, kNextFastestLap = 5;
inline constexpr double kTimeInterval = 0.1;
inline constexpr const char* kFileName = "DemoRoadCourseRun.VMD";
}  // namespace demo_run

// The run from the lap of the map (read from DemoRoadCourse.MAP), in a new array.
void MakeDemoRoadCourseRun(const TDrawMap& map, tZepRealDataArray& run);
