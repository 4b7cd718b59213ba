/*
 * Divides a page into a graphic at the left and a band of graphs at the right, using whole pixels
 * throughout. With a 1000 by 800 page, text 20 high, four graphs and width mode 0, G is 800, L
 * 805, W 195 and H 390.
 */
#include "mainwindow/shell/print_layout.h"

tPrintPageLayout PrintPageLayout(int pageWidth, int pageHeight, int textHeight, int graphs, int widthMode) {
  tPrintPageLayout page;
  page.GraphicWidth = pageWidth;
  page.GraphicHeight = pageHeight;
  if (graphs < 1) return page;
  const int PW = pageWidth, PH = pageHeight, T = textHeight;
  int G = PW * 4 / 5;
  if (widthMode == 1) G = PW * 3 / 5;
  if (widthMode == 2) G = PW / 5;
  page.GraphicWidth = G;
  const int L = G + 5, W = PW - L;
  int H = 0;
  if (graphs == 1) H = PH;
  if (graphs == 2 || graphs == 4) H = (PH - T) / 2;
  if (graphs == 3 || graphs == 6) H = (PH - 2 * T) / 3;
  if (H == 0) {
    page.Error = "RazOvuva  PrintCanvas has CurrentDataPanels=" + std::to_string(graphs) + " error";
    return page;
  }
  const int rows = graphs == 4 ? 2 : graphs == 6 ? 3 : graphs;
  const bool twoColumns = graphs == 4 || graphs == 6;
  // Two columns share the band with a gap between them and end at the page's edge.
  const int width = twoColumns ? (W - 5) / 2 : W, L2 = L + width + 5;
  // Graphs fill the left column downwards first: of four, number 3 starts the second column at row
  // 0.
  for (int n = 1; n <= graphs; ++n) {
    const int row = (n - 1) % rows, left = n > rows ? L2 : L;
    const int top = row * (H + T);
    page.Graphs.push_back({n, {left, top, left + width, top + H}});
  }
  // With H 390 and T 20 the bar runs from 391 to 408, inside the gap between rows.
  if (rows >= 2) page.Bars.push_back({L, H + 1, L + W, H + T - 2});
  if (rows >= 3) page.Bars.push_back({L, 2 * H + T + 1, L + W, 2 * (H + T) - 2});
  return page;
}
