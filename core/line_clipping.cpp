/*
 * Cuts pixel segments to a box whose edges count as inside, and tells whether one meets a
 * rectangle. ClipLineToBox settles the easy cases first, then picks from the rounded crossings
 * that EdgePoint finds. ClipAtOneEdge works from the inside end and a shortened slope instead, so
 * the two can differ by a pixel. SegmentMeetsRect rounds nothing.
 */
#include "core/line_clipping.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/drawing_unit.h"

using platform::CanvasPoint;

namespace {

bool Inside(CanvasPoint p, int width, int height) { return p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height; }

// The views' slope is kept in a six-byte real: 40 significant bits.
double ToSixByteReal(double value) {
  if (value == 0.0 || !std::isfinite(value)) return value;
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  // The fraction becomes a whole number of 40 bits, is rounded and scaled back: 0.2 is 0.8 with
  // exponent -2, so it is kept to a multiple of 2 to the power -42.
  return std::ldexp(std::nearbyint(std::ldexp(fraction, 40)), exponent - 40);
}

enum class tEdgeLine { Column, Row };

// The crossing of the segment with the edge line at that column or row, when it lies on
// the segment and within the edge's length.
std::optional<CanvasPoint> EdgePoint(tEdgeLine line, int edge, CanvasPoint a, CanvasPoint b, int length) {
  const bool acrossRows = line == tEdgeLine::Row;
  if (acrossRows) {
    std::swap(a.x, a.y);
    std::swap(b.x, b.y);
  }
  bool between = false;
  const int along = RoundPixel(EdgeCrossing(edge, a.x, a.y, b.x, b.y, between));
  // The range is tested after rounding: a crossing at -0.4 becomes pixel 0 and counts.
  if (!between || along < 0 || along > length) return std::nullopt;
  return acrossRows ? CanvasPoint{along, edge} : CanvasPoint{edge, along};
}

// An outside end of an axis-parallel segment moves to the edge on its side; both ends
// beyond the same edge leave nothing visible.
bool ClipAlongAxis(int& a, int& b, int limit) {
  // This must come before the clamping, which would turn ends 120 and 150 at limit 100 into a
  // visible point at 100.
  if ((a < 0 && b < 0) || (a > limit && b > limit)) return false;
  a = std::clamp(a, 0, limit);
  b = std::clamp(b, 0, limit);
  return true;
}

}  // namespace

double EdgeCrossing(double a, double p1, double q1, double p2, double q2, bool& between) {
  if (p1 == p2) {
    between = false;
    return -99.0;
  }
  between = a >= std::min(p1, p2) && a <= std::max(p1, p2);
  return q1 + (q2 - q1) * (a - p1) / (p2 - p1);
}

bool ClipLineToBox(CanvasPoint from, CanvasPoint to, int Width, int Height, CanvasPoint& clippedFrom,
                   CanvasPoint& clippedTo) {
  // A box squeezed to nothing (a picture with no room left) shows nothing.
  if (Width < 0 || Height < 0) return false;
  const bool fromInside = Inside(from, Width, Height), toInside = Inside(to, Width, Height);
  if (fromInside && toInside) {
    clippedFrom = from;
    clippedTo = to;
    return true;
  }
  if (from.x == to.x) {
    if (from.x < 0 || from.x > Width || !ClipAlongAxis(from.y, to.y, Height)) return false;
    clippedFrom = from;
    clippedTo = to;
    return true;
  }
  if (from.y == to.y) {
    if (from.y < 0 || from.y > Height || !ClipAlongAxis(from.x, to.x, Width)) return false;
    clippedFrom = from;
    clippedTo = to;
    return true;
  }

  const auto left = EdgePoint(tEdgeLine::Column, 0, from, to, Height);
  const auto right = EdgePoint(tEdgeLine::Column, Width, from, to, Height);
  const auto top = EdgePoint(tEdgeLine::Row, 0, from, to, Width);
  const auto bottom = EdgePoint(tEdgeLine::Row, Height, from, to, Width);

  if (fromInside || toInside) {
    const CanvasPoint inner = fromInside ? from : to;
    const CanvasPoint outer = fromInside ? to : from;
    // The two x differ here, since vertical segments are done. In a 100 by 100 box, (50,50) to
    // (70,150) never reaches column 100, so right is empty and bottom gives (60,100).
    std::optional<CanvasPoint> crossing = outer.x < inner.x ? left : right;
    if (!crossing) {
      if (outer.y < inner.y) crossing = top;
      else if (outer.y > inner.y) crossing = bottom;
    }
    if (!crossing) return false;
    clippedFrom = fromInside ? from : *crossing;
    clippedTo = fromInside ? *crossing : to;
    return true;
  }

  // The ends follow the edge order, not the direction: in a 100 by 100 box, (150,50) to (-50,70)
  // gives (0,65) to (100,55). A lone crossing still overwrites clippedFrom, so the outputs count
  // only on true.
  int found = 0;
  for (const auto& crossing : {left, right, top, bottom}) {
    if (!crossing) continue;
    (found == 0 ? clippedFrom : clippedTo) = *crossing;
    if (++found == 2) return true;
  }
  return false;
}

bool ClipAtOneEdge(CanvasPoint& from, CanvasPoint& to, int Width, int Height, tEdgeRule rule) {
  const bool fromInside = Inside(from, Width, Height), toInside = Inside(to, Width, Height);
  if (fromInside == toInside) return false;
  const CanvasPoint inner = fromInside ? from : to;
  CanvasPoint& outer = fromInside ? to : from;
  const bool rowInRange = outer.y >= 0 && outer.y <= Height;
  const bool columnInRange = outer.x >= 0 && outer.x <= Width;
  if (rowInRange && !columnInRange) {
    const int edge = outer.x < 0 ? 0 : Width;
    // The slope must be taken before outer, which refers to from or to, is overwritten. Only the
    // offset from inner is rounded: 2.5 from row 21 gives 23, where rounding 23.5 would give 24.
    const double slope = ToSixByteReal((static_cast<double>(from.y) - to.y) / (static_cast<double>(from.x) - to.x));
    outer = {edge, inner.y + RoundPixel(slope * (static_cast<double>(edge) - inner.x))};
    return true;
  }
  if (columnInRange && !rowInRange && rule == tEdgeRule::AllEdges) {
    const int edge = outer.y < 0 ? 0 : Height;
    const double slope = ToSixByteReal((static_cast<double>(from.x) - to.x) / (static_cast<double>(from.y) - to.y));
    outer = {inner.x + RoundPixel(slope * (static_cast<double>(edge) - inner.y)), edge};
    return true;
  }
  return false;
}

bool SegmentMeetsRect(platform::CanvasPoint from, platform::CanvasPoint to, const platform::CanvasRect& rect) {
  // Clipped against the four sides in turn: what is left of the segment lies inside.
  double t0 = 0.0, t1 = 1.0;
  const double dx = to.x - from.x, dy = to.y - from.y;
  // The point at share t of the way is within side k while p[k] * t <= q[k].
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {static_cast<double>(from.x - rect.left), static_cast<double>(rect.right - 1 - from.x),
                      static_cast<double>(from.y - rect.top), static_cast<double>(rect.bottom - 1 - from.y)};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    // A negative p enters across the side and raises t0, a positive one leaves and lowers t1. From
    // x 0 to 40 with left 10 and right 20, t runs from 0.25 to 0.475.
    if (p[k] < 0.0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}
