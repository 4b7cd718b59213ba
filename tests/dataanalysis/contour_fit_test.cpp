// The contour fit's numbers and pictures on small ride x roll grids: an exact quadratic
// surface is fitted to rounding, the term analysis points the best viewing angle across
// the slope, the viewing values follow the angle, the cube turns with the angle modulo a
// turn, and a grid of one value draws one colour without dividing by its zero spread.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dataanalysis/contour_fit.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

namespace {

// A grid of rides ride0 + i * step (i < rides) and rolls roll0 + j * step (j < rolls), the
// rides one after another as a sorted display array holds them, with z and the viewing
// and store columns.
void FillGrid(tZepRealDataArray& data, int rides, int rolls, const std::function<double(double, double)>& z,
              double step = 0.5) {
  data.InitVector(4, 12000, 20, true);
  const char* names[] = {"Ride", "Roll", "Camber_R", "Viewing", "FitStore"};
  for (int k = 0; k < 5; ++k) data.NameVariable(k, names[k]);
  for (int i = 0; i < rides; ++i)
    for (int j = 0; j < rolls; ++j) {
      const double ride = -step * (rides - 1) / 2 + i * step, roll = -step * (rolls - 1) / 2 + j * step;
      const std::vector<double> point{ride, roll, z(ride, roll), 0.0, -7.0};
      data.StoreNextVector(point);
    }
}

class ContourFitTest : public ::testing::Test {
protected:
  ~ContourFitTest() override { fit.Data.Done2(); }
  platform::ScopedScriptedMessages messages;
  tContourFit fit;
};

TEST_F(ContourFitTest, AQuadraticSurfaceIsFittedByEveryTermToRounding) {
  const auto surface = [](double r, double q) { return 2 + 3 * r - 0.5 * q + 0.1 * r * r + 0.2 * r * q; };
  FillGrid(fit.Data, 9, 9, surface);
  fit.Activate();
  EXPECT_EQ(fit.FitVariable, 2);
  EXPECT_EQ(fit.ViewingVariable, 3);
  EXPECT_EQ(fit.PointsText, "81 points");
  fit.StoreVariable = fit.FindVariable("FitStore");
  for (auto& term : fit.FitTerm) term.Use = true;
  ASSERT_TRUE(fit.PerformFit());
  EXPECT_LT(fit.StDevError, 1e-9);
  for (std::int32_t p = 0; p <= fit.Data.GetNumberPoints(); ++p) {
    const double ride = fit.Data.GetVectorValue(p, 0), roll = fit.Data.GetVectorValue(p, 1);
    EXPECT_NEAR(fit.EvaluateFit(ride, roll), surface(ride, roll), 1e-9) << p;
    EXPECT_NEAR(fit.Data.GetVectorValue(p, 4), surface(ride, roll), 1e-9) << p;  // stored
  }
  EXPECT_NEAR(fit.EvaluateFit(7.0, -5.0), surface(7.0, -5.0), 1e-7);  // and beyond the grid
  // The constant alone gives the mean everywhere; the menu's fit stores nothing.
  fit.FitTerm = {};
  fit.FitTerm[0].Use = true;
  fit.StoreVariable = -1;
  ASSERT_TRUE(fit.PerformFit(true));
  EXPECT_NEAR(fit.EvaluateFit(1.0, 1.0), fit.FitMean, 1e-12);
  EXPECT_EQ(fit.StatisticsRow, 14);
  // No term: the menu says so, the check boxes quietly fit nothing.
  fit.FitTerm = {};
  EXPECT_FALSE(fit.PerformFit());
  EXPECT_TRUE(messages->Messages().empty());
  EXPECT_FALSE(fit.PerformFit(true));
  EXPECT_EQ(messages->Messages().back(), "ContourFit:  You must select Independent variables before Performing Fit.");
  EXPECT_FALSE(fit.FitValid);
  EXPECT_EQ(fit.EvaluateFit(0.0, 0.0), 0.0);
}

TEST_F(ContourFitTest, TheBestViewingAngleLooksAcrossTheSlope) {
  struct tCase {
    const char* name;
    std::function<double(double, double)> z;
    double best, other;
  };
  const tCase cases[] = {{"ride only", [](double r, double) { return r; }, -90.0, 0.0},
                         {"ride and roll alike", [](double r, double q) { return r + q; }, -45.0, 45.0},
                         {"roll only", [](double, double q) { return 2.0 * q; }, 0.0, -90.0}};
  for (const tCase& c : cases) {
    tContourFit one;
    FillGrid(one.Data, 7, 7, c.z);
    one.Activate();
    EXPECT_NEAR(one.BestAngle, c.best, 1e-9) << c.name;
    EXPECT_NEAR(one.OtherAngle, c.other, 1e-9) << c.name;
    one.Data.Done2();
  }
  // One ride value: no analysis (the texts stay), and no ride step to take.
  FillGrid(fit.Data, 1, 5, [](double, double q) { return q; });
  fit.TermCaptions[1] = "kept";
  fit.Activate();
  EXPECT_EQ(fit.RideStep, 99999.0);
  EXPECT_EQ(fit.TermCaptions[1], "kept");
}

TEST_F(ContourFitTest, TheViewingValuesFollowTheAngleAndTheCursorFindsItsPoint) {
  FillGrid(fit.Data, 3, 3, [](double r, double q) { return 10 * r + q; });
  fit.Activate();
  EXPECT_DOUBLE_EQ(fit.RideStep, 0.5);
  fit.ViewingAngle = 30.0;
  fit.ComputeViewing();
  for (std::int32_t p = 0; p <= 8; ++p) {
    const double ride = fit.Data.GetVectorValue(p, 0), roll = fit.Data.GetVectorValue(p, 1);
    EXPECT_NEAR(fit.Data.GetVectorValue(p, 3), std::cos(M_PI / 6) * ride - std::sin(M_PI / 6) * roll, 1e-12);
  }
  fit.CursorRide = 0.5;
  fit.CursorRoll = -0.5004;
  fit.ShowCursorValue();
  EXPECT_EQ(fit.CursorValueText, "Camber_R      4.500");
  fit.FitVariable = fit.FindVariable("NoSuchName");
  EXPECT_EQ(fit.FitVariable, -1);
  fit.ShowCursorValue();
  EXPECT_EQ(fit.CursorValueText, "");
  // A name longer than eight characters matches by its first eight.
  EXPECT_EQ(fit.FindVariable("Camber_Right"), 2);
}

TEST_F(ContourFitTest, TheCubeTurnsWithTheAngleModuloATurn) {
  const auto drawn = [](double angle) {
    platform::RecordingCanvas canvas(120, 160);
    DrawOrientationCube(angle, 120, 160, canvas);
    std::vector<std::string> calls(canvas.calls.begin(), canvas.calls.end());
    // The angle written at the top left is the one given; the rest must agree.
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const std::string& call) { return call.rfind("TextOut 2,2 ", 0) == 0; }),
                calls.end());
    return std::make_pair(calls, canvas.Texts());
  };
  EXPECT_EQ(drawn(400.0).first, drawn(40.0).first);
  EXPECT_EQ(drawn(400.0).second.front(), "400.000");
  // At 40 degrees the ride and roll faces are in front and labelled; at -30 the ride face only.
  const auto labels = [&](double angle) {
    auto texts = drawn(angle).second;
    return std::set<std::string>(texts.begin() + 1, texts.end());
  };
  EXPECT_EQ(labels(40.0), (std::set<std::string>{"Ride", "Roll"}));
  const auto fills = [](double angle) {
    platform::RecordingCanvas canvas(120, 160);
    DrawOrientationCube(angle, 120, 160, canvas);
    return canvas.CallsOf("FloodFill");
  };
  // Hidden aqua, fuchsia and lime first, then the visible yellow face.
  const auto minus30 = fills(-30.0);
  ASSERT_EQ(minus30.size(), 4u);
  const char* colours[] = {"brush=0,255,255", "brush=255,0,255", "brush=0,255,0", "brush=255,255,0"};
  for (int f = 0; f < 4; ++f) EXPECT_NE(minus30[f].find(colours[f]), std::string::npos) << minus30[f];
}

