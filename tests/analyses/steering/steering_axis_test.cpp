// The steering-axis analysis against the project's solver and against what geometry
// guarantees: the solver's kingpin and caster, mirror sides of a symmetric car, the
// report's rows by suspension, the steered upright against a rotation about B-E, and
// the locked-wheel paths on their circles.

#include <gmock/gmock.h>

#include "analyses/steering/steer_axis_analysis.h"
#include "tests/analyses/steering/steering_fixture.h"

using namespace steering_testing;
using report_testing::SampleFolder;

namespace {

// Places of the right wheel's values in Results_Vector. The left wheel's value follows directly
// after, so the kingpin is at 56 for the right and 57 for the left.
constexpr int kCasterRight = 52, kTrailRight = 54, kKingpinRight = 56, kOffsetRight = 58;

}  // namespace

TEST(SteeringAxis, KingpinCasterAndRadiusAreTheSolversOnTheTestCars) {
  for (const char* file : {"double_aarm_front.gem", "pushrod_front.gem"}) {
    SCOPED_TRACE(file);
    tSolvedTestCar car(file);
    SolveAt(car, 0.0);
    tSteerAxisAnalysis a;
    a.Activate(car.g());
    const std::vector<double>& v = car.g().Results_Vector;
    for (const bool right : {true, false}) {
      const int k = right ? 0 : 1;
      const tSteerAxisSide& s = a.Side(right);
      ASSERT_TRUE(s.Closed);
      EXPECT_NEAR(s.Kingpin, v[kKingpinRight + k], 1e-9);
      EXPECT_NEAR(s.Caster, v[kCasterRight + k], 1e-9);
      // Trail and offset are the two legs, at right angles, of the distance on the ground between
      // contact and axis: legs of 3 and 4 would make a radius of 5.
      EXPECT_NEAR(s.Radius, std::hypot(v[kTrailRight + k], v[kOffsetRight + k]), 1e-9);
    }
    EXPECT_TRUE(AllFinite(a.Report()));
    EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
  }
}

TEST(SteeringAxis, AMirrorImageCarGivesEqualSides) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  tSteerAxisAnalysis a;
  a.Activate(car.g());
  const tSteerAxisSide &r = a.Side(true), &l = a.Side(false);
  // The tolerance is relative for large values and absolute for small ones: at 2000 a difference
  // of 2e-6 passes, at 0.01 one of 1e-9. A purely relative one would fail on rounding noise near
  // zero.
  const auto equal = [](double x, double y) { return std::fabs(x - y) <= 1e-9 * std::max(1.0, std::fabs(x)); };
  // Pointers to members let one loop read the same field from both sides and name it on failure.
  // Lateral is not in the list because its sign flips between the sides; it is checked separately
  // below.
  const std::pair<const char*, double tSteerAxisSide::*> values[] = {
      {"Kingpin", &tSteerAxisSide::Kingpin},
      {"Caster", &tSteerAxisSide::Caster},
      {"AxisAngle", &tSteerAxisSide::AxisAngle},
      {"Alignment", &tSteerAxisSide::Alignment},
      {"Radius", &tSteerAxisSide::Radius},
      {"dCamberdSteer", &tSteerAxisSide::dCamberdSteer},
      {"d2CamberdSteer2", &tSteerAxisSide::d2CamberdSteer2},
      {"dHeightdSteer", &tSteerAxisSide::dHeightdSteer},
      {"d2HeightdSteer2", &tSteerAxisSide::d2HeightdSteer2},
      {"ProjectedLateral", &tSteerAxisSide::ProjectedLateral},
      {"ProjectedLongitudinal", &tSteerAxisSide::ProjectedLongitudinal},
      {"Longitudinal", &tSteerAxisSide::Longitudinal},
      {"AckermannAngle", &tSteerAxisSide::AckermannAngle}};
  for (const auto& [name, value] : values) EXPECT_PRED2(equal, r.*value, l.*value) << name;
  // Two values near zero would pass as opposites whatever their signs, so the size is checked
  // first.
  ASSERT_GT(std::fabs(r.Lateral), 1e-3);
  EXPECT_NEAR(r.Lateral, -l.Lateral, 1e-9);
  EXPECT_TRUE(r.AckermannFound && l.AckermannFound);
}

