// Speed of the variable control dialog's statistics: the values at the cursor and the
// range's ends and the minimum, maximum, mean, deviation, time correlation and
// regression of a channel over a viewed range of 100,000 points in a run of 22 channels.
// They are written when the dialog opens and must stay within 5 ms.
//
//   build/bench/bench_zep_variable_statistics

#include <benchmark/benchmark.h>

#include "bench/logged_run.h"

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

constexpr int kPoints = bench_support::kLoggedPoints;
constexpr std::int32_t kVariable = 7;

void VariableDialogStatistics(benchmark::State& state) {
  // The large-file warning and the start-up's notes have nobody to read them here.
  const platform::ScopedScriptedMessages quiet;
  platform::SetSettingsFilePath((std::filesystem::temp_directory_path() / "bench_zep_statistics.INI").string());
  tZepRealDataArray run;
  bench_support::FillLoggedRun(run);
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
