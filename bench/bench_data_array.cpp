// Speed of the data array at the sizes the solver and the data-analysis window meet:
// 100,000 result vectors of 79 values each.
//
//   build/bench/bench_data_array
//
// "per_value" is the time for one stored or read real. Appending into memory fresh
// from the system includes the system's cost of providing it (its first-touch page
// faults); the warm run lets the allocator keep freed memory, as it does for memory
// that is reused, and shows the array's own cost.

#include <benchmark/benchmark.h>

#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/data_array.h"
#include "core/data_file.h"
#include "core/file_names.h"
#include "platform/messages.h"

namespace {

constexpr int kPoints = 100000;
constexpr int kValues = 79;

// The large-file warning and the file questions have nobody to read them here.
class SilentMessages : public platform::MessageHandler {
public:
  void Show(platform::MessageKind, const std::string&) override {}
  platform::Answer Ask(const std::string&, platform::Buttons, platform::Answer safeAnswer) override {
    return safeAnswer;
  }
};

void Silence() {
  static const bool done = [] {
    platform::InstallMessageHandler(std::make_unique<SilentMessages>());
    return true;
  }();
  (void)done;
}

// 79 values a point in pages of 16,000 reals: 202 points a page, 496 of the 501 pages.
tZepRealDataArray EmptyArray() {
  tZepRealDataArray array;
  array.InitVector(kValues - 1, 16000, 500, true);
  return array;
}

void Fill(tZepRealDataArray& array) {
  std::vector<double> vector(kValues);
  for (int k = 0; k < kValues; ++k) vector[static_cast<std::size_t>(k)] = 0.5 * k - 10.0;
  for (int p = 0; p < kPoints; ++p) {
    vector[0] = 0.01 * p;
    vector[1] = (p % 200) - 100.0;
    array.StoreNextVector(vector);
  }
}

const tZepRealDataArray& FilledArray() {
  static const tZepRealDataArray array = [] {
    Silence();
    tZepRealDataArray a = EmptyArray();
    Fill(a);
    return a;
  }();
  return array;
}

benchmark::Counter PerValue(double values) {
  return benchmark::Counter(values, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AppendVectors(benchmark::State& state) {
  Silence();
  for (auto _ : state) {
    state.PauseTiming();
    tZepRealDataArray array = EmptyArray();
    state.ResumeTiming();
    Fill(array);
    benchmark::DoNotOptimize(array.NumberPoints);
    state.PauseTiming();
    array.Done2();
    state.ResumeTiming();
  }
  state.counters["per_value"] = PerValue(double(kPoints) * kValues);
}
BENCHMARK(BM_AppendVectors)->Unit(benchmark::kMillisecond);

void BM_AppendVectorsWarm(benchmark::State& state) {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 25);
#endif
  BM_AppendVectors(state);
}
BENCHMARK(BM_AppendVectorsWarm)->Unit(benchmark::kMillisecond);

void BM_ReadEveryElement(benchmark::State& state) {
  tZepRealDataArray array = FilledArray();  // a copy shares the pages
  for (auto _ : state) {
    double sum = 0.0;
    for (int p = 0; p < kPoints; ++p)
      for (int k = 0; k < kValues; ++k) sum += array.GetVectorValue(p, k);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["per_value"] = PerValue(double(kPoints) * kValues);
}
BENCHMARK(BM_ReadEveryElement)->Unit(benchmark::kMillisecond);

void BM_ReadEveryVector(benchmark::State& state) {
  const tZepRealDataArray& array = FilledArray();
  std::vector<double> vector(kValues);
  for (auto _ : state) {
    double sum = 0.0;
    for (int p = 0; p < kPoints; ++p) {
      array.GetVector(p, vector);
      sum += vector[kValues - 1];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["per_value"] = PerValue(double(kPoints) * kValues);
}
BENCHMARK(BM_ReadEveryVector)->Unit(benchmark::kMillisecond);

// The statistics are kept as the points arrive: reading them costs no pass.
void BM_ElementStatistics(benchmark::State& state) {
  const tZepRealDataArray& array = FilledArray();
  for (auto _ : state) {
    benchmark::DoNotOptimize(array.GetMinimumPoint(1));
    benchmark::DoNotOptimize(array.GetMaximumPoint(1));
    benchmark::DoNotOptimize(array.GetAverage(1));
  }
}
BENCHMARK(BM_ElementStatistics);

// The same three figures by a pass over the element, for comparison.
void BM_ElementStatisticsByPass(benchmark::State& state) {
  tZepRealDataArray array = FilledArray();
  for (auto _ : state) {
    double minimum = array.GetVectorValue(0, 1), maximum = minimum, sum = 0.0;
    for (int p = 0; p < kPoints; ++p) {
      const double v = array.GetVectorValue(p, 1);
      minimum = std::min(minimum, v);
      maximum = std::max(maximum, v);
      sum += v;
    }
    benchmark::DoNotOptimize(minimum);
    benchmark::DoNotOptimize(maximum);
    benchmark::DoNotOptimize(sum / kPoints);
  }
  state.counters["per_point"] = PerValue(kPoints);
}
BENCHMARK(BM_ElementStatisticsByPass)->Unit(benchmark::kMillisecond);

std::string BenchFile() {
  return (std::filesystem::temp_directory_path() / ("zaririz-bench-" + std::to_string(getpid()) + ".dat")).string();
}

void RemoveBenchFiles(const std::string& name) {
  std::error_code ignored;
  std::filesystem::remove(name, ignored);
  std::filesystem::remove(BackupFileName(name), ignored);
}

std::uintmax_t FileBytes(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::file_size(name, ignored);
}

void BM_WriteDataFile(benchmark::State& state) {
  const tZepRealDataArray& array = FilledArray();
  const std::string name = BenchFile();
  std::vector<std::string> memo;
  for (auto _ : state) {
    state.PauseTiming();
    RemoveBenchFiles(name);
    state.ResumeTiming();
    array.SaveVemofile(name, memo);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes(name)));
  RemoveBenchFiles(name);
}
BENCHMARK(BM_WriteDataFile)->Unit(benchmark::kMillisecond);

void BM_CompareDataFile(benchmark::State& state) {
  const tZepRealDataArray& array = FilledArray();
  const std::string name = BenchFile();
  std::vector<std::string> memo;
  RemoveBenchFiles(name);
  array.SaveVemofile(name, memo);
  for (auto _ : state) array.CompareFile(name, memo);
  if (memo.empty() || memo.back() != "Number of disagreements is 1") state.SkipWithError("the file differs");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileBytes(name)));
  RemoveBenchFiles(name);
}
BENCHMARK(BM_CompareDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
