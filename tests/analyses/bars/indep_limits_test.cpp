// The travel-limits analysis on the test cars: the valid range the sweep finds under each
// kind of limit, the limits Accept hands on for a symmetric and an asymmetric file, the
// end of a range that stays at the static position, the tyre-height solve, and the
// auxiliary parts of the pushrod car moving with the corner.

#include <gtest/gtest.h>

#include <cmath>

#include "analyses/bars/indep_limits.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace bars;

namespace {

class IndepLimitsTest : public ::testing::Test {
protected:
  IndepLimitsTest() { platform::ResetProgramState(); }
  ~IndepLimitsTest() override { platform::ResetProgramState(); }

  static TSuspensionGeometryRecord Car(const char* file = "double_aarm_front.gem") {
    report_testing::tSolvedTestCar car(file);
    return car.g();
  }
  // The smallest and largest angle of the latest sweep that solved.
  static std::pair<int, int> SolvingSpan(int low = -60, int high = 60) {
    int lo = 0, hi = 0;
    for (int a = low; a <= high; ++a)
      if (LimitsTravelState.Step(a).ErrorCode == 0) lo = std::min(lo, a), hi = std::max(hi, a);
    return {lo, hi};
  }

  tLimitsTravelState& s = LimitsTravelState;
  platform::ScopedScriptedMessages said;
};

}  // namespace

TEST_F(IndepLimitsTest, TheValidRangeFollowsTheLimitAndAlwaysHoldsTheStaticPosition) {
  tIndepLimits limits;
  limits.Open(Car(), false);
  ASSERT_EQ(limits.Sweeps, 1);
  // "None": every solving angle of the sweep.
  const auto [lo, hi] = SolvingSpan();
  EXPECT_LT(lo, -5);
  EXPECT_GT(hi, 5);
  EXPECT_EQ(std::tie(s.MinLimitAngle, s.MaxLimitAngle), std::make_tuple(double(lo), double(hi)));
  EXPECT_EQ(s.LowerAngle, 0.0) << "the current angle is solved again after the sweep";
  EXPECT_EQ(s.ErrorCode, 0);
  EXPECT_DOUBLE_EQ(s.TireAtMinLimit, s.Step(lo).TireHeight);

  struct Case {
    const char* name;
    std::int32_t type;
    double min, max;
    double low, high;
  } const cases[] = {
      {"minimum above maximum", kRangeLowerAngle, 5.0, 1.0, 0.0, 0.0},
      {"window above the static position", kRangeLowerAngle, 5.0, 20.0, 0.0, 20.0},
      {"window below it", kRangeLowerAngle, -12.0, -3.0, -12.0, 0.0},
  };
  for (const Case& c : cases) {
    s.LimitType = c.type, s.MinLimit = c.min, s.MaxLimit = c.max;
    limits.ProcessAllAngles();
    EXPECT_EQ(std::tie(s.MinLimitAngle, s.MaxLimitAngle), std::tie(c.low, c.high)) << c.name;
  }
  // A limit on the tyre: the range ends where the contact leaves the band.
  s.LimitType = kRangeTireHeight, s.MinLimit = -1.0, s.MaxLimit = 1.0;
  limits.ProcessAllAngles();
  for (int a = static_cast<int>(s.MinLimitAngle); a <= static_cast<int>(s.MaxLimitAngle); ++a)
    EXPECT_LE(std::fabs(s.Step(a).TireHeight), 1.0 + 1e-12) << a;
  EXPECT_GT(std::fabs(s.Step(static_cast<int>(s.MaxLimitAngle) + 1).TireHeight) -
                std::fabs(s.Step(static_cast<int>(s.MaxLimitAngle)).TireHeight),
            -1e-12);
  EXPECT_TRUE(said->Messages().empty()) << said->Messages().front();
}

