// The data graphs as the user steers them in the offscreen main window, on the double
// A-arm test car. DataGraphOfA2001PositionRideSweep: after a 2,001-position ride sweep
// chosen on the data panel, one draw of camber against ride (at most 50 ms).
// GraphEditStepOn41Positions: one step of the graph edit panel's bar (the inner tie-rod
// point written, a 41-position ride sweep, the return to the keyboard position with its
// redraw, three graphs drawn), set beside HeadlessSweepOf41Positions, the same sweep with
// no window: /0 on a model prepared once, /1 prepared anew each time as a moved point
// makes it. GraphEditStepOn2001Positions: the same step at 2,001 positions, each step's
// sweep started from the step before, on one worker and on every worker the machine has
// (median_ms: the median step).

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include "core/data_array.h"
#include "core/sweep_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/state/main_window_state.h"
#include "suspension/sweep_engine.h"
#include "test_car.h"

namespace {

constexpr int kCamberRight = 3, kToeSteerRight = 5, kCasterRight = 7;

void SetRide(TSuspensionGeometryRecord& g, int positions) {
  g.Ride_Start = -4.0, g.Ride_Finish = 4.0, g.Ride_Delta = 8.0 / (positions - 1);
}

// The window's sweeps take the program's ride range.
void SetProgramRide(int positions) { MainWindowState.Iteration.Ride = {-4.0, 4.0, 8.0 / (positions - 1), 0.0}; }

void DataGraphOfA2001PositionRideSweep(benchmark::State& state) {
  constexpr int kPositions = 2001;
  tOffscreenMainWindow run("bench-data-graph");
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  TMainForm& window = run.Window();
  SetProgramRide(kPositions);
  window.Command("GraphData1menu")->trigger();
  auto* update = window.findChild<QPushButton*>("DataUpdateButton");
  QWidget* graph = window.findChild<QWidget*>("DataPaintBox");
  if (!update || !graph || !graph->isVisible()) {
    state.SkipWithError("the data panel shows no graph");
    return;
  }
  // The benchmark runs more than once in the process: the program's state stays between
  // runs, so the sweep is asked for by "Update" rather than by a change of the chooser.
  MainWindowState.DataGraphVariables[0] = kCamberRight;
  DataGraphs.Diagnostics.clear();
  update->click();
  if (MainWindowState.CurrentDataLast != kPositions - 1) {
    state.SkipWithError("the sweep did not store every position");
    return;
  }
  for (auto _ : state) graph->repaint();
  if (!DataGraphs.Diagnostics.empty()) state.SkipWithError(DataGraphs.Diagnostics.front().c_str());
  state.SetItemsProcessed(state.iterations() * kPositions);
}

// Steps of the graph edit panel's bar, each timed: the median step is the frame a
// designer feels while dragging.
void GraphEditSteps(benchmark::State& state, int positions) {
  tOffscreenMainWindow run("bench-graph-edit");
  if (const std::string why = run.Open(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  TMainForm& window = run.Window();
  SetProgramRide(positions);
  window.Command("EditGraphical")->trigger();
  window.Command("GraphData3menu")->trigger();
  MainWindowState.DataGraphVariables = {kCamberRight, kToeSteerRight, kCasterRight, -1, -1, -1};
  auto* point = window.findChild<QComboBox*>("GraphEditComboBox");
  auto* bar = window.findChild<QScrollBar*>("GraphEditZScrollBar");
  if (!point || !bar) {
    state.SkipWithError("the graph edit panel has no point chooser or Z bar");
    return;
  }
  point->setCurrentIndex(-1);  // a run after the first finds the point chosen already
  point->setCurrentText("9 Steering Tie-Rod Inner");
  int position = 0;
  std::vector<double> steps;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bar->setValue(position = (position + 1) % 100);
    steps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (MainWindowState.CurrentDataLast != positions - 1) state.SkipWithError("the sweep did not store every position");
  state.SetItemsProcessed(state.iterations());
  if (!steps.empty()) {
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2), steps.end());
    state.counters["median_ms"] = steps[steps.size() / 2];
  }
}

void GraphEditStepOn41Positions(benchmark::State& state) { GraphEditSteps(state, 41); }

// The step at the 2,001 positions of smooth curves, on one worker and on every worker.
void GraphEditStepOn2001Positions(benchmark::State& state) {
  SweepOptions.Workers = static_cast<int>(state.range(0));
  GraphEditSteps(state, 2001);
  SweepOptions.Workers = kEveryWorker;
}

void HeadlessSweepOf41Positions(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return;
  SetRide(unit.Geometry(), 41);
  tComputeRequest request;
  request.nCompute = 2;
  request.MotionRatio = true;
  unit.ComputeSuspension(request);
  for (auto _ : state) {
    unit.Geometry().tResults->ClearData();
    if (state.range(0)) unit.DudiForRecompute();
    unit.ComputeSuspension(request);
  }
  state.SetItemsProcessed(state.iterations());
  unit.Done();
}

}  // namespace

BENCHMARK(DataGraphOfA2001PositionRideSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphEditStepOn41Positions)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphEditStepOn2001Positions)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(MachineWorkers())
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HeadlessSweepOf41Positions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
