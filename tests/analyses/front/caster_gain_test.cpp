// Caster and kingpin gain over the lower A-arm's swing, on the double A-arm test car and
// checked against the project's solver at its ride positions.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/front/caster_gain.h"
#include "geometry/geometry_record.h"
#include "geometry/result_variables.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::IsEmpty;

double Result(const TSuspensionGeometryRecord& g, const std::string& name) {
  for (int k = 0; k < kResultVariableCount; ++k)
    if (GetResultVariableName(k) == name) return g.Results_Vector.at(static_cast<std::size_t>(k));
  ADD_FAILURE() << name;
  return 0.0;
}
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
t3Dpoint Solved(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.CurrentPoints.at(static_cast<std::size_t>(n));
  return {p.X, p.Y, p.Z, 0};
}

// The lower angle that puts the dialog's lower ball joint on `target`, by golden section.
double AngleReaching(tCasterGain& gain, const t3Dpoint& target) {
  double a = -40.0, b = 40.0;
  const double r = (std::sqrt(5.0) - 1.0) / 2.0;
  const auto miss = [&](double angle) {
    gain.SetLower(angle);
    return Distance(gain.LowerBJ, target);
  };
  for (int i = 0; i < 200 && b - a > 1e-12; ++i) {
    const double c = b - r * (b - a), d = a + r * (b - a);
    (miss(c) < miss(d) ? b : a) = miss(c) < miss(d) ? d : c;
  }
  gain.SetLower((a + b) / 2);
  return (a + b) / 2;
}

}  // namespace

TEST(CasterGain, AtTheDesignAndAtEachRideTheGainMatchesTheSolversCasterAndKingpin) {
  report_testing::tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
  car.Compute(0.0, 0.0);
  tCasterGain gain;
  gain.Load(car.g(), false);
  ASSERT_TRUE(gain.Valid);
  EXPECT_NEAR(gain.Caster, Result(car.g(), "Caster Right"), 1e-6);
  EXPECT_NEAR(gain.Kingpin, Result(car.g(), "Kingpin Angle Right"), 1e-6);
  // The solver at a ride: its lower ball joint, taken into the chassis frame (the chassis
  // moves straight up and down), is reached by one lower-arm angle, which gives its angles.
  const t3Dpoint designA = gain.A;
  for (const double ride : {-2.0, -1.0, 1.0, 2.0}) {
    car.Compute(ride, ride);
    const TSuspensionGeometryRecord& g = car.g();
    const t3Dpoint a = Solved(g, 1), b = Solved(g, 2);
    const t3Dpoint target{b.X - a.X + designA.X, b.Y - a.Y + designA.Y, b.Z - a.Z + designA.Z, 0};
    AngleReaching(gain, target);
    ASSERT_LT(Distance(gain.LowerBJ, target), 1e-6) << ride;
    ASSERT_TRUE(gain.Valid) << ride;
    EXPECT_NEAR(gain.Caster, Result(g, "Caster Right"), 1e-4) << ride;
    EXPECT_NEAR(gain.Kingpin, Result(g, "Kingpin Angle Right"), 1e-4) << ride;
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(CasterGain, TheSweepKeepsTheBallJointsApartAndMirrorsOnTheOtherSide) {
  report_testing::tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
  tCasterGain right, left;
  right.Load(car.g(), false);
  left.Load(car.g(), true);
  EXPECT_EQ(right.SweepFirst(), -30);
  EXPECT_EQ(right.SweepLast(), 30);  // 61 steps
  int valid = 0;
  for (int i = -30; i <= 30; ++i) {
    const tCasterGain::tStep& s = right.Step(i);
    if (!s.Valid) continue;
    ++valid;
    EXPECT_NEAR(Distance(s.Lower, s.Upper), right.DesignDistance, 1e-3) << i;
    EXPECT_NEAR(left.Step(i).Caster, s.Caster, 1e-9) << i;
    EXPECT_NEAR(left.Step(i).Kingpin, s.Kingpin, 1e-9) << i;
  }
  EXPECT_GT(valid, 40);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(CasterGain, TheRangeTakesOnlyItsBoundsAndSweepsWholeDegrees) {
  report_testing::tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
  tCasterGain gain;
  gain.Load(car.g(), false);
  EXPECT_FALSE(gain.SetMinimum(-90.0));
  EXPECT_FALSE(gain.SetMinimum(0.5));
  EXPECT_FALSE(gain.SetMaximum(-0.5));
  EXPECT_FALSE(gain.SetMaximum(90.5));
  EXPECT_EQ(gain.Minimum, -30.0);
  ASSERT_TRUE(gain.SetMinimum(-10.5));
  ASSERT_TRUE(gain.SetMaximum(10.5));
  EXPECT_EQ(gain.SweepFirst(), -10);  // halves to even
  EXPECT_EQ(gain.SweepLast(), 10);
  EXPECT_FALSE(gain.Step(-11).Valid);
  EXPECT_TRUE(gain.Step(10).Valid);
  // A vertical line reads 0; a level one 90 or 270.
  EXPECT_EQ(GainAngle(0.0, 5.0), 0.0);
  EXPECT_EQ(GainAngle(1.0, 0.0), 90.0);
  EXPECT_EQ(GainAngle(-1.0, 0.0), 270.0);
  EXPECT_EQ(GainAngle(0.0, 0.0), 0.0);
  // Both drawings, with the current position's values on the plot.
  for (const tGainView view : {tGainView::Caster, tGainView::Kingpin}) {
    platform::RecordingCanvas arms(400, 300), plot(400, 300);
    gain.DrawArms(view, 100.0, false, arms);
    gain.DrawPlot(view, false, plot);
    EXPECT_FALSE(arms.CallsOf("LineTo").empty());
    EXPECT_THAT(plot.Texts(), ::testing::Contains(::testing::StartsWith("Lower  ")));
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}
