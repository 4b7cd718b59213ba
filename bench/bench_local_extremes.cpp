// Speed of the local-extremes search over a long logged file: 200,000 points of 12
// channels (about 5.5 hours at 0.1 s), a speed trace with 200 peaks above the limit.
// The search must stay within 10 ms.
//
//   build/bench/bench_local_extremes

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "dataanalysis/local_extremes.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

namespace {

constexpr int kPoints = 200000;
constexpr int kChannels = 12;
constexpr int kSpeed = 4;

void FindPeaks(benchmark::State& state) {
  // The large-file warning of so long an array has nobody to read it here.
  const platform::ScopedScriptedMessages quiet;
  tZepRealDataArray data;
  data.InitVector(kChannels - 1, 16000, 500, true);
  data.NameVariable(0, "DISTANCE");
  data.NameVariable(kSpeed, "SPEED");
  data.SetTimeInterval(0.1);
  std::vector<double> point(kChannels, 0.0);
  for (int i = 0; i < kPoints; ++i) {
    point[0] = 2.0 * i;
    point[kSpeed] = 100.0 + 50.0 * std::sin(2 * std::numbers::pi * i / 1000.0);
    data.StoreNextVector(point);
  }
  const tLocalExtremesSearch search{.FinishPoint = kPoints - 1,
                                    .Variable = kSpeed,
                                    .DistanceVariable = 0,
                                    .LimitValue = 130.0,
                                    .ResetPercent = 10.0,
                                    .SeekPeaks = true};
  std::vector<std::string> listBox;
  platform::RecordingCanvas canvas;
  std::size_t found = 0;
  for (auto _ : state) {
    found = FindLocalMinMax(data, search, listBox, canvas).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["extremes"] = static_cast<double>(found);
  data.Done2();
}

}  // namespace

BENCHMARK(FindPeaks)->Unit(benchmark::kMillisecond);
