// The live axle's statics and roll axis: a four-link axle with a level Panhard rod by
// hand, the six equations met on solved axles, and the options' rules (force locale,
// pitch, SAE units and swap, no lateral locator, Watt's link).

#include <cmath>
#include <gmock/gmock.h>

#include "analyses/forces/live_axle_forces.h"
#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::HasSubstr;

// Lower links from (-20, +-20, 9) to (0, +-20, 8), upper links from (-15, +-15, 15) to
// (0, +-12, 14), a level Panhard rod from I (4, -20, 12) to J (4, 20, 12), the centre of
// gravity at (-50, 0, 20), contacts at X 0.
TSuspensionGeometryRecord HandAxle() {
  TSuspensionGeometryRecord g;
  // The record is filled by hand and goes straight into the axle routines: no solver runs, so the
  // points in CurrentPoints are exactly those set here.
  g.RearAxle_Type = true;
  // A point on the right, at negative Y, has its left twin at the number plus 100 with Y mirrored,
  // as 1 and 101. The rod ends 72 and 71 stand outside that rule.
  const auto set = [&g](int n, double x, double y, double z) { g.CurrentPoints[static_cast<std::size_t>(n)] = {x, y, z}; };
  set(1, -20, -20, 9), set(101, -20, 20, 9), set(5, 0, -20, 8), set(105, 0, 20, 8);
  set(9, -15, -15, 15), set(109, -15, 15, 15), set(8, 0, -12, 14), set(108, 0, 12, 14);
  set(72, 4, -20, 12), set(71, 4, 20, 12);
  set(199, -50, 0, 20);
  g.RightContactPoint = {0, -30, 0}, g.LeftContactPoint = {0, 30, 0};
  return g;
}

// By hand: the axis runs from (-20, 9), the middle of the lower links' chassis ends, to the rod's
// middle at (4, 12). It climbs 3 over 24, or 12.5%, and at the contacts' X 0 stands at 9 + 20 *
// 0.125 = 11.5. The moment arm is 20 - 11.5 = 8.5, taken from the height at X 0 and not from the
// axis below the centre of gravity at X -50.
TEST(LiveAxleForces, TheRollAxisOfTheHandAxle) {
  platform::ScopedScriptedMessages said;
  const auto g = HandAxle();
  const auto r = DefineAxleGeometry(g, {});
  EXPECT_NEAR(r.LowerInstantCenter.X, -20, 1e-12);
  EXPECT_NEAR(r.LowerInstantCenter.Y, 0, 1e-12);
  EXPECT_NEAR(r.LowerInstantCenter.Z, 9, 1e-12);
  EXPECT_NEAR(r.LateralPoint.X, 4, 1e-12);
  EXPECT_NEAR(r.LateralPoint.Z, 12, 1e-12);
  EXPECT_NEAR(r.RollAxisCenter.X, 0, 1e-12);
  EXPECT_NEAR(r.RollAxisCenter.Z, 11.5, 1e-12);
  EXPECT_NEAR(r.CGMomentArm, 8.5, 1e-12);
  EXPECT_EQ(r.Labels.at("SlopeLabel"), "Slope 12.500%");
  EXPECT_EQ(r.Labels.at("PanhardLabel"), "Panhard");
  // The message list must still be empty here, because the check after the second call compares
  // the whole list with one entry.
  EXPECT_TRUE(said->Messages().empty());
  // Parallel lower links have no crossing in plan.
  const auto parallel = DefineAxleGeometry(g, {.ICOption = true});
  EXPECT_EQ(said->Messages(), std::vector<std::string>{"No intersection of truck arms"});
  // Without a centre the numbers fall back to -99 and the labels to words. Code that reads these
  // fields has to look at CentreAvailable first, or it takes -99 for a coordinate.
  EXPECT_FALSE(parallel.CentreAvailable);
  EXPECT_EQ(parallel.Labels.at("InsCenXLabel"), "NotAvail");
  EXPECT_EQ(parallel.LateralPoint.X, -99.0);
  EXPECT_EQ(parallel.RollAxisCenter.Z, -99.0);
  EXPECT_EQ(parallel.CGMomentArm, -99.0);
  EXPECT_EQ(parallel.Labels.at("SlopeLabel"), "Slope NotAvail%");
  EXPECT_THAT(parallel.Labels.at("MomentArmValueLabel"), HasSubstr("N/A"));
}

