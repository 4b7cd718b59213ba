// A toe link whose inner end sits on a leg of an A-arm (SteerLink_Type): the corner
// takes the end where the arm measured it from the design points, so the link keeps its
// length as the arm swings, instead of collapsing onto the arm's ball joint.

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry_math.h"
#include "solver_fixture.h"

using solver_testing::tSolvedCar;

TEST(SteerLink, ToeLinkOnTheLowerArmsFrontLegKeepsItsLength) {
  tSolvedCar car("double_aarm_front.gem");
  auto& g = car.g();
  // A rear without steering: the toe link's inner end 35 % of the way from B to A.
  g.NoSteering_Type = true;
  g.SteerLink_Type = 1;
  for (const int side : {0, 100}) {
    const tGeoPoint &a = g.Points[1 + side], &b = g.Points[2 + side];
    g.Points[9 + side] = {b.X + 0.35 * (a.X - b.X), b.Y + 0.35 * (a.Y - b.Y), b.Z + 0.35 * (a.Z - b.Z)};
    g.Points[8 + side] = {-3.0, 25.0, 6.5};
  }
  const double design = std::hypot(g.Points[9].X - g.Points[8].X, g.Points[9].Y - g.Points[8].Y,
                                    g.Points[9].Z - g.Points[8].Z);
  for (const double ride : {-2.0, 0.0, 2.0}) {
    ASSERT_FALSE(car.Solve(ride, 0.0, 0.0)) << ::testing::PrintToString(car.ProblemLines());
    EXPECT_NEAR(g.TieRodRatioRight, 0.35, 1e-9);
    const t3Dpart& lower = *g.Model->pLowerR;
    const t3Dpoint A = tSolvedCar::At(lower, 0), B = tSolvedCar::At(lower, 2), S = tSolvedCar::At(car.UprightR(), 4);
    const t3Dpoint T{B.X + 0.35 * (A.X - B.X), B.Y + 0.35 * (A.Y - B.Y), B.Z + 0.35 * (A.Z - B.Z), 0};
    EXPECT_NEAR(GeoMath::PointDistance(T, S), design, 1e-6) << "ride " << ride;
  }
  EXPECT_TRUE(car.script->Messages().empty());
}
