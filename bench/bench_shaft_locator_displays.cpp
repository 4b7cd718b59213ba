// The shaft, locator and pitch displays as a user drives them, the cars solved once
// beforehand: a side change of the half-shaft form (one side drawn into 1000 x 600, the
// report kept) and the whole half-shaft report of both sides, each no more than 16 ms;
// the Watt's linkage drawn again after a Rear/Plan change, no more than 16 ms; and the
// pitch-centre report of a front and a rear sample with its drawing, no more than 16 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "analyses/parts/halfshaft_analysis.h"
#include "analyses/parts/lateral_locators.h"
#include "analyses/parts/pitch_centre.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 1000, kHeight = 600;

// A car read from a folder and solved at ride 1 with roll 1; `prepare` runs before the solve.
template <class Prepare>
bool Solved(tGeometryUnit& unit, const std::string& path, benchmark::State& state, Prepare prepare) {
  InstallSolver();
  unit.Init(false);
  if (!unit.ReadGeometryFile(path, false)) {
    state.SkipWithError("the car could not be read");
    return false;
  }
  TSuspensionGeometryRecord& g = unit.Geometry();
  prepare(g);
  g.Ride_Start = g.Ride_Finish = 1.0, g.Ride_Delta = 1.0, g.Roll_Value = 1.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  if (g.Model) return true;
  state.SkipWithError("the car was not solved");
  return false;
}

// The double A-arm test car given a half shaft from its chassis to its upright.
bool ShaftCar(tGeometryUnit& unit, benchmark::State& state) {
  return Solved(unit, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem", state,
                [](TSuspensionGeometryRecord& g) {
                  g.Want_Halfshaft = true;
                  for (int n : {37, 137}) g.Points[static_cast<std::size_t>(n)] = {0.0, 8.0, 10.0};
                  for (int n : {38, 138}) g.Points[static_cast<std::size_t>(n)] = {0.0, 25.0, 11.35};
                });
}

void HalfshaftSideChange(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!ShaftCar(unit, state)) return;
  const tHalfshaftReport report = HalfshaftReport(unit.Geometry());
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  bool right = true;
  for (auto _ : state) {
    right = !right;
    bench_support::DrawOnImage(image, [&](platform::Canvas& c) { DrawHalfshaft(unit.Geometry(), report, right, 100.0, c); });
  }
  unit.Done();
}
BENCHMARK(HalfshaftSideChange)->Unit(benchmark::kMillisecond);

void HalfshaftReportOfBothSides(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!ShaftCar(unit, state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(HalfshaftReport(unit.Geometry()).Lines.size());
  unit.Done();
}
BENCHMARK(HalfshaftReportOfBothSides)->Unit(benchmark::kMillisecond);

void WattsViewChange(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!Solved(unit, std::string(ZARIRIZ_TEST_DATA) + "/geometry/watts_link_rear.gem", state,
              [](TSuspensionGeometryRecord&) {}))
    return;
  const tWattsLinkDisplay display = WattsLinkDisplay(unit.Geometry());
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  bool plan = false;
  for (auto _ : state) {
    plan = !plan;
    bench_support::DrawOnImage(image, [&](platform::Canvas& c) { DrawWattsLink(unit.Geometry(), display, plan, c); });
  }
  unit.Done();
}
BENCHMARK(WattsViewChange)->Unit(benchmark::kMillisecond);

void PitchCentreReportAndDrawing(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit front, rear;
  const auto none = [](TSuspensionGeometryRecord&) {};
  if (!Solved(front, std::string(ZARIRIZ_SAMPLES_SOURCE) + "/TestCaseFront.gem", state, none) ||
      !Solved(rear, std::string(ZARIRIZ_SAMPLES_SOURCE) + "/TestCaseRear.gem", state, none))
    return;
  QImage image(kWidth, kHeight / 2, QImage::Format_RGB32);
  for (auto _ : state) {
    const tPitchCentreReport report = PitchCentreReport(front.Geometry(), rear.Geometry());
    bench_support::DrawOnImage(image, [&](platform::Canvas& c) { DrawPitchCentres(report, true, c); });
    benchmark::DoNotOptimize(report.Lines.size());
  }
  front.Done(), rear.Done();
}
BENCHMARK(PitchCentreReportAndDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
