// The fixture's small geometry: the perpendicular of an arm's triangle from its three
// side lengths, the polar angle of a vector and the turns in one coordinate plane.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "jig_test_parts.h"
#include "core/program_options.h"
#include "jigs/fixture_geometry.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;
using ::testing::HasSubstr;

TEST(FixtureGeometry, ThePerpendicularOfAnArmComesFromItsThreeSides) {
  platform::ScopedScriptedMessages messages;
  tPerpendicular r;
  ComputePerpendicular(r, "Upper A-Arm", 8.0, 5.0, 5.0);
  EXPECT_TRUE(r.Ok);
  EXPECT_DOUBLE_EQ(r.P, 4.0);
  EXPECT_DOUBLE_EQ(r.Offset, 0.0);
  EXPECT_DOUBLE_EQ(r.Perp, 3.0);
  // A joint nearer the first pivot puts the foot toward it: 3-4-5 over a base of 10.
  ComputePerpendicular(r, "Lower A-Arm", 10.0, std::sqrt(7.0 * 7.0 + 16.0), 5.0);
  EXPECT_TRUE(r.Ok);
  EXPECT_NEAR(r.P, 3.0, 1e-12);
  EXPECT_NEAR(r.Offset, 2.0, 1e-12);
  EXPECT_NEAR(r.Perp, 4.0, 1e-12);
  EXPECT_TRUE(messages->log.empty());
}

TEST(FixtureGeometry, AnArmThatFormsNoTriangleIsSaidWithItsCallersNameAndKeepsItsLength) {
  platform::ScopedScriptedMessages messages;
  tPerpendicular r;
  r.Perp = 7.0;
  ComputePerpendicular(r, "Lower A-Arm", 2.0, 7.0, 3.0);
  EXPECT_FALSE(r.Ok);
  EXPECT_DOUBLE_EQ(r.Perp, 7.0);
  EXPECT_DOUBLE_EQ(r.P, (9.0 - 49.0 + 4.0) / 4.0);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("Compute Perpendicular Lower A-Arm"));

  tPerpendicular flat;
  flat.P = 1.5;
  ComputePerpendicular(flat, "FIX", 0.0, 5.0, 5.0);
  EXPECT_FALSE(flat.Ok);
  EXPECT_DOUBLE_EQ(flat.P, 1.5);
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_EQ(messages->Messages()[1], "Geo_Fix  ComputePerpendicular has Base=0");
}

TEST(FixtureGeometry, VectorAngleCoversTheWholeTurn) {
  const double pi = std::numbers::pi;
  const struct {
    double x, y, angle;
  } cases[] = {{0, 0, 0},      {0, -1, 3 * pi / 2},  {-1, 0, pi},      {0, 1, pi / 2},
               {1, 1, pi / 4}, {-1, -1, 5 * pi / 4}, {1, -1, -pi / 4}, {1e-8, -2, 3 * pi / 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_NEAR(VectorAngle(c.x, c.y), c.angle, 1e-12);
  }
}

TEST(FixtureGeometry, PlaneTurnsAreUndoneInTheReverseOrder) {
  t3Dpoint p = P(1.0, 0.0, 0.0);
  RotateInPlane(p, tFixturePlane::XZ, 90.0);
  EXPECT_TRUE(Near(p, P(0.0, 0.0, -1.0), 1e-12));

  const t3Dpoint start = P(0.9, 23.5, 16.0);
  p = start;
  RotateInPlane(p, tFixturePlane::XZ, -4.0);
  RotateInPlane(p, tFixturePlane::YZ, 1.5);
  RotateInPlane(p, tFixturePlane::XY, -0.25);
  EXPECT_NEAR(Dist(p, P(0, 0, 0)), Dist(start, P(0, 0, 0)), 1e-12);
  RotateInPlane(p, tFixturePlane::XY, 0.25);
  RotateInPlane(p, tFixturePlane::YZ, -1.5);
  RotateInPlane(p, tFixturePlane::XZ, 4.0);
  EXPECT_TRUE(Near(p, start, 1e-12));
}

// Toe in degrees: an angle over a span is its opposite side, and the length goes back to
// the same angle; toe given as a length stands as it is both ways.
TEST(FixtureGeometry, ToeTurnsBetweenAngleAndLengthOnlyWhenGivenInDegrees) {
  ProgramOptions.Reset();
  ASSERT_TRUE(ProgramOptions.ToeInDegrees());
  EXPECT_NEAR(AngleToLength(45.0, 24.0), 24.0, 1e-12);
  EXPECT_NEAR(AngleToLength(-0.5, 48.0), -48.0 * std::tan(0.5 * std::numbers::pi / 180.0), 1e-12);
  for (const double toe : {-2.5, 0.0, 0.25, 30.0}) EXPECT_NEAR(LengthToAngle(AngleToLength(toe, 48.0), 48.0), toe, 1e-12);
  // A length over no span has no angle.
  EXPECT_EQ(LengthToAngle(0.1, 0.0), 999.0);

  ProgramOptions.ToeSpan = true;
  EXPECT_FALSE(ProgramOptions.ToeInDegrees());
  EXPECT_EQ(AngleToLength(0.125, 48.0), 0.125);
  EXPECT_EQ(LengthToAngle(0.125, 0.0), 0.125);
  ProgramOptions.Reset();
}
