// The fixture tool's drawings on a recording canvas: the view grid for each layout, the
// listing's labels and ground words, the left side as the mirror image of the right, and
// the A-arm figure in its own modes. Every pixel expected is read from the grid the tool
// laid out, never from a font or screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

#include "core/file_path.h"
#include "fixture_tool_cars.h"
#include "platform/recording_canvas.h"

namespace fixture_tool_tests {
namespace {

constexpr int kWidth = 1000, kHeight = 700, kText = 13;

struct tLine {
  int x1, y1, x2, y2;
  std::string pen;
};

std::vector<tLine> Lines(const platform::RecordingCanvas& canvas) {
  std::vector<tLine> lines;
  const std::regex line(R"(^LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) pen=(.*)$)");
  std::smatch m;
  for (const std::string& call : canvas.calls)
    if (std::regex_match(call, m, line))
      lines.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), m[5]});
  return lines;
}

bool HasText(const platform::RecordingCanvas& canvas, const std::string& text) {
  const auto texts = canvas.Texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string N(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%8.3f", v);
  return buffer;
}

void Size(tFixtureTool& tool) {
  tool.Drawing.ViewWidth = kWidth;
  tool.Drawing.ViewHeight = kHeight;
}

class FixtureDrawingTest : public FixtureToolTest {};

TEST_F(FixtureDrawingTest, TheViewGridFollowsTheLayout) {
  tOpenTool open(LoadCar(tCar::DoubleAarm), 1);
  tFixtureTool& tool = open.tool;
  Size(tool);
  const int W = kWidth, H = kHeight, band = 5 * (kText + 2);
  const struct {
    bool newPlot;
    int mode, pass;
    int cellWidth, cellHeight, textBand;
    platform::CanvasPoint v1, v2, v3, v4;
  } cases[] = {
      {false, 2, 0, W / 2, (H - 20 - band) / 2 + band, band, {W / 4, ((H - 20 - band) / 2 + band) / 3}, {}, {}, {}},
      {true, 1, 0, W, H - 20, kText + 2, {0, 0}, {W / 2, (H - 20) * 3 / 2}, {W, H - 20}, {3 * W / 10, (H - 20) / 2}},
      {true, 1, 1, W, H - 20, kText + 2, {0, 0}, {W / 2, (H - 20) * 3 / 2}, {W, H - 20}, {7 * W / 10, (H - 20) / 2}},
      {true,
       2,
       0,
       W / 3,
       H - 20,
       band,
       {W / 6, (H - 20) / 4},
       {W / 3 + W / 6, (H - 20) / 2},
       {2 * (W / 3) + W / 6, (H - 20) / 2},
       {3 * (W / 3) + W / 6, (H - 20) / 2}},
      {true,
       3,
       0,
       W / 3,
       H - 20,
       band,
       {W / 6, (H - 20) / 4},
       {W / 3 + W / 6, (H - 20) / 2},
       {2 * (W / 3) + W / 6, (H - 20) / 2},
       {3 * (W / 3) + W / 6, (H - 20) / 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "new plot " << c.newPlot << " mode " << c.mode << " pass " << c.pass);
    FixtureToolState.NewPlot = c.newPlot;
    tool.Mode = c.mode;
    tool.Drawing.ViewPass = c.pass;
    tool.ArrangeViews(kText);
    const tFixtureDrawing& d = tool.Drawing;
    EXPECT_EQ(d.CellWidth, c.cellWidth);
    EXPECT_EQ(d.CellHeight, c.cellHeight);
    EXPECT_EQ(d.TextBand, c.textBand);
    EXPECT_EQ(d.DrawingBottom, H - 20);
    EXPECT_EQ(d.View1, c.v1);
    if (c.newPlot) {
      EXPECT_EQ(d.View2, c.v2);
      EXPECT_EQ(d.View3, c.v3);
      EXPECT_EQ(d.View4, c.v4);
    } else {
      // Views 2 and 3 share a row in the lower cells; the fixture views sit in the upper right one.
      EXPECT_EQ(d.View2.y, d.View3.y);
      EXPECT_EQ(d.View3.x - d.View2.x, d.CellWidth);
      EXPECT_EQ(d.View4, (platform::CanvasPoint{3 * d.CellWidth / 2, d.CellHeight / 2}));
    }
  }
  // Picking (Mode -1) with a new plot keeps the cells and centres it had.
  const tFixtureDrawing before = tool.Drawing;
  tool.Mode = -1;
  tool.Drawing.ViewHeight = 500;
  tool.ArrangeViews(kText);
  EXPECT_EQ(tool.Drawing.CellWidth, before.CellWidth);
  EXPECT_EQ(tool.Drawing.CellHeight, before.CellHeight);
  EXPECT_EQ(tool.Drawing.View2, before.View2);
  EXPECT_EQ(tool.Drawing.View4, before.View4);
  EXPECT_EQ(tool.Drawing.DrawingBottom, 480);
}

TEST_F(FixtureDrawingTest, TheListingShowsTheSolvedValuesAndNoneWhileEntering) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::DoubleAarm);
  platform::ScopedScriptedMessages said;
  tOpenTool open(car, 1);
  tFixtureTool& tool = open.tool;
  Size(tool);
  for (const bool newPlot : {false, true}) {
    FixtureToolState.NewPlot = newPlot;
    tool.Mode = newPlot ? 2 : 0;
    tool.ArrangeViews(kText);
    platform::RecordingCanvas canvas(kWidth, kHeight);
    tool.DrawFixture(canvas);
    SCOPED_TRACE(newPlot);
    // The file is named with its folders where they fit, else by its own name.
    const std::string& name = tool.Geometry.Suspension_File_Name;
    EXPECT_TRUE(HasText(canvas, "Right Side:  " + name) || HasText(canvas, "Right Side:  " + FileNamePart(name)));
    EXPECT_TRUE(HasText(canvas, "HTrack" + N(tool.CurrentSet.H.Y) + " Hub"));
    EXPECT_TRUE(HasText(canvas, "HTrack" + N(std::fabs(tool.ComputedContact.Y)) + " gnd"));
    EXPECT_TRUE(HasText(canvas, "Camber" + N(tool.Parameters.Camber)));
    EXPECT_TRUE(HasText(canvas, "Fore-Aft " + N(tool.ComputedContact.X)));
    EXPECT_EQ(HasText(canvas, "Half-Track at Hub-hght" + N(tool.CurrentSet.H.Y)), newPlot);
    // The ground line runs where the ground (Z 0) lies in the rear view.
    const tFixtureDrawing& d = tool.Drawing;
    const int ground = d.View2.y + static_cast<int>(std::nearbyint(d.ViewSpan * d.DrawingOrigin.Z / d.PlotRange));
    EXPECT_EQ(d.GroundLineY, ground);
    const auto lines = Lines(canvas);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const tLine& l) {
      return l.y1 == ground && l.y2 == ground && l.x1 == 10 && l.x2 == d.CellWidth - 10;
    }));
  }
  // Entering the fixture's points: the frame and ground stay, the values go.
  FixtureToolState.NewPlot = true;
  tool.Mode = 1;
  tool.ArrangeViews(kText);
  platform::RecordingCanvas canvas(kWidth, kHeight);
  tool.DrawFixture(canvas);
  for (const std::string& text : canvas.Texts())
    EXPECT_TRUE(text.find("HTrack") == std::string::npos && text.rfind("Camber", 0) != 0 &&
                text.find("Upper Ball Joint") == std::string::npos)
        << text;
  // The one large view has no side view beside it: no word of it is written past the
  // picture's edge.
  const std::regex textOut(R"(TextOut (-?\d+),(-?\d+) '(.*)' font=.*)");
  for (const std::string& call : canvas.calls) {
    std::smatch m;
    if (!std::regex_match(call, m, textOut)) continue;
    const int x = std::stoi(m[1]);
    EXPECT_TRUE(x >= 0 && x + canvas.TextWidth(m[3]) <= kWidth) << call;
  }
  EXPECT_TRUE(said->log.empty()) << said->log.front().text;  // a drawing says nothing
}

