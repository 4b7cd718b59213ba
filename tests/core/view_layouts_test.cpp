#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "core/drawing_unit.h"
#include "platform/messages.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using platform::CanvasPoint;
using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;

namespace {

// Four views on 800 x 600: a quarter is 400 x 300, the span 200 x 100 fits at
// 0.9 x min(400 / 200, 300 / 100) = 1.8 pixels per unit (3.6 in the magnified box).
tViewLayout FourViews() {
  return {.n = 1, .X0 = 100, .Y0 = 0, .Z0 = 10, .SpanWidth = 200, .SpanHeight = 100, .Area = {0, 0, 800, 600}};
}

std::string Pixel(const tBoxPixel& p) {
  return std::to_string(p.Pixel.x) + "," + std::to_string(p.Pixel.y) + (p.Inside ? " in" : " out");
}

}  // namespace

TEST(FourViews, MapsAPointIntoEveryBox) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(800, 600);
  tDrawingUnit unit;
  unit.DefineFourViews(FourViews(), canvas);
  EXPECT_EQ(unit.PlanBox, (tViewBox{0, 0, 400, 300, 200, 150, 0, 100, 1.8, 1.8, 1.8}));
  EXPECT_EQ(unit.RearBox, (tViewBox{0, 300, 400, 300, 200, 150, 0, 10, 1.8, 1.8, 1.8}));
  EXPECT_EQ(unit.SideBox, (tViewBox{400, 300, 400, 300, 200, 150, 100, 10, 1.8, 1.8, 1.8}));
  EXPECT_EQ(unit.MagBox, (tViewBox{400, 0, 400, 300, 200, 150, 0, 100, 3.6, 3.6, 1.8}));
  EXPECT_TRUE(unit.PlanOn && unit.RearOn && unit.SideOn && unit.MagOn);

  // 50 units from every origin are 90 pixels (180 magnified). Plan: Y across, X down;
  // rear: Z up; side: X rearward to the left.
  EXPECT_EQ(Pixel(unit.GetPlanPoints(150, 50, 30)), "290,240 in");
  EXPECT_EQ(Pixel(unit.GetRearPoints(150, 50, 30)), "290,414 in");
  EXPECT_EQ(Pixel(unit.GetSidePoints(150, 50, 30)), "510,414 in");
  EXPECT_EQ(Pixel(unit.GetMagPoints(150, 50, 30)), "780,330 out");

  // Frames, dividers and the fixed labels.
  EXPECT_EQ(canvas.calls[0], "Rectangle 0,0,800,600 pen=0,0,0 brush=255,255,255");
  const auto texts = canvas.Texts();
  for (const char* label : {"Plan View", "Front", "Rear", "Rear View", "Side View"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  EXPECT_TRUE(script->Messages().empty());
}

TEST(FourViews, ReverseMirrorsPlanAndRearAndFlipTurnsOnlyThePlan) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(800, 600);
  tDrawingUnit unit;
  tViewLayout layout = FourViews();
  layout.Reverse = true;
  unit.DefineFourViews(layout, canvas);
  unit.SetPlanFlip(true);
  EXPECT_EQ(Pixel(unit.GetPlanPoints(150, 50, 30)), "110,60 in");
  EXPECT_EQ(Pixel(unit.GetRearPoints(150, 50, 30)), "110,414 in");
  EXPECT_EQ(Pixel(unit.GetSidePoints(150, 50, 30)), "510,414 in");
  unit.Init(false);  // clears the reverse flags, keeps the boxes
  EXPECT_EQ(Pixel(unit.GetPlanPoints(150, 50, 30)), "290,240 in");
}

TEST(FourViews, ATinySpanIsReportedAndDrawnAtOnePixelPerUnit) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(800, 600);
  tDrawingUnit unit;
  tViewLayout layout = FourViews();
  layout.SpanWidth = layout.SpanHeight = 0;
  unit.DefineFourViews(layout, canvas);
  EXPECT_EQ(script->Messages(),
            std::vector<std::string>{"WARNING  Both SpanWidth and Spanheight are very small\nOOP_Draw  ScaleToSpanArea"});
  EXPECT_DOUBLE_EQ(unit.PlanBox.ScaleH, 1.0);
  EXPECT_DOUBLE_EQ(unit.MagBox.ScaleH, 2.0);
}

