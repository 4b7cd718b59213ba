// Where the tire forces act, as a user changes an option: the live axle on the four-link
// Panhard test car (geometry, the six-link solution with its listing and the three views
// into 500 x 300 each) and the independent corner of the double A-arm test car (geometry,
// one member-force run with its listing and the three views), each within one frame,
// 16 ms; and a centre edit in the force-based roll centre (the case defined and computed,
// computed again, and the 3-D view with its force vectors), within 1.5 times the solid
// model's fill and paint (bench_compute_redraw).

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "analyses/forces/force_based_rc.h"
#include "analyses/forces/indep_forces.h"
#include "analyses/forces/indep_forces_views.h"
#include "analyses/forces/live_axle_forces.h"
#include "analyses/forces/live_axle_views.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

class tSolvedCar {
public:
  explicit tSolvedCar(const std::string& file) {
    InstallSolver();
    unit.Init(false);
    ok = unit.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + file, false);
    if (!ok) return;
    auto& g = unit.Geometry();
    g.Ride_Start = g.Ride_Finish = 0, g.Ride_Delta = 1;
    tComputeRequest request;
    request.nCompute = 2;
    unit.ComputeSuspension(request);
  }
  ~tSolvedCar() { unit.Done(); }
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  bool ok = false;
};

void Application() {
  static int argc = 1;
  static char name[] = "bench_force_application";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
}

// Three views painted into three images at once.
template <class Draw>
void PaintThree(std::array<QImage, 3>& images, const Draw& draw) {
  std::array<std::unique_ptr<QPainter>, 3> painters;
  std::array<std::unique_ptr<platform::PainterCanvas>, 3> canvases;
  for (std::size_t k = 0; k < 3; ++k) {
    images[k].fill(Qt::white);
    painters[k] = std::make_unique<QPainter>(&images[k]);
    canvases[k] = std::make_unique<platform::PainterCanvas>(*painters[k], 500, 300, &images[k]);
  }
  draw(*canvases[0], *canvases[1], *canvases[2]);
}

std::array<QImage, 3> Images() {
  return {QImage(500, 300, QImage::Format_RGB32), QImage(500, 300, QImage::Format_RGB32),
          QImage(500, 300, QImage::Format_RGB32)};
}

void LiveAxleOptionChange(benchmark::State& state) {
  Application();
  tSolvedCar car("four_link_panhard_rear.gem");
  if (!car.ok) return state.SkipWithError("the test car could not be read");
  auto images = Images();
  const auto& g = car.unit.Geometry();
  for (auto _ : state) {
    const auto geometry = DefineAxleGeometry(g, {});
    const auto solution = SolveAxleForces(geometry, {});
    auto drawing = LiveAxleDrawingOf(g, geometry);
    drawing.ForceLocalePoint = solution.ForceLocalePoint;
    PaintThree(images, [&](platform::Canvas& plan, platform::Canvas& rear, platform::Canvas& side) {
      DrawLiveAxleViews(drawing, plan, rear, side);
    });
    benchmark::DoNotOptimize(solution.Listing.data());
  }
}

void IndependentOptionChange(benchmark::State& state) {
  Application();
  tSolvedCar car("double_aarm_front.gem");
  if (!car.ok) return state.SkipWithError("the test car could not be read");
  auto images = Images();
  const auto tires = ReadIndepTires(car.unit.Geometry());
  const tTieRodShare share;
  for (auto _ : state) {
    const auto points = ReadIndepPoints(car.unit.Geometry(), true);
    const auto geometry = DefineIndepGeometry(points, 0.0);
    const auto forces = ComputeIndepForces(car.unit, points, true, false);
    PaintThree(images, [&](platform::Canvas& plan, platform::Canvas& rear, platform::Canvas& side) {
      DrawIndepViews({points, geometry, share, tires, true, false, 100}, plan, rear, side);
    });
    benchmark::DoNotOptimize(forces.Listing.data());
  }
}

void ForceBasedCentreEdit(benchmark::State& state) {
  Application();
  tSolvedCar car("double_aarm_front.gem");
  if (!car.ok) return state.SkipWithError("the test car could not be read");
  InstallSolvedVehicleDrawing();
  tForceBasedRollCentre rc;
  rc.File = &car.unit;
  rc.StoreForces();
  tForceBasedView view;
  view.SetHome("STAN", false);
  QImage image(1000, 700, QImage::Format_RGB32);
  for (auto _ : state) {
    rc.Centre.Y += 0.001;
    rc.DefineForceCase();
    rc.ComputeAndList();
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
    rc.Draw3dView(view.ViewValues(), canvas);
    benchmark::DoNotOptimize(rc.Listing.data());
  }
  rc.RestoreOptions();
}

}  // namespace

BENCHMARK(LiveAxleOptionChange)->Unit(benchmark::kMillisecond);
BENCHMARK(IndependentOptionChange)->Unit(benchmark::kMillisecond);
BENCHMARK(ForceBasedCentreEdit)->Unit(benchmark::kMillisecond);
