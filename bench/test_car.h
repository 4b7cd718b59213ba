#pragma once
// A test car loaded into a loaded-file object with the solver installed, for the
// benchmarks that solve it. On failure the benchmark is marked skipped.

#include <benchmark/benchmark.h>

#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "suspension/unit_computation.h"

namespace bench_support {

inline bool LoadTestCar(tGeometryUnit& unit, const char* file, benchmark::State& state) {
  InstallSolver();
  unit.Init(false);
  if (unit.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + file, false)) return true;
  state.SkipWithError("the test car could not be read");
  return false;
}

// The test car loaded and solved at one ride and steer (rack travel), as a single ride
// position of the Compute menu.
inline bool SolvedTestCar(tGeometryUnit& unit, const char* file, double ride, double steer, benchmark::State& state) {
  if (!LoadTestCar(unit, file, state)) return false;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = g.Ride_Finish = ride, g.Ride_Delta = 1.0, g.Steer_Value = steer;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  if (g.Model) return true;
  state.SkipWithError("the test car was not solved");
  return false;
}

}  // namespace bench_support
