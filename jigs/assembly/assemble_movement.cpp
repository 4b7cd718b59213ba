/*
 * Draws how far an assembled corner moved from the corner it started as. DrawAssembleMovement
 * reads both corners with MovementCorner, which mirrors a left one, so the drawing code handles
 * right corners only. It then draws either the bare displacements from one origin or the two
 * corners over each other. Both paths change pen and colour as they go and end with black and a
 * solid pen of width 1.
 */
#include "jigs/assembly/assemble_movement.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "core/drawing_unit.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"

using R = TSuspensionGeometryRecord;

namespace {

constexpr int kBlack = 0, kBlue = 1, kRed = 2, kGreen = 3, kNavy = 5;

t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

void Pen(platform::Canvas& canvas, int width, platform::PenStyle style) {
  canvas.pen.width = width;
  canvas.pen.style = style;
}

// The five links of a corner: the arms to their ball joints and the hub to the contact.
void DrawLinks(const tDrawingUnit& unit, const tMovementCorner& c, platform::Canvas& canvas) {
  for (const auto& [p, q] : {std::pair{c.A, c.B}, std::pair{c.C, c.B}, std::pair{c.D, c.E}, std::pair{c.F, c.E},
                             std::pair{c.H, c.N}})
    unit.DrawLine3D(p, q, canvas);
}

// Rows are spaced by the text height t: with t 12, Static stands at 16 and Dynamic at 30, below a
// title at 2. The assembled corner is drawn last and with a wider pen, so it stays visible where
// the two corners coincide.
void DrawLegend(tDrawingUnit& unit, const tMovementCorner& s, const tMovementCorner& a, platform::Canvas& canvas) {
  const int t = canvas.TextHeight("X");
  unit.SetViewColor(kBlue, canvas);
  canvas.TextOut(2, t + 4, "Static");
  Pen(canvas, 1, platform::PenStyle::Solid);
  DrawLinks(unit, s, canvas);
  Pen(canvas, 1, platform::PenStyle::Dot);
  unit.DrawLine3D(s.E, s.Ground, canvas);
  unit.SetViewColor(kRed, canvas);
  canvas.TextOut(2, 2 * t + 6, "Dynamic");
  Pen(canvas, 3, platform::PenStyle::Solid);
  DrawLinks(unit, a, canvas);
  Pen(canvas, 1, platform::PenStyle::Dot);
  unit.DrawLine3D(a.E, a.Ground, canvas);
  unit.SetViewColor(kBlack, canvas);
  Pen(canvas, 1, platform::PenStyle::Solid);
}

// Each point's displacement drawn from the common origin of the four views.
void DrawFourViews(const tMovementCorner& s, const tMovementCorner& a, const tMovementSettings& settings, int width,
                   int height, platform::Canvas& canvas) {
  tDrawingUnit unit;
  unit.Init(true);
  tViewLayout layout;
  layout.Caption = "Movement";
  // One inch or 25 mm of movement is the span of a view before scaling; the user's 100 percent is
  // passed on as 50.
  layout.SpanWidth = layout.SpanHeight = settings.UnitFactor;
  layout.ScalePercent = settings.MultiplePercent * 0.5;
  // A left corner comes mirrored already (MovementCorner): no reversed views.
  layout.Area = {0, 0, width, height};
  unit.DefineFourViews(layout, canvas);
  int magLeft = 0, magTop = 0, magWidth = 0, magHeight = 0;
  unit.GetMagBox(magLeft, magTop, magWidth, magHeight);
  const int line = canvas.TextHeight("X") + 2;
  const t3Dpoint origin{};
  // The argument order gives the sign, assembled minus static: B rising from Z 5.0 to 5.2 becomes
  // a line from 0 to 0.2.
  const auto displacement = [&](const t3Dpoint& moved, const t3Dpoint& from) {
    const t3Dpoint d = Minus(moved, from);
    unit.DrawLine3D(origin, d, canvas);
    unit.DrawMagLinePoints(origin, d, canvas);
  };
  struct Group {
    int Color, Row;
    const char* Caption;
    std::initializer_list<std::pair<const t3Dpoint*, const t3Dpoint*>> Points;
    const t3Dpoint *Named, *NamedStatic;
    const char* Name;
  };
  // The pointers refer to s and a, which outlive the table, and the braces keep the point lists
  // alive as long as groups; a Group copied out of this function would dangle. Row sets the
  // caption's line, not the drawing order: the lower arm is drawn first but captioned second.
  const Group groups[] = {
      {kRed, 2, "Lower Ball Joint", {{&a.A, &s.A}, {&a.B, &s.B}, {&a.C, &s.C}}, &a.B, &s.B, "B"},
      {kBlue, 1, "Upper Ball Joint", {{&a.D, &s.D}, {&a.E, &s.E}, {&a.F, &s.F}}, &a.E, &s.E, "E"},
      {kGreen, 3, "Hub Center", {{&a.H, &s.H}}, &a.H, &s.H, "H"},
      {kBlack, 4, "Tire Contact", {{&a.N, &s.N}}, &a.N, &s.N, "N"}};
  for (const Group& g : groups) {
    unit.SetViewColor(g.Color, canvas);
    canvas.TextOut(magLeft + 2, g.Row * line, g.Caption);
    // The lower arm's colour doubles as the mark of the group that draws the cross. As that group
    // comes first, the displacements are drawn over the cross.
    if (g.Color == kRed) {
      // The common origin, where every displacement starts.
      Pen(canvas, 3, platform::PenStyle::Solid);
      for (auto view : {tDrawingUnit::tView::Plan, tDrawingUnit::tView::Rear, tDrawingUnit::tView::Side,
                        tDrawingUnit::tView::Mag}) {
        const tBoxPixel o = unit.MapPoint(view, origin);
        if (!o.Inside) continue;
        canvas.MoveTo(o.Pixel.x - 5, o.Pixel.y);
        canvas.LineTo(o.Pixel.x + 5, o.Pixel.y);
        canvas.MoveTo(o.Pixel.x, o.Pixel.y - 5);
        canvas.LineTo(o.Pixel.x, o.Pixel.y + 5);
      }
    }
    Pen(canvas, 1, platform::PenStyle::Solid);
    for (const auto& [moved, from] : g.Points) displacement(*moved, *from);
    unit.DrawPointName(Minus(*g.Named, *g.NamedStatic), g.Name, 1, canvas);
  }
  unit.SetViewColor(kBlack, canvas);
}

void DrawOneView(const tMovementCorner& s, const tMovementCorner& a, tMovementView view,
                 const tMovementSettings& settings, int width, int height, platform::Canvas& canvas) {
  // The box is taken from the static corner alone, so centre and scale stay the same however far
  // the assembled corner moved. A box from Y 20 to 35 gives the centre 27.5 and, in plan and rear
  // view, a span of 15 across.
  const tMovementBox box = MovementBoxOf(s, settings.TireDiameter, settings.RimWidth);
  tDrawingUnit unit;
  unit.Init(true);
  Pen(canvas, 1, platform::PenStyle::Solid);
  unit.SetViewColor(kBlack, canvas);
  tViewLayout layout;
  layout.X0 = 0.5 * (box.MinX + box.MaxX);
  layout.Y0 = 0.5 * (box.MinY + box.MaxY);
  layout.Z0 = 0.5 * (box.MinZ + box.MaxZ);
  layout.ScalePercent = settings.MultiplePercent;
  layout.Area = {0, 0, width, height};
  const double D = settings.TireDiameter, W = settings.RimWidth;
  switch (view) {
    case tMovementView::Plan:
      // In plan view Y runs across and X along the height.
      layout.SpanWidth = box.MaxY - box.MinY;
      layout.SpanHeight = box.MaxX - box.MinX;
      unit.SetPlanScales(layout, canvas);
      unit.DrawPlanTire({.Contact = a.N, .Angle = a.Toe, .Diameter = D, .Width = W}, canvas);
      unit.SetViewColor(kBlue, canvas);
      unit.DrawPlanTire({.Contact = s.N, .Angle = s.Toe, .Diameter = D, .Width = W}, canvas);
      break;
    case tMovementView::Rear: {
      layout.SpanWidth = box.MaxY - box.MinY;
      layout.SpanHeight = box.MaxZ - box.MinZ;
      unit.SetRearScales(layout, canvas);
      unit.DrawRearLine(canvas, s.N.X, box.MinY, s.N.Z, s.N.X, box.MaxY, s.N.Z);
      // The outline is sized from the tyre and so grows with it: diameter 26 and width 10 give a
      // step of 1.3, a size of 2.5 and a length of 6.5.
      const double step = 0.05 * D, size = 0.25 * W, length = 0.25 * D;
      const auto outline = [&](const tMovementCorner& c) {
        return tThreePointOutline{c.N, c.E, c.B, step, c.Camber, false, false, size, length};
      };
      unit.DrawRearTire({.Contact = a.N, .Angle = a.Camber, .Diameter = D, .Width = W}, canvas);
      unit.DrawThreePointOutline(outline(a), canvas);
      unit.SetViewColor(kBlue, canvas);
      unit.DrawRearTire({.Contact = s.N, .Angle = s.Camber, .Diameter = D, .Width = W}, canvas);
      unit.SetViewColor(kNavy, canvas);
      unit.DrawThreePointOutline(outline(s), canvas);
      break;
    }
    case tMovementView::Side:
    default:
      layout.SpanWidth = box.MaxX - box.MinX;
      layout.SpanHeight = box.MaxZ - box.MinZ;
      unit.SetSideScales(layout, canvas);
      unit.DrawSideLine(canvas, box.MinX, s.N.Y, s.N.Z, box.MaxX, s.N.Y, s.N.Z);
      unit.DrawSideTire(canvas, a.H.X, a.H.Y, a.H.Z, 0.5 * D);
      unit.SetViewColor(kBlue, canvas);
      Pen(canvas, 1, platform::PenStyle::Dot);
      unit.DrawSideTire(canvas, s.H.X, s.H.Y, s.H.Z, 0.5 * D);
      break;
  }
  unit.SetViewColor(kBlack, canvas);
  Pen(canvas, 1, platform::PenStyle::Solid);
  if (view == tMovementView::Plan) canvas.TextOut(2, 2, "Plan View movement");
  if (view == tMovementView::Side) canvas.TextOut(2, 2, "Side View movement");
  DrawLegend(unit, s, a, canvas);
}

}  // namespace

