// Reading and writing a full geometry file (the pitman-arm demonstration: every
// section, 69 points, all seven springs).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "geometry/demo_geometry.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

namespace {

class QuietHandler : public platform::MessageHandler {
public:
  void Show(platform::MessageKind, const std::string&) override {}
  platform::Answer Ask(const std::string&, platform::Buttons, platform::Answer) override {
    return platform::Answer::Yes;
  }
};

// In memory where the system offers it: a save ends with a sync to the disk, whose
// time is the disk's, not the format's.
std::string BenchFile(const char* what) {
  const std::string folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  return folder + "/zaririz-bench-" + what + "-" + std::to_string(getpid()) + ".gem";
}

void BM_WriteGeometryFile(benchmark::State& state) {
  platform::InstallMessageHandler(std::make_unique<QuietHandler>());
  TSuspensionGeometryRecord record;
  DemoSolidAxleSteer(record, true);
  const std::string path = BenchFile("write");
  for (auto _ : state) benchmark::DoNotOptimize(SaveNewGeometryFile(record, path, false, true, false, false));
  std::remove(path.c_str());
}
BENCHMARK(BM_WriteGeometryFile)->Unit(benchmark::kMicrosecond);

void BM_ReadGeometryFile(benchmark::State& state) {
  platform::InstallMessageHandler(std::make_unique<QuietHandler>());
  TSuspensionGeometryRecord demo;
  DemoSolidAxleSteer(demo, true);
  const std::string path = BenchFile("read");
  SaveNewGeometryFile(demo, path, false, true, false, false);
  for (auto _ : state) {
    TSuspensionGeometryRecord record;
    benchmark::DoNotOptimize(ReadNewGeometryFile(record, false, path));
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadGeometryFile)->Unit(benchmark::kMicrosecond);

// The record alone, to tell the reading from the building of a fresh record.
void BM_BuildFreshRecord(benchmark::State& state) {
  for (auto _ : state) {
    TSuspensionGeometryRecord record;
    benchmark::DoNotOptimize(record.Points.data());
  }
}
BENCHMARK(BM_BuildFreshRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