TEST(FourViews, ATinySpanFoundWhilePaintingOpensNoBox) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(800, 600);
  tDrawingUnit unit;
  tViewLayout layout = FourViews();
  layout.SpanWidth = layout.SpanHeight = 0;
  {
    platform::ScopedPaint painting;
    unit.DefineFourViews(layout, canvas);
  }
  EXPECT_EQ(script->Messages(), std::vector<std::string>{});
  EXPECT_DOUBLE_EQ(unit.PlanBox.ScaleH, 1.0);
}

TEST(ScaleToSpanArea, FitsTheTighterDirection) {
  ScopedScriptedMessages script;
  EXPECT_DOUBLE_EQ(ScaleToSpanArea(400, 300, 200, 100), 1.8);
  EXPECT_DOUBLE_EQ(ScaleToSpanArea(400, 300, 100, 200), 0.9 * 1.5);
  EXPECT_DOUBLE_EQ(ScaleToSpanArea(400, 300, 0, 100), 2.7);    // only the height counts
  EXPECT_DOUBLE_EQ(ScaleToSpanArea(400, 300, -200, 0), 1.8);   // only the width, by magnitude
  EXPECT_DOUBLE_EQ(ScaleToSpanArea(400, 300, std::nan(""), 100), 2.7);
  EXPECT_TRUE(script->Messages().empty());
}

TEST(SingleViews, FillTheAreaAndSwitchTheOtherBoxesOff) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(500, 400);
  tDrawingUnit unit;
  unit.DefineFourViews(FourViews(), canvas);
  canvas.calls.clear();
  // 0.9 x min(500 / 100, 400 / 50) = 4.5 pixels per unit at 100 %; 200 % doubles it.
  tViewLayout layout{.n = 1, .Caption = "Rear of car", .X0 = 0, .Y0 = 10, .Z0 = 5, .SpanWidth = 100,
                     .SpanHeight = 50, .ScalePercent = 200, .CentreLine = true, .Area = {0, 0, 500, 400}};
  unit.SetRearScales(layout, canvas);
  EXPECT_EQ(unit.RearBox, (tViewBox{0, 0, 500, 400, 250, 200, 10, 5, 9, 9, 4.5}));
  EXPECT_FALSE(unit.PlanOn || unit.SideOn || unit.MagOn);
  EXPECT_TRUE(unit.RearOn);
  EXPECT_EQ(Pixel(unit.GetRearPoints(0, 20, 15)), "340,110 in");
  // The dotted centre line sits at Y = 0: 10 units (90 pixels) left of the centre.
  EXPECT_EQ(canvas.CallsOf("LineTo").back(), "LineTo 160,0-160,400 pen=0,0,0/1/Dot");
  EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "TextOut 3,2 'Rear of car' font=0,0,255"),
            canvas.calls.end());

  layout.Reverse = true;
  unit.SetPlanScales(layout, canvas);
  EXPECT_TRUE(unit.ReverseH);
  EXPECT_EQ(Pixel(unit.GetPlanPoints(1, 20, 0)), "160,209 in");
  EXPECT_EQ(canvas.CallsOf("LineTo").back(), "LineTo 340,0-340,400 pen=0,0,0/1/Dot");
  unit.SetSideScales(layout, canvas);
  EXPECT_TRUE(unit.SideOn && !unit.PlanOn);
  EXPECT_TRUE(script->Messages().empty());
}

TEST(SingleViews, AZeroSizeAreaIsReportedAndNothingBreaks) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(0, 0);
  tDrawingUnit unit;
  unit.SetSideScales({.SpanWidth = 100, .SpanHeight = 50}, canvas);
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"OOP_Draw  SetSideScales has UnitScale     0.000"});
  EXPECT_EQ(Pixel(unit.GetSidePoints(0, 0, 0)), "0,0 in");
  EXPECT_EQ(Pixel(unit.GetSidePoints(1, 0, 0)), "0,0 in");  // scale 0: everything on the one pixel
  unit.DrawLineXYZ(canvas, 0, 0, 0, 10, 0, 10);
  unit.DrawGrids(true, canvas);
  unit.FitRearVertical({0, 10, 5}, 0, 0);
}

