#include "suspension/rocker_rotation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "corner_fixtures.h"

using namespace suspension_testing;

namespace {

// A rocker turning about the fore-aft axis through (., +-300, 400); its point R sits 50
// above the axis in the design place, and Q above R picks Z for the sign.
struct tRockerRig {
  tCornerRig rig;
  t3Dpart pivot;
  explicit tRockerRig(double side) : rig(side) {
    pivot.Init("Pivot", 0, 2);
    pivot.DefineLocalPoint(0, 0, side * 300, 400);
    pivot.DefineLocalPoint(1, 100, side * 300, 400);
    pivot.DefineLocalPoint(2, 50, side * 300, 450);
  }
  // The rocker point turned by `degrees` about the axis (positive turns it outboard and down).
  void Turn(double degrees) {
    const double a = Radians(degrees);
    pivot.ChangeLocalPoint(2, 50, rig.corner.Side * (300 + 50 * std::sin(a)), 400 + 50 * std::cos(a));
  }
  double Run() { return GetRotateAngle(rig.corner, pivot, {50, 300, 450, 0}, {50, 300, 500, 0}); }
};

}  // namespace

TEST(RockerRotation, AngleTurnedFromTheDesignPlace) {
  for (double degrees : {10.0, 40.0, 90.0}) {
    SCOPED_TRACE(degrees);
    tRockerRig right(kRight), left(kLeft);
    right.Turn(degrees);
    left.Turn(degrees);
    // The design point lies above the rocker's point now: positive on the right.
    EXPECT_NEAR(right.Run(), degrees, 1e-9);
    EXPECT_NEAR(left.Run(), -degrees, 1e-9);
    EXPECT_NEAR(right.rig.Value("Rotate")->Value1, degrees, 1e-9);
    EXPECT_EQ(right.rig.Value("Rotate")->LocateY, 55);
    EXPECT_EQ(left.rig.Value("Rotate")->LocateY, -55);
  }
}

TEST(RockerRotation, RateAgainstTheBasePassAndAPointOnTheAxis) {
  tRockerRig rocker(kRight);
  SetDerivativeStep(rocker.rig.corner, true, -0.01);
  rocker.Turn(9.9);
  rocker.Run();
  EXPECT_EQ(rocker.rig.values.NumberValues, -1);
  SetDerivativeStep(rocker.rig.corner, false, 0);
  rocker.Turn(10);
  rocker.Run();
  EXPECT_NEAR(rocker.rig.Value("Rotate")->Value2, 0.1 / 0.01, 1e-6);

  tRockerRig onAxis(kRight);
  onAxis.pivot.ChangeLocalPoint(2, 50, 300, 400);
  EXPECT_EQ(onAxis.Run(), -99.0);
  EXPECT_EQ(onAxis.rig.Value("Rotate")->Value1, -99.0);
}