// Sum of x_k times column k, row by row.
std::array<double, 6> Applied(const tLiveAxleSolution& s) {
  // Columns is indexed by force first and equation second, so this is the matrix times the solved
  // forces. The result should give back RightSide, which tests the solver but not how the columns
  // were built; Residual does that.
  std::array<double, 6> sum{};
  for (std::size_t k = 0; k < 6; ++k)
    for (std::size_t row = 0; row < 6; ++row) sum[row] += s.Forces[k] * s.Columns[k][row];
  return sum;
}

// The ASSERT in here leaves only this helper. A caller goes on with its next axle, so one unsolved
// case does not hide the others.
void ExpectStatics(const tLiveAxleGeometry& r, const std::string& name) {
  for (int locale = 0; locale < 4; ++locale) {
    const auto s = SolveAxleForces(r, {.Locale = locale});
    ASSERT_TRUE(s.Solved) << name;
    const auto sum = Applied(s);
    // The tolerance of 0.001 is a millionth of a load of 1000, the size of the input force.
    for (std::size_t row = 0; row < 6; ++row)
      EXPECT_NEAR(sum[row], s.RightSide[row], 1e-6 * 1000) << name << " locale " << locale << " row " << row;
    EXPECT_NEAR(s.JackingTotals[0], 0, 1e-9) << name;
    EXPECT_NEAR(s.JackingTotals[1], 0, 1e-9) << name;
  }
  // A lateral force at the middle is the original force reversed.
  const auto middle = SolveAxleForces(r, {.Locale = 0}), original = SolveAxleForces(r, {.Locale = 3});
  // The equations are linear in the load, so turning the right side round must turn each of the
  // six forces round and leave its size alone.
  for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(middle.Forces[k], -original.Forces[k], 1e-6) << name << k;
  // At the right contact only the torques change.
  const auto right = SolveAxleForces(r, {.Locale = 1});
  // Rows 0 to 2 are the force sums. Moving the load to another point alters its lever but not its
  // size, so these rows are compared exactly, without a tolerance.
  for (std::size_t row = 0; row < 3; ++row) EXPECT_EQ(right.RightSide[row], middle.RightSide[row]) << name;
}

TEST(LiveAxleForces, TheSixForcesMeetTheSixEquations) {
  platform::ScopedScriptedMessages said;
  ExpectStatics(DefineAxleGeometry(HandAxle(), {}), "by hand");
  struct Axle {
    const char* file;
    std::string folder;
  };
  const Axle axles[] = {{"four_link_panhard_rear.gem", std::string(ZARIRIZ_TEST_DATA) + "/geometry"},
                        {"FourLinkRearDemo.gem", ZARIRIZ_SAMPLES_SOURCE}};
  for (const Axle& axle : axles) {
    // A new car is built for each ride height, so the second position does not start from what the
    // first one left behind.
    for (double ride : {0.0, 1.0}) {
      report_testing::tSolvedTestCar car(axle.file, axle.folder);
      car.Compute(ride, ride);
      ExpectStatics(DefineAxleGeometry(car.g(), {}), std::string(axle.file) + " at " + std::to_string(ride));
    }
  }
}

