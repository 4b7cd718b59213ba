// One step of the view control's roll bar: the screen-axis turn solved into new view
// angles and the preview of the double A-arm test car painted again, in the offscreen
// main window. The bar moves back and forth by 10 degrees so that every step turns. And
// a turn button pressed in the side view, with the main picture drawn again.

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QScrollBar>
#include <chrono>
#include <numbers>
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

// A press of the 3-D view panels' CW button in the side view, where the turn used to
// find no angles: the turn read off the picture, and the main picture of the double
// A-arm test car drawn anew. The turn is to take its share of one frame (16 ms) beside
// the drawing; the counter "turn us" gives the turn alone.
void SideViewTurnButtonWithPicture(benchmark::State& state) {
  tOffscreenMainWindow run("bench-view-turn-button");
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  TMainForm& window = run.Window();
  auto* button = qobject_cast<QAbstractButton*>(window.ControlWidget("View3dSpinCWButton"));
  if (!button) {
    state.SkipWithError("the 3-D view panels have no CW button");
    return;
  }
  window.Command("View3dControl")->trigger();
  QApplication::processEvents();
  MainWindowState.EditsLive = true;
  double turnSeconds = 0.0;
  int steps = 0;
  for (auto _ : state) {
    window.Command("View3dSideView")->trigger();
    window.PaintBox1->repaint();
    // The turn alone, then the same turn as the button gives it, with its picture.
    tRotationAngles angles{MainWindowState.View.Elevation, MainWindowState.View.Rotation, MainWindowState.View.Spin};
    const auto start = std::chrono::steady_clock::now();
    TurnViewAngles(angles, {0.0, 0.0, -5.0 * std::numbers::pi / 180.0}, nullptr);
    turnSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++steps;
    button->click();
    window.PaintBox1->repaint();
  }
  state.counters["turn us"] = steps ? 1e6 * turnSeconds / steps : 0.0;
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
}

}  // namespace

BENCHMARK(RollBarStepWithPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(SideViewTurnButtonWithPicture)->Unit(benchmark::kMillisecond);
