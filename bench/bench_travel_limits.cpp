// The travel-limits analysis on the double A-arm test car and the pushrod car (bell crank,
// spring, shock): one step of the steering slider, which solves the current angle and
// sweeps again, and a whole sweep (0 to 60, then -1 to -60: 121 corner solves with every
// auxiliary part present), each followed by the redraw of the dialog's four views at its
// design size (840 x 760) as the dialog draws them after every change, in an offscreen
// application. Nothing is kept between sweeps.

#include <benchmark/benchmark.h>

#include <string>

#include "analyses/bars/indep_limits.h"
#include "analyses/bars/limits_travel_drawings.h"
#include "geometry/geometry_unit.h"
#include "offscreen_application.h"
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

// The views' boxes at the dialog's design size, the regression plot's panel shown.
constexpr int kHalf = (840 - 29) / 2 - 8, kViewHeight = 760 - 436;

struct tViews {
  tViews() { bench_support::OffscreenApplication(); }
  void Draw(bool rightSide) {
    bench_support::DrawOnImage(vehicle, [&](platform::Canvas& c) { DrawLimitsVehicle(rightSide, c); });
    bench_support::DrawOnImage(range, [](platform::Canvas& c) { DrawRangePlot(c); });
    bench_support::DrawOnImage(correl, [](platform::Canvas& c) { DrawCorrel(c); });
    bench_support::DrawOnImage(wheel, [](platform::Canvas& c) { DrawHandWheel(c); });
  }
  QImage vehicle{kHalf, kViewHeight - 64, QImage::Format_RGB32};
  QImage range{kHalf, kViewHeight - 32, QImage::Format_RGB32};
  QImage correl{880 - 656 - 104, 361 - 32, QImage::Format_RGB32};
  QImage wheel{73, 137, QImage::Format_RGB32};
};

void SteeringStep(benchmark::State& state, const char* file) {
  platform::ScopedScriptedMessages messages;
  tViews views;
  tIndepLimits limits;
  limits.Open(Car(file), false);
  int position = 0;
  for (auto _ : state) {
    position = position >= 20 ? -20 : position + 1;
    limits.SteerInput = position * limits.SteeringRange * 0.01;
    limits.ProcessOneAngle();
    limits.ProcessAllAngles();
    views.Draw(limits.RightSide);
    benchmark::DoNotOptimize(LimitsTravelState.nSum);
  }
}
BENCHMARK_CAPTURE(SteeringStep, DoubleAarm, "double_aarm_front.gem")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SteeringStep, Pushrod, "pushrod_front.gem")->Unit(benchmark::kMillisecond);

void WholeSweep(benchmark::State& state, const char* file) {
  platform::ScopedScriptedMessages messages;
  tViews views;
  tIndepLimits limits;
  limits.Open(Car(file), false);
  for (auto _ : state) {
    limits.ProcessAllAngles();
    views.Draw(limits.RightSide);
    benchmark::DoNotOptimize(LimitsTravelState.TireAtMaxLimit);
  }
}
BENCHMARK_CAPTURE(WholeSweep, DoubleAarm, "double_aarm_front.gem")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeSweep, Pushrod, "pushrod_front.gem")->Unit(benchmark::kMillisecond);

}  // namespace
