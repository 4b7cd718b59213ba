// Plots of long runs, drawn by pixel columns: a run of points in one column becomes the
// segment that enters the column (from the last point of the column before to its first
// point) and one line from its lowest to its highest point. The segments of the run lie
// one after the other in that column, so they cover exactly those pixels; the segments
// are the lines DrawZepPlot draws point by point, less those whose pixels are drawn
// already. The curves of one array are drawn in one pass over its points, since reading
// the points costs much of the time.

#include <algorithm>
#include <cmath>
#include <thread>

#include "core/data_array.h"
#include "core/data_array_plotting.h"
#include "core/trace.h"

namespace data_array_plotting {

// The points every curve of a pass takes in turn: few enough to stay in the nearest cache.
constexpr std::int32_t kStretch = 128;

int PixelOf(double value) {
  if (std::isnan(value)) return 0;
  // Adding and taking away 1.5 x 2^52 rounds as nearbyint does in the default rounding
  // mode, without its call: a plot turns a million values into pixels.
  constexpr double kBound = 1e9, kRound = 6755399441055744.0;
  const double bounded = std::clamp(value, -kBound, kBound);
  return static_cast<int>((bounded + kRound) - kRound);
}

bool tRunningMean::Take(double& x, double& y) {
  if (factor_ < 1 || factor_ > kMaximumFilter) return true;
  const int n = 2 * factor_ + 1;
  if (filled_ == n) sum_ -= windowY_[static_cast<std::size_t>(next_)];
  else ++filled_;
  windowY_[static_cast<std::size_t>(next_)] = y;
  windowX_[static_cast<std::size_t>(next_)] = x;
  sum_ += y;
  next_ = (next_ + 1) % n;
  if (filled_ < n) return false;
  y = sum_ / n;
  x = windowX_[static_cast<std::size_t>((next_ + factor_) % n)];  // F steps before the newest
  return true;
}

double MissingValueOf(const tRealDataArray& array, std::int32_t element) {
  return array.bMinMaxInfo && array.pMinMaxInfo && element >= 0 &&
                 element < static_cast<std::int32_t>(array.pMinMaxInfo->pMissingValue.size())
             ? array.pMinMaxInfo->pMissingValue[static_cast<std::size_t>(element)]
             : tRealDataArray::MissingValue;
}

std::size_t SweepGroups(std::size_t curves, std::int64_t points) {
  // Below this many points a thread costs more than the sweep it takes over.
  constexpr std::int64_t kPointsWorthAThread = 20000;
  constexpr std::size_t kMostGroups = 4;
  if (curves < 2 || points < kPointsWorthAThread) return 1;
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  return std::min({curves, cores, kMostGroups});
}

bool CanDrawByColumns(const tRealDataArray& array, const tZepPlotInfo& info, std::int64_t points) {
  return array.ColumnExtremes && info.ConnectDotsOpt == 0 && info.WidthMode == 0 && !info.ColorByValue &&
         info.ClampMode <= 0 && !array.bDrawForward && !array.RideRollLabels && points > info.PlotColumns &&
         array.PointsPerPage > 0;
}

namespace {

// The lines of one curve, column by column, in the plot's primary and secondary pixels.
class tColumnPath {
public:
  explicit tColumnPath(bool swap) : swap_(swap) {}
  void Add(int column, int row) {
    if (open_ && column == column_) {
      low_ = std::min(low_, row);
      high_ = std::max(high_, row);
      last_ = row;
      ++count_;
      return;
    }
    FlushColumn();
    open_ = true;
    column_ = column;
    first_ = last_ = low_ = high_ = row;
    count_ = 1;
  }
  // The line ends here; the next point starts a new one.
  void Break() {
    FlushColumn();
    joined_ = false;
    previousCount_ = 0;
  }
  const std::vector<platform::CanvasLine>& Lines() {
    Break();
    return lines_;
  }

private:
  platform::CanvasPoint Screen(int column, int row) const {
    return swap_ ? platform::CanvasPoint{row, column} : platform::CanvasPoint{column, row};
  }
  void FlushColumn() {
    if (!open_) return;
    // The entry adds nothing where both columns' own spans already hold every row between
    // its ends: a line between neighbouring columns keeps to those rows. Dense runs thus
    // draw little more than one span a column.
    bool entry = joined_;
    if (entry && previousCount_ >= 2 && count_ >= 2) {
      const int a = penRow_, b = first_;
      entry = !(std::min(a, b) >= std::max(previousLow_, low_) && std::max(a, b) <= std::min(previousHigh_, high_));
    }
    if (entry) lines_.push_back({Screen(penColumn_, penRow_), Screen(column_, first_)});
    // Points that all fall on the entry's end add nothing to it; a run that starts a line
    // (or whose entry is left out) draws its span even when that is one pixel, as the
    // point-by-point lines would. A lone point after a break draws nothing, as a line's
    // first point draws nothing.
    if (count_ >= 2 && (low_ != high_ || !entry)) lines_.push_back({Screen(column_, low_), Screen(column_, high_)});
    penColumn_ = column_;
    penRow_ = last_;
    previousLow_ = low_;
    previousHigh_ = high_;
    previousCount_ = count_;
    joined_ = true;
    open_ = false;
  }

