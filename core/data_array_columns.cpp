// Plots of long runs, drawn by pixel columns: a run of points in one column becomes the
// segment that enters the column (from the last point of the column before to its first
// point) and one line from its lowest to its highest point. The segments of the run lie
// one after the other in that column, so they cover exactly those pixels; the segments
// are the lines DrawZepPlot draws point by point, less those whose pixels are drawn
// already.
//
// A plain curve takes the points of a column from the extremes of the blocks of points
// that lie wholly in it (tBlockExtremes). Along the points, the time or a channel that
// rises with the points, where a column's points follow one another, a column is taken
// at once: from the blocks that cover it, the blocks it shares with its neighbours (their
// points read only where their extremes reach beyond the column's rows) and its first and
// last point. Elsewhere a block is taken where it lies in one column, and the points of
// the blocks that straddle two columns, leave the plot or hold a "no value" mark are read
// one by one. Pixels follow values monotonically, so a block's lowest and highest pixels
// are those of its extremes: the lines are the ones every point gives. The other curves
// of one array are drawn in one pass over its points, since reading the points costs
// much of their time.

#include <algorithm>
#include <climits>
#include <cmath>
#include <thread>
#include <utility>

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

// The pixel row of a stored point's value of one element, by the plot's value scaling.
struct tRowOfPoint {
  const tRealDataArray* array = nullptr;
  std::int32_t element = 0;
  double multiple = 1.0, additive = 0.0;
  int operator()(std::int32_t point) const;
};

// The lines of one curve, column by column, in the plot's primary and secondary pixels.
class tColumnPath {
public:
  explicit tColumnPath(bool swap, tRowOfPoint rowOf = {}) : swap_(swap), rowOf_(rowOf) {}
  void Add(int column, int row) {
    if (open_ && column == column_) {
      low_ = std::min(low_, row);
      high_ = std::max(high_, row);
      last_ = row;
      lastPoint_ = -1;
      ++count_;
      return;
    }
    FlushColumn();
    open_ = true;
    column_ = column;
    first_ = last_ = low_ = high_ = row;
    lastPoint_ = -1;
    count_ = 1;
  }
  // The points `first` to `last`, all in one column, their rows within `low` to `high`:
  // what Add of each in turn gives. The rows of the first and last point are read only
  // where the column's lines need them.
  void AddRun(int column, std::int32_t first, std::int32_t last, int low, int high) {
    const int count = last - first + 1;
    if (open_ && column == column_) {
      low_ = std::min(low_, low);
      high_ = std::max(high_, high);
      lastPoint_ = last;
      count_ += count;
      return;
    }
    FlushColumn();
    open_ = true;
    column_ = column;
    first_ = rowOf_(first);
    low_ = low;
    high_ = high;
    lastPoint_ = last;
    count_ = count;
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
    if (lastPoint_ >= 0) last_ = rowOf_(lastPoint_);
    lastPoint_ = -1;
    // The entry adds nothing where both columns' own spans already hold every row between
    // its ends: a line between neighbouring columns keeps to those rows. Dense runs thus
    // draw little more than one span a column. A line that goes back across the plot (an X
    // that starts again, the next lap's distance) crosses the columns between: it is drawn.
    bool entry = joined_;
    if (entry && previousCount_ >= 2 && count_ >= 2 && std::abs(column_ - penColumn_) <= 1) {
      const int a = penRow_, b = first_;
      entry = !(std::min(a, b) >= std::max(previousLow_, low_) && std::max(a, b) <= std::min(previousHigh_, high_));
    }
    if (entry) lines_.push_back({Screen(penColumn_, penRow_), Screen(column_, first_)});
    // A run of two points or more draws its span even when that is one pixel, as the
    // point-by-point lines would: a line need not paint its end (a long one from a column
    // far off may not), the point on it after it does. A lone point after a break draws
    // nothing, as a line's first point draws nothing.
    if (count_ >= 2) lines_.push_back({Screen(column_, low_), Screen(column_, high_)});
    penColumn_ = column_;
    penRow_ = last_;
    previousLow_ = low_;
    previousHigh_ = high_;
    previousCount_ = count_;
    joined_ = true;
    open_ = false;
  }

