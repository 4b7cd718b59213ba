// The fundamental analysis: what a front-view instant centre says of ride camber, roll
// camber and scrub; the instant centre of the calculated derivatives and the roll centre
// of the two; the comparison table of several files; the instant-centre calculator.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "core/formatting.h"
#include "tables/reports/fundamental_reports.h"
#include "tables/reports/two_positions.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace report_testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A car whose right instant centre lies at (Yi, Zi) and right contact point at Y = Yc;
// the left side mirrored.
TSuspensionGeometryRecord FrontViewCar(double Yi, double Zi, double Yc, const std::string& name = "Case.gem") {
  TSuspensionGeometryRecord g = ModelRecord(name);
  g.Model->pICright = Part("IC-Right", 9, {{8, {0, Yi, Zi}}, {9, {0, Yc, 0}}});
  g.Model->pICleft = Part("IC-Left", 9, {{8, {0, -Yi, Zi}}, {9, {0, -Yc, 0}}});
  SetPoint(g.RightContactPoint, 0, Yc, 0);
  SetPoint(g.LeftContactPoint, 0, -Yc, 0);
  return g;
}

std::vector<std::string> Report(std::initializer_list<TSuspensionGeometryRecord> files) {
  const std::vector<TSuspensionGeometryRecord> table(files);
  return FundamentalAnalysis(table);
}

}  // namespace

TEST(FundamentalAnalysis, TheInstantCentreGivesRideCamberRollCamberAndScrub) {
  const auto lines = Report({FrontViewCar(-50, 0, 30)});
  EXPECT_EQ(lines[0], "Fundamental Analysis:");
  EXPECT_EQ(lines[5], "File number 1  Case.gem");
  EXPECT_THAT(LinesAfter(lines, "Right side:", 6),
              ElementsAre("The Instant Center is at    -50.000 horizontal and      0.000 vertical.",
                          "The distance from the IC to the contact point is     80.000", "",
                          "The instantaneous Ride camber is      0.716", "                  Roll camber is      0.625",
                          "                  Ride scrub is       0.000"));
  // One file: no comparison table.
  EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("Files: Right side"))));
}

TEST(FundamentalAnalysis, ASymmetricCarReportsMirrorSides) {
  // Each wheel scrubs outward alike, and the net scrub (the track change) is their sum:
  // nothing with centres on the ground.
  const struct { double Yi, Zi, Yc, scrub; } cases[] = {{-50, 0, 30, 0.0}, {-40, 6, 28, -6.0 / std::hypot(6.0, 68.0)}};
  for (const auto& c : cases) {
    const auto lines = Report({FrontViewCar(c.Yi, c.Zi, c.Yc)});
    const auto right = LinesAfter(lines, "Right side:", 6);
    const auto left = LinesAfter(lines, "Left side:", 6);
    ASSERT_EQ(right.size(), left.size());
    EXPECT_EQ(Numbers(right[0])[0], -Numbers(left[0])[0]);  // the centres mirror each other
    for (std::size_t i = 1; i < right.size(); ++i) EXPECT_EQ(right[i], left[i]) << i;
    const double scrub = Numbers(LineStarting(lines, "                  Ride scrub is"))[0];
    EXPECT_NEAR(scrub, c.scrub, 0.0005);
    EXPECT_NEAR(Numbers(LineStarting(lines, "The instantaneous Net scrub is"))[0], 2 * c.scrub, 0.0015);
  }
}

