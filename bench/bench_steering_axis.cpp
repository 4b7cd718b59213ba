// The steering-axis form's work on the double A-arm test car, as a user makes it: the
// activation (both sides' analysis with their locked-wheel solves, the whole report and
// one picture of the views into 1000 x 600), no more than 20 ms; one steer keystroke
// (the six-variable steer solve and the steered wheel drawn over the picture), no more
// than 4 ms; and the default sweep (41 steer solves, the steered wheel drawn at every
// step, the array filled, the question answered No), no more than 41 keystrokes' time
// and a fifth and no more than 100 ms.

#include <benchmark/benchmark.h>

#include "analyses/steering/steer_axis_views.h"
#include "analyses/steering/steer_sweep.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 1000, kHeight = 600;

void SteeringAxisActivation(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  tSteerAxisAnalysis analysis;
  for (auto _ : state) {
    analysis.Activate(unit.Geometry());
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) {
      DrawSteerViews(analysis, canvas, {true, true, true});
    });
    benchmark::DoNotOptimize(analysis.Report().size());
  }
  if (!analysis.Side(true).HavePaths || !analysis.Side(false).HavePaths) state.SkipWithError("no locked-wheel paths");
  unit.Done();
}
BENCHMARK(SteeringAxisActivation)->Unit(benchmark::kMillisecond);

// The analysis of the solved car with its picture drawn, over which the steered wheel goes.
struct tSteerAxisBench {
  explicit tSteerAxisBench(benchmark::State& state) {
    bench_support::OffscreenApplication();
    ready = bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state);
    if (!ready) return;
    analysis.Activate(unit.Geometry());
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) { view = DrawSteerViews(analysis, canvas, {}); });
  }
  ~tSteerAxisBench() { unit.Done(); }
  void DrawWheel() {
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) { DrawSteeredWheel(analysis, view, canvas); });
  }

  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  bool ready = false;
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  tSteerAxisAnalysis analysis;
  tSteerView view;
};

void SteerKeystroke(benchmark::State& state) {
  tSteerAxisBench b(state);
  if (!b.ready) return;
  int key = 0;
  for (auto _ : state) {
    b.analysis.SteerInput = 1.0 + key++ % 9;
    if (!b.analysis.Solve(true)) state.SkipWithError("the steer solve did not converge");
    b.DrawWheel();
  }
}
BENCHMARK(SteerKeystroke)->Unit(benchmark::kMillisecond);

void DefaultSteerSweep(benchmark::State& state) {
  tSteerAxisBench b(state);
  if (!b.ready) return;
  tZepRealDataArray array;
  InitSteerSweepArray(array);
  for (auto _ : state) {
    const bool swept = RunSteerSweep(b.analysis, {}, false, array, [&] { b.DrawWheel(); });
    if (!swept || platform::AskYesNo("Do you want Zep (Graphical Analysis program)?")) state.SkipWithError("no sweep");
  }
  state.counters["steps"] = array.GetNumberPoints() + 1;
  if (!b.messages->Messages().empty()) state.SkipWithError("a step did not converge");
}
BENCHMARK(DefaultSteerSweep)->Unit(benchmark::kMillisecond);

}  // namespace
