// One bell-crank attachment (the orientation solve, the program's default method) and
// one rotating-arm attachment (an A-arm turned onto its ball joint), each at a new
// position every time. The counters give the heap allocations of one attachment.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bench/allocation_count.h"
#include "body/attach_bell_crank.h"
#include "body/attach_rotate.h"
#include "body/rigid_part.h"

using bench_support::allocations;

namespace {

void DefinePart(t3Dpart& part, const char* name, std::initializer_list<t3Dpoint> points) {
  part.Init(name, -1, std::max<std::int32_t>(1, static_cast<std::int32_t>(points.size()) - 1));
  std::int32_t n = 0;
  for (const t3Dpoint& p : points) part.DefineLocalPointID(n++, p.ID, p.X, p.Y, p.Z);
}

void BellCrankAttachment(benchmark::State& state) {
  t3Dpart chassis, upright, crank;
  DefinePart(chassis, "ChassisR", {{0.5, -0.4, 0.3, 29}, {0.5, 1.6, 0.3, 30}});
  DefinePart(upright, "UprightR", {{4.5, 1.0, 3.5, 17}});
  DefinePart(crank, "PivotR", {{0, 0, 0, 29}, {0, 2, 0, 30}, {3, 1, 0, 31}, {-1, 1, 2, 39}});
  const tCrankLengths lengths{std::sqrt(10.0), std::sqrt(10.0), 4.0};
  std::string problem;
  long long calls = 0;
  const long long before = allocations;
  for (auto _ : state) {
    upright.MovePart({0.0, 0.0, (calls++ % 2) * 0.3, 0, 0, 0});  // the suspension moves
    problem = "PivotR";
    benchmark::DoNotOptimize(AttachBellCrank({chassis, 0, 1, 29, 30}, {upright, 0, 17}, crank, lengths, "R", problem));
  }
  state.counters["allocs_per_attachment"] = double(allocations - before) / double(std::max(calls, 1LL));
}
BENCHMARK(BellCrankAttachment);

void RotatingArmAttachment(benchmark::State& state) {
  t3Dpart chassis, upright, arm;
  DefinePart(chassis, "ChassisR", {{0, 0, 0, 1}, {10, 0, 0, 3}});
  DefinePart(upright, "UprightR", {{4, 9, 1, 2}});
  DefinePart(arm, "LowerR", {{0, 0, 0, 1}, {10, 0, 0, 3}, {4, 9, 1, 2}, {6, 4, 0.5, 9}, {2, 3, 0.2, 12}});
  std::string problem;
  long long calls = 0;
  const long long before = allocations;
  for (auto _ : state) {
    upright.MovePart({0.0, 0.0, 0.0, 0, 0, (calls++ % 2) * 5.0});  // the ball joint swings up and down
    problem = "O_RivUze  Lower A-arm  Right side";
    benchmark::DoNotOptimize(AttachRotatePart({chassis, 0, 1, 1, 3}, {upright, 0, -1, 2, -1, 0.0}, arm, problem));
  }
  state.counters["allocs_per_attachment"] = double(allocations - before) / double(std::max(calls, 1LL));
}
BENCHMARK(RotatingArmAttachment);

}  // namespace
