// Speed of a logged run in the analysis window: opening a data file of 100,000 points of
// 22 channels with its lap times (within 50 ms), exporting it as comma-separated text
// through the export dialog's model (within 250 ms), and choosing a lap with the plot
// drawn again on a 1600 x 1000 image (within 16 ms). The files go to a folder of their
// own under the system's temporary folder, removed at the end.
//
//   build/bench/bench_zep_laps

#include <benchmark/benchmark.h>

#include "bench/offscreen_application.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/data_file_reader.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/data_export.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_hand_over.h"
#include "dataanalysis/zep_laps.h"
#include "dataanalysis/zep_start_up.h"
#include "platform/program_paths.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"

namespace {

constexpr int kPoints = 100000, kChannels = 22, kLaps = 150;
constexpr int kWidth = 1600, kHeight = 1000;
constexpr double kInterval = 0.1;

// A run of laps of about 66 s: the distance starting again at each line, channels that
// follow the lap, and the lap times.
struct tRunFile {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zaririz_bench_laps_" + std::to_string(getpid()));
  std::string name = (folder / "run.VMD").string();
  tRunFile() {
    std::filesystem::create_directories(folder);
    tZepRealDataArray run;
    run.InitVector(kChannels - 1, 16000, 500, true);
    run.NameVariable(0, "Distance");
    run.NameVariable(1, "Speed");
    for (int k = 2; k < kChannels; ++k) run.NameVariable(k, "CH" + std::to_string(k));
    run.SetTimeInterval(kInterval);
    run.SetDataNames("run.VMD", "Benchmark run", "", "");
    const int lapPoints = kPoints / kLaps;
    run.pLap_Times = std::make_shared<tLapTimeTable>();
    run.pCumulative_Times = std::make_shared<tLapTimeTable>();
    run.pLap_Times->fill(0.0);
    run.pCumulative_Times->fill(0.0);
    for (int n = 1; n <= kLaps; ++n) {
      (*run.pLap_Times)[static_cast<std::size_t>(n)] = lapPoints * kInterval;
      (*run.pCumulative_Times)[static_cast<std::size_t>(n)] = n * lapPoints * kInterval;
    }
    run.Number_Lap_Times = kLaps;
    std::vector<double> point(kChannels, 0.0);
    for (int i = 0; i < kPoints; ++i) {
      point[0] = 12.0 * (i % lapPoints);
      point[1] = 80.0 + 30.0 * std::sin(i * 0.02);
      for (int k = 2; k < kChannels; ++k) point[static_cast<std::size_t>(k)] = std::sin(i * 0.01 * k) + 0.1 * k;
      run.StoreNextVector(point);
    }
    std::vector<std::string> memo;
    run.SaveVemofile(name, memo);
    run.Done2();
  }
  ~tRunFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

void OpenDataFile(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tRunFile file;
  for (auto _ : state) {
    tZepRealDataArray read;
    if (!ReadVemofile(file.name, read)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(read.NumberPoints);
  }
}
BENCHMARK(OpenDataFile)->Unit(benchmark::kMillisecond);

void CommaExportOfTheRun(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tRunFile file;
  tZepRealDataArray read;
  ReadVemofile(file.name, read);
  for (auto _ : state) {
    tDataExport exporter;
    exporter.FileName = (file.folder / "run.csv").string();
    exporter.SaveKind = 2;
    exporter.ExportData = read;
    exporter.Open();
    std::filesystem::remove(file.folder / "run.csv");
    if (!exporter.WriteOutput()) state.SkipWithError("not written");
  }
}
BENCHMARK(CommaExportOfTheRun)->Unit(benchmark::kMillisecond);

void LapSelectionAndRedraw(benchmark::State& state) {
  bench_support::OffscreenApplication();
  const platform::ScopedScriptedMessages quiet;
  platform::SetSettingsFilePath((std::filesystem::temp_directory_path() / "bench_zep_laps_no_settings.INI").string());
  tRunFile file;
  tZepRealDataArray run;
  ReadVemofile(file.name, run);
  NewAnalysisWindow();
  AnalysisState.Window.ProgramName = "ZEP_TVX3";
  AttachFile(run);
  StartAnalysisWindow();
  FinishAnalysisStartUp();
  for (std::int32_t variable : {1, 2, 3, 4}) AnalysisState.Variables.Record(variable)->Plot_Selection = variable + 1;
  SetLapOverlap(2.0);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
  ViewPlots.DefineViewPlots({AnalysisState.View.ScreenLayout, 0, kWidth, kHeight, AnalysisState.View.DividerWidth},
                            canvas);
  std::int32_t lap = 2;
  for (auto _ : state) {
    SelectLap(lap);
    DrawGraph(canvas);
    benchmark::DoNotOptimize(image.constBits());
    lap = lap % (kLaps - 1) + 2;
  }
  painter.end();
  ReleaseAnalysisWindow();
  platform::SetSettingsFilePath("");
}
BENCHMARK(LapSelectionAndRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