TEST(FundamentalAnalysis, CalculatedDerivativesGiveAnInstantCentreAndWithBothSidesARollCentre) {
  TSuspensionGeometryRecord g = FrontViewCar(-40, 6, 28);
  // The derivative of camber and scrub that an arm of 60 at height 6 gives.
  const double L = 60.0, H = 6.0;
  const double Cd = std::atan(1.0 / L) * 180.0 / std::numbers::pi;
  for (int side = 0; side < 2; ++side) {  // the right side's entries first, then the left's
    AddValue(g, "Camber\xF8", -0.5, Cd);
    AddValue(g, "Scrub ", 0.0, -H / L);
  }
  const auto lines = Report({g});
  EXPECT_THAT(LineStarting(lines, "           length of IC arm is"), HasSubstr(R10(L)));
  EXPECT_THAT(LineStarting(lines, "           height of Ins.Cen is"), HasSubstr(R10(H)));
  EXPECT_THAT(LineStarting(lines, "           height of Tns.Cen is"), HasSubstr(R10(H)));
  const double reach = std::sqrt(L * L - H * H);
  EXPECT_EQ(LineStarting(lines, "           Instant Center is at"),
            "           Instant Center is at  " + R10(28 - reach) + " and " + R10(H));
  EXPECT_EQ(LineStarting(lines, "           Instant Center is at", 2),
            "           Instant Center is at  " + R10(reach - 28) + " and " + R10(H));
  // Mirror lines from the contact points meet on the centre line.
  const auto centre = Numbers(LineStarting(lines, "Calculated Roll Center is at"));
  ASSERT_EQ(centre.size(), 2u);
  EXPECT_NEAR(centre[0], 0.0, 0.0005);
  EXPECT_NEAR(centre[1], 28 * H / reach, 0.0005);
}

// The solver's derivatives and the instant centre's values are two figures of one thing:
// the report says which is which and why they part, and holds them against each other
// only on a side whose arms cross.
TEST(FundamentalAnalysis, TheSolversFiguresAreNamedAndComparedOnlyWhereTheArmsCross) {
  TSuspensionGeometryRecord g = FrontViewCar(-40, 6, 28);
  for (int side = 0; side < 2; ++side) {
    AddValue(g, "Camber\xF8", -0.5, 2.0);  // an arm far shorter than the centre's
    AddValue(g, "Scrub ", 0.0, -0.1);
  }
  // The last position found the left centre but not the right: its arms run parallel.
  StoreVector(g, {{kIcLengthRight, -99.0}, {kIcLengthLeft, 68.0}});
  const auto lines = Report({g});
  EXPECT_THAT(LinesAfter(lines, "Right side:", 2),
              ElementsAre("The arms do not cross at this position: there is no instant center.",
                          "The solver's derivatives over its ride step of 0.010:"));
  EXPECT_THAT(LineStarting(lines, "Calculated derivative Ride Camber"), testing::Not(HasSubstr("vs.")));
  const auto left = LinesAfter(lines, "Left side:", 13);
  EXPECT_EQ(left[6], "The solver's derivatives over its ride step of 0.010, vs. the instant center's values above:");
  EXPECT_THAT(left[7], testing::StartsWith("Calculated derivative Ride Camber     2.000 vs. "));
  EXPECT_EQ(left[12], "           (they differ as the instant center moves over the solver's ride step)");
}

TEST(FundamentalAnalysis, UndefinedDivisionsGiveTheMarkNeverAnInfinity) {
  // A centre on the contact point, and a scrub derivative beyond 1 (the centre out of the
  // wheel's plane): N/A where nothing can be told, and no roll centre.
  TSuspensionGeometryRecord g = FrontViewCar(30, 0, 30);
  AddValue(g, "Camber\xF8", 0.0, 1.0);
  AddValue(g, "Scrub ", 0.0, 2.0);
  AddValue(g, "Camber\xF8", 0.0, 1.0);
  AddValue(g, "Scrub ", 0.0, 2.0);
  const auto lines = Report({g});
  EXPECT_TRUE(AllFinite(lines));
  EXPECT_EQ(LineStarting(lines, "The distance from the IC"),
            "The distance from the IC to the contact point is      0.000");
  EXPECT_EQ(LineStarting(lines, "The instantaneous Ride camber is"), "The instantaneous Ride camber is        N/A");
  EXPECT_THAT(LineStarting(lines, "           Instant Center is at"), HasSubstr("N/A"));
  EXPECT_EQ(LineStarting(lines, "The instantaneous Net scrub is"), "The instantaneous Net scrub is          N/A");
  EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("-99"))));
  EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("Calculated Roll Center"))));
}

