// Turning the store into view coordinates and ordering its panels back to front.

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "views/surface_store.h"

namespace {

// The three turns of a view with their sines and cosines taken once: spin about X,
// rotation about Z, elevation about Y. Written out rather than through the pair turns of
// the assembly views, as the store turns seven points of every panel at every frame.
class tViewTurn {
public:
  explicit tViewTurn(const tViewAngles& a) {
    constexpr double kRadians = std::numbers::pi / 180.0;
    cs_ = std::cos(a.Spin * kRadians), ss_ = std::sin(a.Spin * kRadians);
    cr_ = std::cos(a.Rotation * kRadians), sr_ = std::sin(a.Rotation * kRadians);
    ce_ = std::cos(a.Elevation * kRadians), se_ = std::sin(a.Elevation * kRadians);
  }

  // A point relative to the centre into view coordinates.
  t3Dpoint ToView(double dx, double dy, double dz, std::int32_t id) const {
    const double y1 = dy * cs_ - dz * ss_, z1 = dz * cs_ + dy * ss_;
    const double x2 = dx * cr_ + y1 * sr_, y2 = y1 * cr_ - dx * sr_;
    return {x2 * ce_ + z1 * se_, y2, z1 * ce_ - x2 * se_, id};
  }
  // View coordinates back to the point relative to the centre, the turns undone in reverse.
  t3Dpoint FromView(const t3Dpoint& v) const {
    const double x2 = v.X * ce_ - v.Z * se_, z2 = v.Z * ce_ + v.X * se_;
    const double x1 = x2 * cr_ - v.Y * sr_, y1 = v.Y * cr_ + x2 * sr_;
    return {x1, y1 * cs_ + z2 * ss_, z2 * cs_ - y1 * ss_, v.ID};
  }

private:
  double cs_, ss_, cr_, sr_, ce_, se_;
};

t3Dpoint ToView(const tViewTurn& turn, const t3Dpoint& p, const t3Dpoint& c) {
  return turn.ToView(p.X - c.X, p.Y - c.Y, p.Z - c.Z, p.ID);
}

double SortKey(const std::array<double, 3>& sums, std::int32_t sortType, double previous) {
  switch (sortType) {
    case kSortByViewX: return sums[0];
    case kSortRear: return -sums[0];
    case kSortByViewY: return sums[1];
    case kSortSide: return -sums[1];
    case kSortByViewZ: return sums[2];
    case kSortPlan: return -sums[2];
    default: return previous;
  }
}

}  // namespace

double RoundSortKey(double key) {
  if (std::isnan(key)) return -std::numeric_limits<double>::infinity();
  if (std::isinf(key)) return key;
  // A double keeps 52 fraction bits and the six-byte real 39: adding half of the last kept
  // bit to the magnitude and cutting the 13 bits below rounds halves away from zero, a
  // carry running into the exponent as it should.
  constexpr int kDropped = 52 - 39;
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
  constexpr std::uint64_t kKept = ~((std::uint64_t{1} << kDropped) - 1);
  const double magnitude = std::bit_cast<double>((std::bit_cast<std::uint64_t>(std::fabs(key)) + kHalf) & kKept);
  // Its exponent runs from 2^-128 to below 2^127.
  constexpr double kSmallest = 0x1p-128, kBeyond = 0x1p127;
  if (magnitude < kSmallest) return 0.0;
  if (magnitude >= kBeyond) return std::copysign(std::numeric_limits<double>::infinity(), key);
  return std::copysign(magnitude, key);
}

void t3DsurfaceDraw::TransformSurface(const tSolidView& view) {
  const tViewTurn turn(view.Angles);
  const t3Dpoint& c = view.Centre;
  for (std::int32_t i = 0; i <= NumberElements; ++i) {
    t3DsurfaceElement& e = Elements[static_cast<std::size_t>(i)];
    for (int k = 0; k < kPanelPoints; ++k) e.View[k] = ToView(turn, e.Points[k], c);
    const auto& v = e.View;
    viewSums_[static_cast<std::size_t>(i)] = {v[0].X + v[1].X + v[2].X + v[3].X, v[0].Y + v[1].Y + v[2].Y + v[3].Y,
                                              v[0].Z + v[1].Z + v[2].Z + v[3].Z};
  }
  for (std::int32_t i = 0; LinesAllocated && i <= NumberLines; ++i) {
    t3DsurfaceLine& line = Lines[static_cast<std::size_t>(i)];
    line.ViewA = ToView(turn, line.A, c);
    line.ViewB = ToView(turn, line.B, c);
  }
  ++TransformCount;
  SortType = -1;
  NeedsTransform = false;
  PanelsDrawn = 0;
}

t3Dpoint t3DsurfaceDraw::RotateToView(const t3Dpoint& point, const tSolidView& view) {
  return ToView(tViewTurn(view.Angles), point, view.Centre);
}

t3Dpoint t3DsurfaceDraw::RotateFromView(const t3Dpoint& viewPoint, const tSolidView& view) {
  const t3Dpoint d = tViewTurn(view.Angles).FromView(viewPoint);
  return {d.X + view.Centre.X, d.Y + view.Centre.Y, d.Z + view.Centre.Z, viewPoint.ID};
}

void t3DsurfaceDraw::SortElements(std::int32_t sortType) {
  const auto count = static_cast<std::size_t>(NumberElements + 1);
  for (std::size_t i = 0; i < count; ++i) {
    pValueArray[i] = RoundSortKey(SortKey(viewSums_[i], sortType, pValueArray[i]));
    sorting_[i] = {pValueArray[i], static_cast<std::int32_t>(i)};
  }
  // The largest key is drawn first, the furthest from the viewer; equal keys keep the
  // order of definition. The order is total, so any sort gives the same draw order.
  std::sort(sorting_.begin(), sorting_.begin() + static_cast<std::ptrdiff_t>(count),
            [](const tSurfaceSortEntry& a, const tSurfaceSortEntry& b) {
              return a.Key > b.Key || (a.Key == b.Key && a.Index < b.Index);
            });
  for (std::size_t i = 0; i < count; ++i) pPointerArray[i] = sorting_[i].Index;
  ++SortCount;
  SortType = sortType;
}