  bool swap_;
  std::vector<platform::CanvasLine> lines_;
  bool open_ = false, joined_ = false;
  int column_ = 0, first_ = 0, last_ = 0, low_ = 0, high_ = 0, count_ = 0;
  // The column before: where the line left it, and its own span.
  int penColumn_ = 0, penRow_ = 0, previousLow_ = 0, previousHigh_ = 0, previousCount_ = 0;
};

// How many points ahead the pass asks for the points it will read.
constexpr std::int32_t kAhead = 8;


// The pixel of a value that lies on the plot: the rounding of PixelOf, without the bounds
// that only values far off the plot need.
inline int PixelOnPlot(double value) {
  constexpr double kRound = 6755399441055744.0;
  return static_cast<int>((value + kRound) - kRound);
}

// One curve during the pass: the rules of DrawZepPlot's points for plain lines.
class tCurvePass {
public:
  tCurvePass(const tColumnCurve& curve, const tRealDataArray& array, double missing, std::int32_t xElement,
             std::int32_t sieve)
      : c_(curve), filter_(curve.info.FilterFactor), path_(curve.info.SwapAxes), missing_(missing),
        xElement_(xElement), sieve_(sieve), timeOffset_(array.LapStartTime - array.Reference_Time) {
    const std::int32_t f = curve.info.FilterFactor;
    simple_ = (f < 1 || f > kMaximumFilter) && sieve < 0 && curve.info.ClampMode == 0;
  }

  // The points `from` to `to` of one page, `v` the first one's vector.
  void Run(std::int32_t from, std::int32_t to, const double* v, std::int32_t stride) {
    const std::int32_t first = std::max(from, c_.first), last = std::min(to, c_.last);
    v += static_cast<std::ptrdiff_t>(first - from) * stride;
    if (simple_) RunSimple(first, last, v, stride);
    else
      for (std::int32_t p = first; p <= last; ++p, v += stride) Step(p, v);
  }

  void Draw(platform::Canvas& canvas) {
    canvas.pen.color = platform::ColorFromValue(c_.info.PlotColor);
    canvas.pen.width = 1;
    canvas.Lines(path_.Lines());
  }

private:
  double XOf(std::int32_t p, const double* v) const {
    return xElement_ >= 0 ? v[xElement_] : c_.info.XaxisVariable == -1 ? p * c_.info.TimeInterval - timeOffset_ : p;
  }

  // No filter, sieve nor clamping: a point is drawn when it is a value and on the plot.
  void RunSimple(std::int32_t first, std::int32_t last, const double* v, std::int32_t stride) {
    const tZepPlotInfo& info = c_.info;
    const double minY = info.MinPlotValue, maxY = info.MaxPlotValue, minX = info.MinXValue, maxX = info.MaxXValue;
    const double mx = info.XpixelMultiple, ax = info.XpixelAdditive, my = info.YpixelMultiple, ay = info.YpixelAdditive;
    for (std::int32_t p = first; p <= last; ++p, v += stride) {
      // The points ahead are fetched while these are drawn.
      if (p + kAhead <= last) __builtin_prefetch(v + kAhead * stride + c_.element);
      const double y = v[c_.element], x = XOf(p, v);
      if (y == missing_ || !(y >= minY && y <= maxY && x >= minX && x <= maxX)) {
        path_.Break();
        continue;
      }
      path_.Add(PixelOnPlot(x * mx + ax), PixelOnPlot(y * my + ay));
    }
  }

  void Step(std::int32_t p, const double* v) {
    const tZepPlotInfo& info = c_.info;
    double y = v[c_.element];
    if (y == missing_) {
      path_.Break();
      return;
    }
    double x = XOf(p, v);
    if (!filter_.Take(x, y)) {
      path_.Break();
      return;
    }
    if (info.ClampMode != 0) {
      if (y > info.MaxPlotValue) y = info.MaxPlotValue;
      else if (y < info.MinPlotValue) y = info.MinPlotValue;
    }
    const bool shown = y >= info.MinPlotValue && y <= info.MaxPlotValue && x >= info.MinXValue &&
                       x <= info.MaxXValue && (sieve_ < 0 || (v[sieve_] - info.SieveValue) * info.SieveSign >= 0);
    if (!shown) {
      path_.Break();
      return;
    }
    path_.Add(PixelOf(x * info.XpixelMultiple + info.XpixelAdditive),
              PixelOf(y * info.YpixelMultiple + info.YpixelAdditive));
  }

