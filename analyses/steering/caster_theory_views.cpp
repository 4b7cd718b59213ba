/*
 * Paints a caster analysis in three ways: from above, from the side, and as a graph over the steer
 * sweep. The analysis is only read, so it must have been run before and is left unchanged. In the
 * plan and side views Start sets the scales before anything is drawn through the unit, black shows
 * the upright at the current toe and red the steered one. Pen and font colours stay on the canvas
 * between calls, so each helper's pen holds until the next Pen call. The sweep's paths and graph
 * appear only once SweepMade is set.
 */
#include "analyses/steering/caster_theory_views.h"

#include <cmath>
#include <numbers>
#include <string>

#include "analyses/steering/steering_pens.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "views/graph_axes.h"

namespace steering {

namespace {

using namespace steering_pens;
using platform::Canvas;
constexpr int kSmallestBox = 16;
constexpr double kRad = std::numbers::pi / 180.0;

// Gives the unit its units and scales, so it must run before any drawing through the unit. The
// span is the same both ways and the area is the whole canvas.
void Start(tDrawingUnit& unit, bool plan, const t3Dpoint& centre, double span, bool metric, double multiple,
           Canvas& canvas) {
  canvas.brush = {kWhite};
  Pen(canvas, kBlack, 1);
  unit.Init(metric);
  tViewLayout layout;
  layout.Caption = plan ? "Plan View" : "Side View";
  layout.X0 = centre.X, layout.Y0 = centre.Y, layout.Z0 = centre.Z;
  layout.SpanWidth = layout.SpanHeight = span;
  layout.ScalePercent = multiple;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  if (plan) unit.SetPlanScales(layout, canvas);
  else unit.SetSideScales(layout, canvas);
}

// Leaves its colour and width on the canvas, so a caller sets its own pen before the next line.
void Joints(const tDrawingUnit& unit, const t3Dpoint& B, const t3Dpoint& E, Color color, int width, Canvas& canvas) {
  Pen(canvas, color, width);
  unit.DrawLine3D(B, E, canvas);
  unit.DrawPoint(canvas, B.X, B.Y, B.Z);
  unit.DrawPoint(canvas, E.X, E.Y, E.Z);
}

void Label(Canvas& canvas, Color color, int line, const std::string& text) {
  canvas.font.color = color;
  canvas.TextOut(2, line * (canvas.TextHeight(text) + 4), text);
  canvas.font.color = kBlack;
}

// Where the axis re-posed in the tire plane meets the ground of the static contact.
t3Dpoint Ground(const tCasterTheory& c) { return {c.TirePlane.GroundX, c.TirePlane.GroundY, c.StaticC.Z, 0}; }

// The solved hub centre (red) and contact (blue) from one steer offset to the next.
void SweepPaths(const tDrawingUnit& unit, const tCasterTheory& c, int width, Canvas& canvas) {
  if (!c.SweepMade) return;
  // Each step joins an offset to the next, so the loop stops one short of the end: 61 entries make
  // 60 segments.
  for (int a = -tCasterTheory::kSweepEnd; a < tCasterTheory::kSweepEnd; ++a) {
    Pen(canvas, kRed, width);
    unit.DrawLine3D(c.Entry(a).H, c.Entry(a + 1).H, canvas);
    Pen(canvas, kBlue, width);
    unit.DrawLine3D(c.Entry(a).Contact, c.Entry(a + 1).Contact, canvas);
  }
}

}  // namespace

void DrawCasterPlan(const tCasterTheory& c, bool right, bool metric, double multiple, Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  const double R = c.TireRadius;
  const t3Dpoint &B = c.CurrentB, &E = c.CurrentE;
  tDrawingUnit unit;
  // Centred midway between the current ball joints, with room for 2.5 tire radii.
  Start(unit, true, {0.5 * (B.X + E.X), 0.5 * (B.Y + E.Y), 0.0, 0}, 2.5 * R, metric, multiple, canvas);
  // The view's caption takes the top left; the front is named at the top right, the rear below.
  canvas.TextOut(canvas.Width() - canvas.TextWidth("Front") - 2, 2, "Front");
  canvas.TextOut(2, canvas.Height() - canvas.TextHeight("Rear") - 2, "Rear");
  // The -99 of a degenerate hub axis is a mark, not an angle; the tire is drawn straight ahead
  // instead of turned by it.
  const double toe = c.CurrentToe == -99.0 ? 0.0 : c.CurrentToe;
  const tCasterSolution& s = c.Solution;
  const double steered = s.SolveToesteer == -99.0 ? 0.0 : s.SolveToesteer;
  Pen(canvas, kBlack, 1);
  unit.DrawPlanTire({c.StaticC, toe, 2.0 * R, c.RimWidth, !right}, canvas);
  // The steered tire stands on its own solved contact, so the shift of the contact under steer
  // shows against the first tire.
  unit.DrawPlanTire({s.Contact, steered, 2.0 * R, c.RimWidth, !right, true}, canvas);
  Joints(unit, B, E, kBlack, 3, canvas);
  Label(canvas, kBlack, 1, "Span " + RealToTrimmedText10(c.TirePlaneSpan));
  Pen(canvas, kBlack, 1);
  unit.DrawLine3D(B, Ground(c), canvas);
  // Each joint's arm across the tire, and the same arm turned by the steered toe.
  const double side = right ? 1.0 : -1.0, Yr = c.CurrentC.Y - side * R, t = steered * kRad;
  for (const t3Dpoint& P : {B, E}) {
    Pen(canvas, kBlack, 1, platform::PenStyle::Dot);
    unit.DrawLine3D(P, {P.X, Yr, P.Z, 0}, canvas);
    Pen(canvas, kRed, 1);
    // The turned arm keeps its length. On the right side a joint at Y 30 with Yr 18 has an arm of
    // 12; at 30 degrees of toe its end lies 6 further along X and at Y 30 - 10.39 = 19.61.
    unit.DrawLine3D(P, {P.X + side * std::sin(t) * (P.Y - Yr), P.Y - std::cos(t) * (P.Y - Yr), P.Z, 0}, canvas);
  }
  Label(canvas, kRed, 2, "Span " + RealToTrimmedText10(c.UnsteeredSpan));
  SweepPaths(unit, c, 1, canvas);
  Pen(canvas, kBlack, 1);
}

void DrawCasterSide(const tCasterTheory& c, bool metric, double multiple, Canvas& canvas) {
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  const t3Dpoint& C = c.StaticC;
  const double R = c.TireRadius;
  tDrawingUnit unit;
  // Centred on the static contact, which puts the ground line through the middle of the view.
  Start(unit, false, C, 2.5 * R, metric, multiple, canvas);
  Pen(canvas, kBlack, 1);
  // The wheel centre is one radius above the contact, so the circle rests on the ground line.
  unit.DrawSideTire(canvas, C.X, C.Y, C.Z + R, R);
  Joints(unit, c.CurrentB, c.CurrentE, kBlack, 3, canvas);
  // Black gives the caster of the re-posed axis at the current toe; the red label below gives the
  // un-steered caster at the last steer, and the two can be compared.
  Label(canvas, kBlack, 1, "Caster " + RealToTrimmedText10(c.TirePlane.Caster));
  Pen(canvas, kBlack, 1);
  unit.DrawLine3D(c.CurrentB, Ground(c), canvas);
  const tCasterSolution& s = c.Solution;
  Joints(unit, s.B, s.E, kRed, 5, canvas);
  Label(canvas, kRed, 2, "Caster " + RealToTrimmedText10(c.UnsteeredCaster));
  Pen(canvas, kRed, 1);
  // Y is borrowed from the current joint, as a side view shows only X and Z.
  unit.DrawLine3D({s.B.X, c.CurrentB.Y, s.B.Z, 0}, Ground(c), canvas);
  Pen(canvas, kBlack, 2);
  unit.DrawLine3D({C.X - R, C.Y, C.Z, 0}, {C.X + R, C.Y, C.Z, 0}, canvas);
  SweepPaths(unit, c, 3, canvas);
  const int bottom = canvas.Height() - canvas.TextHeight("Rear") - 2;
  canvas.font.color = kBlack;
  canvas.TextOut(2, bottom, "Rear");
  canvas.TextOut(canvas.Width() - canvas.TextWidth("Front") - 2, bottom, "Front");
  Pen(canvas, kBlack, 1);
}

void DrawCasterSweep(const tCasterTheory& c, bool metric, Canvas& canvas) {
  if (!c.SweepMade || canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  canvas.brush = {kWhite};
  Pen(canvas, kBlack, 1);
  tDrawingUnit d;
  d.Init(metric);
  const double end = tCasterTheory::kSweepEnd;
  // Steer runs along X in degrees with a tick every 5. The Y range of 0.2 serves radians, sines
  // and camber rates alike; as a caster angle it is about 11.5 degrees.
  const tDataAxis x{-end, end, -end, end, 5.0}, y{-0.2, 0.2, -0.2, 0.2, 0.05};
  // The inverse of the estimate made from the secant: a caster of 5.74 degrees should go with a
  // camber rate near -0.1, so this value stands beside the derivative in the legend.
  const double sine = -std::sin(c.UnsteeredCaster * kRad);
  // The legend names as many of its values as the box's width holds, in this order.
  std::string legend;
  for (const std::string& part : {"Steer " + RealToTrimmedText10(c.LastSteerOffset), "sin " + RealToTrimmedText15(sine),
                                  "deriv " + RealToTrimmedText15(c.CamberDerivative)}) {
    const std::string longer = legend.empty() ? part : legend + "  " + part;
    // Stops at the first value that does not fit, even if a shorter one follows, so the legend is
    // never shown with a gap.
    if (canvas.TextWidth(longer) + 4 > canvas.Width()) break;
    legend = longer;
  }
  d.SetDataScales(1, "Caster", TicksInsideBox(x, canvas.Width(), canvas), y, y, "Deriv", y, "Sin", 1, legend, canvas.Width(), canvas.Height(), canvas);
  // In radians, so that the caster and its sine share one scale; for small angles the blue curve
  // is nearly the black one mirrored about zero.
  const auto caster = [&](int a) { return c.Entry(a).Caster * kRad; };
  for (int a = -tCasterTheory::kSweepEnd; a < tCasterTheory::kSweepEnd; ++a) {
    Pen(canvas, kBlack, 5);
    d.DrawPanelLine(1, canvas, a, caster(a), a + 1, caster(a + 1));
    Pen(canvas, kBlue, 5);
    d.DrawPanelLine(1, canvas, a, -std::sin(caster(a)), a + 1, -std::sin(caster(a + 1)));
  }
  Pen(canvas, kRed, 3);
  // CamberRate reads the entries on both sides, so it exists from -29 to 29 only. The last step
  // starts at 28 and reads up to entry 30.
  for (int a = 1 - tCasterTheory::kSweepEnd; a < tCasterTheory::kSweepEnd - 1; ++a)
    d.DrawPanelLine(1, canvas, a, c.CamberRate(a), a + 1, c.CamberRate(a + 1));
  Pen(canvas, kBlack, 5);
  // The markers show the un-steered caster and its negative sine at the last steer offset, which
  // Sweep puts back after its run.
  const double at = c.LastSteerOffset, rad = c.UnsteeredCaster * kRad;
  d.DrawPanelMarker(1, canvas, at, rad);
  d.DrawPanelMarker(1, canvas, at, -std::sin(rad));
  Pen(canvas, kBlack, 1);
}

}  // namespace steering
