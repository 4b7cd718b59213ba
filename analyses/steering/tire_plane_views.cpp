/*
 * Paints a finished tTirePlaneResult and computes no steering geometry of its own. Both views
 * return early on a small canvas or an unformed tire plane column, then call Start, which sets up
 * the canvas and scales that the later DrawLine3D and DrawPoint calls rely on. Axis and Label are
 * shared by the two views, with black for the tire plane column. The spinning column is optional
 * and is skipped when it was not formed.
 */
#include "analyses/steering/tire_plane_views.h"

#include <cmath>
#include <numbers>

#include "analyses/steering/steering_pens.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"

namespace steering {

namespace {

using namespace steering_pens;
using platform::Canvas;
constexpr int kSmallestBox = 16;

// A white box with a black frame and the view's scales, the point at its centre.
void Start(tDrawingUnit& unit, bool plan, const t3Dpoint& centre, double span, bool metric, double multiple,
           Canvas& canvas) {
  canvas.brush = {kWhite};
  Pen(canvas, kBlack, 1);
  // The scales are set from the canvas size and the layout, so this has to run before anything is
  // drawn through the unit. Init comes first because it takes the unit system the view is drawn
  // in.
  unit.Init(metric);
  tViewLayout layout;
  layout.Caption = "Tire Plane";
  layout.X0 = centre.X, layout.Y0 = centre.Y, layout.Z0 = centre.Z;
  layout.SpanWidth = layout.SpanHeight = span;
  layout.ScalePercent = multiple;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  if (plan) unit.SetPlanScales(layout, canvas);
  else unit.SetSideScales(layout, canvas);
}

// The axis stores its ground point as X and Y alone; the height it was measured at comes back in
// here, so h must be the contact height of the same result.
t3Dpoint GroundOf(const tTirePlaneColumn& c, double h) { return {c.Axis.GroundX, c.Axis.GroundY, h, 0}; }

// Thick between the joints, thin from the lower joint down to the ground, so the real part and its
// extension can be told apart.
void Axis(const tDrawingUnit& unit, const tTirePlaneColumn& c, Color color, double h, Canvas& canvas) {
  Pen(canvas, color, 3);
  unit.DrawLine3D(c.B, c.E, canvas);
  unit.DrawPoint(canvas, c.B.X, c.B.Y, c.B.Z);
  unit.DrawPoint(canvas, c.E.X, c.E.Y, c.E.Z);
  Pen(canvas, color, 1);
  unit.DrawLine3D(c.B, GroundOf(c, h), canvas);
}

void Label(Canvas& canvas, Color color, int line, const std::string& text) {
  canvas.font.color = color;
  canvas.TextOut(2, line * (canvas.TextHeight(text) + 4), text);
  canvas.font.color = kBlack;
}

}  // namespace

void DrawTirePlanePlan(const tTirePlaneResult& r, bool metric, double multiple, Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox || !r.TirePlane.Formed) return;
  const tTirePlaneColumn& t = r.TirePlane;
  // -99 marks a degenerate hub axis, not an angle; drawn as it stands it would turn the tire
  // almost sideways, so it becomes zero toe.
  const double R = r.TireRadius, toe = r.Toe == -99.0 ? 0.0 : r.Toe;
  tDrawingUnit unit;
  Start(unit, true, {0.5 * (t.B.X + t.E.X), 0.5 * (t.B.Y + t.E.Y), 0.0, 0}, 2.0 * R, metric, multiple, canvas);
  // The caption and the spans take the top left.
  canvas.TextOut(canvas.Width() - canvas.TextWidth("Front") - 2, 2, "Front");
  canvas.TextOut(2, canvas.Height() - canvas.TextHeight("Rear") - 2, "Rear");
  Pen(canvas, kBlack, 1);
  unit.DrawPlanTire({r.StaticContact, toe, 2.0 * R, r.RimWidth, !r.Right}, canvas);
  const double h = r.StaticContact.Z;
  Axis(unit, t, kBlack, h, canvas);
  Label(canvas, kBlack, 1, "Span " + RealToTrimmedText10(t.Span));
  // Each joint's arm across to the far side of the tire, and the arm turned by the toe.
  const double s = r.Right ? 1.0 : -1.0, Yr = r.StaticContact.Y - s * R, a = toe * std::numbers::pi / 180.0;
  for (const t3Dpoint& P : {t.B, t.E}) {
    Pen(canvas, kBlack, 1, platform::PenStyle::Dot);
    unit.DrawLine3D(P, {P.X, Yr, P.Z, 0}, canvas);
    Pen(canvas, kRed, 1);
    // The turned arm keeps the dotted arm's length. On the right with Yr = 18, P.Y = 24 and a toe
    // of 2 degrees, the arm of 6 ends 0.21 further in X and at Y = 18.004. On the left both s and
    // P.Y - Yr change sign, so the same toe still moves the end towards +X.
    unit.DrawLine3D(P, {P.X + s * std::sin(a) * (P.Y - Yr), P.Y - std::cos(a) * (P.Y - Yr), P.Z, 0}, canvas);
  }
  if (r.Spinning.Formed) Label(canvas, kRed, 2, "Span " + RealToTrimmedText10(r.Spinning.Span));
  Pen(canvas, kBlack, 1);
}

void DrawTirePlaneSide(const tTirePlaneResult& r, bool metric, double multiple, Canvas& canvas) {
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox || !r.TirePlane.Formed) return;
  const t3Dpoint& C = r.StaticContact;
  const double R = r.TireRadius;
  tDrawingUnit unit;
  // Centred on the wheel centre, one radius above the contact, with a span of one tire diameter.
  Start(unit, false, {C.X, C.Y, C.Z + R, 0}, 2.0 * R, metric, multiple, canvas);
  Pen(canvas, kBlack, 1);
  unit.DrawSideTire(canvas, C.X, C.Y, C.Z + R, R);
  Axis(unit, r.TirePlane, kBlack, C.Z, canvas);
  Label(canvas, kBlack, 1, "Caster " + RealToTrimmedText10(r.TirePlane.Axis.Caster));
  if (r.Spinning.Formed) {
    Axis(unit, r.Spinning, kRed, C.Z, canvas);
    Label(canvas, kRed, 2, "Caster " + RealToTrimmedText10(r.Spinning.Axis.Caster));
  }
  Pen(canvas, kBlack, 2);
  unit.DrawLine3D({C.X - R, C.Y, C.Z, 0}, {C.X + R, C.Y, C.Z, 0}, canvas);
  const int bottom = canvas.Height() - canvas.TextHeight("Rear") - 2;
  canvas.TextOut(2, bottom, "Rear");
  canvas.TextOut(canvas.Width() - canvas.TextWidth("Front") - 2, bottom, "Front");
  Pen(canvas, kBlack, 1);
}

}  // namespace steering
