// The Total Bump Steer editor's work on the double A-arm test car, each step as a user
// makes it in a 1200 x 800 form: one slider step of S's height (the corner declared, the
// ride sweep of 214 corner solves and 195 local centres, the vehicle view, bump-toe plot
// and correlation panel drawn), no more than 16 ms; one incline scroll step (both sweeps,
// 214 + 46 solves, the position solved again and the three views), no more than 16 ms.
// Each checks its count of solves, so that a cheaper path cannot pass.

#include <benchmark/benchmark.h>

#include "analyses/steering/bump_steer_views.h"
#include "offscreen_application.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

// The three views' boxes in a form of 1200 x 800.
constexpr int kPanelWidth = (1200 - 29) / 2 - 8, kPanelHeight = 800 - 460;
constexpr int kCorrelWidth = 1200 - 656 - 104, kCorrelHeight = 401 - 40;

struct tBumpSteerBench {
  explicit tBumpSteerBench(benchmark::State& state) {
    bench_support::OffscreenApplication();
    ready = bench_support::SolvedTestCar(unit, "double_aarm_front.gem", 0.0, 0.0, state);
    if (!ready) return;
    bump.Activate(unit.Geometry());
    bump.ProcessRideSweep();
    bump.ProcessSweep();
  }
  ~tBumpSteerBench() { unit.Done(); }
  void DrawViews() {
    bench_support::DrawOnImage(vehicle, [&](platform::Canvas& c) { DrawVehicle(bump, views, c); });
    bench_support::DrawOnImage(toe, [&](platform::Canvas& c) { DrawBumpToe(bump, views, c); });
    bench_support::DrawOnImage(correl, [&](platform::Canvas& c) { DrawCorrelPanel(bump, views, c); });
  }

  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  bool ready = false;
  tBumpSteer bump;
  tBumpSteerViewSettings views;
  QImage vehicle{kPanelWidth, kPanelHeight - 64, QImage::Format_RGB32};
  QImage toe{kPanelWidth, kPanelHeight, QImage::Format_RGB32};
  QImage correl{kCorrelWidth, kCorrelHeight, QImage::Format_RGB32};
};

void SliderStep(benchmark::State& state) {
  tBumpSteerBench b(state);
  if (!b.ready) return;
  const double height = b.bump.P.S.Z;
  int step = 0;
  for (auto _ : state) {
    const int solves = b.bump.Solves();
    b.bump.P.S.Z = height + 0.01 * (step++ % 20);
    b.bump.DeclareJigSuspension();
    b.bump.ProcessRideSweep();
    b.DrawViews();
    if (b.bump.Solves() - solves != 214) state.SkipWithError("not a whole ride sweep");
  }
  if (!b.messages->Messages().empty()) state.SkipWithError("the sweep said something");
}
BENCHMARK(SliderStep)->Unit(benchmark::kMillisecond);

void InclineStep(benchmark::State& state) {
  tBumpSteerBench b(state);
  if (!b.ready) return;
  int step = 0;
  for (auto _ : state) {
    const int solves = b.bump.Solves();
    b.bump.RackIncline = 0.001 * (step++ % 20);
    b.bump.SetOptions();
    b.bump.ProcessRideSweep();
    b.bump.ProcessSweep();
    b.bump.SolvePosition();
    b.DrawViews();
    if (b.bump.Solves() - solves != 214 + 46 + 1) state.SkipWithError("not both sweeps");
  }
}
BENCHMARK(InclineStep)->Unit(benchmark::kMillisecond);

}  // namespace
