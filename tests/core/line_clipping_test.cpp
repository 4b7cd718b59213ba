#include <gtest/gtest.h>

#include "core/drawing_unit.h"
#include "core/line_clipping.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using platform::CanvasPoint;

namespace {

std::string Clip(CanvasPoint a, CanvasPoint b, int width = 100, int height = 50) {
  CanvasPoint from, to;
  if (!ClipLineToBox(a, b, width, height, from, to)) return "none";
  return std::to_string(from.x) + "," + std::to_string(from.y) + "-" + std::to_string(to.x) + "," +
         std::to_string(to.y);
}

}  // namespace

TEST(EdgeCrossing, InterpolatesAndTellsWhetherTheCoordinateIsOnTheSegment) {
  bool between = false;
  EXPECT_DOUBLE_EQ(EdgeCrossing(5, 0, 0, 10, 20, between), 10);
  EXPECT_TRUE(between);
  EXPECT_DOUBLE_EQ(EdgeCrossing(10, 10, 20, 0, 0, between), 20);  // an end counts, in either order
  EXPECT_TRUE(between);
  EXPECT_DOUBLE_EQ(EdgeCrossing(-5, 0, 0, 10, 20, between), -10);
  EXPECT_FALSE(between);
  EXPECT_DOUBLE_EQ(EdgeCrossing(3, 4, 1, 4, 9, between), -99);
  EXPECT_FALSE(between);
}

TEST(ClipLineToBox, KeepsTheVisiblePartInTheOrderOfTheRules) {
  const struct {
    const char* what;
    CanvasPoint a, b;
    const char* clipped;
  } cases[] = {
      {"both inside", {0, 0}, {100, 50}, "0,0-100,50"},
      {"vertical through", {30, -10}, {30, 80}, "30,0-30,50"},
      {"vertical beside", {130, -10}, {130, 80}, "none"},
      {"vertical above", {30, -30}, {30, -10}, "none"},
      {"horizontal from inside", {50, 20}, {500, 20}, "50,20-100,20"},
      {"one end left of the box", {-50, 45}, {50, 20}, "0,32-50,20"},  // 32.5 rounds to even
      {"one end beyond the right corner", {50, 25}, {250, -75}, "50,25-100,0"},
      {"one end above, left crossing missing", {-10, -100}, {10, 10}, "8,0-10,10"},
      {"through left and right", {-100, 10}, {200, 40}, "0,20-100,30"},
      {"through top and bottom", {40, -50}, {60, 100}, "47,0-53,50"},
      {"through left and top", {-20, 30}, {40, -30}, "0,10-10,0"},
      {"passing by", {-20, -1}, {200, -100}, "none"},
      {"exactly through a corner", {-10, 10}, {10, -10}, "0,0-0,0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Clip(c.a, c.b), c.clipped) << c.what;
  // A box squeezed below nothing (a picture left without room) shows nothing of any line.
  for (const auto& c : cases) {
    EXPECT_EQ(Clip(c.a, c.b, -5, 50), "none") << c.what;
    EXPECT_EQ(Clip(c.a, c.b, 100, -2), "none") << c.what;
  }
}

TEST(ClipAtOneEdge, CutsAtTheOneEdgeCrossedAlongTheSlope) {
  CanvasPoint from{50, 25}, to{150, 35};
  ASSERT_TRUE(ClipAtOneEdge(from, to, 100, 50, tEdgeRule::AllEdges));
  EXPECT_EQ(to, (CanvasPoint{100, 30}));
  from = {10, 10};
  to = {30, -10};
  ASSERT_TRUE(ClipAtOneEdge(from, to, 100, 50, tEdgeRule::AllEdges));
  EXPECT_EQ(to, (CanvasPoint{20, 0}));
  // Half a pixel rounds to the even neighbour: slope 1/2 over 5 columns is 2.5, so 2.
  from = {95, 25};
  to = {105, 30};
  ASSERT_TRUE(ClipAtOneEdge(from, to, 100, 50, tEdgeRule::AllEdges));
  EXPECT_EQ(to, (CanvasPoint{100, 27}));

  // The rear view cuts only its side edges itself; corners always go to ClipLineToBox.
  from = {10, 10};
  to = {30, -10};
  EXPECT_FALSE(ClipAtOneEdge(from, to, 100, 50, tEdgeRule::SideEdgesOnly));
  to = {130, -10};
  EXPECT_FALSE(ClipAtOneEdge(from, to, 100, 50, tEdgeRule::AllEdges));
}

TEST(ViewLines, ClipToTheirBoxAndSkipPointsThatAreNotNumbers) {
  platform::ScopedScriptedMessages script;
  platform::RecordingCanvas canvas;
  tDrawingUnit unit;
  const tViewBox box{100, 50, 200, 100, 100, 50, 0, 0, 1, 1, 1};
  unit.PlanBox = unit.RearBox = unit.SideBox = unit.MagBox = box;
  unit.PlanOn = unit.RearOn = unit.SideOn = true;
  // Plan: Y across, X down; from the centre to far beyond the right edge.
  unit.DrawPlanLine(canvas, 0, 0, 0, 10, 300, 0);
  unit.DrawSideLine(canvas, -50, 0, 20, 30, 0, -20);  // both inside: unchanged
  unit.DrawRearLine(canvas, 0, 0, 0, 0, 0, std::nan(""));
  unit.DrawMagLine(canvas, 0, -500, 0, 0, 500, 0);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"LineTo 200,100-300,103 pen=0,0,0/1/Solid",
                                                    "LineTo 250,80-170,120 pen=0,0,0/1/Solid",
                                                    "LineTo 100,100-300,100 pen=0,0,0/1/Solid"}));

  // A coordinate beyond 1e10 is reported and that end drawn from the canvas corner.
  canvas.calls.clear();
  unit.DrawPlanLine(canvas, 0, 0, 0, 2e10, 0, 0);
  EXPECT_EQ(script->Messages().size(), 1u);
  EXPECT_EQ(canvas.calls, std::vector<std::string>{"LineTo 200,100-100,50 pen=0,0,0/1/Solid"});

  canvas.calls.clear();
  unit.DrawLineXYZ(canvas, 0, 0, 0, 10, 10, 10);
  EXPECT_EQ(canvas.calls.size(), 3u);  // plan, rear and side
}