TEST(SteeringAxis, AnUprightAxisHasNoAnglesAndNoDerivatives) {
  platform::ScopedScriptedMessages messages;
  tSteerAxisAnalysis a;
  // These corners have a vertical steering axis, at Y 25 on the right and -25 on the left, with
  // the contact point 5 away from it.
  a.Activate(UprightCorners());
  for (const bool right : {true, false}) {
    const tSteerAxisSide& s = a.Side(right);
    // The comparison is exact: a vertical axis must give plain zeros, without a rounding residue
    // from the angle functions.
    for (const double v : {s.Kingpin, s.Caster, s.AxisAngle, s.dCamberdSteer, s.d2CamberdSteer2, s.dHeightdSteer,
                           s.d2HeightdSteer2, s.dScrubdSteer})
      EXPECT_EQ(v, 0.0);
    EXPECT_NEAR(s.Radius, 5.0, 1e-12);
    // The locked-wheel point circles the axis at its own height.
    ASSERT_TRUE(s.HavePaths);
    for (const tPath* path : {&s.Path1, &s.Path2})
      for (const t3Dpoint& p : *path) {
        // Turning about a vertical axis changes no height, so the whole path stays at Z 0 and 5
        // from the axis.
        EXPECT_NEAR(p.Z, 0.0, 1e-9);
        EXPECT_NEAR(std::hypot(p.X, p.Y - (right ? 25.0 : -25.0)), 5.0, 1e-9);
      }
  }
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}

TEST(SteeringAxis, TheReportsRowsFollowTheJoints) {
  // Rows by their labels: 4 a virtual lower joint, 5 the lower joint, 6 a virtual upper,
  // 7 the upper joint, 18 the side-view span, 19 and 20 the Ackermann construction,
  // 21 the locked-wheel comparison.
  const std::vector<std::pair<int, std::string>> rows = {{4, "      Virtual Lower Ball Joint"},
                                                         {5, "      Lower Ball Joint B: "},
                                                         {6, "      Virtual Upper Ball Joint"},
                                                         {7, "      Upper Ball Joint E: "},
                                                         {18, "True span"},
                                                         {19, "Tierod at Axis"},
                                                         {20, "      Perp tie-rod length "},
                                                         {21, "   Contact Point vs. Locked Wheel Theory:"}};
  // Rows 18 to 21 are expected where both ball joints are real. A virtual joint at either end
  // drops all four, as the three sample cars show.
  const struct {
    const char* file;
    bool sample;
    std::vector<int> present;
  } cases[] = {{"double_aarm_front.gem", false, {5, 7, 18, 19, 20, 21}},
               {"FiveLinkIndepDemo.gem", true, {4, 6}},
               {"MultiMacDemo.gem", true, {4, 7}},
               {"FiveLinkLowerDemo.gem", true, {5, 6}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    tSolvedTestCar car(c.file, c.sample ? SampleFolder() : std::string(ZARIRIZ_TEST_DATA) + "/geometry");
    SolveAt(car, 0.0);
    tSteerAxisAnalysis a;
    a.Activate(car.g());
    const std::vector<std::string>& lines = a.Report();
    EXPECT_EQ(lines.at(0), "Steering Axis Analysis of " + car.g().Suspension_File_Name);
    EXPECT_EQ(Count(lines, "Right side:"), 1);
    for (const auto& [row, label] : rows) {
      int found = 0;
      // The label may stand anywhere in the line, since values can follow it. A row that is
      // present is found twice, once for each side.
      for (const std::string& line : lines) found += line.find(label) != std::string::npos ? 1 : 0;
      const bool wanted = std::ranges::find(c.present, row) != c.present.end();
      EXPECT_EQ(found, wanted ? 2 : 0) << "row " << row;
    }
    EXPECT_EQ(Count(lines, "      Actual Camber change from static"), 0);
    EXPECT_TRUE(AllFinite(lines));
  }
}

TEST(SteeringAxis, AFileSteeredAtRestReportsItsActualCamberChange) {
  tSolvedTestCar car;
  SolveAt(car, 0.0, 0.0, 2.0);
  const TSuspensionGeometryRecord steered = car.g();
  // The line appears, once per side, for a file that is steered but neither ridden nor rolled.
  // Pitch does not matter; a ride or roll of 0.001 is enough to drop the line, and a steer of
  // 0.0005 counts as none.
  const struct {
    const char* name;
    double ride, roll, pitch, steer;
    int lines;
  } cases[] = {{"steered", 0, 0, 0, 2, 2},
               {"pitched too", 0, 0, 3, 2, 2},
               {"ridden", 0.001, 0, 0, 2, 0},
               {"rolled", 0, 0.001, 0, 2, 0},
               {"straight", 0, 0, 0, 0.0005, 0}};
  for (const auto& c : cases) {
    TSuspensionGeometryRecord g = steered;
    // The results stay those of the solve at steer 2. Just the position fields differ between the
    // cases, so a change in the report comes from them.
    g.Current_Ride = c.ride, g.Current_Roll = c.roll, g.Current_Pitch = c.pitch, g.Steer_Posit = c.steer;
    tSteerAxisAnalysis a;
    a.Activate(g);
    EXPECT_EQ(Count(a.Report(), "      Actual Camber change from static"), c.lines) << c.name;
  }
  tSteerAxisAnalysis a;
  a.Activate(steered);
  const tSteerAxisSide& r = a.Side(true);
  // Entry 5 of the results is the right wheel's toe as solved; taking off the loaded static toe
  // leaves the part that steering caused.
  EXPECT_NEAR(r.ToeChange, steered.Results_Vector[5] - steered.Toe_Setting_Loaded, 1e-12);
  EXPECT_GT(std::fabs(r.ToeChange), 0.1) << "a rack travel of 2 steers the wheel";
}

TEST(SteeringAxis, ACornerThatDidNotCloseReportsNA) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  TSuspensionGeometryRecord g = car.g();
  // Index 0 is the right corner and 1 the left. With the left one open, the right must still be
  // analysed while the left refuses a solve and shows -99.
  g.Model->CornerOpen[1] = true;
  tSteerAxisAnalysis a;
  a.Activate(g);
  EXPECT_TRUE(a.Side(true).Closed);
  EXPECT_FALSE(a.Side(false).Closed);
  EXPECT_FALSE(a.Steerable(false));
  EXPECT_FALSE(a.Solve(false));
  EXPECT_EQ(a.Wheel().Toe, -99.0);
  const std::vector<std::string>& lines = a.Report();
  // The left side is the last section, so a scan from its heading to the end covers it whole. A
  // digit, a point and a digit in there would be a value printed for a corner that has none.
  const auto left = std::ranges::find(lines, "Left side:");
  ASSERT_NE(left, lines.end());
  EXPECT_THAT(*(left + 1), ::testing::EndsWith("N/A  " + std::string(7, ' ') + "N/A  " + std::string(7, ' ') + "N/A"));
  for (auto line = left; line != lines.end(); ++line)
    EXPECT_THAT(*line, ::testing::Not(::testing::ContainsRegex("[0-9]\\.[0-9]"))) << *line;
}