  const tColumnCurve& c_;
  tRunningMean filter_;
  tColumnPath path_;
  double missing_;
  std::int32_t xElement_, sieve_;
  double timeOffset_;
  bool simple_ = false;
};

}  // namespace
}  // namespace data_array_plotting

void tZepColumnSweep::Draw(tRealDataArray& array, std::span<const data_array_plotting::tColumnCurve> curves,
                           platform::Canvas& canvas) {
  using data_array_plotting::tCurvePass;
  if (curves.empty() || array.FirstPoint < 0 || array.PointsPerPage <= 0) return;
  std::vector<tCurvePass> passes;
  passes.reserve(curves.size());
  std::int32_t first = curves[0].first, last = curves[0].last;
  for (const auto& curve : curves) {
    if (!array.ElementInRange(curve.element)) continue;
    const std::int32_t x = array.ElementInRange(curve.info.XaxisVariable) ? curve.info.XaxisVariable : -1;
    const std::int32_t sieve = array.ElementInRange(curve.info.SieveVariable) ? curve.info.SieveVariable : -1;
    passes.emplace_back(curve, array, data_array_plotting::MissingValueOf(array, curve.element), x, sieve);
    first = std::min(first, curve.first);
    last = std::max(last, curve.last);
  }
  first = std::max(first, array.FirstPoint);
  last = std::min(last, array.NumberPoints);
  const std::int32_t stride = array.VectorLength + 1, perPage = array.PointsPerPage;
  // A stretch of a page at a time, each curve of the group along it while its points are
  // at hand.
  const auto sweep = [&](std::span<tCurvePass> group) {
    for (std::int32_t p = first; p <= last;) {
      const std::int32_t pageLast = std::min(last, (p / perPage + 1) * perPage - 1);
      const std::int32_t stretchLast = std::min(pageLast, p + data_array_plotting::kStretch - 1);
      const double* v = array.PointSlot(p);
      for (tCurvePass& pass : group) pass.Run(p, stretchLast, v, stride);
      p = stretchLast + 1;
    }
  };
  // Each curve's lines depend on its own points only, so groups of curves are swept side by
  // side; the lines are drawn afterwards in the curves' order, the same pixels either way.
  const std::size_t groups = data_array_plotting::SweepGroups(passes.size(), std::int64_t{last} - first + 1);
  if (groups <= 1) {
    sweep(passes);
  } else {
    const std::size_t each = (passes.size() + groups - 1) / groups;
    std::vector<std::jthread> helpers;
    for (std::size_t start = each; start < passes.size(); start += each)
      helpers.emplace_back(sweep, std::span(passes).subspan(start, std::min(each, passes.size() - start)));
    sweep(std::span(passes).first(each));
  }
  for (tCurvePass& pass : passes) pass.Draw(canvas);
}

void tRealDataArray::DrawZepPlots(std::span<const tZepPlotRequest> requests, platform::Canvas& canvas) {
  Trace("OOP_DATA tRealDataArray.DrawZepPlots");
  if (!bZepPlotInfo || !pZepPlotInfo || !pCurrentVector) return;
  // Each request sets its plot window (and draws its reference line) as it would alone.
  std::vector<data_array_plotting::tColumnCurve> curves;
  bool byColumns = true;
  for (const tZepPlotRequest& r : requests) {
    SetZepPlot(r, canvas);
    const std::int64_t f = std::max(pZepPlotInfo->FilterFactor, 0);
    const auto first = static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{StartPoint} - f, FirstPoint));
    const auto last = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{FinishPoint} + f, NumberPoints));
    byColumns = byColumns && ElementInRange(r.YaxisVariable) &&
                data_array_plotting::CanDrawByColumns(*this, *pZepPlotInfo, std::int64_t{last} - first + 1);
    curves.push_back({*pZepPlotInfo, r.YaxisVariable, first, last});
  }
  if (byColumns) {
    tZepColumnSweep::Draw(*this, curves, canvas);
    return;
  }
  // Point by point: each curve with the plot window its request set.
  for (std::size_t i = 0; i < requests.size(); ++i) {
    *pZepPlotInfo = curves[i].info;
    StartPoint = requests[i].StartPoint;
    FinishPoint = requests[i].FinishPoint;
    DrawZepPlot(requests[i].YaxisVariable, canvas);
  }
}
