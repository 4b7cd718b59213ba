// Placing a ten-point part and reading back every placed point, the solver's
// innermost step. Items are points: the rate shown is points placed and read.

#include <benchmark/benchmark.h>

#include "body/rigid_part.h"

namespace {

constexpr int kLastPoint = 9;

void MakeMember(t3Dpart& part) {
  part.Init("Member", 0, kLastPoint);
  for (int n = 0; n <= kLastPoint; ++n) part.DefineLocalPointID(n, n, 3.0 * n - 10, 1.5 * n * n - 20, 7.0 - n);
  part.SetRotationPoint(2);
}

void PlaceAndRead(benchmark::State& state, bool withShifts) {
  t3Dpart part;
  MakeMember(part);
  PartShiftTable shifts;
  shifts.Shift[0] = {0.1, 0.2, 0.3};
  tPartPlacement placement{1.0, -2.0, 0.5, 10.0, -3.0, 2.0};
  for (auto _ : state) {
    placement.AngleXY += 1e-3;  // a new position every time, as in a solve
    if (withShifts)
      part.MovePart(placement, 2, shifts);
    else
      part.MovePart(placement);
    double sum = 0.0;
    for (int n = 0; n <= kLastPoint; ++n) {
      double x, y, z;
      part.GetPointLocation(n, x, y, z);
      sum += x + y + z;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (kLastPoint + 1));
}

void MovePartAndReadPoints(benchmark::State& state) { PlaceAndRead(state, false); }
void MovePartWithShiftsAndReadPoints(benchmark::State& state) { PlaceAndRead(state, true); }

}  // namespace

BENCHMARK(MovePartAndReadPoints);
BENCHMARK(MovePartWithShiftsAndReadPoints);
