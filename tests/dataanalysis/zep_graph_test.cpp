// The analysis window's plot on a recording canvas and on images: where a curve lies in
// its band, the gap a value that could not be computed leaves, the axis only the first
// variable of a band gets, the lap strips under a band, a drawing that shows no box, and
// the column extremes that draw the same pixels as every point.

#include <gmock/gmock.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <regex>

#include "core/view_plots.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_layout.h"
#include "dataanalysis/zep_map_gears.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "tests/dataanalysis/zep_fixture.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

constexpr int kWidth = 800, kHeight = 500;

struct tSegment {
  int x1, y1, x2, y2;
  std::string pen;
};

// The line segments drawn in one pen colour ("r,g,b"), LineTo calls and polylines alike.
std::vector<tSegment> SegmentsIn(const platform::RecordingCanvas& canvas, const std::string& color) {
  std::vector<tSegment> segments;
  const std::regex line(R"(LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) pen=(\d+,\d+,\d+))");
  const std::regex point(R"((-?\d+),(-?\d+))");
  for (const std::string& call : canvas.calls) {
    std::smatch m;
    if (std::regex_search(call, m, line) && m[5] == color) {
      segments.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), m[5]});
    } else if (call.starts_with("Polyline") && call.find("pen=" + color) != std::string::npos) {
      std::vector<std::pair<int, int>> points;
      const std::string list = call.substr(0, call.find(" pen="));
      for (auto it = std::sregex_iterator(list.begin(), list.end(), point); it != std::sregex_iterator(); ++it)
        points.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
      for (std::size_t i = 1; i < points.size(); ++i)
        segments.push_back({points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, color});
    }
  }
  return segments;
}

