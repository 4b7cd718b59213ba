// The coordinate-systems dialog's searches as the user meets them: matching view angles
// to axis directions that no angles reach (every grid pass, 15,379 evaluations) within
// 100 ms, and a frame solve from the grid search with its refinement, followed by the
// listing of the points in the new frame and its picture, within 100 ms. And one mouse
// move of a drag of the solid model beside it: the centre moved and the solved double
// A-arm test car drawn again into the model's box of the dialog's design size, within
// 16 ms so that the model follows the mouse.

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <QImage>
#include <QPainter>

#include "jigs/coords/coords_frame.h"
#include "jigs/coords/coords_view.h"
#include "mainwindow/jig_tools/coords_solid_model.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

namespace {

void BM_MatchAxesEveryPass(benchmark::State& state) {
  tAxisAngles targets = AxisImageAngles({});
  targets.First[0] = targets.Second[0] = 80;  // an axis pointing two ways at once
  for (auto _ : state) {
    const tAxisMatch match = SolveMatchCoords(6, false, {1, 2, 3}, targets);
    benchmark::DoNotOptimize(match.Angles.Spin);
    if (match.Count != 15379) state.SkipWithError("the search did not run every pass");
  }
}
BENCHMARK(BM_MatchAxesEveryPass)->Unit(benchmark::kMillisecond);

void BM_FrameSolveFromTheGrid(benchmark::State& state) {
  platform::ScopedScriptedMessages said;
  tCoordsState start;
  const t3Dpoint local[6] = {{0, 0, 0, 0},       {0, 310, 0, 0},    {0, 120, -95, 0},
                             {42, 200, 33.5, 0}, {-60, 15, 140, 0}, {8, -25, -70, 0}};
  for (std::size_t k = 0; k < 6; ++k)
    start.Slots[k].Global = BodyTransformPoint(local[k], {1200, -430, 275, 0}, {12, -7, 4});
  start.Start = tFrameStart::Grid;
  for (auto _ : state) {
    tCoordsState s = start;
    const tFrameSolve solve = SolveFrameRotation(s, 21);
    ComputeCoords(s);
    platform::RecordingCanvas canvas(400, 300);
    const tCoordsPicture picture = DrawCoordsView(canvas, s, {});
    benchmark::DoNotOptimize(picture.Scale);
    benchmark::DoNotOptimize(s.PlacedPoint[5].X);
    if (!solve.Success) state.SkipWithError("the frame solve failed");
    said->log.clear();
  }
}
BENCHMARK(BM_FrameSolveFromTheGrid)->Unit(benchmark::kMillisecond);

void BM_SolidModelDragStep(benchmark::State& state) {
  tOffscreenMainWindow run("bench-coords-drag");
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  run.Messages().log.clear();
  tGeometryUnit& file = MainWindowState.GeoFile(1);
  // The model's box in the solid-model panel of the dialog's design size.
  QImage image(480, 297, QImage::Format_RGB32);
  tSolidModelView view;
  view.Angles = {20, 30, 0};
  tSolidModelAxes axes;
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
    const double width = DrawSolidModelView(file, view, canvas);
    if (width <= 0) {
      state.SkipWithError("the test car was not drawn: it is not solved");
      return;
    }
    ComputeSolidModelAxes(view, width, axes);
  }
  int step = 0;
  for (auto _ : state) {
    const int d = (++step % 2) ? 3 : -3;  // back and forth, so the model stays in the box
    DragSolidModelCentre(axes, d, d, view.Centre);
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
    benchmark::DoNotOptimize(DrawSolidModelView(file, view, canvas));
  }
  if (!run.Messages().log.empty()) state.SkipWithError("the drag said something");
}
BENCHMARK(BM_SolidModelDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
