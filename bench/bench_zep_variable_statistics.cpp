// Speed of the variable control dialog's statistics: the values at the cursor and the
// range's ends and the minimum, maximum, mean, deviation, time correlation and
// regression of a channel over a viewed range of 100,000 points in a run of 22 channels.
// They are written when the dialog opens and must stay within 5 ms.
//
//   build/bench/bench_zep_variable_statistics

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_hand_over.h"
#include "dataanalysis/zep_start_up.h"
#include "dataanalysis/zep_variable_dialog.h"
#include "platform/program_paths.h"
#include "platform/scripted_messages.h"

namespace {

constexpr int kPoints = 100000, kChannels = 22;
constexpr std::int32_t kVariable = 7;

void VariableDialogStatistics(benchmark::State& state) {
  // The large-file warning and the start-up's notes have nobody to read them here.
  const platform::ScopedScriptedMessages quiet;
  platform::SetSettingsFilePath((std::filesystem::temp_directory_path() / "bench_zep_statistics.INI").string());
  tZepRealDataArray run;
  run.InitVector(kChannels - 1, 16000, 500, true);
  run.NameVariable(0, "Distance");
  for (int k = 1; k < kChannels; ++k) run.NameVariable(k, "CH" + std::to_string(k));
  run.SetTimeInterval(0.1);
  std::vector<double> point(kChannels, 0.0);
  for (int i = 0; i < kPoints; ++i) {
    point[0] = 12.0 * i;
    for (int k = 1; k < kChannels; ++k) point[static_cast<std::size_t>(k)] = std::sin(i * 0.01 * k) + 0.001 * i;
    run.StoreNextVector(point);
  }
  NewAnalysisWindow();
  AnalysisState.Window.ProgramName = "ZEP_TVX3";
  AttachFile(run);
  StartAnalysisWindow();
  FinishAnalysisStartUp();
  AnalysisState.Range.RangeStart = 0;
  AnalysisState.Range.RangeFinish = kPoints - 1;
  AnalysisState.Range.CursorPoint = kPoints / 2;
  for (auto _ : state) benchmark::DoNotOptimize(VariableStatisticsLines(kVariable));
  ReleaseAnalysisWindow();
  platform::SetSettingsFilePath("");
  run.Done2();
}

}  // namespace

BENCHMARK(VariableDialogStatistics)->Unit(benchmark::kMillisecond);
