#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/regression.h"
#include "platform/scripted_messages.h"


TEST(Regression, SimpleCorrelation) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> pairs;
    bool result;
    double meanX, meanY, sdX, sdY, correlation, slope;
  };
  const double s = std::sqrt(2.0 / 3.0);
  const Case cases[] = {
      {"proportional", {{1, 2}, {2, 4}, {3, 6}}, true, 2, 4, s, 2 * s, 1, 2},
      {"falling", {{1, 3}, {2, 2}, {3, 1}}, true, 2, 2, s, s, -1, -1},
      {"one pair", {{5, 7}}, false, 0, 0, 1, 1, 0, 0},
      {"all x equal: only the means", {{2, 1}, {2, 5}}, false, 2, 3, -7, -7, -7, -7},
  };
  for (const auto& c : cases) {
    tSimpleCorrelation correlation;
    correlation.Init();
    for (auto [x, y] : c.pairs) correlation.AddPair(x, y);
    double meanX = -7, meanY = -7, sdX = -7, sdY = -7, r = -7, slope = -7;
    EXPECT_EQ(correlation.Compute(meanX, meanY, sdX, sdY, r, slope), c.result) << c.name;
    EXPECT_NEAR(meanX, c.meanX, 1e-12) << c.name;
    EXPECT_NEAR(meanY, c.meanY, 1e-12) << c.name;
    EXPECT_NEAR(sdX, c.sdX, 1e-12) << c.name;
    EXPECT_NEAR(sdY, c.sdY, 1e-12) << c.name;
    EXPECT_NEAR(r, c.correlation, 1e-12) << c.name;
    EXPECT_NEAR(slope, c.slope, 1e-12) << c.name;
  }
}

TEST(Regression, FitsALineThroughItsConstantTerm) {
  tMultipleRegression fit;
  fit.Init(2, 1, "Line");
  fit.NameIndependent(1, "Speed");
  fit.NameIndependent(2, "One");
  fit.NameIndependent(3, "Ignored");
  fit.NameDependent(1, "LoadOfTheCar");
  for (double x : {0.0, 1.0, 2.5, 4.0}) {
    fit.X = {x, 1.0};
    fit.Y = {3 * x + 2};
    fit.AddPoint();
  }
  EXPECT_TRUE(fit.Regress());
  EXPECT_NEAR(fit.Coefficient(1, 1), 3.0, 1e-12);
  EXPECT_NEAR(fit.Coefficient(2, 1), 2.0, 1e-12);
  EXPECT_EQ(fit.EquationText(), "rLoadOfTh= +   3.00000*Speed +   2.00000*One");
  EXPECT_DOUBLE_EQ(fit.MeanIndependent(1), 1.875);
  EXPECT_DOUBLE_EQ(fit.MeanDependent(1), 7.625);
  EXPECT_EQ(fit.MeanDependent(2), 0.0);
  EXPECT_GT(fit.InverseDiagonal(1), 0.0);
}

