// The hub-and-spindle fixture of one wheel: the car's ball joints and steering point into
// the fixture frame and back, a fixture applied to the car with new settings, both A-arms
// measured against the fixture's reference values, and what a run keeps in the record.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fixture_test_car.h"
#include "geometry/geometry_record.h"
#include "jig_test_parts.h"
#include "jigs/fixture_computation.h"
#include "jigs/fixture_run.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using namespace jig_tests;
using ::testing::HasSubstr;

TEST(FixtureComputation, TheCarsPointsGoIntoTheFixtureAndComeBackUnchanged) {
  for (int rotationPoint : {0, 1, 2}) {
    for (int sideX : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "rotation point " << rotationPoint << ", side " << sideX);
      platform::ScopedScriptedMessages messages;
      TSuspensionGeometryRecord r = FixtureCar();
      r.Toe_Setting_Loaded = r.Toe_Setting_Unload = 0.3;
      r.Side_Extra_Loaded = r.Side_Extra_Unload = 2.0;  // lower-ball-joint angle
      const TSuspensionGeometryRecord before = r;
      tFixtureSettings settings;
      settings.RotationPoint = rotationPoint;
      tRunner()(r, sideX, settings);
      const int side = sideX == 2 ? 2 : 1;
      for (int n : {5, 2, 8}) {
        const int p = side == 2 ? LeftTwin(n) : n;
        EXPECT_TRUE(Near(Point(r, p), Point(before, p), 1e-9)) << "point " << p;
      }
      for (int n = 0; n <= MaxPointNumber; ++n) {  // nothing else moves, the other side included
        const int own = n % 100;
        if (n / 100 + 1 == side && (own == 5 || own == 2 || own == 8)) continue;
        EXPECT_EQ(r.Points[n], before.Points[n]) << "point " << n;
      }
      EXPECT_DOUBLE_EQ(r.Track_Loaded, 55.5);
      EXPECT_NEAR(r.Tire_Diameter_Unload, 22.7, 1e-12);
      EXPECT_DOUBLE_EQ(r.Camber_Setting_Loaded, -0.5);
      EXPECT_DOUBLE_EQ(r.Toe_Setting_Unload, 0.3);
      EXPECT_DOUBLE_EQ(r.Side_Extra_Loaded, 2.0);
      EXPECT_DOUBLE_EQ(r.Wheel_Offset_Loaded, 1.25);
      EXPECT_TRUE(r.Fixture_Ready_Right && r.Fixture_Ready_Left);
      // The fixture frame is a rigid frame: the upright keeps its shape in it.
      EXPECT_NEAR(Dist(Fix(r, side, 1), Fix(r, side, 2)), Dist(Point(r, 5), Point(r, 2)), 1e-9);
      EXPECT_NEAR(Dist(Fix(r, side, 1), Fix(r, side, 3)), Dist(Point(r, 5), Point(r, 8)), 1e-9);
      EXPECT_TRUE(messages->log.empty());
      EXPECT_EQ(FixtureRun.FixtureListing[2], "Original call with SideX=" + std::to_string(side));
    }
  }
}

TEST(FixtureComputation, WithoutCamberToeOrLbjAngleTheFixtureIsTheCarMovedToTheHubFace) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r = FixtureCar();
  r.Camber_Setting_Loaded = 0.0;
  tRunner()(r, 1);
  // The origin: the wheel centre (track / 2 at the tire radius) out by the offset, in by the spacer.
  const t3Dpoint origin = P(0.0, 55.5 / 2 + 1.25 - 0.5, 22.7 / 2);
  const t3Dpoint E = Point(r, 5);
  EXPECT_TRUE(Near(Fix(r, 1, 1), P(E.X - origin.X, E.Y - origin.Y, E.Z - origin.Z), 1e-12));
  EXPECT_TRUE(Near(Fix(r, 1, 4), P(0.0, 55.5 / 2, 22.7 / 2), 1e-12));  // the wheel centre
  EXPECT_NEAR(FixtureRun.FixtureCasterAngle, std::atan(0.9 / 10.5) / kRadiansPerDegree, 1e-9);
}

