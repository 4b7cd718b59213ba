// Spring-stiffness runs: a spring force becomes the vertical force at the tire contact in
// proportion to the motion ratio, so that the wheel rate is the spring rate times the
// motion ratio squared; every problem of a chain balances its load, and attachments the
// runs can not handle are reported.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/formatting.h"
#include "force_fixtures.h"
#include "suspension/member_forces_corner.h"
#include "suspension/stiffness_runs.h"

using namespace force_testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A parallelogram double A-arm corner (level arms of equal length in the front view, a
// level tie rod of the same length), so that in bump the upright rises without turning
// and the contact point moves as the ball joints do. The coil-over sits on the lower
// A-arm, leaning inboard.
TSuspensionGeometryRecord ParallelogramCorner() {
  TSuspensionGeometryRecord g;
  g.Want_Spring = true;
  g.Attach_Spring = 3;
  const struct {
    int n;
    t3Dpoint p;
  } points[] = {
      {kForceA, {-8, 10, 6, 0}},  {kForceB, {0, 25, 6, 0}},   {kForceC, {8, 10, 6, 0}},
      {kForceD, {-6, 12, 16, 0}}, {kForceE, {0, 27, 16, 0}},  {kForceF, {6, 12, 16, 0}},
      {kForceT, {-5, 11, 8, 0}},  {kForceS, {-5, 26, 8, 0}},  {kForceContact, {0, 30, 0, 0}},
      {kForceV, {1, 20, 6.5, 0}}, {kForceU, {2, 14, 21, 0}},
      {kForceW, {2, 22, 6.2, 0}}, {kForceM, {2, 15, 18, 0}},  // a push rod, for the codes that use one
  };
  for (const auto& [n, p] : points) {
    SetCurrent(g, n, p);
    SetCurrent(g, n + kLeftTwinOffset, {p.X, -p.Y, p.Z, 0});
  }
  SetCurrent(g, kForceCenterOfGravity, {40, 0, 15, 0});
  g.RightContactPoint = g.CurrentPoints[kForceContact];
  g.LeftContactPoint = g.CurrentPoints[kForceContact + kLeftTwinOffset];
  return g;
}

// Spring length change per unit of wheel travel, by a small turn of the lower A-arm about
// its pivot axis (along X): a point P moves by dθ × (0, -(Pz - Az), Py - Ay).
double MotionRatio(const TSuspensionGeometryRecord& g) {
  const t3Dpoint A = Current(g, kForceA), B = Current(g, kForceB), V = Current(g, kForceV), U = Current(g, kForceU);
  const tVec along = Sub(V, U);
  const double length = std::sqrt(along.x * along.x + along.y * along.y + along.z * along.z);
  const double springChange = (-along.y * (V.Z - A.Z) + along.z * (V.Y - A.Y)) / length;
  const double wheelTravel = B.Y - A.Y;  // the ball joint's (and contact's) rise; B level with A
  return springChange / wheelTravel;
}

class StiffnessRuns : public ::testing::Test {
protected:
  tForceRun Run() { return {g, list}; }

  platform::ScopedScriptedMessages script;
  TSuspensionGeometryRecord g = ParallelogramCorner();
  std::vector<std::string> list;
};

}  // namespace

