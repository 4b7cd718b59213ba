// The reports of two positions one ride step apart: the derivative analysis, the rising
// rate of the motion ratios and the roll-centre analysis, and the preamble they share.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/formatting.h"
#include "tables/reports/fundamental_reports.h"
#include "tables/reports/two_positions.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace report_testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Copies the listed records into a named vector, so the table the report reads stays alive until
// its lines have been returned.
std::vector<std::string> RunReport(std::vector<std::string> (*report)(tReportFiles),
                                   std::initializer_list<TSuspensionGeometryRecord> files) {
  const std::vector<TSuspensionGeometryRecord> table(files);
  return report(table);
}

// A record with result vectors of the given ride, roll and steer (and the other values).
TSuspensionGeometryRecord Positions(std::initializer_list<std::initializer_list<std::pair<int, double>>> vectors) {
  // Vectors are stored in the order listed, so the last list becomes the position the reports call
  // last and the one before it the position they compare with. A value a list leaves out, such as
  // roll in a list with ride alone, is printed by the reports as N/A.
  TSuspensionGeometryRecord g = ModelRecord();
  for (const auto& v : vectors) StoreVector(g, v);
  return g;
}

}  // namespace

// Each case breaks one condition of a pure ride step: a second position, equal roll, equal steer,
// and a ride change of more than 0.001. The preamble gives the index of the last vector, so one
// vector reads 0 and two read 1, and it lists the newest position first.
TEST(TwoPositionReports, OnlyOnePureRideStepIsAnalysedAndWithoutOneTheUserIsToldWhatToCompute) {
  const struct {
    const char* name;
    TSuspensionGeometryRecord file;
    std::vector<std::string> preamble;
  } cases[] = {
      {"one vector",
       Positions({{{kRide, 1}}}),
       {"tResults.GetLastPoint is 0", "Ride is      1.000  Roll is        N/A  Steer is        N/A"}},
      {"roll differs",
       Positions({{{kRide, 0}, {kRoll, 0}, {kSteer, 0}}, {{kRide, 1}, {kRoll, 0.5}, {kSteer, 0}}}),
       {"tResults.GetLastPoint is 1", "Ride is      1.000  Roll is      0.500  Steer is      0.000",
        "Ride is      0.000  Roll is      0.000  Steer is      0.000"}},
      {"steer differs",
       Positions({{{kRide, 0}, {kRoll, 0}, {kSteer, 0}}, {{kRide, 1}, {kRoll, 0}, {kSteer, 1}}}),
       {"tResults.GetLastPoint is 1", "Ride is      1.000  Roll is      0.000  Steer is      1.000",
        "Ride is      0.000  Roll is      0.000  Steer is      0.000"}},
      {"ride within 0.001",
       Positions({{{kRide, 0}, {kRoll, 0}, {kSteer, 0}}, {{kRide, 0.001}, {kRoll, 0}, {kSteer, 0}}}),
       {"tResults.GetLastPoint is 1", "Ride is      0.001  Roll is      0.000  Steer is      0.000",
        "Ride is      0.000  Roll is      0.000  Steer is      0.000"}},
  };
  for (const auto& c : cases) {
    // The preamble and the refusal are common to the three reports, so one expected text serves
    // them all.
    for (auto report : {DerivativeAnalysis, RisingRateAnalysis, FundRCAnalysis}) {
      const std::vector<TSuspensionGeometryRecord> files{c.file};
      const auto lines = report(files);
      std::vector<std::string> expected{"File number 1  Case.gem"};
      expected.insert(expected.end(), c.preamble.begin(), c.preamble.end());
      // Nothing to analyse: the user is told what to compute.
      expected.push_back(kComputeTwoPositions);
      expected.push_back("");
      // The five heading lines are skipped. Comparing everything after them up to the end also
      // proves that no analysis follows the request to compute two positions.
      EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()), expected) << c.name;
    }
  }
}

