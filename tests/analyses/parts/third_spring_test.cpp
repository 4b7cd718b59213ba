// The U-bar and third-spring report: its formulas on hand-made bars, its blocks and
// comparison rows, and the bar of the U-bar sample solved by the kinematic solver.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/parts/third_spring_analysis.h"
#include "body/rigid_part.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// A bar across the car at X 0, Z 10: its middle at Y 0, its ends `rightHalf` to the right
// and `leftHalf` to the left, arms 10 long pointing rearward, turned by the end twists
// (degrees) in the side view; a lever 3 up from the middle; the springs' chassis points
// 9 behind the lever.
TSuspensionGeometryRecord Bar(double rightHalf, double leftHalf, double rightTwist, double leftTwist,
                              const std::string& name = "Bar.gem") {
  const auto side = [](double y, double twist) {
    const t3Dpoint X = Pt(0, y, 10), Y = Pt(0, 0, 10);
    const t3Dpoint Z = Pt(10 * std::cos(twist * kRad), y, 10 + 10 * std::sin(twist * kRad));
    return tBarSide{X, Y, Z, Pt(Z.X, y, 0), Pt(0, 0, 13), Pt(-9, 0, 13)};
  };
  TSuspensionGeometryRecord g =
      UbarRecord(side(rightHalf, 0), side(-leftHalf, 0), side(rightHalf, rightTwist), side(-leftHalf, leftTwist),
                 true, name);
  return g;
}

std::vector<std::string> Report(const std::vector<TSuspensionGeometryRecord>& files, bool details = false) {
  tThirdSpringKept kept;
  return ThirdSpringAnalysis(files, details, kept);
}

}  // namespace

TEST(ThirdSpring, TheTwistSpreadsAlongTheBarByItsHalves) {
  struct tCase {
    double rightHalf, leftHalf, rightTwist, leftTwist;
    const char *percent, *atSpring, *net;
  };
  const tCase cases[] = {
      {10, 30, 3, 1, "This puts     25.000% on the right.", "     2.500", "     2.000"},
      {20, 20, 2, -2, "This puts     50.000% on the right.", "     0.000", "     4.000"},
      // No halves, no proportion: the mark, never a division by zero.
      {0, 0, 2, 1, "This puts    -99.000% on the right.", "   -99.000", "     1.000"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.percent);
    const auto lines = Report({Bar(c.rightHalf, c.leftHalf, c.rightTwist, c.leftTwist)});
    EXPECT_EQ(LineStarting(lines, "This puts "), c.percent);
    EXPECT_EQ(LineStarting(lines, "The swaybar twist is ", 2),
              std::string("The swaybar twist is ") + c.atSpring + " degrees at the third spring.");
    EXPECT_EQ(LineStarting(lines, "Net twist of the bar "), std::string("Net twist of the bar ") + c.net + " degrees.");
  }
}

TEST(ThirdSpring, TheLeverTurnsWithTheTwistAtTheSpring) {
  // A lever 3 long standing straight up from the middle point (0, 0, 10), turned by 10°.
  const double angle = -SideViewAngle(0, 3);
  EXPECT_DOUBLE_EQ(angle, -std::numbers::pi / 2);
  const t3Dpoint L = ThirdSpringLeverPoint(Pt(0, 0, 10), 3, 0, angle, 10 * kRad);
  EXPECT_NEAR(L.X, -0.521, 5e-4);
  EXPECT_EQ(L.Y, 0.0);
  EXPECT_NEAR(L.Z, 12.954, 5e-4);
  // The lever keeps its length and its offset across the car.
  const t3Dpoint off = ThirdSpringLeverPoint(Pt(0, 1, 10), 3, 2, angle, 10 * kRad);
  EXPECT_NEAR(std::hypot(off.X, off.Z - 10), 3.0, 1e-12);
  EXPECT_EQ(off.Y, 3.0);
  EXPECT_EQ(SideViewAngle(0, -1), 1.5 * std::numbers::pi);
  EXPECT_EQ(SideViewAngle(0, 0), 0.0);
  EXPECT_DOUBLE_EQ(SideViewAngle(-1, 0), std::numbers::pi);
}

