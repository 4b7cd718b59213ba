// The travel-limits analysis on the double A-arm test car and the pushrod car (bell crank,
// spring, shock): one step of the steering slider, which solves the current angle and
// sweeps again, and a whole sweep (0 to 60, then -1 to -60: 121 corner solves with every
// auxiliary part present). Nothing is kept between sweeps.

#include <benchmark/benchmark.h>

#include <string>

#include "analyses/bars/indep_limits.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"

namespace {

using namespace bars;

TSuspensionGeometryRecord Car(const char* file) {
  tGeometryUnit unit;
  unit.Init(false);
  unit.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + file, false);
  TSuspensionGeometryRecord g = unit.Geometry();
  unit.Done();
  return g;
}

void SteeringStep(benchmark::State& state, const char* file) {
  platform::ScopedScriptedMessages messages;
  tIndepLimits limits;
  limits.Open(Car(file), false);
  int position = 0;
  for (auto _ : state) {
    position = position >= 20 ? -20 : position + 1;
    limits.SteerInput = position * limits.SteeringRange * 0.01;
    limits.ProcessOneAngle();
    limits.ProcessAllAngles();
    benchmark::DoNotOptimize(LimitsTravelState.nSum);
  }
}
BENCHMARK_CAPTURE(SteeringStep, DoubleAarm, "double_aarm_front.gem")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SteeringStep, Pushrod, "pushrod_front.gem")->Unit(benchmark::kMillisecond);

void WholeSweep(benchmark::State& state, const char* file) {
  platform::ScopedScriptedMessages messages;
  tIndepLimits limits;
  limits.Open(Car(file), false);
  for (auto _ : state) {
    limits.ProcessAllAngles();
    benchmark::DoNotOptimize(LimitsTravelState.TireAtMaxLimit);
  }
}
BENCHMARK_CAPTURE(WholeSweep, DoubleAarm, "double_aarm_front.gem")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSweep, Pushrod, "pushrod_front.gem")->Unit(benchmark::kMillisecond);

}  // namespace
