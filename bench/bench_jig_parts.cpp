// Parts on their jigs as a designer meets them, one scroll-bar step each, drawn into an
// offscreen image: the upright comparison's rotation (turn, verify, side view on 611 x 193)
// on the double A-arm test car, and the drag link's steering (pitman steered, idler solved,
// both jig plots on 436 x 73) on the drag-link sample, and a point edit of the bell crank
// (the crank re-placed on its jig and drawn on 729 x 177) on the push-rod test car.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "geometry/geometry_unit.h"
#include "jigs/bell_crank_jig/bell_crank_jig.h"
#include "jigs/drag_link_jigs/drag_link_jigs.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/upright_compare/upright_compare.h"
#include "platform/messages.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

void StartQt() {
  static std::unique_ptr<QGuiApplication> application;
  if (application) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_jig_parts";
  static char* argv[] = {name, nullptr};
  application = std::make_unique<QGuiApplication>(argc, argv);
}

// The car read and solved at its design position, as the main window holds it.
bool SolvedCar(const std::string& path, TSuspensionGeometryRecord& car, benchmark::State& state) {
  InstallSolver();
  tGeometryUnit unit;
  unit.Init(false);
  if (!unit.ReadGeometryFile(path, false)) {
    state.SkipWithError("the car could not be read");
    return false;
  }
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = g.Ride_Finish = 0.0;
  g.Ride_Delta = 1.0;
  g.Roll_Value = g.Steer_Value = 0.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  car = g;
  unit.Done();
  return true;
}

template <class Draw>
void Paint(QImage& image, Draw&& draw) {
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
  draw(canvas);
}

void BM_UprightRotationStep(benchmark::State& state) {
  StartQt();
  platform::ScopedScriptedMessages quiet;
  tUprightCompare compare;
  if (!SolvedCar(std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem", compare.Geometry, state)) return;
  CalculateJigUpright(compare.Geometry, 1, {});
  CalculateJigUpright(compare.Geometry, 2, {});
  compare.Activate();
  QImage image(611, 193, QImage::Format_RGB32);
  int position = 0;
  for (auto _ : state) {
    position = position >= 450 ? -450 : position + 1;
    compare.SetRotation(position * 0.1);
    Paint(image, [&](platform::Canvas& canvas) { DrawUprights(compare, 611, 193, canvas); });
    benchmark::DoNotOptimize(image.constBits());
  }
  compare.Deactivate();
}
BENCHMARK(BM_UprightRotationStep)->Unit(benchmark::kMillisecond);

void BM_DragLinkSteeringStep(benchmark::State& state) {
  StartQt();
  platform::ScopedScriptedMessages quiet;
  tDragLinkJigs jigs;
  if (!SolvedCar(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DragDemo.gem", jigs.Geometry, state)) return;
  jigs.Activate();
  QImage pitman(436, 73, QImage::Format_RGB32), idler(436, 73, QImage::Format_RGB32);
  int position = 0;
  for (auto _ : state) {
    position = position >= 30 ? -30 : position + 1;
    jigs.Steer(position);
    Paint(pitman, [&](platform::Canvas& canvas) { DrawDragLinkJig(jigs, 1, 436, 73, canvas); });
    Paint(idler, [&](platform::Canvas& canvas) { DrawDragLinkJig(jigs, 2, 436, 73, canvas); });
    benchmark::DoNotOptimize(idler.constBits());
  }
  jigs.Deactivate();
}
BENCHMARK(BM_DragLinkSteeringStep)->Unit(benchmark::kMillisecond);

void BM_BellCrankPointEdit(benchmark::State& state) {
  StartQt();
  platform::ScopedScriptedMessages quiet;
  tBellCrankJig crank;
  if (!SolvedCar(std::string(ZARIRIZ_TEST_DATA) + "/geometry/pushrod_front.gem", crank.Geometry, state)) return;
  crank.Activate();
  const double x = crank.Rows[kRowB].X;
  QImage image(729, 177, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    step = step >= 20 ? -20 : step + 1;
    crank.SetRowValue(kRowB, 0, x + 0.05 * step);
    Paint(image, [&](platform::Canvas& canvas) { crank.DrawBellCrank(729, 177, canvas); });
    benchmark::DoNotOptimize(image.constBits());
  }
  crank.Deactivate();
}
BENCHMARK(BM_BellCrankPointEdit)->Unit(benchmark::kMillisecond);

}  // namespace
