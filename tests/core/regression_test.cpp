#include <gtest/gtest.h>

#include <cmath>

#include "core/regression.h"
#include "platform/scripted_messages.h"

using platform::Answer;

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

TEST(Regression, SingularCrossProductsGiveZeroCoefficients) {
  platform::ScopedScriptedMessages script;
  tMultipleRegression fit;
  fit.Init(2, 1, "Twins");
  for (double x : {1.0, 2.0, 3.0}) {
    fit.X = {x, 2 * x};  // the second independent repeats the first
    fit.Y = {x};
    fit.AddPoint();
  }
  EXPECT_TRUE(fit.Regress());
  EXPECT_EQ(fit.Coefficient(1, 1), 0.0);
  EXPECT_EQ(fit.Coefficient(2, 1), 0.0);
  EXPECT_EQ(fit.InverseDiagonal(1), 1.0);
  EXPECT_EQ(fit.InverseDiagonal(2), 1.0);
  const auto texts = script->Messages();
  EXPECT_TRUE(std::find(texts.begin(), texts.end(), "ERROR: matrix singular") != texts.end() ||
              std::find(texts.begin(), texts.end(), "ERROR: matrix is singular") != texts.end());

  platform::ScopedScriptedMessages zero;
  fit.Init(1, 1, "Zero");
  fit.X = {0.0};
  fit.AddPoint();
  fit.Regress();
  EXPECT_EQ(zero->Messages()[0], "OOP_STAT error in GaussJordan with Icol=-99 and Irow=-99  Big=0\n"
                                 "Matrix is all zeroes.  SHOULD SHOW MATRIX");
}

TEST(Regression, TinyDeterminantLetsTheUserChoose) {
  for (Answer answer : {Answer::Yes, Answer::No}) {
    platform::ScopedScriptedMessages script({answer});
    tMultipleRegression fit;
    fit.Init(1, 1, "Tiny");
    for (double x : {1e-7, 2e-7}) {
      fit.X = {x};
      fit.Y = {4 * x};
      fit.AddPoint();
    }
    fit.Regress();
    ASSERT_EQ(script->Questions().size(), 1u);
    EXPECT_EQ(script->Questions()[0], "Multiple regression of Tiny\nOOP_Stat has a very small Determinant 5E-14\n"
                                      "This may be due to small values or a problem.\nDo you want to continue?");
    EXPECT_NEAR(fit.Coefficient(1, 1), answer == Answer::Yes ? 4.0 : 0.0, 1e-9);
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
