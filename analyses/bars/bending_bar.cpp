/*
 * Compares a bar's ends at the solved position with where links of fixed length would hold them,
 * and draws the bend that results. AnalyseBendingBar loads both sides, places P and then Q on
 * each, and takes the lengths and the deflection from them. It returns early, with Problem set and
 * Drawable false, when a step has nothing to work on. The public draw functions check Drawable and
 * hand over to DrawView, which sets the scales of the chosen view and then draws the same lines in
 * either.
 */
#include "analyses/bars/bending_bar.h"

#include <algorithm>

#include "analyses/bars/bar_points.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/member_force_run.h"
#include "suspension/member_point_numbers.h"
#include "suspension/solved_values.h"

namespace bars {
namespace {

constexpr int kLeft = 100;
constexpr double kMark = -99.0;
// Below this a length is no length: the bar end cannot be placed along it.
constexpr double kNoLength = 1e-9;

const platform::Color kRed{255, 0, 0}, kBlue{0, 0, 255};

// t is a share of the vector from-to, not a length: 0.5 adds half of it, and a value above 1 goes
// past its end.
t3Dpoint Plus(const t3Dpoint& a, double t, const t3Dpoint& from, const t3Dpoint& to) {
  return {a.X + t * (to.X - from.X), a.Y + t * (to.Y - from.Y), a.Z + t * (to.Z - from.Z), -1};
}

// Left design points need mirroring and solved ones do not, hence the two readers. A positive
// Difference means the solved points lie further apart than the design link is long.
tBendingSide LoadSide(const TSuspensionGeometryRecord& g, int offset) {
  tBendingSide s;
  s.StaticCrank = TrueDesignPoint(g, member_points::kPotenLower + offset);
  s.StaticBar = TrueDesignPoint(g, member_points::kPotenUpper + offset);
  s.DynamicCrank = RecordPoint(g, member_points::kPotenLower + offset);
  s.DynamicBar = RecordPoint(g, member_points::kPotenUpper + offset);
  s.StaticLength = GeoMath::PointDistance(s.StaticCrank, s.StaticBar);
  s.DynamicLength = GeoMath::PointDistance(s.DynamicCrank, s.DynamicBar);
  s.Difference = s.DynamicLength - s.StaticLength;
  return s;
}

void DrawLine(tDrawingUnit& u, platform::Canvas& c, platform::Color color, int width, const t3Dpoint& a,
              const t3Dpoint& b) {
  SetBarPen(c, color, width);
  u.DrawLine3D(a, b, c);
}

// Each half of the bent bar leaves M along the undeflected bar and ends at its Q.
void DrawBentHalf(tDrawingUnit& u, platform::Canvas& c, const t3Dpoint& m, const t3Dpoint& end, const t3Dpoint& q) {
  t3Dpoint last = m;
  // Each point is m + t(end - m) + t squared times (q - end), a parabola in ten chords. The
  // squared term is negligible near m, which keeps the start along the bar; t = 0.5 takes a
  // quarter of the offset from end to q and t = 1 the whole of it.
  for (int k = 1; k <= 10; ++k) {
    const double t = 0.1 * k;
    const t3Dpoint a = Plus(m, t, m, end), b = Plus(m, t, m, q);
    const t3Dpoint next = Plus(a, t, a, b);
    u.DrawLine3D(last, next, c);
    last = next;
  }
}

enum class tBendingView { Rear, Plan };

void DrawView(const tBendingBar& bar, tBendingView view, double multiple, tDrawingUnit& u, platform::Canvas& c) {
  const int W = c.Width(), H = c.Height();
  c.pen = {};
  c.brush = {};
  c.Rectangle({0, 0, W, H});
  tViewLayout layout;
  layout.n = 1;
  layout.Area = {0, 0, W, H};
  layout.ScalePercent = multiple;
  layout.CentreLine = true;
  layout.X0 = 0.5 * (bar.Min.X + bar.Max.X);
  layout.Y0 = 0.5 * (bar.Min.Y + bar.Max.Y);
  layout.Z0 = 0.5 * (bar.Min.Z + bar.Max.Z);
  layout.SpanWidth = bar.Max.Y - bar.Min.Y;
  if (view == tBendingView::Rear) {
    layout.Caption = "Rear view";
    layout.SpanHeight = bar.Max.Z - bar.Min.Z;
    u.SetRearScales(layout, c);
  } else {
    layout.Caption = "Plan view";
    layout.SpanHeight = bar.Max.X - bar.Min.X;
    u.SetPlanScales(layout, c);
  }
  const platform::Color black = platform::colors::Black;
  const tBendingSide& r = bar.Right;
  const tBendingSide& l = bar.Left;
  DrawLine(u, c, black, 1, r.StaticCrank, r.StaticBar);
  DrawLine(u, c, black, 1, l.StaticCrank, l.StaticBar);
  DrawLine(u, c, black, 1, r.StaticBar, l.StaticBar);
  DrawLine(u, c, kRed, 1, r.DynamicCrank, r.DynamicBar);
  DrawLine(u, c, kRed, 1, l.DynamicCrank, l.DynamicBar);
  DrawLine(u, c, kRed, 1, r.DynamicBar, l.DynamicBar);
  // The gap from P to the solved bar end equals the size of Difference, the link's change of
  // length.
  DrawLine(u, c, kRed, 1, r.P, r.DynamicBar);
  DrawLine(u, c, kRed, 1, l.P, l.DynamicBar);
  DrawLine(u, c, kRed, 3, r.Q, r.DynamicBar);
  DrawLine(u, c, kRed, 3, l.Q, l.DynamicBar);
  c.pen.color = kBlue;
  c.pen.width = 3;
  DrawBentHalf(u, c, bar.M, r.DynamicBar, r.Q);
  DrawBentHalf(u, c, bar.M, l.DynamicBar, l.Q);
  c.pen = {};
  const int h = c.TextHeight("X") + 4;
  c.TextOut(2, h, "Bar length " + RealToText10(bar.BarLength));
  c.TextOut(2, 2 * h, "Deflection " + RealToText10(bar.Deflection));
  c.TextOut(2, 3 * h,
            "Bar Verify " + RealToText10(bar.VerifyLength) +
                (view == tBendingView::Plan ? RealToText10(bar.VerifySum) : std::string()));
}

}  // namespace

tBendingBar AnalyseBendingBar(const TSuspensionGeometryRecord& g) {
  tBendingBar bar;
  bar.Right = LoadSide(g, 0);
  bar.Left = LoadSide(g, kLeft);
  tBendingSide& r = bar.Right;
  tBendingSide& l = bar.Left;
  // The bar joins both cranks: a side that did not close leaves its own figures N/A and
  // the bar unplaced.
  const tSolvedPosition solved(g);
  if (!solved.BothClosed()) {
    for (const bool right : {true, false}) {
      // A side that closed keeps its own figures for the panels; M, the bar lengths and the
      // deflection stay at their defaults.
      if (solved.Closed(right)) continue;
      tBendingSide& side = right ? r : l;
      side.DynamicCrank = side.DynamicBar = {kMark, kMark, kMark, -1};
      side.DynamicLength = side.Difference = kMark;
    }
    bar.Problem = solved.NotClosedLine(!solved.Closed(true));
    return bar;
  }
  bar.M = Plus(r.DynamicBar, 0.5, r.DynamicBar, l.DynamicBar);
  // A design length, while M comes from the solved ends: the bar is taken to keep its length as it
  // bends.
  bar.HalfSpan = 0.5 * GeoMath::PointDistance(r.StaticBar, l.StaticBar);
  bar.BarLength = GeoMath::PointDistance(r.DynamicBar, l.DynamicBar);
  bar.Min = bar.Max = r.StaticCrank;
  for (const t3Dpoint* p : {&r.StaticBar, &r.DynamicCrank, &r.DynamicBar, &l.StaticCrank, &l.StaticBar,
                            &l.DynamicCrank, &l.DynamicBar})
    WidenBox(bar.Min, bar.Max, *p);

  for (auto [side, name] : {std::pair{&r, "right"}, {&l, "left"}}) {
    if (side->DynamicLength < kNoLength) {
      bar.Problem = std::string("The ") + name +
                    " link of the bending bar has no length at the solved position: the bar is not placed.";
      return bar;
    }
    // Keeps the link's solved direction but gives it its design length: 200 by design and 250
    // solved make a factor of 0.8, so P stands 200 from the crank. The check above keeps a
    // near-zero length out of this division, and the one below does the same for Q.
    side->P = Plus(side->DynamicCrank, side->StaticLength / side->DynamicLength, side->DynamicCrank, side->DynamicBar);
    if (GeoMath::PointDistance(side->P, bar.M) < kNoLength) {
      bar.Problem = std::string("The bending bar's centre lies on its ") + name +
                    " link end: the bar's bend has no direction.";
      return bar;
    }
  }
  // With a half span of 500 and P 480 from M the factor is about 1.042, which puts Q 500 from M.
  for (tBendingSide* side : {&r, &l})
    side->Q = Plus(bar.M, bar.HalfSpan / GeoMath::PointDistance(side->P, bar.M), bar.M, side->P);
  bar.VerifyLength = GeoMath::PointDistance(r.P, l.P);
  // Both Q stand HalfSpan from M, so the sum checks their placing: it comes to the design distance
  // of the bar ends.
  bar.VerifySum = GeoMath::PointDistance(r.Q, bar.M) + GeoMath::PointDistance(l.Q, bar.M);
  t3Dpoint foot;
  // If both P lie 10 above a level bar through M, this gives 10. The foot is not used.
  bar.Deflection = GeoMath::PointToLineDistance(r.P, l.P, bar.M, foot);
  bar.Drawable = true;
  return bar;
}

void DrawBendingRearView(const tBendingBar& bar, double multiple, tDrawingUnit& unit, platform::Canvas& canvas) {
  if (bar.Drawable) DrawView(bar, tBendingView::Rear, multiple, unit, canvas);
}
void DrawBendingPlanView(const tBendingBar& bar, double multiple, tDrawingUnit& unit, platform::Canvas& canvas) {
  if (bar.Drawable) DrawView(bar, tBendingView::Plan, multiple, unit, canvas);
}

}  // namespace bars
