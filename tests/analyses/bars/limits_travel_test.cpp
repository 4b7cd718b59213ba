// The travel sweep's bookkeeping: which steps count for the limit range and the
// correlation, where the ranges start, and the regression of the counted steps checked
// against the least-squares line the test works out itself.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "analyses/bars/limits_travel.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"

using namespace bars;

namespace {

// A corner whose values at each lower angle come from `solve`; the sweep runs as the
// dialog runs it: 0 up to `high`, then -1 down to `low`.
class RangeTest : public ::testing::Test {
protected:
  RangeTest() { platform::ResetProgramState(); }
  ~RangeTest() override { platform::ResetProgramState(); }

  tLimitsTravelState& s = LimitsTravelState;
  platform::ScopedScriptedMessages said;

  void Sweep(int low, int high, const std::function<void(double angle)>& solve) {
    s.Correl_Valid = false;
    ClearRangeStatistics();
    bool first = true;
    const auto step = [&](int angle) {
      s.LowerAngle = angle;
      s.ErrorCode = 0;
      solve(angle);
      StoreRangeStep(angle, first);
    };
    for (int a = 0; a <= high; ++a) step(a);
    for (int a = -1; a >= low; --a) step(a);
    if (s.nSum >= 2) ProcessRange();
  }
  // A smooth corner: the upper arm turns a little more than the lower one, the tyre rises.
  void Corner(double angle) {
    s.UpperAngle = 0.3 * angle + 0.01 * angle * angle;
    s.SolveContact.Z = 0.2 * angle - 0.001 * angle * angle * angle;
    s.Camber = -0.05 * angle;
  }
};

}  // namespace

TEST_F(RangeTest, TheRegressionIsTheLeastSquaresLineOfTheStoredPairs) {
  s.XVariable = kCorrelXLowerAngle, s.YVariable = kRangeUpperAngle;
  Sweep(-25, 30, [this](double a) { Corner(a); });
  ASSERT_EQ(s.nSum, 56);
  // The normal equations of y = f x + c over the pairs the sweep kept.
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int i = -25; i <= 30; ++i) {
    const double x = s.Step(i).CorrelX, y = s.Step(i).CorrelY;
    EXPECT_DOUBLE_EQ(x, i);
    n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
  }
  const double f = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  EXPECT_NEAR(s.RegressFact, f, 1e-9);
  EXPECT_NEAR(s.RegressCoef, (sy - f * sx) / n, 1e-9);
  EXPECT_TRUE(s.Correl_Valid);
  EXPECT_GT(s.Corr, 0.0);
  EXPECT_LT(s.Corr, 1.0);
  EXPECT_TRUE(said->Messages().empty());
  // The ranges of the sweep, and the limit range of "none": every angle that solved.
  EXPECT_EQ(std::tie(s.MinLimitAngle, s.MaxLimitAngle), std::make_tuple(-25.0, 30.0));
  EXPECT_EQ(std::tie(s.MinLowerAngle, s.MaxLowerAngle), std::make_tuple(-25.0, 30.0));
  EXPECT_DOUBLE_EQ(s.TireAtMinLimit, 0.2 * -25 + 0.001 * 25 * 25 * 25);
  EXPECT_DOUBLE_EQ(s.TireAtMaxLimit, 0.2 * 30 - 0.001 * 30 * 30 * 30);
  EXPECT_DOUBLE_EQ(s.UpperAngleRange.Max, 0.3 * 30 + 9.0);
  EXPECT_DOUBLE_EQ(s.CamberRange.Min, -1.5);
}

TEST_F(RangeTest, AVariableWithItselfOrWithoutVariationGivesAFixedLineAndSaysWhy) {
  struct Case {
    const char* name;
    std::int32_t x, y;
    double corr, fact, coef;
    bool said;
  } const cases[] = {
      {"lower angle on itself", kCorrelXLowerAngle, kRangeLowerAngle, 1.0, 1.0, 0.0, false},
      {"Y zero", kCorrelXLowerAngle, kRangeZero, -9.0, 0.0, 0.0, true},
      // A tyre that does not move: no slope, the line is the mean of Y (the upper angle).
      {"X without variation", kCorrelXTireHeight, kRangeUpperAngle, -9.0, 0.0, 1.0, true},
  };
  for (const Case& c : cases) {
    said->log.clear();
    s.XVariable = c.x, s.YVariable = c.y;
    Sweep(-5, 5, [this](double a) {
      s.UpperAngle = 1.0 + 0.1 * a;  // mean 1 over a symmetric sweep
      s.SolveContact.Z = 0.0;
    });
    EXPECT_NEAR(s.Corr, c.corr, 1e-12) << c.name;
    EXPECT_NEAR(s.RegressFact, c.fact, 1e-12) << c.name;
    EXPECT_NEAR(s.RegressCoef, c.coef, 1e-12) << c.name;
    ASSERT_EQ(said->Messages().size(), c.said ? 1u : 0u) << c.name;
    if (c.said) {
      EXPECT_EQ(said->Messages()[0].rfind("ERROR ProcessRange  nSum 11", 0), 0u) << c.name;
      EXPECT_NE(said->Messages()[0].find("Can not do Correlation because one variable has no variation"),
                std::string::npos);
    }
  }
}

