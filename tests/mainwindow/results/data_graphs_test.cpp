// The data graphs from results the test stores: each file's curve passes through its
// points at the pixels the graph's scale gives, a value the solver could not compute is
// left out, a kept scale stays, the grid takes the step of the range, and the listings
// hold every point of the sweep.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/color_of_number.h"
#include "core/scale_steps.h"
#include "geometry/display_options.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/results/stored_results_fixture.h"

namespace {

constexpr int kRide = 0, kCamberRight = 3;
constexpr int kWidth = 200, kHeight = 120, kMarginX = 10;

// Keeps every curve's points and colour as well as the recorded calls.
class CurveCanvas : public platform::RecordingCanvas {
public:
  CurveCanvas() : RecordingCanvas(kWidth, kHeight) {}
  struct Curve {
    std::vector<platform::CanvasPoint> points;
    platform::Color color;
  };
  std::vector<Curve> curves;
  void Polyline(std::span<const platform::CanvasPoint> points) override {
    curves.push_back({{points.begin(), points.end()}, pen.color});
    RecordingCanvas::Polyline(points);
  }
};

class DataGraphsTest : public testing_support::StoredResultsTest {
protected:
  void SetUp() override {
    MainWindowState.CurrentDataPanels = 1;
    MainWindowState.DataGraphXVariable = kRide;
    MainWindowState.DataGraphVariables[0] = kCamberRight;
  }
  // The pixel of (x, y) on the graph's scale.
  platform::CanvasPoint Pixel(double x, double y, double xMin, double xMax, double yMin, double yMax) {
    const int my = 2 * canvas.TextHeight("X") + 5;
    return {static_cast<int>(std::lround(kMarginX + (x - xMin) * (kWidth - 2 * kMarginX) / (xMax - xMin))),
            static_cast<int>(std::lround(my + (yMax - y) * (kHeight - 2 * my) / (yMax - yMin)))};
  }
  bool HasText(const std::string& text) {
    const auto texts = canvas.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  CurveCanvas canvas;
};

TEST_F(DataGraphsTest, EachFilesCurvePassesThroughItsPointsInItsColourAndMarksTheMarkerValue) {
  OpenFiles(2);
  for (int k = 0; k < 4; ++k) {
    Store(1, {{kRide, k - 1.0}, {kCamberRight, 0.5 + 0.5 * k}});
    Store(2, {{kRide, k - 1.0}, {kCamberRight, 1.0 + 0.5 * k}});
  }
  MainWindowState.CurrentDataLast = 3;
  DisplayOptions.GeoDisplayOptions.Data[0].Color = 12;
  DisplayOptions.GeoDisplayOptions.Data[1].Color = 9;
  TGraphDataRecord& graph = MainWindowState.Display.DataGraphs[0];
  graph.DoXaxisDudi = true;
  graph.XaxisDudi = 1.0;
  DrawDataGraph(1, canvas);

  ASSERT_EQ(canvas.curves.size(), 2u);
  for (int f = 1; f <= 2; ++f) {
    const auto& curve = canvas.curves[static_cast<std::size_t>(f - 1)];
    ASSERT_EQ(curve.points.size(), 4u) << f;
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(curve.points[static_cast<std::size_t>(k)], Pixel(k - 1.0, 0.5 * f + 0.5 * k, -1.0, 2.0, 0.5, 2.5))
          << f << " " << k;
    const int colour = DisplayOptions.GeoDisplayOptions.Data[static_cast<std::size_t>(f - 1)].Color;
    EXPECT_EQ(curve.color, ColorOfNumber(colour)) << f;
  }
  EXPECT_NE(canvas.curves[0].color, canvas.curves[1].color);
  // Each file writes its own value at the marker.
  EXPECT_TRUE(HasText("1.500"));
  EXPECT_TRUE(HasText("2.000"));
  // The automatic range is kept in the graph's record, for freezing.
  EXPECT_DOUBLE_EQ(graph.YaxisMin, 0.5);
  EXPECT_DOUBLE_EQ(graph.YaxisMax, 2.5);
}

TEST_F(DataGraphsTest, AValueThatWasNotComputedIsLeftOutOfTheCurveAndTheScale) {
  OpenFiles(1);
  const double camber[] = {0.5, 1.0, -99.0, 1.5, 2.0};
  for (int k = 0; k < 5; ++k) Store(1, {{kRide, k - 2.0}, {kCamberRight, camber[k]}});
  MainWindowState.CurrentDataLast = 4;
  DrawDataGraph(1, canvas);
  ASSERT_EQ(canvas.curves.size(), 2u);
  const std::vector<platform::CanvasPoint> before{Pixel(-2, 0.5, -2, 2, 0.5, 2), Pixel(-1, 1.0, -2, 2, 0.5, 2)};
  const std::vector<platform::CanvasPoint> after{Pixel(1, 1.5, -2, 2, 0.5, 2), Pixel(2, 2.0, -2, 2, 0.5, 2)};
  EXPECT_EQ(canvas.curves[0].points, before);
  EXPECT_EQ(canvas.curves[1].points, after);
  EXPECT_DOUBLE_EQ(MainWindowState.Display.DataGraphs[0].YaxisMin, 0.5);
}

TEST_F(DataGraphsTest, ASweepWhoseLastPositionsFailedKeepsItsWholeXAxisAndShowsTheFailedPartAsAGap) {
  OpenFiles(1);
  // The solver keeps the ride asked for at a position it could not solve, every result -99.
  const double camber[] = {0.5, 1.0, 1.5, -99.0, -99.0};
  for (int k = 0; k < 5; ++k) Store(1, {{kRide, k - 2.0}, {kCamberRight, camber[k]}});
  MainWindowState.CurrentDataLast = 4;
  DrawDataGraph(1, canvas);
  ASSERT_EQ(canvas.curves.size(), 1u);
  const std::vector<platform::CanvasPoint> solved{Pixel(-2, 0.5, -2, 2, 0.5, 1.5), Pixel(-1, 1.0, -2, 2, 0.5, 1.5),
                                                  Pixel(0, 1.5, -2, 2, 0.5, 1.5)};
  EXPECT_EQ(canvas.curves[0].points, solved);
  // The axis is labelled to the sweep's last ride, and the curve ends half way across it.
  EXPECT_TRUE(HasText("2.000"));
  EXPECT_LT(canvas.curves[0].points.back().x, kWidth / 2 + 1);
}

TEST_F(DataGraphsTest, AKeptScaleStaysForNewData) {
  OpenFiles(1);
  for (int k = 0; k < 3; ++k) Store(1, {{kRide, k - 1.0}, {kCamberRight, 3.0 + 0.5 * k}});
  MainWindowState.CurrentDataLast = 2;
  TGraphDataRecord& graph = MainWindowState.Display.DataGraphs[0];
  graph.YaxisScaleMode = 2;
  graph.YaxisMin = 0.0;
  graph.YaxisMax = 10.0;
  DrawDataGraph(1, canvas);
  ASSERT_EQ(canvas.curves.size(), 1u);
  EXPECT_EQ(canvas.curves[0].points.back(), Pixel(1.0, 4.0, -1.0, 1.0, 0.0, 10.0));
  EXPECT_DOUBLE_EQ(graph.YaxisMax, 10.0);
}

TEST_F(DataGraphsTest, SmartScalingPutsTheRangeOnWholeStepsAndTheMenuSwitchesIt) {
  OpenFiles(1);
  for (int k = 0; k < 3; ++k) Store(1, {{kRide, k - 1.0}, {kCamberRight, -0.5 + 1.5 * k}});
  MainWindowState.CurrentDataLast = 2;
  tMainWindowHooks hooks;
  ToggleSmartScaling(hooks);
  ASSERT_TRUE(MainWindowState.Display.SmartScaling);
  DrawDataGraph(1, canvas);
  // -0.5 to 2.5 spans steps of 1: the scale runs from -1 to 3.
  EXPECT_DOUBLE_EQ(MainWindowState.Display.DataGraphs[0].YaxisMin, -1.0);
  EXPECT_DOUBLE_EQ(MainWindowState.Display.DataGraphs[0].YaxisMax, 3.0);
  ASSERT_EQ(canvas.curves.size(), 1u);
  EXPECT_EQ(canvas.curves[0].points.front(), Pixel(-1.0, -0.5, -1.0, 1.0, -1.0, 3.0));
  ToggleSmartScaling(hooks);
  EXPECT_FALSE(MainWindowState.Display.SmartScaling);
}

TEST_F(DataGraphsTest, ANarrowRangeTakesAFifthOfItsStepForTheGrid) {
  OpenFiles(1);
  for (int k = 0; k < 3; ++k) Store(1, {{kRide, k - 1.0}, {kCamberRight, 2.0 + 0.1 * k}});
  MainWindowState.CurrentDataLast = 2;
  DrawDataGraph(1, canvas);
  // 2 to 2.2 spans fewer than three steps of 0.1: the grid is drawn every 0.02, and only
  // every fifth line has room for its value.
  EXPECT_TRUE(HasText("2.100"));
  EXPECT_FALSE(HasText("2.080") || HasText("2.120"));
  EXPECT_GE(canvas.CallsOf("LineTo").size(), 2u + 11u);
}

// Values of any size finish the graph, its grid counted in whole steps up to the grid
// limit: a range of 1e12 takes steps of 100,000, and one far from zero an index beyond
// what a step count holds.
TEST_F(DataGraphsTest, ValuesOfAnySizeDrawAGridOfBoundedLines) {
  struct Case {
    const char* what;
    double low, high;
  };
  const Case cases[] = {{"a range of 1e12", -1e12, 1e12}, {"far from zero", 1e300, 2e300},
                        {"narrow far out", 1e17, 1e17 + 64.0}, {"the largest numbers", -1.7e308, 1.7e308}};
  for (const bool smart : {false, true})
    for (const Case& c : cases) {
      MainWindowState.GeoFile(1).Done();
      OpenFiles(1);
      Store(1, {{kRide, -1.0}, {kCamberRight, c.low}});
      Store(1, {{kRide, 1.0}, {kCamberRight, c.high}});
      MainWindowState.CurrentDataLast = 1;
      MainWindowState.Display.SmartScaling = smart;
      canvas.calls.clear();
      DrawDataGraph(1, canvas);
      EXPECT_LT(canvas.CallsOf("LineTo").size(), std::size_t{kMaxGridLines} + 100) << c.what << smart;
    }
}

TEST_F(DataGraphsTest, AGraphWithoutVariableAsksForOneAndAFlatVariableDrawsNoCurve) {
  OpenFiles(1);
  for (int k = 0; k < 3; ++k) Store(1, {{kRide, k - 1.0}, {kCamberRight, 1.0}});
  MainWindowState.CurrentDataLast = 2;
  MainWindowState.CurrentDataPanels = 2;
  MainWindowState.DataGraphVariables[1] = 0;
  DrawDataGraph(2, canvas);
  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"Select", "variable"}));
  DrawDataGraph(1, canvas);
  EXPECT_TRUE(canvas.curves.empty());
}

