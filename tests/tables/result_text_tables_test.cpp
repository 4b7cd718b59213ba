// The result tables written as text: the table of values in fixed columns, the sweep
// display's tables of a ride sweep, and the curve fit of a graph's text.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tables/curve_fit.h"
#include "tables/sweep_display.h"
#include "tables/table_format.h"

namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// ---- the formatted table ----

// A table with headings and `entries` rows: label, a number, an empty cell, a zero.
tTableOfValues SmallTable(int entries, double value = 12.26) {
  tTableOfValues table;
  table.ColumnCount = 4;
  table.SetCell(0, 0, "Title");
  table.SetCell(1, 0, "Camber");
  table.SetCell(3, 0, "Zero");
  for (int row = 1; row <= entries; ++row) {
    table.SetCell(0, row, "pos " + std::to_string(row));
    table.SetCell(1, row, std::to_string(value));
    table.SetCell(3, row, "0");
  }
  table.LastEntry = entries - 1;
  return table;
}

TEST(FormattedTable, NumbersTakeTheChosenFormatAndGrowWhenTheyDoNotFit) {
  struct Case {
    int code;
    std::string text;
  } const cases[] = {{1, "12.3"}, {2, "12.26"}, {5, " 12.260"}, {8, "    12.260"}};
  const tTableOfValues table = SmallTable(1);
  for (const Case& c : cases) {
    tTableFormat format;
    format.Code = c.code;
    format.Blanks = 0;
    const auto lines = FormatTable(CellsOf(table), format);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(20, c.text.size()), c.text) << c.code;
  }
}

TEST(FormattedTable, LinesKeepTheirColumnsOrderAndBlankCells) {
  const tTableOfValues table = SmallTable(3);
  tTableFormat format;  // code 5, one blank
  auto lines = FormatTable(CellsOf(table), format);
  ASSERT_EQ(lines.size(), 4u);
  // The heading line is two blanks further in; an empty cell takes the format's width.
  EXPECT_EQ(lines[0], "  Title                Camber          Zero   ");
  EXPECT_EQ(lines[1], "pos 1                 12.260           0.000");

  format.Swap = true;
  lines = FormatTable(CellsOf(table), format);
  std::vector<std::string> labels;
  for (const auto& line : lines) labels.push_back(Fields(line).at(line == lines[0] ? 0 : 1));
  EXPECT_EQ(labels, (std::vector<std::string>{"Title", "3", "2", "1"}));

  format.Swap = false;
  format.Skip = true;
  format.Blanks = 0;
  lines = FormatTable(CellsOf(table), format);
  EXPECT_EQ(lines[1], "pos 1                12.260  0.000");  // the zero stays, the blank cell goes

  EXPECT_EQ(FormatTable(CellsOf(SmallTable(0)), format).size(), 1u);  // headings only
}

TEST(FormattedTable, FormatTextsAndBlankCountsOutsideTheListAreRefused) {
  EXPECT_EQ(TableFormatCode("X.XX"), 2);  // not "X.X", which it also begins with
  EXPECT_EQ(TableFormatCode("XXXXXX.XXX"), 8);
  EXPECT_EQ(TableFormatCode("X.X"), 1);
  EXPECT_EQ(TableFormatCode("Y.Y"), 0);
  EXPECT_EQ(TableFormatBlanks("0"), 0);
  EXPECT_EQ(TableFormatBlanks(" 9"), 9);
  for (const char* bad : {"10", "-1", "", "a", "1.5"}) EXPECT_EQ(TableFormatBlanks(bad), -1) << bad;
}

// ---- the sweep display ----

constexpr int kVector = 80;

// A ride sweep from -2 to 2 by 0.25 at roll 0 and steer 0, with a few positions of
// another roll and steer mixed in that a ride table must leave out.
tZepRealDataArray RideSweep() {
  tZepRealDataArray results;
  results.InitVector(kVector - 1, 8000, 20, false);
  const auto store = [&](double ride, double roll, double steer) {
    std::vector<double> v(kVector, 0.0);
    v[0] = ride, v[1] = roll, v[2] = steer;
    for (int k = 3; k < kVector; ++k) v[static_cast<std::size_t>(k)] = k + ride / 10;
    v[20] = 1.0 + 0.1 * ride;  // left spring motion ratio
    v[19] = 1.0 - 0.1 * ride;
    results.StoreNextVector(v);
  };
  for (int i = 0; i <= 16; ++i) {
    store(-2.0 + 0.25 * i, 0.0, 0.0);
    if (i % 4 == 0) store(-2.0 + 0.25 * i, 1.5, 0.4);
  }
  return results;
}

