/*
 * Lays the graph out and draws it for a canvas of any size, and works out the rectangles for
 * placing it on a page or copying part of it. The layout lives in the shared ViewPlots and print
 * area, so laying out a page replaces the screen's layout until LayOutPlotArea is called again for
 * the screen.
 */
#include "dataanalysis/zep_print.h"

#include <algorithm>
#include <string>

#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_cursor.h"
#include "dataanalysis/zep_graph.h"

void LayOutPlotArea(int width, int height, platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  st.Window.PrintAreaWidth = width;
  st.Window.PrintAreaHeight = height;
  ViewPlots.SingleFileDisplay = st.Files.FileCount <= 1;
  ViewPlots.DefineViewPlots({st.View.ScreenLayout, st.Plot.BackgroundColor, width, height, st.View.DividerWidth},
                            canvas);
}

void DrawGraphPage(platform::Canvas& page) {
  LayOutPlotArea(page.Width(), page.Height(), page);
  // The cursor drawn on the page is not the screen's: what the screen shows stays known.
  const tZepCursorMarks screenMarks = ZepCursor;
  DrawGraph(page);
  ZepCursor = screenMarks;
}

platform::CanvasRect PagePlacement(int width, int height, int pageWidth, int pageHeight) {
  if (width < 1 || height < 1 || pageWidth < 1 || pageHeight < 1)
    return {0, 0, std::max(pageWidth, 0), std::max(pageHeight, 0)};
  // The smaller ratio wins, so neither side overruns. A plot of 800 x 600 on a page of 2000 x 1200
  // has ratios 2.5 and 2, becomes 1600 x 1200 and starts at left 200.
  const double scale = std::min(static_cast<double>(pageWidth) / width, static_cast<double>(pageHeight) / height);
  const int w = std::max(static_cast<int>(width * scale), 1), h = std::max(static_cast<int>(height * scale), 1);
  const int left = (pageWidth - w) / 2;
  return {left, 0, left + w, h};
}

platform::CanvasRect SelectionBoxArea(int width, int height) {
  tZepCursorMarks& m = ZepCursor;
  if (m.SelectionX1 < 0 || m.SelectionY1 < 0 || m.SelectionX2 < 0 || m.SelectionY2 < 0) {
    m.SelectionX1 = m.SelectionY1 = 0;
    m.SelectionX2 = width;
    m.SelectionY2 = height;
  }
  const auto within = [](int v, int limit) { return std::clamp(v, 0, std::max(limit, 0)); };
  platform::CanvasRect box{within(std::min(m.SelectionX1, m.SelectionX2), width),
                           within(std::min(m.SelectionY1, m.SelectionY2), height),
                           within(std::max(m.SelectionX1, m.SelectionX2), width),
                           within(std::max(m.SelectionY1, m.SelectionY2), height)};
  // A box without width grows to the right, or to the left at the plot's edge: in a plot 200 wide,
  // 50 to 50 becomes 50 to 51, and 200 to 200 becomes 199 to 200.
  if (box.right == box.left) (box.right < width ? box.right : box.left) += box.right < width ? 1 : -1;
  if (box.bottom == box.top) (box.bottom < height ? box.bottom : box.top) += box.bottom < height ? 1 : -1;
  return box;
}
