#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <limits>

#include "core/scale_steps.h"
#include "core/view_plots.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "views/graph_axes.h"

using platform::RecordingCanvas;

namespace {

// Box 1 of 400 x 300 with its plotting area 50..350 across and 40..250 down; the display
// range 0..10 shows the data range 0..100.
class GraphAxesTest : public ::testing::Test {
protected:
  void SetUp() override {
    *ViewPlots.Box(1) = {.LeftX = 0, .TopY = 0, .RightX = 400, .BottomY = 300, .InUse = true, .InnerLeft = 50,
                         .InnerRight = 350, .InnerTop = 40, .InnerBottom = 250};
    ViewPlots.BackgroundColor = 24;
  }
  // Across: the display range on the columns of the plotting area.
  static tGraphAxis Across() {
    return {.Box = 1, .MinEng = 0, .MaxEng = 10, .Minimum = 0, .Maximum = 100, .PixelFrom = 50, .PixelTo = 350,
            .LimitLow = 50, .LimitHigh = 350, .ColorNumber = 4, .Title = "Camber"};
  }
  // Up: the display range on the rows, upward.
  static tGraphAxis Up() {
    tGraphAxis axis = Across();
    axis.PixelFrom = 250;
    axis.PixelTo = 40;
    return axis;
  }
  platform::ScopedScriptedMessages script;
  RecordingCanvas canvas{400, 300};
  tRealDataArray noPlot;
};

}  // namespace

TEST_F(GraphAxesTest, DrawVertTicksTheStepsThatThePlotPutsInside) {
  // A plot with the values across (swapped axes): data value d falls at column 50 + 3 d.
  tZepRealDataArray data;
  data.InitVector(1, 100, 2, false);
  data.SetZepPlot({.X1 = 50, .Y1 = 40, .X2 = 350, .Y2 = 250, .XMax = 10, .YaxisVariable = 1, .MaxPlotValue = 100,
                   .FinishPoint = 10, .SwapAxes = true},
                  canvas);
  canvas.calls.clear();
  Draw_Vert(Across(), data, true, canvas);
  // Step 2 over 0..10: -2 and 12 fall outside the columns and are skipped.
  const auto texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 1u + 2 * 6);
  EXPECT_EQ(texts[0], "Camber");
  EXPECT_EQ(texts[1], "0");
  EXPECT_EQ(texts[11], "10");
  EXPECT_EQ(canvas.CallsOf("FillRect")[0], "FillRect 0,13,400,40 brush=230,230,210");
  const auto lines = canvas.CallsOf("LineTo");
  ASSERT_EQ(lines.size(), 2u * 6);
  EXPECT_EQ(lines[2], "LineTo 110,35-110,39 pen=0,0,0/1/Solid");
  EXPECT_EQ(lines[3], "LineTo 110,251-110,255 pen=0,0,0/1/Solid");
  EXPECT_TRUE(script->Messages().empty());
}

TEST_F(GraphAxesTest, DrawVertWithDegenerateRangesReportsAndDrawsOneTick) {
  tGraphAxis axis = Across();
  axis.MaxEng = axis.MinEng = 4;
  axis.Maximum = axis.Minimum;
  Draw_Vert(axis, noPlot, false, canvas);
  EXPECT_EQ(script->Messages(),
            (std::vector<std::string>{"OOP_View  Draw_Vert  Max_Eng, Min_Eng=     4.000     4.000",
                                      "OOP_View  Draw_Vert  Maximum, Minimum=     0.000     0.000"}));
  EXPECT_EQ(canvas.CallsOf("LineTo").front(), "LineTo 200,35-200,39 pen=0,0,0/1/Solid");
  EXPECT_EQ(canvas.Texts().front(), "4.000");

  canvas.calls.clear();
  axis = Across();
  axis.MaxEng = 1e9;  // far more than twelve steps of the widest step
  Draw_Vert(axis, noPlot, false, canvas);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(GraphAxesTest, GridAndReferenceLines) {
  Grid_Vert(Up(), noPlot, false, canvas);
  // Steps 0..10 by 2 on rows 250 up to 40, from one pixel inside the plotting area.
  const auto grid = canvas.CallsOf("LineTo");
  ASSERT_EQ(grid.size(), 6u);
  EXPECT_EQ(grid[0], "LineTo 51,250-349,250 pen=255,0,0/1/Dot");
  EXPECT_EQ(grid[1], "LineTo 51,208-349,208 pen=255,0,0/1/Dot");
  EXPECT_EQ(canvas.pen.style, platform::PenStyle::Solid);

  canvas.calls.clear();
  Draw_Horz(Up(), 5, noPlot, false, canvas);
  const int w = canvas.TextWidth("    5");
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"LineTo 51,145-349,145 pen=255,0,0/1/Dash",
                                                    "LineTo 350,145-355,145 pen=255,0,0/1/Solid",
                                                    "TextOut " + std::to_string(45 - w) + ",139 '    5' font=0,0,0",
                                                    "TextOut 360,139 '    5' font=0,0,0"}));
  RecordingCanvas wideCanvas;
  tGraphAxis wide = Up();
  wide.MaxEng = 500000;
  Draw_Horz(wide, 150000, noPlot, false, wideCanvas);
  EXPECT_EQ(wideCanvas.Texts(), (std::vector<std::string>{"150k", "150k"}));
  canvas.calls.clear();
  Draw_Horz(Across(), 5, noPlot, true, canvas);
  EXPECT_EQ(canvas.calls, std::vector<std::string>{"LineTo 200,41-200,249 pen=255,0,0/1/Dash"});
}

