#pragma once
// The local extremes of a channel: every excursion above a limit (peaks) or below it
// (valleys), which ends only when the value comes back past a reset value (the limit
// less, or for valleys more, a percentage of it), listed with the time and value of its
// extreme, its duration and the distance there. The listing goes to the bookmark store's
// ListAreaLines and the window's list box, a summary panel is drawn in the list area, and
// a search on the feature file turns its extremes into bookmarks. A value that was not
// computed (the no-value mark) is passed over.

#include <cstdint>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "platform/canvas.h"

inline constexpr std::int32_t MaxStoredExtremes = 100;

struct tLocalExtremesSearch {
  std::int32_t StartPoint = 0, FinishPoint = 0;
  std::int32_t Variable = 0;
  std::int32_t DistanceVariable = -1;
  double LimitValue = 0.0;
  double ResetPercent = 0.0;
  bool SeekPeaks = true;
  // Display format of the variable: 0 to 5 and 10 to 15 that many decimals (modulo 10),
  // any other code the general format.
  std::int32_t Decimals = 2;
  bool First = true;                           // the feature file: its extremes become the bookmarks
  std::int32_t PanelBox = 10;                  // the plot box of the summary panel
  std::int32_t BrushColor = 0, PenColor = 15;  // colour numbers
};

struct tLocalExtreme {
  std::int32_t Point = 0;  // of the extreme
  double Time = 0.0, Value = 0.0, Distance = 0.0;
  double Duration = 0.0;       // seconds beyond the limit, until the value came back past the reset value
  std::int32_t ClosedAt = -1;  // the point that came back past it; -1 when still out at the end
};

// The reset value of a search.
double ResetValue(const tLocalExtremesSearch& search);

// Searches the points StartPoint to FinishPoint that the file holds; with First the
// window's list box is emptied first. Returns every excursion in order.
std::vector<tLocalExtreme> FindLocalMinMax(tZepRealDataArray& data, const tLocalExtremesSearch& search,
                                           std::vector<std::string>& listBox, platform::Canvas& canvas);
