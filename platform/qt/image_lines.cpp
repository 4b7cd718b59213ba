/*
 * Paints or inverts horizontal and vertical lines straight in an image's 32-bit pixels, clipped to
 * its edges. The two free functions handle one line at a time; the writer takes many lines of one
 * colour, fills horizontal ones as they are added and holds vertical ones until Finish. There they
 * are sorted by column and written in bands of neighbouring columns, so that rows shared by
 * several lines are visited once. A false result means the line was not handled, while a line
 * wholly outside the image counts as done.
 */
#include "platform/qt/image_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Pixels of a 64-byte cache line: the columns a band writes together.
constexpr int kBand = 16;
// Fewer vertical lines than this are written one by one, as they come.
constexpr std::size_t kFewLines = 8;

// The clipped ends of a line along an axis; false when nothing of it lies on the image.
bool Clip(int a, int b, int limit, int& low, int& high) {
  // With a limit of 10, ends 12 and -3 give 0 to 9; ends 12 and 15 give 12 to 9, which is empty.
  low = std::max(std::min(a, b), 0);
  high = std::min(std::max(a, b), limit - 1);
  return low <= high;
}

}  // namespace

bool PaintAxisLine(QImage& image, const CanvasLine& line, QRgb color) {
  if (image.depth() != 32) return false;
  const int x1 = line.from.x, y1 = line.from.y, x2 = line.to.x, y2 = line.to.y;
  if (x1 != x2 && y1 != y2) return false;
  const int width = image.width(), height = image.height();
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  if (x1 == x2) {
    if (x1 < 0 || x1 >= width) return true;
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), height - 1);
    uchar* pixel = bits + static_cast<std::ptrdiff_t>(top) * stride + static_cast<std::ptrdiff_t>(x1) * 4;
    for (int y = top; y <= bottom; ++y, pixel += stride) *reinterpret_cast<QRgb*>(pixel) = color;
    return true;
  }
  if (y1 < 0 || y1 >= height) return true;
  const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), width - 1);
  QRgb* row = reinterpret_cast<QRgb*>(bits + static_cast<std::ptrdiff_t>(y1) * stride);
  // A line wholly beside the image would end before it starts: from 20 to 30 at width 10, left is
  // 20 and right 9, and the max makes the range empty.
  std::fill(row + left, row + std::max(left, right + 1), color);
  return true;
}

bool InvertAxisLine(QImage& image, const CanvasLine& line) {
  // Stricter than painting, since forcing the top byte to 255 would spoil a format that keeps
  // alpha there.
  if (image.format() != QImage::Format_RGB32) return false;
  const int x1 = line.from.x, y1 = line.from.y, x2 = line.to.x, y2 = line.to.y;
  if (x1 != x2 && y1 != y2) return false;
  const int width = image.width(), height = image.height();
  const bool vertical = x1 == x2;
  int low = 0, high = 0;
  const int across = vertical ? x1 : y1;
  if (across < 0 || across >= (vertical ? width : height)) return true;
  if (!(vertical ? Clip(y1, y2, height, low, high) : Clip(x1, x2, width, low, high))) return true;
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  // The image keeps its pixels opaque: only the colour turns.
  const auto invert = [](uchar* pixel) {
    QRgb& p = *reinterpret_cast<QRgb*>(pixel);
    // 0xff102030 becomes 0xffefdfcf, and a second pass over the same line brings the first colour
    // back.
    p = ~p | 0xff000000u;
  };
  if (vertical) {
    uchar* pixel = bits + static_cast<std::ptrdiff_t>(low) * stride + static_cast<std::ptrdiff_t>(across) * 4;
    for (int y = low; y <= high; ++y, pixel += stride) invert(pixel);
  } else {
    uchar* pixel = bits + static_cast<std::ptrdiff_t>(across) * stride + static_cast<std::ptrdiff_t>(low) * 4;
    for (int x = low; x <= high; ++x, pixel += 4) invert(pixel);
  }
  return true;
}

// Keeps a raw pointer to the pixels, so the image must live and keep its pixel storage until
// Finish has run. An image of another depth leaves the writer refusing every line.
AxisLineWriter::AxisLineWriter(QImage& image, QRgb color) : color_(color) {
  fits_ = image.depth() == 32;
  if (!fits_) return;
  width_ = image.width();
  height_ = image.height();
  bits_ = image.bits();
  stride_ = image.bytesPerLine();
}

// Horizontal and vertical lines may be written out of order because they share one colour.
// Whatever else is drawn between this call and Finish can be covered by the vertical lines still
// waiting. A single point counts as vertical.
bool AxisLineWriter::Add(const CanvasLine& line) {
  if (!fits_) return false;
  const int x1 = line.from.x, y1 = line.from.y, x2 = line.to.x, y2 = line.to.y;
  if (x1 != x2 && y1 != y2) return false;
  int low = 0, high = 0;
  if (x1 == x2) {
    if (x1 >= 0 && x1 < width_ && Clip(y1, y2, height_, low, high)) spans_.push_back({x1, low, high});
    return true;
  }
  if (y1 < 0 || y1 >= height_ || !Clip(x1, x2, width_, low, high)) return true;
  QRgb* row = reinterpret_cast<QRgb*>(bits_ + static_cast<std::ptrdiff_t>(y1) * stride_);
  std::fill(row + low, row + high + 1, color_);
  return true;
}

