// The external goal solve around the position solver: ride, roll and steering are moved
// until measured quantities of the solved vehicle reach the record's goals, and one
// results vector is stored for the solve.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "solver_fixture.h"
#include "suspension/solver_state.h"

using namespace solver_testing;

TEST(ExternalSolve, WheelTravelsAndToeReachTheirGoals) {
  tSolvedCar car("double_aarm_front.gem");
  auto& g = car.g();
  // The goals pair crosswise: the right travel goes to the second goal, the left to the first.
  g.Solve1 = 1.0, g.Solve2 = 1.5, g.Solve3 = 0.2;
  car.Compute(21);
  EXPECT_EQ(car.StoredPositions(), 1);
  EXPECT_NEAR(g.Measured.WheelTravel[0], 1.5, 1e-4);
  EXPECT_NEAR(g.Measured.WheelTravel[1], 1.0, 1e-4);
  EXPECT_NEAR(g.Result3, 0.2, 1e-4);
  EXPECT_FALSE(SolverState.ProblemFlag) << ::testing::PrintToString(g.tListProblem);
  // The stored vector is the solved position's.
  const std::vector<double> stored = car.Stored(0);
  EXPECT_EQ(stored[0], g.Current_Ride);
  EXPECT_EQ(stored[1], g.Current_Roll);
  EXPECT_TRUE(g.HaveRideAndRoll);
}

TEST(ExternalSolve, RideAndRollGoalsAreReachedAtOnce) {
  tSolvedCar car("pushrod_front.gem");
  auto& g = car.g();
  g.Solve1 = 0.75, g.Solve2 = -1.25;
  car.Compute(18);
  EXPECT_NEAR(g.Current_Ride, 0.75, 1e-6);
  EXPECT_NEAR(g.Current_Roll, -1.25, 1e-6);
  EXPECT_EQ(car.StoredPositions(), 1);
  EXPECT_FALSE(SolverState.ProblemFlag) << ::testing::PrintToString(g.tListProblem);
}
