// The printed page: the graphic at its share of the width and the data graphs beside
// it, in rows parted by bars.

#include <gtest/gtest.h>

#include "mainwindow/shell/print_layout.h"

namespace {

// Strict comparisons, so rectangles that merely share an edge don't overlap: one ending at 1480
// and one starting at 1480 are apart.
bool Overlap(const platform::CanvasRect& a, const platform::CanvasRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(PrintLayout, FourGraphsBesideTheGraphicOnAPage4000PixelsWide) {
  // Width mode 0 with graphs leaves the graphic four fifths of the page: 3200 of 4000.
  const tPrintPageLayout page = PrintPageLayout(4000, 3000, 40, 4, 0);
  EXPECT_EQ(page.GraphicWidth, 3200);
  EXPECT_EQ(page.GraphicHeight, 3000);
  ASSERT_EQ(page.Graphs.size(), 4u);
  // Two rows share what one 40-pixel bar leaves: 1480 each, the lower running from 1520 to 3000.
  const int H = (3000 - 40) / 2;
  // Graphs are numbered down each column before the next: 2 lies under 1, and 3 starts the right
  // column.
  const platform::CanvasRect expected[] = {
      {3205, 0, 3205 + 395, H}, {3205, H + 40, 3205 + 395, 2 * H + 40}, {3605, 0, 4000, H},
      {3605, H + 40, 4000, 2 * H + 40}};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(page.Graphs[static_cast<std::size_t>(n)].Number, n + 1);
    EXPECT_EQ(page.Graphs[static_cast<std::size_t>(n)].Bounds, expected[n]) << n + 1;
  }
  // One bar spans both columns, from 1481 to 1518, inside the gap between the rows.
  EXPECT_EQ(page.Bars, (std::vector<platform::CanvasRect>{{3205, H + 1, 4000, H + 38}}));
  EXPECT_FALSE(page.Error);
}

TEST(PrintLayout, EveryCountOfGraphsLeavesTheGraphicAloneAndTheGraphsApart) {
  struct tCase {
    int graphs, widthMode, graphicWidth, bars;
  };
  // Modes 0, 1 and 2 leave 1600, 1200 and 400 of 2000; without graphs the graphic takes it all.
  // Bars follow the rows, not the count: four graphs need one, three need two.
  for (const tCase& c : {tCase{0, 0, 2000, 0}, {1, 0, 1600, 0}, {2, 1, 1200, 1}, {3, 2, 400, 2}, {4, 1, 1200, 1}, {6, 0, 1600, 2}, {6, 2, 400, 2}}) {
    const tPrintPageLayout page = PrintPageLayout(2000, 1500, 30, c.graphs, c.widthMode);
    EXPECT_EQ(page.GraphicWidth, c.graphicWidth) << c.graphs;
    EXPECT_EQ(page.Graphs.size(), static_cast<std::size_t>(c.graphs));
    EXPECT_EQ(page.Bars.size(), static_cast<std::size_t>(c.bars)) << c.graphs;
    std::vector<platform::CanvasRect> parts;
    for (const tPrintedGraph& graph : page.Graphs) {
      EXPECT_GT(graph.Bounds.left, page.GraphicWidth);
      EXPECT_LE(graph.Bounds.bottom, 1500);
      EXPECT_LE(graph.Bounds.right, 2000) << c.graphs << " graph " << graph.Number;
      parts.push_back(graph.Bounds);
    }
    // Joined, so one pass over the pairs also tests bars against graphs.
    parts.insert(parts.end(), page.Bars.begin(), page.Bars.end());
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(Overlap(parts[i], parts[j])) << c.graphs;
  }
  // Five graphs have no layout: the error is set and the list empty, yet the graphic's width is
  // still reduced.
  const tPrintPageLayout five = PrintPageLayout(2000, 1500, 30, 5, 0);
  EXPECT_EQ(five.Error, "RazOvuva  PrintCanvas has CurrentDataPanels=5 error");
  EXPECT_TRUE(five.Graphs.empty());
  EXPECT_EQ(five.GraphicWidth, 1600);
}

}  // namespace