TEST(FixtureComputation, AnImplementedFixtureTurnsTheUprightAsOneBodyAndVerifiesSilently) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r = FixtureCar();
  tRunner run;
  run(r, 1);
  const auto fixture = r.FIXcoords;

  // The same settings as the car's: nothing moves and nothing is said.
  tFixtureSettings same;
  same.FixtureHalfTrack = r.FIXcoords[1][4].Y;
  same.WheelOffset = 1.25;
  same.WheelSpacer = 0.5;
  same.FixtureCamber = -0.5;
  TSuspensionGeometryRecord unchanged = r;
  run(unchanged, 1, same, true);
  EXPECT_TRUE(messages->log.empty());
  for (int n : {5, 2, 8}) EXPECT_TRUE(Near(Point(unchanged, n), Point(r, n), 1e-9));

  // New camber, toe, lower-ball-joint angle, hub place and spacer.
  tFixtureSettings moved = same;
  moved.FixtureCamber = -2.0;
  moved.FixtureToe = 0.4;
  moved.LowerBallJointAngle = 3.0;
  moved.FixtureHalfTrack += 0.5;
  moved.WheelSpacer = 1.0;
  TSuspensionGeometryRecord changed = r;
  run(changed, 1, moved, true);
  EXPECT_TRUE(messages->log.empty());
  EXPECT_DOUBLE_EQ(changed.Camber_Setting_Loaded, -2.0);
  EXPECT_DOUBLE_EQ(changed.Toe_Setting_Loaded, -0.4);
  EXPECT_DOUBLE_EQ(changed.Side_Extra_Loaded, 3.0);
  EXPECT_DOUBLE_EQ(changed.Wheel_Spacer_Loaded, 1.0);
  EXPECT_DOUBLE_EQ(changed.FIX_Extra[kFixtureRowRight][kFixtureColumnSpacer], 1.0);
  EXPECT_NEAR(changed.Track_Loaded / 2 + std::sin(-2.0 * kRadiansPerDegree) * 22.7 / 2, moved.FixtureHalfTrack, 1e-12);
  EXPECT_GT(Dist(Point(changed, 5), Point(r, 5)), 0.1);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Near(Fix(changed, 1, k), Fix(r, 1, k), 1e-9)) << "fixture point " << k;
  EXPECT_NEAR(Dist(Point(changed, 5), Point(changed, 2)), Dist(Point(r, 5), Point(r, 2)), 1e-9);
  EXPECT_NEAR(Dist(Point(changed, 2), Point(changed, 8)), Dist(Point(r, 2), Point(r, 8)), 1e-9);
  EXPECT_EQ(changed.FIXcoords[2], fixture[2]);  // the other side's fixture stays
  EXPECT_TRUE(Near(Point(changed, LeftTwin(5)), Point(r, LeftTwin(5)), 0.0));
}