// The data rows under each table's dashes: the lines from a dash line to the next empty one.
std::vector<std::vector<std::string>> DataRowsOf(const std::vector<std::string>& memo) {
  std::vector<std::vector<std::string>> tables;
  bool inRows = false;
  for (const std::string& line : memo) {
    if (line.starts_with(" ------")) {
      tables.emplace_back();
      inRows = true;
    } else if (line.empty()) {
      inRows = false;
    } else if (inRows) {
      tables.back().push_back(line);
    }
  }
  return tables;
}

class SweepDisplayTest : public testing::Test {
protected:
  SweepDisplayTest() { SweepDisplayState.Reset(); }
  ~SweepDisplayTest() override { SweepDisplayState.Reset(); }
};

TEST_F(SweepDisplayTest, ARideSweepWithAMultipleListsOnlyItsMultiplesAtTheSmallestRollAndSteer) {
  tZepRealDataArray results = RideSweep();
  tSweepDisplay display("front.gem", false, &results);
  EXPECT_TRUE(display.Activate(2));  // a ride sweep fixes the sort
  EXPECT_EQ(display.ScanSweepResults(), std::vector<std::string>{"Display front.gem"});
  EXPECT_EQ(display.PointsText, "22 points");
  EXPECT_EQ(display.RideRangeText, "Ride range is     -2.000 to      2.000");
  SweepDisplayState.Multiple = 0.5;
  SweepDisplayState.Tables.fill(true);

  const auto memo = display.ProduceReport();
  EXPECT_EQ(memo[2], "Roll value is      0.000   Steer value is      0.000");
  const auto tables = DataRowsOf(memo);
  ASSERT_EQ(tables.size(), static_cast<std::size_t>(kSweepTables));
  std::vector<std::string> rides;
  for (const auto& row : tables[0]) rides.push_back(Fields(row)[0]);
  EXPECT_EQ(rides, (std::vector<std::string>{"-2.000", "-1.500", "-1.000", "-0.500", "0.000", "0.500", "1.000",
                                             "1.500", "2.000"}));
  for (int i = 0; i <= SweepDisplayState.N; ++i)
    if (display.SelectReportPoint(i)) {
      EXPECT_NEAR(results.GetVectorValue(i, 1), SweepDisplayState.RollMin, 0.001);
      EXPECT_NEAR(results.GetVectorValue(i, 2), SweepDisplayState.SteerMin, 0.001);
    }
  // The "Iters" table: four values on its first row, the two changes as well after it.
  const auto& iters = tables[kItersTable];
  ASSERT_EQ(iters.size(), 9u);
  EXPECT_EQ(Fields(iters[0]).size(), 5u);
  for (std::size_t r = 1; r < iters.size(); ++r) {
    const auto fields = Fields(iters[r]);
    ASSERT_EQ(fields.size(), 7u);
    EXPECT_NEAR(std::stod(fields[5]), 0.05, 1e-9);  // the left ratio grows by 0.1 per inch
  }
  // Prefixed heading lines name the sorted variable and its unit and keep their cut.
  EXPECT_NE(std::find(memo.begin(), memo.end(),
                      "Ride in     Left/    Right/     Left/    Right/    Net                        "),
            memo.end());
  EXPECT_NE(std::find(memo.begin(), memo.end(), " inches    Unloaded  Loaded    Toe-In             inches         "),
            memo.end());
}

TEST_F(SweepDisplayTest, FromTheMenuEveryPositionIsListedAndWithoutResultsOnlyTheHeadingsArePrinted) {
  tZepRealDataArray results = RideSweep();
  tSweepDisplay display("front.gem", true, &results);
  EXPECT_FALSE(display.Activate(-1));
  display.ScanSweepResults();
  EXPECT_EQ(DataRowsOf(display.ProduceReport())[0].size(), 22u);

  tSweepDisplay empty("empty.gem", false, nullptr);
  empty.Activate(-1);
  empty.ScanSweepResults();
  EXPECT_EQ(empty.PointsText, "0 points");
  const auto memo = empty.ProduceReport();
  const auto tables = DataRowsOf(memo);
  ASSERT_EQ(tables.size(), 2u);  // the two tables ticked at each opening
  for (const auto& rows : tables) EXPECT_TRUE(rows.empty());
}

