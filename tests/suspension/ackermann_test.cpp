#include "suspension/ackermann.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "corner_fixtures.h"

using namespace suspension_testing;
using ::testing::Contains;

namespace {

// Front wheels on (0, +-30, 0), wheelbase 100 (X rearward). The left corner holds its
// own wheel; the right upright carries the other one.
struct tSteerRig {
  tCornerRig left{kLeft}, right{kRight};
  t3Dpart sketch;
  tAckermannInput input;

  tSteerRig(double leftSteer, double rightSteer) {
    sketch.Init("Ackerman", 2, 3);
    SetResultMap(left.corner, &right.results, kLeftCornerResultMap);
    const t3Dpoint HL{0, -30, 300, 0}, HR{0, 30, 300, 0};
    left.corner.HubCenter = HL;
    left.corner.HubExtension = HubExtension(HL, kLeft, 0, leftSteer);
    left.corner.ContactPoint = {0, -30, 0, 0};
    tCornerRig::Set(right.upright, 6, HR);
    tCornerRig::Set(right.upright, 7, HubExtension(HR, kRight, 0, rightSteer));
    tCornerRig::Set(right.upright, 8, {0, 30, 0, 0});
    input = {&sketch, &right.upright, 100, 0, 0, 0, leftSteer - rightSteer};
  }
  tAckermann Run() { return GetAckermann(left.corner, input); }
  double Result() const { return right.results[8]; }
};

// Both wheels aimed square to the lines to (100, 200): a right turn about a point on
// the rear axle line.
const double kInner = -Degrees(std::atan(100.0 / 170)), kOuter = Degrees(std::atan(100.0 / 230));

}  // namespace

TEST(Ackermann, WheelsAimedAtOnePointOnTheRearAxleAreFullAckermann) {
  tSteerRig rig(kOuter, kInner);
  const tAckermann ack = rig.Run();
  ASSERT_TRUE(ack.Valid);
  EXPECT_NEAR(ack.X, 100, 1e-9);
  EXPECT_NEAR(ack.Y, 200, 1e-9);
  EXPECT_NEAR(ack.Acker1, 100, 1e-9);
  ASSERT_TRUE(ack.Acker2Formed);
  EXPECT_NEAR(ack.Acker2, 100, 1e-9);
  EXPECT_NEAR(rig.Result(), 100, 1e-9);
  const t3Dvalue& acker1 = *rig.left.Value("Acker-1");
  EXPECT_NEAR(acker1.Value2, 200, 1e-9);
  EXPECT_EQ(acker1.LocateY, -5);
  EXPECT_EQ(rig.left.Value("Acker-2"), nullptr) << "only with the Ackermann setting";
  ExpectPoint(rig.sketch.CurrentPoints[2], 100, 200, 0);
  ExpectPoint(rig.sketch.CurrentPoints[3], 100, 0, 0);
  EXPECT_THAT(rig.left.corner.tListResults, Contains("   Ackermann center:  100.00000  200.00000    0.00000"));

  // The same turn to the left: mirror-image wheels have the same toe steer.
  tSteerRig mirrored(kInner, kOuter);
  const tAckermann left = mirrored.Run();
  EXPECT_NEAR(left.Y, -200, 1e-9);
  EXPECT_NEAR(left.Acker1, 100, 1e-9);
  EXPECT_NEAR(left.Acker2, 100, 1e-9);
}

TEST(Ackermann, BasePassFormsTheCentreOnlyForTheDetailListing) {
  for (const bool listOn : {true, false}) {
    SCOPED_TRACE(listOn);
    tSteerRig rig(kOuter, kInner);
    rig.left.corner.ListOn = listOn;
    SetDerivativeStep(rig.left.corner, true, -0.01);
    rig.Run();
    EXPECT_EQ(rig.left.corner.tListProcess.empty(), !listOn);
    if (listOn) {
      EXPECT_THAT(rig.left.corner.tListProcess, Contains("   Ackermann center:  100.00000  200.00000    0.00000"));
    }
    SetDerivativeStep(rig.left.corner, false, 0.0);
    const tAckermann ack = rig.Run();
    EXPECT_NEAR(ack.Acker1, 100, 1e-9);
    EXPECT_NEAR(rig.Result(), 100, 1e-9);
  }
}

TEST(Ackermann, OverAckermannAndTheSecondPercentage) {
  // The inner wheel aimed at (150, 200) instead: the lines meet at (360 / 7, 618 / 7).
  const double inner = -Degrees(std::atan(150.0 / 170));
  tSteerRig rig(kOuter, inner);
  rig.input.Mode = 1;
  const tAckermann ack = rig.Run();
  EXPECT_NEAR(ack.X, 360.0 / 7, 1e-9);
  EXPECT_NEAR(ack.Y, 618.0 / 7, 1e-9);
  EXPECT_NEAR(ack.Acker1, 100 * 100 / (360.0 / 7), 1e-9);
  // Toe-out against the toe-out that aims the inner wheel at (100, 200).
  EXPECT_NEAR(ack.Acker2, (inner + kOuter) * 100 / (kInner + kOuter), 1e-9);
  EXPECT_NEAR(rig.Result(), ack.Acker2, 1e-9) << "setting 1 stores Acker-2";
  EXPECT_EQ(rig.left.Value("Acker-2")->LocateY, 5);
}

// Straight ahead there is no Ackermann, whatever toe a ride or roll gives the wheels (their
// axle lines then cross anywhere near the axle, and the percentage divides by almost
// nothing); parallel steer is none at all. Neither shows a centre.
TEST(Ackermann, StraightAheadHasNoAckermannAndParallelSteerNone) {
  const struct {
    const char* name;
    double left, right;
    bool acker2;
    double result;
    double steerInput;
  } cases[] = {{"straight ahead", 0, 0, false, -99.0, 0},
               {"straight ahead, toed in by bump steer", -0.3137, -0.3137, false, -99.0, 0},
               {"straight ahead, turned by roll steer", 0.02, -0.01, false, -99.0, 0},
               {"steered by a hair", 0.004, -0.004, false, -99.0, 0.01},
               {"parallel steer", 10, -10, true, 0.0, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const int mode : {0, 1}) {
      tSteerRig rig(c.left, c.right);
      rig.input.Mode = mode;
      rig.input.SteerInput = c.steerInput;
      const tAckermann ack = rig.Run();
      EXPECT_FALSE(ack.Valid);
      EXPECT_EQ(ack.Acker2Formed, c.acker2);
      EXPECT_EQ(rig.Result(), c.result) << "setting " << mode;
      EXPECT_EQ(rig.left.values.NumberValues, -1);
    }
  }
}

TEST(Ackermann, StaticToeIsTakenOff) {
  // Both wheels toed out by 1 degree at rest and steered by that much more.
  tSteerRig rig(kOuter + 1, kInner - 1);
  rig.input.LeftToe = 1, rig.input.RightToe = -1;
  const tAckermann ack = rig.Run();
  EXPECT_NEAR(ack.Acker1, 100, 1e-9);
}