// The axle's own statics, summed from the link lines and the load with cross products
// about a point away from the centre of gravity: the residual force and moment.
std::array<double, 6> Residual(const tLiveAxleGeometry& r, const tLiveAxleSolution& s, int locale) {
  // Without a lateral locator the right and left upper links take the third and fourth unknowns.
  // With one, those two places belong to the lateral line and the third link.
  const bool noLateral = r.Lateral == tLateralLocator::None;
  // The order of the lines must be that of Forces, since the loop below pairs them by index. The
  // order within a pair sets the sign: a positive force pushes the first point away from the
  // second. The lateral line therefore starts at its axle end, while the links start at the
  // chassis.
  const std::array<std::pair<t3Dpoint, t3Dpoint>, 6> lines{{
      {r.LeftArmChassis, r.LeftArmAxle},
      {r.RightArmChassis, r.RightArmAxle},
      noLateral ? std::pair{r.RightUpperChassis, r.RightUpperAxle} : std::pair{r.LateralAxle, r.LateralChassis},
      noLateral ? std::pair{r.LeftUpperChassis, r.LeftUpperAxle} : std::pair{r.ThirdLinkChassis, r.ThirdLinkAxle},
      {r.LeftJackTop, r.LeftContact},
      {r.RightJackTop, r.RightContact},
  }};
  // A balanced set of forces has no moment about whichever point is taken. This one has no zero
  // coordinate, so that a load at the centre of gravity keeps a lever here and a wrong moment
  // shows.
  const t3Dpoint q{17, -3, 5, 0};
  std::array<double, 6> sum{};
  const auto add = [&](const t3Dpoint& at, double fx, double fy, double fz) {
    const double rx = at.X - q.X, ry = at.Y - q.Y, rz = at.Z - q.Z;
    sum[0] += fx, sum[1] += fy, sum[2] += fz;
    // The moment is lever cross force. A load of (0, 1000, 0) at (-50, 0, 20) has the lever (-67,
    // 3, 15) and gives -15 * 1000 = -15000 about X, 0 about Y and -67 * 1000 = -67000 about Z.
    sum[3] += ry * fz - rz * fy, sum[4] += rz * fx - rx * fz, sum[5] += rx * fy - ry * fx;
  };
  for (std::size_t k = 0; k < 6; ++k) {
    const auto& [p1, p2] = lines[k];
    // The solved force is a size along the line, so the difference of the points is divided by its
    // length. A line of no length would divide by zero; the caller asserts Solved before it comes
    // here.
    const double d =
        std::sqrt((p1.X - p2.X) * (p1.X - p2.X) + (p1.Y - p2.Y) * (p1.Y - p2.Y) + (p1.Z - p2.Z) * (p1.Z - p2.Z));
    const double f = s.Forces[k] / d;
    add(p1, f * (p1.X - p2.X), f * (p1.Y - p2.Y), f * (p1.Z - p2.Z));
  }
  // The locales at a point carry the input force there; the original one balances its reverse.
  const double load = locale == 3 ? -1.0 : 1.0;
  const auto& F = r.InputForce;
  add(s.ForceLocalePoint, load * F[0], load * F[1], load * F[2]);
  return sum;
}

TEST(LiveAxleForces, TheLinksBalanceTheLoadWithTheCentreOfGravityOffTheCentreLine) {
  platform::ScopedScriptedMessages said;
  // The second car has no lateral locator, so both sets of lines in Residual are used.
  for (const char* file : {"FourLinkRearDemo.gem", "FourLinkNoLatDemo.gem"}) {
    report_testing::tSolvedTestCar car(file, ZARIRIZ_SAMPLES_SOURCE);
    car.Compute(0, 0, 1.0);
    for (const bool pitch : {false, true}) {
      // The same Pitch goes to both calls, because the geometry carries the input force that the
      // solution and Residual then work with.
      const auto r = DefineAxleGeometry(car.g(), {.Pitch = pitch});
      ASSERT_GT(std::fabs(r.CenterGravity.Y), 0.1) << file;  // rolled: the load has a lever in plan
      for (int locale = 0; locale < 4; ++locale) {
        const auto s = SolveAxleForces(r, {.Pitch = pitch, .Locale = locale});
        ASSERT_TRUE(s.Solved) << file;
        const auto residual = Residual(r, s, locale);
        for (std::size_t row = 0; row < 6; ++row)
          EXPECT_NEAR(residual[row], 0, 1e-6 * 1000)
              << file << (pitch ? " pitch" : " lateral") << " locale " << locale << " row " << row;
      }
    }
  }
}

