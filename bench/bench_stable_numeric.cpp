// The numeric method for a stable roll centre on the double A-arm test car computed at
// ride 1.0: "Calculate Range" (21 steps of both sides on the jig suspension, each with
// its force application point and desired points, and the results graph), no more than
// 100 ms; a right "Solve" (both secant searches, the length applied and the graph drawn
// again), no more than seven ranges; a sweep of 201 lengths (three steps each, the
// memo's lines included), no more than thirty ranges. The graph is a Qt image of the
// dialog's results box.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "analyses/rollcentre/rc_analysis.h"
#include "geometry/geometry_unit.h"
#include "offscreen_application.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 624, kHeight = 534;

// The dialog's analysis of the test car computed at ride 1.0.
struct tNumericRun {
  explicit tNumericRun(benchmark::State& state) {
    bench_support::OffscreenApplication();
    if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return;
    TSuspensionGeometryRecord& g = unit.Geometry();
    g.Ride_Start = g.Ride_Finish = 1.0, g.Ride_Delta = 1.0;
    tComputeRequest request;
    request.nCompute = 2;
    unit.ComputeSuspension(request);
    record = g;
    analysis.Init(tRcForm::Numeric, record);
    analysis.RideMovement = 1.0;
    analysis.PerformAnalysis(record);
    ready = true;
  }
  ~tNumericRun() {
    analysis.Done();
    unit.Done();
  }
  void Graph() {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    analysis.DrawResults(kWidth, kHeight, canvas);
  }

  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  TSuspensionGeometryRecord record;
  tRcAnalysis analysis;
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  bool ready = false;
};

void NumericCalculateRange(benchmark::State& state) {
  tNumericRun run(state);
  if (!run.ready) return;
  for (auto _ : state) {
    run.analysis.BeginRun();
    run.analysis.DoRangeCalculation(false);
    run.Graph();
  }
}
BENCHMARK(NumericCalculateRange)->Unit(benchmark::kMillisecond);

void NumericSolveRight(benchmark::State& state) {
  tNumericRun run(state);
  if (!run.ready) return;
  run.analysis.DoRangeCalculation(false);
  for (auto _ : state) {
    run.analysis.Right.DesiredUpperLength = run.analysis.Right.OrigUpperLength - 0.5;
    run.messages->answers = {platform::Answer::Yes};
    run.analysis.SolveDesiredLength(true);
    run.Graph();
  }
}
BENCHMARK(NumericSolveRight)->Unit(benchmark::kMillisecond);

void NumericSweepRight(benchmark::State& state) {
  tNumericRun run(state);
  if (!run.ready) return;
  run.analysis.TraceResults = true;
  for (auto _ : state) {
    run.analysis.Memo.clear();
    run.analysis.SweepDesiredUpperLength(true);
  }
  state.counters["memo lines"] = static_cast<double>(run.analysis.Memo.size());
}
BENCHMARK(NumericSweepRight)->Unit(benchmark::kMillisecond);

}  // namespace
