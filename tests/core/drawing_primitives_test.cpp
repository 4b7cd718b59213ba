/*
 * Draws points, lines, bars, tires and captions through the drawing unit onto a recording canvas
 * and compares the recorded calls, mostly as exact text, with pixels worked out by hand. The
 * fixture writes three view boxes straight into the unit, and a test picks the views that take
 * part, so an expected pixel follows from a model point by one small sum. Calls pile up on the
 * canvas in drawing order, which is why tests clear them between cases. The geometry and shade
 * helpers are static and are checked without a canvas or a unit.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <regex>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;

namespace {

// Comparisons such as less-than are false for this value, so a check that looks for points outside
// a box would let it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Plan, rear and side boxes of 200 x 200 pixels side by side at one pixel per unit,
// each centred on the model origin: plan (100 + Y, 100 + X), rear (300 + Y, 100 - Z),
// side (500 - X, 100 - Z). Only the views a test switches on are drawn.
class DrawingTest : public ::testing::Test {
protected:
  // Setting the boxes directly keeps the layout calculation out of these expectations. The boxes
  // start at 0, 200 and 400 across, so the x of a recorded pixel tells which view drew it.
  void SetUp() override {
    unit.PlanBox = {0, 0, 200, 200, 100, 100, 0, 0, 1, 1, 1};
    unit.RearBox = {200, 0, 200, 200, 100, 100, 0, 0, 1, 1, 1};
    unit.SideBox = {400, 0, 200, 200, 100, 100, 0, 0, 1, 1, 1};
    // The caption test expects its box to be this height plus 8, so the field must agree with the
    // canvas that draws the text.
    unit.TextHeight = canvas.TextHeight("X");
  }
  // Sets all three switches, so no default view stays on. Which view is the first active one, the
  // one that names and bars are drawn in, depends on this call.
  void Only(bool plan, bool rear, bool side) {
    unit.PlanOn = plan;
    unit.RearOn = rear;
    unit.SideOn = side;
  }
  // Declared before the canvas and the unit, so it is built first and destroyed last and covers
  // messages during their whole life.
  ScopedScriptedMessages script;
  RecordingCanvas canvas{600, 200};
  tDrawingUnit unit;
};

// Gives the text the canvas records for one line: Line(100, 100, 150, 100) is "LineTo
// 100,100-150,100 pen=0,0,0/1/Solid". The default pen is black, one pixel wide and solid.
std::string Line(int x1, int y1, int x2, int y2, const std::string& pen = "0,0,0/1/Solid") {
  return "LineTo " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
         std::to_string(y2) + " pen=" + pen;
}

}  // namespace

TEST_F(DrawingTest, DrawLineWidthSplitsTheLineAtItsLength) {
  Only(true, false, false);
  const platform::Color far{255, 0, 0}, over{0, 0, 255};
  unit.DrawLineWidth({0, 0, 0}, {0, 50, 0}, 50, 3, far, over, canvas);  // exactly its length
  EXPECT_EQ(canvas.calls, std::vector<std::string>{Line(100, 100, 150, 100)});
  canvas.calls.clear();
  // The line is 50 long and its given length 30, so the canvas pen draws Y 0 to 30 (pixels 100 to
  // 130) and the rest goes on to 150 in the far colour at width 3.
  unit.DrawLineWidth({0, 0, 0}, {0, 50, 0}, 30, 3, far, over, canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{Line(100, 100, 130, 100), Line(130, 100, 150, 100, "255,0,0/3/Solid")}));
  canvas.calls.clear();
  // With length 80 the thin line runs the full 80, to pixel 180, past the real end at 150. The
  // overshoot from 150 to 180 is then drawn again on top, thick and in the other colour.
  unit.DrawLineWidth({0, 0, 0}, {0, 50, 0}, 80, 3, far, over, canvas);  // short: the overshoot
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{Line(100, 100, 180, 100), Line(150, 100, 180, 100, "0,0,255/3/Solid")}));
  // The caller's pen must come back after the coloured part, or later lines would be thick and
  // blue.
  EXPECT_EQ(canvas.pen.color, platform::colors::Black);
  EXPECT_EQ(canvas.pen.width, 1);
}

TEST_F(DrawingTest, DrawPointNamePlacesTheTextByItsCode) {
  Only(true, true, false);
  const t3Dpoint P{10, 20, 0};  // plan pixel (120, 110), the first active view
  // Measured on the same canvas, so the expected offsets do not depend on a particular font size.
  const int w = canvas.TextWidth("A1"), t = canvas.TextHeight("A1");
  const struct {
    int code;
    std::vector<std::string> calls;
  } cases[] = {
      {0, {"Ellipse 114,104,126,116 pen=0,0,0 brush=255,255,255"}},
      {1, {"Ellipse 114,104,126,116 pen=0,0,0 brush=255,255,255",
           "TextOut 128," + std::to_string(110 - t) + " 'A1' font=0,0,0"}},
      {3, {"TextOut 126,110 'A1' font=0,0,0"}},
      {6, {"TextOut " + std::to_string(120 - w * 3 / 2) + "," + std::to_string(110 - t - 2) + " 'A1' font=0,0,0"}},
      {-1, {"Ellipse 114,104,126,116 pen=0,0,0 brush=255,255,255",
            "TextOut " + std::to_string(120 - w - 8) + "," + std::to_string(110 - t) + " 'A1' font=0,0,0"}},
      {8, {}},
  };
  // The circle reaches 6 pixels around (120, 110), hence 114 to 126. Code 1 puts the text 8 right
  // of the centre and -1 ends it 8 left of the centre, while 3 and 6 draw text without a circle.
  // Code 8 draws nothing. The rear view is on too but gets no call, since the name goes to one
  // view.
  for (const auto& c : cases) {
    canvas.calls.clear();
    unit.DrawPointName(P, "A1", c.code, canvas);
    EXPECT_EQ(canvas.calls, c.calls) << c.code;
  }
  canvas.calls.clear();
  // X = 150 maps to plan row 250, below the box. The rear view would have it at (300, 100),
  // inside, yet the name does not move on to that view.
  unit.DrawPointName({150, 0, 0}, "A1", 1, canvas);  // outside the plan box
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(DrawingTest, PointsAndLabelsAreDrawnOnlyInsideAndNeverForNotANumber) {
  Only(true, true, true);
  // The plan pixel is (250, 100) and the rear pixel (450, 100). Both lie on the canvas but inside
  // a neighbour's box, so each view has to test against its own box and not the canvas.
  unit.DrawPointLabel({0, 150, 0}, 4, "far", canvas);  // outside plan and rear, inside side
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"Ellipse 496,96,504,104 pen=0,0,0 brush=255,255,255",
                                                    "TextOut 504,104 'far' font=0,0,0"}));
  canvas.calls.clear();
  unit.DrawPointLabel({0, 0, 0}, -4, "", canvas);  // no text, a negative size still gives a circle
  EXPECT_EQ(canvas.CallsOf("Ellipse").size(), 3u);
  EXPECT_TRUE(canvas.CallsOf("TextOut").empty());
  canvas.calls.clear();
  // The rear view does not use X and would map this point to (300, 100). Nothing may appear there
  // either: one coordinate that is not a number rules the point out in all views.
  unit.DrawPoint(canvas, kNaN, 0, 0);
  unit.DrawPointLabel({0, kNaN, 0}, 4, "x", canvas);
  unit.DrawLine3D({0, 0, 0}, {0, 0, kNaN}, canvas);
  unit.DrawPointCircle({kNaN, 0, 0}, 'A', 2, canvas);
  unit.DrawWideLine({true, true}, {kNaN, 0, 0}, {1, 1, 1}, 2, canvas);
  unit.DrawTire3D({.Contact = {0, kNaN, 0}, .Diameter = 20, .Width = 8}, canvas);
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_TRUE(script->Messages().empty());
}

TEST_F(DrawingTest, DrawPointCircleScalesTheModelRadius) {
  Only(true, true, false);
  // With the plan at 2 pixels per unit and the rear at 1, radius 3 becomes 6 pixels in the plan
  // (94 to 106) and 3 in the rear (297 to 303). Z = 10 lifts the rear centre to row 90.
  unit.PlanBox.ScaleH = unit.PlanBox.ScaleV = 2;
  unit.DrawPointCircle({0, 0, 10}, 'B', 3, canvas);
  const int w = canvas.TextWidth("B"), t = canvas.TextHeight("B");
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{
                              "Ellipse 94,94,106,106 pen=0,0,0 brush=255,255,255",
                              "TextOut " + std::to_string(100 - w / 2) + "," + std::to_string(100 - t / 2) + " 'B' font=0,0,0",
                              "Ellipse 297,87,303,93 pen=0,0,0 brush=255,255,255",
                              "TextOut " + std::to_string(300 - w / 2) + "," + std::to_string(90 - t / 2) + " 'B' font=0,0,0"}));
}

TEST_F(DrawingTest, DrawWideLineIsABarInTheRearViewWithRoundEnds) {
  Only(false, true, false);
  canvas.brush.color = {0, 255, 0};
  // The flags choose the round ends: the first is set, so a circle sits at Y = -10, pixel 290. The
  // 2 is half the bar's thickness, giving rows 98 to 102.
  unit.DrawWideLine({true, false}, {0, -10, 0}, {0, 10, 0}, 2, canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{Line(290, 100, 310, 100),
                                                    "Polygon 290,102 290,98 310,98 310,102 pen=0,0,0 brush=0,255,0",
                                                    "Ellipse 288,98,292,102 pen=0,0,0 brush=0,255,0"}));
  canvas.calls.clear();
  // Y = 150 maps to 450, beyond the rear box that ends at 400. The bar is left out whole and not
  // clipped; other calls are not checked here.
  unit.DrawWideLine({}, {0, -10, 0}, {0, 150, 0}, 2, canvas);  // the bar would leave the box
  EXPECT_TRUE(canvas.CallsOf("Polygon").empty());
}

TEST_F(DrawingTest, DrawBarBetweenPointsFillsTheBarInTheFirstActiveView) {
  Only(true, false, true);
  unit.DrawBarBetweenPoints({0, 0, 0}, {20, 0, 0}, 5, 15, 2, {255, 0, 0}, canvas);
  // Along X (down the plan view) from 5 to 15, two units either side.
  EXPECT_EQ(canvas.calls, std::vector<std::string>{"Polygon 98,105 98,115 102,115 102,105 pen=0,0,0 brush=255,0,0"});
  canvas.calls.clear();
  // The bar would end at row 250, outside the plan box, so it is dropped and not cut at the edge.
  unit.DrawBarBetweenPoints({0, 0, 0}, {200, 0, 0}, 5, 150, 2, {255, 0, 0}, canvas);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST(DrawingGeometry, PointsAlongAndBesideALineAndShades) {
  EXPECT_DOUBLE_EQ(tDrawingUnit::PointAlongLine({0, 0, 0}, {10, 0, 0}, 4).X, 4);
  // The points are 0.0005 apart, too close to give a direction, so the distance 4 is not applied.
  const t3Dpoint same = tDrawingUnit::PointAlongLine({1, 2, 3}, {1, 2, 3.0005}, 4);
  EXPECT_DOUBLE_EQ(same.Z, 3.0005);  // coincident points give the second
  // Goes 5 along the line, then 2 sideways at 90 degrees. For a line along +X that side is -Y, and
  // Z is kept.
  const t3Dpoint beside = tDrawingUnit::PointBesideLine({0, 0, 7}, {10, 0, 7}, 5, 90, 2);
  EXPECT_NEAR(beside.X, 5, 1e-12);
  EXPECT_NEAR(beside.Y, -2, 1e-12);
  EXPECT_DOUBLE_EQ(beside.Z, 7);
  // Both results fit an angle counted from the positive second component towards the positive
  // first, within 0 to 2 pi. The usual atan2 would give pi and -pi/4 here.
  EXPECT_DOUBLE_EQ(tDrawingUnit::AngleOfVector(-1, 0), 1.5 * std::numbers::pi);
  EXPECT_DOUBLE_EQ(tDrawingUnit::AngleOfVector(1, -1), std::numbers::pi * 0.75);

  const platform::Color silver = ColorOfNumber(11);
  // The results fit a silver of 192: 40 percent of the way to white is 192 + 0.4 * 63 = 217, and
  // 40 percent towards black is 192 * 0.6 = 115. Amounts beyond 100 stop at white.
  EXPECT_EQ(tDrawingUnit::ShadeColor(silver, 40), (platform::Color{217, 217, 217}));
  EXPECT_EQ(tDrawingUnit::ShadeColor(silver, -40), (platform::Color{115, 115, 115}));
  EXPECT_EQ(tDrawingUnit::ShadeColor(silver, 0), silver);
  EXPECT_EQ(tDrawingUnit::ShadeColor(silver, 500), platform::colors::White);
}

TEST_F(DrawingTest, PlanTireOutlineAndFill) {
  Only(true, false, false);
  unit.DrawPlanTire({.Contact = {300, 0, 0}, .Diameter = 20, .Width = 8}, canvas);  // wholly outside
  EXPECT_TRUE(canvas.calls.empty());

  unit.DrawPlanTire({.Contact = {0, 30, 0}, .Diameter = 20, .Width = 8}, canvas);
  // Two dotted half-lengths along X through the contact, then the footprint rectangle 8 wide.
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{Line(130, 100, 130, 90, "0,0,0/1/Dot"),
                                                    Line(130, 100, 130, 110, "0,0,0/1/Dot"), Line(126, 90, 134, 90),
                                                    Line(126, 110, 134, 110), Line(126, 90, 126, 110),
                                                    Line(134, 90, 134, 110)}));
  canvas.calls.clear();
  unit.DrawPlanTire({.Contact = {0, 30, 0}, .Angle = 90, .Diameter = 20, .Width = 8, .Fill = true}, canvas);
  ASSERT_EQ(canvas.CallsOf("Polygon").size(), 1u);
  // The polygon must be the first call, since a fill drawn later would cover the dotted lines. Its
  // pen equals its brush, so no outline shows.
  EXPECT_TRUE(canvas.calls[0].ends_with("pen=192,192,192 brush=192,192,192"));
  EXPECT_EQ(canvas.calls.size(), 3u);  // turned a quarter: the dotted lines run across, no rectangle
  EXPECT_EQ(canvas.calls[1], Line(130, 100, 120, 100, "0,0,0/1/Dot"));
}

TEST_F(DrawingTest, RearTireStandsOnItsContact) {
  Only(false, true, false);
  // The contact is the bottom of the tire, not its centre: Z 0 to 20 gives rows 100 to 80, and
  // half the width of 8 either side of 330 gives 326 and 334.
  unit.DrawRearTire({.Contact = {0, 30, 0}, .Diameter = 20, .Width = 8}, canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{Line(330, 100, 330, 80, "0,0,0/1/Dot"), Line(334, 100, 326, 100),
                                                    Line(334, 80, 326, 80), Line(334, 100, 334, 80),
                                                    Line(326, 100, 326, 80)}));
}

TEST_F(DrawingTest, ATireInThreeDimensionsStaysWithinItsSize) {
  Only(true, true, true);
  unit.DrawTire3D({.Contact = {0, 30, 0}, .Diameter = 40, .Width = 10, .GroundLines = true}, canvas);
  EXPECT_TRUE(script->Messages().empty());
  // Every line of a straight tyre of 40 x 10 on (0, 30, 0): plan X -20..20, Y 25..35;
  // rear Y 25..35, Z 0..40; side X -20..20.
  const std::regex line(R"(LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) .*)");
  int plan = 0, rear = 0, side = 0;
  for (const std::string& call : canvas.CallsOf("LineTo")) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(call, m, line)) << call;
    for (int end = 0; end < 2; ++end) {
      const int x = std::stoi(m[1 + 2 * end]), y = std::stoi(m[2 + 2 * end]);
      // Ground level is row 100, and these lines start at the left edge of the rear or side box.
      // The test reads the start in m[1] for both ends, so the far end of a ground line is skipped
      // as well.
      if (y == 100 && (m[1] == "200" || m[1] == "400")) continue;  // the ground lines
      if (x < 200) {
        ++plan;
        EXPECT_TRUE(x >= 125 && x <= 135 && y >= 80 && y <= 120) << call;
      } else if (x < 400) {
        ++rear;
        EXPECT_TRUE(x >= 325 && x <= 335 && y >= 60 && y <= 100) << call;
      } else {
        ++side;
        EXPECT_TRUE(x >= 480 && x <= 520 && y >= 60 && y <= 100) << call;
      }
    }
  }
  // Without these counts the range checks would pass for a view in which no line was drawn.
  EXPECT_GT(plan, 0);
  EXPECT_GT(rear, 0);
  EXPECT_GT(side, 0);
  EXPECT_EQ(canvas.calls[0], Line(200, 100, 400, 100));  // ground line across the rear box
  EXPECT_FALSE(canvas.CallsOf("Polygon").empty());       // the hidden halves are shaded
  // The hub of an upright tire stands half its diameter of 40 above a contact at Z = 0. The value
  // stays in the unit after the drawing.
  EXPECT_NEAR(unit.HubCentre[2], 20, 1e-9);
}

TEST_F(DrawingTest, CaptionsSitInAYellowBoxAtEitherCorner) {
  unit.DrawCaptionLeft("Bump", canvas);
  unit.DrawCaptionRight("Bump", 600, canvas);
  const int w = canvas.TextWidth("Bump"), t = unit.TextHeight;
  // The text keeps 4 pixels from each edge, so the box is 8 larger than the text both ways. The
  // right one ends at 600 and starts at 600 - w - 8 = 592 - w.
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{
                              "Rectangle 0,0," + std::to_string(w + 8) + "," + std::to_string(t + 8) +
                                  " pen=0,0,0 brush=255,255,0",
                              "TextOut 4,4 'Bump' font=0,0,0",
                              "Rectangle " + std::to_string(592 - w) + ",0,600," + std::to_string(t + 8) +
                                  " pen=0,0,0 brush=255,255,0",
                              "TextOut " + std::to_string(596 - w) + ",4 'Bump' font=0,0,0"}));
  EXPECT_EQ(canvas.brush.color, platform::colors::White);
}

TEST_F(DrawingTest, ThreePointOutlineDrawsEightThinOrSevenThickLinks) {
  Only(false, true, false);
  const tThreePointOutline upright{.A = {0, 30, 10}, .B = {0, 25, 2}, .C = {0, 27, 20}, .Step = 1, .Size = 4,
                                   .Length = 6};
  unit.DrawThreePointOutline(upright, canvas);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 8u);
  canvas.calls.clear();
  tThreePointOutline thick = upright;
  // Nothing else differs from the thin outline. Thick links are filled bars, so they are recorded
  // as Polygon and not as LineTo.
  thick.Thick = true;
  unit.DrawThreePointOutline(thick, canvas);
  EXPECT_EQ(canvas.CallsOf("Polygon").size(), 7u);
  EXPECT_EQ(canvas.brush.color, platform::colors::White);
}

TEST_F(DrawingTest, DegenerateScalesAndSizesNeitherBreakNorLoop) {
  Only(true, true, true);
  // At this scale grid lines fall on practically the same pixel, so a loop that advances by pixels
  // would hardly move; at 1e300 a single unit already leaves the box.
  unit.PlanBox.ScaleH = unit.PlanBox.ScaleV = 1e-300;
  unit.RearBox.ScaleH = unit.RearBox.ScaleV = 1e300;
  unit.SideBox = {400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // no size, no scale
  unit.DrawGrids(true, canvas);
  unit.DrawPlanScaleX(true, canvas);
  unit.DrawRearScaleZ(true, true, true, canvas);
  unit.DrawLine3D({0, 0, 0}, {1e9, -1e9, 1e9}, canvas);
  unit.DrawTire3D({.Contact = {0, 0, 0}, .Diameter = 0, .Width = 0}, canvas);
  unit.DrawTire3D({.Contact = {0, 30, 0}, .Camber = std::nan(""), .Diameter = 24, .Width = 9}, canvas);
  unit.DrawPlanTire({.Contact = {0, 0, 0}}, canvas);
  unit.DrawSideTire(canvas, 0, 0, 0, 0);
  unit.DrawThreePointOutline({}, canvas);
  unit.DrawBarBetweenPoints({1, 1, 1}, {1, 1, 1}, 0, 0, 0, {}, canvas);
  // Catches a loop that ends but draws far too much; a loop without end would hang the test before
  // this line.
  EXPECT_LT(canvas.calls.size(), 20000u);
  EXPECT_TRUE(script->Messages().empty());
}
