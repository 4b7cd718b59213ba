/*
 * Checks the numeric base of the drawing unit: the choice of axis scales, the rounding to pixels
 * and the data panels built on both. SetDataScales lays out the panels and leaves the axis mapping
 * in the unit, and the pixel lookups and panel drawing calls then read it, so it has to run first.
 * It also draws on the canvas itself, so tests that look at later calls clear the record after it.
 * Reports about bad panel numbers are caught by the scripted messages and compared as text.
 */
#include "core/drawing_unit.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;

TEST(GetDataScale, RoundsTheRangeToAOneTwoFiveStep) {
  struct Case {
    bool includeZero;
    double min, max;
    double delta, minScale, maxScale;
  };
  // The limits follow from cutting value / step to a whole number and going one step outward. For
  // 0 to 19.99 with step 2, 9 steps make 18 and one more makes 20; for -3.7 with step 1, -3 and
  // one more make -4, where rounding down would give -5.
  const Case cases[] = {
      {false, 5, 5, 1, 4, 6},        // an empty range takes step 1
      {false, 0, 20, 5, -5, 25},     // exactly 20 gives 5
      {false, 0, 19.99, 2, -2, 20},  // just below gives 2
      {true, 3, 7, 1, -1, 8},        // the range reaches zero
      {false, -3.7, 4, 1, -4, 5},    // truncation toward zero
  };
  for (const auto& c : cases) {
    double minScale = 0, maxScale = 0, delta = 0;
    GetDataScale(c.includeZero, minScale, c.min, c.max, maxScale, delta);
    EXPECT_DOUBLE_EQ(delta, c.delta) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(minScale, c.minScale) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(maxScale, c.maxScale) << c.min << ".." << c.max;
  }
}

TEST(RoundPixel, TiesGoToTheEvenNeighbourWithinTheFarPixelBound) {
  EXPECT_EQ(RoundPixel(0.5), 0);
  EXPECT_EQ(RoundPixel(1.5), 2);
  EXPECT_EQ(RoundPixel(-2.5), -2);
  EXPECT_EQ(RoundPixel(1e30), kFarPixel);
  EXPECT_EQ(RoundPixel(-std::numeric_limits<double>::infinity()), -kFarPixel);
  // Zero is also an ordinary pixel, so a caller cannot recognise the bad value afterwards and has
  // to test for it before rounding.
  EXPECT_EQ(RoundPixel(std::numeric_limits<double>::quiet_NaN()), 0);
  // A few far pixels added together stay integers.
  EXPECT_LT(8LL * kFarPixel, static_cast<long long>(std::numeric_limits<int>::max()));
  // Each edge is rounded after the radius is applied: 7.5 gives 8 and 13.5 gives 14. Rounding the
  // centre first would turn 10.5 into 10 and give 7 to 13.
  EXPECT_EQ(PixelRectAround(10.5, 20.0, 3.0), (platform::CanvasRect{8, 17, 14, 23}));
}

TEST(SetDataScales, StacksTwoPanelsAndMapsValues) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(600, 400);
  tDrawingUnit unit;
  unit.Init(false);
  unit.SetDataScales(2, "", {0, 10, 0, 10, 1}, {0, 100, 0, 100, 20}, {-1, 1, -1, 1, 0.5}, "Rate", {}, "", 1, "",
                     600, 400, canvas);
  EXPECT_EQ(unit.Panel1.Top, 0);
  // Each panel takes 47.5 percent of the height: 0.475 * 400 = 190. The second starts at 210,
  // which leaves 20 rows between them.
  EXPECT_EQ(unit.Panel1.Height, 190);
  EXPECT_EQ(unit.Panel2.Top, 210);
  EXPECT_EQ(unit.Panel2.Height, 190);
  // The shared X axis spans the width; each Y axis its own panel.
  EXPECT_EQ(unit.GetDataXpixel(0), 0);
  EXPECT_EQ(unit.GetDataXpixel(10), 600);
  EXPECT_DOUBLE_EQ(unit.GetDataXvalue(300), 5.0);
  EXPECT_EQ(unit.GetDataYpixel(1, 100), 0);
  EXPECT_EQ(unit.GetDataYpixel(1, 0), 190);
  // Values grow upward while rows grow downward, so the lowest value is at the panel's bottom, 210
  // + 190 = 400.
  EXPECT_EQ(unit.GetDataYpixel(2, -1), 400);
  // The caption of the second panel sits above it.
  EXPECT_NE(std::find(canvas.Texts().begin(), canvas.Texts().end(), "Rate"), canvas.Texts().end());
  EXPECT_TRUE(script->Messages().empty());
}

TEST(SetDataScales, SinglePanelLabelsItsZeroLineWithTheCaption) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(400, 300);
  tDrawingUnit unit;
  unit.SetDataScales(1, "Force", {-1, 1, -1, 1, -1}, {-50, 50, -50, 50, -1}, {}, "", {}, "", 1, "", 400, 300,
                     canvas);
  const int zeroRow = unit.GetDataYpixel(1, 0);
  const std::string zeroLine = "LineTo 0," + std::to_string(zeroRow) + "-400," + std::to_string(zeroRow);
  bool solid = false;
  // Matches by the start of the text, which leaves the pen open, and the last match decides: a
  // dashed line drawn later on the same row would make this fail.
  for (const auto& call : canvas.CallsOf("LineTo"))
    if (call.rfind(zeroLine, 0) == 0) solid = call.ends_with("/Solid");
  EXPECT_TRUE(solid);
  const auto texts = canvas.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Force"), texts.end());
  // The caption takes the place of the zero label, so the two do not print over each other.
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "0"), texts.end());
}

