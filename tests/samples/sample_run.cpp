// The demonstration run made from the demonstration lap. Only sums, products and
// quotients are used, so the file comes out the same on every machine.

#include "tests/samples/sample_run.h"

#include <array>
#include <cmath>

namespace {

namespace ch = map_channel;
using tChannels = std::array<double, ch::FullLast + 1>;

// The channels of the map's lap at lap time tau (s), between the two nearest samples; the
// gear is the nearer sample's.
tChannels LapAt(const TDrawMap& map, double tau) {
  const double dt = map.MapData.GetTimeInterval();
  const std::int32_t last = map.GetNumberPoints();
  const double position = tau / dt;
  std::int32_t i = static_cast<std::int32_t>(std::floor(position));
  if (i >= last) i = last - 1;
  if (i < 0) i = 0;
  const double f = position - i;
  tChannels a{}, b{}, v{};
  map.PointChannels(i, a);
  map.PointChannels(i + 1, b);
  for (std::size_t k = 0; k < v.size(); ++k) v[k] = a[k] + (b[k] - a[k]) * f;
  v[ch::InGear] = f < 0.5 ? a[ch::InGear] : b[ch::InGear];
  return v;
}

}  // namespace

void MakeDemoRoadCourseRun(const TDrawMap& map, tZepRealDataArray& run) {
  using namespace demo_run;
  const tZepRealDataArray& lap = map.MapData;
  const double lapTime = map.GetNumberPoints() * lap.GetTimeInterval();
  run.InitVector(ch::FullLast, 8800, 40, true);
  for (std::int32_t k = 0; k <= ch::FullLast; ++k) run.NameVariable(k, lap.GetVariableName(k));
  run.SetTimeInterval(kTimeInterval);
  run.SetDataNames(kFileName, "Demonstration road course: out lap, four flying laps, in lap", "DemoRoadCourse.MAP",
                   "");
  run.pLap_Times = std::make_shared<tLapTimeTable>();
  run.pCumulative_Times = std::make_shared<tLapTimeTable>();
  run.pLap_Times->fill(0.0);
  run.pCumulative_Times->fill(0.0);
  double total = 0.0;
  for (std::int32_t n = 1; n <= kLaps; ++n) {
    total += kLapTimes[n - 1];
    (*run.pLap_Times)[static_cast<std::size_t>(n)] = kLapTimes[n - 1];
    (*run.pCumulative_Times)[static_cast<std::size_t>(n)] = total;
  }
  run.Number_Lap_Times = kLaps;
  run.Reference_Time = 0.0;

  std::int32_t n = 1;
  double lapStart = 0.0;
  for (std::int32_t p = 0;; ++p) {
    const double t = p * kTimeInterval;
    if (t > total) break;
    // A sample at the line (within rounding of the sample times) starts the next lap.
    while (n < kLaps && t >= lapStart + kLapTimes[n - 1] - 1e-9) lapStart += kLapTimes[n++ - 1];
    const double pace = kLapTimes[n - 1] / lapTime;  // this lap is `pace` times as long as the map's
    tChannels v = LapAt(map, (t - lapStart) / pace);
    for (std::int32_t k : {ch::Speed, ch::RPM, ch::RPMcalc}) v[static_cast<std::size_t>(k)] /= pace;
    for (std::int32_t k : {ch::LateralG, ch::LongG}) v[static_cast<std::size_t>(k)] /= pace * pace;
    run.StoreNextVector(v);
  }
}
