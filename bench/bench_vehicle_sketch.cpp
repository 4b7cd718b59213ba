// The sketch of the solved double A-arm test car in its rear view, drawn into a
// 1,600 x 1,000 Qt image with every line item on. Items are sketches; the image is
// cleared between sketches outside the timing.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "test_car.h"
#include "suspension/solver_model.h"
#include "views/sketch_settings.h"
#include "views/sketch_vehicle.h"
#include "views/solved_position_values.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

void SketchOfTheSolvedDoubleAarmCar(benchmark::State& state) {
  // Qt chooses its platform plugin while QGuiApplication is being constructed, so the variable has
  // to be set before that line for the run to need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication takes argc by reference and keeps using argv, so both are locals declared
  // ahead of it and outlive it.
  int argc = 1;
  char name[] = "bench_vehicle_sketch";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = g.Ride_Finish = 1.0, g.Ride_Delta = 1.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  // The view settings below are read through both pointers, so a car without a solved model ends
  // the run here.
  if (!g.Model || !g.Model->pVehicle) {
    state.SkipWithError("the test car was not solved");
    return;
  }
  tPlotBox& box = *ViewPlots.Box(1);
  box.LeftX = 0, box.TopY = 0, box.RightX = kWidth, box.BottomY = kHeight, box.InUse = true;
  // This is a copy: the changes below reach the vehicle only through Set3DviewPlot.
  t3DviewPlotSettings view = g.Model->pVehicle->View;
  view.RotPass = view.ElevPass = view.SpinPass = 0;
  view.ViewCenterX = g.CurrentPoints[2].X, view.ViewCenterY = 0, view.ViewCenterZ = 10;
  view.ViewScale = 0.01;
  view.PassNplot = 1;
  g.Model->pVehicle->Set3DviewPlot(view);
  SketchSettings.Mode = 1;
  SketchSettings.Candy = 1;
  for (tSketchItem* item : {&SketchSettings.Ground, &SketchSettings.Tire, &SketchSettings.Rim,
                            &SketchSettings.Upright, &SketchSettings.Spring, &SketchSettings.Shock,
                            &SketchSettings.Bar, &SketchSettings.Plunge, &SketchSettings.Chassis})
    *item = {1, 4};

  tSolvedPositionValues solved;
  tSketchInput input{g, solved, {true, 0.0, 3.0, g.Current_Ride, false}};
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    state.PauseTiming();
    image.fill(Qt::white);
    state.ResumeTiming();
    // Painter and canvas are built and destroyed inside each timed round, so their cost counts,
    // and no painter is active on the image when the next round fills it.
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    SketchVehicle(input, 1, canvas);
  }
  state.SetItemsProcessed(state.iterations());
  // Both objects are global and the library may call this function several times while it settles
  // the iteration count, so each call puts them back. The early returns above come before either
  // is changed.
  SketchSettings.Reset();
  ViewPlots.Reset();
  unit.Done();
}

}  // namespace

BENCHMARK(SketchOfTheSolvedDoubleAarmCar)->Unit(benchmark::kMillisecond);