TEST_F(DataGraphsTest, TheListingsHoldEveryPointOfTheSweepForEachFile) {
  OpenFiles(2);
  for (int k = 0; k < 3; ++k) {
    Store(1, {{kRide, k - 1.0}, {kCamberRight, 0.5 * k}});
    Store(2, {{kRide, k - 1.0}, {kCamberRight, 1.0 * k}});
  }
  MainWindowState.CurrentDataLast = 2;
  const std::vector<std::string> lines = DataPanelLines(kCamberRight);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "       Ride    File_1     File_2   ");
  EXPECT_EQ(lines[4], "     1.000      1.000      2.000");
  const std::vector<std::string> all = AllDataPanelsLines();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[3], "     1.000      1.000      2.000");
}

TEST_F(DataGraphsTest, TheListingsShowNotApplicableWhereAValueWasNotComputed) {
  OpenFiles(2);
  Store(1, {{kRide, 0.0}, {kCamberRight, -99.0}});
  Store(2, {{kRide, 0.0}, {kCamberRight, 1.5}});
  MainWindowState.CurrentDataLast = 0;
  const std::vector<std::string> lines = DataPanelLines(kCamberRight);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "     0.000        N/A      1.500");
  EXPECT_EQ(AllDataPanelsLines().back(), "     0.000        N/A      1.500");
}

}  // namespace