TEST(FixtureComputation, BothArmsAreMeasuredAgainstTheFixturesReferenceValues) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r = FixtureCar();
  tRunner run;
  run(r, 1);
  const tFixtureArm upper = FixtureRun.UpperArm, lower = FixtureRun.LowerArm;
  ASSERT_TRUE(upper.Valid && lower.Valid);
  // The lower arm: pivots A and C 15 apart on one line, the joint B 14.5 out and 0.5 down.
  EXPECT_NEAR(lower.Base, 15.0, 1e-12);
  EXPECT_NEAR(lower.Perp, std::hypot(14.5, 0.5), 1e-12);
  EXPECT_NEAR(lower.FootOffset, 0.0, 1e-12);
  const std::array<double, 3> measured{lower.Perp, 0.0, 15.0};  // against references of 0
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(lower.Difference[k], -measured[k], 1e-12);
  // The shadow set holds each arm's foot offset and perpendicular.
  EXPECT_NEAR(r.FixtureShadowSet[kSlotLowerArm].Y, lower.Perp, 1e-12);
  EXPECT_NEAR(r.FixtureShadowSet[kSlotUpperArm].Y, upper.Perp, 1e-12);
  EXPECT_NEAR(r.FixtureShadowSet[kSlotUpperArm].X, -upper.FootOffset, 1e-12);

  const double values[] = {upper.Perp, upper.FootOffset, upper.Base, lower.Perp, lower.FootOffset, lower.Base};
  for (int j = 3; j <= 8; ++j) FixExtra(r, 1, j) = values[j - 3];
  run(r, 1);
  for (const tFixtureArm& arm : {FixtureRun.UpperArm, FixtureRun.LowerArm})
    for (double difference : arm.Difference) EXPECT_NEAR(difference, 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(FixExtra(r, 1, 5), upper.Base);  // the references stay in the record
  EXPECT_TRUE(messages->log.empty());
}

TEST(FixtureComputation, AnArmWithoutATriangleIsSaidOnceAndLeftWithoutValues) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r = FixtureCar();
  r.Points[6] = r.Points[4];  // upper pivots in one place
  tRunner()(r, 1);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "Geo_Fix  ComputePerpendicular has Base=0");
  EXPECT_EQ(r.FixtureShadowSet[kSlotUpperArm].X, -99.0);
  EXPECT_EQ(r.FixtureShadowSet[kSlotUpperArm].Y, -99.0);
  EXPECT_FALSE(FixtureRun.UpperArm.Valid);
  EXPECT_EQ(FixtureRun.UpperArm.Perp, -99.0);
  EXPECT_EQ(FixtureRun.UpperArm.Difference[0], -99.0);
  EXPECT_TRUE(FixtureRun.LowerArm.Valid);
}

TEST(FixtureComputation, AStrutHasNoUpperArm) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r = FixtureCar();
  r.MacPherson_Type = true;
  tRunner run;
  run(r, 1, {}, false, true, true);
  EXPECT_EQ(r.FixtureShadowSet[kSlotUpperArm].X, -99.0);
  EXPECT_EQ(r.FixtureShadowSet[kSlotUpperArm].Y, -99.0);
  EXPECT_FALSE(FixtureRun.UpperArm.Valid);
  EXPECT_EQ(FixtureRun.UpperArm.Difference[2], -99.0);
  // The report's upper arm runs from E to the arm's reference point, which is E itself.
  EXPECT_THAT(run.canvas.Texts(), testing::Contains("Upper A-Arm   0.000"));
  EXPECT_TRUE(messages->log.empty());
}

TEST(FixtureComputation, UndefinedWheelValuesAreTakenAsNone) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r = FixtureCar();
  r.Wheel_Offset_Unload = -99.0;
  CopyWheelValuesToFixture(r);
  tRunner()(r, 2);
  EXPECT_EQ(r.Wheel_Offset_Unload, 0.0);
  EXPECT_EQ(r.FIX_Extra[kFixtureRowLeft][kFixtureColumnOffset], 0.0);
  EXPECT_DOUBLE_EQ(r.Wheel_Offset_Loaded, 1.25);
}

TEST(FixtureComputation, OnlyABuildsFirstCallKeepsThePointSetForTheShadow) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord r = FixtureCar();
  tRunner run;
  run(r, 1);
  const auto kept = r.FixtureShadowSet;
  EXPECT_EQ(kept[kSlotMarker].X, 888.0);
  r.Points[5].Z += 1.0;
  run(r, 1, {}, false, false, true);  // a print or a display
  EXPECT_EQ(r.FixtureShadowSet, kept);
  EXPECT_EQ(FixtureRun.FixtureListing[2], "Repeat call with SideX=1");
  run(r, 1);
  EXPECT_NE(r.FixtureShadowSet, kept);
}
