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

int PageLabelStrip(platform::Canvas& page) { return page.TextHeight("X") + 20; }

void DrawGraphPage(platform::Canvas& page) {
  // The size label goes under the graph, not under the page, where no printer would show it.
  const int width = page.Width(), height = std::max(page.Height() - PageLabelStrip(page), 1);
  LayOutPlotArea(width, height, page);
  // The cursor drawn on the page is not the screen's: what the screen shows stays known.
  const tZepCursorMarks screenMarks = ZepCursor;
  DrawGraph(page);
  ZepCursor = screenMarks;
  page.brush.style = platform::BrushStyle::Clear;
  page.font.color = platform::colors::Black;
  page.TextOut(10, height + 10,
               "This plot produced with Width " + std::to_string(width) + " and height " + std::to_string(height));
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
  if (box.right == box.left) (box.right < width ? box.right : box.left) += box.right < width ? 1 : -1;
  if (box.bottom == box.top) (box.bottom < height ? box.bottom : box.top) += box.bottom < height ? 1 : -1;
  return box;
}
