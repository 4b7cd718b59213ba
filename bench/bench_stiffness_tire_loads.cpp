// The stiffness and tire-load dialogs on the double A-arm test car. Analysis > "Ride and
// Roll Stiffness" in the offscreen main window with its real dialog, opened, painted once
// and closed: the three solves of the measure, the dialog's filling with both sides'
// upright runs, its calculations and the first paint (at most 4 times one Compute press of
// bench_compute_redraw); Detail (at most 16 ms). The tire loads: one edit (the curves with
// their 404 load evaluations and the eight corners, and both panels' paint, at most 16 ms),
// "&New" to convergence with its log and one redraw (at most 100 ms) and one "Mid-Next"
// (at most 16 ms).

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <QImage>
#include <cmath>
#include <QPainter>

#include "analyses/forces/forms/forces_forms_install.h"
#include "analyses/forces/forms/stiffness_form.h"
#include "analyses/forces/stiffness_analysis.h"
#include "analyses/forces/tire_loads_analysis.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/analysis_menu/ride_roll_stiffness.h"
#include "platform/qt/painter_canvas.h"

namespace {

// The stiffness dialog shown, painted once and closed; other forms close at once.
int PaintAndClose(QDialog& dialog) {
  if (auto* form = dynamic_cast<TGeoStiffnessForm*>(&dialog)) {
    form->show();
    form->PaintBox1->PaintPicture();
    form->hide();
  }
  return static_cast<int>(QDialog::Rejected);
}

void RideAndRollStiffnessWithItsDialog(benchmark::State& state) {
  tOffscreenMainWindow run("bench-stiffness-dialog", PaintAndClose);
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  InstallForcesForms();
  for (auto _ : state) RunMenuItem("AnalysisRideRollStiffnessMenu", run.Window());
  state.SetItemsProcessed(state.iterations());
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
}

TSuspensionGeometryRecord& CurrentRecord() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

void StiffnessDetail(benchmark::State& state) {
  tOffscreenMainWindow run("bench-stiffness-detail");
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  DoComputeButton(run.Window());
  MeasureRideRollStiffness(run.Window());
  tStiffnessAnalysis stiffness;
  stiffness.Record = CurrentRecord();
  stiffness.Activate();
  for (auto _ : state) stiffness.ComputeDetail3d(true);
  state.SetItemsProcessed(state.iterations());
}

// The solved test car's loads over a travel range, with targets both searches reach.
struct tTireLoadsRun {
  explicit tTireLoadsRun(const char* name) : run(name) {
    if (!run.Open().empty()) return;
    DoComputeButton(run.Window());
    loads.Record = CurrentRecord();
    loads.Record.Ride_Start = -2, loads.Record.Ride_Finish = 2;
    loads.Activate();
    loads.RightTarget = loads.RightTireLoad(1.0, -0.5);
    loads.LeftTarget = loads.LeftTireLoad(-0.5, 1.0);
    ready = true;
  }
  void Paint() {
    for (int side : {0, 1}) {
      QPainter painter(&image);
      platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
      loads.DrawLoads(side, false, canvas, image.width(), image.height());
    }
  }
  tOffscreenMainWindow run;
  tTireLoadsAnalysis loads;
  QImage image{480, 360, QImage::Format_RGB32};
  bool ready = false;
};

void TireLoadsEdit(benchmark::State& state) {
  tTireLoadsRun t("bench-tire-edit");
  if (!t.ready) return state.SkipWithError("the test car could not be solved");
  bool up = false;
  for (auto _ : state) {
    t.loads.MaxRange = (up = !up) ? 2.0 : 2.5;
    t.loads.ComputeLoadCurves();
    t.Paint();
  }
  state.SetItemsProcessed(state.iterations());
}

void TireLoadsNewSearch(benchmark::State& state) {
  tTireLoadsRun t("bench-tire-new");
  if (!t.ready) return state.SkipWithError("the test car could not be solved");
  for (auto _ : state) {
    t.loads.NewSearch();
    t.Paint();
  }
  state.counters["error"] = std::fabs(t.loads.FoundErrorRight) + std::fabs(t.loads.FoundErrorLeft);
}

void TireLoadsMidNext(benchmark::State& state) {
  tTireLoadsRun t("bench-tire-mid");
  if (!t.ready) return state.SkipWithError("the test car could not be solved");
  t.loads.MidStart(true);
  for (auto _ : state) {
    if (t.loads.Compound.Finis) {
      state.PauseTiming();
      t.loads.MidStart(true);
      state.ResumeTiming();
    }
    t.loads.MidNext();
    t.Paint();
  }
}

}  // namespace

BENCHMARK(RideAndRollStiffnessWithItsDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(StiffnessDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(TireLoadsEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(TireLoadsNewSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(TireLoadsMidNext)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
