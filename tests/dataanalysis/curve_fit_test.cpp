// The least-squares curve fit on small logged files and on the sample lap: exact
// polynomials and planes come back with their coefficients, the lap's front travel gives
// back the roll and pitch rates its car model used, fitted values reach the caller's
// array, the model choices keep their rules, and bad input fits nothing rather than
// garbage.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dataanalysis/curve_fit.h"
#include "dataanalysis/track_map.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/dataanalysis/analysis_fixture.h"
#include "tests/samples/sample_lap.h"

using analysis_fixture::tLoggedFile;
using platform::Answer;
using platform::ScopedScriptedMessages;

namespace {

std::unique_ptr<tLoggedFile> Logged(const std::vector<std::string>& names, int points,
                                    const std::function<double(int, int)>& value, double interval = 0.1) {
  std::vector<std::vector<double>> rows;
  for (int p = 0; p < points; ++p) {
    std::vector<double> row;
    for (int k = 0; k < static_cast<int>(names.size()); ++k) row.push_back(value(k, p));
    rows.push_back(row);
  }
  return std::make_unique<tLoggedFile>(names, rows, interval);
}

// A fit on the file, started as the window starts it: over all points, graphed by points,
// the dependent channel `dependent`.
void StartFit(tLeastSquaresFit& fit, tLoggedFile& file, std::int32_t dependent, std::int32_t graphBy = FitByPoints) {
  fit.FitData = file.data;
  fit.Start({0, file.data.GetNumberPoints(), graphBy, dependent});
}

bool AllFinite(const tLeastSquaresFit& fit) {
  for (double v :
       {fit.Coef1, fit.Coef2, fit.Coef3, fit.CoefC, fit.Expanded[0], fit.Expanded[1], fit.Expanded[2], fit.Expanded[3]})
    if (!std::isfinite(v)) return false;
  return true;
}

class CurveFitTest : public ::testing::Test {
protected:
  ScopedScriptedMessages messages;
  platform::RecordingCanvas canvas{400, 300};
};

TEST_F(CurveFitTest, ASquareOnThePointsComesBackCentredAndExpanded) {
  auto file = Logged({"Square"}, 11, [](int, int p) { return double(p) * p; });
  tLeastSquaresFit fit;
  StartFit(fit, *file, 0);
  fit.SetQuadratic(true);
  EXPECT_DOUBLE_EQ(fit.FitOffset, 5.0);
  EXPECT_NEAR(fit.Coef1, 10.0, 1e-9);
  EXPECT_NEAR(fit.Coef2, 1.0, 1e-9);
  EXPECT_NEAR(fit.CoefC, -25.0, 1e-9);
  const double expanded[] = {0.0, 0.0, 1.0, 0.0};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(fit.Expanded[k], expanded[k], 1e-9) << k;
  // The memo ends with the expanded polynomial, the linear fit's lines there too.
  const std::vector<std::string> tail(fit.Memo.end() - 6, fit.Memo.end());
  EXPECT_EQ(tail[1], "Coefficients of formula:");
  EXPECT_EQ(tail[4], "Quadratic term        1.000");
  fit.DrawFit(canvas, 400, 300);
  EXPECT_EQ(fit.ErrorText, "Std error    0.000 000 000  Avg Error      0.000");

  // On the time axis the centre is in seconds and the linear term is the plain time.
  StartFit(fit, *file, 0, FitByTime);
  fit.SetQuadratic(true);
  EXPECT_DOUBLE_EQ(fit.FitOffset, 0.5);
  EXPECT_NEAR(fit.FittedValue(0.7, 0), 49.0, 1e-9);
  EXPECT_NEAR(fit.Expanded[2], 100.0, 1e-6);

  // A line still lists the square and cube terms, as zeros.
  StartFit(fit, *file, 0);
  EXPECT_EQ(fit.Memo.back(), "Cubic term            0.000");
  EXPECT_FALSE(fit.Results2Shown);
}

TEST_F(CurveFitTest, APlaneIsRecoveredExactly) {
  auto file = Logged({"X", "Y", "Z"}, 40, [](int k, int p) {
    const double x = 0.3 * p - 2.0, y = std::sin(0.7 * p) * 5.0;
    return k == 0 ? x : k == 1 ? y : 1.0 + 2.0 * x - 3.0 * y;
  });
  tLeastSquaresFit fit;
  StartFit(fit, *file, 2);
  ASSERT_TRUE(fit.ChooseIndependent("X"));
  ASSERT_TRUE(fit.ChooseSecond("Y"));
  EXPECT_NEAR(fit.Coef1, 2.0, 1e-9);
  EXPECT_NEAR(fit.Coef2, -3.0, 1e-9);
  EXPECT_NEAR(fit.CoefC, 1.0, 1e-9);
  EXPECT_TRUE(fit.Results2Shown);
  EXPECT_EQ(fit.Memo.back(), "Second linear        -3.000");
  fit.EvaluateX = 1.0;
  fit.EvaluateSecond = 2.0;
  fit.Evaluate();
  EXPECT_EQ(fit.EvaluateText, "-3.000");
}

TEST_F(CurveFitTest, TheSampleLapsFrontTravelGivesBackItsRollAndPitchRates) {
  TDrawMap map;
  map.Init(1);
  {
    ScopedScriptedMessages answers({Answer::Yes});
    ASSERT_TRUE(map.ReadMapFile(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoRoadCourse.MAP"));
  }
  tLeastSquaresFit fit;
  fit.FitData = map.MapData;
  fit.Start({0, map.MapData.GetNumberPoints(), FitByPoints, fit.FindVariable("LF_Trav")});
  ASSERT_TRUE(fit.ChooseIndependent("LateralG"));
  ASSERT_TRUE(fit.ChooseSecond("Long_G"));
  // Travel = pitch x braking - roll x lateral G: inches per g, as the file rounds them.
  EXPECT_NEAR(fit.Coef1, -demo_lap::kFrontRoll, 0.01);
  EXPECT_NEAR(fit.Coef2, -demo_lap::kFrontPitch, 0.01);
  EXPECT_NEAR(fit.CoefC, 0.0, 0.01);
  map.Done();
}

TEST_F(CurveFitTest, FittedValuesReachTheCallersArrayOnlyInTheFitRangeAndSieve) {
  auto file = Logged({"X", "Y", "Fit", "Gate"}, 21, [](int k, int p) {
    return k == 0 ? double(p) : k == 1 ? 3.0 * p + 1.0 + (p % 2 ? 0.5 : -0.5) : k == 2 ? -7.0 : double(p % 3);
  });
  tLeastSquaresFit fit;
  StartFit(fit, *file, 1);
  fit.FitStart = 2;
  fit.FitFinish = 18;
  ASSERT_TRUE(fit.ChooseResultsVariable("Fit"));
  ASSERT_TRUE(fit.ChooseSieveVariable("Gate"));
  fit.FitSieveValue = 1.0;  // points whose Gate is 1 or 2 pass
  fit.ComputeFit();
  // The sieve's count covers the plot range, more than the fit range holds.
  EXPECT_EQ(messages->Messages().back(), "SieveTotal is 21  SieveCount is 14");
  fit.DrawFit(canvas, 400, 300);
  for (int p = 0; p <= 20; ++p) {
    const double stored = file->data.GetVectorValue(p, 2);
    if (p >= 2 && p <= 18 && p % 3 != 0) EXPECT_NEAR(stored, fit.FittedValue(p, 0), 1e-12) << p;
    else EXPECT_EQ(stored, -7.0) << p;  // outside the range or sieved out: untouched
  }
  // A value on the threshold passes with either sign.
  fit.FitSieveSign = -1;
  EXPECT_TRUE(fit.PassesSieve(1));
  EXPECT_FALSE(fit.PassesSieve(2));
  fit.FitSieveSign = 1;
  EXPECT_TRUE(fit.PassesSieve(1));
}

TEST_F(CurveFitTest, TheChoicesKeepTheirRules) {
  auto file = Logged({"X", "Y", "TimeOff", "PointsUp"}, 10, [](int k, int p) { return k * 1.0 + p * p * 0.1; });
  tLeastSquaresFit fit;
  StartFit(fit, *file, 1);
  fit.SetCubic(true);
  EXPECT_TRUE(fit.QuadraticTerm && fit.CubicTerm);  // the cube brings the square
  fit.SetQuadratic(false);
  EXPECT_FALSE(fit.QuadraticTerm || fit.CubicTerm);  // and goes with it
  fit.SetCubic(true);
  ASSERT_TRUE(fit.ChooseSecond("X"));
  EXPECT_FALSE(fit.QuadraticTerm || fit.CubicTerm);  // a plane has neither
  // A square asked for with a second channel: No keeps the plane, Yes drops the channel.
  messages->answers = {Answer::No, Answer::Yes};
  fit.SetQuadratic(true);
  EXPECT_EQ(fit.SecondVar, 0);
  EXPECT_FALSE(fit.QuadraticTerm);
  fit.SetQuadratic(true);
  EXPECT_EQ(fit.SecondVar, -1);
  EXPECT_TRUE(fit.QuadraticTerm);
  // Names beginning with TIME or POINTS are the time and the point number.
  const std::pair<const char*, std::int32_t> independents[] = {
      {"TimeOff", FitByTime}, {"PointsUp", FitByPoints}, {"Points", FitByPoints}, {"Time", FitByTime}, {"X", 0}};
  for (const auto& [text, expected] : independents) {
    ASSERT_TRUE(fit.ChooseIndependent(text)) << text;
    EXPECT_EQ(fit.IndependentVar, expected) << text;
  }
  // A text that names no channel is refused and changes nothing.
  EXPECT_EQ(fit.FindVariable("Nothing"), FitNoVariable);
  for (auto choose :
       {&tLeastSquaresFit::ChooseDependent, &tLeastSquaresFit::ChooseIndependent, &tLeastSquaresFit::ChooseSecond,
        &tLeastSquaresFit::ChooseSieveVariable, &tLeastSquaresFit::ChooseResultsVariable})
    EXPECT_FALSE((fit.*choose)("Nothing"));
  EXPECT_EQ(fit.ResultsVar, -1);
  // Smoothing changes the drawn data only.
  const double coef = fit.Coef1;
  EXPECT_TRUE(fit.ChooseSmoothing("5-point smoothing"));
  EXPECT_EQ(fit.FitSmoothing, 2);
  EXPECT_FALSE(fit.ChooseSmoothing("x-point"));
  EXPECT_EQ(fit.FitSmoothing, 2);
  EXPECT_DOUBLE_EQ(fit.Coef1, coef);
}

TEST_F(CurveFitTest, BadInputFitsNothingRatherThanGarbage) {
  // Every x the same: the constant makes it; the error line says so, with no box.
  auto flat = Logged({"X", "Y", "Out"}, 12, [](int k, int p) { return k == 0 ? 4.0 : k == 1 ? p * 2.0 : -7.0; });
  tLeastSquaresFit fit;
  StartFit(fit, *flat, 1);
  messages->log.clear();
  ASSERT_TRUE(fit.ChooseIndependent("X"));
  EXPECT_TRUE(AllFinite(fit));
  EXPECT_EQ(fit.Coef1, 0.0);
  EXPECT_EQ(fit.CoefC, 0.0);
  EXPECT_FALSE(fit.FitSolved);
  EXPECT_EQ(fit.ErrorText, "No fit: columns Indep and 4*Constant are dependent");
  EXPECT_TRUE(messages->Texts().empty());
  ASSERT_TRUE(fit.ChooseResultsVariable("Out"));
  fit.DrawFit(canvas, 400, 300);
  EXPECT_EQ(flat->data.GetVectorValue(3, 2), -7.0);  // no spread in x: nothing stored
  EXPECT_EQ(fit.ErrorText, "No fit: columns Indep and 4*Constant are dependent");

  // A sieve that leaves one point: no fit, and the error line says why.
  auto line = Logged({"X", "Y", "Gate"}, 12, [](int k, int p) { return k == 2 ? (p == 5 ? 1.0 : 0.0) : p * 1.0; });
  StartFit(fit, *line, 1);
  ASSERT_TRUE(fit.ChooseSieveVariable("Gate"));
  fit.FitSieveValue = 0.5;
  fit.ComputeFit();
  EXPECT_FALSE(fit.CorrelValid);
  EXPECT_EQ(fit.ErrorText, "No fit: 1 point in the fit range");
  // A fit range outside the plot fits nothing either.
  fit.FitStart = 6;
  fit.FitFinish = 6;
  fit.ComputeFit();
  EXPECT_FALSE(fit.FitValid);
  EXPECT_NE(fit.ErrorText.find("No fit"), std::string::npos);
}

TEST_F(CurveFitTest, VerifyFindsTheChannelThatTheResidualsFollow) {
  // Y is a line in X plus a part that follows Wind: the line's residuals are Wind's.
  auto file = Logged({"X", "Y", "Wind", "Flat"}, 30, [](int k, int p) {
    const double wind = std::sin(0.9 * p);
    return k == 0 ? double(p) : k == 1 ? 2.0 * p + 0.5 * wind : k == 2 ? wind : 3.0;
  });
  tLeastSquaresFit fit;
  StartFit(fit, *file, 1);
  ASSERT_TRUE(fit.ChooseIndependent("X"));
  fit.Verify();
  ASSERT_EQ(fit.Memo.front(), "Variable            Correlation    Regress");
  // A line for every channel with spread; none for Flat.
  ASSERT_EQ(fit.Memo.size(), 4u);
  const std::string& wind = fit.Memo[3];
  EXPECT_EQ(wind.substr(0, 20), "Wind                ");
  EXPECT_NEAR(std::stod(wind.substr(22, 9)), 1.0, 0.02);  // correlation
  EXPECT_NEAR(std::stod(wind.substr(33, 9)), 2.0, 0.1);   // Wind per unit of residual
}

TEST(CurveFitText, NumbersShowTheirDecimalsInGroupsOfThree) {
  const std::pair<double, const char*> cases[] = {
      {12.5, "   12.500"}, {0.005, "  0.005 000"}, {0.000002, "   0.000 002 000"}, {-0.02, "   -0.020"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FitNumberText(value), text) << value;
}

}  // namespace

// A cubic (with its constant) on x = offset + k * scale, y = 3 + 2t - t^2 / 2 + t^3 / 4 with
// t = (x - offset) / scale, comes back with the coefficients of that polynomial written
// about the fit's centre x0, to 1e-8 of their size, at every offset and scale; so do its
// fitted values.
TEST_F(CurveFitTest, ACubicComesBackAtAnyOffsetAndScale) {
  for (const double offset : {1.0, 1e3, 1e6, 1e7})
    for (const double scale : {1e-8, 1e-3, 1.0, 1e3, 1e8}) {
      const auto curve = [&](double x) {
        const double t = (x - offset) / scale;
        return 3.0 + 2.0 * t - 0.5 * t * t + 0.25 * t * t * t;
      };
      auto file = Logged({"X", "Y"}, 21, [&](int k, int p) {
        const double x = offset + p * scale;
        return k == 0 ? x : curve(x);
      });
      tLeastSquaresFit fit;
      StartFit(fit, *file, 1, 0);
      fit.SetCubic(true);
      const std::string at = "offset " + std::to_string(offset) + ", scale " + std::to_string(scale);
      ASSERT_TRUE(fit.FitSolved) << at << ": " << fit.ErrorText;
      // The polynomial about x0: t = (u + d) / scale with u = x - x0, d = x0 - offset.
      const double x0 = fit.FitOffset, d = x0 - offset, s = scale;
      const double c3 = 0.25 / (s * s * s);
      const double c2 = -0.5 / (s * s) + 0.75 * d / (s * s * s);
      const double c1 = 2.0 / s - d / (s * s) + 0.75 * d * d / (s * s * s);
      const double c0 = 3.0 + 2.0 * d / s - 0.5 * d * d / (s * s) + 0.25 * d * d * d / (s * s * s);
      const auto same = [](double value, double expected) { return std::fabs(value - expected) <= 1e-8 * std::fabs(expected); };
      EXPECT_TRUE(same(fit.Coef1, c1)) << at << ": " << fit.Coef1 << " for " << c1;
      EXPECT_TRUE(same(fit.Coef2, c2)) << at << ": " << fit.Coef2 << " for " << c2;
      EXPECT_TRUE(same(fit.Coef3, c3)) << at << ": " << fit.Coef3 << " for " << c3;
      EXPECT_TRUE(same(fit.CoefC, c0 - c1 * x0)) << at << ": " << fit.CoefC << " for " << c0 - c1 * x0;
      for (int p : {0, 7, 20}) {
        const double x = offset + p * scale;
        EXPECT_NEAR(fit.FittedValue(x, 0.0), curve(x), 1e-8 * 2000.0) << at << " at point " << p;
      }
    }
  EXPECT_TRUE(messages->Texts().empty());
}

// Terms that the others make, and too few points for the terms, are said on the error
// line once each fit, in plain words, and give no coefficients and no fitted curve.
TEST_F(CurveFitTest, DependentTermsAndTooFewPointsGiveNoCoefficients) {
  auto file = Logged({"X", "Y", "Twice", "Out"}, 12, [](int k, int p) {
    return k == 0 ? double(p) : k == 1 ? 1.0 + 0.5 * p : k == 2 ? 2.0 * p : -7.0;
  });
  tLeastSquaresFit fit;
  StartFit(fit, *file, 1, 0);
  ASSERT_TRUE(fit.FitSolved);
  ASSERT_TRUE(fit.ChooseSecond("Twice"));
  EXPECT_FALSE(fit.FitSolved);
  EXPECT_EQ(fit.ErrorText, "No fit: columns Second and 2*Indep are dependent");
  EXPECT_EQ(fit.Formula, fit.ErrorText);
  for (double c : {fit.Coef1, fit.Coef2, fit.Coef3, fit.CoefC}) EXPECT_EQ(c, 0.0);
  ASSERT_TRUE(fit.ChooseResultsVariable("Out"));
  fit.DrawFit(canvas, 400, 300);
  EXPECT_EQ(file->data.GetVectorValue(5, 3), -7.0);  // no fitted value stored
  EXPECT_EQ(fit.ErrorText, "No fit: columns Second and 2*Indep are dependent");
  fit.Evaluate();
  EXPECT_EQ(fit.EvaluateText, "N/A");

  auto three = Logged({"X", "Y"}, 3, [](int k, int p) { return k == 0 ? double(p) : p * p * p; });
  StartFit(fit, *three, 1, 0);
  fit.SetCubic(true);
  EXPECT_FALSE(fit.FitSolved);
  EXPECT_EQ(fit.ErrorText, "No fit: a cubic needs at least 4 points, and there are 3");
  EXPECT_TRUE(messages->Texts().empty());
}