TEST(MagView, LaysOutTheUpperRightBoxOnly) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(600, 400);
  tDrawingUnit unit;
  unit.DefineMagView({.X0 = 5, .Y0 = 1, .Z0 = 2, .SpanWidth = 100, .SpanHeight = 100, .ScalePercent = 100,
                      .LeftPercent = 40, .MagView = 1, .Area = {0, 0, 600, 400}},
                     canvas);
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_EQ(unit.TextHeight, canvas.TextHeight("X"));
  // Fit 0.9 x min(300, 200) / 100 = 1.8; box from 40 % of the width over the upper half.
  EXPECT_EQ(unit.MagBox, (tViewBox{240, 0, 360, 200, 180, 100, 1, 2, 1.8, 1.8, 1.8}));
  EXPECT_TRUE(unit.MagOn);
  // MagView 1 shows Z growing downward.
  EXPECT_EQ(Pixel(unit.GetMagPoints(0, 11, 12)), "438,118 in");
  unit.MagView = 2;
  EXPECT_EQ(Pixel(unit.GetMagPoints(0, 11, 12)), "0,0 out");
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"OOP_Draw  GetMagPoints has undefined MagView = 2"});
}

TEST(Mapping, RoundsHalvesToEvenAndCountsBothEdgesInside) {
  tDrawingUnit unit;
  unit.PlanBox = {10, 20, 100, 50, 0, 0, 0, 0, 1, 1, 1};
  unit.PlanOn = true;
  const struct {
    double y;
    int column;
    bool inside;
  } cases[] = {{0.5, 10, true}, {1.5, 12, true}, {2.5, 12, true}, {-0.5, 10, true}, {-2.5, 8, false},
               {100, 110, true}, {100.5, 110, true}, {101, 111, false}};
  for (const auto& c : cases) {
    const tBoxPixel p = unit.GetPlanPoints(0, c.y, 0);
    EXPECT_EQ(p.Pixel.x, c.column) << c.y;
    EXPECT_EQ(p.Inside, c.inside) << c.y;
  }
}

TEST(Mapping, PixelOfPointTakesTheLastActiveViewAndFirstViewPixelTheFirst) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(800, 600);
  tDrawingUnit unit;
  unit.DefineFourViews(FourViews(), canvas);
  int h = 0, v = 0;
  EXPECT_TRUE(unit.PixelOfPoint(h, v, 150, 50, 30));
  EXPECT_EQ((CanvasPoint{h, v}), (CanvasPoint{510, 414}));  // the side view
  EXPECT_TRUE(unit.FirstViewPixel(h, v, 150, 50, 30));
  EXPECT_EQ((CanvasPoint{h, v}), (CanvasPoint{290, 240}));  // the plan view
  EXPECT_FALSE(unit.FirstViewPixel(h, v, 500, 50, 30));
  EXPECT_EQ((CanvasPoint{h, v}), (CanvasPoint{-1, -1}));
  EXPECT_FALSE(unit.PixelOfPoint(h, v, std::nan(""), 0, 0));
  EXPECT_EQ((CanvasPoint{h, v}), (CanvasPoint{0, 0}));
  EXPECT_TRUE(script->Messages().empty());
}

TEST(VerifyValidPoint, AcceptsUpTo1e10AndNamesTheOtherCoordinates) {
  ScopedScriptedMessages script;
  EXPECT_TRUE(VerifyValidPoint(1e10, -1e10, 0));
  EXPECT_FALSE(VerifyValidPoint(1.0000001e10, 1, -2));
  EXPECT_EQ(script->Messages(),
            std::vector<std::string>{"Point is NOT valid\n  Ay=     1.000  Az=    -2.000\nOOP_Draw  VerifyValidPoint"});
  EXPECT_FALSE(VerifyValidPoint(0, std::nan(""), 0));  // skipped quietly
  EXPECT_EQ(script->Messages().size(), 1u);
}

// A plan box of 200 x 200 pixels at one pixel per unit centred on the origin: a value v
// falls at column 100 + v.
class FitTest : public ::testing::Test {
protected:
  void SetUp() override {
    const tViewBox box{0, 0, 200, 200, 100, 100, 0, 0, 1, 1, 1};
    unit.PlanBox = unit.RearBox = unit.SideBox = box;
    unit.PlanOn = unit.RearOn = unit.SideOn = true;
  }
  int PlanColumn(double y) const { return unit.GetPlanPoints(0, y, 0).Pixel.x; }
  tDrawingUnit unit;
};

