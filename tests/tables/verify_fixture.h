#pragma once
// A car opened as the program opens it and solved at one position as a single computation
// of the main window, for the tests of the verification report. Messages are scripted.

#include <gtest/gtest.h>

#include <string>

#include "body/rigid_part.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "suspension/solver_state.h"
#include "suspension/unit_computation.h"

namespace verify_testing {

inline std::string SampleFile(const std::string& name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }
inline std::string TestCarFile(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }

class tVerifiedCar {
public:
  explicit tVerifiedCar(const std::string& path) {
    InstallSolver();
    unit.Init(false);
    loaded = unit.ReadGeometryFile(path, false);
  }
  ~tVerifiedCar() { unit.Done(); }
  tVerifiedCar(const tVerifiedCar&) = delete;
  tVerifiedCar& operator=(const tVerifiedCar&) = delete;

  TSuspensionGeometryRecord& g() { return unit.Geometry(); }

  // Ride and steering input in the file's units, roll in degrees. True when the position
  // solved without a problem or a message.
  bool Solve(double ride, double roll, double steer) {
    messages->log.clear();
    g().Current_Ride = ride;
    g().Current_Roll = roll;
    g().SteerInput = steer;
    tComputeRequest request;
    request.nCompute = 1;
    unit.ComputeSuspension(request);
    return messages->log.empty() && !SolverState.ProblemFlag && g().ErrorCodeRight == 0 && g().ErrorCodeLeft == 0;
  }

  // Moves local point n of a solved part by `distance` along the line from `from` to it:
  // the member from `from` grows by exactly that much.
  static void MoveAlong(t3Dpart& part, int n, const t3Dpoint& from, double distance) {
    t3Dpoint p;
    part.GetPointLocation3(n, p);
    const double length = std::hypot(p.X - from.X, p.Y - from.Y, p.Z - from.Z);
    const double f = distance / length;
    part.ChangeLocalPoint(n, p.X + f * (p.X - from.X), p.Y + f * (p.Y - from.Y), p.Z + f * (p.Z - from.Z));
  }
  static t3Dpoint At(const t3Dpart& part, int n) {
    t3Dpoint p;
    part.GetPointLocation3(n, p);
    return p;
  }

  platform::ScopedScriptedMessages messages;
  tGeometryUnit unit;
  bool loaded = false;
};

}  // namespace verify_testing