// Solves the car at two rides 0.01 apart, well above the 0.001 below which the reports see no
// step, and rebuilds each derivative from the stored vectors by hand.
TEST(DerivativeAnalysis, TheSolvedCarsDerivativesAreTheDifferenceQuotientsOfItsTwoPositions) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.01);
  TSuspensionGeometryRecord& g = car.g();
  // The count is the index of the last vector here: 1 means that vectors 0 and 1 exist, the two
  // read below.
  ASSERT_EQ(g.tResults->GetNumberPoints(), 1);
  // One element more than the last index, so that every result index up to kResultsVectorLast has
  // its place.
  std::vector<double> before(kResultsVectorLast + 1), last(kResultsVectorLast + 1);
  g.tResults->GetVector(0, before);
  g.tResults->GetVector(1, last);
  // The divisor is the ride step given to Compute above; the two must change together.
  const auto quotient = [&](int k) { return (last[k] - before[k]) / 0.01; };
  const std::vector<TSuspensionGeometryRecord> files{g};
  const auto lines = DerivativeAnalysis(files);
  ASSERT_TRUE(AllFinite(lines));
  const struct {
    const char* line;
    int right, left;
  } derivatives[] = {{"Calculated derivative Ride Camber", kCamberRight, kCamberLeft},
                     {"Calculated derivative Ride Scrub ", kScrubRight, kScrubLeft},
                     {"Calculated derivative Ride Caster", kCasterRight, kCasterLeft},
                     {"Calculated derivative Ride Hub-X ", kHubForeAftRight, kHubForeAftLeft}};
  for (const auto& d : derivatives) {
    // The report prints each derivative's label twice, the right side first and the left second,
    // and the last argument picks the occurrence. The texts are compared whole, so the figure must
    // agree to the digits R10 prints.
    EXPECT_EQ(LineStarting(lines, d.line, 1), d.line + R10(quotient(d.right))) << d.line;
    EXPECT_EQ(LineStarting(lines, d.line, 2), d.line + R10(quotient(d.left))) << d.line;
  }
  // The arm of the camber derivative against the solver's own instant-centre length.
  const auto arm = Numbers(LineStarting(lines, "           length of IC arm is"));
  ASSERT_EQ(arm.size(), 2u);
  // A quotient over a finite step only approximates the solver's instantaneous length, hence the 5
  // per cent. The absolute value keeps the tolerance positive for a negative arm.
  EXPECT_NEAR(arm[0], arm[1], 0.05 * std::fabs(arm[1]));
  // A symmetric car: both calculated centres on one line through the centre plane.
  const auto calculated = Numbers(LineStarting(lines, "Calculated Roll Center is at"));
  const auto kinematic = Numbers(LineStarting(lines, "Kinematic Roll Center is at"));
  ASSERT_EQ(calculated.size(), 2u);
  ASSERT_EQ(kinematic.size(), 2u);
  EXPECT_NEAR(calculated[0], 0.0, 0.01);
  // The fixed 0.05 keeps the tolerance from vanishing for a roll centre near the ground: a height
  // of 2 allows 0.15, a height of 0 still 0.05.
  EXPECT_NEAR(calculated[1], kinematic[1], 0.05 * std::fabs(kinematic[1]) + 0.05);
}

TEST(RisingRateAnalysis, TheChangeOfAMotionRatioOverTheStepInEitherOrder) {
  const auto file = [](double ride1, double ratio1, double ride2, double ratio2) {
    TSuspensionGeometryRecord g = Positions({{{kRide, ride1}, {kRoll, 0}, {kSteer, 0}, {kSpringRatioRight, ratio1}},
                                             {{kRide, ride2}, {kRoll, 0}, {kSteer, 0}, {kSpringRatioRight, ratio2}}});
    g.Want_Spring = true;
    return g;
  };
  // The change of the squares, 0.8281 - 0.81 = 0.0181, and not the square of the change, which
  // would be 0.0001.
  const double squared = 0.91 * 0.91 - 0.90 * 0.90;
  auto lines = RunReport(RisingRateAnalysis, {file(0, 0.90, 1, 0.91)});
  // Percentages are taken of the last position's ratio: 0.01 of 0.91 is about 1.099 %, and 0.0181
  // of 0.8281 about 2.186 %. The step is one unit of ride, so the figures per unit equal the plain
  // changes.
  EXPECT_THAT(LinesAfter(lines, "Rising Rate analysis of Right spring", 6),
              ElementsAre("Motion ratio at    1.000 is    " + R15(0.91) + "  " + R15(0.91 * 0.91) + " squared",
                          "Motion ratio at    0.000 is    " + R15(0.90) + "  " + R15(0.90 * 0.90) + " squared",
                          "Change in Motion ratio is      " + R15(0.01) + "  " + R15(squared) + " squared",
                          "Percentage change                " + R10(0.01 * 100 / 0.91) + "%      " +
                              R10(squared * 100 / (0.91 * 0.91)) + "%",
                          "Change in Ratio per inch/mm    " + R15(0.01) + "  " + R15(squared) + " squared",
                          "Percentage change per inch/mm    " + R10(0.01 * 100 / 0.91) + "%      " +
                              R10(squared * 100 / (0.91 * 0.91)) + "%"));
  // Computed the other way round, every change and the ride step change sign: the rate
  // per unit of ride keeps its sign.
  lines = RunReport(RisingRateAnalysis, {file(1, 0.91, 0, 0.90)});
  // The last position now has the smaller ratio: 0.90 - 0.91 = -0.01, and over a ride step of -1
  // that gives +0.01 again.
  EXPECT_EQ(LineStarting(lines, "Change in Motion ratio is"),
            "Change in Motion ratio is      " + R15(-0.01) + "  " + R15(-squared) + " squared");
  EXPECT_EQ(LineStarting(lines, "Change in Ratio per inch/mm"),
            "Change in Ratio per inch/mm    " + R15(0.01) + "  " + R15(squared) + " squared");
  // Springs only: the right and the left spring, nothing of shocks or data pots.
  std::vector<std::string> blocks;
  for (const auto& line : lines)
    if (line.starts_with("Rising Rate analysis of ")) blocks.push_back(line);
  // The left spring has its block although only a right ratio was stored: Want_Spring selects the
  // blocks, not the values present.
  EXPECT_THAT(blocks, ElementsAre("Rising Rate analysis of Right spring", "Rising Rate analysis of Left spring"));
}

