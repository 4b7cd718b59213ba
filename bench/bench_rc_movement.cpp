// The movement of IC and RC and the fundamental comparison on the double A-arm test car
// computed at ride 1.0, their dialogs shown offscreen: opening the movement dialog (the
// analysis, the desired points, the derivative analysis and explain step 0 painted), no
// more than 100 ms; one step of the explain scroll bar with range results (the position
// before taken away and the new one drawn over the picture, or the four-bar view stepped,
// the labels and the results graph painted), no more than 16 ms; "Derivative analysis"
// (both reports into the memo), no more than 100 ms; a right sweep (201 lengths of three
// steps, declined) with the pictures painted again, within the numeric method's sweep and
// one redraw; the fundamental dialog's Calculate (the four analyses and the whole
// report), no more than 100 ms.

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <QAbstractButton>

#include "analyses/rollcentre/forms/fundamental_form.h"
#include "analyses/rollcentre/forms/movement_form.h"
#include "mainwindow/compute/keyboard_panel.h"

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

void Press(QWidget& form, const char* name) { form.findChild<QAbstractButton*>(name)->click(); }

void MovementFormOpen(benchmark::State& state) {
  tOffscreenMainWindow run("bench-rc-movement-open");
  if (!OpenComputed(run, state)) return;
  for (auto _ : state) {
    TGeoRCmovementForm form;
    form.Record = Car();
    form.show();
    form.VehiclePaintBox->PaintPicture();
    form.hide();
  }
}
BENCHMARK(MovementFormOpen)->Unit(benchmark::kMillisecond);

// Argument: the view (0 the rear view of the car, 4 the chassis four-bar).
void MovementExplainScrollStep(benchmark::State& state) {
  tOffscreenMainWindow run("bench-rc-movement-scroll");
  if (!OpenComputed(run, state)) return;
  TGeoRCmovementForm form;
  form.Record = Car();
  form.show();
  Press(form, "CalculateRangeButton");
  form.ViewRadioGroup->SetItemIndex(static_cast<int>(state.range(0)));
  form.VehiclePaintBox->PaintPicture();
  int position = 10;
  for (auto _ : state) {
    position = position == 20 ? 0 : position + 1;
    form.ExplainScrollBar->setValue(position);
    form.ResultsPaintBox->PaintPicture();
  }
  form.hide();
}
BENCHMARK(MovementExplainScrollStep)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

void MovementDerivativeAnalysis(benchmark::State& state) {
  tOffscreenMainWindow run("bench-rc-movement-derivatives");
  if (!OpenComputed(run, state)) return;
  TGeoRCmovementForm form;
  form.Record = Car();
  form.show();
  for (auto _ : state) Press(form, "DerivativeButton");
  state.counters["memo lines"] = static_cast<double>(form.Memo1->document()->blockCount());
  form.hide();
}
BENCHMARK(MovementDerivativeAnalysis)->Unit(benchmark::kMillisecond);

void MovementSweepRight(benchmark::State& state) {
  tOffscreenMainWindow run("bench-rc-movement-sweep");
  if (!OpenComputed(run, state)) return;
  TGeoRCmovementForm form;
  form.Record = Car();
  form.show();
  Press(form, "CalculateRangeButton");
  for (auto _ : state) {
    // One sweep's lines in the memo, as after a first sweep.
    state.PauseTiming();
    form.Analysis.Memo.clear();
    run.Messages().answers = {platform::Answer::No};
    state.ResumeTiming();
    Press(form, "DesiredSweepRightButton");
    form.VehiclePaintBox->PaintPicture();
    form.ResultsPaintBox->PaintPicture();
  }
  state.counters["memo lines"] = static_cast<double>(form.Memo1->document()->blockCount());
  form.hide();
}
BENCHMARK(MovementSweepRight)->Unit(benchmark::kMillisecond);

void FundamentalCalculate(benchmark::State& state) {
  tOffscreenMainWindow run("bench-rc-fundamental");
  if (!OpenComputed(run, state)) return;
  TGeoRCfundamentalForm form;
  form.Record = Car();
  form.show();
  for (auto _ : state) {
    form.CalculateCheckBox->click();
    state.PauseTiming();
    form.CalculateCheckBox->click();
    state.ResumeTiming();
  }
  form.hide();
}
BENCHMARK(FundamentalCalculate)->Unit(benchmark::kMillisecond);

}  // namespace
