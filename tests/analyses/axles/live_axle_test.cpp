// A live axle's spring forces shared between its tyres and its spring displacement: the
// beam's statics hold for any values, the springs' places decide the shares as a beam
// on two supports does, the estimates come out as hand-worked, and a solved axle's
// springs are read as displacements (nothing of an axle that did not close).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analyses/axles/live_axle.h"
#include "geometry/display_options.h"
#include "platform/scripted_messages.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace axles;

namespace {

tLiveAxleValues Values(double tl, double tr, double sl, double sr, double kl, double kr, double ml, double mr,
                       double dl, double dr) {
  tLiveAxleValues v;
  v.TrackLeft = tl, v.TrackRight = tr, v.SpanLeft = sl, v.SpanRight = sr;
  v.RateLeft = kl, v.RateRight = kr, v.RatioLeft = ml, v.RatioRight = mr, v.DispLeft = dl, v.DispRight = dr;
  return v;
}

// A computed Panhard axle: contact points at +-30, springs at +-20, rod from the axle at
// (Y 10, Z 8) to the chassis at (Y -10, Z 12).
TSuspensionGeometryRecord PanhardAxle() {
  TSuspensionGeometryRecord r;
  r.Suspension_File_Name = "live.gem";
  r.RearAxle_Type = true;
  r.CurrentPoints[13] = {0, 30, 0};
  r.CurrentPoints[113] = {0, -30, 0};
  r.CurrentPoints[28] = {0, 20, 6};
  r.CurrentPoints[128] = {0, -22, 6};
  r.CurrentPoints[71] = {0, 10, 8};
  r.CurrentPoints[72] = {0, -10, 12};
  r.RightSpring.SetSimpleRate(200);
  r.LeftSpring.SetSimpleRate(150);
  r.Results_Vector[19] = 0.8;
  r.Results_Vector[20] = 0.7;
  r.Measured.SpringLength = {1.5, -0.5};  // right, left
  r.Measured.TireLoad = {400, 300};
  r.Tire_Diameter_Loaded = 26;
  r.Tire_Diameter_Unload = 25;
  return r;
}

}  // namespace

TEST(LiveAxleForces, TheTyreLoadsBalanceTheSpringForcesAndTheirMomentsForAnyValues) {
  const tLiveAxleValues table[] = {
      Values(30, 30, 20, 20, 200, 200, 0.8, 0.8, 1, 1),
      Values(31, 29, 18, 23, 150, 210, 0.7, 0.9, -0.5, 2),
      Values(25, 35, 30, 10, 90, 400, 1.1, 0.6, 3, -1),
      Values(30, 30, 40, 40, 100, 100, 1, 1, 1, 2),
  };
  for (const auto& v : table) {
    const tLiveAxleForces f = ShareSpringForces(v);
    EXPECT_NEAR(f.SpringLeft, v.DispLeft * v.RateLeft * v.RatioLeft * v.RatioLeft, 1e-12);
    EXPECT_NEAR(f.WheelLeft + f.WheelRight, -(f.SpringLeft + f.SpringRight), 1e-9);
    EXPECT_NEAR(f.WheelLeft * -v.TrackLeft + f.WheelRight * v.TrackRight,
                -(f.SpringLeft * -v.SpanLeft + f.SpringRight * v.SpanRight), 1e-9);
  }
  // Symmetric: each tyre carries its own spring.
  const tLiveAxleForces sym = ShareSpringForces(Values(30, 30, 20, 20, 100, 100, 1, 1, 2, 2));
  EXPECT_NEAR(sym.WheelLeft, -200.0, 1e-9);
  EXPECT_NEAR(sym.WheelRight, -200.0, 1e-9);
  // Springs right over the contact points: nothing goes across.
  const tLiveAxleForces over = ShareSpringForces(Values(28, 31, 28, 31, 100, 150, 0.9, 0.7, 2, -1));
  EXPECT_NEAR(over.WheelLeft, -over.SpringLeft, 1e-9);
  EXPECT_NEAR(over.WheelRight, -over.SpringRight, 1e-9);
  // No track between the supports: no share.
  const tLiveAxleForces none = ShareSpringForces(Values(-10, 10, 5, 5, 100, 100, 1, 1, 1, 1));
  EXPECT_EQ(none.WheelLeft, -99.0);
  EXPECT_EQ(none.WheelRight, -99.0);
}

