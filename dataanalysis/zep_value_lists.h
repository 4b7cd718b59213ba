#pragma once
// The lists the Data menu writes in the list area of the tall layout: the feature
// variable's values around the cursor, and its statistics over the viewed range in the
// feature file and in the compare file. A list is kept as lines, each saying what the
// drawing does behind it (the cursor's line on yellow, a band between two files), and is
// drawn with the plot until another listing takes the area. The statistics are those the
// variable dialog shows too: population statistics, sums divided by the number of values.
// A value that was not computed (the no-value mark) is no data: the value list shows it as
// N/A, the statistics are over the computed values only, and a statistic without a
// computed value to stand on is N/A.

#include <cstdint>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "platform/canvas.h"

enum class tListMark { None, Highlight, Band };

struct tListLine {
  std::string Text;
  tListMark Mark = tListMark::None;
  friend bool operator==(const tListLine&, const tListLine&) = default;
};

// The statistics of one element over the computed values of points first to last of a
// file, with the times point x the file's time interval. Count is the number of computed
// values; without one every statistic is the no-value mark and both points are -1.
struct tRangeStatistics {
  std::int32_t Count = 0;
  double Minimum = tRealDataArray::MissingValue, Maximum = tRealDataArray::MissingValue;
  std::int32_t MinimumPoint = -1, MaximumPoint = -1;  // the first point of each
  double Mean = tRealDataArray::MissingValue, Deviation = tRealDataArray::MissingValue,
         Correlation = tRealDataArray::MissingValue;
  // The rise of the value per second along the best line (1 / b, b = r sd(time) / sd(value));
  // only when both spread and r is not 0.
  bool HasRegression = false;
  double Regression = 0.0;
};
tRangeStatistics RangeStatistics(tRealDataArray& data, std::int32_t element, std::int32_t first, std::int32_t last);

// Which list the area shows and what it was asked for.
struct tValueListArea {
  bool Shown = false;
  bool Values = false;           // the value list (drawn to the area's height), else the statistics
  std::int32_t CentrePoint = 0;  // the value list's cursor
  std::vector<tListLine> Lines;  // the statistics
  void Reset() { *this = tValueListArea{}; }
};
extern tValueListArea ValueListArea;

// The value list of the feature variable in the feature file for `rows` + 1 points about
// point `centre`, kept within the file: three heading lines (path, description, name), an
// empty line, then a line per point with its time and value (N/A where it was not
// computed), the centre's highlighted.
std::vector<tListLine> ValueListLines(std::int32_t centre, std::int32_t rows);
// The statistics of the feature variable over the range in the feature file and, when
// it is another file that has the variable, in the compare file below a band.
std::vector<tListLine> StatisticsLines();

// The Data menu's two lists: the tall layout is asked for, and the list kept for drawing.
void ShowValuesList();
void ShowStatistics();

// Draws the kept list in the plot box `area` (in place of any other listing): true when it
// did. The value list fills the area's height less six lines.
bool DrawValueListArea(const platform::CanvasRect& area, std::int32_t backgroundColor, std::int32_t foregroundColor,
                       platform::Canvas& canvas);
