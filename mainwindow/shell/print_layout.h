#pragma once
// Where the printed page puts the graphic and the data graphs: the graphic keeps the
// share of the width it has on the screen (by the data graphs' width mode) and the
// graphs stand beside it in one or two columns, rows parted by yellow bars, every graph
// inside the page. Pixels are the printer's; every division is a whole-number one.

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

struct tPrintedGraph {
  int Number = 0;  // 1 to 6: data graph n with variable n
  platform::CanvasRect Bounds;
};

struct tPrintPageLayout {
  int GraphicWidth = 0, GraphicHeight = 0;
  std::vector<tPrintedGraph> Graphs;
  std::vector<platform::CanvasRect> Bars;  // between rows of graphs
  // A count of graphs no layout holds: the graphic stands alone (still at its share).
  std::optional<std::string> Error;
};

// A page of pageWidth by pageHeight pixels whose text "X" is textHeight high; graphs
// of 0 prints the graphic across the whole page.
tPrintPageLayout PrintPageLayout(int pageWidth, int pageHeight, int textHeight, int graphs, int widthMode);
