/*
 * Checks what a data array draws when one of its elements is plotted against the point number or
 * another element. A test fills an array, passes a request to SetZepPlot, which fixes the scaling
 * and draws any reference line, and then calls DrawZepPlot for the curve. Most results are read as
 * the text of the calls a recording canvas received, with end points, pen colour, width and style.
 * One test paints on a real image and looks at its pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>

#include "core/data_array.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// A colour value holds red in its lowest byte, so 255 appears as pen=255,0,0 and 32768 as
// pen=0,128,0.
constexpr tColorValue kRed = 255;

// Elements: 0 the X (or ride), 1 a sieve (or roll), 2 the plotted value.
tZepRealDataArray ArrayOf(const std::vector<std::array<double, 3>>& points) {
  tZepRealDataArray array;
  // The first argument is the index of the last element, so each point holds three values.
  array.InitVector(2, 300, 1, true);
  for (const auto& p : points) array.StoreNextVector(p);
  return array;
}

// A 100 x 100 pixel plot of element 2 over points 0 to 20: a point P with value y lies
// at (10 P, 100 - y).
tZepPlotRequest Plot100() {
  return {.X2 = 100, .Y2 = 100, .XMax = 10, .YaxisVariable = 2, .MaxPlotValue = 100, .FinishPoint = 20,
          .PlotColor = kRed};
}

std::vector<std::string> Draw(tZepRealDataArray& array, const tZepPlotRequest& options) {
  // A new canvas for each call keeps the lines of an earlier drawing out of the result.
  RecordingCanvas canvas;
  array.SetZepPlot(options, canvas);
  array.DrawZepPlot(2, canvas);
  return canvas.calls;
}

}  // namespace

TEST(DataArrayPlot, EmptyValueRangeIsWidenedForTheScalingOnly) {
  tZepRealDataArray array = ArrayOf({});
  RecordingCanvas canvas;
  array.SetZepPlot({.X2 = 100, .Y2 = 50, .XMax = 10, .YaxisVariable = 2, .MinPlotValue = 5, .MaxPlotValue = 5,
                    .FinishPoint = 10, .PlotColor = kRed},
                   canvas);
  // The stored limits stay equal at 5, yet the scaling must not divide by a zero range. The range
  // used for it is so narrow that 4.99 already falls on the bottom edge, 50, and 5.01 on the top
  // edge, 0.
  const tZepPlotInfo& info = *array.pZepPlotInfo;
  EXPECT_EQ(info.MinPlotValue, 5);
  EXPECT_EQ(info.MaxPlotValue, 5);
  int x = 0, y = 0;
  array.ZepPlotLocation(0, x, 4.99, y);
  EXPECT_EQ(y, 50);
  array.ZepPlotLocation(0, x, 5.01, y);
  EXPECT_EQ(y, 0);
}

TEST(DataArrayPlot, ReferenceLineAcrossThePlotInThePlotColour) {
  tZepRealDataArray array = ArrayOf({});
  RecordingCanvas canvas;
  tZepPlotRequest plot = Plot100();
  // Width code 2 gives a pen 3 pixels wide and code 1 a pen of 1. The value 25 lies at y = 100 -
  // 25 = 75, or at x = 25 once the axes are swapped.
  plot.LineWidthCode = 2;
  plot.RefValue = 25.0;
  plot.ClearBrush = true;
  array.SetZepPlot(plot, canvas);
  plot.LineWidthCode = 1;
  plot.ClearBrush = false;
  plot.SwapAxes = true;
  array.SetZepPlot(plot, canvas);
  plot.RefValue = 125.0;  // outside the range: no line
  plot.SwapAxes = false;
  array.SetZepPlot(plot, canvas);
  EXPECT_THAT(canvas.calls, ElementsAre("LineTo 0,75-100,75 pen=255,0,0/3/Solid", "LineTo 25,0-25,100 pen=255,0,0/1/Solid"));
  EXPECT_EQ(canvas.brush.color, platform::colors::White);
  EXPECT_EQ(canvas.pen.width, 1);
}

TEST(DataArrayPlot, DrawsTheWindowOfPointsAsALine) {
  // FinishPoint is 20 but only points 0 to 3 are stored, so drawing ends at the last stored point
  // with three lines.
  tZepRealDataArray array = ArrayOf({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
  EXPECT_THAT(Draw(array, Plot100()), ElementsAre("LineTo 0,100-10,90 pen=255,0,0/1/Solid",
                                           "LineTo 10,90-20,80 pen=255,0,0/1/Solid",
                                           "LineTo 20,80-30,70 pen=255,0,0/1/Solid"));
}

TEST(DataArrayPlot, ValuesOutsideTheRangeOrTheSieveBreakTheLine) {
  // Point 2 is above the range and point 5 has a sieve value of 1 against the limit of 5. Both
  // lines that touch such a point are left out, and the curve starts afresh at the next good one.
  tZepRealDataArray array =
      ArrayOf({{0, 9, 10}, {0, 9, 20}, {0, 9, 200}, {0, 9, 30}, {0, 9, 40}, {0, 1, 50}, {0, 9, 60}, {0, 9, 70}});
  tZepPlotRequest options = Plot100();
  options.SieveVariable = 1;
  options.SieveValue = 5;
  EXPECT_THAT(Draw(array, options), ElementsAre("LineTo 0,90-10,80 pen=255,0,0/1/Solid",
                                                "LineTo 30,70-40,60 pen=255,0,0/1/Solid",
                                                "LineTo 60,40-70,30 pen=255,0,0/1/Solid"));
}

TEST(DataArrayPlot, ClampedValuesAreDrawnAtTheBoundInColourOne) {
  tZepRealDataArray array = ArrayOf({{0, 0, 50}, {0, 0, 150}, {0, 0, 60}});
  tZepPlotRequest options = Plot100();
  // The value 150 is drawn at the upper bound, y = 0. With mode 1 the line to it takes colour
  // value 1, and the next line returns to the plot colour; with mode -1 the colour never changes.
  options.ClampMode = 1;
  EXPECT_THAT(Draw(array, options), ElementsAre("LineTo 0,50-10,0 pen=1,0,0/1/Solid",
                                                "LineTo 10,0-20,40 pen=255,0,0/1/Solid"));
  EXPECT_EQ(array.pZepPlotInfo->PlotColor, kRed);
  options.ClampMode = -1;
  EXPECT_THAT(Draw(array, options), ElementsAre("LineTo 0,50-10,0 pen=255,0,0/1/Solid",
                                                "LineTo 10,0-20,40 pen=255,0,0/1/Solid"));
}

TEST(DataArrayPlot, FilterDrawsFromTheFifthPointTheMeanAtTheCentreOfItsWindow) {
  std::vector<std::array<double, 3>> points;
  for (int p = 0; p <= 10; ++p) points.push_back({0, 0, double(p * p)});
  tZepRealDataArray array = ArrayOf(points);
  tZepPlotRequest options = Plot100();
  // A factor of 2 averages five points, two on each side of the centre. Points 0 to 4 hold 0, 1,
  // 4, 9 and 16, whose mean 6 is drawn at point 2 with y = 94. Eleven points give seven means and
  // so six lines.
  options.FilterFactor = 2;
  const auto calls = Draw(array, options);
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0], "LineTo 20,94-30,89 pen=255,0,0/1/Solid");  // means of 0..4 and 1..5 at points 2 and 3
  EXPECT_EQ(calls[5], "LineTo 70,49-80,34 pen=255,0,0/1/Solid");  // means of 5..9 and 6..10
}

TEST(DataArrayPlot, DrawingForwardStartsEachReturnInTheNextColour) {
  tZepRealDataArray array = ArrayOf({{1, 0, 50}, {2, 0, 50}, {3, 0, 50}, {1, 0, 40}, {2, 0, 40}});
  // X falls from 3 back to 1 at point 3. No line joins the two passes, and the second one takes
  // the colour that follows gray in the plot colour cycle.
  array.SetDrawForward(true);
  tZepPlotRequest options = Plot100();
  options.XaxisVariable = 0;
  options.PlotColor = 8421504;  // gray
  EXPECT_THAT(Draw(array, options), ElementsAre("LineTo 10,50-20,50 pen=128,128,128/1/Solid",
                                                "LineTo 20,50-30,50 pen=128,128,128/1/Solid",
                                                "LineTo 10,60-20,60 pen=0,128,128/1/Solid"));  // teal
}

TEST(DataArrayPlot, MarksAndSwappedAxes) {
  tZepRealDataArray array = ArrayOf({{0, 0, 30}, {0, 0, 40}});
  tZepPlotRequest options = Plot100();
  // Option 2 draws a cross reaching 2 pixels each way at every point, with no line between points.
  // Option 0 joins the points.
  options.ConnectDotsOpt = 2;
  EXPECT_THAT(Draw(array, options),
              ElementsAre("LineTo -2,70-2,70 pen=255,0,0/1/Solid", "LineTo 0,68-0,72 pen=255,0,0/1/Solid",
                          "LineTo 8,60-12,60 pen=255,0,0/1/Solid", "LineTo 10,58-10,62 pen=255,0,0/1/Solid"));
  options.ConnectDotsOpt = 0;
  options.SwapAxes = true;  // values run across, X down
  EXPECT_THAT(Draw(array, options), ElementsAre("LineTo 30,0-40,10 pen=255,0,0/1/Solid"));
}

TEST(DataArrayPlot, RideAndRollGridIsLabelledAtTheEndsOfItsRuns) {
  // Two ride steps of three roll steps; X is the roll, the value 20 + 10 ride + 5 roll.
  std::vector<std::array<double, 3>> points;
  for (double ride : {0.0, 1.0})
    for (double roll : {-1.0, 0.0, 1.0}) points.push_back({ride, roll, 20 + 10 * ride + 5 * roll});
  tZepRealDataArray array = ArrayOf(points);
  array.SetRideRollLabels(true);
  // The ride and roll given here pick out the grid lines that are drawn thick and whose labels are
  // set between asterisks.
  array.SetStaticRideRoll(0.0, 0.0);
  RecordingCanvas canvas;
  tZepPlotRequest options = Plot100();
  options.XaxisVariable = 1;
  // With X from -1 to 1 the three rolls fall at pixels 0, 50 and 100. The values are 15, 20 and 25
  // for ride 0, and 25, 30 and 35 for ride 1, so the first run goes through y = 85, 80 and 75.
  options.XMin = -1;
  options.XMax = 1;
  array.SetZepPlot(options, canvas);
  array.DrawZepPlot(2, canvas);
  EXPECT_THAT(canvas.Texts(), ElementsAre("*** Ride=0.000 ***", "Ride=1.000", "Ride=1.000", "Roll=-1.000",
                                          "Roll=-1.000", "*** Roll=0.000 ***", "*** Roll=0.000 ***", "Roll=1.000",
                                          "Roll=1.000"));
  const auto texts = canvas.CallsOf("TextOut");
  EXPECT_THAT(texts[0], HasSubstr("TextOut 104,69 "));  // right of the first run's last point
  EXPECT_THAT(texts[1], HasSubstr("TextOut 104,59 "));  // right of the second run's last point
  EXPECT_THAT(texts[2], HasSubstr("TextOut -64,69 "));  // left of its first point
  const auto lines = canvas.CallsOf("LineTo");
  EXPECT_EQ(lines[0], "LineTo 0,85-50,80 pen=255,0,0/3/Solid");  // the static ride, thick
  EXPECT_EQ(lines[2], "LineTo 0,75-50,70 pen=255,0,0/1/Solid");  // the next run is not joined to it
  EXPECT_EQ(lines[4], "LineTo 0,85-0,75 pen=255,0,0/1/Solid");   // roll -1 across the rides
  EXPECT_EQ(lines[5], "LineTo 50,80-50,70 pen=255,0,0/3/Solid");  // the static roll, thick
  // Two lines along each of the two rides and one across them for each of the three rolls make
  // seven.
  EXPECT_EQ(lines.size(), 7u);
}

TEST(DataArrayPlot, CursorIsHeldAtTheRangeAndWarnsFarOffThePlot) {
  ScopedScriptedMessages script;
  // The only value, 150, is above the range of 0 to 100, so the cursor has to be brought back to
  // the edge of the plot.
  tZepRealDataArray array = ArrayOf({{0, 0, 150}});
  RecordingCanvas canvas;
  array.SetZepPlot(Plot100(), canvas);
  int x = -1, y = -1;
  bool isYaxis = false;
  array.ZepCursorLocation(0, 2, x, y, isYaxis);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);  // the top of the range
  EXPECT_TRUE(isYaxis);
  EXPECT_THAT(script->Messages(), IsEmpty());

  tZepPlotRequest reversed = Plot100();
  // With the limits reversed the cursor still ends at y = 0, but this time a warning names the
  // vector length and the axis variable.
  reversed.MinPlotValue = 100;
  reversed.MaxPlotValue = 0;
  array.SetZepPlot(reversed, canvas);
  array.ZepCursorLocation(0, 2, x, y, isYaxis);
  EXPECT_EQ(y, 0);
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_THAT(script->Messages()[0], HasSubstr("OOP_Data  ZepCursorLocation  VectorLength is 2\nYaxisVariable is 2"));
}

TEST(DataArrayPlot, PaintsOnAnImage) {
  std::vector<std::array<double, 3>> points;
  for (int p = 0; p <= 10; ++p) points.push_back({0, 0, 50.0 + 4 * p});
  tZepRealDataArray array = ArrayOf(points);
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved and its pixels are read.
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, 100, 100, &image);
    tZepPlotRequest plot = Plot100();
    plot.FinishPoint = 10;
    plot.LineWidthCode = 1;
    plot.RefValue = 50.0;
    plot.WidthMode = 1;
    array.SetZepPlot(plot, canvas);
    array.DrawZepPlot(2, canvas);
  }
  std::filesystem::create_directories(ZARIRIZ_TEST_OUTPUT);
  image.save(QString(ZARIRIZ_TEST_OUTPUT) + "/data_array_plot.png");
  // Point 5 holds 50 + 4 x 5 = 70, which lies at x = 50, y = 30.
  EXPECT_EQ(image.pixelColor(50, 30), QColor(255, 0, 0));  // the thick line at point 5, value 70
  EXPECT_EQ(image.pixelColor(90, 50), QColor(255, 0, 0));  // the reference line at 50
  EXPECT_EQ(image.pixelColor(50, 80), QColor(255, 255, 255));
}

TEST(DataArrayPlot, ColourByValueAndWidthBandsOfTheSieveElement) {
  tZepRealDataArray array = ArrayOf({{0, 2, 10}, {0, 7, 20}, {0, 50, 30}, {0, 99, 40}});
  RecordingCanvas canvas;
  // The plotted values run from 10 to 40, all above the 5.0 given here, and every line comes out
  // red rather than in the green of 32768. The stored PlotColor is the same after drawing.
  array.SetPlotStyle(1, kRed, 5.0, 32768, true);
  array.SetZepPlot(Plot100(), canvas);
  array.DrawZepPlot(2, canvas);
  EXPECT_THAT(canvas.calls, ElementsAre("LineTo 0,90-10,80 pen=255,0,0/1/Solid", "LineTo 10,80-20,70 pen=255,0,0/1/Solid",
                                        "LineTo 20,70-30,60 pen=255,0,0/1/Solid"));
  EXPECT_EQ(array.pZepPlotInfo->PlotColor, kRed);

  array.SetPlotStyle(-1, 255, 0, 32768, false);
  // The canvas is used again, so the calls of the first drawing must go before the second is
  // compared.
  canvas.calls.clear();
  tZepPlotRequest plot = Plot100();
  plot.SieveVariable = 1;
  // In this mode the pen follows the sieve element instead of PlotColor. As that element rises
  // from 2 to 99, the lines go from black at width 1 through green at 3 to red at 5.
  plot.WidthMode = 3;
  array.SetZepPlot(plot, canvas);
  array.DrawZepPlot(2, canvas);
  EXPECT_THAT(canvas.calls, ElementsAre("LineTo 0,90-10,80 pen=0,0,0/1/Solid", "LineTo 10,80-20,70 pen=0,128,0/3/Solid",
                                        "LineTo 20,70-30,60 pen=255,0,0/5/Solid"));
}
