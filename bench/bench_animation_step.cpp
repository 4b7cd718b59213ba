// One step of the animation: the delay timer's tick that reads the next path position,
// solves the double A-arm test car there and redraws it with its solid model in the
// offscreen main window. The path alternates between two ride heights, so that every
// step solves afresh. At "No delay" a step runs at every tick; it must stay well within
// the 50 ms of a tick for the live delays to hold with front and rear open.

#include <benchmark/benchmark.h>

#include <QTimer>
#include <string>

#include "bench/offscreen_main_window.h"

#include "geometry/display_options.h"
#include "mainwindow/compute/animation.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/animation_steps.h"
#include "mainwindow/state/main_window_state.h"

namespace {

void AnimationStepOfOneCar(benchmark::State& state) {
  tOffscreenMainWindow run("bench-animation");
  TMainForm& window = run.Window();
  // The benchmark is the clock.
  window.DelayTimer->stop();
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  // The solid model of the members, as the control dialog's Solid_Model page sets it.
  DisplayOptions.GeoDisplayOptions.Sketch = 3;
  DisplayOptions.GeoDisplayOptions.SkPrime = 1;
  MainWindowState.Path.AddCurrent(0, "Up", 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  MainWindowState.Path.AddCurrent(0, "Down", 1.1, 0.0, 0.0, 0.0, 0.0, 0.0);
  MainWindowState.PathOpen = true;
  SetAnimationDelay(tDelayChoice::None, window);
  AnimateButtonClick(window);
  for (auto _ : state) DelayTimerTimer(window);
  state.SetItemsProcessed(state.iterations());
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
  AnimateButtonClick(window);
}

}  // namespace

BENCHMARK(AnimationStepOfOneCar)->Unit(benchmark::kMillisecond);
