// The rear-axle links view: one view of the drawing object fitted to the solved points
// and the tires.

#include "jigs/jig_drawing_rear.h"

#include <algorithm>
#include <array>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_drawing_style.h"

using namespace jig_drawing;

namespace {

// The solid axle's points: lower link A (chassis) to E (axle), upper link T to S,
// Panhard rod I (chassis) to J (axle), hub centre H and tire contact N.
enum tRearPoint { kA = 1, kE = 5, kS = 8, kT = 9, kH = 10, kN = 12, kJ = 71, kI = 72 };

// One side's links and wheel, in vehicle coordinates.
struct tRearSide {
  // A, E, S and T are link ends, H the hub centre and N the tire contact; each keeps its point
  // number from At.
  t3Dpoint A, E, S, T, H, N;
  // Read from the side's own settings, for solved and design points alike.
  double Diameter = 0.0, RimWidth = 0.0, Toe = 0.0;
};

// Mirroring only changes the sign of Y, so a stored 20 becomes -20. The point number travels along
// as the fourth member.
t3Dpoint At(const tPointTable& points, int n, bool mirror) {
  const tGeoPoint& p = points[static_cast<std::size_t>(n)];
  return {p.X, mirror ? -p.Y : p.Y, p.Z, n};
}

// Solved points are in vehicle coordinates already; the design (backup) points of the
// left side are stored in right-side form and are mirrored here.
tRearSide SideOf(const TSuspensionGeometryRecord& g, const tPointTable& points, bool left, bool design) {
  // Left points sit in the same table at a fixed distance from their right twins, so one set of
  // indices serves both sides.
  const int twin = left ? kLeftTwinOffset : 0;
  // Only the left design points need turning; mirroring solved ones would put the left wheel on
  // the right.
  const bool mirror = left && design;
  tRearSide s;
  s.A = At(points, kA + twin, mirror);
  s.E = At(points, kE + twin, mirror);
  s.S = At(points, kS + twin, mirror);
  s.T = At(points, kT + twin, mirror);
  s.H = At(points, kH + twin, mirror);
  s.N = At(points, kN + twin, mirror);
  s.Diameter = left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
  s.RimWidth = left ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
  s.Toe = left ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded;
  return s;
}

void Line(const tDrawingUnit& unit, const t3Dpoint& a, const t3Dpoint& b, platform::Canvas& canvas) {
  unit.DrawLine3D(a, b, canvas);
}

// Draws the lower link, the upper link and the line that joins their axle ends.
void Links(const tDrawingUnit& unit, const tRearSide& s, platform::Color color, platform::PenStyle style,
           platform::Canvas& canvas) {
  SetPen(canvas, color, 1, style);
  Line(unit, s.A, s.E, canvas);
  Line(unit, s.T, s.S, canvas);
  Line(unit, s.E, s.S, canvas);
}

}  // namespace