TEST(ThirdSpring, LeversThatAgreeWithinATolerancePutOneSpringInTheReport) {
  // Each case moves one thing of the left side: its lever point (through its middle
  // point), its solved chassis point (its dynamic length) or its static chassis point.
  enum tMove { kLever, kDynamic, kStatic };
  for (const tMove move : {kLever, kDynamic, kStatic})
    for (const double by : {0.0009, 0.0011}) {
      SCOPED_TRACE(std::to_string(move) + " by " + std::to_string(by));
      TSuspensionGeometryRecord g = Bar(20, 20, 1, 1);
      auto& m = *g.Model;
      if (move == kLever) m.pAntirollL->ChangeLocalPoint(1, 0, 0, 10 + by);
      if (move == kDynamic) m.pThirdL->ChangeLocalPoint(0, -9 - by, 0, 13);
      if (move == kStatic) m.pThirdLx->ChangeLocalPoint(0, -9 - by, 0, 13);
      const bool one = by < 0.001;
      EXPECT_EQ(AnalyseThirdSpring(g).OneSpring, one);
      const auto lines = Report({g, Bar(20, 20, 1, 1)});
      EXPECT_EQ(Numbers(LineStarting(lines, "Third-spring displacement  ")).size(), one ? 2u : 1u);
      EXPECT_EQ(report_testing::AllFinite(lines), true);
    }
}

TEST(ThirdSpring, ComparisonRowsKeepOneColumnPerFile) {
  TSuspensionGeometryRecord plain = report_testing::ModelRecord("NoBar.gem");
  const std::vector<TSuspensionGeometryRecord> files{Bar(10, 30, 3, 1, "One.gem"), plain, Bar(20, 20, 2, -2)};
  const auto lines = Report(files, true);
  EXPECT_EQ(LineStarting(lines, "Files "), "Files                          File 1    File 2    File 3");
  EXPECT_EQ(Count(lines, "The suspension must have a U-bar type Swaybar for this analysis."), 1);
  const std::string blank(10, ' ');
  const std::size_t rows = std::find(lines.begin(), lines.end(), LineStarting(lines, "Files ")) - lines.begin();
  int checked = 0;
  for (std::size_t i = rows + 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SCOPED_TRACE(lines[i]);
    ASSERT_EQ(lines[i].size(), 27u + 30u);
    EXPECT_EQ(lines[i].substr(37, 10), blank);  // file 2 has no bar
    EXPECT_NE(lines[i].substr(47, 10), blank);  // file 3's value stands under file 3
    ++checked;
  }
  EXPECT_EQ(checked, 3 + 9);
  // One file: no comparison rows.
  EXPECT_EQ(Count(Report({files[0]}), "Files "), 0);
}

TEST(ThirdSpring, WithoutDetailsASideHasItsArmRodAndMotionLines) {
  const auto lines = Report({Bar(10, 30, 3, 1)});
  const auto block = std::vector<std::string>(lines.begin() + 3, lines.begin() + 9);
  EXPECT_TRUE(block[0].starts_with("Right Arm length is ")) << block[0];
  EXPECT_TRUE(block[1].starts_with("Linear motion/degree = ")) << block[1];
  EXPECT_TRUE(block[2].starts_with("Displacement of rod is ")) << block[2];
  EXPECT_TRUE(block[3].starts_with("Left Arm length is ")) << block[3];
  EXPECT_TRUE(block[4].starts_with("Linear motion/degree = ")) << block[4];
  EXPECT_TRUE(block[5].starts_with("Displacement of rod is ")) << block[5];
  EXPECT_LT(lines.size(), Report({Bar(10, 30, 3, 1)}, true).size());
}

TEST(ThirdSpring, TheUbarSampleAgreesWithTheSolver) {
  for (const double ride : {0.0, 1.0}) {
    SCOPED_TRACE(ride);
    tSolvedTestCar car("DemoUbar.GEM", Samples());
    SolveAt(car, ride);
    const TSuspensionGeometryRecord& g = car.g();
    const tThirdSpringFile f = AnalyseThirdSpring(g);
    ASSERT_TRUE(f.Ubar && f.Third);
    // Pure heave twists both ends alike, as the solver measured them.
    EXPECT_NEAR(f.RightTwist, f.LeftTwist, 1e-9);
    EXPECT_NEAR(f.RightTwist, g.Measured.BarSway[0], 1e-6);
    EXPECT_NEAR(f.LeftTwist, g.Measured.BarSway[1], 1e-6);
    // The lever point of the formula is the one the solver placed on the bar.
    t3Dpoint lever;
    g.Model->pAntirollR->GetPointLocation3(4, lever);
    EXPECT_NEAR(f.LeverRight.X, lever.X, 1e-6);
    EXPECT_NEAR(f.LeverRight.Y, lever.Y, 1e-6);
    EXPECT_NEAR(f.LeverRight.Z, lever.Z, 1e-6);
    EXPECT_NEAR(f.DynamicRight, f.SolvedRight, 1e-6);
    // The sample's two levers are mirror images: one spring in the report.
    EXPECT_TRUE(f.OneSpring);
    if (ride == 0.0) {
      EXPECT_EQ(f.NetTwist, 0.0);
      EXPECT_NEAR(f.RightTwist, 0.0, 1e-12);
      EXPECT_NEAR(f.DynamicRight - f.StaticRight, 0.0, 1e-12);
    }
  }
}
