/*
 * Draws the state held by a tKingpinTheory and changes nothing in it. The rear and side views
 * share one path: Start fits the scales to the corner's extents, then the tire, the arms and axes,
 * and the cursor's outline are drawn over each other. The graph sets its own scales from the steer
 * range and the height range of the sweep. Axes must have been computed before the two views are
 * drawn, while what depends on the sweep is left out until SweepReady is set.
 */
#include "analyses/steering/kingpin_theory_views.h"

#include <algorithm>
#include <cmath>

#include "analyses/steering/steering_pens.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "views/graph_axes.h"

namespace steering {

namespace {

using namespace steering_pens;
using platform::Canvas;
// The least width and height, in canvas units, at which anything is drawn.
constexpr int kSmallestBox = 16;

// The box the views are fitted to: the static corner, the tire standing on the static
// contact, the steered outline's front, top and back, and the rim's inner side.
struct tExtents {
  // Starts inside out, so the first point taken sets both corners of the box.
  t3Dpoint Min{1e300, 1e300, 1e300, 0}, Max{-1e300, -1e300, -1e300, 0};
  void Take(const t3Dpoint& p) {
    Min = {std::min(Min.X, p.X), std::min(Min.Y, p.Y), std::min(Min.Z, p.Z), 0};
    Max = {std::max(Max.X, p.X), std::max(Max.Y, p.Y), std::max(Max.Z, p.Z), 0};
  }
};

tExtents Extents(const tKingpinTheory& k) {
  tExtents e;
  const tKingpinCorner& s = k.Static;
  for (const t3Dpoint& p : {s.N, s.H, s.B, s.E, s.A, s.C, s.D, s.F}) e.Take(p);
  const double R = k.TireRadius;
  const t3Dpoint top{s.N.X, s.N.Y, s.N.Z + 2.0 * R, 0};
  // The unsteered tire's top and its fore and aft reach, two radii above the contact: a radius of
  // 12 over a contact at 0 reaches up to 24.
  e.Take(top);
  e.Take({top.X + R, top.Y, top.Z, 0});
  e.Take({top.X - R, top.Y, top.Z, 0});
  // Before a sweep the outline holds no tire, and its points would stretch the box. Places 90, 180
  // and 270 are a quarter, a half and three quarters of the way round from the bottom.
  if (k.SweepReady)
    for (const std::size_t i : {90u, 180u, 270u}) e.Take(k.Outline[i]);
  e.Take({s.N.X, s.N.Y + 2.0 / 3.0 * k.RimWidth, s.N.Z, 0});
  return e;
}

bool Start(tDrawingUnit& unit, bool rear, const tKingpinTheory& k, bool metric, double multiple, Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return false;
  const tExtents e = Extents(k);
  canvas.brush = {kWhite};
  Pen(canvas, kBlack, 1);
  unit.Init(metric);
  tViewLayout layout;
  layout.Caption = rear ? "Rear View" : "Side View";
  // The middle of the box goes to the middle of the view, so the spans below are full widths and
  // not half ones.
  layout.X0 = 0.5 * (e.Min.X + e.Max.X), layout.Y0 = 0.5 * (e.Min.Y + e.Max.Y), layout.Z0 = 0.5 * (e.Min.Z + e.Max.Z);
  // The rear view looks along X and spans Y, the side view looks along Y and spans X; both have Z
  // upward.
  layout.SpanWidth = rear ? e.Max.Y - e.Min.Y : e.Max.X - e.Min.X;
  layout.SpanHeight = e.Max.Z - e.Min.Z;
  layout.ScalePercent = multiple;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  if (rear) unit.SetRearScales(layout, canvas);
  else unit.SetSideScales(layout, canvas);
  return true;
}

// Sets the canvas pen and leaves it so. The views therefore put back a thin black pen before they
// return.
void Line(const tDrawingUnit& unit, const t3Dpoint& a, const t3Dpoint& b, Color color, int width, Canvas& canvas) {
  Pen(canvas, color, width);
  unit.DrawLine3D(a, b, canvas);
}

// The analysed state's arms and axis, then the adjusted axis.
void Axes(const tDrawingUnit& unit, const tKingpinTheory& k, Canvas& canvas) {
  // The arms and the heavy red axis follow Dynamic, the state the adjustment started from; the
  // adjusted axis is drawn last and stays visible where the two coincide.
  const tKingpinCorner& c = k.Dynamic ? k.Current : k.Static;
  const t3Dpoint& ground = (k.Dynamic ? k.CurrentAxis : k.StaticAxis).Ground;
  Line(unit, c.A, c.B, kRed, 1, canvas);
  Line(unit, c.C, c.B, kBlue, 1, canvas);
  Line(unit, c.D, c.E, kRed, 1, canvas);
  Line(unit, c.F, c.E, kBlue, 1, canvas);
  Line(unit, c.B, c.E, kRed, 3, canvas);
  // Carries the axis on from the lower joint to the contact's level, where the offset is measured.
  Line(unit, c.B, ground, kMaroon, 1, canvas);
  Line(unit, k.AdjB, k.AdjE, kBlue, 2, canvas);
  Line(unit, k.AdjB, k.AdjustedAxis.Ground, kLime, 1, canvas);
}

// The steered tire at the cursor: its lower half red, its upper half maroon, and its
// contact.
void Cursor(const tDrawingUnit& unit, const tKingpinTheory& k, Canvas& canvas) {
  if (!k.SweepReady) return;
  // Each piece joins a point to the next, so the loop stops one short of the end. Point 0 is the
  // bottom, which makes the pieces below 180 one side of the outline from bottom to top.
  for (std::size_t i = 0; i + 1 < k.Outline.size(); ++i)
    Line(unit, k.Outline[i], k.Outline[i + 1], i < 180 ? kRed : kMaroon, 3, canvas);
  Pen(canvas, kBlack, 1);
  unit.DrawPointLabel(k.Cursor.Contact, 5, "", canvas);
}

}  // namespace

void DrawKingpinRear(const tKingpinTheory& k, bool metric, double multiple, Canvas& canvas) {
  tDrawingUnit unit;
  if (!Start(unit, true, k, metric, multiple, canvas)) return;
  // The left side's camber leans the tire the other way, so its sign is turned for the rear view.
  const double lean = k.Right ? k.OutlineCamber : -k.OutlineCamber;
  unit.DrawRearTire({k.Static.N, lean, 2.0 * k.TireRadius, k.RimWidth}, canvas);
  Axes(unit, k, canvas);
  Cursor(unit, k, canvas);
  Pen(canvas, kBlack, 1);
}

void DrawKingpinSide(const tKingpinTheory& k, bool metric, double multiple, Canvas& canvas) {
  tDrawingUnit unit;
  if (!Start(unit, false, k, metric, multiple, canvas)) return;
  const t3Dpoint& N = (k.Dynamic ? k.Current : k.Static).N;
  // The wheel centre is taken one radius straight above the locked-wheel point of the chosen
  // state.
  unit.DrawSideTire(canvas, N.X, N.Y, N.Z + k.TireRadius, k.TireRadius);
  Axes(unit, k, canvas);
  if (k.SweepReady) {
    // Joins neighbouring angles, so a range of -30 to 30 gives 60 pieces and never reads past
    // RangeMax.
    for (int i = k.RangeMin; i < k.RangeMax; ++i) {
      Line(unit, k.At(i).H, k.At(i + 1).H, kBlack, 1, canvas);
      Line(unit, k.At(i).N, k.At(i + 1).N, kBlack, 1, canvas);
      Line(unit, k.AdjAt(i).H, k.AdjAt(i + 1).H, kBlack, 1, canvas);
      Line(unit, k.AdjAt(i).N, k.AdjAt(i + 1).N, kBlack, 1, canvas);
    }
    canvas.font.color = kBlack;
    canvas.TextOut(2, 22, "Locked " + RealToText15(k.Cursor.N.Z));
    canvas.TextOut(2, 42, "Contact" + RealToText15(k.Cursor.Contact.Z));
  }
  Cursor(unit, k, canvas);
  // Stands outside the sweep's block because the estimate needs only the static axis.
  canvas.TextOut(2, 62, "Theory " + RealToText15(k.Theory(k.CursorSteer)) + RealToText10(k.StaticAxis.Caster) +
                            RealToText10(k.StaticAxis.Offset));
  canvas.TextOut(2, 82, "Steer =" + RealToText15(k.CursorSteer));
  Pen(canvas, kBlack, 1);
}

void DrawKingpinData(const tKingpinTheory& k, bool metric, Canvas& canvas) {
  if (!k.SweepReady || canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  Pen(canvas, kBlack, 1);
  canvas.brush = {kWhite};
  tDrawingUnit d;
  d.Init(metric);
  const double lo = k.RangeMin, hi = k.RangeMax;
  // One degree is left free at each end of the steer axis: -30 to 30 is laid out from -31 to 31.
  const tDataAxis x{lo - 1.0, hi + 1.0, lo, hi, 5.0}, y{k.HeightMin, k.HeightMax, k.HeightMin, k.HeightMax};
  d.SetDataScales(1, "Locked", TicksInsideBox(x, canvas.Width(), canvas), y, y, "", y, "", 1, "Kingpin Analysis", canvas.Width(), canvas.Height(), canvas);
  // The estimate is a straight line through zero, so its values at the two ends of the range are
  // enough.
  d.DrawPanelLine(1, canvas, lo, k.Theory(lo), 0.0, 0.0);
  d.DrawPanelLine(1, canvas, 0.0, 0.0, hi, k.Theory(hi));
  canvas.TextOut(2, 22, "Caster" + RealToText10(k.StaticAxis.Caster) + RealToText10(k.Theory(hi)));
  canvas.TextOut(2, 40, "Offset" + RealToText10(k.StaticAxis.Offset) + RealToText10(k.Theory(lo)));

  // The titles stack by text height, three from the top and three from the bottom. With a height
  // of 14 on a canvas 400 high they stand at 2, 18 and 34, and at 352, 368 and 384.
  const int th = canvas.TextHeight("Static Locked Wheel"), H = canvas.Height();
  // The hub's height straight ahead is taken off its curves, because the height range covers only
  // the locked-wheel point and the contact.
  const double h0 = k.At(0).H.Z, a0 = k.AdjAt(0).H.Z;
  struct tCurve {
    const char* title;
    Color color;
    int width, titleY;
    double (*value)(const tKingpinTheory&, int, double);
    double base;
  };
  // The wide curves of the current axis come first and the narrower ones of the adjusted axis on
  // top, so both show where they agree. The functions capture nothing, as plain function pointers
  // require, and get the base as an argument.
  const tCurve curves[] = {
      {"Static Locked Wheel", kRed, 5, 2, [](const tKingpinTheory& t, int i, double) { return t.At(i).N.Z; }, 0.0},
      {"Static Contact", kMaroon, 5, th + 4,
       [](const tKingpinTheory& t, int i, double) { return t.At(i).Contact.Z; }, 0.0},
      {"Hub Center", kFuchsia, 5, 2 * th + 6,
       [](const tKingpinTheory& t, int i, double b) { return t.At(i).H.Z - b; }, h0},
      {"Adj Locked Wheel", kBlue, 3, H - (3 * th + 6),
       [](const tKingpinTheory& t, int i, double) { return t.AdjAt(i).N.Z; }, 0.0},
      {"Adj Contact", kLime, 3, H - (2 * th + 4),
       [](const tKingpinTheory& t, int i, double) { return t.AdjAt(i).Contact.Z; }, 0.0},
      {"Hub Center", kYellow, 3, H - (th + 2),
       [](const tKingpinTheory& t, int i, double b) { return t.AdjAt(i).H.Z - b; }, a0},
  };
  for (const tCurve& c : curves) {
    Pen(canvas, c.color, c.width);
    for (int i = k.RangeMin; i < k.RangeMax; ++i)
      d.DrawPanelLine(1, canvas, i, c.value(k, i, c.base), i + 1, c.value(k, i + 1, c.base));
    canvas.font.color = c.color;
    canvas.TextOut((canvas.Width() - canvas.TextWidth(c.title)) / 2, c.titleY, c.title);
  }
  canvas.font.color = kBlack;
  Pen(canvas, kBlue, 5);
  // The cursor is steered on the adjusted jig, so both markers belong with the adjusted curves.
  d.DrawPanelMarker(1, canvas, k.CursorSteer, k.Cursor.N.Z);
  Pen(canvas, kNavy, 5);
  d.DrawPanelMarker(1, canvas, k.CursorSteer, k.Cursor.Contact.Z);
  Pen(canvas, kBlack, 1);
}

}  // namespace steering
