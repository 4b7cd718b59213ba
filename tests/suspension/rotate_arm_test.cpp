#include "suspension/rotate_arm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry_math.h"
#include "corner_fixtures.h"
#include "platform/scripted_messages.h"

using namespace suspension_testing;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// A lower A-arm: pivots on a fore-aft axis at Y 200, Z 100; ball joint and rod point outboard.
const std::array<t3Dpoint, 4> kArm{{{-150, 200, 100, 0}, {150, 200, 100, 0}, {10, 560, 90, 0}, {-40, 480, 120, 0}}};

tRotateArm ArmAt(bool left, const std::array<t3Dpoint, 4>& points, const tArmBodyMotion& motion = {}) {
  tRotateArm arm;
  Init(arm, left, "AArearT Lower Right");
  SetupArm(arm, points, motion);
  return arm;
}

// p turned by `degrees` about the axis from a to b (right-handed about a -> b).
t3Dpoint TurnAbout(const t3Dpoint& p, const t3Dpoint& a, const t3Dpoint& b, double degrees) {
  const double length = GeoMath::PointDistance(a, b);
  const double ux = (b.X - a.X) / length, uy = (b.Y - a.Y) / length, uz = (b.Z - a.Z) / length;
  const double vx = p.X - a.X, vy = p.Y - a.Y, vz = p.Z - a.Z;
  const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  const double dot = ux * vx + uy * vy + uz * vz;
  const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
  return {a.X + vx * c + cx * s + ux * dot * (1 - c), a.Y + vy * c + cy * s + uy * dot * (1 - c),
          a.Z + vz * c + cz * s + uz * dot * (1 - c), 0};
}

}  // namespace

TEST(RotateArm, TurnAboutAForeAftPivotAxis) {
  ScopedScriptedMessages script;
  tRotateArm arm = ArmAt(false, kArm);
  const tArmOuterPoints turned = GetRotatedPoints(arm, 10.0);
  // Y turns towards Z about the axis Y 200, Z 100.
  ExpectPoint(turned.P2, 10, 200 + 360 * std::cos(Radians(10)) + 10 * std::sin(Radians(10)),
              100 + 360 * std::sin(Radians(10)) - 10 * std::cos(Radians(10)));
  ExpectPoint(turned.P3, -40, 200 + 280 * std::cos(Radians(10)) - 20 * std::sin(Radians(10)),
              100 + 280 * std::sin(Radians(10)) + 20 * std::cos(Radians(10)));
  ExpectPoint(arm.Final[0], 150, 200, 100);  // the rear pivot stays
  EXPECT_THAT(script->Messages(), IsEmpty());
  ExpectPoint(arm.ArmPoints[2], 10, 560, 90);  // a turn leaves the arm's own points
}

