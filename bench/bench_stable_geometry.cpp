// The geometric method for a stable roll centre on the double A-arm test car computed at
// ride 1.0: opening its dialog (the analysis with the four four-bar set-ups and both
// desired calls, the force application point of the design corner, the panels and the
// first picture of the car), no more than 100 ms; one explain step (its texts and the
// picture of the car at that step), no more than 16 ms; and Accept through the offscreen
// main window (the dialog opened from its menu item, both sides accepted, the car solved
// again at its one position and the window redrawn), within 20 ms of the same window's
// Compute to redraw, timed beside it.

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <QAbstractButton>
#include <QImage>
#include <QPainter>

#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/forms/stable_geometry_form.h"
#include "analyses/rollcentre/rc_explain.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "platform/qt/painter_canvas.h"
#include "suspension/force_roll_centre.h"

namespace {

// The window's car computed at ride 1.0.
bool OpenComputed(tOffscreenMainWindow& run, benchmark::State& state) {
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return false;
  }
  MainWindowState.Compute.Ride = 1.0;
  DoComputeButton(run.Window());
  return true;
}

const TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

void GeometryFormOpen(benchmark::State& state) {
  tOffscreenMainWindow run("bench-rc-geometry-open");
  if (!OpenComputed(run, state)) return;
  for (auto _ : state) {
    TGeoRCstableGeometryForm form;
    form.Record = Car();
    form.show();
    // The force application point of the design corner, which the movement dialog adds.
    const tRcSide& r = form.Analysis.Right;
    benchmark::DoNotOptimize(CalculateForceBased({r.OrigAlowerF, r.OrigBlowerBJ, r.OrigClowerR, r.OrigDupperF,
                                                  r.OrigEupperBJ, r.OrigFupperR, r.OrigSteerIn, r.OrigSteerEx,
                                                  form.Analysis.CenterGravity, r.OrigContact, true}));
    form.VehiclePaintBox->PaintPicture();
    form.hide();
  }
}
BENCHMARK(GeometryFormOpen)->Unit(benchmark::kMillisecond);

void GeometryExplainStep(benchmark::State& state) {
  tOffscreenMainWindow run("bench-rc-geometry-step");
  if (!OpenComputed(run, state)) return;
  tRcAnalysis analysis;
  analysis.Init(tRcForm::Geometry, Car());
  analysis.PerformAnalysis(Car());
  constexpr int kWidth = 1249, kHeight = 573;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  int layout = 0;
  for (auto _ : state) {
    analysis.ExplainNumber = analysis.ExplainNumber % 14 + 1;
    ExplainStep(analysis, layout);
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
    analysis.DrawRCMovement(kWidth, kHeight, canvas);
  }
  analysis.Done();
}
BENCHMARK(GeometryExplainStep)->Unit(benchmark::kMillisecond);

// The dialog shown (it opens as it does on the screen) and its Accept pressed.
int PressAccept(QDialog& dialog) {
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  if (auto* accept = dialog.findChild<QAbstractButton*>("AcceptButton")) accept->click();
  if (dialog.isVisible()) dialog.hide();
  return dialog.result();
}

void GeometryAcceptThroughTheWindow(benchmark::State& state) {
  tOffscreenMainWindow run("bench-rc-geometry-accept", PressAccept);
  if (!OpenComputed(run, state)) return;
  InstallRollCentreForms();
  for (auto _ : state) {
    run.Messages().answers = {platform::Answer::Yes, platform::Answer::Yes};
    RunMenuItem("AnalysisRCstableGeometryMenu", run.Window());
  }
  RemoveRollCentreForms();
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
}
BENCHMARK(GeometryAcceptThroughTheWindow)->Unit(benchmark::kMillisecond);

void ComputeToRedrawBeside(benchmark::State& state) {
  tOffscreenMainWindow run("bench-rc-geometry-compute");
  if (!OpenComputed(run, state)) return;
  bool up = false;
  for (auto _ : state) {
    MainWindowState.Compute.Ride = (up = !up) ? 1.0 : 1.1;
    DoComputeButton(run.Window());
  }
}
BENCHMARK(ComputeToRedrawBeside)->Unit(benchmark::kMillisecond);

}  // namespace