// Compares the solver with a construction of its own. The upright is a rigid body that can turn
// about the line B-E and nothing else, so one angle describes a steer in full: TurnFor finds the
// angle for a toe, and Turned says where a design point goes at that angle. The car has to be
// solved before Activate takes its record.
class SteerSolve : public ::testing::Test {
protected:
  SteerSolve() {
    SolveAt(car, 0.0);
    a.Activate(car.g());
  }
  // The design upright turned about B-E until its hub toe is `toe`, by bisection.
  double TurnFor(double toe) const {
    // Toe is the negated arcsine of the hub axis's share along X, in degrees: a K.X - H.X of -0.1
    // over a length of 1 gives about 5.74.
    const auto hubToe = [&](double angle) {
      const t3Dpoint H = Turned(10, angle), K = Turned(11, angle);
      return -std::asin((K.X - H.X) / Distance(H, K)) * 180.0 / std::numbers::pi;
    };
    // The wanted toe must lie between those at -40 and 40 degrees, and toe must run one way
    // between them; otherwise the halving ends at an angle that does not give it.
    double lo = -40.0, hi = 40.0;
    // Whether toe grows or falls with the angle depends on which way the axis points, so it is
    // measured rather than assumed.
    const bool rising = hubToe(hi) > hubToe(lo);
    // 200 halvings of an 80 degree bracket go past what a double can resolve, so the loop needs no
    // stop test.
    for (int i = 0; i < 200; ++i) {
      // The lower bound moves up when toe rises and is still too small, or falls and is not yet
      // too small. For a rising toe and a target of 10, the first middle is 0 with toe 0, so lo
      // becomes 0; the next is 20, and if its toe exceeds 10, hi becomes 20.
      const double mid = 0.5 * (lo + hi);
      ((hubToe(mid) < toe) == rising ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }
  // The turn starts from the design point each time, never from a point already turned, so no
  // rounding piles up. It uses the right side's axis, so it does not serve for the left wheel.
  t3Dpoint Turned(int n, double angle) const {
    const tSteerAxisSide& s = a.Side(true);
    return Rotate(DesignPoint(a.Record(), n), s.B, s.E, angle);
  }

  tSolvedTestCar car;
  tSteerAxisAnalysis a;
};

TEST_F(SteerSolve, TheSteeredUprightIsTheDesignUprightTurnedAboutItsAxis) {
  for (const double toe : {-10.0, -1.0, 0.0, 1.0, 10.0}) {
    SCOPED_TRACE(toe);
    a.SteerInput = toe;
    ASSERT_TRUE(a.Solve(true));
    const tSteeredWheel& w = a.Wheel();
    const double angle = TurnFor(toe);
    // Point numbers paired with the solved wheel's points. All four must fit the same angle, which
    // a match in toe alone would not show.
    for (const auto& [n, p] : {std::pair{8, w.S}, {12, w.N}, {10, w.H}, {11, w.K}}) {
      const t3Dpoint expected = Turned(n, angle);
      EXPECT_NEAR(Distance(p, expected), 0.0, 1e-6) << n;
    }
    const t3Dpoint H = Turned(10, angle), K = Turned(11, angle);
    EXPECT_NEAR(w.Camber, -std::asin((K.Z - H.Z) / Distance(H, K)) * 180.0 / std::numbers::pi, 1e-6);
    EXPECT_NEAR(w.Toe, toe, 1e-6);
    t3Dpoint lower;
    // The lower joint lies on the axis, so steering must leave it at B.
    a.SteerPart(true).GetPointLocation3(0, lower);
    EXPECT_NEAR(Distance(lower, a.Side(true).B), 0.0, 1e-6);
    // A second solve of the same input starts afresh and ends alike.
    const tSteeredWheel first = w;
    // The first result was copied, so the second solve cannot write over it. Equality is to the
    // bit: had the solver started from the steered position instead, the last digits could differ.
    ASSERT_TRUE(a.Solve(true));
    EXPECT_TRUE(SameBits(a.Wheel().N, first.N) && SameBits(a.Wheel().K, first.K));
    EXPECT_EQ(a.Wheel().Camber, first.Camber);
  }
  // The test car has no static toe: steering to 0 leaves the tie-rod end where it is.
  a.SteerInput = 0.0;
  ASSERT_TRUE(a.Solve(true));
  EXPECT_NEAR(a.Wheel().LateralS, 0.0, 1e-9);
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST_F(SteerSolve, TheCamberSlopeMatchesTheFirstOrderEstimate) {
  for (const bool right : {true, false}) {
    double camber[2];
    for (const int k : {0, 1}) {
      // Half a degree to either side of 0 makes a span of exactly one degree, so the difference in
      // camber is the slope itself without a division. The symmetric pair also cancels the
      // second-order term.
      a.SteerInput = k == 0 ? -0.5 : 0.5;
      ASSERT_TRUE(a.Solve(right));
      camber[k] = a.Wheel().Camber;
    }
    const double estimate = a.Side(right).dCamberdSteer;
    // The tolerance below is 5 percent of the estimate; a slope near zero would shrink it to
    // nothing, so the slope must first be of some size.
    ASSERT_GT(std::fabs(estimate), 0.01);
    EXPECT_NEAR(camber[1] - camber[0], estimate, 0.05 * std::fabs(estimate)) << right;
  }
}

TEST_F(SteerSolve, TheLockedWheelPathsAreCirclesAboutTheAxis) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right);
    const tSteerAxisSide& s = a.Side(right);
    ASSERT_TRUE(s.HavePaths);
    t3Dpoint foot;
    // The distance from the contact point to the axis is the radius that the whole path must keep;
    // the foot is an output the call needs and is not used.
    const double R = GeoMath::PointToLineDistance(s.B, s.E, s.N, foot);
    const t3Dpoint axis = Minus(s.E, s.B);
    for (const tPath* path : {&s.Path1, &s.Path2})
      for (const t3Dpoint& p : *path) {
        t3Dpoint f;
        // Two conditions make the circle: the same distance from the axis, and no shift along it.
        // The first alone would accept a spiral on the cylinder.
        EXPECT_NEAR(GeoMath::PointToLineDistance(s.B, s.E, p, f), R, 1e-9);
        EXPECT_NEAR(Dot(Minus(p, s.N), axis) / std::sqrt(Dot(axis, axis)), 0.0, 1e-9);
      }
    // Path 1 turns one way by 2 degrees a step, path 2 the other; the left wheel mirrors
    // the right.
    const double sense = right ? 1.0 : -1.0;
    // Index times 2 degrees is the turn: point 10 of path 1 stands at 20 degrees, point 20 of path
    // 2 at 40 the other way, and point 0 is the contact itself.
    EXPECT_NEAR(Distance(s.Path1[10], Rotate(s.N, s.B, s.E, sense * 20.0)), 0.0, 1e-6);
    EXPECT_NEAR(Distance(s.Path2[20], Rotate(s.N, s.B, s.E, -sense * 40.0)), 0.0, 1e-6);
    EXPECT_NEAR(Distance(s.Path1[0], s.N), 0.0, 1e-9);
  }
}
