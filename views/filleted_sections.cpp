/*
 * Turns the corners of shell cross-sections into rounded bands of panels. The section and cap
 * functions read placed points from a part and pass one corner at a time to CreateSurfaceEdge,
 * which builds a curve on each of the two sections and joins them with flat and arc panels. A cap
 * is the same work with the second section shrunk to one point.
 */
#include "views/filleted_sections.h"

#include <algorithm>
#include <vector>

#include "body/attach_points.h"

using namespace attach_points;

namespace {

// The point at distance t from the corner toward its neighbour; a side too short to
// measure (the apex of a cap) gives the neighbour itself.
t3Dpoint Setback(const t3Dpoint& corner, const t3Dpoint& neighbour, double t) {
  const double side = Distance(neighbour, corner);
  // The guard also avoids dividing by a zero length. Otherwise the step is a fraction of the side:
  // t = 1 on a side of 10 goes a tenth of the way.
  if (side <= 0.001) return neighbour;
  return corner + (t / side) * (neighbour - corner);
}

// The quadratic from the setback on the first side (u = 1) to the one on the second
// (u = 0), bulging toward the corner: at u = 0.5 a quarter of the way from the chord's
// middle to the corner.
class tFilletCurve {
public:
  tFilletCurve(const t3Dpoint& before, const t3Dpoint& corner, const t3Dpoint& after, double t)
      : first_(Setback(corner, before, t)), second_(Setback(corner, after, t)),
        bulge_(corner - 0.5 * (first_ + second_)) {}
  // The bulge term vanishes at u = 0 and u = 1, so the arc meets the flat bands exactly. With the
  // corner at (0, 0) and setbacks (1, 0) and (0, 1), the bulge is (-0.5, -0.5) and u = 0.5 gives
  // (0.375, 0.375).
  t3Dpoint At(double u) const { return u * first_ + (1.0 - u) * second_ + (u * (1.0 - u)) * bulge_; }
  const t3Dpoint& First() const { return first_; }
  const t3Dpoint& Second() const { return second_; }

private:
  // Members are initialised in this order, and bulge_ is computed from the other two, so it must
  // stay last.
  t3Dpoint first_, second_, bulge_;
};

t3Dpoint PlacedPoint(const t3Dpart& part, std::int32_t n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

}  // namespace

void CreateSurfaceEdge(const tFilletCorner& c, const tFilletStyle& style, t3DsurfaceDraw& store) {
  const double t = style.Radius;
  const tFilletCurve a(c.A0, c.A1, c.A2, t), b(c.B0, c.B1, c.B2, t);
  t3DpanelDefinition band;
  // All panels of the corner share this reference point, the middle of the diagonal from A0 to B2.
  band.Inner = band.Centre = 0.5 * (c.A0 + c.B2);
  band.ComputePlanePoint = true;
  band.DrawOption = kDrawAlways;
  band.IDsurface = "Edge";
  band.Color1 = style.Color1;
  band.Color2 = style.Color2;
  const auto flat = [&](const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& p3, const t3Dpoint& p4) {
    band.Corners = {p1, p2, p3, p4};
    if (style.Split > 0)
      store.DefineMultiElement(band, 2, 2);
    else
      store.DefineElement(band);
  };
  flat(c.FromMiddle ? 0.5 * (c.A0 + c.A1) : c.A0, a.First(), b.First(), c.FromMiddle ? 0.5 * (c.B0 + c.B1) : c.B0);
  const std::int32_t n = style.ArcSteps;
  // The arc runs from the second setback back to the first, since u = 0 is the second. With 4
  // steps the first panel covers u = 0 to 0.25. Zero steps draw no arc and divide nothing.
  for (std::int32_t i = 1; i <= n; ++i) {
    const double u0 = static_cast<double>(i - 1) / n, u1 = static_cast<double>(i) / n;
    band.Corners = {a.At(u0), a.At(u1), b.At(u1), b.At(u0)};
    store.DefineElement(band);
  }
  flat(c.ToMiddle ? 0.5 * (c.A2 + c.A1) : c.A2, a.Second(), b.Second(), c.ToMiddle ? 0.5 * (c.B2 + c.B1) : c.B2);
}

void CreateSurfaceEdgeSections(const t3Dpart& part, std::int32_t firstSection, std::int32_t lastSection,
                               std::int32_t h, std::int32_t g, const tFilletStyle& style, t3DsurfaceDraw& store) {
  std::vector<t3Dpoint> A(static_cast<std::size_t>(std::max(g, 0))), B(A.size());
  for (std::int32_t s = firstSection; s <= lastSection; ++s) {
    // Section s + 1 is read too, so the part must hold points up to h + g (lastSection + 2) - 1.
    // With h = 3, g = 5 and s = 0, A takes points 3 to 7 and B takes 8 to 12.
    for (std::int32_t k = 0; k < g; ++k) {
      A[static_cast<std::size_t>(k)] = PlacedPoint(part, h + g * s + k);
      B[static_cast<std::size_t>(k)] = PlacedPoint(part, h + g * (s + 1) + k);
    }
    // With g = 4, corner 1 runs from its end point to the middle of side 1-2, and corner 2 from
    // that middle to the last point. Fewer than 3 points give no bands.
    for (std::int32_t i = 1; i <= g - 2; ++i) {
      const auto k = static_cast<std::size_t>(i);
      CreateSurfaceEdge({A[k - 1], A[k], A[k + 1], B[k - 1], B[k], B[k + 1], i >= 2, i < g - 2}, style, store);
    }
  }
}

void CreateSurfaceEdgeCap(const t3Dpart& part, std::int32_t apex, std::int32_t h, std::int32_t g,
                          const tFilletStyle& style, t3DsurfaceDraw& store) {
  const t3Dpoint top = PlacedPoint(part, apex);
  tFilletStyle fan = style;
  fan.Split = 0;
  for (std::int32_t i = 1; i <= g - 2; ++i) {
    const t3Dpoint a0 = PlacedPoint(part, h + i - 1), a1 = PlacedPoint(part, h + i), a2 = PlacedPoint(part, h + i + 1);
    // With the apex given three times, both setbacks on that side return the apex and the bulge is
    // zero, so every point of the second curve is the apex.
    CreateSurfaceEdge({a0, a1, a2, top, top, top, i >= 2, i < g - 2}, fan, store);
  }
}
