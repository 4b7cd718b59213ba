// Turning the geometry control dialog's part preview: each step moves one view angle,
// rebuilds the picked part (the right tire and wheel at the Advanced detail level, the
// heaviest single part the Solid_Model page offers), turns, fits and paints it into
// the preview's 153 x 169 paint box, as a move of a scroll bar does.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/controls/control_dialog_preview.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "test_car.h"
#include "views/surface_store.h"

namespace {

constexpr int kWidth = 153, kHeight = 169;
constexpr int kTirePick = 5;

void TurningThePartPreview(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench_control_dialog_preview";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return;
  TSuspensionGeometryRecord& g = unit.Geometry();
  tComputeRequest request;
  request.nCompute = 1;
  unit.ComputeSuspension(request);
  TGeoDisplayOptionsRecord options;
  options.SketchOption_Tire = 3;
  options.Detail = 1;
  const tPreviewSources sources{&g, &options, &options, &g.SKP};
  tPartPreview preview;
  preview.MakeStore(kWidth, kHeight);
  preview.PreviewShown = true;
  preview.Pick(kTirePick, true, false);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    preview.EditRotation = (step++ % 361) - 180;
    preview.Regenerate(sources, kWidth, kHeight);
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    preview.Paint(sources, canvas, kWidth, kHeight);
  }
  state.counters["panels"] = preview.EditSurface->GetNumberElements() + 1;
  preview.Release();
  unit.Done();
}

}  // namespace

BENCHMARK(TurningThePartPreview)->Unit(benchmark::kMillisecond);