TEST_F(GraphAxesTest, BoxScaleBarsBesideThePlottingArea) {
  ViewPlots.Box(1)->InnerLeft = 60;
  tGraphAxis axis = Up();
  DrawBoxScale(axis, true, canvas);
  EXPECT_EQ(canvas.CallsOf("Rectangle"), (std::vector<std::string>{"Rectangle 52,40,60,250 pen=255,0,0 brush=255,0,0",
                                                                    "Rectangle 350,40,358,250 pen=255,0,0 brush=255,0,0"}));
  // Ticks at 0..10 (the steps -2 and 12 fall beyond the bars); labels on both sides; the
  // title at the left, where the plotting area leaves more than 50 pixels.
  const auto texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 2u * 6 + 1);
  EXPECT_EQ(texts[0], "0");
  EXPECT_EQ(texts.back(), "Camber");
  EXPECT_EQ(canvas.CallsOf("TextOut").back(), "TextOut 12,144 'Camber' font=0,0,0");
  EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "LineTo 60,250-350,250 pen=0,0,0/1/Dot"),
            canvas.calls.end());

  canvas.calls.clear();
  axis.MaxEng = axis.MinEng = 3;  // an empty range becomes 2.99..3.01
  DrawBoxScale(axis, false, canvas);
  EXPECT_FALSE(canvas.CallsOf("TextOut").empty());
  EXPECT_TRUE(script->Messages().empty());
}

// Hostile limits finish their drawing, each routine drawing what fits in a bounded number
// of calls: an index of steps past 2^53 stands still when one is added to it, so the walk
// over the steps is counted, not stepped.
TEST_F(GraphAxesTest, LimitsOfAnySizeDrawWhatFitsAndFinish) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    double low, high;
  };
  const Case cases[] = {{"1e15 over 1", 1e15, 1.0},   {"1e301 over -1e300", -1e300, 1e301},
                        {"-1e300 over 1e301", 1e301, -1e300}, {"equal limits", 4.0, 4.0},
                        {"equal and far", 1e17, 1e17}, {"not a number", nan, 10.0},
                        {"a hair apart far out", 5e16, 5e16 + 16.0}};
  for (const Case& c : cases) {
    for (const bool vertical : {false, true}) {
      tGraphAxis axis = vertical ? Up() : Across();
      axis.MinEng = c.low, axis.MaxEng = c.high;
      axis.Minimum = c.low, axis.Maximum = c.high;
      canvas.calls.clear();
      Draw_Vert(axis, noPlot, true, canvas);
      Grid_Vert(axis, noPlot, vertical, canvas);
      Draw_Horz(axis, c.high, noPlot, vertical, canvas);
      DrawBoxScale(axis, vertical, canvas);
      EXPECT_LT(canvas.calls.size(), 5u * kMaxGridLines) << c.what << " " << vertical;
    }
  }
}

TEST_F(GraphAxesTest, ABoxOutsideTheTwelveDrawsNothing) {
  tGraphAxis axis = Across();
  axis.Box = 13;
  Draw_Vert(axis, noPlot, true, canvas);
  Grid_Vert(axis, noPlot, true, canvas);
  Draw_Horz(axis, 1, noPlot, false, canvas);
  DrawBoxScale(axis, true, canvas);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST(VerticalText, ReadsUpwardFromItsStart) {
  QImage scratchImage(200, 40, QImage::Format_RGB32), targetImage(100, 200, QImage::Format_RGB32);
  targetImage.fill(Qt::white);
  {
    QPainter scratchPainter(&scratchImage), targetPainter(&targetImage);
    platform::PainterCanvas scratch(scratchPainter, 200, 40, &scratchImage);
    platform::PainterCanvas target(targetPainter, 100, 200, &targetImage);
    tVerticalTextHolder holder{scratch, 14};
    DrawVerticalText(10, 150, {255, 0, 0}, "Camber", holder, target);
  }
  // The turned text lies right of column 10 and above row 150 on the yellow of the holder.
  int red = 0, yellow = 0, elsewhere = 0;
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 200; ++y) {
      const QColor c = targetImage.pixelColor(x, y);
      const bool inside = x > 10 && x <= 40 && y < 150 && y >= 50;
      if (c.red() > 200 && c.green() < 100) (inside ? red : elsewhere) += 1;
      if (c == QColor(255, 255, 0)) (inside ? yellow : elsewhere) += 1;
    }
  EXPECT_GT(red, 10);
  EXPECT_GT(yellow, 100);
  EXPECT_EQ(elsewhere, 0);
  EXPECT_EQ(scratchImage.pixelColor(100, 20), QColor(192, 192, 192));  // the scratch is left silver
}
