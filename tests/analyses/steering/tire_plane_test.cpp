// The steering axis measured in the chassis, in the tire plane and in the spinning tire:
// on the double A-arm test car at its static position and with its wheel rolled, and on
// a hand-made upright that already stands in its tire plane.

#include <gmock/gmock.h>

#include "analyses/steering/tire_plane.h"
#include "tests/analyses/steering/steering_fixture.h"

using namespace steering_testing;
using steering::MeasureSteerAxis;
using steering::RolledAngle;
using steering::tTirePlaneAnalysis;
using steering::tTirePlaneResult;

namespace {

void ExpectSameAxis(const steering::tAxisOnGround& a, const steering::tAxisOnGround& b, double tolerance) {
  EXPECT_NEAR(a.Caster, b.Caster, tolerance);
  EXPECT_NEAR(a.Kingpin, b.Kingpin, tolerance);
  EXPECT_NEAR(a.Trail, b.Trail, tolerance);
  EXPECT_NEAR(a.Offset, b.Offset, tolerance);
}

}  // namespace

TEST(TirePlane, AxisOnTheGroundAndTheRolledAngle) {
  const steering::tAxisOnGround leaning = MeasureSteerAxis(Pt(1, 25, 5), Pt(-1, 24, 15), 0.0, Pt(0, 30, 0));
  EXPECT_NEAR(leaning.Caster, -std::atan(0.2) * 180 / std::numbers::pi, 1e-12);
  EXPECT_NEAR(leaning.Kingpin, std::atan(0.1) * 180 / std::numbers::pi, 1e-12);
  EXPECT_NEAR(leaning.GroundX, 2.0, 1e-12);
  EXPECT_NEAR(leaning.GroundY, 25.5, 1e-12);
  EXPECT_NEAR(leaning.Trail, -2.0, 1e-12);
  EXPECT_NEAR(leaning.Offset, 4.5, 1e-12);
  // An axis with no height stands for a vertical one through the lower joint.
  const steering::tAxisOnGround flat = MeasureSteerAxis(Pt(1, 25, 5), Pt(4, 20, 5), 0.0, Pt(0, 30, 0));
  EXPECT_EQ(std::vector<double>({flat.Caster, flat.Kingpin, flat.GroundX, flat.GroundY}),
            std::vector<double>({0.0, 0.0, 1.0, 25.0}));

  struct Case {
    double chord, radius, angle;
  } cases[] = {{0.0, 11.0, 0.0},    {11.0, 11.0, 60.0},   {-11.0, 11.0, -60.0}, {22.0, 11.0, 180.0},
               {22.1, 11.0, -99.0}, {-30.0, 11.0, -99.0}, {0.0, 0.001, -99.0},  {1.0, 0.0, -99.0}};
  for (const Case& c : cases) EXPECT_NEAR(RolledAngle(c.chord, c.radius), c.angle, 1e-9) << c.chord << " " << c.radius;
}