namespace {

// Keeps the box of every text and every straight line the graph draws.
class LayoutCanvas : public platform::RecordingCanvas {
public:
  using RecordingCanvas::RecordingCanvas;
  struct Text {
    platform::CanvasRect box;
    std::string text;
  };
  std::vector<Text> texts;
  std::vector<std::pair<platform::CanvasPoint, platform::CanvasPoint>> lines;
  void TextOut(int x, int y, const std::string& text) override {
    RecordingCanvas::TextOut(x, y, text);
    texts.push_back({{x, y, x + TextWidth(text), y + TextHeight(text)}, text});
  }

protected:
  void DrawLine(platform::CanvasPoint from, platform::CanvasPoint to) override {
    RecordingCanvas::DrawLine(from, to);
    lines.emplace_back(from, to);
  }
};

// Whether a line crosses the inside of a text's box (it may run along the box's edge).
bool Crosses(const std::pair<platform::CanvasPoint, platform::CanvasPoint>& line, const platform::CanvasRect& box) {
  const auto [a, b] = line;
  if (a.y == b.y)
    return a.y > box.top && a.y < box.bottom - 1 && std::min(a.x, b.x) < box.right - 1 && std::max(a.x, b.x) > box.left;
  if (a.x == b.x)
    return a.x > box.left && a.x < box.right - 1 && std::min(a.y, b.y) < box.bottom - 1 && std::max(a.y, b.y) > box.top;
  return false;
}

}  // namespace

