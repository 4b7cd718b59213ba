// The Ackermann and tie-rod forms' work on the double A-arm test car steered by 2, as a
// user makes it: the Ackermann analysis with the Jeantaud boxes on (the analysis, its
// report, the plan view and both Jeantaud boxes into 1000 x 700), no more than 10 ms; one
// tie-rod alignment with the three-view redraw, no more than 4 ms; and the tie-rod aim's
// target for one typed station, no more than 1 ms.

#include <benchmark/benchmark.h>

#include "analyses/front/tie_rod_aim.h"
#include "analyses/steering/ackermann_views.h"
#include "analyses/steering/tie_rod_views.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 1000, kHeight = 700;

void AckermannWithJeantaud(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 2.0, state)) return;
  tAckermannCase input;
  std::string reason;
  if (!AckermannInputOf(unit.Geometry(), input, reason)) return state.SkipWithError(reason.c_str());
  // The plan view above, the two Jeantaud boxes stacked beside each other below.
  QImage plan(kWidth, kHeight / 2, QImage::Format_RGB32), box(kWidth / 2, kHeight / 2, QImage::Format_RGB32);
  for (auto _ : state) {
    const tAckermannAnalysis a = PerformAckermann(input, 3);
    bench_support::DrawOnImage(plan, [&](platform::Canvas& canvas) { DrawAckermannPlanView(a, 100.0, canvas); });
    for (const bool right : {true, false})
      bench_support::DrawOnImage(box, [&](platform::Canvas& canvas) { DrawJeantaudBox(a, right, 100.0, canvas); });
    benchmark::DoNotOptimize(a.Report.size());
  }
  unit.Done();
}
BENCHMARK(AckermannWithJeantaud)->Unit(benchmark::kMillisecond);

void TieRodAlignment(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 2.0, state)) return;
  tTieRodAnalysis a;
  a.Activate(unit.Geometry());
  a.AimOption = kAimAbsolute;
  QImage image(kWidth, kHeight / 2, QImage::Format_RGB32);
  for (auto _ : state) {
    a.Load(true);
    if (!a.AlignOuter()) state.SkipWithError("no alignment");
    bench_support::DrawOnImage(image, [&](platform::Canvas& canvas) { DrawTierodView(a, true, 100.0, canvas); });
  }
  unit.Done();
}
BENCHMARK(TieRodAlignment)->Unit(benchmark::kMillisecond);

void TieRodAimTarget(benchmark::State& state) {
  tTieRodAim aim;
  aim.Start({{0, -60, 10, 0}, {100, 28, 10, 0}, {-4, 28, 6, 0}, {-4, 8, 6, 0}});
  double station = -4.0;
  for (auto _ : state) {
    aim.Station = station;
    station += 0.001;
    aim.ComputeAimTarget();
    benchmark::DoNotOptimize(aim.TargetZ);
  }
}
BENCHMARK(TieRodAimTarget)->Unit(benchmark::kMicrosecond);

}  // namespace
