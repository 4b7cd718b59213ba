#pragma once
// A car read from its file and solved at its design position, as the main window holds
// it when a jig analysis opens: its solved points beside its design points.

#include <gtest/gtest.h>

#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace jig_tests {

inline TSuspensionGeometryRecord SolvedCar(const std::string& file) {
  platform::ScopedScriptedMessages quiet;
  InstallSolver();
  tGeometryUnit unit;
  unit.Init(false);
  EXPECT_TRUE(unit.ReadGeometryFile(file, false)) << file;
  TSuspensionGeometryRecord& g = unit.Geometry();
  g.Ride_Start = g.Ride_Finish = 0.0;
  g.Ride_Delta = 1.0;
  g.Roll_Value = g.Steer_Value = 0.0;
  tComputeRequest request;
  request.nCompute = 2;
  unit.ComputeSuspension(request);
  TSuspensionGeometryRecord copy = g;
  unit.Done();
  return copy;
}

}  // namespace jig_tests
