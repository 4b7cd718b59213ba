// A ride sweep of the double A-arm test car: 2,001 positions with the rate pass on and
// every results vector stored, the model prepared once beforehand, on one worker and on
// every worker the machine has (workers:N). Items are positions.
// The counters give the heap allocations of a whole sweep divided by its positions
// (results store pages aside, which the first sweep has already taken), and those of one
// more position: the difference from a sweep of half the length, which shows what the
// positions themselves allocate apart from the listings a run writes once. Beside them,
// the goal solvers' work a position: the attempts they end, their steps and derivative
// passes, and the attempts that run into their iteration limit, so that a change that
// makes the solver try more shows in the figures before it shows in the time.

#include <benchmark/benchmark.h>

#include <string>

#include "allocation_count.h"
#include "core/data_array.h"
#include "core/solver_work.h"
#include "core/sweep_options.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "suspension/sweep_engine.h"
#include "test_car.h"

using bench_support::allocations;

namespace {

constexpr int kPositions = 2001;
constexpr int kShorterPositions = 1001;

void SetRide(TSuspensionGeometryRecord& g, int positions) {
  g.Ride_Start = -4.0, g.Ride_Finish = 4.0, g.Ride_Delta = 8.0 / (positions - 1);
}

// The heap allocations of one sweep, after one that takes the store's pages.
long long SweepAllocations(tGeometryUnit& unit, const tComputeRequest& request) {
  unit.ComputeSuspension(request);
  const long long before = allocations;
  unit.ComputeSuspension(request);
  return allocations - before;
}

void RideSweepOfTheDoubleAarmCar(benchmark::State& state) {
  SweepOptions.Workers = static_cast<int>(state.range(0));
  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  if (!bench_support::LoadTestCar(unit, "double_aarm_front.gem", state)) return;
  TSuspensionGeometryRecord& g = unit.Geometry();
  SetRide(g, kPositions);
  tComputeRequest request;
  request.nCompute = 2;
  request.MotionRatio = true;
  unit.ComputeSuspension(request);  // prepares the model and takes the store's pages
  long long runs = 0;
  SolverWorkTally.Reset();
  const long long before = allocations;
  for (auto _ : state) {
    unit.ComputeSuspension(request);
    ++runs;
  }
  const long long allocated = allocations - before;
  const tSolverWork work = SolverWorkTally.Total();
  if (g.tResults->GetNumberPoints() + 1 != kPositions || !messages->log.empty())
    state.SkipWithError("the sweep did not store every position cleanly");
  state.SetItemsProcessed(state.iterations() * kPositions);
  const double positions = double(std::max(runs, 1LL) * kPositions);
  state.counters["allocs_per_position"] = double(allocated) / positions;
  state.counters["attempts_per_position"] = double(work.Attempts) / positions;
  state.counters["iterations_per_position"] = double(work.Iterations) / positions;
  state.counters["derivative_passes_per_position"] = double(work.DerivativePasses) / positions;
  state.counters["cutoffs_per_position"] = double(work.Cutoffs) / positions;
  const long long full = SweepAllocations(unit, request);
  SetRide(g, kShorterPositions);
  const long long shorter = SweepAllocations(unit, request);
  state.counters["allocs_per_extra_position"] = double(full - shorter) / double(kPositions - kShorterPositions);
  unit.Done();
}

}  // namespace

BENCHMARK(RideSweepOfTheDoubleAarmCar)->ArgName("workers")->Arg(1)->Arg(MachineWorkers())->Unit(benchmark::kMillisecond);
