// The fixture computations as a designer meets them on the double A-arm test car's right
// side: the first computation of Build > Fixture Right with the first picture on a
// 1000 x 700 offscreen canvas; a new camber typed and left, with its solve, check, tire
// and redraw; and one repaint alone; each of the last two also with the solid model shown,
// and the solid model switched on.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "geometry/geometry_file.h"
#include "geometry/point_access.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "views/fixture_solid_model.h"

namespace {

constexpr int kWidth = 1000, kHeight = 700;

void StartQt() {
  static std::unique_ptr<QGuiApplication> application;
  if (application) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_fixture_form";
  static char* argv[] = {name, nullptr};
  application = std::make_unique<QGuiApplication>(argc, argv);
}

// The right side of the test car handed over as the opener hands it.
bool HandOver(tFixtureTool& tool, benchmark::State& state) {
  if (!ReadNewGeometryFile(tool.Geometry, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem")) {
    state.SkipWithError("the test car could not be read");
    return false;
  }
  SetHubPoints(tool.Geometry);
  tool.SideRequest = 1;
  return true;
}

// The picture as the paint box draws it: the listing, arms and tire of Complete.
void Paint(tFixtureTool& tool, QImage& image) {
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  tool.Drawing.ViewWidth = kWidth - 1;
  tool.Drawing.ViewHeight = kHeight - 1;
  tool.DrawFixture(canvas);
}

void Ready(tFixtureTool& tool) {
  tool.Drawing.ViewWidth = kWidth;
  tool.Drawing.ViewHeight = kHeight;
  tool.ArrangeViews(13);
}

void FirstComputation(benchmark::State& state) {
  StartQt();
  platform::ScopedScriptedMessages messages;
  tFixtureTool handed;
  if (!HandOver(handed, state)) return;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    state.PauseTiming();
    tFixtureTool tool = handed;
    state.ResumeTiming();
    tool.Activate();
    tool.PickOperation(3);  // Complete
    Ready(tool);
    Paint(tool, image);
    benchmark::DoNotOptimize(tool.CurrentSet.H.Y);
  }
}
BENCHMARK(FirstComputation)->Unit(benchmark::kMillisecond);

// Arg 1: with the solid model shown.
void CamberChange(benchmark::State& state) {
  StartQt();
  InstallFixtureSolid();
  platform::ScopedScriptedMessages messages;
  tFixtureTool tool;
  if (!HandOver(tool, state)) return;
  tool.UpOnChange = false;
  tool.Activate();
  tool.PickOperation(3);
  Ready(tool);
  if (state.range(0) == 1) tool.UtilitySolidModel();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    const std::string camber = ++step % 2 ? "1.5" : "-0.5";
    tool.EnterEdit(tFixtureEdit::Camber, camber, false);
    tool.EnterEdit(tFixtureEdit::Camber, camber, true);
    Paint(tool, image);
    benchmark::DoNotOptimize(tool.CurrentSet.E.Z);
  }
}
BENCHMARK(CamberChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg 1: with the solid model shown over the fixture views.
void Repaint(benchmark::State& state) {
  StartQt();
  InstallFixtureSolid();
  platform::ScopedScriptedMessages messages;
  tFixtureTool tool;
  if (!HandOver(tool, state)) return;
  tool.Activate();
  tool.PickOperation(3);
  Ready(tool);
  if (state.range(0) == 1) tool.UtilitySolidModel();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) Paint(tool, image);
}
BENCHMARK(Repaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Utility > Solid Model switched on after the first computation: the model built, placed
// and drawn once.
void SolidModelOn(benchmark::State& state) {
  StartQt();
  InstallFixtureSolid();
  platform::ScopedScriptedMessages messages;
  tFixtureTool handed;
  if (!HandOver(handed, state)) return;
  handed.Activate();
  handed.PickOperation(3);
  Ready(handed);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    state.PauseTiming();
    tFixtureTool tool = handed;
    state.ResumeTiming();
    tool.UtilitySolidModel();
    Paint(tool, image);
    benchmark::DoNotOptimize(tool.SolidModelBuilt);
  }
}
BENCHMARK(SolidModelOn)->Unit(benchmark::kMillisecond);

}  // namespace
