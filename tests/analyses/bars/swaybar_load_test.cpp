// The U-bar's levers, rates and display frame on the U-bar sample solved by the
// kinematic solver, each checked against what physics gives independently: a torsion
// bar's rate, a lever on it, the moment of a unit force about the bar's axis, and a
// rigid turn that keeps distances.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/bars/swaybar_load.h"
#include "core/formatting.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace bars;
using report_testing::tSolvedTestCar;

namespace {

std::string Samples() { return ZARIRIZ_SAMPLES_SOURCE; }

t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }
t3Dpoint Cross(const t3Dpoint& a, const t3Dpoint& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X, 0};
}
double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
// A vector of no length would divide by zero and give NaN, so the points handed in must differ.
t3Dpoint Unit(const t3Dpoint& a) {
  const double d = std::sqrt(Dot(a, a));
  return {a.X / d, a.Y / d, a.Z / d, 0};
}
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::sqrt(Dot(Minus(a, b), Minus(a, b))); }

// The moment about the bar's axis of a unit force along the drop link, in body coordinates.
double LeverAboutAxis(const t3Dpoint& blade, const t3Dpoint& bar, const t3Dpoint& otherBar, const t3Dpoint& attach) {
  // Only the part of the moment along the axis counts. A blade 8 out along X from the bar, a link
  // along Z and an axis along Y give (8,0,0) x (0,0,1) = (0,-8,0), and its dot with (0,1,0) is -8:
  // a lever of 8. The sign is dropped, so the tests compare signs separately.
  return std::fabs(Dot(Cross(Minus(blade, bar), Unit(Minus(blade, attach))), Unit(Minus(otherBar, bar))));
}

}  // namespace

TEST(BarRates, TheDefaultsAreASteelTubeAndALeverOnItGivesRateOverArmSquared) {
  // Outer, inner and modulus are left at their defaults, which is what the textbook value below
  // puts to the test.
  tBarRates r;
  r.Length = 40.0;
  r.LeftArm = 8.0;
  r.RightArm = 10.0;
  ComputeBarRates(r);
  const double G = 1.2e7, pi = std::numbers::pi;
  // The torsion rate pi G (D^4 - d^4) / (32 L) with D = 1, d = 0.75 and L = 40: 1 - 0.3164 =
  // 0.6836, which gives about 20133 per radian. The comparison is of a ratio, so its tolerance is
  // relative.
  const double textbook = pi * G * (std::pow(1.0, 4) - std::pow(0.75, 4)) / (32.0 * 40.0);
  EXPECT_NEAR(r.Rate / textbook, 1.0, 1e-4);
  // A force F on a lever of length a twists the bar F a / k; its end moves a times that.
  for (const auto& [arm, rate] : {std::pair{r.LeftArm, r.LeftRate}, {r.RightArm, r.RightRate}}) {
    // The force cancels out: force / deflection is Rate / arm^2, so the arm of 8 must give Rate /
    // 64 and the arm of 10 Rate / 100.
    const double force = 50.0, twist = force * arm / r.Rate, deflection = arm * twist;
    EXPECT_NEAR(rate, force / deflection, 1e-9 * rate) << arm;
  }

  r.Inner = r.Outer;
  ComputeBarRates(r);
  EXPECT_EQ(r.Rate, 0.0);
  EXPECT_EQ(r.LeftRate, 0.0);
  EXPECT_EQ(r.RightRate, 0.0);

  // The wall is restored first, so that the zero arm is the only fault and the left rate can be
  // seen to survive it.
  r.Inner = 0.75;
  r.RightArm = 0.0;
  ComputeBarRates(r);
  EXPECT_GT(r.LeftRate, 0.0);
  EXPECT_EQ(RateText(r.RightRate), "Bad data");
  r.Length = 0.001;
  ComputeBarRates(r);
  for (const double rate : {r.Rate, r.LeftRate, r.RightRate}) EXPECT_EQ(RateText(rate), "Bad data");
}

TEST(SwaybarLoad, EachLinksLeverIsTheMomentOfAUnitForceAboutTheBarsAxis) {
  tSolvedTestCar car("DemoUbar.GEM", Samples());
  car.Compute(0.0, 0.0, 2.0);
  platform::ScopedScriptedMessages said;
  tSwaybarLoad load;
  ComputeSwaybarLoad(car.g(), false, load);
  EXPECT_TRUE(said->Messages().empty()) << said->Messages().front();
  const tSwaybarSide& r = load.Right;
  const tSwaybarSide& l = load.Left;
  // The axis runs from one half's bar point to the other's, so each side's lever needs a point of
  // the opposite side.
  EXPECT_NEAR(std::fabs(r.StaticFactor), LeverAboutAxis(r.StaticBlade, r.StaticBar, l.StaticBar, r.StaticAttach), 1e-9);
  EXPECT_NEAR(std::fabs(l.StaticFactor), LeverAboutAxis(l.StaticBlade, l.StaticBar, r.StaticBar, l.StaticAttach), 1e-9);
  EXPECT_NEAR(std::fabs(r.DynamicFactor),
              LeverAboutAxis(r.DynamicBlade, r.DynamicBar, l.DynamicBar, r.DynamicAttach), 1e-9);
  EXPECT_NEAR(std::fabs(l.DynamicFactor),
              LeverAboutAxis(l.DynamicBlade, l.DynamicBar, r.DynamicBar, l.DynamicAttach), 1e-9);
  // Rules out a factor of zero, for which the comparison of signs below would mean nothing.
  EXPECT_GT(std::fabs(r.StaticFactor), 0.1);
  EXPECT_EQ(r.StaticFactor > 0, r.DynamicFactor > 0) << "one jig frame, one sign";
  EXPECT_EQ(l.StaticFactor > 0, l.DynamicFactor > 0);
  // The sample's bar is symmetric: at design both sides are alike.
  EXPECT_NEAR(std::fabs(r.StaticFactor), std::fabs(l.StaticFactor), 1e-9);
  EXPECT_NEAR(r.StaticArm, l.StaticArm, 1e-9);
  // A tolerance of 0.0 asks for the very same number, not a near one.
  EXPECT_NEAR(load.BarLength, Distance(r.StaticBar, l.StaticBar), 0.0);
  EXPECT_EQ(load.Rates.Length, load.BarLength);
  EXPECT_EQ(load.Rates.RightArm, r.StaticArm);
  // The effect is a share of the link: between 0 and 1.
  for (const double e : {r.Effect, l.Effect}) {
    EXPECT_GE(e, 0.0);
    EXPECT_LE(e, 1.0 + 1e-12);
  }
}

