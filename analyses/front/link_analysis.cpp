/*
 * Finds how much the distance from a chassis point to a mount on a link changes between the static
 * car and the last solved position, and draws both states. LinkChoices and ElementChassisPoint
 * supply the point numbers, and AnalyseLink turns them and a linkage point into one tLinkAnalysis.
 * The key step is the fraction t along the static link, which is reused on the solved link to
 * place the moved mount. DrawLink works from that result alone and doesn't go back to the record.
 */
#include "analyses/front/link_analysis.h"

#include <algorithm>
#include <cmath>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "suspension/position_failure.h"

namespace {

constexpr double kNoValue = -99.0;

// Only static points are mirrored; AsSolved leaves the sign of Y alone. The lengths can still be
// compared, because each is measured between two points of the same frame.
t3Dpoint Mirrored(const tGeoPoint& p, bool left) { return {p.X, left ? -p.Y : p.Y, p.Z, 0}; }
t3Dpoint AsSolved(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }
std::size_t Number(int n, bool left) { return static_cast<std::size_t>(n + (left ? 100 : 0)); }
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

}  // namespace

std::vector<tLinkChoice> LinkChoices(const TSuspensionGeometryRecord& g) {
  if (g.RearAxle_Type) return {{"&1 Lower A to E", 1, 5, 'A', 'E'}, {"&2 Upper T to S", 9, 8, 'T', 'S'}};
  const bool five = g.FiveLink_Type;
  return {{"&1 A to B", 1, 2, 'A', 'B'},
          {"&2 C to B", 3, five ? 73 : 2, 'C', five ? 'P' : 'B'},
          {"&3 D to E", 4, 5, 'D', 'E'},
          {"&4 F to E", 6, five ? 74 : 5, 'F', five ? 'Q' : 'E'},
          {"&5 T to S", 9, 8, 'T', 'S'}};
}

int ElementChassisPoint(tLinkElement element) {
  switch (element) {
    case tLinkElement::Spring: return 27;
    case tLinkElement::Shock: return 61;
    case tLinkElement::DataPot: return 63;
    case tLinkElement::Swaybar: return 35;
  }
  // Reached only by a value outside the four enumerators, which is treated as a spring.
  return 27;
}

t3Dpoint DefaultLinkagePoint(const TSuspensionGeometryRecord& g, bool left) {
  return Mirrored(g.Points.at(Number(28, left)), left);
}

tLinkAnalysis AnalyseLink(const TSuspensionGeometryRecord& g, const tLinkChoice& link, tLinkElement element, bool left,
                          const t3Dpoint& linkage) {
  tLinkAnalysis a;
  const int chassis = ElementChassisPoint(element);
  a.P1s = Mirrored(g.Points.at(Number(link.First, left)), left);
  a.P2s = Mirrored(g.Points.at(Number(link.Second, left)), left);
  a.P3s = Mirrored(g.Points.at(Number(chassis, left)), left);
  a.Ls = linkage;
  a.P1d = AsSolved(g.CurrentPoints.at(Number(link.First, left)));
  a.P2d = AsSolved(g.CurrentPoints.at(Number(link.Second, left)));
  a.P3d = AsSolved(g.CurrentPoints.at(Number(chassis, left)));
  a.N = AsSolved(g.CurrentPoints.at(Number(13, left)));
  a.TireDiameter = left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
  a.TireWidth = left ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
  a.Camber = left ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded;
  a.Toe = left ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded;

  // The foot by its signed place along the link, so that a mount before the first point
  // is carried to that same side of the moved link.
  const t3Dpoint u{a.P2s.X - a.P1s.X, a.P2s.Y - a.P1s.Y, a.P2s.Z - a.P1s.Z, 0};
  const double length2 = u.X * u.X + u.Y * u.Y + u.Z * u.Z;
  // Coincident link points have no direction to project on. t then stays 0, the foot is the first
  // point, and StaticLength is still measured from there.
  a.Carried = length2 > 1e-12;
  double t = 0.0;
  // For a link from (0, 0, 0) to (0, 10, 0) and a linkage point (0, 4, 3), t is 40 / 100 = 0.4,
  // the foot is (0, 4, 0), StaticDist 3 and Pct 40. t isn't limited to 0..1: a point at Y = -2
  // gives -20 per cent.
  if (a.Carried) t = ((a.Ls.X - a.P1s.X) * u.X + (a.Ls.Y - a.P1s.Y) * u.Y + (a.Ls.Z - a.P1s.Z) * u.Z) / length2;
  a.F = {a.P1s.X + t * u.X, a.P1s.Y + t * u.Y, a.P1s.Z + t * u.Z, 0};
  a.StaticDist = Distance(a.Ls, a.F);
  a.StaticLength = Distance(a.P3s, a.F);
  a.Pct = a.Carried ? 100.0 * t : kNoValue;

  a.Closed = CornerClosed(g, !left);
  a.Pd = {a.P1d.X + t * (a.P2d.X - a.P1d.X), a.P1d.Y + t * (a.P2d.Y - a.P1d.Y), a.P1d.Z + t * (a.P2d.Z - a.P1d.Z), 0};
  if (a.Closed && a.Carried) {
    a.DynLength = Distance(a.P3d, a.Pd);
    // Positive when the element has grown longer: 12.0 static and 11.2 moved give -0.8.
    a.Difference = a.DynLength - a.StaticLength;
  } else {
    a.DynLength = a.Difference = kNoValue;
  }
  return a;
}

