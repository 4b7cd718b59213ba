// Utility > "&Metric" on five open files, the computation that follows included, set
// beside one computation of the same five files: the conversion itself may add at most
// a fifth. Each round converts to millimetres and back, so every round is counted twice.

#include <benchmark/benchmark.h>

#include <string>

#include "mainwindow/compute/compute_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/utility/unit_commands.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/unit_computation.h"

namespace {

constexpr const char* kCars[] = {"double_aarm_front.gem", "pushrod_front.gem", "macpherson_front.gem",
                                 "demo88.gem", "double_aarm_front.gem"};

// Five cars open and solved at the single position, as the keyboard panel leaves them.
bool OpenFiveCars(tMainWindowHooks& hooks, benchmark::State& state) {
  platform::ResetProgramState();
  InstallSolver();
  for (const char* car : kCars) {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car;
    if (!LoadGeometryFile(false, hooks)) {
      state.SkipWithError("a test car could not be read");
      return false;
    }
  }
  auto& c = MainWindowState.Compute;
  c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
  return true;
}

void ComputeFiveFiles(benchmark::State& state) {
  tMainWindowHooks hooks;
  if (!OpenFiveCars(hooks, state)) return;
  for (auto _ : state) {
    DudiAllFilesForRecompute();
    GEOcomputeSuspension(1, "bench", hooks);
  }
  platform::ResetProgramState();
}

void MetricOnFiveFiles(benchmark::State& state) {
  tMainWindowHooks hooks;
  if (!OpenFiveCars(hooks, state)) return;
  bool metric = false;
  for (auto _ : state) {
    metric = !metric;
    ConvertUnitsClick(metric, hooks);
  }
  platform::ResetProgramState();
}

}  // namespace

BENCHMARK(ComputeFiveFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(MetricOnFiveFiles)->Unit(benchmark::kMillisecond);