std::string ColorText(const platform::Color& c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class ZepGraphTest : public ZepTest {
protected:
  // The boxes of the full-screen layout of a kWidth x kHeight plot, as the window lays them out.
  void LayOut(platform::Canvas& canvas) {
    ViewPlots.SingleFileDisplay = AnalysisState.Files.FileCount <= 1;
    ViewPlots.DefineViewPlots({AnalysisState.View.ScreenLayout, 0, kWidth, kHeight, AnalysisState.View.DividerWidth},
                              canvas);
  }
  platform::RecordingCanvas Drawn() {
    platform::RecordingCanvas canvas(kWidth, kHeight);
    LayOut(canvas);
    DrawGraph(canvas);
    return canvas;
  }
  tPlotControlRecord& Record(int v) { return *AnalysisState.Variables.Record(v); }
};

TEST_F(ZepGraphTest, AConstantChannelIsALevelLineHalfwayDownItsBand) {
  auto file = Logged({"Distance", "LEVEL"}, 50, [](int k, int p) { return k == 0 ? p : 50.0; });
  Start({file.get()});
  Record(1).Plot_Selection = 1;
  Record(1).Use_Custom = true;
  Record(1).Custom_Min = 0.0;
  Record(1).Custom_Max = 100.0;
  const platform::RecordingCanvas canvas = Drawn();
  const tBandArea band = BandOfLocation(1);
  const auto curve = SegmentsIn(canvas, ColorText(ColorCode(GetColorChoice(1, 1))));
  ASSERT_FALSE(curve.empty());
  const int middle = (band.TopPlot + band.BottomPlot) / 2;
  int left = kWidth, right = 0;
  for (const tSegment& s : curve) {
    EXPECT_NEAR(s.y1, middle, 1);
    EXPECT_EQ(s.y1, s.y2);
    left = std::min({left, s.x1, s.x2});
    right = std::max({right, s.x1, s.x2});
  }
  EXPECT_EQ(left, band.LeftPlot);
  EXPECT_EQ(right, band.RightPlot);
  EXPECT_EQ(AnalysisState.PreparedPlots.CurrentPlotSettings.rfind("Current|Xaxis=-2|", 0), 0u);
  EXPECT_THAT(AnalysisState.Window.StatusPanels[4], "Range 0 to 49");
}

TEST_F(ZepGraphTest, AResultThatCouldNotBeComputedLeavesAGap) {
  // Camber of a ride sweep; positions 20 to 24 could not be solved.
  auto results = Logged({"Ride", "Camber"}, 50, [](int k, int p) {
    if (k == 0) return p / 10.0;
    return p >= 20 && p <= 24 ? -99.0 : 1.0 - p / 50.0;
  });
  Start({results.get()});
  Record(1).Plot_Selection = 1;
  // Even custom limits that reach down to the mark draw no value there.
  Record(1).Use_Custom = true;
  Record(1).Custom_Min = -150.0;
  Record(1).Custom_Max = 2.0;
  const platform::RecordingCanvas canvas = Drawn();
  const auto curve = SegmentsIn(canvas, ColorText(ColorCode(GetColorChoice(1, 1))));
  ASSERT_FALSE(curve.empty());
  const tBandArea band = BandOfLocation(1);
  const double perPoint = (band.RightPlot - band.LeftPlot) / 49.0;
  for (const tSegment& s : curve) {
    // No segment reaches into the unsolved positions.
    EXPECT_FALSE(s.x2 > band.LeftPlot + 19 * perPoint + 1 && s.x1 < band.LeftPlot + 25 * perPoint - 1)
        << s.x1 << " to " << s.x2;
    EXPECT_LT(std::max(s.y1, s.y2), band.BottomPlot - 5);  // nothing near -99 at the bottom
  }
  EXPECT_GE(Record(1).Value_Min, 0.0);  // nor in its limits
}

TEST_F(ZepGraphTest, OnlyTheFirstVariableOfABandGetsTheAxisAndTheDivider) {
  auto file = Logged({"Distance", "A", "B", "C"}, 20, [](int k, int p) { return k * p; });
  Start({file.get()});
  Record(1).Plot_Selection = Record(2).Plot_Selection = 2;  // both in the upper half
  Record(3).Plot_Selection = 1;                              // overlaps the half drawn before
  const platform::RecordingCanvas canvas = Drawn();
  EXPECT_TRUE(Record(1).Show_Cursor);
  EXPECT_FALSE(Record(2).Show_Cursor);
  EXPECT_FALSE(Record(3).Show_Cursor);
  // Every curve is drawn all the same.
  for (int v = 1; v <= 3; ++v)
    EXPECT_FALSE(SegmentsIn(canvas, ColorText(ColorCode(GetColorChoice(1, v)))).empty()) << v;
  // One divider strip under the upper half, silver for a run without laps.
  const tPlotBox& box = *ViewPlots.Box(1);
  const int border = (box.InnerTop + box.InnerBottom) / 2;
  EXPECT_THAT(canvas.calls, Contains(HasSubstr("FillRect " + std::to_string(box.InnerLeft) + "," +
                                               std::to_string(border - 9))));
}

TEST_F(ZepGraphTest, LapStripsAlternateUnderTheBandWithTheirTimes) {
  auto file = Logged({"Distance", "A"}, 301, [](int k, int p) { return k == 0 ? p : std::sin(p / 10.0); });
  // Two laps of ten seconds each from the start of the file.
  file->data.pLap_Times = std::make_shared<tLapTimeTable>();
  file->data.pCumulative_Times = std::make_shared<tLapTimeTable>();
  (*file->data.pLap_Times)[1] = (*file->data.pLap_Times)[2] = 10.0;
  (*file->data.pCumulative_Times)[1] = 10.0;
  (*file->data.pCumulative_Times)[2] = 20.0;
  file->data.Number_Lap_Times = 2;
  Start({file.get()});
  Record(1).Plot_Selection = 2;
  AnalysisState.View.DividerWidth = 12;  // room for the lap times
  const platform::RecordingCanvas canvas = Drawn();
  // The first lap's strip is silver, the second teal, the rest after it silver again.
  const tAnalysisView& view = AnalysisState.View;
  const auto strips = canvas.CallsOf("Rectangle");
  const auto withBrush = [&](const platform::Color& c) {
    return std::count_if(strips.begin(), strips.end(),
                         [&](const std::string& call) { return call.ends_with("brush=" + ColorText(c)); });
  };
  EXPECT_GE(withBrush(view.DividerColor), 1);
  EXPECT_GE(withBrush(view.DividerAltColor), 1);
  const auto texts = canvas.Texts();
  EXPECT_THAT(texts, Contains(HasSubstr("1    10.000")));
  EXPECT_THAT(texts, Contains(HasSubstr("2    10.000")));
  // The lap marks cross the plot at 10 and 20 seconds.
  EXPECT_GE(canvas.CallsOf("LineTo").size(), 2u);
}

// Five files of like channels in different units: sweeps in inches and in millimetres, a
// logged run that keeps no units, maps in feet and in metres. Whichever is the feature
// file, the horizontal axis names the feature file's own channel in its own unit (the
// run's in the unit another file gives the same channel); a band is named by the channel
// of the file its axis is drawn for.
TEST_F(ZepGraphTest, TheAxesNameTheChannelOfTheFileTheyAreDrawnFor) {
  const auto values = [](int k, int p) { return k == 0 ? p : 1.0 + p % 7; };
  auto inches = Logged({"Ride", "Camber"}, 20, values), millimetres = Logged({"Ride", "Camber"}, 20, values);
  auto run = Logged({"Distance", "Speed"}, 20, values), feet = Logged({"Distance", "Speed"}, 20, values),
       metres = Logged({"Distance", "Speed"}, 20, values);
  constexpr std::int32_t kInches = 111, kMillimetres = 101, kFeet = 112, kMetres = 102, kMph = 414, kKmh = 403;
  inches->data.NameVariableWithUnits(0, kInches, "Ride");
  millimetres->data.NameVariableWithUnits(0, kMillimetres, "Ride");
  feet->data.NameVariableWithUnits(0, kFeet, "Distance");
  feet->data.NameVariableWithUnits(1, kMph, "Speed");
  metres->data.NameVariableWithUnits(0, kMetres, "Distance");
  metres->data.NameVariableWithUnits(1, kKmh, "Speed");
  Start({inches.get(), millimetres.get(), run.get(), feet.get(), metres.get()});
  const std::vector<std::string>& names = AnalysisState.Variables.MasterList;
  const auto variable = [&](const char* name) {
    return static_cast<std::int32_t>(std::ranges::find(names, name) - names.begin());
  };
  struct tCase {
    std::int32_t feature;
    const char* graphBy;  // a channel, or nullptr for the distance axis
    const char* caption;
  };
  const tCase cases[] = {{1, nullptr, "Ride (Inches)"},     {2, nullptr, "Ride (Millimeters)"},
                         {3, nullptr, "Distance (Feet)"},   {4, nullptr, "Distance (Feet)"},
                         {5, nullptr, "Distance (Meters)"}, {3, "Speed", "Speed (MPH)"},
                         {5, "Speed", "Speed (Km/Hr)"}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.feature) + (c.graphBy ? std::string(" by ") + c.graphBy : std::string()));
    ASSERT_TRUE(SelectFeatureFile(c.feature));
    if (c.graphBy) ASSERT_TRUE(GraphByVariable(variable(c.graphBy)));
    else GraphByAxis(0);
    EXPECT_THAT(Drawn().Texts(), Contains(c.caption));
  }
  // The ride in the full band: its axis is drawn for the first file shown.
  SelectFeatureFile(1);
  GraphByAxis(GraphByPoints);
  Record(variable("Ride")).Plot_Selection = 1;
  EXPECT_THAT(Drawn().Texts(), Contains("Ride (Inches)"));
  ToggleFileSelection(1);
  const std::vector<std::string> texts = Drawn().Texts();
  EXPECT_THAT(texts, Contains("Ride (Millimeters)"));
  EXPECT_THAT(texts, Not(Contains("Ride (Inches)")));
}

