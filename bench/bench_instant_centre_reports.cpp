// The instant-centre reports with five files open: the four reports of the fundamental
// form and the anti report written together from copies of the five records (each
// computed at two rides one small step apart), which must take no more than 10 ms; and
// one redraw of the side-view swing-arm views of the double A-arm test car into a
// 1,200 x 900 Qt image, no more than 16 ms.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "tables/reports/anti_report.h"
#include "tables/reports/fundamental_reports.h"
#include "tables/reports/svsa_analysis.h"
#include "tables/reports/svsa_views.h"
#include "test_car.h"

namespace {

constexpr int kFiles = 5;

// The test car computed at ride 0 and 0.01, as the derivative reports want it.
bool ComputedCar(tGeometryUnit& unit, benchmark::State& state) {
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return false;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = 0.0, g.Ride_Finish = 0.01, g.Ride_Delta = 0.01;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  if (g.Model && g.tResults && g.tResults->GetNumberPoints() == 1) return true;
  state.SkipWithError("the test car was not solved at two rides");
  return false;
}

void FundamentalAndAntiReportsOfFiveFiles(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  std::array<tGeometryUnit, kFiles> units;
  std::vector<TSuspensionGeometryRecord> files;
  for (tGeometryUnit& unit : units) {
    if (!ComputedCar(unit, state)) return;
    files.push_back(unit.Geometry());
  }
  std::size_t lines = 0;
  for (auto _ : state) {
    for (int option = 0; option <= 3; ++option) {
      std::vector<std::string> report;
      PerformFundamentalAnalysis(option, files, report);
      lines += report.size();
    }
    lines += AntiAnalysis(files).size();
    benchmark::DoNotOptimize(lines);
  }
  for (tGeometryUnit& unit : units) unit.Done();
}
BENCHMARK(FundamentalAndAntiReportsOfFiveFiles)->Unit(benchmark::kMillisecond);

void SideViewSwingArmRedraw(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench_instant_centre_reports";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!ComputedCar(unit, state)) return;
  tSvsaAnalysis analysis;
  analysis.Activate(unit.Geometry());
  analysis.Settings.VidaVire = true;
  analysis.Settings.PlaneSet = true;
  analysis.Settings.Plane = 20.0;
  constexpr int kWidth = 1200, kHeight = 900;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    DrawSVSAViews(analysis, canvas, kWidth, kHeight);
  }
  unit.Done();
}
BENCHMARK(SideViewSwingArmRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
