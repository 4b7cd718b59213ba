// Gauss-Jordan inversion of 6x6 and 9x9 matrices and goal-solver runs of a 6-unknown
// rigid placement. The solver runs count heap allocations inside their steps, which
// should be none: every buffer is allocated by Init.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/allocation_count.h"
#include "core/difference_matrix.h"
#include "core/gauss_jordan.h"
#include "core/program_options.h"
#include "tests/support/rigid_placement.h"

using bench_support::allocations;

namespace {

tMatrix9x9 WellConditioned(int n) {
  tMatrix9x9 m;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) m(i, j) = std::sin(1.3 * i + 0.7 * j * j) + (i == j ? 4.0 : 0.0);
  return m;
}

void Inversion(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  tGaussJordan inverter;
  tMatrix9x9 *a = nullptr, *b = nullptr;
  inverter.Init(a, b, "Benchmark");
  const tMatrix9x9 original = WellConditioned(n);
  for (int i = 1; i <= n; ++i) (*b)(i, 1) = i;
  double det = 0.0;
  bool singular = false;
  for (auto _ : state) {
    *a = original;
    benchmark::DoNotOptimize(inverter.ProcessGaussJordan(*a, *b, det, n, 1, singular, true, false));
    benchmark::ClobberMemory();
  }
  inverter.Done(a, b);
}
BENCHMARK(Inversion)->Arg(6)->Arg(9);

struct Placement {
  tDifferenceMatrix solver;
  std::array<double, 9> goals{};
  long long stepAllocations = 0;
  long long steps = 0;

  Placement() {
    ProgramOptions.MaxIterations = 50;
    testing_support::PlaceRigidBody({1.0, -2.0, 0.5, 6.0, -4.0, 9.0}, goals);
    solver.Init(6, true, 5.0E-10, false, "Benchmark");
    solver.SetAskToAccept(false);
    solver.StepSizes = {0.01, 0.01, 0.01, 0.01, 0.01, 0.01};
  }
  ~Placement() { solver.Done(); }

  // One solve from the design position. The steps between the first (which inverts the
  // matrix) and the last (which writes the result text) count their allocations.
  int Solve() {
    solver.Values = {};  // the design position
    solver.Goals = goals;
    int evaluations = 0;
    do {
      solver.Process();
      testing_support::PlaceRigidBody(solver.Values, solver.Results);
      ++evaluations;
      const bool counted = solver.StepPhase && solver.nIter > 0;
      const long long before = allocations;
      const bool done = solver.Completion();
      if (counted && !done) {
        stepAllocations += allocations - before;
        ++steps;
      }
      if (done) break;
    } while (true);
    return evaluations;
  }
};

void GoalSolverFromScratch(benchmark::State& state) {
  Placement placement;
  int evaluations = 0;
  for (auto _ : state) {
    placement.solver.ClearHistory();
    placement.solver.Reset();
    evaluations = placement.Solve();
  }
  state.counters["evaluations"] = evaluations;
  state.counters["allocs_per_step"] = double(placement.stepAllocations) / double(std::max(placement.steps, 1LL));
}
BENCHMARK(GoalSolverFromScratch);

// The motion-path case: the next position reuses the inverse kept from the last.
void GoalSolverReusingTheInverse(benchmark::State& state) {
  Placement placement;
  placement.solver.ClearHistory();
  placement.solver.Reset();
  placement.Solve();
  int evaluations = 0;
  for (auto _ : state) {
    placement.solver.Reset();
    placement.solver.IterationCount = 0;  // keep the history from filling up
    evaluations = placement.Solve();
  }
  state.counters["evaluations"] = evaluations;
  state.counters["allocs_per_step"] = double(placement.stepAllocations) / double(std::max(placement.steps, 1LL));
}
BENCHMARK(GoalSolverReusingTheInverse);

}  // namespace
