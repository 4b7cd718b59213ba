// The solid-model overlay of the roll-centre explanation on the double A-arm test car
// solved at its static position with its members' solid model at the default detail, the
// window shown offscreen at its opening size: opening it (the solid model drawn, its
// picture taken, the demonstration model defined and the first step drawn over the
// picture and painted), no more than 100 ms; one click of Next (the next step's forces
// drawn over the picture and painted), no more than 16 ms.

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include "analyses/rollcentre/forms/geo_overlay_form.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/compute/solid_model_ready.h"

namespace {

// The window's car solved with its solid model made.
bool OpenWithSolidModel(tOffscreenMainWindow& run, benchmark::State& state) {
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return false;
  }
  MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry().Prime3D_Wanted = true;
  DoComputeButton(run.Window());
  ReadySolidModels(run.Window());
  return true;
}

tGeometryUnit& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature); }

void GeoOverlayFirstPaint(benchmark::State& state) {
  tOffscreenMainWindow run("bench-geo-overlay-open");
  if (!OpenWithSolidModel(run, state)) return;
  int drawn = 0;
  for (auto _ : state) {
    TGeoOverlayForm form;
    form.File = &Car();
    form.show();
    form.PaintBox1->PaintPicture();
    state.PauseTiming();
    drawn = 0;
    for (int y = 0; y < form.Snapshot.height(); ++y)
      for (int x = 0; x < form.Snapshot.width(); ++x) drawn += form.Snapshot.pixel(x, y) != qRgb(255, 255, 255);
    state.ResumeTiming();
    form.hide();
  }
  // The picture holds the car: its pixels that are not white.
  state.counters["drawn pixels"] = drawn;
}
BENCHMARK(GeoOverlayFirstPaint)->Unit(benchmark::kMillisecond);

void GeoOverlayNextStep(benchmark::State& state) {
  tOffscreenMainWindow run("bench-geo-overlay-next");
  if (!OpenWithSolidModel(run, state)) return;
  TGeoOverlayForm form;
  form.File = &Car();
  form.show();
  if (!form.ModelDefined) {
    state.SkipWithError("the demonstration model was not defined");
    return;
  }
  for (auto _ : state) {
    if (form.Step >= kOverlayLastStep) form.ClearButtonClick();
    form.NextButtonClick();
    form.PaintBox1->PaintPicture();
  }
  form.hide();
}
BENCHMARK(GeoOverlayNextStep)->Unit(benchmark::kMillisecond);

}  // namespace