TEST_F(StiffnessRuns, WheelRateIsTheSpringRateTimesTheMotionRatioSquared) {
  constexpr double springRate = 400.0;  // per unit of length
  const double ratio = MotionRatio(g);
  ASSERT_LT(ratio, -0.5);  // the spring shortens as the wheel rises
  ASSERT_GT(ratio, -0.8);
  for (const bool right : {true, false}) {
    // One unit of wheel travel compresses the spring by |ratio|: its force pushes V away
    // from U by rate x |ratio|.
    const double springForce = springRate * -ratio;
    t3Dforces arm, upright;
    ASSERT_TRUE(SetUpSpringLowerAarm(arm, Run(), right, springForce));
    arm.VerifyDefinitions();
    ExpectBalance(arm, 1, LoadOfForceVector(arm));
    const double normal = ComputeSpringLowerAarm(Run(), right, springForce);
    EXPECT_DOUBLE_EQ(normal, arm.GetLinkForce(1, 6));
    SetUpSpringUprightHub(upright, Run(), right, normal);
    upright.VerifyDefinitions();
    ExpectBalance(upright, 1, LoadOfForceVector(upright));
    // The ground holds the wheel up against the spring: the jack's force along +Z is the
    // wheel rate, negated.
    const double tireForce = ComputeSpringUprightHub(Run(), right, normal);
    EXPECT_NEAR(tireForce, -springRate * ratio * ratio, 1e-9 * springRate);
  }
  EXPECT_THAT(list, Contains("Compute Spring Lower A-arm:  Input force" + RealToText10(springRate * -MotionRatio(g))));
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(StiffnessRuns, SpringOnTheUpperArmLoadsTheUpperBallJoint) {
  // The arms and the tie rod are level: the jack alone carries the vertical normal force.
  g.Attach_Spring = 2;
  t3Dforces f;
  SetUpSpringUprightHub(f, Run(), true, 250.0);
  EXPECT_EQ(f.InputForce.Attach.Z, Current(g, kForceE).Z);
  f.VerifyDefinitions();
  ExpectBalance(f, 1, LoadOfForceVector(f));
  EXPECT_NEAR(ComputeSpringUprightHub(Run(), true, 250.0), -250.0, 1e-9);
}

TEST_F(StiffnessRuns, HubSpringPushesTheUprightAwayFromTheChassis) {
  g = SolvedTestCar("macpherson_front.gem");
  DisplayOptions.ShowForces_Problem = 1;  // moves the centre only; link 6 is the jack either way
  DisplayOptions.ShowForces_Input = {0, 0, -5000, 0, 0, 0};  // not read
  for (const bool right : {true, false}) {
    t3Dforces f;
    SetUpSpringUprightHub(f, Run(), right, 1000.0);
    EXPECT_EQ(f.LinkNames[6], "Jacking");
    f.VerifyDefinitions();
    ExpectBalance(f, 1, LoadOfForceVector(f));
    // The spring pushes the strut down; the ground pushes back up.
    EXPECT_LT(f.GetLinkForce(1, 6), -500.0);
  }
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST_F(StiffnessRuns, AttachmentsTheRunsCanNotHandleAreReported) {
  g.Attach_Spring = 4;
  g.Attach_Push_Pull = 3;
  EXPECT_EQ(ComputeSpringUprightHub(Run(), true, 500.0), 0.0);
  g.Attach_Spring = 6;
  EXPECT_EQ(ComputeSpringUprightHub(Run(), true, 500.0), 0.0);
  g.Attach_Spring = 1;
  EXPECT_EQ(ComputeSpringLowerAarm(Run(), true, 500.0), 0.0);
  g.Want_Spring = false;
  g.Attach_Spring = 3;
  EXPECT_EQ(ComputeSpringLowerAarm(Run(), true, 500.0), 0.0);
  EXPECT_THAT(script->Messages(),
              ElementsAre("NEED WORK on Attach_Spring = 4 or Pivot\nO_Forces  ComputeSpringUprightHub",
                          "NEED WORK on Attach_Spring = 6 or Monoshock\nO_Forces  ComputeSpringUprightHub",
                          "O_Forces  ComputeSpringLowerAarm needs a spring on the lower A-arm: Attach_Spring = 1",
                          "O_Forces  ComputeSpringLowerAarm needs a spring on the lower A-arm: no spring"));
}

namespace {

// The four-link test axle with its spring on the truck arm (the lower link, A to E) or
// on the axle.
TSuspensionGeometryRecord AxleWithSpringOn(int attach) {
  TSuspensionGeometryRecord g = SolvedTestCar("four_link_panhard_rear.gem");
  g.Attach_Spring = attach;
  if (attach == 8) {
    for (const int side : {0, kLeftTwinOffset}) {
      const t3Dpoint A = Current(g, kForceA + side), E = Current(g, kForceE + side);
      const t3Dpoint V{A.X + 0.7 * (E.X - A.X), A.Y + 0.7 * (E.Y - A.Y), A.Z + 0.7 * (E.Z - A.Z), 0};
      SetCurrent(g, kForceV + side, V);
      SetCurrent(g, kForceU + side, {V.X - 1, V.Y, V.Z + 12, 0});
    }
  }
  return g;
}

}  // namespace

TEST_F(StiffnessRuns, OneSpringOfASolidAxleLoadsBothTires) {
  g = AxleWithSpringOn(9);
  t3Dforces f;
  SetUpSpringRearaxle(f, Run(), true, 1000.0);
  EXPECT_EQ(f.LinkNames[5], "Right Jack");
  f.VerifyDefinitions();
  ExpectBalance(f, 1, LoadOfForceVector(f));
  const tAxleTireForces tires = ComputeSpringRearaxle(Run(), true, 1000.0);
  EXPECT_DOUBLE_EQ(tires.Right, f.GetLinkForce(1, 5));
  EXPECT_DOUBLE_EQ(tires.Left, f.GetLinkForce(1, 6));
  EXPECT_LT(tires.Right, 0.0);
  EXPECT_NE(tires.Left, 0.0);
  EXPECT_GT(std::fabs(tires.Right), std::fabs(tires.Left));
  EXPECT_THAT(list, Contains("VerifyCG"));
  g.Attach_Spring = 1;
  ComputeSpringRearaxle(Run(), true, 1000.0);
  EXPECT_THAT(script->Messages(), ElementsAre("O_Forces: Rearaxle should not have spring attached to the Upright"));
}

TEST_F(StiffnessRuns, TruckArmHandsItsSpringForceToTheAxle) {
  g = AxleWithSpringOn(8);
  double along[2];
  for (const bool right : {true, false}) {
    t3Dforces arm;
    SetUpSpringTruckArm(arm, Run(), right, 800.0);
    EXPECT_EQ(arm.LinkNames[6], "Right E-S");
    arm.VerifyDefinitions();
    ExpectBalance(arm, 1, LoadOfForceVector(arm));
    along[right ? 0 : 1] = ComputeSpringTruckArm(Run(), right, 800.0);
    EXPECT_DOUBLE_EQ(along[right ? 0 : 1], arm.GetLinkForce(1, 6));
    // The axle takes that force by E and S.
    t3Dforces axle;
    SetUpSpringRearaxle(axle, Run(), right, along[right ? 0 : 1]);
    EXPECT_EQ(axle.InputForce.Attach.Y, Current(g, kForceE + (right ? 0 : kLeftTwinOffset)).Y);
    axle.VerifyDefinitions();
    ExpectBalance(axle, 1, LoadOfForceVector(axle));
  }
  // The two sides take their torques about different points (A, and the left V); the
  // mirror-image arms still carry the same force.
  EXPECT_NEAR(along[1], along[0], 1e-9 * std::fabs(along[0]));
  for (const char* line : {"About to ShowMatrix", "Finished ShowMatrix", "About to VerifyResult", "Finished VerifyResult"})
    EXPECT_THAT(list, Contains(line));
  g.Attach_Spring = 9;
  EXPECT_EQ(ComputeSpringTruckArm(Run(), true, 800.0), 0.0);
  EXPECT_THAT(script->Messages(),
              ElementsAre("TruckArm does not have Spring attached to TruckArm: Attach_Spring = 9\n"
                          "O_Forces  ComputeSpringTruckArm"));
}
