// A ride sweep of the double A-arm test car: 2,001 positions with the rate pass on and
// every results vector stored, the model prepared once beforehand. Items are positions;
// the counter gives the heap allocations of one position (results store pages aside,
// which the first sweep has already taken).

#include <benchmark/benchmark.h>

#include <string>

#include "allocation_count.h"
#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "test_car.h"

using bench_support::allocations;

namespace {

constexpr int kPositions = 2001;

void RideSweepOfTheDoubleAarmCar(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = -4.0, g.Ride_Finish = 4.0, g.Ride_Delta = 8.0 / (kPositions - 1);
  tComputeRequest request;
  request.nCompute = 2;
  request.MotionRatio = true;
  unit.ComputeSuspension(request);  // prepares the model and takes the store's pages
  long long runs = 0;
  const long long before = allocations;
  for (auto _ : state) {
    unit.ComputeSuspension(request);
    ++runs;
  }
  const long long allocated = allocations - before;
  if (g.tResults->GetNumberPoints() + 1 != kPositions || !messages->log.empty())
    state.SkipWithError("the sweep did not store every position cleanly");
  state.SetItemsProcessed(state.iterations() * kPositions);
  state.counters["allocs_per_position"] = double(allocated) / double(std::max(runs, 1LL) * kPositions);
  unit.Done();
}

}  // namespace

BENCHMARK(RideSweepOfTheDoubleAarmCar)->Unit(benchmark::kMillisecond);