// Data far from zero, or on a tiny or huge scale, keeps the precision of its spread: the
// deviations of the correlation and of the regression's table are those of the spread.
TEST(Regression, StatisticsKeepTheSpreadOfDataFarFromZero) {
  tSimpleCorrelation correlation;
  correlation.Init();
  tMultipleRegression fit;
  fit.Init(2, 1, "Far");
  fit.NameIndependent(1, "X");
  fit.NameIndependent(2, "Const");
  std::vector<double> spread;  // x - 1e6, exact: the spread the statistics must keep
  for (int k = 0; k <= 10; ++k) {
    const double x = 1e6 + k * 1e-3;
    spread.push_back(x - 1e6);
    correlation.AddPair(x, 2.0 * (x - 1e6));
    fit.X = {x, 1.0};
    fit.Y = {3.0 + 2.0 * (x - 1e6)};
    fit.AddPoint();
  }
  double mean = 0.0, squares = 0.0;
  for (double d : spread) mean += d / spread.size();
  for (double d : spread) squares += (d - mean) * (d - mean);
  const double deviation = std::sqrt(squares / spread.size());
  double meanX = 0, meanY = 0, sdX = 0, sdY = 0, r = 0, slope = 0;
  ASSERT_TRUE(correlation.Compute(meanX, meanY, sdX, sdY, r, slope));
  EXPECT_NEAR(meanX - 1e6, mean, 1e-9);
  EXPECT_NEAR(sdX / deviation, 1.0, 1e-12);
  EXPECT_NEAR(r, 1.0, 1e-12);
  EXPECT_NEAR(slope, 2.0, 1e-12);
  ASSERT_TRUE(fit.Regress());
  EXPECT_NEAR(fit.Coefficient(1, 1), 2.0, 1e-12);
  std::vector<std::string> memo;
  fit.ShowCorrelations(memo);
  EXPECT_EQ(memo[6], "    0.003    0.000        0.006  St Dev.");
  EXPECT_EQ(memo[8], "    1.000 constant        1.000  X");
}

// The regression answers for data at any scale: a line on x = k * 1e-8 is a line, with no
// question about small values.
TEST(Regression, FitsALineOnTinyValuesWithoutAQuestion) {
  platform::ScopedScriptedMessages script;
  for (const double scale : {1e-8, 1.0, 1e8}) {
    tMultipleRegression fit;
    fit.Init(2, 1, "Tiny");
    for (int k = 0; k <= 10; ++k) {
      const double x = k * scale;
      fit.X = {x, 1.0};
      fit.Y = {3.0 + (2.0 / scale) * x};
      fit.AddPoint();
    }
    ASSERT_TRUE(fit.Regress()) << scale;
    EXPECT_NEAR(fit.Coefficient(1, 1) * scale, 2.0, 1e-12) << scale;
    EXPECT_NEAR(fit.Coefficient(2, 1), 3.0, 1e-12) << scale;
    const double at[] = {5.5 * scale, 1.0};
    EXPECT_NEAR(fit.FittedValue(at), 14.0, 1e-12) << scale;
    EXPECT_TRUE(fit.Problem().empty());
  }
  EXPECT_TRUE(script->Texts().empty());
}

// Terms that are nearly, but not, the same: y on a, b = a + e * c, with a constant and
// through zero, where y = b - a exactly (the difference of two close doubles is exact), so
// that the fit's answer is -1, 1 (and 0) whatever e. The fit keeps it to 1e-10 as the terms
// close in on one another, and calls none of them dependent.
TEST(Regression, FitsCorrelatedTermsToTheirExactAnswer) {
  for (const double e : {1e-2, 1e-3, 1e-4, 1e-5, 1e-6})
    for (const bool constant : {true, false}) {
      platform::ScopedScriptedMessages script;
      tMultipleRegression fit;
      fit.Init(constant ? 3 : 2, 1, "Correlated");
      for (int k = 1; k <= 50; ++k) {
        const double a = k, c = 3.0 * ((k * k) % 11 - 5);
        const double b = a + e * c;
        fit.X = {a, b, 1.0};
        fit.Y = {b - a};
        fit.AddPoint();
      }
      ASSERT_TRUE(fit.Regress()) << e << ": " << fit.Problem();
      EXPECT_NEAR(fit.Coefficient(1, 1), -1.0, 1e-10) << e << constant;
      EXPECT_NEAR(fit.Coefficient(2, 1), 1.0, 1e-10) << e << constant;
      EXPECT_NEAR(fit.Coefficient(3, 1), 0.0, 1e-10 * 50) << e << constant;  // against the terms' size
      const double at[] = {20.0, 20.0 + 3.0 * e, 1.0};
      EXPECT_NEAR(fit.FittedValue(at), at[1] - at[0], 1e-10) << e << constant;
      EXPECT_TRUE(script->Texts().empty()) << e;
    }
}

