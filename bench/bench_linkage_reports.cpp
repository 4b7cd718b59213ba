// The reports on one linkage that solve or paint at a user's click: the drag link of the
// drag-link sample car solved numerically for a shifted steering input (the closed form
// with it), no more than 5 ms; the H-beam's height search on the double A-arm test car
// made an H-beam (at most nine passes of two six-variable upright solves), no more than
// 20 ms; and one redraw of the origin view of the double A-arm car's solid model into a
// 1,200 x 700 Qt image, no more than 33 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "geometry/display_options.h"
#include "geometry/geometry_unit.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "tables/reports/draglink_analysis.h"
#include "tables/reports/origin_report.h"
#include "tables/reports/wtcc_analysis.h"
#include "test_car.h"
#include "views/solid_model_install.h"

namespace {

// The car loaded from the folder and computed at one ride.
bool ComputedCar(tGeometryUnit& unit, const std::string& path, double ride, benchmark::State& state) {
  InstallSolver();
  unit.Init(false);
  if (!unit.ReadGeometryFile(path, false)) {
    state.SkipWithError("the car could not be read");
    return false;
  }
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = g.Ride_Finish = ride, g.Ride_Delta = 1.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  if (g.Model) return true;
  state.SkipWithError("the car was not solved");
  return false;
}

void DraglinkSolve(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!ComputedCar(unit, std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DragDemo.gem", 0.0, state)) return;
  tDraglinkAnalysis analysis;
  analysis.Activate(unit.Geometry());
  analysis.Adjust = 0.5;
  for (auto _ : state) {
    if (!analysis.AttemptDraglinkSolve()) state.SkipWithError("the drag link was not solved");
    benchmark::DoNotOptimize(analysis.PitmanAngle);
  }
  analysis.Deactivate();
  unit.Done();
}
BENCHMARK(DraglinkSolve)->Unit(benchmark::kMillisecond);

void WtccHeightSearch(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!ComputedCar(unit, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem", 1.0, state)) return;
  // An H-beam: the rear lower pivots one pivot on the centreline.
  TSuspensionGeometryRecord g = unit.Geometry();
  for (int n : {3, 103}) {
    g.Points[static_cast<std::size_t>(n)].Y = 0.0;
    g.CurrentPoints[static_cast<std::size_t>(n)] = {g.Points[3].X, 0.0, g.Points[3].Z};
  }
  tWtccAnalysis analysis;
  for (auto _ : state) {
    analysis.Activate(g);
    if (!analysis.SolveCHeight()) state.SkipWithError("the height search did not converge");
  }
  unit.Done();
}
BENCHMARK(WtccHeightSearch)->Unit(benchmark::kMillisecond);

void OriginRedraw(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench_linkage_reports";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  InstallSolidModel();
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  o.SkPrime = o.SkCandy = 1;
  tGeometryUnit unit;
  if (!ComputedCar(unit, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem", 0.0, state)) return;
  tOriginReport report;
  report.Activate(unit.Geometry());
  if (!report.MembersMade()) {
    state.SkipWithError("the car has no solid model");
    return;
  }
  constexpr int kWidth = 1200, kHeight = 700;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    report.DrawOriginView(canvas, kWidth, kHeight);
  }
  state.counters["panels"] = report.MemberPanels();
  unit.Done();
}
BENCHMARK(OriginRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
