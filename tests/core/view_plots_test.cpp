/*
 * Lays out numbered plot boxes for many layout codes through one shared ViewPlots object and
 * compares the rectangles, axis margins, claims, loans, counts and drawing calls with worked
 * numbers. A layout comes first in the drawing and geometry checks, because box positions exist
 * only after it. Later steps then read or change the state that earlier ones left, so the order of
 * calls within a test matters. A recording canvas stands in for the screen and keeps the calls as
 * text.
 */
#include <gtest/gtest.h>

#include "core/view_plots.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

using platform::RecordingCanvas;

namespace {

// The boxes in use as "n:left,top,right,bottom", in box order.
std::vector<std::string> BoxesInUse() {
  std::vector<std::string> boxes;
  for (int n = 1; n <= 12; ++n) {
    const tPlotBox& b = *ViewPlots.Box(n);
    // Unused boxes are skipped, so a gap in the numbers shows what a layout leaves out: code 103
    // has no box 2 or 7.
    if (b.InUse)
      boxes.push_back(std::to_string(n) + ":" + std::to_string(b.LeftX) + "," + std::to_string(b.TopY) + "," +
                      std::to_string(b.RightX) + "," + std::to_string(b.BottomY));
  }
  return boxes;
}

// The expected rectangles and margins in these tests depend on this size and border; changing
// either invalidates them.
void LayOut(int code, RecordingCanvas& canvas) {
  ViewPlots.DefineViewPlots({.Code = code, .BackColorNumber = 11, .Width = 800, .Height = 600, .Border = 2}, canvas);
}

}  // namespace

// On 800 x 600 with a border of 2: a fifth is 160 x 120 pixels, a small box 157 x 117.
TEST(ViewPlots, LayoutCodesPlaceTheBoxes) {
  RecordingCanvas canvas(800, 600);
  // In code 2, box 3 starts at 0,24 and ends at 0 + 157, 24 + 117. Boxes may share a rectangle, as
  // 7 and 10 do there.
  const struct {
    int code;
    std::vector<std::string> boxes;
  } cases[] = {
      {2,
       {"1:0,142,640,600", "2:0,142,640,600", "3:0,24,157,141", "4:160,24,317,141", "5:320,24,477,141",
        "6:480,24,637,141", "7:640,24,797,141", "8:640,142,797,370", "9:640,371,797,600", "10:640,24,797,141"}},
      {15,
       {"1:0,235,480,600", "2:0,0,480,234", "3:481,0,638,117", "4:641,0,798,117", "5:481,117,638,234",
        "6:641,117,798,234", "7:481,117,638,234", "8:480,235,637,600", "9:640,235,797,600", "10:481,117,638,234"}},
      {20,
       {"1:0,235,480,600", "2:0,0,480,234", "3:481,0,638,117", "4:641,0,798,117", "5:481,117,638,234",
        "6:481,117,638,234", "7:481,117,638,234", "8:480,235,637,600", "9:640,235,797,600", "10:641,117,798,234"}},
      {103,
       {"1:320,1,640,299", "3:0,1,319,299", "4:0,300,319,600", "5:320,300,640,600", "6:641,1,800,118",
        "8:640,118,797,359"}},
      {113, {"1:400,0,800,300", "3:0,0,400,300", "4:0,300,400,600", "5:400,300,800,600", "6:720,20,800,80"}},
      {121, {"1:0,0,800,292", "2:0,308,800,600"}},
      {0, {}},
      {19, {}},
      {100, {}},
      {122, {}},
      {-4, {}},
  };
  // The cases share ViewPlots, so a layout must also release the boxes of the one before: code 0
  // has to empty what 121 set.
  for (const auto& c : cases) {
    LayOut(c.code, canvas);
    EXPECT_EQ(BoxesInUse(), c.boxes) << c.code;
    // The code is kept even when it lays out nothing, as with -4.
    EXPECT_EQ(ViewPlots.LayoutCode, c.code);
  }
  LayOut(16, canvas);  // 15 with boxes 1 and 2 exchanged
  EXPECT_EQ(BoxesInUse()[0], "1:0,0,480,234");
  LayOut(14, canvas);  // boxes 4 to 7 and 10 are in use but empty
  EXPECT_TRUE(ViewPlots.Box(10)->InUse);
  EXPECT_EQ(ViewPlots.Box(10)->LeftX, ViewPlots.Box(10)->RightX);
}

// The predicate and the layout must agree over the whole range, so a code added to just one of
// them fails here.
TEST(ViewPlots, ALayoutCodeIsOneExactlyWhenItLaysOutABox) {
  RecordingCanvas canvas(800, 600);
  for (int code = -5; code <= 200; ++code) {
    LayOut(code, canvas);
    EXPECT_EQ(IsScreenLayoutCode(code), !BoxesInUse().empty()) << code;
  }
}