TEST_F(RangeTest, TheLimitRangeStartsAtTheStaticPositionAndCountsOnlySolvedStepsInside) {
  s.LimitType = kRangeLowerAngle, s.MinLimit = 5.0, s.MaxLimit = 20.0;
  Sweep(-30, 30, [this](double a) {
    Corner(a);
    if (a == 12.0) s.ErrorCode = 3;  // a step that did not solve
  });
  EXPECT_EQ(s.MinLimitAngle, 0.0) << "the limit angles start from zero";
  EXPECT_EQ(s.MaxLimitAngle, 20.0);
  EXPECT_EQ(s.nSum, 15);
  EXPECT_EQ(s.Step(12).ErrorCode, 3) << "kept in the tables";
  EXPECT_EQ(std::tie(s.NearestMinAngle, s.NearestMinDist), std::make_tuple(5.0, 0.0));
  EXPECT_EQ(std::tie(s.NearestMaxAngle, s.NearestMaxDist), std::make_tuple(20.0, 0.0));
  EXPECT_EQ(std::tie(s.Min_Correl_X, s.Max_Correl_X), std::make_tuple(5.0, 20.0))
      << "the first counted step starts them";

  // A step that does not solve widens neither the solving range nor the limit range.
  s.LimitType = kRangeNone;
  Sweep(-30, 30, [this](double a) {
    Corner(a);
    if (a <= -10.0) s.ErrorCode = 8;
  });
  EXPECT_EQ(std::tie(s.MinLowerAngle, s.MinLimitAngle), std::make_tuple(-9.0, -9.0));
}

TEST_F(RangeTest, NoStepInsideLeavesTheClearedValuesAndTheFirstOfEquallyNearStepsStays) {
  s.LimitType = kRangeTireHeight, s.MinLimit = 50.0, s.MaxLimit = 60.0;
  s.AvgX = 7.0, s.Corr = 0.5;
  Sweep(-10, 10, [this](double a) { Corner(a); });
  EXPECT_EQ(s.nSum, 0);
  EXPECT_EQ(std::tie(s.MinLimitAngle, s.MaxLimitAngle), std::make_tuple(0.0, 0.0));
  EXPECT_EQ(std::tie(s.NearestMinDist, s.NearestMaxDist), std::make_tuple(99.0, 99.0));
  EXPECT_EQ(std::tie(s.AvgX, s.Corr), std::make_tuple(7.0, 0.5)) << "nothing processed";

  // The upper angle is as near the bound at -4 as at +4, which the sweep reaches first.
  s.LimitType = kRangeUpperAngle, s.MinLimit = -100.0, s.MaxLimit = 100.0;
  Sweep(-4, 4, [this](double a) { s.UpperAngle = std::fabs(a); });
  EXPECT_EQ(s.NearestMinAngle, 0.0);
  EXPECT_EQ(s.NearestMaxAngle, 4.0) << "the first of two equally near steps stays";
}

TEST_F(RangeTest, OneCountedStepLeavesTheResultsAndAClearKeepsTheTables) {
  s.LimitType = kRangeLowerAngle, s.MinLimit = 0.0, s.MaxLimit = 0.0;
  s.AvgX = 3.0, s.StdX = 4.0, s.RegressFact = 5.0, s.RegressCoef = 6.0, s.Corr = 0.7, s.Correl_Valid = true;
  Sweep(-3, 3, [this](double a) { Corner(a); });
  s.Correl_Valid = true;
  ProcessRange();
  EXPECT_EQ(s.nSum, 1);
  EXPECT_EQ(std::tie(s.AvgX, s.StdX, s.RegressFact, s.RegressCoef, s.Corr), std::make_tuple(3.0, 4.0, 5.0, 6.0, 0.7));

  s.TireAtMinLimit = 1.5;
  ClearRangeStatistics();
  EXPECT_DOUBLE_EQ(s.Step(3).UpperAngle, 0.9 + 0.09);
  EXPECT_EQ(s.TireAtMinLimit, 1.5);
  EXPECT_EQ(s.RegressFact, 5.0);
  EXPECT_EQ(s.nSum, 0);
  EXPECT_EQ(s.NearestMinDist, 99.0);
}