void AxisLineWriter::WriteColumn(const Span& span) {
  uchar* pixel = bits_ + static_cast<std::ptrdiff_t>(span.top) * stride_ + static_cast<std::ptrdiff_t>(span.x) * 4;
  for (int y = span.top; y <= span.bottom; ++y, pixel += stride_) *reinterpret_cast<QRgb*>(pixel) = color_;
}

// The lines of one band of columns, row by row: each column counts the lines that start
// above the row and have not ended, and the row's covered pixels take the colour together.
void AxisLineWriter::WriteBand(std::span<const Span> spans) {
  // Expects at least one span, all clipped to the image and all from the same band.
  int top = spans.front().top, bottom = spans.front().bottom;
  long long pixels = 0;
  for (const Span& s : spans) {
    top = std::min(top, s.top);
    bottom = std::max(bottom, s.bottom);
    pixels += s.bottom - s.top + 1;
  }
  const int rows = bottom - top + 1;
  // Rounds down to the band's first column: x 37 gives 32.
  const int first = spans.front().x / kBand * kBand;
  // Lines that share few rows gain nothing from the pass; nor does a band the edge cuts.
  if (pixels < 2LL * rows || first + kBand > width_) {
    for (const Span& s : spans) WriteColumn(s);
    return;
  }
  // A row's changes of the counts: +1 where a line starts, -1 below where it ends.
  changes_.assign(static_cast<std::size_t>(rows + 1) * kBand, 0);
  for (const Span& s : spans) {
    changes_[static_cast<std::size_t>(s.top - top) * kBand + static_cast<std::size_t>(s.x - first)] += 1;
    // The table has one row more than the band for this entry: a span of rows 5 to 7 in a band
    // starting at 5 adds 1 at row 0 and takes it back at row 3.
    changes_[static_cast<std::size_t>(s.bottom + 1 - top) * kBand + static_cast<std::size_t>(s.x - first)] -= 1;
  }
  using Counts = std::int32_t __attribute__((vector_size(16)));
  using Pixels = std::uint32_t __attribute__((vector_size(16)));
  constexpr int kLanes = 4, kGroups = kBand / kLanes;
  Counts counts[kGroups] = {};
  const Pixels color = {color_, color_, color_, color_};
  const std::int32_t* change = changes_.data();
  uchar* row = bits_ + static_cast<std::ptrdiff_t>(top) * stride_ + static_cast<std::ptrdiff_t>(first) * 4;
  for (int r = 0; r < rows; ++r, row += stride_, change += kBand) {
    for (int g = 0; g < kGroups; ++g) {
      Counts step;
      // Copied through memcpy because neither the table nor the pixel row need be aligned to 16
      // bytes.
      std::memcpy(&step, change + g * kLanes, sizeof step);
      // Two overlapping lines in one column count 2, so the pixel stays covered until both have
      // ended.
      counts[g] += step;
      // The comparison gives all ones in a covered lane and zeros elsewhere, a mask that picks the
      // line's colour or the old pixel.
      const auto covered = reinterpret_cast<Pixels>(counts[g] != 0);
      Pixels pixels4;
      std::memcpy(&pixels4, row + g * kLanes * 4, sizeof pixels4);
      pixels4 = (pixels4 & ~covered) | (color & covered);
      std::memcpy(row + g * kLanes * 4, &pixels4, sizeof pixels4);
    }
  }
}

// Must follow the last Add, as queued vertical lines reach the image only here. The queue is
// emptied at the end, so the writer can take further lines.
void AxisLineWriter::Finish() {
  if (spans_.empty()) return;
  if (spans_.size() < kFewLines) {
    for (const Span& s : spans_) WriteColumn(s);
  } else {
    const auto byColumn = [](const Span& a, const Span& b) { return a.x < b.x; };
    if (!std::is_sorted(spans_.begin(), spans_.end(), byColumn)) std::sort(spans_.begin(), spans_.end(), byColumn);
    for (std::size_t start = 0; start < spans_.size();) {
      // Columns 0 to 15 fall in band 0 and 16 in band 1. Sorting has made each band one unbroken
      // run.
      const int band = spans_[start].x / kBand;
      std::size_t end = start + 1;
      while (end < spans_.size() && spans_[end].x / kBand == band) ++end;
      WriteBand(std::span(spans_).subspan(start, end - start));
      start = end;
    }
  }
  spans_.clear();
}

}  // namespace platform