// A metric file's tables head their lengths in millimetres, in the room the inches take,
// so that every heading keeps its columns.
TEST_F(SweepDisplayTest, AMetricFilesHeadingsNameMillimetresInTheirColumns) {
  tZepRealDataArray results = RideSweep();
  const auto report = [&](bool metric) {
    tSweepDisplay display("front.gem", metric, &results);
    display.Activate(2);
    display.ScanSweepResults();
    SweepDisplayState.Tables.fill(true);
    return display.ProduceReport();
  };
  const auto inch = report(false), metric = report(true);
  ASSERT_EQ(inch.size(), metric.size());
  int renamed = 0;
  for (std::size_t k = 0; k < inch.size(); ++k) {
    EXPECT_EQ(metric[k].find("inch"), std::string::npos) << metric[k];
    EXPECT_EQ(metric[k].size(), inch[k].size()) << metric[k];
    renamed += metric[k] != inch[k];
  }
  EXPECT_GT(renamed, 4);
}

// ---- the curve fit ----

std::vector<std::string> GraphText(const std::vector<double>& xs, double (*f)(double)) {
  std::vector<std::string> lines{"Ride sweep of front.gem", "  Ride   Camber  Toe"};
  for (const double x : xs) {
    std::ostringstream line;
    line << x << " " << f(x) << " 0.5";
    lines.push_back(line.str());
  }
  return lines;
}

TEST(CurveFit, AQuadraticIsRecoveredWithEveryTermTicked) {
  platform::ScopedScriptedMessages messages;
  tCurveFit fit(GraphText({-2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2, 3}, [](double x) { return 2 + 3 * x - x * x; }));
  fit.Activate();
  EXPECT_EQ(fit.HeaderLine, 2);
  EXPECT_EQ(fit.DataLineCount, 10);
  EXPECT_EQ(fit.YNames, (std::vector<std::string>{"Camber"}));  // a last word with no blank after it is not a name
  EXPECT_NE(fit.CrudR2Label, "Rsquare     1.000");  // a line alone cannot follow the curve
  fit.Constant = fit.Quad = fit.Cubic = true;
  fit.PerformCurveFit();
  EXPECT_EQ(fit.CrudR2Label, "Rsquare     1.000");
  for (std::size_t i = 0; i < fit.X.size(); ++i) EXPECT_NEAR(fit.F[i], fit.Y[i], 1e-9);
  // y = a x + b (x - m)^2 + c (x - m)^3 + d with b = -1, c = 0, a - 2 b m = 3, d + b m^2 = 2.
  const double m = fit.MeanX;
  EXPECT_NEAR(fit.Coefficients[1], -1.0, 1e-9);
  EXPECT_NEAR(fit.Coefficients[2], 0.0, 1e-9);
  EXPECT_NEAR(fit.Coefficients[0] + 2 * m, 3.0, 1e-9);
  EXPECT_NEAR(fit.Coefficients[3] - m * m, 2.0, 1e-9);
  EXPECT_FALSE(fit.CurveFitLabel.empty());
  EXPECT_TRUE(messages->Messages().empty());

  fit.Linear = fit.Quad = fit.Cubic = false;  // the constant alone is the mean
  fit.PerformCurveFit();
  for (const double f : fit.F) EXPECT_NEAR(f, fit.MeanY, 1e-9);
  EXPECT_EQ(fit.CrudR2Label, "Rsquare     0.000");
}

