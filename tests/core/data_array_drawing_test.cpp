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

constexpr tColorValue kRed = 255;

// Elements: 0 the X (or ride), 1 a sieve (or roll), 2 the plotted value.
tZepRealDataArray ArrayOf(const std::vector<std::array<double, 3>>& points) {
  tZepRealDataArray array;
  array.InitVector(2, 300, 1, true);
  for (const auto& p : points) array.StoreNextVector(p);
  return array;
}

struct PlotOptions {
  int xAxisVariable = -2;  // the point index
  double xMin = 0, xMax = 10;
  double minValue = 0, maxValue = 100;
  int filter = 0;
  int sieveVariable = -1;
  double sieveValue = 0;
  tColorValue color = kRed;
  std::uint16_t connect = 0;
  bool swap = false;
  int clamp = 0;
};

// A 100 x 100 pixel plot: with the defaults a point P with value y lies at (10 P, 100 - y).
void SetPlot(tZepRealDataArray& array, RecordingCanvas& canvas, const PlotOptions& o) {
  array.SetZepPlot(0, 0, 100, 100, o.xAxisVariable, o.xMin, o.xMax, 0.0, 2, o.minValue, o.maxValue, o.filter,
                   o.sieveVariable, 1, o.sieveValue, 0, 20, o.color, o.connect, 0, 0.0, false, o.swap, o.clamp, 0,
                   canvas);
}

std::vector<std::string> Draw(tZepRealDataArray& array, const PlotOptions& options) {
  RecordingCanvas canvas;
  SetPlot(array, canvas, options);
  array.DrawZepPlot(2, canvas);
  return canvas.calls;
}

}  // namespace

TEST(DataArrayPlot, EmptyValueRangeIsWidenedForTheScalingOnly) {
  tZepRealDataArray array = ArrayOf({});
  RecordingCanvas canvas;
  array.SetZepPlot(0, 0, 100, 50, -2, 0, 10, 0, 2, 5, 5, 0, -1, 1, 0, 0, 10, kRed, 0, 0, 0, false, false, 0, 0,
                   canvas);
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
  array.SetZepPlot(0, 0, 100, 100, -2, 0, 10, 0, 2, 0, 100, 0, -1, 1, 0, 0, 10, kRed, 0, 2, 25.0, true, false, 0, 0,
                   canvas);
  array.SetZepPlot(0, 0, 100, 100, -2, 0, 10, 0, 2, 0, 100, 0, -1, 1, 0, 0, 10, kRed, 0, 1, 25.0, false, true, 0, 0,
                   canvas);
  array.SetZepPlot(0, 0, 100, 100, -2, 0, 10, 0, 2, 0, 100, 0, -1, 1, 0, 0, 10, kRed, 0, 1, 125.0, false, false, 0,
                   0, canvas);
  EXPECT_THAT(canvas.calls, ElementsAre("LineTo 0,75-100,75 pen=255,0,0/3/Solid", "LineTo 25,0-25,100 pen=255,0,0/1/Solid"));
  EXPECT_EQ(canvas.brush.color, platform::colors::White);
  EXPECT_EQ(canvas.pen.width, 1);
}

TEST(DataArrayPlot, DrawsTheWindowOfPointsAsALine) {
  tZepRealDataArray array = ArrayOf({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
  EXPECT_THAT(Draw(array, {}), ElementsAre("LineTo 0,100-10,90 pen=255,0,0/1/Solid",
                                           "LineTo 10,90-20,80 pen=255,0,0/1/Solid",
                                           "LineTo 20,80-30,70 pen=255,0,0/1/Solid"));
}

TEST(DataArrayPlot, ValuesOutsideTheRangeOrTheSieveBreakTheLine) {
  tZepRealDataArray array =
      ArrayOf({{0, 9, 10}, {0, 9, 20}, {0, 9, 200}, {0, 9, 30}, {0, 9, 40}, {0, 1, 50}, {0, 9, 60}, {0, 9, 70}});
  PlotOptions options;
  options.sieveVariable = 1;
  options.sieveValue = 5;
  EXPECT_THAT(Draw(array, options), ElementsAre("LineTo 0,90-10,80 pen=255,0,0/1/Solid",
                                                "LineTo 30,70-40,60 pen=255,0,0/1/Solid",
                                                "LineTo 60,40-70,30 pen=255,0,0/1/Solid"));
}

TEST(DataArrayPlot, ClampedValuesAreDrawnAtTheBoundInColourOne) {
  tZepRealDataArray array = ArrayOf({{0, 0, 50}, {0, 0, 150}, {0, 0, 60}});
  PlotOptions options;
  options.clamp = 1;
  EXPECT_THAT(Draw(array, options), ElementsAre("LineTo 0,50-10,0 pen=1,0,0/1/Solid",
                                                "LineTo 10,0-20,40 pen=255,0,0/1/Solid"));
  EXPECT_EQ(array.pZepPlotInfo->PlotColor, kRed);
  options.clamp = -1;
  EXPECT_THAT(Draw(array, options), ElementsAre("LineTo 0,50-10,0 pen=255,0,0/1/Solid",
                                                "LineTo 10,0-20,40 pen=255,0,0/1/Solid"));
}

TEST(DataArrayPlot, FilterDrawsFromTheFifthPointTheMeanAtTheCentreOfItsWindow) {
  std::vector<std::array<double, 3>> points;
  for (int p = 0; p <= 10; ++p) points.push_back({0, 0, double(p * p)});
  tZepRealDataArray array = ArrayOf(points);
  PlotOptions options;
  options.filter = 2;
  const auto calls = Draw(array, options);
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0], "LineTo 20,94-30,89 pen=255,0,0/1/Solid");  // means of 0..4 and 1..5 at points 2 and 3
  EXPECT_EQ(calls[5], "LineTo 70,49-80,34 pen=255,0,0/1/Solid");  // means of 5..9 and 6..10
}