  bool swap_;
  tRowOfPoint rowOf_;
  std::vector<platform::CanvasLine> lines_;
  bool open_ = false, joined_ = false;
  int column_ = 0, first_ = 0, last_ = 0, low_ = 0, high_ = 0, count_ = 0;
  std::int32_t lastPoint_ = -1;  // the column's last point when its row is still to be read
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

int tRowOfPoint::operator()(std::int32_t point) const {
  return PixelOnPlot(tZepColumnSweep::PointValues(*array, point)[element] * multiple + additive);
}

// One curve during the pass: the rules of DrawZepPlot's points for plain lines.
class tCurvePass {
public:
  tCurvePass(const tColumnCurve& curve, const tRealDataArray& array, double missing, std::int32_t xElement,
             std::int32_t sieve)
      : c_(curve), filter_(curve.info.FilterFactor),
        path_(curve.info.SwapAxes,
              {&array, curve.element, curve.info.YpixelMultiple, curve.info.YpixelAdditive}),
        array_(array), missing_(missing), xElement_(xElement), sieve_(sieve),
        timeOffset_(array.LapStartTime - array.Reference_Time) {
    const std::int32_t f = curve.info.FilterFactor;
    simple_ = (f < 1 || f > kMaximumFilter) && sieve < 0 && curve.info.ClampMode == 0;
    // Along points or time a column holds about this many points.
    const double perPoint = curve.info.XaxisVariable == -1 ? curve.info.TimeInterval : 1.0;
    const double step = xElement < 0 ? std::fabs(curve.info.XpixelMultiple * perPoint) : 0.0;
    if (step > 0.0 && step < 1.0) columnPoints_ = static_cast<std::int32_t>(std::min(1.0 / step, 1e6));
  }

  std::int32_t First() const { return c_.first; }
  std::int32_t Last() const { return c_.last; }
  std::int32_t Walked() const { return walked_; }
  // A plain curve is drawn from the blocks' extremes, walking the points beside the others.
  bool WalksBlocks(const tBlockExtremes* blocks) const { return simple_ && blocks != nullptr; }