TEST_F(ContourFitTest, AGridOfOneValueDrawsOneColourAndItsLevelWithoutDividingByZero) {
  FillGrid(fit.Data, 4, 4, [](double, double) { return 1.25; });
  fit.Activate();
  fit.ContourMode = fit.ShowContourLines = true;
  platform::RecordingCanvas canvas(400, 300);
  fit.DrawPlot(400, 300, canvas);
  EXPECT_TRUE(fit.FlatValues);
  std::set<std::string> colours;
  for (const std::string& call : canvas.CallsOf("FillRect")) colours.insert(call.substr(call.find("brush=")));
  colours.erase("brush=255,255,255");  // the cleared area
  EXPECT_EQ(colours, (std::set<std::string>{"brush=192,192,192"}));  // level 0 for every cell
  // The one level is drawn across the ride lines, at finite pixels within the plot.
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_EQ(line.find("-2147483648"), std::string::npos) << line;
}

TEST_F(ContourFitTest, ContourCellsShowTheDataAndTheFitAndLinesCrossWhereTheLevelLies) {
  FillGrid(fit.Data, 3, 5, [](double r, double q) { return r + 2 * q; }, 1.0);
  fit.Activate();
  fit.FitTerm[0].Use = fit.FitTerm[1].Use = fit.FitTerm[2].Use = true;
  ASSERT_TRUE(fit.PerformFit());
  fit.ContourMode = fit.ShowContourLines = true;
  platform::RecordingCanvas canvas(400, 300);
  fit.DrawPlot(400, 300, canvas);
  const auto texts = canvas.Texts();
  // Every cell shows its value and the fit's (the same here): -5 at the lowest corner.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "-5.000"), 2);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "5.000"), 2);
  // Level 0 of the data: a width-3 line; levels of the fit: width 2.
  bool wide = false, fitted = false;
  for (const std::string& call : canvas.CallsOf("LineTo")) {
    wide = wide || call.find("/3/") != std::string::npos;
    fitted = fitted || call.find("/2/") != std::string::npos;
  }
  EXPECT_TRUE(wide);
  EXPECT_TRUE(fitted);
}

