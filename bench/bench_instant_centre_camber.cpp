// The front-view instant centre and camber analyses on the double A-arm test car, as a
// user makes them: one Plane keystroke of the instant centre (the station cut and the
// four-quadrant picture into 1000 x 700), no more than 4 ms; one ride scroll step of the
// camber analysis (the estimates and its four pictures), no more than 16 ms; a camber side
// load with a 101-entry sweep curve (and its four pictures), no more than 16 ms; one
// auxiliary click of the axis of rotation (the computation, memo lines and views into
// 800 x 400), no more than 8 ms; one committed travel (the upright's setup, its six-value
// solve and the report), no more than one position of bench_single_position.

#include <benchmark/benchmark.h>

#include "analyses/front/axis_rotation.h"
#include "analyses/front/camber_analysis.h"
#include "analyses/front/upright_travel.h"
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

void AxisOfRotationAuxiliaryClick(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  tAxisRotation axis;
  QImage views(800, 400, QImage::Format_RGB32);
  std::size_t lines = 0;
  for (auto _ : state) {
    axis.Compute(unit.Geometry(), false, tAuxiliary::Spring);
    lines += axis.MemoLines(true).size();
    bench_support::DrawOnImage(views, [&](platform::Canvas& c) { axis.Draw(c, tAxisView::Full); });
  }
  benchmark::DoNotOptimize(lines);
  if (!messages->Messages().empty()) state.SkipWithError("the analysis said something");
  unit.Done();
}
BENCHMARK(AxisOfRotationAuxiliaryClick)->Unit(benchmark::kMillisecond);

void UprightTravelCommit(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  tAxisRotation axis;
  axis.Compute(unit.Geometry(), false, tAuxiliary::Spring);
  tUprightTravel travel;
  travel.Define(unit.Geometry(), false, axis.FrontIC, axis.AxisPoint);
  int step = 0;
  for (auto _ : state) benchmark::DoNotOptimize(travel.SolveAndReportTravel(0.1 * (step++ % 20 - 10)));
  if (travel.Problem) state.SkipWithError("the travel did not solve");
  unit.Done();
}
BENCHMARK(UprightTravelCommit)->Unit(benchmark::kMicrosecond);

}  // namespace
