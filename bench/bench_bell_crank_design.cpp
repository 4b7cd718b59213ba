// The bell-crank design on the push-rod test car solved at ride 1, with "Coords" and
// "Dynamic" on, as the user meets it: "Co&mpute" (the frame, the alignment, the motion
// ratio of the design and the solved points, the six-link force problem with its listing,
// the pixel report and the four views with the magnified one drawn into 1000 x 600) and a
// change of the reference plane, each within a frame, 16 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "analyses/bellcrank/bell_crank_design.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 1000, kHeight = 600;

struct tDesignBench {
  // The picture's texts need the fonts of a GUI application, offscreen.
  bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[24] = "bench_bell_crank_design";
  char* argv[2] = {name, nullptr};
  QGuiApplication application{argc, argv};
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  tBellCrankDesign design;
  bool ready = false;
  explicit tDesignBench(benchmark::State& state) {
    ready = bench_support::SolvedTestCar(unit, "pushrod_front.gem", 1.0, 0.0, state);
    if (!ready) return;
    design.Record = unit.Geometry();
    design.Activate();
    design.CoordsOn = design.DynamicOn = true;
  }
  ~tDesignBench() { unit.Done(); }
  // What the dialog does after the model's step: the listing, the pixels and the picture.
  void Show() {
    benchmark::DoNotOptimize(design.ComputeDesignForces());
    benchmark::DoNotOptimize(design.ShowPixelValues(kWidth, kHeight));
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    design.DrawDesign(canvas);
  }
};

void Compute(benchmark::State& state) {
  tDesignBench bench(state);
  if (!bench.ready) return;
  for (auto _ : state) {
    bench.design.Compute();
    bench.Show();
  }
  if (!bench.messages->log.empty()) state.SkipWithError(bench.messages->log.front().text.c_str());
}

void PlaneChange(benchmark::State& state) {
  tDesignBench bench(state);
  if (!bench.ready) return;
  bench.design.Compute();
  int n = 0;
  for (auto _ : state) {
    bench.design.PlaneMode = (++n % 2) == 0 ? 0 : 20;
    bench.design.PerformTransform();
    bench.design.LoadPoints();
    bench.Show();
  }
  if (!bench.messages->log.empty()) state.SkipWithError(bench.messages->log.front().text.c_str());
}

}  // namespace

BENCHMARK(Compute)->Unit(benchmark::kMillisecond);
BENCHMARK(PlaneChange)->Unit(benchmark::kMillisecond);