// Positions whose value was not computed (-99) are no data: the table fits, and draws its
// levels' lines, as the same table without them does, and the stored fit leaves them out.
TEST_F(ContourFitTest, ATableWithValuesNotComputedFitsAsTheTableWithoutThem) {
  const auto surface = [](double r, double q) { return 1 + r * r + 0.5 * q + 0.3 * r * q; };
  const auto hole = [](double r, double q) { return (r > 0.9 && q < -0.4) || (r < -1.4 && q > 0.9); };
  const auto run = [&](tContourFit& f, bool withHoles) {
    FillGrid(f.Data, 7, 7, [&](double r, double q) { return hole(r, q) ? -99.0 : surface(r, q) + 0.1 * std::sin(7 * r * q); });
    if (!withHoles) {
      // The same table with the positions not computed taken out.
      std::vector<std::vector<double>> kept;
      std::vector<double> v(5);
      for (std::int32_t p = 0; p <= f.Data.GetNumberPoints(); ++p)
        if (f.Data.GetVector(p, v) && v[2] != -99.0) kept.push_back(v);
      FillGrid(f.Data, 0, 0, surface);
      for (const auto& point : kept) f.Data.StoreNextVector(point);
    }
    f.Activate();
    f.StoreVariable = f.FindVariable("FitStore");
    f.FitTerm[0].Use = f.FitTerm[1].Use = f.FitTerm[2].Use = f.FitTerm[3].Use = true;
    EXPECT_TRUE(f.PerformFit());
    f.ContourMode = f.ShowContourLines = true;
    platform::RecordingCanvas canvas(400, 300);
    f.DrawPlot(400, 300, canvas);
    return canvas.CallsOf("LineTo");
  };
  tContourFit without;
  const std::vector<std::string> withoutLines = run(without, false);
  const std::vector<std::string> withLines = run(fit, true);
  ASSERT_LT(without.Data.GetNumberPoints(), fit.Data.GetNumberPoints());
  EXPECT_NEAR(fit.FitMean, without.FitMean, 1e-12);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(fit.FitTerm[k].Coefficient, without.FitTerm[k].Coefficient, 1e-9) << k;
  EXPECT_NEAR(fit.StDevError, without.StDevError, 1e-12);
  EXPECT_NEAR(fit.AvgError, without.AvgError, 1e-12);
  EXPECT_NEAR(fit.ZMinimum, without.ZMinimum, 1e-12);
  EXPECT_NEAR(fit.ZMaximum, without.ZMaximum, 1e-12);
  EXPECT_EQ(withLines, withoutLines);
  for (std::int32_t p = 0; p <= fit.Data.GetNumberPoints(); ++p) {
    if (fit.Data.GetVectorValue(p, 2) != -99.0) continue;
    EXPECT_EQ(fit.Data.GetVectorValue(p, 4), -99.0) << p;
  }
  without.Data.Done2();
}