// The last ratio is the divisor of the percentages, so 0.0 there must give the mark in place of an
// infinite figure.
TEST(RisingRateAnalysis, ARatioOfZeroHasNoPercentage) {
  TSuspensionGeometryRecord g = Positions({{{kRide, 0}, {kRoll, 0}, {kSteer, 0}, {kShockRatioRight, 0.5}},
                                           {{kRide, 1}, {kRoll, 0}, {kSteer, 0}, {kShockRatioRight, 0.0}}});
  g.Want_Shock = true;
  const auto lines = RunReport(RisingRateAnalysis, {g});
  EXPECT_TRUE(AllFinite(lines));
  // The two blanks ending the first text keep it from matching the "per inch/mm" line.
  for (const char* start : {"Percentage change  ", "Percentage change per"}) {
    const std::string line = LineStarting(lines, start);
    EXPECT_TRUE(Numbers(line).empty()) << line;
    EXPECT_THAT(line, testing::EndsWith("       N/A%"));
  }
}

// A ratio not computed at one of the positions makes no figure: no square of the mark, no
// change or per cent made from it.
TEST(RisingRateAnalysis, ARatioNotComputedAtEitherPositionMakesNoFigure) {
  // The second vector leaves the spring ratio out, so it is the last position that lacks it.
  TSuspensionGeometryRecord g = Positions({{{kRide, 0}, {kRoll, 0}, {kSteer, 0}, {kSpringRatioRight, 0.9}},
                                           {{kRide, 1}, {kRoll, 0}, {kSteer, 0}}});
  g.Want_Spring = true;
  const auto lines = RunReport(RisingRateAnalysis, {g});
  const auto block = LinesAfter(lines, "Rising Rate analysis of Right spring", 6);
  ASSERT_EQ(block.size(), 6u);
  EXPECT_EQ(block[0], "Motion ratio at    1.000 is                N/A              N/A squared");
  // The position that has its ratio still prints it and its square; only what needs both positions
  // is lost.
  EXPECT_EQ(block[1], "Motion ratio at    0.000 is    " + R15(0.9) + "  " + R15(0.81) + " squared");
  // The remaining four lines, the changes and the percentages, draw on both positions.
  for (std::size_t i = 2; i < block.size(); ++i)
    EXPECT_TRUE(Numbers(block[i]).empty() && block[i].find("N/A") != std::string::npos) << block[i];
}

// Heights of the last position are shifted by the step back before they are compared: 2.5 - 1 =
// 1.5, so the change from there to the earlier 2.0 is 0.5, where the unshifted heights would give
// -0.5.
TEST(RollCentreAnalysis, TheLastPositionIsMovedIntoTheVehiclesFrame) {
  // The last position one unit of ride above the one before: the step back is -1.
  const auto file = [](const std::string& name) {
    TSuspensionGeometryRecord g = ModelRecord(name);
    StoreVector(g, {{kRide, 0}, {kRoll, 0}, {kSteer, 0}, {kRollCentreHeight, 2.0}, {kForceBasedHeightRight, 3.0}});
    StoreVector(g, {{kRide, 1}, {kRoll, 0}, {kSteer, 0}, {kRollCentreHeight, 2.5}, {kForceBasedHeightRight, 3.2}});
    g.Track_Loaded = 60;
    return g;
  };
  const auto lines = RunReport(FundRCAnalysis, {file("One.gem"), file("Two.gem")});
  EXPECT_TRUE(AllFinite(lines));
  EXPECT_THAT(
      LinesAfter(lines, "Fundamental Roll Center Height analysis", 4),
      ElementsAre("Roll Center Hght   1.000 is    " + R15(2.5), "Vehicle FOR Hght   0.000 is    " + R15(1.5),
                  "Roll Center Hght   0.000 is    " + R15(2.0), "Change in Roll Center height   " + R15(2.0 - 1.5)));
  // The force-based height is shifted in the same way: 3.2 - 1 = 2.2.
  EXPECT_EQ(LineStarting(lines, "Last FAP V FOR R"), "Last FAP V FOR R   0.000 is    " + R15(2.2));
  // No scrub stored: the contact point is not known, and no sum is made with the mark.
  EXPECT_EQ(LineStarting(lines, "Last FOR C.P. R"), "Last FOR C.P. R    1.000 is                N/A  " + R15(-1));
  // Two files: one separator between their blocks.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(59, '=')), 1);
  EXPECT_THAT(LinesAfter(lines, std::string(59, '='), 1), ElementsAre("File number 2  Two.gem"));
}