TEST_F(FitTest, AssurePlanYscaleMovesACutRangeOntoItsEdge) {
  // 50..150 is cut on the right and fits: its minimum goes to the left edge.
  unit.AssurePlanYscale({50, 150, 100}, 0, 0);
  EXPECT_DOUBLE_EQ(unit.PlanBox.OriginH, 150);
  EXPECT_EQ(PlanColumn(50), 0);
  EXPECT_EQ(PlanColumn(150), 100);
  // Mirrored, the same range is cut on the left; its near end goes to the left edge again.
  unit.PlanBox.OriginH = 0;
  unit.ReverseH = true;
  unit.AssurePlanYscale({50, 150, 100}, 0, 0);
  EXPECT_EQ(PlanColumn(150), 0);
  EXPECT_EQ(PlanColumn(50), 100);
}

TEST_F(FitTest, AssurePlanYscaleBringsThePreferredValueIntoView) {
  unit.AssurePlanYscale({-50, 50, 300}, 0, 0);
  EXPECT_DOUBLE_EQ(unit.PlanBox.OriginH, -50 + 0.45 * 200);
  unit.PlanBox.OriginH = 0;
  unit.AssurePlanYscale({-50, 50, -300}, 0, 0);
  EXPECT_DOUBLE_EQ(unit.PlanBox.OriginH, 50 - 0.45 * 200);
  unit.PlanBox.OriginH = 0;
  unit.AssurePlanYscale({-50, 50, 20}, 0, 0);  // all visible: nothing moves
  EXPECT_DOUBLE_EQ(unit.PlanBox.OriginH, 0);
}

TEST_F(FitTest, FitPlanVerticalPutsTheRangeBetweenTopAndBottom) {
  unit.FitPlanVertical({-150, -60, -100}, 0, 0);  // cut at the top, preferred below the minimum
  EXPECT_EQ(unit.GetPlanPoints(-150, 0, 0).Pixel.y, 0);
  unit.PlanFlip = true;
  unit.PlanBox.OriginV = 0;
  unit.FitPlanVertical({-150, -60, -100}, 0, 0);  // flipped, the range is cut at the bottom
  const int top = unit.GetPlanPoints(-60, 0, 0).Pixel.y, bottom = unit.GetPlanPoints(-150, 0, 0).Pixel.y;
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 90);
}

TEST_F(FitTest, FitRearHorizontalShowsAWideRangeFromThePreferredSideAndThePlanFollows) {
  // -300..300 spans 600 pixels of a 200-pixel box: 90 % of the box shows 180 units.
  unit.FitRearHorizontal({-300, 300, 250}, 0, 0);
  EXPECT_DOUBLE_EQ(unit.RearBox.OriginH, 300 - 90);
  EXPECT_DOUBLE_EQ(unit.PlanBox.OriginH, 300 - 90);
  unit.FitRearHorizontal({-300, 300, 0}, 0, 0);
  EXPECT_DOUBLE_EQ(unit.RearBox.OriginH, -300 + 90);
  unit.PlanOn = false;
  unit.FitRearHorizontal({-300, 300, 250}, 0, 0);
  EXPECT_DOUBLE_EQ(unit.PlanBox.OriginH, -300 + 90);  // no plan box, no follow
}

TEST_F(FitTest, FitRearVerticalPutsTheTopOrTheBottomOnItsEdgeAndTheSideFollows) {
  const auto row = [&](double z) { return unit.GetRearPoints(0, 0, z).Pixel.y; };
  unit.FitRearVertical({50, 150, 0}, 0, 0);  // cut at the top, preferred below: the top to the top edge
  EXPECT_EQ(row(150), 0);
  EXPECT_EQ(row(50), 100);
  EXPECT_DOUBLE_EQ(unit.SideBox.OriginV, unit.RearBox.OriginV);
  unit.RearBox.OriginV = 0;
  unit.FitRearVertical({-150, -50, 200}, 0, 0);  // cut at the bottom, preferred above: the bottom to the bottom edge
  EXPECT_EQ(row(-150), 200);
  EXPECT_EQ(row(-50), 100);
  unit.RearBox.OriginV = 0;
  unit.FitRearVertical({-500, 500, 0}, 0, 0);  // too wide: 90 % of the box from the minimum
  EXPECT_DOUBLE_EQ(unit.RearBox.OriginV, -500 + 90);
}

TEST_F(FitTest, NothingMovesOnAZeroScaleOrNotANumber) {
  unit.RearBox.ScaleH = 0;
  unit.FitRearHorizontal({-300, 300, 250}, 0, 0);
  unit.AssurePlanYscale({std::nan(""), 300, 250}, 0, 0);
  EXPECT_DOUBLE_EQ(unit.RearBox.OriginH, 0);
  EXPECT_DOUBLE_EQ(unit.PlanBox.OriginH, 0);
}
