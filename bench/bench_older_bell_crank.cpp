// The older bell-crank dialogs on the push-rod test car solved at ride 1, as the user
// meets them: the older dialog's "&Solver" (the three-angle goal solve, the transform,
// the vehicle link solution and the picture in 1000 x 500) within 100 ms; opening the
// rotation analysis (both sides' shadow cranks placed, every label) and one mouse move in
// the pivot-force workbench's solver box (the latest bearing model on the design points,
// its solve without the listing, the box's texts) each within a frame, 16 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "analyses/bellcrank/bell_crank_rotation.h"
#include "analyses/bellcrank/force_workbench.h"
#include "analyses/bellcrank/older_bell_crank.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 1000, kHeight = 500;

struct tOlderBench {
  // The picture's texts need the fonts of a GUI application, offscreen.
  bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[24] = "bench_older_bell_crank";
  char* argv[2] = {name, nullptr};
  QGuiApplication application{argc, argv};
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  bool ready = false;
  explicit tOlderBench(benchmark::State& state) {
    ready = bench_support::SolvedTestCar(unit, "pushrod_front.gem", 1.0, 0.0, state);
  }
  ~tOlderBench() { unit.Done(); }
  void Check(benchmark::State& state) {
    if (!messages->log.empty()) state.SkipWithError(messages->log.front().text.c_str());
  }
};

void OlderDialogSolver(benchmark::State& state) {
  tOlderBench bench(state);
  if (!bench.ready) return;
  tOlderBellCrank crank;
  crank.Record = bench.unit.Geometry();
  crank.Activate();
  for (auto _ : state) {
    crank.XY = crank.XZ = crank.YZ = 0.0;
    crank.Solver();
    crank.SolveLinks(tLinkSolution::Vehicle);
    QPainter painter(&bench.image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &bench.image);
    crank.DrawBellCrank(canvas);
  }
  bench.Check(state);
}

void OpenRotationAnalysis(benchmark::State& state) {
  tOlderBench bench(state);
  if (!bench.ready) return;
  tBellCrankRotation rotation;
  rotation.Record = bench.unit.Geometry();
  for (auto _ : state) {
    rotation.Activate();
    rotation.ChooseSide(false);
    benchmark::DoNotOptimize(rotation.Labels.size());
  }
  bench.Check(state);
}

void WorkbenchMouseMove(benchmark::State& state) {
  tOlderBench bench(state);
  if (!bench.ready) return;
  tForceSpecial special;
  special.Record = bench.unit.Geometry();
  special.Activate();
  special.BoxWidth = 320, special.BoxHeight = 160;
  special.MouseDown(160, 80);
  int x = 160;
  for (auto _ : state) {
    x = x == 160 ? 200 : 160;
    benchmark::DoNotOptimize(special.MouseMove(x, 60));
  }
  bench.Check(state);
}

}  // namespace

BENCHMARK(OlderDialogSolver)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRotationAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(WorkbenchMouseMove)->Unit(benchmark::kMillisecond);