// X and Y are each read off a straight line over the height. With E at X 1, Z 16 and B at X 0, Z
// 6, X changes by 0.1 per unit of height, so z 0 gives X -0.6.
t3Dpoint SteeringAxisGround(const t3Dpoint& E, const t3Dpoint& B, double z) {
  return {GeoMath::InterpolateLinear(E.Z, E.X, B.Z, B.X, z), GeoMath::InterpolateLinear(E.Z, E.Y, B.Z, B.Y, z), z, 0};
}

// Left points stand 100 above their right twins: the left B is point 102, and its Y of -25 is
// drawn as 25.
tMovementCorner MovementCorner(const R& g, int side) {
  const bool left = side >= 2;
  const auto at = [&](int n) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(n + (left ? 100 : 0))];
    return t3Dpoint{p.X, left ? -p.Y : p.Y, p.Z, 0};
  };
  // The values follow the order of the struct's members, so a member added in between would shift
  // the points. Ground starts empty because it is worked out from E, B and N.
  tMovementCorner c{at(1), at(2), at(3), at(4), at(5), at(6), at(10), at(13), {}, 0.0, 0.0};
  c.Ground = SteeringAxisGround(c.E, c.B, c.N.Z);
  c.Camber = left ? -g.Camber_Setting_Unload : g.Camber_Setting_Loaded;
  c.Toe = left ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded;
  return c;
}

