#pragma once
// A test car loaded into a loaded-file object with the solver installed, for the
// benchmarks that solve it. On failure the benchmark is marked skipped.

#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace bench_support