// Every caption and grid value of a graph stands clear of the grid lines and of the other
// texts, inside the graph, whatever its size and range (a zero line at its left edge, a
// grid finer than a text is high).
TEST_F(DataGraphsTest, CaptionsAndGridValuesStandClearOfTheGridLinesAndOfEachOther) {
  struct tCase {
    const char* what;
    int width, height;
    double rideFrom, camberFrom, camberStep;
  };
  const tCase cases[] = {{"small, zero ride in the middle", 200, 120, -1.0, 0.5, 0.5},
                         {"tall, zero ride at the left edge", 240, 400, 0.0, -0.4, 0.3},
                         {"a narrow range", 200, 160, -1.0, 2.0, 0.05},
                         {"wide and flat", 480, 100, -2.0, -30.0, 20.0}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    MainWindowState.GeoFile(1).Done();
    OpenFiles(1);
    for (int k = 0; k < 5; ++k) Store(1, {{kRide, c.rideFrom + k}, {kCamberRight, c.camberFrom + c.camberStep * k}});
    MainWindowState.CurrentDataLast = 4;
    LayoutCanvas graph(c.width, c.height);
    DrawDataGraph(1, graph);
    ASSERT_GE(graph.texts.size(), 6u);
    for (std::size_t i = 0; i < graph.texts.size(); ++i) {
      const auto& [box, text] = graph.texts[i];
      EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= c.width && box.bottom <= c.height) << text;
      for (const auto& line : graph.lines)
        EXPECT_FALSE(Crosses(line, box)) << "'" << text << "' at " << box.left << "," << box.top << " under the line "
                                         << line.first.x << "," << line.first.y << "-" << line.second.x << ","
                                         << line.second.y;
      for (std::size_t j = i + 1; j < graph.texts.size(); ++j) {
        const platform::CanvasRect& other = graph.texts[j].box;
        EXPECT_FALSE(box.left < other.right && other.left < box.right && box.top < other.bottom &&
                     other.top < box.bottom)
            << "'" << text << "' and '" << graph.texts[j].text << "'";
      }
    }
  }
}

namespace {

// The inked box of every text a graph writes, its blanks at either end left out.
class TextBoxCanvas : public platform::RecordingCanvas {
public:
  TextBoxCanvas(int width, int height) : RecordingCanvas(width, height) {}
  std::vector<std::pair<std::string, platform::CanvasRect>> boxes;
  void TextOut(int x, int y, const std::string& text) override {
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos) {
      const std::string inked = text.substr(first, text.find_last_not_of(' ') + 1 - first);
      const int left = x + TextWidth(text.substr(0, first));
      boxes.push_back({inked, {left, y, left + TextWidth(inked), y + TextHeight(inked)}});
    }
    RecordingCanvas::TextOut(x, y, text);
  }
};

// At the width the graph says its texts need, they stand whole and apart inside it: with
// curves and a marker's figures, with no point at all, and with no value computed.
TEST_F(DataGraphsTest, AtTheWidthItsTextsNeedAGraphsTextsStandApartInsideIt) {
  struct tCase {
    const char* name;
    std::vector<std::pair<double, double>> points;  // ride, camber
  };
  const tCase cases[] = {{"curves and a marker", {{-3.0, -123.456}, {0.0, 1.25}, {3.0, 1869.125}}},
                         {"no point", {}},
                         {"nothing computed", {{-3.0, -99.0}, {0.0, -99.0}, {3.0, -99.0}}}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFiles(1);
    for (const auto& [ride, camber] : c.points) Store(1, {{kRide, ride}, {kCamberRight, camber}});
    MainWindowState.CurrentDataLast = std::max(static_cast<int>(c.points.size()) - 1, 0);
    TGraphDataRecord& graph = MainWindowState.Display.DataGraphs[0];
    graph.DoXaxisDudi = true;
    graph.XaxisDudi = 0.0;
    platform::RecordingCanvas probe;
    probe.font.size = 9;
    const int width = DataGraphTextsWidth(1, probe);
    ASSERT_GT(width, 0);
    TextBoxCanvas drawn(width, 400);
    drawn.font.size = 9;
    DrawDataGraph(1, drawn);
    ASSERT_FALSE(drawn.boxes.empty());
    for (std::size_t i = 0; i < drawn.boxes.size(); ++i) {
      const auto& [text, box] = drawn.boxes[i];
      EXPECT_TRUE(box.left >= 0 && box.right <= width) << text << " outside the graph's " << width;
      for (std::size_t j = i + 1; j < drawn.boxes.size(); ++j) {
        const platform::CanvasRect& other = drawn.boxes[j].second;
        const bool over = box.left < other.right && other.left < box.right && box.top < other.bottom &&
                          other.top < box.bottom;
        EXPECT_FALSE(over) << text << " over " << drawn.boxes[j].first;
      }
    }
  }
}

}  // namespace
