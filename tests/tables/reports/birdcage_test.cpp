// The bird cage of a solid axle: drive angle, fore-aft steer, swing arm and index rate of
// a side's instant centre, the roll steer of the axle, the static centre where the links
// meet, and the side view of the links.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "core/formatting.h"
#include "geometry/point_access.h"
#include "platform/recording_canvas.h"
#include "tables/reports/birdcage_analysis.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace report_testing;

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// A symmetric axle: lower link A (X 30, Z 8) to E (X 0, Z 6), upper link T (30, 16) to
// S (0, 18), hub at (0, 12), static and solved alike; the solver's centres at (60, 14).
TSuspensionGeometryRecord Axle() {
  TSuspensionGeometryRecord g = ModelRecord("Axle.gem");
  g.RearAxle_Type = true;
  g.Track_Loaded = g.Track_Unload = 58;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 25;
  const std::pair<int, tGeoPoint> points[] = {{1, {30, 20, 8}},  {5, {0, 22, 6}},   {8, {0, 22, 18}},
                                              {9, {30, 20, 16}}, {10, {0, 29, 12}}, {13, {0, 29, 0}}};
  for (const auto& [n, p] : points) {
    g.Points[n] = g.Points[LeftTwin(n)] = p;
    g.CurrentPoints[n] = p;
    g.CurrentPoints[LeftTwin(n)] = {p.X, -p.Y, p.Z};
  }
  g.SpecialPoints400[2] = {60, 0, 14, 0};
  g.SpecialPoints500[1] = {60, 0, 14, 0};
  return g;
}

}  // namespace

TEST(BirdcagePosition, ACentreAtHubHeightGivesNoDriveAngleAndNoForeAftSteer) {
  const tBirdcagePosition behind = BirdcagePosition(60, 12, 0, 12, 58, true);
  EXPECT_EQ(behind.DriveAngle, 0.0);
  EXPECT_EQ(behind.SteerPerRide, 0.0);
  EXPECT_EQ(behind.SteerPerRoll, 0.0);
  EXPECT_DOUBLE_EQ(behind.SwingArm, 60.0);
  EXPECT_DOUBLE_EQ(behind.IndexPerRide, -std::atan(1.0 / 60) * kDegrees);
  // Ahead of the hub the angles take the other quadrant, as the rule of the angle gives.
  const tBirdcagePosition ahead = BirdcagePosition(-60, 12, 0, 12, 58, true);
  EXPECT_DOUBLE_EQ(ahead.DriveAngle, 180.0);
  EXPECT_NEAR(ahead.IndexPerRide, -(180.0 - std::atan(1.0 / 60) * kDegrees), 1e-9);
  // A centre at the hub's X gives no arm to steer about: the mark, never an infinity.
  const tBirdcagePosition over = BirdcagePosition(0, 20, 0, 12, 58, false);
  EXPECT_EQ(over.SteerPerRide, -99.0);
  EXPECT_EQ(over.SteerPerRoll, -99.0);
  EXPECT_DOUBLE_EQ(over.DriveAngle, 270.0);
}

TEST(BirdcageRollSteer, ASymmetricAxleSteersTwiceOneSide) {
  const tBirdcagePosition left = BirdcagePosition(60, 14, 0, 12, 58, false);
  const tBirdcagePosition right = BirdcagePosition(60, 14, 0, 12, 58, true);
  EXPECT_DOUBLE_EQ(left.SteerPerRoll, -right.SteerPerRoll);
  EXPECT_DOUBLE_EQ(left.SteerPerRoll, 2.0 / 60 * 58 * std::numbers::pi / 360);
  double steer = 0.0, angle = 0.0;
  BirdcageRollSteer(left, right, 58, steer, angle);
  EXPECT_DOUBLE_EQ(steer, 2 * left.SteerPerRoll);
  EXPECT_DOUBLE_EQ(angle, std::atan(2 * left.SteerPerRoll / 58) * kDegrees);
}

TEST(Birdcage, TheStaticCentreIsWhereTheLinksMeetAndTheDynamicTheSolvers) {
  const TSuspensionGeometryRecord g = Axle();
  const tBirdcageResults r = ComputeBirdcage(g);
  // Lower link through (30, 8) and (0, 6), upper through (30, 16) and (0, 18): they meet
  // at X 90, Z 12, the height of the hub: no drive angle and no fore-aft steer.
  for (const tBirdcagePosition* p : {&r.LeftStatic, &r.RightStatic}) {
    EXPECT_NEAR(p->CentreX, 90.0, 1e-9);
    EXPECT_NEAR(p->CentreZ, 12.0, 1e-9);
    EXPECT_NEAR(p->DriveAngle, 0.0, 1e-9);
    EXPECT_NEAR(p->SteerPerRide, 0.0, 1e-12);
  }
  EXPECT_NEAR(r.RollSteerStatic, 0.0, 1e-12);
  // The solver's centre two above the hub: the axle end steers, and the axle twice as much.
  EXPECT_EQ(r.RightDynamic.CentreZ, 14.0);
  EXPECT_NEAR(r.RightDynamic.DriveAngle, -std::atan(2.0 / 60) * kDegrees, 1e-9);
  EXPECT_NEAR(r.RollSteerDynamic, 2 * r.LeftDynamic.SteerPerRoll, 1e-12);
  EXPECT_GT(r.RollSteerDynamic, 0.0);
  const tBirdcageTexts t = BirdcageTexts(r);
  EXPECT_EQ(t.Cells[3][3], R10(60.0));
  EXPECT_EQ(t.Cells[0][3], R10(90.0));
  EXPECT_EQ(t.RollDynSteerDeg, R10(r.RollSteerDynamicAngle) + " degrees");
}

TEST(Birdcage, EachSideIsDrawnStaticInBlackAndDynamicInRed) {
  platform::ScopedScriptedMessages messages;
  const TSuspensionGeometryRecord g = Axle();
  const tBirdcageResults r = ComputeBirdcage(g);
  tDrawingUnit unit;
  unit.Init(false);
  for (bool right : {false, true}) {
    platform::RecordingCanvas canvas(600, 150);
    DrawBirdcageSide(g, r, right, unit, canvas);
    const auto texts = canvas.Texts();
    EXPECT_THAT(texts, testing::Contains(right ? "Right side" : "Left side"));
    EXPECT_THAT(texts, testing::Contains("Static  " + RealToTrimmedText10(r.RightStatic.DriveAngle) + " degrees"));
    EXPECT_THAT(texts, testing::Contains("Dynamic " + RealToTrimmedText10(r.RightDynamic.DriveAngle) + " degrees"));
    // The links at width 3, static then dynamic; the lines to the centres at width 1.
    EXPECT_EQ(
        std::ranges::count_if(canvas.calls, [](const std::string& c) { return c.ends_with("pen=0,0,0/3/Solid"); }), 2);
    EXPECT_EQ(
        std::ranges::count_if(canvas.calls, [](const std::string& c) { return c.ends_with("pen=255,0,0/3/Solid"); }),
        2);
    // The hub is on screen, about the right hub centre.
    const auto hub = unit.MapPoint(tDrawingUnit::tView::Side, {0, 29, 12});
    EXPECT_TRUE(hub.Inside);
  }
  EXPECT_TRUE(messages->log.empty());
}
