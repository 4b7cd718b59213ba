// How the points of a corner move, on the double A-arm test car solved at ride 1: one step
// of the P-ratio scroll bar (the points prepared again and the four views painted, 600 by
// 400 each), at most 16 ms; one change of the auxiliary analysis's point (the analysis,
// its range and the rear view), at most 16 ms; and one redraw of the auxiliary solid view
// at the size FillAndPaintTheSolidModel of bench_compute_redraw paints, at most 1.5 times
// that.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "analyses/parts/auxiliary_analysis.h"
#include "analyses/parts/point_motion.h"
#include "geometry/compute_request.h"
#include "geometry/display_options.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

// The offscreen application, the solver and the solid model, and the car solved at ride 1.
class tSolvedCar {
public:
  tSolvedCar() : application_(argc_, argv_) {
    InstallSolver();
    InstallSolvedVehicleDrawing();
    TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
    o.SkPrime = o.SkCandy = o.SkTutor = 1;
    o.SketchOption_Otires = o.SketchOption_Ground = o.SketchOption_Camber = o.SketchOption_IC = 3;
    unit.Init(false);
    read = unit.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem", false);
    if (!read) return;
    TSuspensionGeometryRecord& g = unit.Geometry();
    g.Prime3D_Wanted = g.Candy3D_Wanted = g.Tutor3D_Wanted = true;
    g.Ride_Start = g.Ride_Finish = 1.0, g.Ride_Delta = 1.0;
    tComputeRequest request;
    request.nCompute = 2;
    unit.ComputeSuspension(request);
  }
  ~tSolvedCar() {
    unit.Done();
    DisplayOptions.Reset();
  }

  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  bool read = false;

private:
  static inline int argc_ = 1;
  static inline char name_[] = "bench_point_motion";
  static inline char* argv_[] = {name_, nullptr};
  QApplication application_;
};

void Paint(QImage& image, const std::function<void(platform::Canvas&)>& draw) {
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
  draw(canvas);
}

void PratioScrollStep(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  tSolvedCar car;
  if (!car.read) return state.SkipWithError("the test car could not be read");
  const TSuspensionGeometryRecord& g = car.unit.Geometry();
  point_motion::tPointMotion motion;
  motion.Activate(g);
  QImage image(600, 400, QImage::Format_RGB32);
  int position = 100;
  for (auto _ : state) {
    position = position == 100 ? 101 : 100;
    motion.Pratio = position * 0.01;
    motion.PrepareMotionPoints(g, false);
    for (int view = 0; view < 3; ++view)
      Paint(image, [&](platform::Canvas& c) { point_motion::DrawMotionView(g, motion, view, false, c); });
    Paint(image, [&](platform::Canvas& c) { point_motion::DrawMotionView(g, motion, motion.MagnifiedView, true, c); });
  }
  state.counters["messages"] = static_cast<double>(car.messages->Messages().size());
}

void AuxiliaryPointChange(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  tSolvedCar car;
  if (!car.read) return state.SkipWithError("the test car could not be read");
  const TSuspensionGeometryRecord& g = car.unit.Geometry();
  QImage image(600, 400, QImage::Format_RGB32);
  auxiliary::AuxiliaryPoints = {10, 11};
  for (auto _ : state) {
    auxiliary::AuxiliaryPoints.PointTwo = auxiliary::AuxiliaryPoints.PointTwo == 11 ? 12 : 11;
    const auxiliary::tAuxiliaryResult r = auxiliary::PerformAnalysis(g, {auxiliary::AnyPoints, true, false});
    auxiliary::EstimateScale(r, auxiliary::Rear, image.width(), image.height());
    Paint(image, [&](platform::Canvas& c) { auxiliary::DrawAuxiliaryView(g, r, {}, c); });
  }
  auxiliary::AuxiliaryPoints.Reset();
  state.counters["messages"] = static_cast<double>(car.messages->Messages().size());
}

void AuxiliarySolidRedraw(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  tSolvedCar car;
  if (!car.read) return state.SkipWithError("the test car could not be read");
  const auxiliary::tAuxiliaryResult r = auxiliary::PerformAnalysis(car.unit.Geometry(), {auxiliary::Spring, true, false});
  QImage image(1000, 700, QImage::Format_RGB32);
  for (auto _ : state)
    Paint(image, [&](platform::Canvas& c) { auxiliary::DrawAuxiliarySolid(car.unit, r, {}, c); });
  state.counters["messages"] = static_cast<double>(car.messages->Messages().size());
}

}  // namespace

BENCHMARK(PratioScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(AuxiliaryPointChange)->Unit(benchmark::kMillisecond);
BENCHMARK(AuxiliarySolidRedraw)->Unit(benchmark::kMillisecond);
