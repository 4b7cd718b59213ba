// One member's six-link solve as the force routines run it: set up the problem (centre,
// a ball joint's three links, three more links, a load on a plane normal), solve it and
// read the six forces. Counts the heap allocations of each solve, which should be none.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "suspension/static_equilibrium.h"

namespace {
long long allocations = 0;
}  // namespace

// Counting replacements of the global allocation functions. GCC takes the free() of
// memory from this operator new for a mismatch once both are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// A lower A-arm of a sports car, loaded at its ball joint by the upright.
void SolveLowerArm(t3Dforces& forces, double load) {
  const t3Dpoint A{-7.5, 11.0, 6.0, 0}, B{0.0, 25.5, 5.5, 0}, C{7.5, 11.0, 6.0, 0};
  const t3Dpoint V{0.5, 21.0, 5.0, 0}, U{1.0, 18.0, 19.5, 0};
  forces.Init(1, "Lower Arm Right");
  forces.DefineCenter(B);
  forces.DefineAxisLinks(1, A, "A");
  forces.DefineLink(4, C, B, "C to B");
  forces.DefineLinkByPoints(5, C, B, A, "C-B Perp");
  forces.DefineLink(6, V, U, "Spring");
  forces.DefinePerpendicularForce(B, A, C, load);
  forces.VerifyDefinitions();
}

void SixLinkMemberSolve(benchmark::State& state) {
  t3Dforces forces;
  double load = 1000.0;
  long long counted = 0;
  for (auto _ : state) {
    load += 1e-3;  // a new load every time
    const long long before = allocations;
    SolveLowerArm(forces, load);
    double sum = 0.0;
    for (int n = 1; n <= kForceLinks; ++n) sum += forces.GetLinkForce(1, n);
    forces.Done();
    counted += allocations - before;
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(SixLinkMemberSolve);