TEST(TirePlane, AtTheStaticPositionTheSpinningTireIsTheTirePlane) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  tTirePlaneAnalysis a;
  tTirePlaneResult sides[2];
  for (const bool right : {true, false}) {
    const tTirePlaneResult& r = sides[right ? 0 : 1] = a.Analyse(car.g(), right);
    SCOPED_TRACE(right ? "right" : "left");
    EXPECT_NEAR(r.SpinAngle, 0.0, 1e-9);
    ASSERT_TRUE(r.Spinning.Formed);
    ExpectSameAxis(r.TirePlane.Axis, r.Spinning.Axis, 1e-6);
    EXPECT_NEAR(r.CasterChange, 0.0, 1e-6);
    // The chassis column is the current axis, its trail to the static contact point.
    const t3Dpoint C = TrueDesignPoint(car.g(), right ? 13 : 113);
    ExpectSameAxis(r.Chassis.Axis,
                   MeasureSteerAxis(SolvedPoint(car.g(), right ? 2 : 102), SolvedPoint(car.g(), right ? 5 : 105),
                                    SolvedPoint(car.g(), right ? 13 : 113).Z, C),
                   0.0);
    // ... and the solver's own caster and kingpin, trail and offset (which the solver gives
    // the left side as if it stood on the right).
    const std::vector<double>& v = car.g().Results_Vector;
    const std::size_t k = right ? 0 : 1;
    const double sign = right ? 1.0 : -1.0;
    EXPECT_NEAR(r.Chassis.Axis.Caster, v[52 + k], 1e-9);
    EXPECT_NEAR(r.Chassis.Axis.Trail, v[54 + k], 1e-9);
    EXPECT_NEAR(r.Chassis.Axis.Kingpin, sign * v[56 + k], 1e-9);
    EXPECT_NEAR(r.Chassis.Axis.Offset, sign * v[58 + k], 1e-9);
  }
  EXPECT_EQ(a.Solves(), 4);
  // A car whose two sides are equal: the same casters and trails, mirrored kingpins and offsets.
  for (const auto column : {&tTirePlaneResult::Chassis, &tTirePlaneResult::TirePlane, &tTirePlaneResult::Spinning}) {
    const steering::tAxisOnGround &R = (sides[0].*column).Axis, &L = (sides[1].*column).Axis;
    EXPECT_NEAR(L.Caster, R.Caster, 1e-6);
    EXPECT_NEAR(L.Trail, R.Trail, 1e-6);
    EXPECT_NEAR(L.Kingpin, -R.Kingpin, 1e-6);
    EXPECT_NEAR(L.Offset, -R.Offset, 1e-6);
  }
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(TirePlane, ARolledWheelTurnsTheAxisByItsSpin) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  const double R = car.g().Tire_Diameter_Loaded / 2.0;
  const tGeoPoint C = car.g().CurrentPoints[13];
  struct Case {
    double dx, spin;
  } cases[] = {{R, 60.0}, {-R, -60.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    car.g().CurrentPoints[12] = {C.X + c.dx, C.Y, C.Z};
    tTirePlaneAnalysis a;
    const tTirePlaneResult& r = a.Analyse(car.g(), true);
    EXPECT_NEAR(r.SpinAngle, c.spin, 1e-9);
    // Turning the upright about its level lateral spin axis turns the axis's side view alike.
    EXPECT_NEAR(std::fabs(r.CasterChange), 60.0, 1e-4);
    EXPECT_GT(std::fabs(r.Spinning.Axis.Trail - r.TirePlane.Axis.Trail), 1.0);
  }

  // A chord longer than the tire's diameter: no spin, no spinning frame.
  car.g().CurrentPoints[12] = {C.X + 2.5 * R, C.Y, C.Z};
  tTirePlaneAnalysis a;
  const tTirePlaneResult& r = a.Analyse(car.g(), true);
  EXPECT_EQ(r.SpinAngle, -99.0);
  EXPECT_FALSE(r.Spinning.Formed);
  EXPECT_EQ(r.CasterChange, -99.0);
  EXPECT_EQ(a.Solves(), 1);
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(TirePlane, AnUprightInItsTirePlaneStaysWhereItIs) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = UprightCorners();
  // The hub straight over the contact at the tire's radius, its axis level and lateral;
  // the steering axis leaning back and in.
  g.Points[2] = {1, 25, 5}, g.Points[5] = {-1, 24, 15};
  g.Points[10] = {0, 30, 11}, g.Points[11] = {0, 35, 11}, g.Points[13] = {0, 30, 0};
  for (const int n : {2, 5, 10, 11, 12, 13}) g.CurrentPoints[n] = g.Points[n];
  g.CurrentPoints[12] = g.Points[13];
  tTirePlaneAnalysis a;
  const tTirePlaneResult& r = a.Analyse(g, true);
  ExpectSameAxis(r.TirePlane.Axis, MeasureSteerAxis(Pt(1, 25, 5), Pt(-1, 24, 15), 0.0, Pt(0, 30, 0)), 1e-6);
  EXPECT_NEAR(r.Camber, 0.0, 1e-12);
  EXPECT_NEAR(r.Toe, 0.0, 1e-12);
  EXPECT_NEAR(r.CasterChange, 0.0, 1e-6);

  // A hub axis of no length has neither camber nor toe.
  g.CurrentPoints[11] = g.CurrentPoints[10];
  const tTirePlaneResult& degenerate = a.Analyse(g, true);
  EXPECT_EQ(degenerate.Camber, -99.0);
  EXPECT_EQ(degenerate.Toe, -99.0);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}
