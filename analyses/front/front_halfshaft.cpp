/*
 * Reduces one side's current points to a plain set of lengths, crossings and angles, and draws
 * four views from that set alone. The left side is read from the same point numbers raised by 100.
 * AnalyseHalfshaft has to fill the set before DrawHalfshaft gets it, because the view centre, the
 * scale and the line ends come from there.
 */
#include "analyses/front/front_halfshaft.h"

#include <cmath>

#include "core/drawing_unit.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "suspension/position_failure.h"

namespace {

t3Dpoint At(const tPointTable& table, int n, bool left) {
  const tGeoPoint& p = table.at(static_cast<std::size_t>(n + (left ? 100 : 0)));
  return {p.X, p.Y, p.Z, 0};
}
// k is not limited to 0 to 1: 0 gives from, 1 gives to, and -0.5 lands half the distance beyond
// from, on the side away from to.
t3Dpoint Along(const t3Dpoint& from, const t3Dpoint& to, double k) {
  return {from.X + k * (to.X - from.X), from.Y + k * (to.Y - from.Y), from.Z + k * (to.Z - from.Z), 0};
}
double Result(const TSuspensionGeometryRecord& g, std::size_t k) {
  return k < g.Results_Vector.size() ? g.Results_Vector[k] : -99.0;
}

}  // namespace

bool HalfshaftAnalysisApplies(const TSuspensionGeometryRecord& g) { return g.Want_Halfshaft && !g.RearAxle_Type; }

tFrontHalfshaft AnalyseHalfshaft(const TSuspensionGeometryRecord& g, bool left) {
  tFrontHalfshaft s;
  const tPointTable& p = g.CurrentPoints;
  s.E = At(p, 5, left), s.B = At(p, 2, left), s.H = At(p, 10, left), s.K = At(p, 11, left);
  s.I = At(p, 37, left), s.J = At(p, 38, left), s.N = At(p, 13, left);
  s.Camber = Result(g, left ? 4 : 3), s.Toe = Result(g, left ? 6 : 5);
  s.TireDiameter = left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
  s.TireWidth = left ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
  s.BallJoints = !g.RearAxle_Type;
  s.Closed = CornerClosed(g, !left);

  if (s.BallJoints) {
    // Ball joints at one height: the kingpin is vertical, its ground point straight below E.
    double x = s.E.X, y = s.E.Y;
    // LineCrossPlane takes first the coordinate that the plane fixes, here Z, and writes the other
    // two. With E at Y 20, Z 20 and B at Y 22, Z 10, a contact at Z 0 gives Y 24.
    if (std::fabs(s.E.Z - s.B.Z) > 0.001) GeoMath::LineCrossPlane(s.E.Z, s.E.X, s.E.Y, s.B.Z, s.B.X, s.B.Y, s.N.Z, false, "", x, y);
    s.KingpinGround = {x, y, s.N.Z, 0};
  }
  const double axis = GeoMath::PointDistance(s.H, s.K);
  // Half the tire width as a fraction of H-K: width 8 over an axis of 4 gives 1, so W1 and W2 lie
  // 4 either side of H. With H and K together it is 0 and both ends fall on H.
  const double half = axis > 0.0 ? s.TireWidth / (2.0 * axis) : 0.0;
  s.W1 = Along(s.H, s.K, -half), s.W2 = Along(s.H, s.K, half);
  double x = s.H.X, z = s.H.Z;
  // Here the plane is Y = 0, so Y goes first. An axis parallel to that plane keeps H's X and Z.
  if (std::fabs(s.H.Y - s.K.Y) > 0.001) GeoMath::LineCrossPlane(s.H.Y, s.H.X, s.H.Z, s.K.Y, s.K.X, s.K.Z, 0.0, false, "", x, z);
  s.CentrePlane = {x, 0.0, z, 0};

  const t3Dpoint designI = At(g.Points, 37, left), designJ = At(g.Points, 38, left);
  s.Length = GeoMath::PointDistance(s.I, s.J);
  // Positive when the shaft is longer than in the design points: 20.3 against 20 gives 0.3.
  s.Plunge = s.Length - GeoMath::PointDistance(designI, designJ);

  GeoMath::MinimumDistanceBetweenLines(s.B, s.E, s.H, s.K, s.SteerAxisPoint, s.WheelAxisPoint);
  // With a kingpin the wheel axis is drawn from where it passes the kingpin.
  if (s.BallJoints) s.W1 = s.WheelAxisPoint;

  s.Offset = GeoMath::PointToLineDistance(s.H, s.K, s.J, s.F);
  s.ShiftedI = {s.I.X + s.F.X - s.J.X, s.I.Y + s.F.Y - s.J.Y, s.I.Z + s.F.Z - s.J.Z, 0};
  s.OffsetAngle = GeoMath::AngleAtVertex(s.F, s.H, s.ShiftedI);
  return s;
}

void DrawHalfshaft(const tFrontHalfshaft& s, double multiple, bool metric, const std::string& title,
                   platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.pen = {platform::colors::Black, 1};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  // Painted before the check on Closed, so a corner that did not close still wipes the previous
  // drawing.
  canvas.Rectangle({0, 0, w, h});
  if (!s.Closed) return;  // a corner that did not close has nothing to show
  tDrawingUnit d;
  d.Init(metric);
  d.TextHeight = canvas.TextHeight("X");
  tViewLayout layout;
  layout.Caption = title;
  layout.Area = {0, 0, w, h};
  layout.LeftPercent = 50;
  layout.ScalePercent = multiple;
  layout.X0 = s.SteerAxisPoint.X, layout.Y0 = s.SteerAxisPoint.Y, layout.Z0 = s.SteerAxisPoint.Z;
  layout.SpanWidth = 2.0 * std::fabs(s.SteerAxisPoint.Y), layout.SpanHeight = s.TireDiameter;
  d.DefineFourViews(layout, canvas);
  tTire3D tire;
  tire.Contact = s.N, tire.RightSide = s.N.Y >= 0.0, tire.Camber = s.Camber, tire.Toe = s.Toe;
  tire.Diameter = s.TireDiameter, tire.Width = s.TireWidth;
  d.DrawTire3D(tire, canvas);
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b, platform::Color color, int width) {
    canvas.pen = {color, width};
    d.DrawLine3D(a, b, canvas);
    d.DrawMagLinePoints(a, b, canvas);
  };
  const auto mark = [&](const t3Dpoint& p) {
    d.DrawPoint(canvas, p.X, p.Y, p.Z);
    d.DrawMagPoint(canvas, p.X, p.Y, p.Z);
  };
  const platform::Color black = platform::colors::Black, red{255, 0, 0}, green{0, 128, 0}, fuchsia{255, 0, 255};
  if (s.BallJoints) line(s.B, s.E, black, 5);
  line(s.W1, s.W2, red, 5);
  line(s.I, s.J, green, 5);
  mark(s.I), mark(s.J);
  line(s.ShiftedI, s.F, fuchsia, 1);
  mark(s.ShiftedI), mark(s.F);
  if (s.BallJoints) line(s.B, s.KingpinGround, black, 2);
  line(s.H, s.CentrePlane, red, 2);
  line(s.SteerAxisPoint, s.WheelAxisPoint, green, 2);
  mark(s.SteerAxisPoint), mark(s.WheelAxisPoint);
  canvas.pen = {black, 1};
}
