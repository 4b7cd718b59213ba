#pragma once
// A bell-crank car opened and solved as the main window solves it, and the axis analysis
// opened on a copy of its record as the opener hands it over.

#include <memory>
#include <string>

#include "analyses/bellcrank/bell_crank_axis.h"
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

}  // namespace crank_testing