TEST(LiveAxleForces, PitchAndSaeRules) {
  platform::ScopedScriptedMessages said;
  const auto g = HandAxle();
  const auto pitch = DefineAxleGeometry(g, {.Pitch = true});
  EXPECT_EQ(pitch.InputForce, (std::array<double, 3>{1000, 0, 0}));
  // A fore-and-aft load makes no roll moment, so the label shows zero although the moment arm
  // itself is still 8.5.
  EXPECT_EQ(pitch.Labels.at("MomentForceLabel"), RealToText10(0.0));
  const auto plain = SolveAxleForces(DefineAxleGeometry(g, {}), {});
  EXPECT_EQ(plain.Listing.front(), "Vemo units");
  const tLiveAxleOptions saeOptions{.SAEUnits = true};
  const auto sae = SolveAxleForces(DefineAxleGeometry(g, saeOptions), saeOptions);
  EXPECT_EQ(sae.Listing.front(), "SAE units (reverse X fore-aft and Z vertical");
  // The 20 is the height of the centre of gravity and 1000 the load, so the total over the load is
  // a lever. The SAE total has the other sign: -8500 in plain units and 8500 in SAE units would
  // both read 11.5.
  EXPECT_EQ(sae.RollCentreText, RealToText10(20 - sae.ChassisTotals[4] / 1000) + " RCH");
  EXPECT_EQ(plain.RollCentreText, RealToText10(20 + plain.ChassisTotals[4] / 1000) + " RCH");
  // With the swap the points are negated twice: the plain columns, the negated labels.
  const tLiveAxleOptions swapOptions{.SAEUnits = true, .SAESwap = true};
  const auto swapped = DefineAxleGeometry(g, swapOptions);
  const auto swappedSolution = SolveAxleForces(swapped, swapOptions);
  // The labels below show that the swap reached the geometry: without them, equal columns could
  // also mean that the option did nothing.
  for (std::size_t k = 0; k < 6; ++k)
    for (std::size_t row = 0; row < 6; ++row)
      EXPECT_NEAR(swappedSolution.Columns[k][row], plain.Columns[k][row], 1e-12) << k << "," << row;
  EXPECT_EQ(swapped.Labels.at("CGXLabel"), "  50.000");
  EXPECT_EQ(swapped.Labels.at("CGZLabel"), " -20.000");
}

TEST(LiveAxleForces, ASingularSystemSaysSoAndTheListingEndsAfterTheEquations) {
  platform::ScopedScriptedMessages said;
  auto g = HandAxle();
  g.CurrentPoints[71] = g.CurrentPoints[72];  // a Panhard rod of no length
  const auto s = SolveAxleForces(DefineAxleGeometry(g, {}), {});
  EXPECT_FALSE(s.Solved);
  // The listing stops at eight lines when no forces were found, so code that reads further lines
  // by index must check Solved.
  EXPECT_EQ(s.Listing.size(), 8u);
  ASSERT_FALSE(said->Messages().empty());
  EXPECT_EQ(said->Messages().back(), "No solution");
}

TEST(LiveAxleForces, TheMiddleThirdLinkSaysItsThreeLines) {
  platform::ScopedScriptedMessages said;
  const auto r = DefineAxleGeometry(HandAxle(), {.ThirdLink = 2});
  // The middle link's axle end is the mean of the upper links' ends (0, -12, 14) and (0, 12, 14),
  // which is (0, 0, 14).
  EXPECT_NEAR(r.ThirdLinkAxle.Y, 0, 1e-12);
  EXPECT_NEAR(r.ThirdLinkAxle.Z, 14, 1e-12);
  ASSERT_EQ(said->Messages().size(), 3u);
  EXPECT_THAT(said->Messages()[2], ::testing::StartsWith("Middle Attach "));
}

TEST(LiveAxleForces, NoLateralAndWattsAxles) {
  platform::ScopedScriptedMessages said;
  report_testing::tSolvedTestCar noLateral("FourLinkNoLatDemo.gem", ZARIRIZ_SAMPLES_SOURCE);
  noLateral.Compute(0, 0);
  const auto r = DefineAxleGeometry(noLateral.g(), {});
  EXPECT_EQ(r.Lateral, tLateralLocator::None);
  EXPECT_EQ(r.Labels.at("PanhardLabel"), "No Lateral");
  EXPECT_THAT(SolveAxleForces(r, {}).Listing[1], HasSubstr("Alter"));
  report_testing::tSolvedTestCar watts("watts_link_rear.gem");
  watts.Compute(0, 0);
  const auto w = DefineAxleGeometry(watts.g(), {});
  EXPECT_EQ(w.Lateral, tLateralLocator::WattsLink);
  // The linkage is stood for by a line one unit long in Y. Its length must not be zero, or the
  // system would be singular as with the rod of no length above.
  EXPECT_NEAR(w.LateralAxle.Y - w.LateralChassis.Y, 1.0, 1e-12);
  EXPECT_TRUE(SolveAxleForces(w, {}).Solved);
}

}  // namespace
