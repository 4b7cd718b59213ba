/*
 * Checks how spring forces and a shared lateral load become lift and roll moment about the centre
 * of gravity. GetSpringForces is called for the right spring and then the left, both writing to
 * one JackingRecord whose totals are formed on the left call; GetJackingMoment reads such a
 * record. SetDerivativeStep switches a corner between a base pass, which forms no forces, and a
 * pass that does.
 */
#include "suspension/jacking_forces.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "geometry/display_options.h"
#include "corner_fixtures.h"
#include "platform/scripted_messages.h"

using namespace suspension_testing;
using ::testing::ElementsAre;

namespace {

// A spring from the chassis (0, 400, 500) down and out to (0, 450, 200) on each side
// (mirrored on the left), the centre of gravity at (1000, 0, 400). Its line rises 300
// over 304.138 and passes 411.01 from the centre of gravity (about X).
struct tSpringRig {
  tCornerRig right{kRight}, left{kLeft};
  t3Dpart springR, springL;
  JackingRecord jacking;
  tSpringRig() {
    for (auto [rig, spring, side] : {std::tuple{&right, &springR, 1.0}, {&left, &springL, -1.0}}) {
      spring->Init("Spring", 0, 1);
      // Point 0 is the chassis end, from which kArm is measured. Only Y takes the side's sign.
      spring->DefineLocalPoint(0, 0, side * 400, 500);
      spring->DefineLocalPoint(1, 0, side * 450, 200);
      rig->corner.WorkPointGravity = {1000, 0, 400, 0};
    }
  }
};

const double kLength = std::hypot(50.0, 300.0);
// The unit vector runs from the lower end up to the chassis, so a positive force lifts: 300 /
// 304.138 is about 0.986. The arm is then about -16.4 - 394.6 = -411.0.
const double kUp = 300 / kLength;
// uy (S0z - Gz) - uz (S0y - Gy) on the right.
const double kArm = (-50 / kLength) * 100 - kUp * 400;

}  // namespace

TEST(JackingForces, SpringForcesGiveTheirLiftAndRollMoment) {
  tSpringRig rig;
  // Rate 150 and travel 20: 3000 on the compressed right spring, the left one extended.
  GetSpringForces(rig.right.corner, &rig.springR, true, rig.jacking, 150 * 20);
  EXPECT_NEAR(rig.jacking.RightSpringVertical, 3000 * kUp, 1e-9);
  EXPECT_NEAR(rig.jacking.RightSpringMoment, 3000 * kArm, 1e-9);
  EXPECT_EQ(rig.jacking.SpringMoment, 0.0) << "the totals wait for the left spring";
  GetSpringForces(rig.left.corner, &rig.springL, false, rig.jacking, 150 * -20);
  EXPECT_NEAR(rig.jacking.LeftSpringVertical, -3000 * kUp, 1e-9);
  // Mirroring makes the arm +411.0 and the force is -3000, so the product keeps the right side's
  // sign.
  EXPECT_NEAR(rig.jacking.LeftSpringMoment, 3000 * kArm, 1e-9) << "the same roll moment";
  EXPECT_NEAR(rig.jacking.SpringVertical, 0, 1e-9);
  EXPECT_NEAR(rig.jacking.SpringMoment, 2 * 3000 * kArm, 1e-9);

  // Equal forces lift the body and give no moment.
  GetSpringForces(rig.left.corner, &rig.springL, false, rig.jacking, 150 * 20);
  // The second left call replaces the left share instead of adding to it; the right share is still
  // the one stored by the first call.
  EXPECT_NEAR(rig.jacking.SpringVertical, 2 * 3000 * kUp, 1e-9);
  EXPECT_NEAR(rig.jacking.SpringMoment, 0, 1e-9);
}

TEST(JackingForces, SaeUnitsTurnTheVerticalOver) {
  DisplayOptions.ShowForces_SAEunits = true;
  tSpringRig rig;
  GetSpringForces(rig.right.corner, &rig.springR, true, rig.jacking, 3000);
  EXPECT_NEAR(rig.jacking.RightSpringVertical, -3000 * kUp, 1e-9);
}

TEST(JackingForces, MissingOrCollapsedSpring) {
  platform::ScopedScriptedMessages script;
  tSpringRig rig;
  rig.jacking.RightSpringVertical = 7;
  GetSpringForces(rig.right.corner, nullptr, true, rig.jacking, 3000);
  EXPECT_THAT(script->Messages(), ElementsAre("ERROR for Dax  O_Suspen  GetSpringForces  has pSpring=nil"));
  // A null spring leaves the record as it was, while the collapsed one below overwrites the 7 with
  // 0.
  EXPECT_EQ(rig.jacking.RightSpringVertical, 7);
  rig.springR.ChangeLocalPoint(1, 0, 400.0005, 500);
  GetSpringForces(rig.right.corner, &rig.springR, true, rig.jacking, 3000);
  EXPECT_EQ(rig.jacking.RightSpringVertical, 0);
  // The 0.0005 long line is level, so its vertical would be 0 even if resolved. The moment would
  // be -1 * 100 * 3000, so its 0 shows that so short a spring gets no direction.
  EXPECT_EQ(rig.jacking.RightSpringMoment, 0);
}

TEST(JackingForces, JackingOfALateralLoadSharedThreeToOne) {
  tSpringRig rig;
  rig.jacking.RightSlope = 0.1, rig.jacking.LeftSlope = -0.3;
  rig.jacking.RightArm = 300, rig.jacking.LeftArm = 340;
  rig.jacking.SpringVertical = 12, rig.jacking.SpringMoment = 34;
  SetDerivativeStep(rig.left.corner, true, -0.01);
  GetJackingMoment(rig.left.corner, rig.jacking);
  EXPECT_EQ(rig.jacking.Jacking, 0.0) << "nothing in a base pass";
  SetDerivativeStep(rig.left.corner, false, 0);
  GetJackingMoment(rig.left.corner, rig.jacking);
  // The right side takes 0.75 of the 1000 and the left 0.25, so 0.75 * 0.1 cancels 0.25 * -0.3,
  // while the arms add up: 0.75 * 300 + 0.25 * 340.
  EXPECT_NEAR(rig.jacking.Jacking, (0.075 - 0.075) * 1000, 1e-9);
  EXPECT_NEAR(rig.jacking.Moment, (225 + 85) * 1000, 1e-9);
  EXPECT_EQ(rig.left.Value("Jacking")->Value2, 12);
  EXPECT_EQ(rig.left.Value("Moment")->Value2, 34);
  EXPECT_EQ(rig.left.Value("Moment")->LocateZ, 30);
}

TEST(JackingForces, BasePassStillReportsAMissingSpring) {
  platform::ScopedScriptedMessages script;
  tSpringRig rig;
  SetDerivativeStep(rig.right.corner, true, -0.01);
  GetSpringForces(rig.right.corner, nullptr, true, rig.jacking, 3000);
  EXPECT_THAT(script->Messages(), ElementsAre("ERROR for Dax  O_Suspen  GetSpringForces  has pSpring=nil"));
  // Only the jacking moment reads the resolved forces, and a base pass forms none.
  GetSpringForces(rig.right.corner, &rig.springR, true, rig.jacking, 3000);
  EXPECT_EQ(rig.jacking.RightSpringVertical, 0);
  SetDerivativeStep(rig.right.corner, false, 0.0);
  GetSpringForces(rig.right.corner, &rig.springR, true, rig.jacking, 3000);
  EXPECT_NEAR(rig.jacking.RightSpringVertical, 3000 * kUp, 1e-9);
}