// The left side of a symmetric car is drawn as the mirror image of its right side: each
// view's lateral pixels reflected about the view's centre, the ground words swapped.
TEST_F(FixtureDrawingTest, TheLeftSideIsTheRightSidesMirrorImage) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::TestCar);
  std::array<std::vector<tLine>, 2> lines;
  std::array<std::vector<std::string>, 2> texts;
  tFixtureDrawing grid;
  for (const int side : {1, 2}) {
    tOpenTool open(car, side);
    tFixtureTool& tool = open.tool;
    Size(tool);
    tool.Mode = 0;
    tool.ArrangeViews(kText);
    platform::RecordingCanvas canvas(kWidth, kHeight);
    tool.ListComputations(canvas, true);
    texts[side - 1] = canvas.Texts();
    canvas.calls.clear();
    tool.DrawSolvedArms(canvas);
    tool.DrawTire(canvas);
    lines[side - 1] = Lines(canvas);
    grid = tool.Drawing;
  }
  ASSERT_EQ(lines[0].size(), lines[1].size());
  ASSERT_GT(lines[0].size(), 100u);
  // The left cells hold the top and rear views about View1.x (= View2.x), the right cell
  // the side view about View3.x.
  const auto mirror = [&](int x) {
    const int centre = x < grid.CellWidth ? grid.View1.x : grid.View3.x;
    return 2 * centre - x;
  };
  for (std::size_t i = 0; i < lines[0].size(); ++i) {
    const tLine &r = lines[0][i], &l = lines[1][i];
    SCOPED_TRACE(testing::Message() << "line " << i);
    EXPECT_NEAR(l.x1, mirror(r.x1), 1);
    EXPECT_NEAR(l.x2, mirror(r.x2), 1);
    EXPECT_NEAR(l.y1, r.y1, 1);
    EXPECT_NEAR(l.y2, r.y2, 1);
    EXPECT_EQ(l.pen, r.pen);
  }
  // Values alike (the hub's lateral place keeps its sign), ground words exchanged.
  const auto ground = [&](const std::vector<std::string>& t) {
    const auto front = std::find(t.begin(), t.end(), "Front"), rear = std::find(t.begin(), t.end(), "Rear");
    return std::pair{std::find(front + 1, t.end(), "Front") - t.begin(),
                     std::find(rear + 1, t.end(), "Rear") - t.begin()};
  };
  EXPECT_LT(ground(texts[0]).second, ground(texts[0]).first);  // right: "Rear" first, then "Front"
  EXPECT_LT(ground(texts[1]).first, ground(texts[1]).second);
  for (std::size_t i = 1; i < texts[0].size(); ++i) {
    if (texts[0][i].find(" gnd") != std::string::npos || texts[0][i].rfind("Camber", 0) == 0) {
      EXPECT_NE(std::find(texts[1].begin(), texts[1].end(), texts[0][i]), texts[1].end()) << texts[0][i];
    }
  }
}