tMovementBox MovementBoxOf(const tMovementCorner& c, double tireDiameter, double rimWidth) {
  // Starting from A instead of zeros keeps the origin from stretching the box when the corner lies
  // far from it.
  tMovementBox b{c.A.X, c.A.X, c.A.Y, c.A.Y, c.A.Z, c.A.Z};
  const auto extend = [&b](double x, double y, double z) {
    b.MinX = std::min(b.MinX, x), b.MaxX = std::max(b.MaxX, x);
    b.MinY = std::min(b.MinY, y), b.MaxY = std::max(b.MaxY, y);
    b.MinZ = std::min(b.MinZ, z), b.MaxZ = std::max(b.MaxZ, z);
  };
  for (const t3Dpoint& p : {c.B, c.C, c.D, c.E, c.F, c.H, c.N}) extend(p.X, p.Y, p.Z);
  // An axis with no ground point (the joints at one height) would stretch the views to -99.
  if (c.E.Z != c.B.Z) extend(c.Ground.X, c.Ground.Y, c.Ground.Z);
  // The tyre is taken as upright and straight ahead: with N at X 0, Y 30, Z 0, diameter 26 and
  // width 10 it adds X -13 to 13, Y 25 to 35 and Z 0 to 26.
  extend(c.N.X - 0.5 * tireDiameter, c.N.Y - 0.5 * rimWidth, c.N.Z);
  extend(c.N.X + 0.5 * tireDiameter, c.N.Y + 0.5 * rimWidth, c.N.Z + tireDiameter);
  return b;
}

void DrawAssembleMovement(const R& original, const R& assembled, tMovementView view,
                          const tMovementSettings& settings, int width, int height, platform::Canvas& canvas) {
  const tMovementCorner s = MovementCorner(original, settings.Side);
  const tMovementCorner a = MovementCorner(assembled, settings.Side);
  if (view == tMovementView::Four) DrawFourViews(s, a, settings, width, height, canvas);
  else DrawOneView(s, a, view, settings, width, height, canvas);
}
