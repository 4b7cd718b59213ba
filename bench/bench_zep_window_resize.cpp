// Speed of the analysis window as a user drags its border and presses Refresh, on a
// logged run of 10,000 points and on the largest the data array holds (501 pages of
// 727 points of 22 channels: 364,227), six channels plotted in their bands, graphed by
// points, in the offscreen window:
//  - a resize step: the window 8 pixels wider or narrower, then its events (layout and
//    paint) processed;
//  - a whole redraw: Refresh, then its events processed.
// Each is run at both lengths, so that the ratio shows: a curve costs what the plot's
// width asks, not what the run's length does. Each must stay within a frame (16 ms).
//
//   taskset -c 3 build/bench/bench_zep_window_resize --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "bench/logged_run.h"
#include "core/forms/paint_box.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"

namespace {

constexpr int kWidth = 1280, kHeight = 900, kStep = 8;
// Six channels: two in the halves of the plot, four in its quarters.
constexpr std::int32_t kPlotted[][2] = {{4, 2}, {5, 3}, {6, 7}, {7, 8}, {8, 9}, {9, 10}};

// Made once and left to the end of the process: destroyed among the exit handlers, it
// would outlive parts of the toolkit its children need.
QApplication& Application() {
  static int argc = 1;
  static char name[] = "zaririz-bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

// The window shown on a run of `points` points with the six channels in their bands.
class tRunWindow {
public:
  explicit tRunWindow(int points) {
    platform::SetSettingsFilePath((std::filesystem::temp_directory_path() / "bench_zep_resize_no_settings.INI").string());
    bench_support::FillLoggedRun(run_, 0.0, points);
    zep_.ProgramName = "ZEP_TVX3";
    zep_.AttachFile(run_);
    zep_.resize(kWidth, kHeight);
    zep_.show();
    QApplication::processEvents();
    for (const auto& [variable, band] : kPlotted) AnalysisState.Variables.Record(variable)->Plot_Selection = band;
    Refresh();
  }
  ~tRunWindow() {
    zep_.hide();
    QApplication::processEvents();
    platform::SetSettingsFilePath("");
    run_.Done2();
  }

  void Refresh() {
    zep_.RefreshButton->click();
    QApplication::processEvents();
  }
  TMultiZep& Window() { return zep_; }
  int Points() const { return run_.NumberPoints + 1; }
  // Whether the plot was painted since the last call: a step that paints nothing times nothing.
  bool Painted() {
    const qint64 key = zep_.PaintBox1->Picture().cacheKey();
    const bool painted = key != lastPicture_;
    lastPicture_ = key;
    return painted;
  }

private:
  QApplication& application_ = Application();  // before the window
  platform::ScopedScriptedMessages quiet_;
  tZepRealDataArray run_;
  TMultiZep zep_;
  qint64 lastPicture_ = 0;
};

void ResizeStep(benchmark::State& state) {
  tRunWindow window(static_cast<int>(state.range(0)));
  TMultiZep& zep = window.Window();
  int steps = 0, painted = 0;
  for (auto _ : state) {
    zep.resize(kWidth - (steps++ % 2) * kStep, kHeight);
    QApplication::processEvents();
    painted += window.Painted() ? 1 : 0;
  }
  state.counters["points"] = window.Points();
  state.counters["painted"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
}

void WholeRedraw(benchmark::State& state) {
  tRunWindow window(static_cast<int>(state.range(0)));
  int painted = 0;
  for (auto _ : state) {
    window.Refresh();
    painted += window.Painted() ? 1 : 0;
  }
  state.counters["points"] = window.Points();
  state.counters["painted"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(ResizeStep)->Arg(10000)->Arg(bench_support::kLargestRunPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeRedraw)->Arg(10000)->Arg(bench_support::kLargestRunPoints)->Unit(benchmark::kMillisecond);
