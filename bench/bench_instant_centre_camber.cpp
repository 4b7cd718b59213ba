// The front-view instant centre and camber analyses on the double A-arm test car, as a
// user makes them: one Plane keystroke of the instant centre (the station cut and the
// four-quadrant picture into 1000 x 700), no more than 4 ms; one ride scroll step of the
// camber analysis (the estimates and its four pictures), no more than 16 ms; a camber side
// load with a 101-entry sweep curve (and its four pictures), no more than 16 ms.

#include <benchmark/benchmark.h>

#include "analyses/front/camber_analysis.h"
#include "analyses/front/instant_centre.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

void InstantCentrePlaneKeystroke(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  tInstantCentre ic;
  ic.Load(unit.Geometry(), false);
  QImage picture(1000, 700, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    ic.SetStation(0.5 * (step++ % 40 - 20));
    bench_support::DrawOnImage(picture, [&](platform::Canvas& c) { ic.Draw(c, 100.0); });
  }
  if (!messages->Messages().empty()) state.SkipWithError("the analysis said something");
  unit.Done();
}
BENCHMARK(InstantCentrePlaneKeystroke)->Unit(benchmark::kMillisecond);

void DrawCamber(const tCamberAnalysis& camber, QImage& front, QImage& plot) {
  bench_support::DrawOnImage(front, [&](platform::Canvas& c) { camber.DrawFrontView(c, 100.0); });
  bench_support::DrawOnImage(plot, [&](platform::Canvas& c) { camber.DrawRidePlot(c); });
  bench_support::DrawOnImage(plot, [&](platform::Canvas& c) { camber.DrawRollPlot(c); });
  bench_support::DrawOnImage(plot, [&](platform::Canvas& c) { camber.DrawFourthPlot(c); });
}

void CamberRideScrollStep(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  tCamberAnalysis camber;
  camber.ScrubOn = true;
  camber.LoadCamberSide(unit.Geometry(), false);
  QImage front(640, 480, QImage::Format_RGB32), plot(320, 160, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    camber.Ride = 0.04 * (step++ % 200 - 100);
    camber.UpdateCamberEstimates();
    DrawCamber(camber, front, plot);
  }
  if (!messages->Messages().empty()) state.SkipWithError("the analysis said something");
  unit.Done();
}
BENCHMARK(CamberRideScrollStep)->Unit(benchmark::kMillisecond);

void CamberSideLoadWithSweep(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = -3.0, g.Ride_Finish = 3.0, g.Ride_Delta = 0.05;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  tCamberAnalysis camber;
  QImage front(640, 480, QImage::Format_RGB32), plot(320, 160, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    camber.LoadCamberSide(g, step++ % 2 == 1);
    DrawCamber(camber, front, plot);
  }
  if (camber.Sweep.size() != static_cast<std::size_t>(tCamberAnalysis::kMaxSweep))
    state.SkipWithError("the sweep curve is not full");
  if (!messages->Messages().empty()) state.SkipWithError("the analysis said something");
  unit.Done();
}
BENCHMARK(CamberSideLoadWithSweep)->Unit(benchmark::kMillisecond);

}  // namespace