TEST(RotateArm, NoTurnAndAFullTurnGiveTheStartingPoints) {
  ScopedScriptedMessages script;
  tRotateArm arm = ArmAt(false, kArm);
  for (double angle : {0.0, 360.0}) {
    const tArmOuterPoints turned = GetRotatedPoints(arm, angle);
    ExpectPoint(turned.P2, 10, 560, 90);
    ExpectPoint(turned.P3, -40, 480, 120);
  }
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST(RotateArm, TurnAboutASkewedPivotAxisKeepsBothPivotsInPlace) {
  ScopedScriptedMessages script;
  // Pivots that run inboard and up towards the rear, the rear one given first.
  const std::array<t3Dpoint, 4> skewed{{{160, 180, 110, 0}, {-140, 230, 90, 0}, {10, 560, 90, 0}, {-40, 480, 120, 0}}};
  tRotateArm arm = ArmAt(false, skewed);
  const tArmOuterPoints turned = GetRotatedPoints(arm, 12.0);
  ExpectPoint(arm.Final[0], -140, 230, 90);
  const t3Dpoint expected2 = TurnAbout(skewed[2], skewed[0], skewed[1], 12.0);
  const t3Dpoint expected3 = TurnAbout(skewed[3], skewed[0], skewed[1], 12.0);
  ExpectPoint(turned.P2, expected2);
  ExpectPoint(turned.P3, expected3);
  EXPECT_THAT(script->Messages(), IsEmpty());
}

TEST(RotateArm, LeftArmTakesItsDesignPointsMirrored) {
  std::array<t3Dpoint, 4> left = kArm;
  for (t3Dpoint& p : left) p.Y = -p.Y;
  const tArmBodyMotion motion{{0, 0, 150, 0}, 0.0, 0.0, 0.0};
  tRotateArm leftArm = ArmAt(true, left, motion);
  tRotateArm rightArm = ArmAt(false, kArm, motion);
  for (std::size_t i = 0; i < 4; ++i)
    ExpectPoint(leftArm.ArmPoints[i], rightArm.ArmPoints[i]);
  EXPECT_EQ(leftArm.Center.Y, 0.0);
}

TEST(RotateArm, SetUpCarriesTheArmWithTheBody) {
  const t3Dpoint center{0, 0, 250, 0};
  // Roll 2 degrees lowers the right side; the ride offset raises everything by 7.
  tRotateArm rolled = ArmAt(false, kArm, {center, 7.0, 2.0, 0.0});
  const double c = std::cos(Radians(2)), s = std::sin(Radians(2));
  ExpectPoint(rolled.ArmPoints[2], 10, 560 * c + (90 - 250) * s, 250 + (90 - 250) * c - 560 * s + 7);
  // Pitch 3 degrees turns X towards -Z about the centre.
  tRotateArm pitched = ArmAt(false, kArm, {center, 0.0, 0.0, 3.0});
  ExpectPoint(pitched.ArmPoints[1], 150 * std::cos(Radians(3)) + (100 - 250) * std::sin(Radians(3)), 200,
              250 + (100 - 250) * std::cos(Radians(3)) - 150 * std::sin(Radians(3)));
  // The inverse undoes the body's turn.
  const t3Dpoint back = InverseTransform(pitched, pitched.ArmPoints[1]);
  ExpectPoint(back, 150, 200, 100);
  // Every carried point keeps its distances.
  EXPECT_NEAR(GeoMath::PointDistance(rolled.ArmPoints[0], rolled.ArmPoints[3]), GeoMath::PointDistance(kArm[0], kArm[3]), 1e-9);
}

TEST(RotateArm, ChecksReportArithmeticThatDoesNotKeepTheArmRigid) {
  ScopedScriptedMessages script;
  tRotateArm arm = ArmAt(false, kArm);
  GetRotatedPoints(arm, 0.0);
  // P3 moved 0.25 further from P2 along their line: no distance changes more.
  std::array<t3Dpoint, 4> stretched = kArm;
  const double d = GeoMath::PointDistance(kArm[2], kArm[3]);
  stretched[3] = {kArm[3].X + 0.25 * (kArm[3].X - kArm[2].X) / d, kArm[3].Y + 0.25 * (kArm[3].Y - kArm[2].Y) / d,
                  kArm[3].Z + 0.25 * (kArm[3].Z - kArm[2].Z) / d, 0};
  CheckDistances(arm, "Two", stretched);
  arm.Final[1].Y += 0.01;
  CompareCheck(arm, 0.0);
  ASSERT_THAT(script->Messages(), SizeIs(3));
  EXPECT_EQ(script->Messages()[0], "Error        0.250000\nTwo");
  EXPECT_EQ(script->Messages()[1], "CompareCheck Error  Rotation       0.000000");
  EXPECT_THAT(script->Messages()[2], HasSubstr("CompareCheck Error        0.010000\nStaticC     150.000000"));
  EXPECT_THAT(script->Messages()[2], HasSubstr("\nCalc B       10.000000     560.010000      90.000000\nRotation"));
}

TEST(RotateArm, PivotsInOnePlaceAreReported) {
  ScopedScriptedMessages script;
  std::array<t3Dpoint, 4> points = kArm;
  points[1] = points[0];
  tRotateArm arm = ArmAt(false, points);
  ASSERT_THAT(script->Messages(), SizeIs(1));
  EXPECT_THAT(script->Messages()[0],
              HasSubstr("O_Suspen  tRotateArm.SetupArm  AArearT Lower Right  the pivot axis has no length"));
  GetRotatedPoints(arm, 10.0);  // still returns points, and the turn stays rigid
  EXPECT_THAT(script->Messages(), SizeIs(1));
}
