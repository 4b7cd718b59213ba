#pragma once
// The geometry of the analysis window: where its controls go for a window size
// (ResizeForm), and the pixel band in which a variable is drawn inside a plot box
// (DetermineViewArea), which every drawing and mouse action of the window uses. Both
// only compute; the form moves its controls by the result.

#include <cstdint>

#include "platform/canvas.h"

// ---- bands ----

// A band: the rectangle its curves are drawn in (Plot) and the one its axis may use
// (Wide: eight pixels beyond the plot where the band ends at the box's plot edge and the
// box has room). With swapped axes top and bottom are exchanged: TopPlot is the larger Y.
struct tBandArea {
  int LeftWide = 0, RightWide = 0, TopWide = 0, BottomWide = 0;
  int LeftPlot = 0, RightPlot = 0, TopPlot = 0, BottomPlot = 0;
};

// The band of location code `location` (0 and 1 full, 2 and 3 halves, 4 to 6 thirds, 7
// to 10 quarters (fifths with `fifth`), 11 the fifth band) in ViewPlots box `viewPlot`,
// `divisor` 5 with the fifth band and 4 without. Bands leave DividerWidth pixels each side
// of their borders; with SpecialLayoutOn the borders lie at SpecialBands' percentages.
// A box number below 1 is said (normal axes) and gives an empty band.
tBandArea DetermineViewArea(std::int32_t viewPlot, std::int32_t location, std::int32_t divisor, bool fifth,
                            bool swap);
// The band of a variable's location as the drawing asks for it: the main plot box, the
// fifth band when it is used, the axes as swapped.
tBandArea BandOfLocation(std::int32_t location);

// ---- controls ----

// What the layout needs to know of the window.
struct tZepLayoutInput {
  int Width = 0, Height = 0;      // the window's
  int TextHeight = 0;             // of "X" in the data box's font
  int PaintBoxLeft = 8, PaintBoxTop = 32;
  int ButtonPanelWidth = 0;
  bool MapsInPlot = false;        // the maps were moved into the plot's boxes
};

// Where the controls go. Empty rectangles of the map boxes mean hidden.
struct tZepLayout {
  int ButtonPanelLeft = 0;
  int VariableComboLeft = 0, VariableComboWidth = 0;
  int StatusBarWidth = 0;
  platform::CanvasRect WindowPanel, PaintBox1, DummyPaintBox, DataPaintBox, DataScrollBar, MapPaintBox, SubPaintBox;
  bool DataScrollShown = false, MapBoxesShown = false;
  int DataScrollMaximum = 0;
  int DataLineHeight = 0;
  int DataBoxExtraLines = 0;
};

// The control layout for the window state (files, variables, data box, map, name width).
tZepLayout ResizeForm(const tZepLayoutInput& input);
// The data box's scroll bar alone: whether it is shown and its range (0 to the result).
int SizeDataScrollBar(const tZepLayoutInput& input, bool& shown);
