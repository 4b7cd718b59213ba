// The H-beam (WTCC) analysis: a symmetric beam's dynamic C stands at the design A-to-C
// distance from both solved A points, a car at its design position changes no link, the
// height search on the double A-arm car at an inch of ride brings the upper ball joints
// back to their design distance, each solved upright keeps its links, and what cannot be
// computed is said once and reads N/A.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/geometry_math.h"
#include "platform/recording_canvas.h"
#include "tables/reports/wtcc_analysis.h"
#include "tests/tables/reports/report_fixtures.h"

using report_testing::AllFinite;
using report_testing::LineStarting;
using report_testing::Numbers;
using report_testing::SetPoint;
using report_testing::tSolvedTestCar;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

// The double A-arm car as an H-beam: its rear lower pivots joined in one on the centreline,
// in the design and the solved points alike.
void CentralPivot(TSuspensionGeometryRecord& g) {
  const tGeoPoint c = g.Points[3];
  for (int n : {3, 103}) {
    SetPoint(g.Points[static_cast<std::size_t>(n)], c.X, 0.0, c.Z);
    SetPoint(g.CurrentPoints[static_cast<std::size_t>(n)], c.X, 0.0, c.Z);
  }
}

TEST(WtccAnalysis, ASymmetricBeamsDynamicCStandsAtTheDesignDistanceFromBothAPoints) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  CentralPivot(car.g());
  tWtccAnalysis a;
  a.Activate(car.g());
  const std::vector<double> design = Numbers(LineStarting(a.Lines, "Dist A-C  "));
  const std::vector<double> verify = Numbers(LineStarting(a.Lines, "Verify A=C"));
  ASSERT_EQ(design.size(), 2u);
  ASSERT_EQ(verify.size(), 2u);
  EXPECT_NEAR(verify[0], design[0], 1e-3);
  EXPECT_NEAR(verify[1], design[1], 1e-3);
  // First taken at the mean height of the solved hub centres.
  EXPECT_DOUBLE_EQ(a.Height, (car.g().CurrentPoints[10].Z + car.g().CurrentPoints[110].Z) / 2.0);
  ASSERT_TRUE(a.ShownHeight.has_value());
  EXPECT_TRUE(AllFinite(a.Lines));
  EXPECT_TRUE(car.script->Messages().empty());
}

TEST(WtccAnalysis, AtTheDesignPositionTheArmsLinksDoNotChange) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  tWtccAnalysis a;
  a.Activate(car.g());
  for (const char* row : {"Link A-B/R", "Link A-B/L", "Link A-E/R", "Link A-E/L"}) {
    const std::vector<double> n = Numbers(LineStarting(a.Lines, row));
    ASSERT_EQ(n.size(), 3u) << row;
    EXPECT_NEAR(n[2], 0.0, 1e-5) << row;
  }
}

TEST(WtccAnalysis, TheHeightSearchKeepsTheUpperBallJointsTheirDesignDistanceApart) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  CentralPivot(car.g());
  tWtccAnalysis a;
  a.Activate(car.g());
  ASSERT_TRUE(a.SolveCHeight());
  EXPECT_NEAR(Distance(a.Uprights[0].E, a.Uprights[1].E), a.StaticEE, 1e-4);
  // Each solved upright holds its links at their design lengths.
  for (int k = 0; k < 2; ++k) {
    const tUprightSolution& u = a.Uprights[static_cast<std::size_t>(k)];
    const tWtccSide& solved = a.Dynamic[static_cast<std::size_t>(k)];
    EXPECT_TRUE(u.Solved) << k;
    EXPECT_NEAR(Distance(solved.A, u.B), u.LAB, 1e-4) << k;
    EXPECT_NEAR(Distance(a.DynamicC, u.E), u.LCE, 1e-4) << k;
    EXPECT_NEAR(Distance(solved.T, u.S), u.LTS, 1e-4) << k;
    EXPECT_NEAR(u.Contact.Z, 0.0, 1e-4) << k;
  }
  // The symmetric car's two uprights mirror each other: the toe steers' signs are the sides'.
  EXPECT_NEAR(a.Uprights[0].Camber, a.Uprights[1].Camber, 1e-4);
  EXPECT_NEAR(a.Uprights[0].ToeSteer, -a.Uprights[1].ToeSteer, 1e-4);
  EXPECT_NEAR(a.Uprights[0].Contact.Y, -a.Uprights[1].Contact.Y, 1e-4);
  EXPECT_THAT(LineStarting(a.Lines, "E - Eopp"), StartsWith("E - Eopp"));
  // The table of the uprights is drawn once the search converged.
  tDrawingUnit unit;
  unit.Init(false);
  platform::RecordingCanvas canvas(800, 500);
  DrawWTCCViews(a, unit, canvas, 800, 500);
  EXPECT_THAT(canvas.Texts(), ::testing::Contains("Dynamic       Left     Right"));
  EXPECT_TRUE(AllFinite(a.Lines));
  EXPECT_TRUE(car.script->Messages().empty());
}

