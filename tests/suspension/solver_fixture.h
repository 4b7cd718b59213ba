#pragma once
// A test car loaded as the program loads it and solved by the run driver without a
// window: one position at a time (its solved points read from the model) or a whole run
// of a compute case. Messages are scripted; the program state is reset per test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/rigid_part.h"
#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "suspension/run_driver.h"
#include "suspension/solver_model.h"
#include "suspension/solver_state.h"
#include "suspension/unit_computation.h"

namespace solver_testing {

class tSolvedCar {
public:
  // A test car, or a file of another folder.
  explicit tSolvedCar(const std::string& file, const std::string& folder = std::string(ZARIRIZ_TEST_DATA) + "/geometry") {
    InstallSolver();
    unit.Init(false);
    EXPECT_TRUE(unit.ReadGeometryFile(folder + "/" + file, false)) << file;
  }
  ~tSolvedCar() { unit.Done(); }

  TSuspensionGeometryRecord& g() { return unit.Geometry(); }

  // Solves one position (the model is prepared on the first call); true when it met a
  // problem (its problem list was shown), not when it only listed a diagnostic.
  bool Solve(double ride, double roll, double steer, bool motionRatio = true) {
    g().Current_Ride = ride, g().Current_Roll = roll, g().Steer_Posit = steer;
    if (!g().Model) g().NeedsPrepare = true;
    tComputeRun run;
    run.DoMotionRatio = motionRatio;
    SolverState.ProblemFlag = false;
    ComputeGeometry(g(), run);
    g().NeedsPrepare = false;
    return g().ErrorCodeRight != 0 || g().ErrorCodeLeft != 0 || SolverState.ProblemFlag;
  }

  // The first line of each entry of the problem list: what the position listed, its
  // diagnostics among it (each entry was a message of its own before it was listed).
  std::vector<std::string> ListedHeads() const {
    std::vector<std::string> heads;
    for (const std::string& entry : unit.Geometry().tListProblem) heads.push_back(entry.substr(0, entry.find('\n')));
    return heads;
  }

  // Lines of the problem list that report a problem (not the routine lines).
  std::vector<std::string> ProblemLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : unit.Geometry().tListProblem)
      if (line.find("success") == std::string::npos && line.find("Ride is") == std::string::npos)
        lines.push_back(line);
    return lines;
  }

  // Runs a compute case as the main window does.
  void Compute(int nCompute, bool motionRatio = true) {
    tComputeRequest request;
    request.nCompute = nCompute;
    request.MotionRatio = motionRatio;
    unit.ComputeSuspension(request);
  }

  int StoredPositions() { return g().tResults->GetNumberPoints() + 1; }
  std::vector<double> Stored(int point) {
    std::vector<double> v(static_cast<std::size_t>(kResultsVectorLast + 1));
    EXPECT_TRUE(g().tResults->GetVector(point, v));
    return v;
  }

  // A local point of a model part at its solved place.
  static t3Dpoint At(const t3Dpart& part, int local) {
    t3Dpoint p;
    part.GetPointLocation3(local, p);
    return p;
  }
  t3Dpart& UprightR() { return *g().Model->pUprightR; }
  t3Dpart& UprightL() { return *g().Model->pUprightL; }

  platform::ScopedScriptedMessages script;
  tGeometryUnit unit;
};

}  // namespace solver_testing
