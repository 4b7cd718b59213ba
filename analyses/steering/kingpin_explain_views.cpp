/*
 * Paints one view of an explanation that is already worked out and changes nothing in it. The
 * entry function frames the static corner, sets the drawing unit's scales for the chosen view, and
 * draws the tire and then the upright through them; with debug on, a column of numbers for that
 * view follows. The line helpers work in three dimensions and leave the projection to the unit, so
 * its scales have to be set before they run.
 */
#include "analyses/steering/kingpin_explain_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "analyses/steering/steering_pens.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"

namespace steering {

namespace {

using namespace steering_pens;
using platform::Canvas;
constexpr int kSmallestBox = 16;
constexpr double kDeg = 180.0 / std::numbers::pi;

// Sets its own pen and leaves it behind, so later drawing has to choose its pen again.
void Line(const tDrawingUnit& unit, const t3Dpoint& a, const t3Dpoint& b, Color color, int width, Canvas& canvas) {
  Pen(canvas, color, width);
  unit.DrawLine3D(a, b, canvas);
}

// The call is made for the foot it fills in; the distance it returns is dropped.
t3Dpoint Foot(const tKingpinExplanation& x, const t3Dpoint& P) {
  t3Dpoint foot;
  GeoMath::PointToLineDistance(x.AdjB, x.AdjE, P, foot);
  return foot;
}

void Upright(const tDrawingUnit& unit, const tKingpinExplanation& x, Canvas& canvas) {
  const tKingpinCorner& s = x.Static;
  // The static arm points are joined to AdjB and AdjE, not to the static B and E, so the arms end
  // on the adjusted axis.
  Line(unit, s.A, x.AdjB, kRed, 1, canvas);
  Line(unit, s.C, x.AdjB, kBlue, 1, canvas);
  Line(unit, s.D, x.AdjE, kRed, 1, canvas);
  Line(unit, s.F, x.AdjE, kBlue, 1, canvas);
  Line(unit, x.AdjB, x.AdjE, kRed, 3, canvas);
  Line(unit, x.AdjB, x.Adjusted.Ground, kMaroon, 1, canvas);
  // Adding 1 to i, instead of taking 1 from the unsigned size, keeps an empty outline from
  // wrapping round. The first 180 segments are red and the rest maroon.
  for (std::size_t i = 0; i + 1 < x.Outline.size(); ++i)
    Line(unit, x.Outline[i], x.Outline[i + 1], i < 180 ? kRed : kMaroon, 3, canvas);
  Pen(canvas, kBlack, 1);
  unit.DrawPointLabel(x.Steered.Contact, 5, "", canvas);
  // Perpendiculars to the adjusted axis show the arm each point turns on; the static N gets none.
  for (const t3Dpoint& P : {s.H, s.K, x.Steered.H, x.Steered.K, x.Steered.N}) Line(unit, P, Foot(x, P), kBlack, 1, canvas);
  Line(unit, x.Steered.H, s.H, kLime, 3, canvas);
  Line(unit, x.Steered.K, s.K, kLime, 3, canvas);
  Line(unit, x.Steered.N, s.N, kFuchsia, 3, canvas);
}

// Two coordinates of a point by the view's axes (plan X Y, rear Y Z, side X Z).
std::string Pair(const t3Dpoint& p, tExplainView view) {
  switch (view) {
    case tExplainView::Rear: return RealToText10(p.Y) + RealToText10(p.Z);
    case tExplainView::Side: return RealToText10(p.X) + RealToText10(p.Z);
    default: return RealToText10(p.X) + RealToText10(p.Y);
  }
}

t3Dpoint Diff(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

// How far the estimate is from the measured rise, in per cent; N/A without a rise.
std::string Percent(double estimate, double rise) {
  // An estimate of 1.1 for a rise of 1.0 gives 10, and so does -1.1 for -1.0: with equal signs,
  // plus means too large in size whichever way the point moved.
  return std::fabs(rise) > 1e-9 ? RealToText10((estimate - rise) * 100.0 / rise) : "       N/A";
}

void PlanTexts(const tKingpinExplanation& x, Canvas& canvas) {
  const auto T = [&](int y, const std::string& text) { canvas.TextOut(2, y, text); };
  T(25, "Kingpin    " + RealToText10(x.Adjusted.Kingpin));
  T(40, "Caster     " + RealToText10(x.Adjusted.Caster));
  T(60, "Total angle" + RealToText10(x.TotalAngle));
  T(75, "Caster Perp" + RealToText10(x.PlanDir));
  // The first pair is projected from the axis vector, the second split from the total angle by
  // PlanDir.
  T(95, "Kingpin est" + RealToText10(x.KingpinEst1));
  T(110, "Caster est " + RealToText10(x.CasterEst1));
  T(130, "Kingpin est" + RealToText10(x.KingpinEst2));
  T(145, "Caster est " + RealToText10(x.CasterEst2));
  T(180, "TheorySlope" + RealToText10(x.TheorySlope));
  T(200, "Total Angle" + RealToText10(x.TotalAngle));
  T(215, "AxisAngle H" + RealToText10(x.H.AxisAngle) + RealToText10(x.H.RelAngle));
  T(230, "AxisAngle K" + RealToText10(x.K.AxisAngle) + RealToText10(x.K.RelAngle));
  T(245, "AxisAngle N" + RealToText10(x.N.AxisAngle) + RealToText10(x.N.RelAngle));
  T(270, "CursorSteer" + RealToText10(x.Steer) + RealToText10(x.Steered.Redo));
}

void RearTexts(const tKingpinExplanation& x, Canvas& canvas) {
  const auto T = [&](int y, const std::string& text) { canvas.TextOut(2, y, text); };
  const auto P = [](const t3Dpoint& p) { return Pair(p, tExplainView::Rear); };
  T(25, "            Y-Axis Lat    Z-Axis Vert");
  int y = 40;
  // Blocks start at 40 and 105. The Adjust row holds the static point, so diff is the move made by
  // the steer.
  for (const auto& [name, e, P0] : {std::tuple{"Hub Cen", &x.H, &x.Static.H}, std::tuple{"Hub Ext", &x.K, &x.Static.K}}) {
    T(y, name + P(e->Steered));
    T(y + 15, "Adjust " + P(*P0));
    T(y + 30, "diff is" + P(Diff(e->Steered, *P0)));
    // Sin stays from the last steer that moved the point fore-aft by more than 0.001, while diff
    // belongs to the present one.
    T(y + 45, "Slope/X" + RealToText10(e->Sin) + RealToText10(-std::asin(e->Sin) * kDeg) + " degrees");
    y += 65;
  }
  // Locked is N of the steered upright; Contact is that upright's own contact point, held
  // separately.
  T(170, "Locked " + P(x.Steered.N));
  T(185, "Contact" + P(x.Steered.Contact));
}

void SideTexts(const tKingpinExplanation& x, Canvas& canvas) {
  const auto T = [&](int y, const std::string& text) { canvas.TextOut(2, y, text); };
  const auto P = [](const t3Dpoint& p) { return Pair(p, tExplainView::Side); };
  // Without fore-aft movement the row stays blank, as the quotient needs dX. A dX of 10 with a dZ
  // of 1 prints 0.1 and -5.71.
  const auto slope = [&](int y, const t3Dpoint& d) {
    if (std::fabs(d.X) > 0.001)
      T(y, "dZ / dX" + RealToText10(d.Z / d.X) + RealToText10(std::atan(-d.Z / d.X) * kDeg) + " degrees");
  };
  T(25, "       X-Axis Fore-Aft    Z-Axis Vert");
  for (const auto& [name, e, P0, y] : {std::tuple{"Hub Cen", &x.H, &x.Static.H, 40},
                                       std::tuple{"Hub Ext", &x.K, &x.Static.K, 140},
                                       std::tuple{"Locked ", &x.N, &x.Static.N, 240}}) {
    const t3Dpoint d = Diff(e->Steered, *P0);
    // N shows its distance from the static axis, H and K theirs from the adjusted axis.
    const double dist = e == &x.N ? e->Dist : e->SteerDist;
    T(y, name + P(e->Steered));
    T(y + 15, "Static " + P(*P0));
    T(y + 30, "diff is" + P(d));
    slope(y + 45, d);
    // Theory rests on the toe Steer and Th-Move on the angle Redo; each ends with its difference
    // from the measured dZ in per cent.
    T(y + 60, "Theory " + RealToText10(dist) + RealToText10(e->AxisAngle) + RealToText10(e->RelAngle) +
                  RealToText10(e->SlopeTheory) + RealToText10(e->TheoryMove) + Percent(e->TheoryMove, d.Z));
    T(y + 75, "Th-Move" + RealToText10(dist) + RealToText10(e->Travel) + RealToText10(e->Arc) +
                  RealToText10(e->TheoryRaw) + Percent(e->TheoryRaw, d.Z));
  }
  const t3Dpoint d = Diff(x.Steered.Contact, x.Static.N);
  T(340, "Contact" + P(x.Steered.Contact));
  T(355, "Static " + P(x.Static.N));
  T(370, "diff is" + P(d));
  slope(385, d);
}

}  // namespace

void DrawKingpinExplanation(const tKingpinExplanation& x, tExplainView view, bool debug, bool metric,
                            Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  const tKingpinCorner& s = x.Static;
  const double R = x.TireRadius;
  // The start values are reversed extremes, so the first point replaces both.
  t3Dpoint lo{1e300, 1e300, 1e300, 0}, hi{-1e300, -1e300, -1e300, 0};
  const t3Dpoint top{s.N.X, s.N.Y, s.N.Z + 2.0 * R, 0};
  // Only static points and tire sizes go in, so the scale stays put while the steer changes. A
  // radius of 300 makes room for a tire 600 long and 600 high.
  for (const t3Dpoint& p : {s.N, s.H, s.B, s.E, s.A, s.C, s.D, s.F, top, t3Dpoint{top.X + R, top.Y, top.Z, 0},
                            t3Dpoint{top.X - R, top.Y, top.Z, 0},
                            t3Dpoint{s.N.X, s.N.Y - 2.0 / 3.0 * x.RimWidth, s.N.Z, 0}}) {
    lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z), 0};
    hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z), 0};
  }
  canvas.brush = {kWhite};
  Pen(canvas, kBlack, 1);
  tDrawingUnit unit;
  unit.Init(metric);
  tViewLayout layout;
  layout.Caption = view == tExplainView::Plan ? "Plan View" : view == tExplainView::Rear ? "Rear View" : "Side View";
  layout.X0 = 0.5 * (lo.X + hi.X), layout.Y0 = 0.5 * (lo.Y + hi.Y), layout.Z0 = 0.5 * (lo.Z + hi.Z);
  layout.SpanWidth = view == tExplainView::Rear ? hi.Y - lo.Y : hi.X - lo.X;
  layout.SpanHeight = view == tExplainView::Plan ? hi.Y - lo.Y : hi.Z - lo.Z;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  switch (view) {
    case tExplainView::Plan:
      unit.SetPlanScales(layout, canvas);
      unit.DrawPlanTire({x.ContactIn, x.ToeSetting, 2.0 * R, x.RimWidth, !x.Right, true}, canvas);
      break;
    case tExplainView::Rear:
      unit.SetRearScales(layout, canvas);
      // The camber changes sign for the left side.
      unit.DrawRearTire({x.ContactIn, x.Right ? x.CamberIn : -x.CamberIn, 2.0 * R, x.RimWidth, false, true}, canvas);
      break;
    case tExplainView::Side:
      unit.SetSideScales(layout, canvas);
      unit.DrawSideTire(canvas, s.H.X, s.H.Y, s.H.Z, R);
      break;
  }
  // Drawn after the tire, so that these lines lie over it.
  Upright(unit, x, canvas);
  Pen(canvas, kBlack, 1);
  if (!debug) return;
  canvas.font.color = kBlack;
  if (view == tExplainView::Plan) PlanTexts(x, canvas);
  else if (view == tExplainView::Rear) RearTexts(x, canvas);
  else SideTexts(x, canvas);
}

}  // namespace steering
