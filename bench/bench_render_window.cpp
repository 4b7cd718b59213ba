// One repaint of the shaded 3-D window's four view boxes (476 x 300 each, as at a
// 1,000 x 760 window) while a drag turns the model, as the user gets it: the double
// A-arm test car solved with its members' solid model at Maximum detail, the scene's
// stores turned, and each box painted through its own paint box, back buffer and copy to
// the (offscreen) screen. The window asks for 60 pictures a second: a repaint of the four
// boxes must stay within 16.7 ms. And a pick in a view box on the largest sample car.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>
#include <memory>
#include <string>

#include "bench/test_car.h"
#include "core/forms/paint_box.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "suspension/run_driver.h"
#include "views/point_picking.h"
#include "views/render_scene.h"
#include "views/solid_model_install.h"
#include "views/surface_generation.h"
#include "views/surface_sets.h"

namespace {

constexpr int kBoxWidth = 476, kBoxHeight = 300;
constexpr std::int32_t kMaximumDetail = 3;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_render_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: a widget application torn down among the program's statics crashes.
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

void RenderWindowRepaint(benchmark::State& state) {
  Application();
  platform::ScopedScriptedMessages messages;
  InstallSolidModel();
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  o.SkPrime = 1;
  o.Detail = kMaximumDetail;
  o.Shading = true;
  tGeometryUnit unit;
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Current_Ride = 1.0;
  g.NeedsPrepare = true;
  ComputeGeometry(g, tComputeRun{});
  GenerateSurfaceSets(g);
  t3DsurfaceDraw* prime = GeneratedSet(g, tSurfaceSet::Prime);
  if (prime == nullptr) {
    state.SkipWithError("the car has no solid model");
    return;
  }
  tRenderScene scene;
  scene.Prime = prime;
  scene.Geometry = &g;
  scene.View = DefaultRenderView(false);
  scene.View.Elevation = 20;
  scene.View.Rotation = 30;
  scene.DrawingEnabled = true;
  scene.Options = RenderOptionsFromSettings(o);
  scene.Create();

  std::array<std::unique_ptr<TPaintBox>, 4> boxes;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    boxes[i] = std::make_unique<TPaintBox>();
    boxes[i]->resize(kBoxWidth, kBoxHeight);
    const tRenderBox box = kRenderBoxes[i];
    boxes[i]->OnPaint = [&scene, box](platform::Canvas& canvas) {
      scene.PaintViewBox(box, canvas, canvas.Width(), canvas.Height());
    };
    boxes[i]->show();
  }
  QApplication::processEvents();  // the boxes are on the screen before the first picture
  const auto repaint = [&] {
    scene.View.Rotation += 1.0;  // one step of a drag
    scene.Transform();
    for (auto& box : boxes) box->repaint();
  };
  repaint();
  for (auto _ : state) repaint();
  state.SetItemsProcessed(state.iterations());
  state.counters["panels"] = prime->GetNumberElements() + 1;
  state.counters["panels drawn"] = prime->GetPanelsDrawn();
  scene.Release();
  unit.Done();
  DisplayOptions.Reset();
}

// A click in a view box of the 3-D window on the largest sample car (the T-bar demo, its
// members at Maximum detail), turned to the offset view: the point drawn nearest the
// click found among every solved point of the car, as the pick does before it names it.
// A pick must answer within 50 ms.
void RenderWindowPick(benchmark::State& state) {
  Application();
  platform::ScopedScriptedMessages messages;
  InstallSolidModel();
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  o.SkPrime = 1;
  o.Detail = kMaximumDetail;
  tGeometryUnit unit;
  InstallSolver();
  unit.Init(false);
  if (!unit.ReadGeometryFile(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoTbar.GEM", false)) {
    state.SkipWithError("the sample car could not be read");
    return;
  }
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.NeedsPrepare = true;
  ComputeGeometry(g, tComputeRun{});
  GenerateSurfaceSets(g);
  tRenderScene scene;
  scene.Prime = GeneratedSet(g, tSurfaceSet::Prime);
  scene.Geometry = &g;
  scene.View = DefaultRenderView(g.Metric_Units);
  scene.View.Elevation = 20;
  scene.View.Rotation = 30;
  scene.DrawingEnabled = true;
  scene.Create();
  scene.Transform();
  int named = 0, n = 0;
  for (auto _ : state) {
    // Click after click across the box, on points and between them.
    const platform::CanvasPoint click{(37 * n) % kBoxWidth, (53 * n) % kBoxHeight};
    ++n;
    named += NearestDrawnPoint(g, click, [&](const t3Dpoint& p) {
               return scene.DrawnAt(tRenderBox::Side, p, kBoxWidth, kBoxHeight);
             }) >= 0;
  }
  state.counters["named"] = named;
  scene.Release();
  unit.Done();
  DisplayOptions.Reset();
}

}  // namespace

BENCHMARK(RenderWindowRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderWindowPick)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
