// What the goal solvers spend on a run: a fine ride sweep of a car that closes
// everywhere solves each corner of each pass in one attempt on the derivatives it keeps,
// none running into its limit, on one worker and on many. A change that makes the
// corners retry, or take derivatives afresh, shows here before it shows in the time.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/solver_work.h"
#include "core/sweep_options.h"
#include "solver_fixture.h"
#include "suspension/sweep_engine.h"

using solver_testing::tSolvedCar;

TEST(SolverWork, AFineRideSweepSolvesEachCornerPassInOneAttempt) {
  constexpr int kPositions = 401;
  SweepSettings.Machine = 8;  // the machine the test counts on, whatever it runs on
  for (const int workers : {1, 8}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    SweepOptions.Workers = workers;
    tSolvedCar car("double_aarm_front.gem");
    TSuspensionGeometryRecord& g = car.g();
    g.Ride_Start = -4.0, g.Ride_Finish = 4.0, g.Ride_Delta = 8.0 / (kPositions - 1);
    car.Compute(2);  // prepares the model, walks the corners out and keeps derivatives
    // Back the way it came: the sweep starts where the corners stand.
    std::swap(g.Ride_Start, g.Ride_Finish);
    SolverWorkTally.Reset();
    car.Compute(2);
    ASSERT_EQ(car.StoredPositions(), kPositions);
    const tSolverWork work = SolverWorkTally.Total();
    // Two corners, a base and a final pass a position.
    constexpr int kCornerPasses = 4 * kPositions;
    EXPECT_EQ(work.Cutoffs, 0);
    if (workers == 1) {
      EXPECT_EQ(work.Attempts, kCornerPasses);
      EXPECT_EQ(work.DerivativePasses, 0);
    } else {
      // Each worker walks its blocks' first positions from where the run began, and the
      // positions that did not start as the run in turn starts them are solved again.
      EXPECT_LE(work.Attempts, kCornerPasses * 5 / 4);
      EXPECT_LE(work.DerivativePasses, kCornerPasses / 20);
    }
    // A handful of steps a corner pass: the derivatives kept serve the whole sweep.
    EXPECT_LE(work.Iterations, 10 * kCornerPasses);
  }
}