TEST(LiveAxleForces, ThePanhardLineHeightOverEachContactAndTheStoredShareAgree) {
  const TSuspensionGeometryRecord r = PanhardAxle();
  const tLiveAxleValues v = LoadLiveAxleValues(r);
  EXPECT_EQ(v.TrackLeft, 30.0);
  EXPECT_EQ(v.SpanLeft, 22.0);
  EXPECT_EQ(v.RadiusLeft, 12.5);
  EXPECT_EQ(v.DispRight, 1.5);
  // The rod's line z = 10 - 0.2 y.
  EXPECT_NEAR(PanhardHeight(v, -30), 16.0, 1e-12);
  EXPECT_NEAR(PanhardHeight(v, 30), 4.0, 1e-12);
  EXPECT_TRUE(IsPanhardAxle(r));
  platform::ScopedScriptedMessages said;
  const tLiveAxleCoefs c = ComputeLiveAxleCoefs(r, false);
  EXPECT_TRUE(said->Messages().empty());
  EXPECT_NEAR(c.PanhardLeft, 16.0, 1e-12);
  EXPECT_NEAR(c.PanhardRight, 4.0, 1e-12);
  // By hand: FL = -0.5 * 150 * 0.49 = -36.75, FR = 1.5 * 200 * 0.64 = 192.
  EXPECT_NEAR(c.TireLoadLeft, -(-36.75 * 52 + 192 * 10) / 60, 1e-9);
  EXPECT_NEAR(c.TireLoadRight, -(-36.75 * 8 + 192 * 50) / 60, 1e-9);

  tLiveAxleValues upright = v;
  upright.I.Y = upright.J.Y;
  EXPECT_EQ(PanhardHeight(upright, 0), -99.0);
}

TEST(LiveAxleForces, TheListingSaysItsWorkingInFourBoxesInOrder) {
  platform::ScopedScriptedMessages said;
  ComputeLiveAxleCoefs(PanhardAxle(), true);
  ASSERT_EQ(said->Messages().size(), 4u);
  const char* heads[4] = {"Tires  ", "Track ", "Spring Span ", "Test Disp   "};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(said->Messages()[k].rfind(std::string("Geo_VehDyn  ComputeLiveAxleCoefs\n") + heads[k], 0), 0u)
        << said->Messages()[k];
  // Jack: -(12 - 8) / (-10 - 10) = 0.2.
  EXPECT_NE(said->Messages()[0].find("Jack        0.200"), std::string::npos) << said->Messages()[0];
}

namespace {

// The springs' displacements and ratios and their spans, as read from a solved axle.
tAxleDisplacement Springs(double dRight, double mRight, double dLeft, double mLeft, double yRight, double yLeft) {
  tAxleDisplacement d;
  d.SpringRight = dRight, d.RatioRight = mRight, d.SpringLeft = dLeft, d.RatioLeft = mLeft;
  d.SpanRight = yRight, d.SpanLeft = yLeft;
  EstimateAxleMotion(d);
  return d;
}

}  // namespace

TEST(LiveAxleDisplacement, RollAndRideEstimatesAsWorkedByHand) {
  // Equal reduced displacements (2 / 0.5 = 3 / 0.75 = 4): no roll, ride 4.
  const tAxleDisplacement level = Springs(2, 0.5, 3, 0.75, 12, 10);
  EXPECT_NEAR(level.EstimatedRoll, 0.0, 1e-12);
  EXPECT_NEAR(level.ArctanRoll, 0.0, 1e-12);
  EXPECT_NEAR(level.EstimatedRide, 4.0, 1e-12);

  // z_R - z_L = 25 - 5 = 20 = Y_R + Y_L.
  const tAxleDisplacement steep = Springs(12.5, 0.5, 2.5, 0.5, 10, 10);
  EXPECT_NEAR(steep.EstimatedRoll, -57.29578, 1e-5);
  EXPECT_NEAR(steep.ArctanRoll, -45.0, 1e-9);
  EXPECT_NEAR(steep.EstimatedRide, 15.0, 1e-12) << "symmetric springs: the mean";

  // A zero ratio or no span estimates nothing.
  for (const auto& d : {Springs(1, 0, 1, 0.5, 10, 10), Springs(1, 0.5, 1, 0.5, 10, -10)}) {
    EXPECT_EQ(d.EstimatedRoll, -99.0);
    EXPECT_EQ(d.ArctanRoll, -99.0);
    EXPECT_EQ(d.EstimatedRide, -99.0);
  }
}

