// Speed of the data-analysis window's plot: DrawGraph of two logged runs of 100,000
// points of 22 channels, six channels plotted in their bands for both files (twelve
// curves), graphed by points, on a 1600 x 1000 image. It must stay within 16 ms.
//
//   build/bench/bench_zep_draw_graph

#include <benchmark/benchmark.h>

#include "bench/logged_run.h"
#include "bench/offscreen_application.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_hand_over.h"
#include "dataanalysis/zep_start_up.h"
#include "platform/program_paths.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;
// Six channels: two in the halves of the plot, four in its quarters (overlapping bands
// draw their curves all the same).
constexpr std::int32_t kPlotted[][2] = {{4, 2}, {5, 3}, {6, 7}, {7, 8}, {8, 9}, {9, 10}};

void DrawGraphOfTwoRuns(benchmark::State& state) {
  bench_support::OffscreenApplication();
  const platform::ScopedScriptedMessages quiet;
  // The settings of the window come from nowhere: no settings file is read.
  platform::SetSettingsFilePath((std::filesystem::temp_directory_path() / "bench_zep_no_settings.INI").string());
  tZepRealDataArray first, second;
  bench_support::FillLoggedRun(first, 0.0);
  bench_support::FillLoggedRun(second, 0.5);
  NewAnalysisWindow();
  AnalysisState.Window.ProgramName = "ZEP_TVX3";
  AttachFile(first);
  AttachFile(second);
  StartAnalysisWindow();
  FinishAnalysisStartUp();
  for (const auto& [variable, band] : kPlotted) AnalysisState.Variables.Record(variable)->Plot_Selection = band;

  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  ViewPlots.DefineViewPlots({AnalysisState.View.ScreenLayout, 0, kWidth, kHeight, AnalysisState.View.DividerWidth},
                            canvas);
  for (auto _ : state) {
    DrawGraph(canvas);
    benchmark::DoNotOptimize(image.constBits());
  }
  painter.end();
  ReleaseAnalysisWindow();
  platform::SetSettingsFilePath("");
  first.Done2();
  second.Done2();
}

}  // namespace

BENCHMARK(DrawGraphOfTwoRuns)->Unit(benchmark::kMillisecond);