TEST(DataArrayPlot, DrawingForwardStartsEachReturnInTheNextColour) {
  tZepRealDataArray array = ArrayOf({{1, 0, 50}, {2, 0, 50}, {3, 0, 50}, {1, 0, 40}, {2, 0, 40}});
  array.SetDrawForward(true);
  PlotOptions options;
  options.xAxisVariable = 0;
  options.color = 8421504;  // gray
  EXPECT_THAT(Draw(array, options), ElementsAre("LineTo 10,50-20,50 pen=128,128,128/1/Solid",
                                                "LineTo 20,50-30,50 pen=128,128,128/1/Solid",
                                                "LineTo 10,60-20,60 pen=0,128,128/1/Solid"));  // teal
}

TEST(DataArrayPlot, MarksAndSwappedAxes) {
  tZepRealDataArray array = ArrayOf({{0, 0, 30}, {0, 0, 40}});
  PlotOptions options;
  options.connect = 2;
  EXPECT_THAT(Draw(array, options),
              ElementsAre("LineTo -2,70-2,70 pen=255,0,0/1/Solid", "LineTo 0,68-0,72 pen=255,0,0/1/Solid",
                          "LineTo 8,60-12,60 pen=255,0,0/1/Solid", "LineTo 10,58-10,62 pen=255,0,0/1/Solid"));
  options.connect = 0;
  options.swap = true;  // values run across, X down
  EXPECT_THAT(Draw(array, options), ElementsAre("LineTo 30,0-40,10 pen=255,0,0/1/Solid"));
}

TEST(DataArrayPlot, RideAndRollGridIsLabelledAtTheEndsOfItsRuns) {
  // Two ride steps of three roll steps; X is the roll, the value 20 + 10 ride + 5 roll.
  std::vector<std::array<double, 3>> points;
  for (double ride : {0.0, 1.0})
    for (double roll : {-1.0, 0.0, 1.0}) points.push_back({ride, roll, 20 + 10 * ride + 5 * roll});
  tZepRealDataArray array = ArrayOf(points);
  array.SetRideRollLabels(true);
  array.SetStaticRideRoll(0.0, 0.0);
  RecordingCanvas canvas;
  PlotOptions options;
  options.xAxisVariable = 1;
  options.xMin = -1;
  options.xMax = 1;
  SetPlot(array, canvas, options);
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
  EXPECT_EQ(lines.size(), 7u);
}

TEST(DataArrayPlot, CursorIsHeldAtTheRangeAndWarnsFarOffThePlot) {
  ScopedScriptedMessages script;
  tZepRealDataArray array = ArrayOf({{0, 0, 150}});
  RecordingCanvas canvas;
  SetPlot(array, canvas, {});
  int x = -1, y = -1;
  bool isYaxis = false;
  array.ZepCursorLocation(0, 2, x, y, isYaxis);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);  // the top of the range
  EXPECT_TRUE(isYaxis);
  EXPECT_THAT(script->Messages(), IsEmpty());

  PlotOptions reversed;
  reversed.minValue = 100;
  reversed.maxValue = 0;
  SetPlot(array, canvas, reversed);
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
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, 100, 100, &image);
    array.SetZepPlot(0, 0, 100, 100, -2, 0, 10, 0, 2, 0, 100, 0, -1, 1, 0, 0, 10, kRed, 0, 1, 50.0, false, false, 0,
                     1, canvas);
    array.DrawZepPlot(2, canvas);
  }
  std::filesystem::create_directories(ZARIRIZ_TEST_OUTPUT);
  image.save(QString(ZARIRIZ_TEST_OUTPUT) + "/data_array_plot.png");
  EXPECT_EQ(image.pixelColor(50, 30), QColor(255, 0, 0));  // the thick line at point 5, value 70
  EXPECT_EQ(image.pixelColor(90, 50), QColor(255, 0, 0));  // the reference line at 50
  EXPECT_EQ(image.pixelColor(50, 80), QColor(255, 255, 255));
}

TEST(DataArrayPlot, ColourByValueAndWidthBandsOfTheSieveElement) {
  tZepRealDataArray array = ArrayOf({{0, 2, 10}, {0, 7, 20}, {0, 50, 30}, {0, 99, 40}});
  RecordingCanvas canvas;
  array.SetPlotStyle(1, kRed, 5.0, 32768, true);
  SetPlot(array, canvas, {});
  array.DrawZepPlot(2, canvas);
  EXPECT_THAT(canvas.calls, ElementsAre("LineTo 0,90-10,80 pen=255,0,0/1/Solid", "LineTo 10,80-20,70 pen=255,0,0/1/Solid",
                                        "LineTo 20,70-30,60 pen=255,0,0/1/Solid"));
  EXPECT_EQ(array.pZepPlotInfo->PlotColor, kRed);

  array.SetPlotStyle(-1, 255, 0, 32768, false);
  canvas.calls.clear();
  array.SetZepPlot(0, 0, 100, 100, -2, 0, 10, 0, 2, 0, 100, 0, 1, 1, 0, 0, 20, kRed, 0, 0, 0, false, false, 0, 3,
                   canvas);
  array.DrawZepPlot(2, canvas);
  EXPECT_THAT(canvas.calls, ElementsAre("LineTo 0,90-10,80 pen=0,0,0/1/Solid", "LineTo 10,80-20,70 pen=0,128,0/3/Solid",
                                        "LineTo 20,70-30,60 pen=255,0,0/5/Solid"));
}