  // The curve's points from where its walk stands up to `end`: a block where its extremes
  // answer for all its points (which may take the walk beyond `end`), else the points up
  // to the next block of the first level one by one, as they lie in their page.
  void WalkTo(const tRealDataArray& array, const tBlockExtremes& blocks, std::int32_t end) {
    constexpr std::int32_t kFirstBlock = std::int32_t{1} << tBlockExtremes::kFirstShift;
    const std::int32_t stride = array.VectorLength + 1, perPage = array.PointsPerPage;
    const std::int32_t last = std::min(end, c_.last);
    if (!judged_) JudgeColumns(blocks);
    while (walked_ <= last) {
      const std::int32_t p = walked_;
      if (byColumns_ && TakeColumn(p, blocks)) continue;
      if (const std::int32_t taken = TakeBlock(p, blocks); taken > 0) {
        walked_ += taken;
        continue;
      }
      const std::int32_t pageLast = (p / perPage + 1) * perPage - 1;
      const std::int32_t to = std::min({last, pageLast, (p | (kFirstBlock - 1))});
      RunSimple(p, to, tZepColumnSweep::PointValues(array, p), stride);
      walked_ = to + 1;
    }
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
  // Along points or time, a column of this many points or more is taken whole.
  static constexpr std::int32_t kColumnWorthTaking = 4 << tBlockExtremes::kFirstShift;

  // The pixel row of a value on the plot, and the rows of a block's range (low, high).
  int RowOf(double y) const { return PixelOnPlot(y * c_.info.YpixelMultiple + c_.info.YpixelAdditive); }
  bool OnPlot(const tBlockExtremes::tRange& y) const {
    return y.low >= c_.info.MinPlotValue && y.high <= c_.info.MaxPlotValue;  // false for no range
  }
  std::pair<int, int> RowsOf(const tBlockExtremes::tRange& y) const {
    const int a = RowOf(y.low), b = RowOf(y.high);
    return {std::min(a, b), std::max(a, b)};
  }
  // X of a stored point, read from its page where X is an element.
  double XAt(std::int32_t p) const {
    return xElement_ >= 0 ? tZepColumnSweep::PointValues(array_, p)[xElement_] : XOf(p, nullptr);
  }
  int ColumnOfX(double x) const { return PixelOf(x * c_.info.XpixelMultiple + c_.info.XpixelAdditive); }
  int ColumnOf(std::int32_t p) const { return ColumnOfX(XAt(p)); }

  // Whether the walk takes whole columns: where X follows the points monotonically (the
  // points, the time, or a channel that rises over the curve's points) and a column holds
  // enough points to be worth it.
  void JudgeColumns(const tBlockExtremes& blocks) {
    judged_ = true;
    if (c_.last < c_.first) return;
    if (xElement_ >= 0) {
      constexpr int shift = tBlockExtremes::kFirstShift;
      if (!blocks.Rises(xElement_, c_.first >> shift, c_.last >> shift)) return;
      const double rise = XAt(c_.last) - XAt(c_.first);
      const double span = std::fabs(rise * c_.info.XpixelMultiple);
      const double points = c_.last - c_.first + 1;
      if (span >= 1.0 && points / span < 1e6) columnPoints_ = static_cast<std::int32_t>(points / span);
      if (points > 1.0) risePerPoint_ = rise / (points - 1.0);
    }
    byColumns_ = columnPoints_ >= kColumnWorthTaking;
  }

  // The blocks that cover the points `from` to `to` (both at blocks of the first level),
  // each the largest that fits where it starts, given to `take` (level, block) in turn
  // until it answers false; whether every one was taken.
  template <class Take>
  static bool Cover(std::int32_t from, std::int32_t to, Take&& take) {
    for (std::int32_t q = from; q <= to;) {
      int level = tBlockExtremes::kLevels - 1;
      while (level > 0 && ((q & ((std::int32_t{1} << tBlockExtremes::Shift(level)) - 1)) != 0 ||
                           q + (std::int32_t{1} << tBlockExtremes::Shift(level)) - 1 > to))
        --level;
      if (!take(level, q >> tBlockExtremes::Shift(level))) return false;
      q += std::int32_t{1} << tBlockExtremes::Shift(level);
    }
    return true;
  }

  // The points of p's column from p on, along points or time, taken at once: the column's
  // rows from the extremes of the blocks that lie in it, and from those of the blocks it
  // shares with its neighbours where these lie within those rows (their own points read
  // only where they do not). False, with nothing taken, where a point of the column may
  // break the line (a block without a range, or off the plot) or the column is short.
  bool TakeColumn(std::int32_t p, const tBlockExtremes& blocks) {
    constexpr int shift = tBlockExtremes::kFirstShift;
    constexpr std::int32_t kBlock = std::int32_t{1} << shift;
    const tZepPlotInfo& info = c_.info;
    const double xFirst = XAt(p);
    if (!(xFirst >= info.MinXValue && xFirst <= info.MaxXValue)) return false;
    const int column = ColumnOfX(xFirst);
    const std::int32_t last = xElement_ >= 0 ? LastOfRisingColumn(p, xFirst, column, blocks) : LastOfColumn(p, column);
    if (last < 0) return false;
    const double xLast = XAt(last);
    if (!(xLast >= info.MinXValue && xLast <= info.MaxXValue)) return false;
    // The whole blocks between the column's ends, each the largest that fits.
    const std::int32_t from = (p + kBlock - 1) & ~(kBlock - 1), to = ((last + 1) & ~(kBlock - 1)) - 1;
    if (to < from || (last >> shift) >= blocks.Blocks(0)) return false;
    if (last < c_.last) FetchColumn(last + 1, blocks);
    // Pixel rows follow values monotonically: the values' extremes give the rows'.
    double low = 0.0, high = 0.0;
    bool first = true;
    const bool covered = Cover(from, to, [&](int level, std::int32_t block) {
      const tBlockExtremes::tRange& y = blocks.Range(level, block, c_.element);
      if (!OnPlot(y)) return false;
      low = first ? y.low : std::min(low, y.low);
      high = first ? y.high : std::max(high, y.high);
      first = false;
      return true;
    });
    if (!covered) return false;
    // The parts of the blocks at its ends: read only where their extremes reach beyond
    // the column's rows.
    const int lowRow = RowOf(low), highRow = RowOf(high);
    const auto end = [&](std::int32_t begin, std::int32_t final) {
      if (final < begin) return true;
      const tBlockExtremes::tRange& y = blocks.Range(0, begin >> shift, c_.element);
      if (!OnPlot(y)) return false;
      if (y.low >= low && y.high <= high) return true;
      if (const auto [a, b] = RowsOf(y); std::min(a, b) >= std::min(lowRow, highRow) &&
                                         std::max(a, b) <= std::max(lowRow, highRow))
        return true;
      for (std::int32_t q = begin; q <= final; ++q) {
        const double v = tZepColumnSweep::PointValues(array_, q)[c_.element];
        low = std::min(low, v);
        high = std::max(high, v);
      }
      return true;
    };
    if (!end(p, from - 1) || !end(to + 1, last)) return false;
    const auto [lowEnd, highEnd] = RowsOf({low, high});
    path_.AddRun(column, p, last, lowEnd, highEnd);
    walked_ = last + 1;
    return true;
  }

  // What the column that starts at `next` will read is asked for while this one's is read:
  // along the run every column reads blocks and points of its own, and they come from the
  // memory the sooner. Its end is where the columns' width puts it.
  void FetchColumn(std::int32_t next, const tBlockExtremes& blocks) const {
    constexpr int shift = tBlockExtremes::kFirstShift;
    constexpr std::int32_t kBlock = std::int32_t{1} << shift;
    const std::int32_t nextLast = std::min(c_.last, next + columnPoints_);
    const std::int32_t from = (next + kBlock - 1) & ~(kBlock - 1);
    const std::int32_t to = std::min(((nextLast + 1) & ~(kBlock - 1)) - 1, (blocks.Blocks(0) << shift) - 1);
    const auto fetch = [&](int level, std::int32_t block) {
      __builtin_prefetch(&blocks.Range(level, block, c_.element));
      if (xElement_ >= 0) __builtin_prefetch(&blocks.Range(level, block, xElement_));
      return true;
    };
    if ((next >> shift) < blocks.Blocks(0)) fetch(0, next >> shift);
    if ((nextLast >> shift) < blocks.Blocks(0)) fetch(0, nextLast >> shift);
    Cover(from, to, fetch);
    // The points the column reads: its first, and those about its end.
    for (const std::int32_t q : {next, nextLast - 1, nextLast, std::min(nextLast + 1, c_.last)}) {
      const double* v = tZepColumnSweep::PointValues(array_, q);
      __builtin_prefetch(v + c_.element);
      if (xElement_ >= 0) __builtin_prefetch(v + xElement_);
    }
  }

  // The last point of the column that point p lies in, along a channel that rises over the
  // curve's points. A channel such as the distance rises nearly evenly: the point where
  // the column's edge falls by the channel's rise a point, then the points next to it.
  // Where that misses, SearchRisingColumn.
  std::int32_t LastOfRisingColumn(std::int32_t p, double x, int column, const tBlockExtremes& blocks) const {
    const tZepPlotInfo& info = c_.info;
    const double edge = (column + (info.XpixelMultiple > 0.0 ? 0.5 : -0.5) - info.XpixelAdditive) / info.XpixelMultiple;
    const std::int32_t bound = std::min(c_.last, p + 4 * columnPoints_ + 4);
    const double ahead = risePerPoint_ > 0.0 ? (edge - x) / risePerPoint_ : 0.0;
    std::int32_t q = p + static_cast<std::int32_t>(std::clamp(ahead, 0.0, double(bound - p)));
    constexpr int kSteps = 4;
    for (int steps = 0; q < bound && ColumnOf(q + 1) == column; ++q)
      if (++steps > kSteps) return SearchRisingColumn(p, column, blocks);
    for (int steps = 0; q > p && ColumnOf(q) != column; --q)
      if (++steps > kSteps) return SearchRisingColumn(p, column, blocks);
    if (q == bound && bound < c_.last) return SearchRisingColumn(p, column, blocks);
    return q;
  }

  // The same by the blocks: whole blocks while their last point (their highest X) stays in
  // the column, the largest first, then the points of the block where the column ends.
  std::int32_t SearchRisingColumn(std::int32_t p, int column, const tBlockExtremes& blocks) const {
    constexpr int shift = tBlockExtremes::kFirstShift;
    constexpr std::int32_t kBlock = std::int32_t{1} << shift;
    std::int32_t q = p;  // the points from p to before q lie in the column
    for (;;) {
      if (q > c_.last) return c_.last;
      bool taken = false;
      if ((q & (kBlock - 1)) != 0) {
        // The rest of a block: its points lie below its highest X.
        const std::int32_t blockLast = q | (kBlock - 1);
        if (blockLast <= c_.last && ColumnOfX(blocks.Range(0, q >> shift, xElement_).high) == column) {
          q = blockLast + 1;
          taken = true;
        }
      } else {
        for (int level = tBlockExtremes::kLevels - 1; level >= 0 && !taken; --level) {
          const std::int32_t size = std::int32_t{1} << tBlockExtremes::Shift(level);
          if ((q & (size - 1)) != 0 || q + size - 1 > c_.last || (q >> tBlockExtremes::Shift(level)) >= blocks.Blocks(level))
            continue;
          if (ColumnOfX(blocks.Range(level, q >> tBlockExtremes::Shift(level), xElement_).high) != column) continue;
          q += size;
          taken = true;
        }
      }
      if (taken) continue;
      // The column ends within the block at q: the last of its points still in it.
      std::int32_t inside = std::max(q - 1, p), beyond = std::min(q | (kBlock - 1), c_.last) + 1;
      while (beyond - inside > 1) {
        const std::int32_t middle = inside + (beyond - inside) / 2;
        if (ColumnOf(middle) == column) inside = middle;
        else beyond = middle;
      }
      return inside;
    }
  }

  // The last point of the column that point p lies in, along points or time (which follow
  // the points monotonically), within the curve; -1 when the column reaches beyond where
  // a column of this plot can.
  std::int32_t LastOfColumn(std::int32_t p, int column) const {
    const std::int32_t bound = std::min(c_.last, p + 2 * columnPoints_ + 2);
    // From where the pixel scaling puts the column's far edge, to the point exactly.
    const tZepPlotInfo& info = c_.info;
    const double perPoint = (info.XaxisVariable == -1 ? info.TimeInterval : 1.0) * info.XpixelMultiple;
    const double edge = column + (perPoint > 0.0 ? 0.5 : -0.5);
    const double estimate = p + (edge - (XOf(p, nullptr) * info.XpixelMultiple + info.XpixelAdditive)) / perPoint;
    std::int32_t q = static_cast<std::int32_t>(std::clamp(std::floor(estimate), double(p), double(bound)));
    for (int step = 0; q < bound && ColumnOf(q + 1) == column; ++step) {
      if (step == 8) return -1;
      ++q;
    }
    while (q > p && ColumnOf(q) != column) --q;
    if (q == bound && bound < c_.last) return -1;
    return q;
  }

  // The points of the largest block that starts at p and whose extremes answer for it (all
  // its points values on the plot, in one pixel column), given to the path at once; 0 when
  // no block does.
  std::int32_t TakeBlock(std::int32_t p, const tBlockExtremes& blocks) {
    const tZepPlotInfo& info = c_.info;
    for (int level = tBlockExtremes::kLevels - 1; level >= 0; --level) {
      const int shift = tBlockExtremes::Shift(level);
      const std::int32_t size = std::int32_t{1} << shift;
      if ((p & (size - 1)) != 0 || c_.last - p < size - 1) continue;
      const std::int32_t block = p >> shift;
      if (block >= blocks.Blocks(level)) continue;
      // The block's column first: along points or time it takes no reading.
      double xLow = 0.0, xHigh = 0.0;
      if (xElement_ >= 0) {
        const tBlockExtremes::tRange& x = blocks.Range(level, block, xElement_);
        xLow = x.low;
        xHigh = x.high;
      } else {
        const double a = XOf(p, nullptr), b = XOf(p + size - 1, nullptr);
        xLow = std::min(a, b);
        xHigh = std::max(a, b);
      }
      if (!(xLow >= info.MinXValue && xHigh <= info.MaxXValue)) continue;  // also no range
      const int column = PixelOnPlot(xLow * info.XpixelMultiple + info.XpixelAdditive);
      if (PixelOnPlot(xHigh * info.XpixelMultiple + info.XpixelAdditive) != column) continue;
      const tBlockExtremes::tRange& y = blocks.Range(level, block, c_.element);
      if (!(y.low >= info.MinPlotValue && y.high <= info.MaxPlotValue)) continue;  // also no range
      const int a = PixelOnPlot(y.low * info.YpixelMultiple + info.YpixelAdditive);
      const int b = PixelOnPlot(y.high * info.YpixelMultiple + info.YpixelAdditive);
      path_.AddRun(column, p, p + size - 1, std::min(a, b), std::max(a, b));
      return size;
    }
    return 0;
  }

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
  const tRealDataArray& array_;
  double missing_;
  std::int32_t xElement_, sieve_;
  double timeOffset_;
  bool simple_ = false;
  std::int32_t walked_ = c_.first;  // the first point the walk has still to take
  std::int32_t columnPoints_ = 0;    // about the points a column holds (0: not known)
  bool judged_ = false, byColumns_ = false;
  double risePerPoint_ = 0.0;  // the rise of a rising X channel a point, over the curve
};

}  // namespace
}  // namespace data_array_plotting