TEST(FundamentalAnalysis, AFileNotComputedAndASolidAxleSayWhatTheyCan) {
  TSuspensionGeometryRecord axle = ModelRecord("Axle.gem");
  axle.RearAxle_Type = true;
  TSuspensionGeometryRecord empty;
  empty.Suspension_File_Name = "Empty.gem";
  const auto lines = Report({axle, FrontViewCar(-50, 0, 30, "Front.gem"), empty});
  EXPECT_THAT(
      LinesAfter(lines, "File number 1  Axle.gem", 4),
      ElementsAre("No analysis available for Solid Rearaxles.", "", "No analysis available for Solid Rearaxles.", ""));
  EXPECT_TRUE(AllFinite(lines));
  // The table: a column a file in the file rows; the axle's values leave no column.
  EXPECT_EQ(LineStarting(lines, "Files: Right side"), "Files: Right side              File 1    File 2    File 3");
  EXPECT_EQ(LineStarting(lines, "Files: Left side"), "Files: Left side               File 1    File 2    File 3");
  EXPECT_EQ(LineStarting(lines, "Instant Center length Right"), "Instant Center length Right    80.000       N/A");
  EXPECT_THAT(LineStarting(lines, "Instantaneous Roll Camber R"), testing::EndsWith("     0.625       N/A"));
  EXPECT_EQ(Numbers(LineStarting(lines, "Instantaneous Roll Camber R")), (std::vector<double>{0.625}));
  EXPECT_THAT(LineStarting(lines, "Instantansous Net Scrub"), testing::EndsWith("     0.000       N/A"));
}

TEST(FundamentalAnalysis, TheOptionChoosesTheReportAndItsCaption) {
  const std::vector<TSuspensionGeometryRecord> files{FrontViewCar(-50, 0, 30)};
  const char* titles[] = {
      "Fundamental Analysis:", "Derivative Analysis:", "Rising Rate Analysis:", "Roll Center Analysis:"};
  for (int option = 0; option <= 3; ++option) {
    std::vector<std::string> lines;
    EXPECT_TRUE(PerformFundamentalAnalysis(option, files, lines));
    EXPECT_EQ(lines.at(0), titles[option]);
    EXPECT_EQ(FundamentalHelpContext(option), 3500 + option);
  }
  std::vector<std::string> lines{"kept"};
  EXPECT_FALSE(PerformFundamentalAnalysis(4, files, lines));
  EXPECT_EQ(FundamentalCaptionStart(3), "Roll Center Analysis of ");
  EXPECT_EQ(UndefinedOptionMessage(7), "VudErede has undefined nOption 7");
}

TEST(InstantCentreCalculator, TurnsRideCamberAndScrubIntoTheArm) {
  const tCalculatorTexts one = UpdateCalculator(1.0, 0.1);
  EXPECT_EQ(one.Arm, "    57.290");
  EXPECT_EQ(one.High, "    -5.729");
  EXPECT_EQ(one.Degrees, "    -5.711 deg");
  // No camber per unit of ride: no arm; an arm of no length: no angle.
  const tCalculatorTexts none = UpdateCalculator(0.001, 0.1);
  EXPECT_TRUE(none.Arm.empty() && none.High.empty() && none.Degrees.empty());
  const tCalculatorTexts square = UpdateCalculator(90.0, 0.1);
  EXPECT_FALSE(square.Arm.empty());
  EXPECT_TRUE(square.Degrees.empty());
}

TEST(FundamentalAnalysis, TheSolvedCarsInstantCentresAgreeWithItsDerivatives) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  const std::vector<TSuspensionGeometryRecord> files{car.g()};
  const auto lines = FundamentalAnalysis(files);
  ASSERT_TRUE(AllFinite(lines));
  // The arm the calculated camber derivative gives is the distance to the instant
  // centre, and its height the centre's: one construction seen two ways.
  for (int side = 1; side <= 2; ++side) {
    const auto length = Numbers(LineStarting(lines, "           length of IC arm is", side));
    ASSERT_EQ(length.size(), 2u);
    EXPECT_NEAR(length[0], length[1], 0.02 * std::fabs(length[1])) << side;
    const auto camber = Numbers(LineStarting(lines, "Calculated derivative Ride Camber", side));
    EXPECT_NEAR(camber[0], camber[1], 0.02 * std::fabs(camber[1])) << side;
  }
  // A symmetric car: the sides mirror each other.
  const auto right = LinesAfter(lines, "Right side:", 6), left = LinesAfter(lines, "Left side:", 6);
  for (std::size_t i = 1; i < right.size(); ++i) EXPECT_EQ(right[i], left[i]) << i;
  const auto centre = Numbers(LineStarting(lines, "Calculated Roll Center is at"));
  ASSERT_EQ(centre.size(), 2u);
  EXPECT_NEAR(centre[0], 0.0, 0.01);
}
