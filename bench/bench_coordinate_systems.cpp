// The coordinate-systems dialog's searches as the user meets them: matching view angles
// to axis directions that no angles reach (every grid pass, 15,379 evaluations) within
// 100 ms, and a frame solve from the grid search with its refinement, followed by the
// listing of the points in the new frame, within 100 ms.

#include <benchmark/benchmark.h>

#include "jigs/coords/coords_frame.h"
#include "platform/scripted_messages.h"

namespace {

void BM_MatchAxesEveryPass(benchmark::State& state) {
  tAxisAngles targets = AxisImageAngles({});
  targets.First[0] = targets.Second[0] = 80;  // an axis pointing two ways at once
  for (auto _ : state) {
    const tAxisMatch match = SolveMatchCoords(6, false, {1, 2, 3}, targets);
    benchmark::DoNotOptimize(match.Angles.Spin);
    if (match.Count != 15379) state.SkipWithError("the search did not run every pass");
  }
}
BENCHMARK(BM_MatchAxesEveryPass)->Unit(benchmark::kMillisecond);

void BM_FrameSolveFromTheGrid(benchmark::State& state) {
  platform::ScopedScriptedMessages said;
  tCoordsState start;
  const t3Dpoint local[6] = {{0, 0, 0, 0},       {0, 310, 0, 0},    {0, 120, -95, 0},
                             {42, 200, 33.5, 0}, {-60, 15, 140, 0}, {8, -25, -70, 0}};
  for (std::size_t k = 0; k < 6; ++k)
    start.Slots[k].Global = BodyTransformPoint(local[k], {1200, -430, 275, 0}, {12, -7, 4});
  start.Start = tFrameStart::Grid;
  for (auto _ : state) {
    tCoordsState s = start;
    const tFrameSolve solve = SolveFrameRotation(s, 21);
    ComputeCoords(s);
    benchmark::DoNotOptimize(s.PlacedPoint[5].X);
    if (!solve.Success) state.SkipWithError("the frame solve failed");
    said->log.clear();
  }
}
BENCHMARK(BM_FrameSolveFromTheGrid)->Unit(benchmark::kMillisecond);

}  // namespace
