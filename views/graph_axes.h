#pragma once
// Axes, grids, reference lines and scale bars of the graphs drawn in the plot boxes
// (ViewPlots), and text turned to read upward. A graph shows a display range (the
// values its labels name) over a data range (the values its data array holds), placed
// linearly on a pixel range and, where the array has a current plot, where that plot
// puts them. The data array is only read. Degenerate ranges are reported and drawn
// without dividing by zero; a box outside 1 to 12 draws nothing.

#include <string>

#include "core/data_array.h"
#include "core/drawing_unit.h"
#include "platform/canvas.h"

struct tGraphAxis {
  int Box = 1;                       // ViewPlots box
  double MinEng = 0.0, MaxEng = 0.0;  // display range
  double Minimum = 0.0, Maximum = 0.0;  // data range
  int PixelFrom = 0, PixelTo = 0;     // pixels of the range's ends (columns or rows)
  int LimitLow = 0, LimitHigh = 0;    // ticks at columns outside these are skipped
  int ColorNumber = 15;
  std::string Title{};
};

// Value ticks along the top and bottom of the plotting area, labelled; with Frame the
// label bands are cleared first and the title written above.
void Draw_Vert(const tGraphAxis& axis, const tRealDataArray& data, bool Frame, platform::Canvas& canvas);
// Dotted grid lines across the plotting area: vertical at the tick columns, or
// horizontal at rows placed on the pixel range.
void Grid_Vert(const tGraphAxis& axis, const tRealDataArray& data, bool Vertical, platform::Canvas& canvas);
// One dashed reference line for a display value, labelled at both ends when horizontal.
void Draw_Horz(const tGraphAxis& axis, double Value, const tRealDataArray& data, bool Vertical,
               platform::Canvas& canvas);
// Two coloured scale bars beside (Vertical) or above and below the plotting area, with
// ticks, labels and dotted lines across; the title inside the box where there is room.
void DrawBoxScale(const tGraphAxis& axis, bool Vertical, platform::Canvas& canvas);

// Where a turned text is prepared: a scratch canvas and the colour number of its background.
struct tVerticalTextHolder {
  platform::Canvas& Scratch;
  int AxisColorNumber = 15;
};
// The text in the colour, turned to read upward, its start at (X, Y) of the target.
void DrawVerticalText(int X, int Y, platform::Color color, const std::string& Text, tVerticalTextHolder& holder,
                      platform::Canvas& target);

// The shared axis of a data panel (tDrawingUnit::SetDataScales) with its ticks only where
// their values stand whole inside a box of that width: at whole steps inside the shown
// range, none whose value would be cut at an edge. The shown range and step are kept.
tDataAxis TicksInsideBox(tDataAxis axis, int width, platform::Canvas& canvas);
