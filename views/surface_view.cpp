// Turning the store into view coordinates and ordering its panels back to front.

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "views/surface_store.h"

namespace {

// The three turns of a view with their sines and cosines taken once. Each is a turn of
// a coordinate pair: spin turns (y, z), rotation (x, y) and elevation (x, z), the last
// two the other way round from spin.
class tViewTurn {
public:
  explicit tViewTurn(const tViewAngles& a) : spin_(a.Spin), rotation_(-a.Rotation), elevation_(-a.Elevation) {}

  // A point relative to the centre into view coordinates.
  t3Dpoint ToView(double x, double y, double z, std::int32_t id) const {
    spin_.Apply(y, z);
    rotation_.Apply(x, y);
    elevation_.Apply(x, z);
    return {x, y, z, id};
  }
  // View coordinates back to the point relative to the centre.
  t3Dpoint FromView(const t3Dpoint& v) const {
    double x = v.X, y = v.Y, z = v.Z;
    elevation_.Undo(x, z);
    rotation_.Undo(x, y);
    spin_.Undo(y, z);
    return {x, y, z, v.ID};
  }

private:
  tPairTurn spin_, rotation_, elevation_;
};

t3Dpoint ToView(const tViewTurn& turn, const t3Dpoint& p, const t3Dpoint& c) {
  return turn.ToView(p.X - c.X, p.Y - c.Y, p.Z - c.Z, p.ID);
}

double SortKey(const std::array<t3Dpoint, kPanelPoints>& v, std::int32_t sortType, double previous) {
  const auto sum = [&](double t3Dpoint::*axis) { return v[0].*axis + v[1].*axis + v[2].*axis + v[3].*axis; };
  switch (sortType) {
    case kSortByViewZ: return sum(&t3Dpoint::Z);
    case kSortPlan: return -sum(&t3Dpoint::Z);
    case kSortByViewY: return sum(&t3Dpoint::Y);
    case kSortSide: return -sum(&t3Dpoint::Y);
    case kSortByViewX: return sum(&t3Dpoint::X);
    case kSortRear: return -sum(&t3Dpoint::X);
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
    pPointerArray[i] = static_cast<std::int32_t>(i);
    pValueArray[i] = RoundSortKey(SortKey(Elements[i].View, sortType, pValueArray[i]));
  }
  // The largest key is drawn first, the furthest from the viewer; equal keys keep the
  // order of definition. The order is total, so any sort gives the same draw order.
  const double* keys = pValueArray.data();
  std::sort(pPointerArray.begin(), pPointerArray.begin() + static_cast<std::ptrdiff_t>(count),
            [keys](std::int32_t a, std::int32_t b) { return keys[a] > keys[b] || (keys[a] == keys[b] && a < b); });
  ++SortCount;
  SortType = sortType;
}
