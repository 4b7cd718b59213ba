// Speed of the data export over a long logged file: 50 channels of 50,000 points each
// (about 83 minutes at 0.1 s). A comma-separated file must be written within 1 s, a
// MATLAB file within 0.3 s. And a sweep of 2,001 positions with every result channel,
// some positions unsolved and one channel never computed, saved from the export dialog
// in each kind that writes a file: each within 1 s. The files go to a folder of their
// own under the system's temporary folder, removed at the end.
//
//   build/bench/bench_data_export

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/data_array.h"
#include "dataanalysis/data_export.h"
#include "dataanalysis/export_writers.h"
#include "platform/scripted_messages.h"

namespace {

constexpr int kChannels = 50;
constexpr int kPoints = 50000;

struct tExportFixture {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zaririz_bench_export_" + std::to_string(getpid()));
  tZepRealDataArray data;
  std::vector<tExportChannel> channels;

  tExportFixture() {
    std::filesystem::create_directories(folder);
    data.InitVector(kChannels - 1, 16000, 500, false);
    std::vector<double> point(kChannels, 0.0);
    for (int c = 0; c < kChannels; ++c) {
      data.NameVariable(c, "CH" + std::to_string(c));
      channels.push_back({"CH" + std::to_string(c), "Channel " + std::to_string(c), 1.0 + c * 0.01, c * 0.5, true});
    }
    for (int i = 0; i < kPoints; ++i) {
      point[0] = 0.1 * i;
      for (int c = 1; c < kChannels; ++c) point[c] = 1000.0 * std::sin(0.001 * i * c) + c;
      data.StoreNextVector(point);
    }
  }
  ~tExportFixture() {
    data.Done2();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

void CommaExport(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tExportFixture f;
  const tExportRange all{0, kPoints - 1};
  for (auto _ : state) {
    std::string name = (f.folder / "lap.csv").string();
    if (SaveTextExportFile(kExportComma, name, f.data, f.channels, all) != tWriteResult::Written)
      state.SkipWithError("not written");
  }
}
BENCHMARK(CommaExport)->Unit(benchmark::kMillisecond);

void MatlabExport(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tExportFixture f;
  const tExportRange all{0, kPoints - 1};
  for (auto _ : state) {
    std::string name = (f.folder / "lap.mat").string();
    if (SaveMatlabExportFile(name, f.data, f.channels, all) != tWriteResult::Written)
      state.SkipWithError("not written");
  }
}
BENCHMARK(MatlabExport)->Unit(benchmark::kMillisecond);

constexpr int kSweepChannels = 80;
constexpr int kSweepPositions = 2001;

struct tSweepFixture {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zaririz_bench_sweep_export_" + std::to_string(getpid()));
  tZepRealDataArray data;

  tSweepFixture() {
    std::filesystem::create_directories(folder);
    data.InitVector(kSweepChannels - 1, 8000, 20, true);
    for (int c = 0; c < kSweepChannels; ++c) data.NameVariable(c, "RES" + std::to_string(c));
    std::vector<double> point(kSweepChannels, 0.0);
    for (int i = 0; i < kSweepPositions; ++i) {
      point[0] = -10.0 + 0.01 * i;  // the ride
      // Every fiftieth position did not close; the last channel is never computed.
      const bool unsolved = i % 50 == 49;
      for (int c = 1; c < kSweepChannels; ++c)
        point[c] = unsolved || c == kSweepChannels - 1 ? -99.0 : 10.0 * std::sin(0.002 * i * c) + c;
      data.StoreNextVector(point);
    }
    data.SetTimeInterval(1.0);
  }
  ~tSweepFixture() {
    data.Done2();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

// The export dialog opened on the sweep and its save step, in the kind of the argument.
void SweepExport(benchmark::State& state) {
  const platform::ScopedScriptedMessages quiet;
  tSweepFixture f;
  const auto kind = static_cast<std::int32_t>(state.range(0));
  const std::string name = (f.folder / ("sweep." + std::to_string(kind))).string();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(name);
    state.ResumeTiming();
    tDataExport e;
    e.FileName = name;
    e.SaveKind = kind;
    e.ExportData = f.data;
    e.Open();
    e.TypeFileName(name);
    if (!e.WriteOutput() || !e.FileSaved) state.SkipWithError("not written");
  }
}
BENCHMARK(SweepExport)
    ->Arg(kExportBlank)
    ->Arg(kExportComma)
    ->Arg(kExportTab)
    ->Arg(kExportMatlab)
    ->Arg(kExportZero)
    ->Unit(benchmark::kMillisecond);

}  // namespace
