// One step of the animation: the delay timer's tick that reads the next path position,
// solves the double A-arm test car there and redraws it with its solid model at Maximum
// detail in the offscreen main window. The solid model is switched on before the car is
// opened, as a user has it from the settings, so that the opened file builds its members'
// surfaces. The path alternates between two ride heights, so that every step solves
// afresh. A step must stay within 20 ms, for 50 pictures a second.

#include <benchmark/benchmark.h>

#include <QTimer>
#include <string>

#include "bench/offscreen_main_window.h"

#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/animation.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/animation_steps.h"
#include "mainwindow/state/main_window_state.h"
#include "views/surface_sets.h"

namespace {

void AnimationStepOfOneCar(benchmark::State& state) {
  tOffscreenMainWindow run("bench-animation");
  TMainForm& window = run.Window();
  // The benchmark is the clock.
  window.DelayTimer->stop();
  // The solid model of the members, as the control dialog's Solid_Model page sets it.
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  o.Sketch = 3;
  o.SkPrime = 1;
  o.Detail = 3;
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  if (!g.Prime3D_Wanted) {
    state.SkipWithError("the opened car does not build its solid model");
    return;
  }
  MainWindowState.Path.AddCurrent(0, "Up", 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  MainWindowState.Path.AddCurrent(0, "Down", 1.1, 0.0, 0.0, 0.0, 0.0, 0.0);
  MainWindowState.PathOpen = true;
  SetAnimationDelay(tDelayChoice::None, window);
  AnimateButtonClick(window);
  for (auto _ : state) DelayTimerTimer(window);
  state.SetItemsProcessed(state.iterations());
  const t3DsurfaceDraw* members = GeneratedSet(g, tSurfaceSet::Prime);
  state.counters["panels"] = members ? members->GetNumberElements() + 1 : 0;
  state.counters["panels drawn"] = members ? members->GetPanelsDrawn() : 0;
  state.counters["messages"] = static_cast<double>(run.Messages().log.size());
  AnimateButtonClick(window);
}

}  // namespace

BENCHMARK(AnimationStepOfOneCar)->Unit(benchmark::kMillisecond);
