// From Compute to the finished redraw of one open car at one position: the double
// A-arm test car in the offscreen main window, solved alternately at two ride heights
// (so that every press solves afresh) and painted into the main paint box. Analysis >
// "Ride and Roll Stiffness" on the same car, whose three solves before its dialog (here a
// dialog that closes at once) should cost at most 3.5 times one press. And the last
// step of such a computation alone: the car's three surface sets filled from the solved
// position, turned into the view and painted into a 3-D panel of the window's size.
// The keyboard step (a ride typed into its box, then Enter) of the front alone and of a
// whole car, whose rear is solved and drawn at the same position: at most 2.2 times the
// front alone. And a paint of the compute screen alone on the largest sample car.

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <span>
#include <string>

#include "core/data_array.h"
#include "core/forms/paint_box.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/compute/animation.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/files/rear_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "suspension/run_driver.h"
#include "suspension/unit_computation.h"
#include "views/sketch_settings.h"
#include "views/solid_model_install.h"
#include "views/surface_generation.h"
#include "views/surface_set_hooks.h"
#include "views/surface_sets.h"

namespace {

void ComputeToRedrawOfOneCar(benchmark::State& state) {
  tOffscreenMainWindow run("bench-compute");
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  bool up = false;
  for (auto _ : state) {
    MainWindowState.Compute.Ride = (up = !up) ? 1.0 : 1.1;
    DoComputeButton(run.Window());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
}

// Types the ride into its box and presses Enter, as a designer steps the car.
void TypeRideAndEnter(TMainForm& window, double ride) {
  KeyboardEditChange(tKeyboardValue::Ride, std::to_string(ride), window);
  KeyboardStep(tStepKey::Enter, window);
}

void KeyboardStep(benchmark::State& state, bool wholeCar) {
  tOffscreenMainWindow run(wholeCar ? "bench-keyboard-car" : "bench-keyboard-front");
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  if (wholeCar) {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/four_link_panhard_rear.gem";
    if (!LoadGeoRearFile(false, run.Window())) {
      state.SkipWithError("the rear test car could not be read");
      return;
    }
  }
  bool up = false;
  for (auto _ : state) TypeRideAndEnter(run.Window(), (up = !up) ? 1.0 : 1.1);
  const auto& rear = MainWindowState.nRearFiles >= 1 ? MainWindowState.RearFile(1).Geometry().tResults : nullptr;
  if (wholeCar && (!rear || rear->GetNumberPoints() < 0)) state.SkipWithError("the rear was not solved");
  state.SetItemsProcessed(state.iterations());
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
}

void KeyboardStepOfTheFrontAlone(benchmark::State& state) { KeyboardStep(state, false); }
void KeyboardStepOfAWholeCar(benchmark::State& state) { KeyboardStep(state, true); }

void RideAndRollStiffnessOfOneCar(benchmark::State& state) {
  tOffscreenMainWindow run("bench-stiffness");
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  const tAnalysisDialog kept = InstallAnalysisDialog("TGeoStiffnessForm", [](tAnalysisRequest&) {});
  for (auto _ : state) RunMenuItem("AnalysisRideRollStiffnessMenu", run.Window());
  InstallAnalysisDialog("TGeoStiffnessForm", kept);
  state.SetItemsProcessed(state.iterations());
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
}

void FillAndPaintTheSolidModel(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench_compute_redraw";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  InstallSolver();
  InstallSolidModel();
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  o.SkPrime = o.SkCandy = o.SkTutor = 1;
  o.SketchOption_Otires = o.SketchOption_Ground = o.SketchOption_Camber = o.SketchOption_IC = 3;
  tGeometryUnit unit;
  unit.Init(false);
  if (!unit.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem", false)) {
    state.SkipWithError("the test car could not be read");
    return;
  }
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Tutor3D_Wanted = true;
  g.Current_Ride = 1.0;
  g.NeedsPrepare = true;
  ComputeGeometry(g, tComputeRun{});
  auto& v = g.View3D_Values;
  v[1] = 15.0, v[2] = 20.0, v[6] = 10.0, v[7] = 0.01;
  constexpr int kWidth = 1000, kHeight = 700;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const tSurfaceView view{0, 0, kWidth, kHeight, v[7] * 100.0};
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    GenerateSurfaceSets(g);
    constexpr tSurfaceSet kSets[] = {tSurfaceSet::Candy, tSurfaceSet::Prime, tSurfaceSet::Tutor};
    SurfaceSetHooks.RenderYZ(g, std::span<const tSurfaceSet>(kSets), view, canvas);
  }
  state.counters["messages"] = static_cast<double>(messages->log.size());
  std::int32_t panels = 0;
  for (const tSurfaceSet set : {tSurfaceSet::Candy, tSurfaceSet::Prime})
    if (const t3DsurfaceDraw* store = GeneratedSet(g, set)) panels += store->GetPanelsDrawn();
  state.counters["panels"] = panels;
  unit.Done();
  DisplayOptions.Reset();
}

// A paint of the compute screen's drawing alone, as a window uncovered repaints it: the
// largest sample car (DemoTbar.GEM, the longest file) solved at its design position, in the 3-D views layout
// with its insets, and with its solid model when the argument is 1.
void PaintTheComputeScreenOfTheLargestSampleCar(benchmark::State& state) {
  tOffscreenMainWindow run("bench-compute-paint");
  DisplayOptions.GeoDisplayOptions.SkPrime = static_cast<std::int32_t>(state.range(0));
  TMainForm& window = run.Window();
  MainWindowState.CurrentFileName = std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoTbar.GEM";
  if (!LoadGeometryFile(false, window)) {
    state.SkipWithError("the sample car could not be read");
    return;
  }
  if (QAction* layout = window.Command("ViewScreen3dLarge")) layout->trigger();
  DoComputeButton(window);
  QApplication::processEvents();
  for (auto _ : state) window.PaintBox1->repaint();
  state.SetItemsProcessed(state.iterations());
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
  DisplayOptions.Reset();
}

}  // namespace

BENCHMARK(PaintTheComputeScreenOfTheLargestSampleCar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeToRedrawOfOneCar)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyboardStepOfTheFrontAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyboardStepOfAWholeCar)->Unit(benchmark::kMillisecond);
BENCHMARK(RideAndRollStiffnessOfOneCar)->Unit(benchmark::kMillisecond);
BENCHMARK(FillAndPaintTheSolidModel)->Unit(benchmark::kMillisecond);