TEST(WtccAnalysis, ASearchThatLeavesTheReachOfTheAPointsStopsUnconverged) {
  // The double A-arm car as it is: its dynamic C, one point on the centreline, cannot swing
  // the arms far enough for the design distance of the upper ball joints.
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  tWtccAnalysis a;
  a.Activate(car.g());
  EXPECT_FALSE(a.SolveCHeight());
  const auto said = car.script->Messages();
  ASSERT_FALSE(said.empty());
  EXPECT_THAT(said[0], StartsWith("GeoWTCC  AnalyseIndependent  At the height"));
  EXPECT_TRUE(AllFinite(a.Lines));
}

TEST(WtccAnalysis, APlaceThatCannotBeComputedIsSaidOnceAndReadsNA) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  // The solved A points level across the car: no dynamic C.
  car.g().CurrentPoints[101].Y = car.g().CurrentPoints[1].Y;
  tWtccAnalysis a;
  a.Activate(car.g());
  EXPECT_THAT(LineStarting(a.Lines, "Dynamic C "), StartsWith("Dynamic C        N/A       N/A"));
  EXPECT_THAT(LineStarting(a.Lines, "Link C-B/R"), ::testing::EndsWith("            N/A            N/A"));
  EXPECT_TRUE(AllFinite(a.Lines));
  const auto said = car.script->Messages();
  ASSERT_FALSE(said.empty());
  EXPECT_THAT(said[0], StartsWith("GeoWTCC  AnalyseIndependent  The solved A points have the same Y"));
  // Nothing to hold the uprights to: the search stops at once.
  EXPECT_FALSE(a.SolveCHeight());
}

TEST(WtccAnalysis, AnUprightSpindleSaysSoOncePerSideAndPutsTheContactUnderTheHub) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  CentralPivot(car.g());
  // The hub extensions straight above the hub centres.
  for (int twin : {0, 100}) {
    const tGeoPoint H = car.g().Points[static_cast<std::size_t>(10 + twin)];
    SetPoint(car.g().Points[static_cast<std::size_t>(11 + twin)], H.X, H.Y, H.Z + 5.0);
  }
  tWtccAnalysis a;
  a.Activate(car.g());
  a.ComputeBothSides();
  const auto said = car.script->Messages();
  EXPECT_EQ(std::ranges::count_if(said, [](const std::string& m) { return m.find("Dist_HK2=") != std::string::npos; }),
            2);
  EXPECT_EQ(a.Uprights[0].Contact.X, a.Uprights[0].H.X);
  EXPECT_EQ(a.Uprights[0].Contact.Y, a.Uprights[0].H.Y);
  EXPECT_TRUE(AllFinite(a.Lines));
}

TEST(WtccAnalysis, ASolidAxleComparesItsHalvesAndRefusesTheHeight) {
  tSolvedTestCar car("four_link_panhard_rear.gem");
  car.Compute(1.0, 1.0);
  tWtccAnalysis a;
  a.Activate(car.g());
  EXPECT_THAT(a.Lines[0], StartsWith("WTCC Solid Rear-axle analysis of "));
  const std::vector<double> aToC = Numbers(LineStarting(a.Lines, "Sta A-to-C"));
  ASSERT_EQ(aToC.size(), 3u);
  EXPECT_NEAR(aToC[2], 0.0, 1e-6);  // a symmetric axle
  a.ComputeBothSides();
  EXPECT_THAT(car.script->Messages(), ElementsAre(kWtccIndependentOnly));
}

TEST(SolveDistanceHeight, ThePointAtBothDistancesNearerTheReference) {
  platform::ScopedScriptedMessages messages;
  const t3Dpoint A{0, 10, 0, 0}, B{0, -10, 0, 0};
  t3Dpoint P;
  // Both distances 15 at height 0: (+-sqrt(125), 0, 0); the reference picks the sign.
  ASSERT_TRUE(SolveDistanceHeight({0, 10, 0, 0}, {1, -10, 0, 0}, 15.0, 15.0, 0.0, {20, 0, 0, 0}, P));
  EXPECT_NEAR(Distance(P, {0, 10, 0, 0}), 15.0, 1e-9);
  EXPECT_NEAR(Distance(P, {1, -10, 0, 0}), 15.0, 1e-9);
  EXPECT_GT(P.X, 0.0);
  EXPECT_TRUE(messages->log.empty());
  EXPECT_FALSE(SolveDistanceHeight(A, A, 15.0, 15.0, 0.0, {}, P));
  EXPECT_FALSE(SolveDistanceHeight(A, B, 5.0, 5.0, 0.0, {}, P));  // the spheres do not meet
  const auto said = messages->Messages();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_THAT(said[0], StartsWith("SolveDistanceHeight has Xcoef = Ycoef = 0"));
  EXPECT_THAT(said[1], ::testing::EndsWith("This problem can not be solved"));
}

}  // namespace