TEST_F(ZepGraphTest, ADrawingShowsNoBoxAndStopsEarlyWithoutAFile) {
  auto file = Logged({"Distance", "A"}, 20, [](int, int p) { return p; });
  Start({file.get()});
  Record(1).Plot_Selection = 1;
  AnalysisState.Plot.LineWidthOption = 6;
  AnalysisState.Plot.SieveVar = 1;
  AnalysisState.Plot.SwapXYaxis = true;
  Drawn();
  EXPECT_TRUE(messages->Texts().empty());  // said to the trace only
  NewAnalysisWindow();
  Start({});
  AnalysisState.Variables.PlotControlAllocated = true;
  const platform::RecordingCanvas empty = Drawn();
  EXPECT_TRUE(empty.CallsOf("LineTo").empty());
  EXPECT_TRUE(empty.CallsOf("Polyline").empty());
}

TEST_F(ZepGraphTest, EachGearsTopSpeedIsALineAtItsHeightInTheSpeedBand) {
  auto file = Logged({"Distance", "SpeedMPH"}, 50, [](int k, int p) { return k == 0 ? p : 4.0 * p; });
  Start({file.get()});
  Record(1).Plot_Selection = 1;
  Record(1).Use_Custom = true;
  Record(1).Custom_Min = 0.0;
  Record(1).Custom_Max = 200.0;
  // A 25 in tire with a 4.00 final drive turns 3227 RPM at 60 mph in a 1.00 gear: its top
  // speed at 9000 RPM is 167.34 mph, that of a 2.00 gear half of it; a gear the set cannot
  // tell (no ratio) draws no line.
  tGearData gears;
  gears.GearCount = 3;
  gears.GearRatio[1] = 2.0;
  gears.GearRatio[2] = 1.0;
  gears.FinalDrive = 4.0;
  gears.TireDiameter = 25.0;
  gears.MaxRPM = 9000;
  AttachGears(gears);
  const auto gearLines = [](const platform::RecordingCanvas& canvas) {
    std::vector<std::string> lines;
    for (const std::string& call : canvas.CallsOf("LineTo"))
      if (call.find("pen=255,0,0/") != std::string::npos && call.find("DashDotDot") != std::string::npos)
        lines.push_back(call);
    return lines;
  };
  EXPECT_TRUE(gearLines(Drawn()).empty());  // not asked for

  ShowMaxSpeedLines(3);
  const platform::RecordingCanvas canvas = Drawn();
  const auto lines = gearLines(canvas);
  ASSERT_EQ(lines.size(), 2u);
  const tBandArea band = BandOfLocation(1);
  const auto heightOf = [&](double speed) {
    return band.BottomPlot - speed / 200.0 * (band.BottomPlot - band.TopPlot);
  };
  const double tops[] = {83.67, 167.34};
  const std::regex line(R"(LineTo 0,(-?\d+)-(-?\d+),(-?\d+) pen=255,0,0/3/DashDotDot)");
  for (int k = 0; k < 2; ++k) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(lines[k], m, line)) << lines[k];
    EXPECT_NEAR(std::stoi(m[1]), heightOf(tops[k]), 1.5) << lines[k];
    EXPECT_EQ(m[1], m[3]);
    EXPECT_EQ(std::stoi(m[2]), ViewPlots.Box(1)->InnerRight);
  }
  EXPECT_THAT(canvas.Texts(), Contains("MPH= 83.67"));
  EXPECT_THAT(canvas.Texts(), Contains("MPH=167.34"));

  // A speed channel that is not in a band draws no line.
  Record(1).Plot_Selection = 0;
  EXPECT_TRUE(gearLines(Drawn()).empty());
}

