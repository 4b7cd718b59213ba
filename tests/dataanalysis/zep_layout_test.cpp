// The analysis window's geometry: the band of each location in a plot box (equal, special,
// with the fifth band, swapped) and where the controls go for a window size.

#include <gtest/gtest.h>

#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_layout.h"
#include "platform/scripted_messages.h"
#include "tests/dataanalysis/zep_fixture.h"

using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// Box 1 with its plot from (50, 20) to (750, 420) inside the outer edges (0, 0)-(800, 460).
void PlotBox() {
  tPlotBox& box = *ViewPlots.Box(1);
  box = {.LeftX = 0, .TopY = 0, .RightX = 800, .BottomY = 460, .InUse = true,
         .InnerLeft = 50, .InnerRight = 750, .InnerTop = 20, .InnerBottom = 420};
}

std::pair<int, int> Band(std::int32_t location, bool fifth = false) {
  const tBandArea a = DetermineViewArea(1, location, fifth ? 5 : 4, fifth, false);
  return {a.TopPlot, a.BottomPlot};
}

TEST(ZepLayout, BandsDivideThePlotWithTheDividerBetweenThem) {
  PlotBox();
  // h = 400, g = 9: the halves meet at 220.
  EXPECT_EQ(Band(2), std::pair(20, 211));
  EXPECT_EQ(Band(3), std::pair(230, 420));
  EXPECT_EQ(Band(1), std::pair(20, 420));
  EXPECT_EQ(Band(5), std::pair(20 + 133 + 1 + 9, 20 + 266 - 9));
  EXPECT_EQ(Band(10), std::pair(20 + 300 + 1 + 9, 420));              // the fourth quarter runs to the bottom
  EXPECT_EQ(Band(10, true), std::pair(20 + 240 + 1 + 9, 20 + 320 - 9));  // with the fifth band it ends 4/5 down
  EXPECT_EQ(Band(11, true), std::pair(20 + 320 + 1 + 9, 420));
  // Every band lies inside the plot, below the one before it.
  for (std::int32_t location = 1; location <= 10; ++location) {
    const auto [top, bottom] = Band(location);
    EXPECT_GE(top, 20) << location;
    EXPECT_LE(bottom, 420) << location;
    EXPECT_LT(top, bottom) << location;
  }
  // Without a divider neighbouring bands touch with one pixel between them.
  AnalysisState.View.DividerWidth = 0;
  EXPECT_EQ(Band(2).second + 1, Band(3).first - 0);
}

TEST(ZepLayout, TheSpecialLayoutMovesTheBorders) {
  PlotBox();
  AnalysisState.Bands.SpecialLayoutOn = true;
  SetSpecialLocation(1);
  EXPECT_EQ(Band(2).second, 20 + 400 * 67 / 100 - 9);
  EXPECT_EQ(Band(3).first, 20 + 9 + 1 + 400 * 67 / 100);
}

TEST(ZepLayout, ABandAtThePlotEdgeMayReachBeyondItAndSwappedBandsDivideTheWidth) {
  PlotBox();
  tBandArea full = DetermineViewArea(1, 1, 4, false, false);
  EXPECT_EQ(full.TopWide, 12);  // eight free pixels above the plot
  EXPECT_EQ(full.BottomWide, 428);
  EXPECT_EQ(DetermineViewArea(1, 3, 4, false, false).TopWide, 230);
  const tBandArea upper = DetermineViewArea(1, 2, 4, false, true);
  EXPECT_EQ(upper.LeftPlot, 400 + 9 + 1);
  EXPECT_EQ(upper.RightPlot, 750);
  EXPECT_EQ(upper.RightWide, 758);
  EXPECT_EQ(upper.TopPlot, 420);  // exchanged: the X axis runs up the band
  EXPECT_EQ(upper.BottomPlot, 20);
  const tBandArea first = DetermineViewArea(1, 7, 4, false, true);
  EXPECT_EQ(first.LeftPlot, 750 - 175 + 1 + 9);  // quarters from the right
  platform::ScopedScriptedMessages messages;
  DetermineViewArea(0, 1, 4, false, false);
  EXPECT_EQ(messages->Messages().back(), "DERuvir  DetermineViewArea has NviewPlot=0");
}

class ZepControlLayoutTest : public ZepTest {};

TEST_F(ZepControlLayoutTest, TheDataBoxMakesRoomForTheFilesAndThePlotTakesTheRest) {
  auto file = Logged({"Distance", "SPEED"}, 3, [](int, int p) { return p; });
  tZepLayoutInput input{.Width = 1024, .Height = 700, .TextHeight = 14, .ButtonPanelWidth = 400};
  Start({file.get()});
  const tZepLayout one = ResizeForm(input);
  EXPECT_EQ(one.PaintBox1.bottom, 700 - 112);  // 700 high: the larger reduction
  input.Height = 701;
  EXPECT_EQ(ResizeForm(input).PaintBox1.bottom, 701 - 96);
  input.Height = 700;
  Start({file.get(), file.get()});
  const tZepLayout two = ResizeForm(input);
  EXPECT_EQ(two.DataPaintBox.Width() - one.DataPaintBox.Width(), 64);
  EXPECT_EQ(one.PaintBox1.Width() - two.PaintBox1.Width(), 64);
  // Controls stay inside the window and do not overlap.
  for (const tZepLayout& l : {one, two}) {
    EXPECT_LE(l.PaintBox1.right, l.WindowPanel.left);
    EXPECT_LE(l.WindowPanel.right, l.DataPaintBox.left);
    EXPECT_LE(l.DataPaintBox.right, input.Width);
  }
  // Without the data box the plot still ends inside the window, with one file as with two.
  AnalysisState.Plot.ShowDataBox = false;
  Start({file.get()});
  AnalysisState.Plot.ShowDataBox = false;
  EXPECT_LE(ResizeForm(input).PaintBox1.right, input.Width - 16);
}

TEST_F(ZepControlLayoutTest, AMapPutsTheMapAndSubMapUnderTheDataBox) {
  auto file = Logged({"Distance", "SPEED"}, 3, [](int, int p) { return p; });
  Start({file.get()});
  AnalysisState.Window.MapAttached = true;
  const tZepLayout l = ResizeForm({.Width = 1024, .Height = 768, .TextHeight = 14});
  EXPECT_TRUE(l.MapBoxesShown);
  EXPECT_EQ(l.MapPaintBox.top, l.DataPaintBox.bottom + 12);
  EXPECT_EQ(l.SubPaintBox.top, l.MapPaintBox.bottom + 12);
  EXPECT_EQ(l.SubPaintBox.bottom, 768 - 96);
  EXPECT_EQ(l.MapPaintBox.left, l.DataPaintBox.left);
}

}  // namespace
