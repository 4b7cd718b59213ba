// The caster theory's and the tire plane's work on the double A-arm test car, as a user
// makes it: the caster analysis at activation (Analyse, the 61-solve sweep and the three
// solves of the derivative), no more than 100 ms; one steer input (its solve and the
// derivative's three), no more than 16 ms; a side change of the tire plane (its two
// solves and both views into 400 x 327 each), no more than 16 ms.

#include <benchmark/benchmark.h>

#include "analyses/steering/caster_theory.h"
#include "analyses/steering/tire_plane_views.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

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