TEST_F(IndepLimitsTest, AcceptTakesTheNegatedEndHeightsForBothSidesOrForTheSideAnalysed) {
  TSuspensionGeometryRecord g = Car();
  tIndepLimits symmetric;
  symmetric.Open(g, false);
  const double low = s.Step(static_cast<int>(s.MinLimitAngle)).TireHeight;
  const double high = s.Step(static_cast<int>(s.MaxLimitAngle)).TireHeight;
  const tWheelTravel expected{true, -low, -high};
  EXPECT_EQ(symmetric.AcceptRight, expected);
  EXPECT_EQ(symmetric.AcceptLeft, expected);
  EXPECT_GT(expected.Plus, 0.0) << "the chassis rises as the lower arm turns down";
  EXPECT_LT(expected.Minus, 0.0);

  g.Want_Asymmetric = true;
  for (const bool right : {true, false}) {
    tIndepLimits asymmetric;
    asymmetric.Open(g, false);
    if (!right) {
      asymmetric.RightSide = false;
      asymmetric.BuildJigSuspension();
    }
    const tWheelTravel& analysed = right ? asymmetric.AcceptRight : asymmetric.AcceptLeft;
    const tWheelTravel& other = right ? asymmetric.AcceptLeft : asymmetric.AcceptRight;
    EXPECT_TRUE(analysed.Set) << right;
    EXPECT_NEAR(analysed.Plus, expected.Plus, 1e-9) << right;
    EXPECT_NEAR(analysed.Minus, expected.Minus, 1e-9) << right;
    // The other side keeps what the opening's sweep of the right side gave it, if anything.
    EXPECT_EQ(other.Set, !right) << right;
    // What is shown stands where the side stands.
    EXPECT_EQ(s.StaticB.Y > 0, right);
    EXPECT_EQ(s.LowerBJ.Y > 0, right);
    EXPECT_EQ(s.SideSign, right ? 1.0 : -1.0);
  }
}

TEST_F(IndepLimitsTest, AnEndThatStaysAtTheStaticPositionTakesTheHeightThere) {
  tIndepLimits limits;
  limits.Open(Car(), false);
  const double atZero = s.Step(0).TireHeight;
  ASSERT_NE(s.TireAtMinLimit, atZero);
  s.LimitType = kRangeLowerAngle, s.MinLimit = 0.0, s.MaxLimit = 10.0;  // nothing valid below 0
  limits.ProcessAllAngles();
  EXPECT_EQ(s.MinLimitAngle, 0.0);
  EXPECT_EQ(s.TireAtMinLimit, atZero);
  EXPECT_EQ(limits.AcceptRight.Plus, -atZero);
}

TEST_F(IndepLimitsTest, TheTyreSolvePutsTheContactAtTheHeightOrSaysOnceWhyNot) {
  tIndepLimits limits;
  limits.Open(Car(), false);
  const double target = 0.5 * s.Step(10).TireHeight;
  EXPECT_EQ(limits.SolveTireHeight(target), 0);
  EXPECT_NEAR(s.SolveContact.Z, target, 1e-3);
  EXPECT_GT(s.LowerAngle, 0.0);
  EXPECT_LT(s.LowerAngle, 10.0);
  EXPECT_TRUE(said->Messages().empty());

  EXPECT_NE(limits.SolveTireHeight(1000.0), 0);
  ASSERT_EQ(said->Messages().size(), 1u);
  EXPECT_EQ(said->Messages()[0].rfind("ERROR solving for TireZ", 0), 0u);
  EXPECT_EQ(s.LowerAngle, limits.Corner().LowerArmAngle) << "moved to the angle the solve returned";
}

TEST_F(IndepLimitsTest, TheAuxiliaryPartsMoveWithTheCornerAndStayPutAtTheStaticPosition) {
  const TSuspensionGeometryRecord g = Car("pushrod_front.gem");
  ASSERT_TRUE(g.Want_Shock_Pivot && g.Want_Spring);
  tIndepLimits limits;
  limits.Open(g, false);
  EXPECT_NEAR(s.SolveSpringDist, 0.0, 1e-6);
  EXPECT_NEAR(s.SolveBellCrankAngle, 0.0, 1e-6);
  EXPECT_EQ(s.ErrorCode, 0);
  // Bump and rebound move the spring through the crank in opposite senses.
  const double up = s.Step(5).SpringDist, down = s.Step(-5).SpringDist;
  EXPECT_LT(up * down, 0.0);
  EXPECT_LT(s.Step(5).BellCrankAngle * s.Step(-5).BellCrankAngle, 0.0);
  EXPECT_NE(limits.AuxiliaryText.find("Bell-Crank"), std::string::npos);
}