// Collects solved and design points, fits a box round the solved axle and its tires, sets the
// scales of one view and then draws tires, solved links and dashed design links through the same
// unit. The scales must be set before the first line, which both branches do.
void DrawRearLinksView(const TSuspensionGeometryRecord& record, bool sideView, int Width, int Height,
                       platform::Canvas& canvas) {
  const tRearSide right = SideOf(record, record.CurrentPoints, false, false);
  const tRearSide left = SideOf(record, record.CurrentPoints, true, false);
  // The Panhard rod belongs to neither side, so its points are read without twin offset or
  // mirroring, in the design table as well.
  const t3Dpoint J = At(record.CurrentPoints, kJ, false), I = At(record.CurrentPoints, kI, false);
  const tRearSide rightDesign = SideOf(record, record.BackupPointArray, false, true);
  const tRearSide leftDesign = SideOf(record, record.BackupPointArray, true, true);
  const t3Dpoint designJ = At(record.BackupPointArray, kJ, false), designI = At(record.BackupPointArray, kI, false);

  // Starting from a real point keeps the origin out of the box unless the axle reaches it.
  t3Dpoint low = right.N, high = right.N;
  const auto extend = [&](const t3Dpoint& p) {
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  };
  // Only solved points count here, so design positions do not change the scale.
  for (const tRearSide* s : {&right, &left})
    for (const t3Dpoint& p : {s->A, s->E, s->S, s->T, s->H, s->N}) extend(p);
  extend(J);
  extend(I);
  // Both tires show whole in both views.
  low.Y = std::min(low.Y, left.N.Y - left.RimWidth / 2);
  // Right is the side of larger Y, so its tire extends the upper limit and the left tire the lower
  // one.
  high.Y = std::max(high.Y, right.N.Y + right.RimWidth / 2);
  // The tire's top is taken as its diameter above Z = 0.
  high.Z = std::max(high.Z, std::max(right.Diameter, left.Diameter));
  for (const tRearSide* s : {&right, &left}) {
    // A hub at X = 100 with a 26 tire extends the box to 87 and 113.
    low.X = std::min(low.X, s->H.X - s->Diameter / 2);
    high.X = std::max(high.X, s->H.X + s->Diameter / 2);
  }

  canvas.pen = {kBlack, 1, platform::PenStyle::Solid};
  canvas.brush = {kWhite, platform::BrushStyle::Solid};
  // The white fill covers whatever was on the canvas, so brush and pen are set first.
  canvas.Rectangle({0, 0, Width, Height});
  canvas.TextOut(2, 2, std::string("SideView is ") + (sideView ? "True" : "False"));

  tDrawingUnit unit;
  unit.Init(true);
  tViewLayout layout;
  layout.Caption = sideView ? "Side View" : "Plan View";
  layout.X0 = (low.X + high.X) / 2;
  layout.Y0 = (low.Y + high.Y) / 2;
  layout.Z0 = (low.Z + high.Z) / 2;
  // The side view spreads X across and Z up; the plan spreads Y across and X along the height.
  layout.SpanWidth = sideView ? high.X - low.X : high.Y - low.Y;
  layout.SpanHeight = sideView ? high.Z - low.Z : high.X - low.X;
  layout.Area = {0, 0, Width, Height};
  if (sideView) {
    unit.SetSideScales(layout, canvas);
    for (const auto& [s, color] : {std::pair{&right, kRed}, std::pair{&left, kGreen}}) {
      SetPen(canvas, color);
      unit.DrawSideTire(canvas, s->H.X, s->H.Y, s->H.Z, s->Diameter / 2);
      // A second circle of radius 1.0 marks the hub centre.
      unit.DrawSideTire(canvas, s->H.X, s->H.Y, s->H.Z, 1.0);
    }
  } else {
    unit.SetPlanScales(layout, canvas);
    for (const tRearSide* s : {&right, &left}) {
      tTireOutline tire;
      tire.Contact = s->N;
      tire.Angle = s->Toe;
      tire.Diameter = s->Diameter;
      tire.Width = s->RimWidth;
      // The loop holds addresses, so comparing pointers tells which side this is.
      tire.Mirror = s == &left;
      SetPen(canvas, s == &right ? kRed : kGreen);
      unit.DrawPlanTire(tire, canvas);
    }
  }

  // The tires left a coloured pen, and the axle, ground line and Panhard rod are black.
  SetPen(canvas, kBlack);
  Line(unit, right.H, left.H, canvas);
  Line(unit, right.N, left.N, canvas);
  Line(unit, I, J, canvas);
  Links(unit, right, kRed, platform::PenStyle::Solid, canvas);
  Links(unit, left, kGreen, platform::PenStyle::Solid, canvas);

  // The design axle and rod take this black dash; Links sets its own colour for each side.
  SetPen(canvas, kBlack, 1, platform::PenStyle::Dash);
  Line(unit, rightDesign.H, leftDesign.H, canvas);
  Line(unit, designI, designJ, canvas);
  Links(unit, rightDesign, kMaroon, platform::PenStyle::Dash, canvas);
  Links(unit, leftDesign, kLime, platform::PenStyle::Dash, canvas);
  EndPens(canvas);
}
