// The "4-bar Theory" dialog on the double A-arm test car computed at ride 1.0: opening it
// (the analysis with its four linkages set up and estimated, the label texts and the four
// pictures drawn at "Debug"), no more than 100 ms; one redraw of the four pictures, no more
// than 16 ms; one trial of a right upper A-arm length (the alteration, the four linkages
// set up again and their texts), no more than 16 ms. The pictures are Qt images of the
// dialog's picture size.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <array>

#include "analyses/rollcentre/four_bar_dialog.h"
#include "geometry/geometry_unit.h"
#include "offscreen_application.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

namespace {

constexpr int kWidth = 545, kHeight = 200;
constexpr int kDebug = 3;

bool ComputedTestCar(tGeometryUnit& unit, benchmark::State& state) {
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return false;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = g.Ride_Finish = 1.0, g.Ride_Delta = 1.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  return true;
}

// The four pictures drawn into their images.
void DrawPictures(tFourBarDialogAnalysis& analysis, std::array<QImage, kFourBarBoxes>& images) {
  for (int n = 0; n < kFourBarBoxes; ++n) {
    QImage& image = images[static_cast<std::size_t>(n)];
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    analysis.DrawBox(static_cast<tFourBarBox>(n), kDebug, 100.0, canvas, kWidth, kHeight);
  }
}

std::array<QImage, kFourBarBoxes> Images() {
  std::array<QImage, kFourBarBoxes> images;
  for (QImage& image : images) image = QImage(kWidth, kHeight, QImage::Format_RGB32);
  return images;
}

void FourBarTheoryOpen(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!ComputedTestCar(unit, state)) return;
  const TSuspensionGeometryRecord record = unit.Geometry();
  auto images = Images();
  for (auto _ : state) {
    tFourBarDialogAnalysis analysis;
    analysis.Init(record);
    analysis.PerformAnalysis(record);
    analysis.ShowStaticPoints(true, true);
    analysis.ShowDynamicPoints(true, true);
    DrawPictures(analysis, images);
    analysis.Done();
  }
  unit.Done();
}
BENCHMARK(FourBarTheoryOpen)->Unit(benchmark::kMillisecond);

void FourBarTheoryRedraw(benchmark::State& state) {
  bench_support::OffscreenApplication();
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!ComputedTestCar(unit, state)) return;
  tFourBarDialogAnalysis analysis;
  analysis.Init(unit.Geometry());
  analysis.PerformAnalysis(unit.Geometry());
  auto images = Images();
  for (auto _ : state) DrawPictures(analysis, images);
  analysis.Done();
  unit.Done();
}
BENCHMARK(FourBarTheoryRedraw)->Unit(benchmark::kMillisecond);

void FourBarTheoryTrial(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!ComputedTestCar(unit, state)) return;
  tFourBarDialogAnalysis analysis;
  analysis.Init(unit.Geometry());
  analysis.PerformAnalysis(unit.Geometry());
  const double length = analysis.StaticRight.UpperLength - 1.0;
  for (auto _ : state) {
    analysis.SolveDesiredRight(length);
    messages->log.clear();
  }
  analysis.Done();
  unit.Done();
}
BENCHMARK(FourBarTheoryTrial)->Unit(benchmark::kMillisecond);

}  // namespace