TEST(SetDataScales, RefusesAnUndefinedPanelCount) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas;
  tDrawingUnit unit;
  unit.SetDataScales(4, "", {}, {}, {}, "", {}, "", 2, "", 640, 480, canvas);
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_EQ(script->Messages()[0], "SetDataScales  NumberPanels=4 is not defined\nOOP_Draw  consult programmer");
  // The refusal comes before any layout is stored, so the panel keeps its default state.
  EXPECT_EQ(unit.Panel1, tViewBox{});
}

TEST(DataPanels, BadPanelNumbersAreReportedAndLinesOutsideAreNotDrawn) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(200, 100);
  tDrawingUnit unit;
  unit.SetDataScales(1, "", {0, 10, 0, 10, 1}, {0, 10, 0, 10, 1}, {}, "", {}, "", 2, "", 200, 100, canvas);
  canvas.calls.clear();

  EXPECT_EQ(unit.GetDataYpixel(4, 1.0), 0);
  unit.DrawBoxPanel(0, 3, 1.0, 1.0, canvas);  // reported, drawn at pixel 0, 0
  EXPECT_EQ(script->Messages(), (std::vector<std::string>{"ERROR in GetDataYpixel with nPanel = 4\nOOP_Draw",
                                                          "OOP_Draw  DrawBoxPanel( nPanel=0 is not defined."}));
  // The corner is (-3, -3) and the line goes to (-3, 3); in "--3" the first dash separates the
  // points and the second is a minus sign.
  EXPECT_EQ(canvas.calls.front(), "LineTo -3,-3--3,3 pen=255,0,0/1/Solid");

  canvas.calls.clear();
  // A line with one end outside is dropped whole and not clipped at the panel's edge.
  unit.DrawPanelLine(1, canvas, 1, 1, 50, 1);  // second end far outside
  unit.DrawPanelLine(4, canvas, 1, 1, 2, 2);   // no such panel
  EXPECT_TRUE(canvas.calls.empty());
  // Ends exactly on the limits, X = 0 and X = 10, still count as inside.
  unit.DrawPanelLine(1, canvas, 0, 5, 10, 5);
  EXPECT_EQ(canvas.calls.size(), 1u);
}

TEST(DrawBoxPanel, DrawsASquareOrACross) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(100, 100);
  tDrawingUnit unit;
  unit.SetDataScales(1, "", {0, 100, 0, 100, 10}, {0, 100, 0, 100, 10}, {}, "", {}, "", 2, "", 100, 101, canvas);
  canvas.calls.clear();
  unit.DrawBoxPanel(1, 2, 50, 50, canvas);
  // The sign of the size picks the shape: 2 gives a square from 48 to 52, and -2 gives the two
  // diagonals of that same square.
  unit.DrawBoxPanel(1, -2, 50, 50, canvas);
  const int row = unit.GetDataYpixel(1, 50);
  auto line = [](int x1, int y1, int x2, int y2) {
    return "LineTo " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
           std::to_string(y2) + " pen=255,0,0/1/Solid";
  };
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{
                              line(48, row - 2, 48, row + 2), line(48, row + 2, 52, row + 2),
                              line(52, row + 2, 52, row - 2), line(52, row - 2, 48, row - 2),
                              line(48, row - 2, 52, row + 2), line(48, row + 2, 52, row - 2)}));
}

TEST(DataPanels, ZeroStepsEmptyRangesAndNotANumberDoNotBreakThePanels) {
  ScopedScriptedMessages script;
  RecordingCanvas canvas(300, 200);
  tDrawingUnit unit;
  const double nan = std::nan("");
  // A step of zero is scaled as if asked for; an empty range still gets a scale of one step.
  unit.SetDataScales(2, "", {0, 10, 0, 10, 0}, {5, 5, 5, 5, 0}, {nan, nan, nan, nan, -1}, "", {}, "", 1, "", 300,
                     200, canvas);
  EXPECT_EQ(unit.GetDataXpixel(10), 300);
  EXPECT_EQ(unit.GetDataYpixel(1, 5), 95 / 2);  // 4..6 over the panel, 5 in its middle
  // A step of zero must not reach a grid loop as it is, because the loop would never advance.
  EXPECT_LT(canvas.calls.size(), 100u);
  canvas.calls.clear();
  unit.DrawPanelLine(1, canvas, nan, 1, 2, 5);
  unit.DrawPanelMarker(2, canvas, 1, nan);
  unit.DrawBoxPanel(1, 3, nan, 5, canvas);
  EXPECT_TRUE(canvas.calls.empty());
  // A valid marker still draws its four calls, which shows that the empty record above came from
  // the values and not from a broken panel.
  unit.DrawPanelMarker(1, canvas, 5, 5);
  EXPECT_EQ(canvas.calls.size(), 4u);
}
