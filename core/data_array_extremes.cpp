// The extremes of the data array's blocks of points (tBlockExtremes). A block of the
// first level is taken from its points when its last point is appended (while they are at
// hand), or when a plot asks for the extremes of a block still filling or written over; the
// levels above join the blocks below them. A block's range in an element is not a number
// once the block holds that element's "no value" mark or a value that is not a number.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/data_array.h"
#include "core/data_array_plotting.h"

namespace {

using tRange = tBlockExtremes::tRange;
constexpr double kNoRange = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kFirstBlock = std::int32_t{1} << tBlockExtremes::kFirstShift;

void Join(tRange& range, const tRange& other) {
  if (std::isnan(range.low)) return;
  if (std::isnan(other.low)) range = other;
  else {
    range.low = std::min(range.low, other.low);
    range.high = std::max(range.high, other.high);
  }
}

std::vector<double> MissingValues(const tRealDataArray& array) {
  std::vector<double> missing(static_cast<std::size_t>(array.VectorLength + 1));
  for (std::size_t k = 0; k < missing.size(); ++k)
    missing[k] = data_array_plotting::MissingValueOf(array, static_cast<std::int32_t>(k));
  return missing;
}

}  // namespace

void tRealDataArray::ResetBlockExtremes() {
  auto blocks = std::make_shared<tBlockExtremes>();
  blocks->elements = VectorLength + 1;
  blocks->missing = MissingValues(*this);
  pBlockExtremes = std::move(blocks);
}

bool tBlockExtremes::Rises(std::int32_t element, std::int32_t first, std::int32_t last) const {
  if (element < 0 || element >= elements || first < 0 || last >= Blocks(0) || last < first) return false;
  const auto stride = static_cast<std::size_t>(elements);
  const std::uint8_t* flag = rising.data() + static_cast<std::size_t>(first) * stride + element;
  for (std::int32_t block = first; block <= last; ++block, flag += stride)
    if (!*flag) return false;
  return true;
}

void tRealDataArray::TakeFirstLevelBlock(std::int32_t block) {
  tBlockExtremes& b = *pBlockExtremes;
  const auto elements = static_cast<std::size_t>(b.elements);
  const auto at = static_cast<std::size_t>(block);
  tRange* range = b.ranges[0].data() + at * elements;
  std::uint8_t* risingFlags = b.rising.data() + at * elements;
  b.stale[at] = 0;
  const std::int32_t from = std::max(block * kFirstBlock, FirstPoint);
  const std::int32_t to = std::min((block + 1) * kFirstBlock - 1, NumberPoints);
  if (FirstPoint < 0 || to < from) {
    std::fill(range, range + elements, tRange{kNoRange, kNoRange});
    std::fill(risingFlags, risingFlags + elements, std::uint8_t{0});
    return;
  }
  // Element by element, its values one after the other down the block's points (which a
  // page may end among): the extremes and whether each rises over the one before. A value
  // that is not a number (or not finite) shows in a sum of its zeros; the element's "no
  // value" mark is looked for only when it lies within the extremes.
  const double* missing = b.missing.data();
  const double* point[kFirstBlock];
  const std::int32_t count = to - from + 1;
  for (std::int32_t i = 0; i < count; ++i) point[i] = PointSlot(from + i);
  const double* before = from > FirstPoint ? PointSlot(from - 1) : nullptr;
  for (std::size_t k = 0; k < elements; ++k) {
    double previous = point[0][k], low = previous, high = previous, zeros = previous * 0.0;
    bool rises = !before || previous > before[k];
    for (std::int32_t i = 1; i < count; ++i) {
      const double value = point[i][k];
      low = value < low ? value : low;
      high = value > high ? value : high;
      zeros += value * 0.0;
      rises = rises & (value > previous);
      previous = value;
    }
    bool marked = std::isnan(zeros);
    const double mark = missing[k];
    if (!marked && mark >= low && mark <= high)
      for (std::int32_t i = 0; i < count && !marked; ++i) marked = point[i][k] == mark;
    if (before && before[k] == mark) rises = false;
    range[k] = marked ? tRange{kNoRange, kNoRange} : tRange{low, high};
    risingFlags[k] = !marked && rises ? 1 : 0;
  }
}