// A fit with no answer says why in plain words through Problem() (of a dependence, the
// first column in the caller's order that those before it make): no box, and no
// coefficient but 0.
TEST(Regression, AFitWithoutAnAnswerSaysWhyAndGivesNoCoefficients) {
  struct Case {
    const char* name;
    int points;
    std::function<tStatVector(double)> terms;  // of x = 1, 2, ...
    std::vector<const char*> names;
    const char* model;
    std::string problem;
  };
  const Case cases[] = {
      {"a cubic on three points", 3, [](double x) { return tStatVector{x, x * x, x * x * x, 1.0}; },
       {"Indep", "Square", "Cubic", "Constant"}, "a cubic", "a cubic needs at least 4 points, and there are 3"},
      {"one point for a line", 1, [](double x) { return tStatVector{x, 1.0}; }, {"Indep", "Constant"}, "",
       "a fit of 2 terms needs at least 2 points, and there is 1"},
      {"a column twice another", 6, [](double x) { return tStatVector{x, 2.0 * x, 1.0}; },
       {"a", "b", "Constant"}, "", "columns b and 2*a are dependent"},
      {"b is a + c", 6, [](double x) { return tStatVector{x, x * x, x * x + x}; },
       {"a", "c", "b"}, "", "columns b and a + c are dependent"},
      {"a column the constant makes", 6, [](double x) { return tStatVector{x, 1.0, 5.0}; },
       {"a", "Constant", "Five"}, "", "columns Five and 5*Constant are dependent"},
      {"a shifted copy", 6, [](double x) { return tStatVector{x, 1.0, 4.0 - x}; },
       {"a", "Constant", "Back"}, "", "columns Back and -a + 4*Constant are dependent"},
      {"a column of zeros", 6, [](double x) { return tStatVector{x, 0.0}; }, {"a", "Zero"}, "",
       "column Zero is 0 at every point"},
  };
  for (const Case& c : cases) {
    platform::ScopedScriptedMessages script;
    tMultipleRegression fit;
    const int n = static_cast<int>(c.names.size());
    fit.Init(n, 1, "Case");
    fit.DescribeModel(c.model);
    for (int i = 0; i < n; ++i) fit.NameIndependent(i + 1, c.names[static_cast<std::size_t>(i)]);
    for (int p = 1; p <= c.points; ++p) {
      fit.X = c.terms(p);
      fit.Y = {0.5 * p * p - p};
      fit.AddPoint();
    }
    EXPECT_FALSE(fit.Regress()) << c.name;
    EXPECT_EQ(fit.Problem(), c.problem) << c.name;
    for (int i = 1; i <= n; ++i) {
      EXPECT_EQ(fit.Coefficient(i, 1), 0.0) << c.name;
      EXPECT_EQ(fit.InverseDiagonal(i), 1.0) << c.name;
    }
    EXPECT_TRUE(script->Texts().empty()) << c.name;
  }
}

TEST(Regression, CorrelationTableShowsConstantsAndMissingData) {
  platform::ScopedScriptedMessages script;
  tMultipleRegression fit;
  fit.Init(2, 1, "Table");
  fit.NameIndependent(2, "Const");
  std::vector<std::string> memo;
  fit.ShowCorrelations(memo);
  EXPECT_EQ(memo[4], "  no data  no data      no data  Average");
  for (double x : {1.0, 2.0, 3.0}) {
    fit.X = {x, 5.0};
    fit.Y = {2 * x};
    fit.AddPoint();
  }
  memo.clear();
  fit.ShowCorrelations(memo);
  EXPECT_EQ(memo, (std::vector<std::string>{
                      "",
                      "Show Correlations of Multiple Regression calculations:",
                      "Table",
                      "  Indep 1    Const      Depen 1",
                      "    2.000    5.000        4.000  Average",
                      "",
                      "    0.816    0.000        1.633  St Dev.",
                      "",
                      "    1.000 constant        1.000  Indep 1",
                      " constant constant     constant  Const",
                      "",
                  }));
  EXPECT_TRUE(script->Texts().empty());
}
