// The fixture views on a recording canvas: the fixture points and the kingpin angle a
// fixture maker reads, the left side as the mirror image of the right, the lying and
// two-view layouts without dimension texts, and the rear and plan drawings side by side
// in the one large view. Pixels expected are read from the grid the tool laid out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "core/formatting.h"
#include "fixture_tool_cars.h"
#include "platform/recording_canvas.h"

namespace fixture_tool_tests {
namespace {

constexpr int kWidth = 1000, kHeight = 700, kText = 13;

struct tSegment {
  int x1, y1, x2, y2;
  std::string pen;
};

std::vector<tSegment> Segments(const platform::RecordingCanvas& canvas) {
  std::vector<tSegment> lines;
  const std::regex line(R"(^LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) pen=(.*)$)");
  std::smatch m;
  for (const std::string& call : canvas.calls)
    if (std::regex_match(call, m, line))
      lines.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), m[5]});
  return lines;
}

bool Has(const platform::RecordingCanvas& canvas, const std::string& text) {
  const auto texts = canvas.Texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The fixture views of a side alone, as Complete (or another mode) draws them.
platform::RecordingCanvas Views(tFixtureTool& tool, int mode) {
  tool.Mode = mode;
  tool.Drawing.ViewWidth = kWidth;
  tool.Drawing.ViewHeight = kHeight;
  tool.ArrangeViews(kText);
  platform::RecordingCanvas canvas(kWidth, kHeight);
  tool.ListComputations(canvas, true);
  canvas.calls.clear();
  tool.DrawPlanView(canvas);
  return canvas;
}

class FixtureViewsTest : public FixtureToolTest {};

TEST_F(FixtureViewsTest, TheViewsListTheFixturePointsAndTheSpindlesKingpinAngle) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::DoubleAarm);
  platform::ScopedScriptedMessages said;
  tOpenTool open(car, 1);
  tFixtureTool& tool = open.tool;
  platform::RecordingCanvas canvas = Views(tool, 0);
  const tGeoPoint &E = tool.Geometry.FIXcoords[1][1], &B = tool.Geometry.FIXcoords[1][2];
  const auto field = [](double v) { return TrimValueText(RealToText10(v)).substr(0, 10); };
  EXPECT_TRUE(Has(canvas, field(E.X) + field(E.Y) + field(E.Z) + "  E Upper Ball Joint"));
  EXPECT_TRUE(Has(canvas, field(B.X) + field(B.Y) + field(B.Z) + "  B Lower Ball Joint"));
  const double kingpin = -std::atan((E.Y - B.Y) / (E.Z - B.Z)) * kDeg;
  EXPECT_TRUE(Has(canvas, "Kingpin angle " + RealToText10(kingpin) + " degrees."));
  EXPECT_TRUE(Has(canvas, "Rim Width " + RealToTrimmedText10(tool.RimWidth)));
  // Entering the fixture's points: the drawing without the coordinate block.
  platform::RecordingCanvas entering = Views(tool, 1);
  for (const std::string& text : entering.Texts()) EXPECT_EQ(text.find("Upper Ball Joint"), std::string::npos);
  EXPECT_TRUE(said->log.empty());
}

TEST_F(FixtureViewsTest, TheLeftFixtureIsTheRightOnesMirrorImage) {
  const TSuspensionGeometryRecord car = LoadCar(tCar::TestCar);
  std::array<std::vector<tSegment>, 2> lines;
  int centre = 0;
  for (const int side : {1, 2}) {
    tOpenTool open(car, side);
    lines[side - 1] = Segments(Views(open.tool, 0));
    centre = open.tool.Drawing.View4.x;
  }
  ASSERT_EQ(lines[0].size(), lines[1].size());
  ASSERT_GT(lines[0].size(), 20u);
  // Each left line is a right line reflected about the centre (an arrowhead's two strokes
  // may come in the other order).
  const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
  for (const tSegment& l : lines[1]) {
    const bool found = std::any_of(lines[0].begin(), lines[0].end(), [&](const tSegment& r) {
      const int x1 = 2 * centre - r.x1, x2 = 2 * centre - r.x2;
      return r.pen == l.pen && ((near(l.x1, x1) && near(l.y1, r.y1) && near(l.x2, x2) && near(l.y2, r.y2)) ||
                                (near(l.x1, x2) && near(l.y1, r.y2) && near(l.x2, x1) && near(l.y2, r.y1)));
    });
    EXPECT_TRUE(found) << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " " << l.pen;
  }
}

TEST_F(FixtureViewsTest, LyingAndTwoViewLayoutsDrawNoDimensionTexts) {
  tOpenTool open(LoadCar(tCar::DoubleAarm), 1);
  tFixtureTool& tool = open.tool;
  const struct { bool oneView, vertical; } layouts[] = {{true, false}, {false, false}};
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.oneView);
    FixtureToolState.OneViewFixture = layout.oneView;
    FixtureToolState.FixtureVertical = layout.vertical;
    platform::RecordingCanvas canvas = Views(tool, 0);
    for (const std::string& text : canvas.Texts())
      for (const char* dimension : {"Rim Width", "Back Distance", "Spacer ", "Kingpin angle", "Fixture Y=0"})
        EXPECT_EQ(text.find(dimension), std::string::npos) << text;
    EXPECT_FALSE(Segments(canvas).empty());
  }
  // Two views: the plan view below the rear view, each with its origin marker.
  const tFixtureDrawing& d = tool.Drawing;
  platform::RecordingCanvas canvas = Views(tool, 0);
  const auto markers = canvas.CallsOf("Ellipse");
  ASSERT_EQ(markers.size(), 4u);  // two passes over the same centre
  const int x = d.View4.x;
  EXPECT_EQ(markers[0].substr(0, markers[0].find(" pen")),
            "Ellipse " + std::to_string(x - 5) + "," + std::to_string(d.TextBand + d.View4.y / 2 - 5) + "," +
                std::to_string(x + 5) + "," + std::to_string(d.TextBand + d.View4.y / 2 + 5));
}

TEST_F(FixtureViewsTest, TheLargeViewPutsTheRearAndPlanDrawingsSideBySide) {
  tOpenTool open(LoadCar(tCar::DoubleAarm), 1);
  tFixtureTool& tool = open.tool;
  FixtureToolState.NewPlot = true;
  platform::RecordingCanvas canvas = Views(tool, 1);
  const auto markers = canvas.CallsOf("Ellipse");
  ASSERT_EQ(markers.size(), 2u);
  const auto centreX = [](const std::string& call) {
    std::smatch m;
    std::regex_search(call, m, std::regex(R"(^Ellipse (-?\d+),)"));
    return std::stoi(m[1]) + 5;
  };
  EXPECT_EQ(centreX(markers[0]), 3 * tool.Drawing.CellWidth / 10);
  EXPECT_EQ(centreX(markers[1]), 7 * tool.Drawing.CellWidth / 10);
}

}  // namespace
}  // namespace fixture_tool_tests
