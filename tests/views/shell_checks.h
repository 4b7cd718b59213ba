#pragma once
// Checks of a shell made of store panels: the points of its edges no other panel covers
// (gaps, or the shell's intended openings) and the panels without a mirror image across Y = 0.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "views/surface_store.h"

namespace shell_checks {

struct tEdge {
  t3Dpoint A, B;
  std::int32_t Panel = 0;
};

inline std::string Text(const t3Dpoint& p) {
  return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ", " + std::to_string(p.Z) + ")";
}
inline std::string Text(const tEdge& e) {
  return "panel " + std::to_string(e.Panel) + " " + Text(e.A) + "-" + Text(e.B);
}

inline t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }
inline double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline double Length(const t3Dpoint& a) { return std::sqrt(Dot(a, a)); }

// Distance of p from the segment a-b.
inline double SegmentDistance(const t3Dpoint& p, const t3Dpoint& a, const t3Dpoint& b) {
  const t3Dpoint d = Minus(b, a);
  const double dd = Dot(d, d);
  const double t = dd > 0 ? std::clamp(Dot(Minus(p, a), d) / dd, 0.0, 1.0) : 0.0;
  return Length(Minus(p, {a.X + t * d.X, a.Y + t * d.Y, a.Z + t * d.Z, 0}));
}

// A point of a panel's edge that no other panel's edge passes through.
struct tGap {
  tEdge Edge;
  t3Dpoint At;
};

// The gaps along the edges of panels first..last: the quarter, middle and three-quarter
// points of every edge that lie on no parallel edge of another panel of the range, so
// that a long edge met by several short ones (a T-joint) counts as closed. Edges shorter
// than the tolerance (the tips of triangles) are left out.
inline std::vector<tGap> Gaps(const t3DsurfaceDraw& store, std::int32_t first, std::int32_t last,
                              double tolerance = 1e-6) {
  std::vector<tEdge> edges;
  for (std::int32_t i = first; i <= last; ++i) {
    const auto& p = store.Elements[static_cast<std::size_t>(i)].Points;
    for (int k = 0; k < kPanelCorners; ++k) {
      const t3Dpoint& a = p[static_cast<std::size_t>(k)];
      const t3Dpoint& b = p[static_cast<std::size_t>((k + 1) % kPanelCorners)];
      if (Length(Minus(b, a)) > tolerance) edges.push_back({a, b, i});
    }
  }
  std::vector<tGap> gaps;
  for (const tEdge& e : edges) {
    const t3Dpoint d = Minus(e.B, e.A);
    const double length = Length(d);
    for (const double t : {0.25, 0.5, 0.75}) {
      const t3Dpoint q{e.A.X + t * d.X, e.A.Y + t * d.Y, e.A.Z + t * d.Z, 0};
      const bool covered = std::any_of(edges.begin(), edges.end(), [&](const tEdge& o) {
        if (o.Panel == e.Panel) return false;
        const t3Dpoint od = Minus(o.B, o.A);
        const double cosine = std::fabs(Dot(d, od)) / (length * Length(od));
        return cosine > 1.0 - 1e-9 && SegmentDistance(q, o.A, o.B) < tolerance;
      });
      if (!covered) gaps.push_back({e, q});
    }
  }
  return gaps;
}

// A panel as its corners rounded to 1e-4 in any order, with its colours.
using tPanelKey = std::tuple<std::vector<std::array<long long, 3>>, std::int32_t, std::int32_t>;

inline tPanelKey KeyOf(const t3DsurfaceElement& e, double ySign) {
  std::vector<std::array<long long, 3>> corners;
  for (int k = 0; k < kPanelCorners; ++k) {
    const t3Dpoint& p = e.Points[static_cast<std::size_t>(k)];
    corners.push_back({std::llround(p.X * 1e4), std::llround(ySign * p.Y * 1e4), std::llround(p.Z * 1e4)});
  }
  std::sort(corners.begin(), corners.end());
  return {corners, e.Color1, e.Color2};
}

// Indices of the panels of first..last whose mirror image across Y = 0 (same colours) is
// not among them.
inline std::vector<std::int32_t> PanelsWithoutMirror(const t3DsurfaceDraw& store, std::int32_t first,
                                                     std::int32_t last) {
  std::set<tPanelKey> panels;
  for (std::int32_t i = first; i <= last; ++i) panels.insert(KeyOf(store.Elements[static_cast<std::size_t>(i)], 1.0));
  std::vector<std::int32_t> lonely;
  for (std::int32_t i = first; i <= last; ++i)
    if (!panels.count(KeyOf(store.Elements[static_cast<std::size_t>(i)], -1.0))) lonely.push_back(i);
  return lonely;
}

}  // namespace shell_checks
