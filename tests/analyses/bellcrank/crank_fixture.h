#pragma once
// A bell-crank car opened and solved as the main window solves it, and the axis analysis
// opened on a copy of its record as the opener hands it over.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analyses/bellcrank/bell_crank_axis.h"
#include "suspension/member_forces_corner.h"
#include "suspension/solver_model.h"
#include "suspension/static_equilibrium.h"
#include "tests/tables/verify_fixture.h"

namespace crank_testing {

using verify_testing::SampleFile;
using verify_testing::TestCarFile;

struct tPosition {
  const char* Name;
  double Ride, Roll, Pitch;
};

// A change made to a car's design before it is solved.
using tCarEdit = std::function<void(TSuspensionGeometryRecord&)>;

// The chassis turns in roll and pitch about a rotation point away from the origin.
inline void RotationPointAway(TSuspensionGeometryRecord& g) { g.Points[97] = {30.0, 6.0, 12.0}; }

// The crank's spring arm made half as long again as its rod arm on both sides (the
// project's cranks have equal arms): V moved out from the pivot axis along its arm, U with
// it, so that the spring keeps its line and length.
inline void UnequalCrankArms(TSuspensionGeometryRecord& g) {
  for (const int twin : {0, 100}) {
    const auto at = [&](int n) { return g.Points[static_cast<std::size_t>(n + twin)]; };
    const tGeoPoint P = at(29), Q = at(30), V = at(28);
    const double ax = Q.X - P.X, ay = Q.Y - P.Y, az = Q.Z - P.Z;
    const double f = ((V.X - P.X) * ax + (V.Y - P.Y) * ay + (V.Z - P.Z) * az) / (ax * ax + ay * ay + az * az);
    const tGeoPoint foot{P.X + f * ax, P.Y + f * ay, P.Z + f * az};
    const tGeoPoint moved{foot.X + 1.5 * (V.X - foot.X), foot.Y + 1.5 * (V.Y - foot.Y), foot.Z + 1.5 * (V.Z - foot.Z)};
    tGeoPoint& U = g.Points[static_cast<std::size_t>(27 + twin)];
    U = {U.X + moved.X - V.X, U.Y + moved.Y - V.Y, U.Z + moved.Z - V.Z};
    g.Points[static_cast<std::size_t>(28 + twin)] = moved;
  }
}

// The car at a position; Solved false when it did not solve cleanly.
struct tCrankCar {
  explicit tCrankCar(const std::string& path, const tPosition& at = {"design", 0, 0, 0}, const tCarEdit& edit = {})
      : car(path) {
    if (!car.loaded) return;
    if (edit) edit(car.g());
    car.g().Current_Pitch = at.Pitch;
    Solved = car.Solve(at.Ride, at.Roll, 0.0);
  }
  // The analysis as the opener starts it: a copy of the record, the mode, the opening.
  std::unique_ptr<tBellCrankAxis> Open(int mode = 0) {
    auto axis = std::make_unique<tBellCrankAxis>();
    axis->Record = car.g();
    axis->Mode = mode;
    axis->Activate();
    return axis;
  }
  verify_testing::tVerifiedCar car;
  bool Solved = false;
};

// The largest residual of the six equations of a solved pivot problem: the link forces
// along their lines against the load.
inline double EquilibriumError(const t3DpivotForces& f) {
  tForceTerms sum{};
  const tForceTerms load = LineCoefficients(f.InputAttach, f.InputDirect, f.Center, false);
  for (std::size_t n = 0; n < 6; ++n) {
    const tForceTerms c = LineCoefficients(f.LinkAttach[n], f.LinkDirect[n], f.Center, false);
    for (std::size_t e = 0; e < 6; ++e) sum[e] += f.LinkForce[n] * c[e];
  }
  double worst = 0.0;
  for (std::size_t e = 0; e < 6; ++e) worst = std::max(worst, std::fabs(sum[e] - f.InputAmount * load[e]));
  return worst;
}

// The six link forces of the member-force solver's own crank problem of a side, under the
// rod load the pivot-force tests put on it.
inline std::array<double, 6> SolverCrankForces(const TSuspensionGeometryRecord& g, bool right, double load) {
  t3Dforces solver;
  std::vector<std::string> list;
  const tForceRun run{g, list, nullptr, nullptr, g.Model->pRodR.get(), g.Model->pRodL.get()};
  SetUpBellCrank(solver, run, right, load);
  solver.VerifyDefinitions();
  std::array<double, 6> forces{};
  for (int n = 1; n <= 6; ++n) forces[static_cast<std::size_t>(n - 1)] = solver.GetLinkForce(1, n);
  return forces;
}

}  // namespace crank_testing