TEST(SwaybarLoad, AtDesignBothStatesAgreeAndALinkOfNoLengthHasNoEffect) {
  tSolvedTestCar car("DemoUbar.GEM", Samples());
  auto g = car.g();
  for (int n = 0; n < static_cast<int>(g.Points.size()); ++n) {
    g.CurrentPoints[static_cast<std::size_t>(n)] = g.Points[static_cast<std::size_t>(n)];
    // The record keeps the design points above 100 mirrored, while the current ones have their
    // true side: a design Y of 20 becomes a current Y of -20. Without the turn of sign the left
    // half would lie on the right.
    if (n > 100) g.CurrentPoints[static_cast<std::size_t>(n)].Y = -g.Points[static_cast<std::size_t>(n)].Y;
  }
  tSwaybarLoad load;
  ComputeSwaybarLoad(g, false, load);
  for (const tSwaybarSide* s : {&load.Right, &load.Left}) {
    EXPECT_NEAR(s->StaticArm, s->DynamicArm, 1e-12);
    EXPECT_NEAR(s->StaticPerp, s->DynamicPerp, 1e-12);
    EXPECT_NEAR(s->StaticFactor, s->DynamicFactor, 1e-9);
  }
  // Both ends of the right static link now coincide. A share of no length cannot be had, and -99
  // stands for it, as it does for a ratio with a zero divisor.
  g.Points[36] = g.Points[35];
  ComputeSwaybarLoad(g, false, load);
  EXPECT_EQ(load.Right.Effect, -99.0);
  EXPECT_NE(EffectTexts(load)[0].find("Effective angle " + RealToText15(-99.0)), std::string::npos);
  EXPECT_EQ(FactorRatio(3.0, 0.0), -99.0);
  EXPECT_EQ(FactorRatio(3.0, 6.0), 50.0);
}

TEST(SwaybarLoad, TheVehicleFrameTurnsRigidlyAboutTheRotationPointAndIsNothingAtRest) {
  tSolvedTestCar car("DemoUbar.GEM", Samples());
  car.Compute(0.0, 0.0, 0.0);
  auto g = car.g();
  // With no ride, roll or pitch the turn into the vehicle frame changes nothing, so both drawings
  // must have the same geometry.
  g.Current_Ride = g.Current_Roll = g.Current_Pitch = 0.0;
  tSwaybarLoad track, vehicle;
  ComputeSwaybarLoad(g, false, track);
  ComputeSwaybarLoad(g, true, vehicle);
  EXPECT_EQ(VectorToText10(vehicle.Right.ShownBlade), VectorToText10(track.Right.ShownBlade));
  tDrawingUnit u1, u2;
  u1.Init(false), u2.Init(false);
  platform::RecordingCanvas a(800, 600), b(800, 600);
  DrawSwaybarThreeViews(track, 0, 100, u1, a);
  DrawSwaybarThreeViews(vehicle, 0, 100, u2, b);
  // The loop below reads both lists by one index, so unequal lengths must end the test here.
  ASSERT_EQ(a.calls.size(), b.calls.size());
  int differ = 0;
  for (std::size_t k = 0; k < a.calls.size(); ++k) differ += a.calls[k] != b.calls[k];
  EXPECT_EQ(differ, 2) << "only the caption and the ground it is written on";
  const auto texts = b.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Vehicle Frame of Reference"), 1);

  tSwaybarLoad turned;
  turned.Roll = 3.0 / 180.0 * std::numbers::pi;
  turned.Pitch = -1.5 / 180.0 * std::numbers::pi;
  turned.RotationPoint = {2.0, 0.5, 9.0, 0};
  // The last point lies only about 2 from the rotation point, where a turn moves it least. Equal
  // distances alone would also hold if nothing turned, hence the second check that each point
  // moved.
  for (const t3Dpoint& p : {t3Dpoint{10, 20, 5, 0}, t3Dpoint{-4, -25, 12, 0}, t3Dpoint{0, 0.2, 9.1, 0}}) {
    const t3Dpoint q = TransformToVehicle(turned, p, false);
    EXPECT_NEAR(Distance(q, turned.RotationPoint), Distance(p, turned.RotationPoint), 1e-9);
    EXPECT_GT(Distance(q, p), 1e-3) << "it turned";
  }
}