TEST(ViewPlots, GraphLayoutsKeepAxisMarginsInBoxesOneAndTwo) {
  RecordingCanvas canvas(800, 600);
  LayOut(2, canvas);
  EXPECT_EQ(ViewPlots.PitchWidth, 157);
  EXPECT_EQ(ViewPlots.PitchHeight, 117);
  // Margins: 3 / 2 of the width of " X.XXX" (36 pixels) across, three text heights (39)
  // above and one and a half of them (58.5, to even 58) below.
  const tPlotBox& main = *ViewPlots.Box(1);
  EXPECT_EQ(main.InnerLeft, 54);
  EXPECT_EQ(main.InnerRight, 640 - 54);
  EXPECT_EQ(main.InnerTop, 142 + 39);
  EXPECT_EQ(main.InnerBottom, 600 - 58);
  const tPlotBox& small = *ViewPlots.Box(3);
  EXPECT_EQ(small.InnerLeft, small.LeftX);
  EXPECT_EQ(small.InnerBottom, small.BottomY);

  // Set before the layout, which works out the margins: 2 x 54 = 108.
  ViewPlots.SingleFileDisplay = true;  // a double right margin for the values of one file
  LayOut(2, canvas);
  EXPECT_EQ(ViewPlots.Box(2)->InnerRight, 640 - 108);
  LayOut(102, canvas);
  EXPECT_EQ(ViewPlots.Box(1)->InnerLeft, 0);
}

TEST(ViewPlots, ClaimsOfRangesAndFeatureWindows) {
  EXPECT_TRUE(ViewPlots.SelectViewPlotRange(4));
  EXPECT_FALSE(ViewPlots.SelectViewPlotRange(4));
  EXPECT_TRUE(ViewPlots.SelectViewPlotRange(5));
  EXPECT_FALSE(ViewPlots.SelectViewPlotRange(2));  // 1 to 6 overlaps
  EXPECT_TRUE(ViewPlots.SelectViewPlotRange(11));
  EXPECT_TRUE(ViewPlots.SelectViewPlotRange(0));
  ViewPlots.ClearViewPlotClaims();
  EXPECT_TRUE(ViewPlots.SelectViewPlotRange(1));

  RecordingCanvas canvas(800, 600);
  LayOut(2, canvas);
  int n = 0;
  // The number is passed by reference: 0 asks for a window, and the lowest free one of 3 to 7 is
  // written back.
  for (int expected = 3; expected <= 7; ++expected) {
    n = 0;
    ViewPlots.PickFeatureWindow(n);
    EXPECT_EQ(n, expected);
  }
  n = 0;
  ViewPlots.PickFeatureWindow(n);  // none free
  EXPECT_EQ(n, 0);
  n = 5;
  ViewPlots.PickFeatureWindow(n);  // returned
  EXPECT_EQ(n, -1);
  // A value of -1 asks again just as 0 does, and 5 is the only window free.
  ViewPlots.PickFeatureWindow(n);
  EXPECT_EQ(n, 5);
  LayOut(2, canvas);  // a new layout keeps the loans
  EXPECT_TRUE(ViewPlots.Box(4)->Feature);

  platform::ScopedScriptedMessages script;
  ViewPlots.ShowFeatureWindowUse();
  ASSERT_EQ(script->Messages().size(), 1u);
  // The first letter is whether the box is in use, the second whether it is lent as a feature
  // window.
  EXPECT_TRUE(script->Messages()[0].starts_with("OOP_View  ShowFeatureWindowUse\n 1T F\n 2T F\n 3T T\n"));
  EXPECT_TRUE(script->Messages()[0].ends_with("\n10T F\n11F F\n12F F"));
  ViewPlots.ClearFeatureWindows();
  EXPECT_FALSE(ViewPlots.Box(3)->Feature);
}

TEST(ViewPlots, CountsSwapsAndClears) {
  ViewPlots.CountViewPlot(3);
  ViewPlots.CountViewPlot(3);
  ViewPlots.CountViewPlot(13);
  ViewPlots.CountViewPlot(0);
  // Counts are indexed from zero, so box 3 is at 2.
  EXPECT_EQ(ViewPlots.DrawCounts[2], 2);
  ViewPlots.ClearViewPlotCounts();
  EXPECT_EQ(ViewPlots.DrawCounts[2], 0);

  RecordingCanvas canvas(800, 600);
  LayOut(2, canvas);
  // Copies, not references, since the swap changes the boxes themselves.
  const tPlotBox first = *ViewPlots.Box(1), eighth = *ViewPlots.Box(8);
  ViewPlots.SwapViewPlots(1, 8);
  EXPECT_EQ(*ViewPlots.Box(1), eighth);
  EXPECT_EQ(*ViewPlots.Box(8), first);
  ViewPlots.SwapViewPlots(1, 13);  // ignored
  EXPECT_EQ(*ViewPlots.Box(1), eighth);

  canvas.pen.color = {1, 2, 3};
  ViewPlots.ClearViewPlot(3, canvas);
  ViewPlots.ClearViewPlot(11, canvas);  // not in use
  ViewPlots.ClearViewPlot(0, canvas);
  ViewPlots.ClearViewPlotArea(0, 300, 200, canvas);
  // Box 3 gives the first fill, box 0 the whole area and the last call the third; box 11 adds
  // none.
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"FillRect 0,24,157,141 brush=192,192,192",
                                                    "FillRect 0,0,800,600 brush=192,192,192",
                                                    "FillRect 0,0,300,200 brush=192,192,192"}));
  EXPECT_EQ(canvas.brush.color, (platform::Color{1, 2, 3}));  // pen and brush take the pen colour
  EXPECT_EQ(canvas.pen.color, (platform::Color{1, 2, 3}));

  canvas.calls.clear();
  ViewPlots.ShowViewPlots(true, canvas);
  EXPECT_EQ(canvas.CallsOf("Rectangle").size(), 10u + 2u);  // ten boxes, two plotting areas
  const auto texts = canvas.Texts();
  // The label gives the left and top of box 3, which the swap left in place.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "LU=   0  24"), texts.end());
}