void tRealDataArray::AppendToBlockExtremes(std::int32_t point) {
  if (!pBlockExtremes) return;
  tBlockExtremes& b = *pBlockExtremes;
  const std::int32_t block = point >> tBlockExtremes::kFirstShift;
  if (block >= b.Blocks(0)) {
    const auto blocks = static_cast<std::size_t>(block) + 1, elements = static_cast<std::size_t>(b.elements);
    if (b.ranges[0].empty()) {
      // Room for as many blocks as the array holds points, so that a long run is never moved.
      const auto capacity = static_cast<std::size_t>(GetPointCapacity() + kFirstBlock - 1) / kFirstBlock;
      b.ranges[0].reserve(capacity * elements);
      b.rising.reserve(capacity * elements);
      b.stale.reserve(capacity);
    }
    b.ranges[0].resize(blocks * elements, {kNoRange, kNoRange});
    b.rising.resize(blocks * elements, 0);
    b.stale.resize(blocks, 1);
  }
  // A block is taken once its last point is there; until then a plot takes it as it stands.
  if ((point & (kFirstBlock - 1)) == kFirstBlock - 1) TakeFirstLevelBlock(block);
  else b.stale[static_cast<std::size_t>(block)] = 1;
  b.changedFrom = std::min(b.changedFrom, block);
}

void tRealDataArray::BlockPointsChanged(std::int32_t first, std::int32_t last) {
  if (!pBlockExtremes || first < 0 || last < first) return;
  tBlockExtremes& b = *pBlockExtremes;
  // The point after the last is judged against it: whether it rises.
  const std::int32_t from = first >> tBlockExtremes::kFirstShift;
  const std::int32_t to = std::min((last + 1) >> tBlockExtremes::kFirstShift, b.Blocks(0) - 1);
  for (std::int32_t block = from; block <= to; ++block) b.stale[static_cast<std::size_t>(block)] = 1;
  if (from <= to) b.changedFrom = std::min(b.changedFrom, from);
}

const tBlockExtremes* tRealDataArray::FreshBlockExtremes() {
  if (!pBlockExtremes || !pDataArray || FirstPoint < 0 || PointsPerPage <= 0) return nullptr;
  tBlockExtremes& b = *pBlockExtremes;
  if (b.elements != VectorLength + 1) return nullptr;
  if (std::vector<double> missing = MissingValues(*this); missing != b.missing) {
    // A mark taken from a data file after the points: every block is taken again.
    b.missing = std::move(missing);
    BlockPointsChanged(0, NumberPoints);
  }
  if (b.changedFrom == INT32_MAX) return &b;
  for (std::int32_t block = b.changedFrom; block < b.Blocks(0); ++block)
    if (b.stale[static_cast<std::size_t>(block)]) TakeFirstLevelBlock(block);
  // Each level above joins the blocks of the one below, from the first that changed.
  const auto elements = static_cast<std::size_t>(b.elements);
  constexpr std::int32_t kChildren = std::int32_t{1} << tBlockExtremes::kLevelShift;
  for (int level = 1; level < tBlockExtremes::kLevels; ++level) {
    const std::vector<tRange>& below = b.ranges[static_cast<std::size_t>(level - 1)];
    std::vector<tRange>& ranges = b.ranges[static_cast<std::size_t>(level)];
    const std::int32_t belowBlocks = b.Blocks(level - 1);
    const std::int32_t blocks = (belowBlocks + kChildren - 1) / kChildren;
    ranges.resize(static_cast<std::size_t>(blocks) * elements);
    const std::int32_t from = b.changedFrom >> (level * tBlockExtremes::kLevelShift);
    for (std::int32_t block = from; block < blocks; ++block) {
      tRange* range = ranges.data() + static_cast<std::size_t>(block) * elements;
      const std::int32_t firstChild = block * kChildren;
      const std::int32_t lastChild = std::min(firstChild + kChildren, belowBlocks) - 1;
      std::copy_n(below.data() + static_cast<std::size_t>(firstChild) * elements, elements, range);
      for (std::int32_t child = firstChild + 1; child <= lastChild; ++child) {
        const tRange* childRange = below.data() + static_cast<std::size_t>(child) * elements;
        for (std::size_t k = 0; k < elements; ++k) Join(range[k], childRange[k]);
      }
    }
  }
  b.changedFrom = INT32_MAX;
  return &b;
}
