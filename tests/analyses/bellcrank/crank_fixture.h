#pragma once
// A bell-crank car opened and solved as the main window solves it, and the axis analysis
// opened on a copy of its record as the opener hands it over.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "analyses/bellcrank/bell_crank_axis.h"
#include "suspension/static_equilibrium.h"
#include "tests/tables/verify_fixture.h"

namespace crank_testing {

using verify_testing::SampleFile;
using verify_testing::TestCarFile;

struct tPosition {
  const char* Name;
  double Ride, Roll, Pitch;
};

// The car at a position; Solved false when it did not solve cleanly.
struct tCrankCar {
  explicit tCrankCar(const std::string& path, const tPosition& at = {"design", 0, 0, 0}) : car(path) {
    if (!car.loaded) return;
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

}  // namespace crank_testing