TEST(CurveFit, TooFewLinesEqualValuesAndWordsThatAreNotNumbersAreHandledAsTheUserSeesThem) {
  platform::ScopedScriptedMessages messages;
  struct Case {
    std::vector<std::string> lines;
    std::string said;
  } const refusals[] = {{{" X Y", "1 2"}, "Need more than 1 to do Curve Fit"},
                        {{"X Y", "1 2", "2 3"}, "Need more than -1 to do Curve Fit"}};
  for (const Case& c : refusals) {
    messages->log.clear();
    tCurveFit fit(c.lines);
    fit.Activate();
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{c.said});
    EXPECT_TRUE(fit.ValueMemo.empty());
    EXPECT_TRUE(fit.CrudR2Label.empty());
  }

  tCurveFit flat({" X Y Z ", "1 4 7", "2 4 8", "3 4 9"});
  flat.Activate();
  EXPECT_EQ(flat.CrudR2Label, "N/A");
  EXPECT_TRUE(flat.MeanLabel.empty());  // no correlation with a Y that does not vary

  // "N/A" is no column: the later values move one to the left; a missing Y is 0.
  tCurveFit gaps({" X Y Z ", "1 N/A 7", "2 5 8", "3"});
  gaps.Activate();
  EXPECT_EQ(gaps.Y, (std::vector<double>{7, 5, 0}));
  gaps.ChooseY(1);
  EXPECT_EQ(gaps.Y, (std::vector<double>{0, 8, 0}));
}

// Data far from zero fits as well as data about it: x = 1e6 + k / 1000 with every term
// ticked gives back its cubic, and the table of correlations keeps x's spread.
TEST(CurveFit, DataFarFromZeroFitsItsCurveAndKeepsItsSpread) {
  platform::ScopedScriptedMessages messages;
  std::vector<std::string> lines{"Ride sweep of front.gem", "  Ride   Camber  Toe"};
  const auto curve = [](double x) {
    const double t = (x - 1e6) * 1e3;
    return 3.0 + 2.0 * t - 0.5 * t * t + 0.25 * t * t * t;
  };
  for (int k = 0; k <= 10; ++k) {
    std::ostringstream line;
    line << std::setprecision(17) << 1e6 + k * 1e-3 << " " << curve(1e6 + k * 1e-3) << " 0.5";
    lines.push_back(line.str());
  }
  tCurveFit fit(lines);
  fit.Activate();
  fit.Constant = fit.Quad = fit.Cubic = true;
  fit.PerformCurveFit();
  ASSERT_TRUE(fit.Fitted);
  for (std::size_t i = 0; i < fit.X.size(); ++i) EXPECT_NEAR(fit.F[i], fit.Y[i], 1e-8 * 250.0) << i;
  EXPECT_EQ(fit.CrudFLabel, "Error 2     0.000");
  EXPECT_EQ(fit.CrudR2Label, "Rsquare     1.000");
  // The linear term's deviation is that of 0 to 10 thousandths, not 0 or "constant".
  EXPECT_EQ(fit.MatrixMemo[6].substr(0, 9), "    0.003");
  EXPECT_EQ(fit.MatrixMemo[8].substr(0, 9), "    1.000");  // with itself
  EXPECT_TRUE(messages->Messages().empty());

  // Three lines are too few for a cubic with its constant: said once, no coefficient, no curve.
  tCurveFit three(GraphText({0, 1, 2}, [](double x) { return x * x * x; }));
  three.Activate();
  messages->log.clear();
  three.Constant = three.Quad = three.Cubic = true;
  three.PerformCurveFit();
  EXPECT_FALSE(three.Fitted);
  EXPECT_EQ(three.CurveFitLabel, "No fit: a cubic needs at least 4 points, and there are 3");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Multiple Regression compuatation failed\n" +
                                                           three.CurveFitLabel});
  EXPECT_EQ(three.Coefficients, std::vector<double>(4, 0.0));
  platform::RecordingCanvas canvas(200, 200);
  three.DrawCurves(canvas, 200, 200, 1);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 2u);  // the data's two segments, no fitted curve
}

TEST(CurveFit, MoreThanAHundredAndOneLinesAreAllFitted) {
  std::vector<double> xs;
  for (int i = 0; i < 250; ++i) xs.push_back(i * 0.1);
  tCurveFit fit(GraphText(xs, [](double x) { return 1 + 2 * x; }));
  fit.Activate();
  ASSERT_EQ(fit.F.size(), 250u);
  EXPECT_NEAR(fit.F.back(), 1 + 2 * 24.9, 0.5);  // the linear term alone has no intercept
  EXPECT_EQ(fit.ValueMemo.size(), 250u);
}

}  // namespace
