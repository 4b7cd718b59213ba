#pragma once
// The parts that the data array's plot drawing shares (data_array_drawing.cpp, and
// data_array_columns.cpp for long runs): pixels from values, the running mean of the
// filter, and the drawing of many plain lines by their pixel columns. Internal to core.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/data_array.h"
#include "platform/canvas.h"

namespace data_array_plotting {

inline constexpr int kMaximumFilter = 10;

// Pixels from reals: nearest integer, halves to even. Values far off any surface are held
// at a bound so that the conversion stays defined.
int PixelOf(double value);

// The filter: the mean over 2F + 1 points, given at the X of the window's centre; false
// while the window is still filling. Factors outside 1 to 10 pass every point unchanged.
class tRunningMean {
public:
  explicit tRunningMean(std::int32_t factor) : factor_(factor) {}
  bool Take(double& x, double& y);

private:
  std::int32_t factor_;
  std::array<double, 2 * kMaximumFilter + 1> windowY_{}, windowX_{};
  int filled_ = 0, next_ = 0;
  double sum_ = 0.0;
};

// Whether a plot of `points` points in the plot window `info` describes may be drawn by
// its pixel columns: a plain one-pixel line of one colour, with points to spare for the
// columns.
bool CanDrawByColumns(const tRealDataArray& array, const tZepPlotInfo& info, std::int64_t points);

// The value that marks "no value" in an element: its own mark where the array keeps
// statistics, else -99.
double MissingValueOf(const tRealDataArray& array, std::int32_t element);

// How many groups of curves a column drawing sweeps side by side, each on a thread of its
// own: one for few curves or short runs.
std::size_t SweepGroups(std::size_t curves, std::int64_t points);

// One curve of a column drawing: its plot window, element and points.
struct tColumnCurve {
  tZepPlotInfo info;
  std::int32_t element = 0;
  std::int32_t first = 0, last = -1;  // the points it reads, the filter's reach included
};

}  // namespace data_array_plotting

// Draws curves of one array by their pixel columns in a single pass over its points, so
// that each point's vector is read once however many of its elements are plotted. Every
// curve gets the pixels DrawZepPlot would give it point by point; the curves are drawn in
// their order once the pass is over.
class tZepColumnSweep {
public:
  static void Draw(tRealDataArray& array, std::span<const data_array_plotting::tColumnCurve> curves,
                   platform::Canvas& canvas);
  // The values of a stored point where they lie in its page (the point is not checked).
  static const double* PointValues(const tRealDataArray& array, std::int32_t point) { return array.PointSlot(point); }
};