void tZepColumnSweep::Draw(tRealDataArray& array, std::span<const data_array_plotting::tColumnCurve> curves,
                           platform::Canvas& canvas) {
  using data_array_plotting::tCurvePass;
  if (curves.empty() || array.FirstPoint < 0 || array.PointsPerPage <= 0) return;
  const tBlockExtremes* blocks = array.FreshBlockExtremes();
  std::vector<tCurvePass> passes;
  passes.reserve(curves.size());
  for (const auto& curve : curves) {
    if (!array.ElementInRange(curve.element)) continue;
    const std::int32_t x = array.ElementInRange(curve.info.XaxisVariable) ? curve.info.XaxisVariable : -1;
    const std::int32_t sieve = array.ElementInRange(curve.info.SieveVariable) ? curve.info.SieveVariable : -1;
    passes.emplace_back(curve, array, data_array_plotting::MissingValueOf(array, curve.element), x, sieve);
  }
  // The plain curves walk the blocks, the others share the sweep below. The walks go a
  // block of the first level at a time, each curve in turn, so that the points that
  // several read one by one (those where the columns of curves on one axis meet) come
  // from the memory once.
  std::vector<tCurvePass*> walking, swept;
  std::int32_t walkFirst = array.NumberPoints, walkLast = array.FirstPoint;
  std::int32_t first = array.NumberPoints, last = array.FirstPoint;
  for (tCurvePass& pass : passes) {
    if (pass.WalksBlocks(blocks)) {
      walking.push_back(&pass);
      walkFirst = std::min(walkFirst, pass.First());
      walkLast = std::max(walkLast, pass.Last());
    } else {
      swept.push_back(&pass);
      first = std::min(first, pass.First());
      last = std::max(last, pass.Last());
    }
  }
  constexpr std::int32_t kFirstBlock = std::int32_t{1} << tBlockExtremes::kFirstShift;
  for (std::int32_t p = std::max(walkFirst, array.FirstPoint); !walking.empty() && p <= walkLast;) {
    const std::int32_t blockLast = p | (kFirstBlock - 1);
    // Each walk ends at the first point it has still to take: the next step starts at the
    // least of those.
    p = walkLast + 1;
    for (tCurvePass* pass : walking) {
      pass->WalkTo(array, *blocks, blockLast);
      if (pass->Walked() <= pass->Last()) p = std::min(p, pass->Walked());
    }
  }
  first = std::max(first, array.FirstPoint);
  last = std::min(last, array.NumberPoints);
  const std::int32_t stride = array.VectorLength + 1, perPage = array.PointsPerPage;
  // A stretch of a page at a time, each curve of the group along it while its points are
  // at hand.
  const auto sweep = [&](std::span<tCurvePass* const> group) {
    for (std::int32_t p = first; p <= last;) {
      const std::int32_t pageLast = std::min(last, (p / perPage + 1) * perPage - 1);
      const std::int32_t stretchLast = std::min(pageLast, p + data_array_plotting::kStretch - 1);
      const double* v = array.PointSlot(p);
      for (tCurvePass* pass : group) pass->Run(p, stretchLast, v, stride);
      p = stretchLast + 1;
    }
  };
  // Each curve's lines depend on its own points only, so groups of curves are swept side by
  // side; the lines are drawn afterwards in the curves' order, the same pixels either way.
  const std::size_t groups = data_array_plotting::SweepGroups(swept.size(), std::int64_t{last} - first + 1);
  if (groups <= 1) {
    if (!swept.empty()) sweep(swept);
  } else {
    const std::size_t each = (swept.size() + groups - 1) / groups;
    std::vector<std::jthread> helpers;
    for (std::size_t start = each; start < swept.size(); start += each)
      helpers.emplace_back(sweep, std::span(swept).subspan(start, std::min(each, swept.size() - start)));
    sweep(std::span(swept).first(each));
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
