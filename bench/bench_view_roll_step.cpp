// One step of the view control's roll bar: the screen-axis turn solved into new view
// angles and the preview of the double A-arm test car painted again, in the offscreen
// main window. The bar moves back and forth by 10 degrees so that every step turns.

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <QScrollBar>
#include <string>

#include "core/forms/paint_box.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/view_panels.h"
#include "mainwindow/state/main_window_state.h"

namespace {

void RollBarStepWithPreview(benchmark::State& state) {
  tOffscreenMainWindow run("bench-view-roll-step");
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  TMainForm& window = run.Window();
  auto* bar = qobject_cast<QScrollBar*>(window.ControlWidget("ViewRollScrollBar"));
  auto* preview = qobject_cast<TPaintBox*>(window.ControlWidget("ViewControlPaintBox"));
  if (!bar || !preview) {
    state.SkipWithError("the view control panel has no roll bar or preview");
    return;
  }
  preview->resize(240, 200);
  MainWindowState.EditsLive = true;
  UpdateViewPanelAngles();
  bool out = false;
  for (auto _ : state) {
    bar->setValue((out = !out) ? 10 : 0);
    preview->PaintPicture();
  }
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
}

}  // namespace

BENCHMARK(RollBarStepWithPreview)->Unit(benchmark::kMillisecond);