void DrawLink(const tLinkAnalysis& a, tLinkView view, double multiple, bool left, bool metric,
              const std::string& fileName, const std::string& position, platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({0, 0, w, h});
  // The box of the six link and chassis points, static and solved.
  t3Dpoint lo = a.P1s, hi = a.P1s;
  for (const t3Dpoint& p : {a.P2s, a.P3s, a.P1d, a.P2d, a.P3d}) {
    lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z), 0};
    hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z), 0};
  }
  const double dx = hi.X - lo.X, dy = hi.Y - lo.Y, dz = hi.Z - lo.Z;
  tDrawingUnit d;
  d.Init(metric);
  d.TextHeight = canvas.TextHeight("X");
  tViewLayout layout;
  layout.X0 = (lo.X + hi.X) / 2, layout.Y0 = (lo.Y + hi.Y) / 2, layout.Z0 = (lo.Z + hi.Z) / 2;
  layout.ScalePercent = multiple;
  layout.Area = {0, 0, w, h};
  // The rear outline takes one signed angle, so the left side's is turned round here. The
  // three-view tire gets the camber as stored and is told its side separately.
  const double camber = left ? -a.Camber : a.Camber;
  tTireOutline outline;
  outline.Contact = a.N, outline.Diameter = a.TireDiameter, outline.Width = a.TireWidth;
  switch (view) {
    case tLinkView::Rear:
      layout.Caption = "Rear view", layout.SpanWidth = dy, layout.SpanHeight = dz;
      d.SetRearScales(layout, canvas);
      outline.Angle = camber;
      d.DrawRearTire(outline, canvas);
      break;
    case tLinkView::Side:
      layout.Caption = "Side view", layout.SpanWidth = dx, layout.SpanHeight = dz;
      d.SetSideScales(layout, canvas);
      // The contact is at the bottom of the tire, so the wheel centre is set half a diameter above
      // it.
      d.DrawSideTire(canvas, a.N.X, a.N.Y, a.N.Z + a.TireDiameter / 2.0, a.TireDiameter / 2.0);
      break;
    case tLinkView::Plan:
      layout.Caption = "Plan view", layout.SpanWidth = dy, layout.SpanHeight = dx;
      d.SetPlanScales(layout, canvas);
      d.DrawPlanTire(outline, canvas);
      break;
    case tLinkView::ThreeViews: {
      layout.LeftPercent = 40, layout.SpanWidth = dy, layout.SpanHeight = dz;
      d.DefineFourViews(layout, canvas);
      tTire3D tire;
      tire.Contact = a.N, tire.RightSide = !left, tire.Camber = a.Camber, tire.Toe = a.Toe;
      tire.Diameter = a.TireDiameter, tire.Width = a.TireWidth;
      d.DrawTire3D(tire, canvas);
      break;
    }
  }
  // Drawn first because its end tells the file name on the right how far left it may reach.
  const int captionEnd = d.DrawCaptionLeft(position, canvas);
  d.DrawCaptionRight(fileName, w - 4, canvas, captionEnd + canvas.TextWidth(" "));
  canvas.pen = {platform::colors::Black, 1};
  d.DrawLine3D(a.P1s, a.P2s, canvas);
  // The element is drawn to the foot on the link, where its length is measured, not to the linkage
  // point as given.
  d.DrawLine3D(a.P3s, a.F, canvas);
  // A corner that did not close has no moved link to show.
  if (a.Closed) {
    canvas.pen = {platform::Color{255, 0, 0}, 3};
    d.DrawLine3D(a.P1d, a.P2d, canvas);
    if (a.Carried) d.DrawLine3D(a.P3d, a.Pd, canvas);
  }
  canvas.pen = {platform::colors::Black, 1};
}
