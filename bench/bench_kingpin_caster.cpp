// The kingpin, caster and tire-plane analyses' work on the double A-arm test car, as a
// user makes it: one step of the kingpin form's steer scroll bar (the whole +-30 degree
// sweep of 122 jig steerings, the cursor's outline and the three views at 800 x 400), no
// more than 16 ms; one steer step of the kingpin explanation (its steering, outline and
// three views), no more than 8 ms; the caster analysis at activation (Analyse, the 61-solve sweep and the three
// solves of the derivative), no more than 100 ms; one steer input (its solve and the
// derivative's three), no more than 16 ms; a side change of the tire plane (its two
// solves and both views into 400 x 327 each), no more than 16 ms.

#include <benchmark/benchmark.h>

#include "analyses/steering/caster_theory.h"
#include "analyses/steering/kingpin_explain_views.h"
#include "analyses/steering/kingpin_theory_views.h"
#include "analyses/steering/tire_plane_views.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

void KingpinSteerStep(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  QImage rear(800, 400, QImage::Format_RGB32), side(800, 400, QImage::Format_RGB32), data(800, 400, QImage::Format_RGB32);
  steering::tKingpinTheory k;
  k.ReadSide(unit.Geometry(), true);
  k.ComputeKingpinAxes();
  k.AdjustValue = 2.0;
  const bool metric = unit.Geometry().Metric_Units;
  int step = 0;
  for (auto _ : state) {
    k.CursorSteer = 0.1 * (step++ % 600 - 300);
    k.ComputeKingpinAdjustment();
    bench_support::DrawOnImage(rear, [&](platform::Canvas& c) { steering::DrawKingpinRear(k, metric, 100.0, c); });
    bench_support::DrawOnImage(side, [&](platform::Canvas& c) { steering::DrawKingpinSide(k, metric, 100.0, c); });
    bench_support::DrawOnImage(data, [&](platform::Canvas& c) { steering::DrawKingpinData(k, metric, c); });
  }
  if (!messages->Messages().empty()) state.SkipWithError("a steering was said to fail");
  unit.Done();
}
BENCHMARK(KingpinSteerStep)->Unit(benchmark::kMillisecond);

void KingpinExplanationSteerStep(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  steering::tKingpinTheory k;
  k.ReadSide(unit.Geometry(), true);
  k.ComputeKingpinAxes();
  k.AdjustValue = 2.0;
  k.ComputeKingpinAdjustment();
  steering::tKingpinExplanation x;
  x.ReadSide(unit.Geometry(), true);
  x.AdjB = k.AdjB, x.AdjE = k.AdjE, x.ContactIn = k.Current.N, x.CamberIn = k.CurrentCamber;
  x.ExplainKingpinAxis();
  QImage view(400, 300, QImage::Format_RGB32);
  const bool metric = unit.Geometry().Metric_Units;
  int step = 0;
  for (auto _ : state) {
    x.Steer = 0.1 * (step++ % 600 - 300);
    x.ExplainSteering();
    for (const auto v : {steering::tExplainView::Plan, steering::tExplainView::Rear, steering::tExplainView::Side})
      bench_support::DrawOnImage(view, [&](platform::Canvas& c) {
        steering::DrawKingpinExplanation(x, v, false, metric, c);
      });
  }
  if (!messages->Messages().empty()) state.SkipWithError("a steering was said to fail");
  unit.Done();
}
BENCHMARK(KingpinExplanationSteerStep)->Unit(benchmark::kMillisecond);

void CasterTheoryActivation(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  for (auto _ : state) {
    steering::tCasterTheory caster;
    caster.Analyse(unit.Geometry(), true);
    caster.Sweep();
    caster.Derivative();
    benchmark::DoNotOptimize(caster.CamberDerivative);
    if (caster.Solves() != 1 + 62 + 3) state.SkipWithError("the activation made another number of solves");
  }
  if (!messages->Messages().empty()) state.SkipWithError("a solve did not converge");
  unit.Done();
}
BENCHMARK(CasterTheoryActivation)->Unit(benchmark::kMillisecond);

void CasterSteerInput(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  steering::tCasterTheory caster;
  caster.Analyse(unit.Geometry(), true);
  int key = 0;
  for (auto _ : state) {
    caster.SteerTo(1.0 + key++ % 20);
    benchmark::DoNotOptimize(caster.EstimatedCaster);
  }
  if (!messages->Messages().empty()) state.SkipWithError("a solve did not converge");
  unit.Done();
}
BENCHMARK(CasterSteerInput)->Unit(benchmark::kMillisecond);

void TirePlaneSideChange(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state)) return;
  QImage plan(400, 327, QImage::Format_RGB32), side(400, 327, QImage::Format_RGB32);
  steering::tTirePlaneAnalysis analysis;
  bool right = true;
  for (auto _ : state) {
    right = !right;
    const steering::tTirePlaneResult& r = analysis.Analyse(unit.Geometry(), right);
    const bool metric = unit.Geometry().Metric_Units;
    bench_support::DrawOnImage(plan, [&](platform::Canvas& c) { steering::DrawTirePlanePlan(r, metric, 100.0, c); });
    bench_support::DrawOnImage(side, [&](platform::Canvas& c) { steering::DrawTirePlaneSide(r, metric, 100.0, c); });
  }
  if (!messages->Messages().empty()) state.SkipWithError("a solve did not converge");
  unit.Done();
}
BENCHMARK(TirePlaneSideChange)->Unit(benchmark::kMillisecond);

}  // namespace
