// The bell-crank axis analysis on the push-rod test car solved at ride 1, as the user
// meets it: the opening from the rotation command (the crank values, the best views, the
// three-angle estimate and solve, the picture in 1000 x 600) within 100 ms; a spin edit
// (the best views again and the picture), one Up/Down step and "Compute Dynamic forces"
// (the latest bearing model's set-up, solve and listing) each within a frame, 16 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "analyses/bellcrank/bell_crank_axis.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 1000, kHeight = 600;

struct tAxisBench {
  // The picture's texts need the fonts of a GUI application, offscreen.
  bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[22] = "bench_bell_crank_axis";
  char* argv[2] = {name, nullptr};
  QGuiApplication application{argc, argv};
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  bool ready = false;
  explicit tAxisBench(benchmark::State& state) {
    ready = bench_support::SolvedTestCar(unit, "pushrod_front.gem", 1.0, 0.0, state);
  }
  ~tAxisBench() { unit.Done(); }
  void Open(tBellCrankAxis& axis, int mode) {
    axis.Record = unit.Geometry();
    axis.Mode = mode;
    axis.View.Width = kWidth, axis.View.Height = kHeight;
    axis.Activate();
  }
  void Draw(const tBellCrankAxis& axis) {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    axis.DrawAxisView(canvas);
  }
};

void OpenFromTheRotationCommand(benchmark::State& state) {
  tAxisBench bench(state);
  if (!bench.ready) return;
  for (auto _ : state) {
    tBellCrankAxis axis;
    bench.Open(axis, 1);
    bench.Draw(axis);
  }
  if (!bench.messages->log.empty()) state.SkipWithError(bench.messages->log.front().text.c_str());
}

void SpinEdit(benchmark::State& state) {
  tAxisBench bench(state);
  if (!bench.ready) return;
  tBellCrankAxis axis;
  bench.Open(axis, 0);
  double spin = 0.0;
  for (auto _ : state) {
    axis.View.Spin = spin += 1.0;
    axis.FindBestViews();
    bench.Draw(axis);
  }
}

void UpDownStep(benchmark::State& state) {
  tAxisBench bench(state);
  if (!bench.ready) return;
  tBellCrankAxis axis;
  bench.Open(axis, 0);
  axis.View.Elevation = 20, axis.View.Rotation = 30;
  double vert = 1.0;
  for (auto _ : state) {
    axis.Derivatives(0.0, vert = -vert);
    bench.Draw(axis);
  }
}

void ComputeDynamicForces(benchmark::State& state) {
  tAxisBench bench(state);
  if (!bench.ready) return;
  tBellCrankAxis axis;
  bench.Open(axis, 0);
  for (auto _ : state) benchmark::DoNotOptimize(axis.ComputeForces(false));
}

}  // namespace

BENCHMARK(OpenFromTheRotationCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(SpinEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(UpDownStep)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeDynamicForces)->Unit(benchmark::kMillisecond);
