// The roll-centre explanation on the double A-arm test car solved at its static position:
// one load-factor step (the model defined again, both sides' front and side views, 2-D
// and 3-D balances, tie-rod distances and roll centres, then the current cornering item
// redrawn), no more than 16 ms; one animation frame of a braking item (its longitudinal
// step computed again and the arrows drawn; on the car with the lower front pivots raised
// 1.0, whose side-view links meet, so that every arrow is drawn), no more than 16 ms;
// writing the .rcd file, no more than 100 ms.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>

#include "analyses/rollcentre/rc_demo.h"
#include "analyses/rollcentre/rc_demo_record.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 1200, kHeight = 800;

struct tBenchApplication {
  tBenchApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  int argc = 1;
  char name[16] = "bench_rc_demo";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QGuiApplication> application;
};

// The car solved at ride 0, with the lower front pivots raised by `raise`.
bool Solved(tGeometryUnit& unit, double raise, benchmark::State& state) {
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return false;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Points[1].Z += raise, g.Points[101].Z += raise;
  g.Ride_Start = g.Ride_Finish = 0.0, g.Ride_Delta = 1.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  return true;
}

void Draw(tRollCenter& m, int item, bool sideView, QImage& image, double& move) {
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  m.SetRCdemoPlotItemScale(false, sideView, kHeight, kWidth, 100.0, item);
  m.DisplayRollCenterPlot(item, 0, canvas, move, true, false);
}

void RcDemoLoadFactorStep(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!Solved(unit, 0.0, state)) return;
  tRollCenter m;
  m.Init("GeoRCdemo", "double_aarm_front.gem");
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  double loadFactor = 20.0;
  for (auto _ : state) {
    loadFactor = loadFactor >= 90.0 ? 20.0 : loadFactor + 1.0;
    DefineDemoModel(m, unit.Geometry(), loadFactor);
    double move = 0.0;
    Draw(m, 17, false, image, move);
  }
  unit.Done();
}
BENCHMARK(RcDemoLoadFactorStep)->Unit(benchmark::kMillisecond);

void RcDemoBrakingFrame(benchmark::State& state) {
  const tBenchApplication app;
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!Solved(unit, 1.0, state)) return;
  tRollCenter m;
  m.Init("GeoRCdemo", "double_aarm_front.gem");
  DefineDemoModel(m, unit.Geometry(), 80.0);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  double move = 0.0;
  for (auto _ : state) {
    if (move >= 1.0) move = 0.0;
    Draw(m, 47, true, image, move);  // the forces carried from the side-view centre to the force application point
  }
  unit.Done();
}
BENCHMARK(RcDemoBrakingFrame)->Unit(benchmark::kMillisecond);

void RcDemoWriteFile(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!Solved(unit, 0.0, state)) return;
  tRollCenter m;
  m.Init("GeoRCdemo", "double_aarm_front.gem");
  const tRcDemoInputs fetched = DefineDemoModel(m, unit.Geometry(), 80.0);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench-rc-demo";
  std::filesystem::create_directories(folder);
  const std::string name = (folder / "car.rcd").string();
  for (auto _ : state) {
    std::filesystem::remove(name);  // no overwrite question
    WriteRcdFile(name, unit.Geometry(), fetched);
  }
  std::filesystem::remove_all(folder);
  unit.Done();
}
BENCHMARK(RcDemoWriteFile)->Unit(benchmark::kMillisecond);

}  // namespace
