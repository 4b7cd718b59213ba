// The loaded-file object's part of a computation: the door to the installed solver, the
// 3-D view values of its displays and the checks made before a run.

#include <cmath>
#include <utility>

#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/messages.h"
#include "platform/program_state.h"

namespace {

constexpr double kUsableRate = 1e-5;

tSolverHook& Solver() {
  static tSolverHook hook;
  return hook;
}

// The program starts without a solver: the suspension library installs it.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { Solver() = {}; });

}  // namespace

tSolverHook InstallSolverHook(tSolverHook hook) { return std::exchange(Solver(), std::move(hook)); }

void tGeometryUnit::ComputeSuspension(const tComputeRequest& request) {
  if (!Solver().Compute) {
    ReportMissingHook("ComputeSuspension", "solver");
    return;
  }
  Solver().Compute(*this, request);
}

void tGeometryUnit::ComputeForces(platform::Canvas* canvas) {
  if (Solver().Forces)
    Solver().Forces(*this, canvas);
  else
    ReportMissingHook("ComputeForces", "solver");
}

// Without a solver nothing was computed, and nothing went wrong: the computation has said why.
bool tGeometryUnit::GetProblemFlag() const { return Solver().ProblemFlag && Solver().ProblemFlag(*this); }

void tGeometryUnit::Set3d(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  auto& values = record_->View3D_Values;
  values[1] = v1, values[2] = v2, values[3] = v3, values[4] = v4, values[5] = v5, values[6] = v6, values[7] = v7;
}

void tGeometryUnit::Get3d(double& v1, double& v2, double& v3, double& v4, double& v5, double& v6,
                          double& v7) const {
  const auto& values = record_->View3D_Values;
  v1 = values[1], v2 = values[2], v3 = values[3], v4 = values[4], v5 = values[5], v6 = values[6], v7 = values[7];
}

void tGeometryUnit::EditRideIteration() const { Trace("O_GEOMTY  tGeometryUnit.EditRideIteration"); }

bool tGeometryUnit::CheckSpringForces() const {
  const auto& g = *record_;
  if (std::fabs(g.RightSpring.GetSimpleRate()) >= kUsableRate && std::fabs(g.LeftSpring.GetSimpleRate()) >= kUsableRate)
    return true;
  platform::ShowMessage(platform::Lines({"O_Geomty  Spring Forces are zero.",
                                         "You can not Solve for Load without spring force values.",
                                         "Go to Edit: Forces and enter non-zero spring force data."}));
  return false;
}