TEST(LiveAxleDisplacement, ReadsTheSpringsDisplacementsAndNothingOfAnAxleThatDidNotClose) {
  const auto solvedAt = [](double ride, bool absolute) {
    DisplayOptions.AuxLength = absolute;
    report_testing::tSolvedTestCar car("FourLinkNoLatDemo.gem", ZARIRIZ_SAMPLES_SOURCE);
    car.Compute(ride, ride);
    DisplayOptions.AuxLength = false;
    const tSolvedPosition solved(car.g());
    const tAxleDisplacement d = ComputeAxleDisplacement(car.g());
    return std::pair{d, solved.BothClosed() ? solved.Corner(true)->Member(tMember::Spring) : std::nullopt};
  };
  const auto [d, spring] = solvedAt(1.0, false);
  ASSERT_TRUE(spring);
  EXPECT_DOUBLE_EQ(d.SpringRight, spring->Displacement);
  EXPECT_NE(d.EstimatedRide, -99.0);
  // The display of absolute member lengths changes nothing read.
  const tAxleDisplacement shown = solvedAt(1.0, true).first;
  EXPECT_DOUBLE_EQ(shown.SpringRight, d.SpringRight);
  EXPECT_DOUBLE_EQ(shown.EstimatedRide, d.EstimatedRide);
  // Far beyond its links' reach the axle does not close: nothing solved is read.
  const auto [open, none] = solvedAt(10.0, false);
  ASSERT_FALSE(none);
  for (const double v : {open.SpringRight, open.SpringLeft, open.TravelRight, open.SpanLeft, open.TrackRight,
                         open.EstimatedRide})
    EXPECT_EQ(v, -99.0);
}

TEST(LiveAxleForces, AnAxleThatDidNotCloseGivesNoTrackRodHeightOrTyreLoad) {
  report_testing::tSolvedTestCar closed("four_link_panhard_rear.gem"), open("four_link_panhard_rear.gem");
  closed.Compute(0.0, 0.0);
  // Far beyond its links' reach the axle does not close.
  open.Compute(40.0, 40.0);
  ASSERT_TRUE(IsPanhardAxle(open.g()));
  ASSERT_TRUE(tSolvedPosition(closed.g()).BothClosed());
  ASSERT_FALSE(tSolvedPosition(open.g()).Closed(true));

  const tLiveAxleCoefs shut = ComputeLiveAxleCoefs(closed.g(), false);
  for (const double v : {shut.PanhardLeft, shut.PanhardRight, shut.TireLoadLeft, shut.TireLoadRight})
    EXPECT_NE(v, -99.0);
  const tLiveAxleValues v = LoadLiveAxleValues(open.g());
  for (const double x : {v.TrackLeft, v.TrackRight, v.SpanLeft, v.SpanRight}) EXPECT_EQ(x, -99.0);
  const tLiveAxleCoefs c = ComputeLiveAxleCoefs(open.g(), false);
  for (const double x : {c.PanhardLeft, c.PanhardRight, c.TireLoadLeft, c.TireLoadRight}) EXPECT_EQ(x, -99.0);
  // A track typed over the N/A still finds no rod to measure.
  tLiveAxleValues typed = v;
  typed.TrackLeft = typed.TrackRight = 30.0;
  EXPECT_EQ(PanhardHeight(typed, 30.0), -99.0);
}