TEST_F(ContourFitTest, TheCarpetLabelsItsRideAndRollLinesAndLaysTheStoredFitOverTheData) {
  FillGrid(fit.Data, 3, 3, [](double r, double q) { return r * r + q; });
  fit.Activate();
  platform::RecordingCanvas canvas(600, 400);
  fit.DrawPlot(600, 400, canvas);
  const auto texts = canvas.Texts();
  const auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  EXPECT_TRUE(has("Ride=-0.500"));
  EXPECT_TRUE(has("Roll=0.500"));
  EXPECT_TRUE(has("*** Ride=0.000 ***"));  // the cursor's lines are marked
  const auto pens = [](const platform::RecordingCanvas& c, const std::string& colour) {
    int n = 0;
    for (const std::string& call : c.CallsOf("LineTo")) n += call.find("pen=" + colour) != std::string::npos;
    return n;
  };
  EXPECT_GT(pens(canvas, "255,0,0"), 0);
  EXPECT_EQ(pens(canvas, "0,0,255"), 0);
  fit.StoreVariable = fit.FindVariable("FitStore");
  fit.FitTerm[0].Use = fit.FitTerm[2].Use = true;
  ASSERT_TRUE(fit.PerformFit());
  platform::RecordingCanvas fitted(600, 400);
  fit.DrawPlot(600, 400, fitted);
  EXPECT_GT(pens(fitted, "0,0,255"), 0);  // the stored fit in blue
  // The equation and the residuals' statistics at the top left.
  EXPECT_EQ(fitted.CallsOf("TextOut 2,2 'rDepen=").size(), 1u);
  EXPECT_EQ(fitted.CallsOf("TextOut 2,26 'St Dev error is ").size(), 1u);
}

TEST_F(ContourFitTest, APositionMetTwiceStillLetsItsRideLineCrossEveryLevel) {
  // Two ride lines of z = roll, the first with its middle position stored twice.
  fit.Data.InitVector(2, 12000, 20, true);
  for (int k = 0; k < 3; ++k) fit.Data.NameVariable(k, k == 0 ? "Ride" : k == 1 ? "Roll" : "Value");
  for (const auto& p : std::vector<std::vector<double>>{
           {0, -1, -1}, {0, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, -1, -1}, {1, 0, 0}, {1, 1, 1}})
    fit.Data.StoreNextVector(p);
  fit.Activate();
  fit.ContourMode = fit.ShowContourLines = true;
  platform::RecordingCanvas canvas(400, 300);
  fit.DrawPlot(400, 300, canvas);
  int levels = 0;
  for (const std::string& call : canvas.CallsOf("LineTo")) levels += call.find("/3/") != std::string::npos;
  EXPECT_EQ(levels, 11);  // levels 0 to 10, each from the first ride line to the second
}

}  // namespace

// A grid swept in ride alone has one roll: a roll term beside the constant is one the
// constant makes. The formula says so, nothing is fitted, and no box is shown.
TEST_F(ContourFitTest, ATermTheOthersMakeFitsNothingAndSaysWhich) {
  FillGrid(fit.Data, 9, 1, [](double r, double) { return 1.0 + 2.0 * r; });
  fit.Activate();
  fit.StoreVariable = fit.FindVariable("FitStore");
  for (int k : {0, 1, 2}) fit.FitTerm[static_cast<std::size_t>(k)].Use = true;
  EXPECT_FALSE(fit.PerformFit());
  EXPECT_FALSE(fit.FitValid);
  EXPECT_EQ(fit.FormulaText, "No fit: column Line2 is 0 at every point");
  EXPECT_EQ(fit.Data.GetVectorValue(3, 4), -7.0);  // nothing stored
  EXPECT_TRUE(messages->Texts().empty());
  fit.FitTerm[2].Use = false;
  EXPECT_TRUE(fit.PerformFit());
  EXPECT_NEAR(fit.EvaluateFit(1.5, 0.0), 4.0, 1e-12);
}