// Draws the band's curve of `points` points on an image, as every point or by column extremes.
QImage CurveImage(tZepRealDataArray& data, bool columnExtremes, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, width, height, &image);
  data.ColumnExtremes = columnExtremes;
  tZepPlotRequest request{.X1 = 10, .Y1 = 10, .X2 = width - 10, .Y2 = height - 10, .XMax = 9999.0,
                          .YaxisVariable = 1, .MinPlotValue = -1.2, .MaxPlotValue = 1.2,
                          .FinishPoint = 9999, .PlotColor = 255};
  data.SetZepPlot(request, canvas);
  data.DrawZepPlot(1, canvas);
  return image;
}

TEST(ZepCurveColumns, ColumnExtremesDrawTheSamePixelsAsEveryPoint) {
  // 10,000 points of a noisy signal and of a smooth one, each with a gap where it could not
  // be measured and a stretch off the scale.
  const auto signal = [](bool noisy) {
    std::vector<std::vector<double>> rows;
    for (int p = 0; p < 10000; ++p) {
      double v = noisy ? std::sin(p / 300.0) + 0.4 * std::sin(p * 1.7) + 0.2 * std::cos(p * 12.9)
                       : std::sin(p / 700.0) + 0.1 * std::sin(p / 37.0);
      if (p >= 5000 && p < 5040) v = -99.0;
      if (p >= 7000 && p < 7100) v = 5.0;
      rows.push_back({double(p), v});
    }
    return rows;
  };
  for (bool noisy : {true, false}) {
    analysis_fixture::tLoggedFile file({"Point", "Signal"}, signal(noisy));
    for (const auto& [width, height] : {std::pair{640, 300}, std::pair{1600, 1000}, std::pair{97, 60}}) {
      const QImage every = CurveImage(file.data, false, width, height);
      const QImage columns = CurveImage(file.data, true, width, height);
      EXPECT_TRUE(every == columns) << (noisy ? "noisy " : "smooth ") << width << " x " << height;
      int drawn = 0;  // the curve is there
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) drawn += every.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
      EXPECT_GT(drawn, width / 2) << width << " x " << height;
    }
  }
}

}  // namespace
