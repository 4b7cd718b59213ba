// A ride sweep of 2,001 positions chosen from the Compute menu of the offscreen main
// window: the iteration limits dialog answered at once, the sweep of the double A-arm
// test car, the return to the keyboard position and the redraw at the end. Set beside
// bench_ride_sweep (the same sweep headless): the window may add at most half of it.

#include <benchmark/benchmark.h>

#include "bench/offscreen_main_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"

namespace {

constexpr int kPositions = 2001;

// Answers the limits dialog: ride from -4 to 4 in 2,000 steps, Compute.
int AnswerLimits(QDialog& dialog) {
  dialog.show();
  const std::pair<const char*, const char*> ride[] = {
      {"RideStartEdit", "-4"}, {"RideFinishEdit", "4"}, {"RideDeltaEdit", "0.004"}};
  for (const auto& [name, text] : ride)
    if (auto* edit = dialog.findChild<QLineEdit*>(name)) edit->setText(text);
  if (auto* compute = dialog.findChild<QPushButton*>("ComputeButton")) compute->click();
  dialog.hide();
  return dialog.result();
}

void RideSweepFromTheMenu(benchmark::State& state) {
  tOffscreenMainWindow run("bench-menu-sweep", AnswerLimits);
  QAction* ride = run.Window().Command("ComputeRideMenu");
  if (const std::string why = run.Open(); !why.empty() || !ride) {
    state.SkipWithError(why.empty() ? "the Compute menu has no ride sweep" : why.c_str());
    return;
  }
  const auto& results = MainWindowState.GeoFile(1).Geometry().tResults;
  for (auto _ : state) ride->trigger();
  // The sweep's positions and the keyboard position the run returns to.
  if (results->GetNumberPoints() != kPositions) state.SkipWithError("the sweep did not store every position");
  state.SetItemsProcessed(state.iterations() * kPositions);
}

}  // namespace

BENCHMARK(RideSweepFromTheMenu)->Unit(benchmark::kMillisecond);
