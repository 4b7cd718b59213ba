// Speed of the data export over a long logged file: 50 channels of 50,000 points each
// (about 83 minutes at 0.1 s). A comma-separated file must be written within 1 s, a
// MATLAB file within 0.3 s. The files go to a folder of their own under the system's
// temporary folder, removed at the end.
//
//   build/bench/bench_data_export

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/data_array.h"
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

}  // namespace