TEST_F(FixtureDrawingTest, TheArmModesDrawTheArmAloneAndOnlyTheFitItsAdjustedPivots) {
  tOpenTool open(LoadCar(tCar::DoubleAarm), 1);
  tFixtureTool& tool = open.tool;
  tool.Geometry.Suspension_File_Name = "/cars/double_aarm_front.gem";  // a path that fits the title
  Size(tool);
  tool.Mode = 0;
  tool.ArrangeViews(kText);
  platform::RecordingCanvas listing(kWidth, kHeight);
  tool.DrawFixture(listing);  // the text line height the arm figure writes with
  const std::string red = "255,0,0/";
  for (const int mode : {7, 8, 9}) {
    SCOPED_TRACE(mode);
    tool.SetMode(mode);
    platform::RecordingCanvas canvas(kWidth, kHeight);
    tool.DrawFixture(canvas);
    const std::string white =
        "Rectangle 0,0," + std::to_string(kWidth) + "," + std::to_string(kHeight) + " pen=0,0,0 brush=255,255,255";
    EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), white), canvas.calls.end());
    const auto name = std::find_if(canvas.calls.begin(), canvas.calls.end(), [](const std::string& c) {
      return c.rfind("Rectangle 0,0,", 0) == 0 && c.find("brush=255,255,0") != std::string::npos;
    });
    EXPECT_NE(name, canvas.calls.end());
    EXPECT_TRUE(HasText(canvas, tool.Geometry.Suspension_File_Name));
    EXPECT_TRUE(HasText(canvas, mode == 9 ? "B Ball joint" : "E Ball joint"));
    EXPECT_FALSE(HasText(canvas, "Camber" + N(tool.Parameters.Camber)));  // no listing
    const auto lines = Lines(canvas);
    const bool anyRed =
        std::any_of(lines.begin(), lines.end(), [&](const tLine& l) { return l.pen.rfind(red, 0) == 0; });
    EXPECT_EQ(anyRed, mode == 7);
  }
}

// The flat figure keeps the arm's proportions: legs 5 and 5 over a base of 8 are drawn as
// thick lines whose pixel lengths stand as 5 : 5 : 8, the perpendicular 3 between them.
TEST_F(FixtureDrawingTest, TheArmFigureKeepsTheArmsProportions) {
  tOpenTool open(LoadCar(tCar::DoubleAarm), 1);
  tFixtureTool& tool = open.tool;
  Size(tool);
  tool.Mode = 9;
  tool.WorkArm.Forward = {0.0, 10.0, 5.0, 0};
  tool.WorkArm.Rearward = {8.0, 10.0, 5.0, 0};
  tool.WorkArm.BallJoint = {4.0, 13.0, 5.0, 0};
  tool.ComputeArmPerpendicular();
  platform::RecordingCanvas canvas(kWidth, kHeight);
  tool.DrawFixture(canvas);
  std::vector<double> thick;
  for (const tLine& l : Lines(canvas))
    if (l.pen.find("/3/") != std::string::npos) thick.push_back(std::hypot(l.x2 - l.x1, l.y2 - l.y1));
  ASSERT_EQ(thick.size(), 3u);
  const double scale = tool.Drawing.ArmScale;
  EXPECT_NEAR(thick[0], 5 * scale, 1.5);
  EXPECT_NEAR(thick[1], 5 * scale, 1.5);
  EXPECT_NEAR(thick[2], 8 * scale, 1.5);
  EXPECT_TRUE(HasText(canvas, "Perpendicular 3.000"));
  // The figure fits the surface.
  for (const tLine& l : Lines(canvas)) {
    EXPECT_GE(std::min({l.x1, l.x2, l.y1, l.y2}), 0);
    EXPECT_LE(std::max(l.x1, l.x2), kWidth);
    EXPECT_LE(std::max(l.y1, l.y2), kHeight);
  }
}

}  // namespace
}  // namespace fixture_tool_tests
