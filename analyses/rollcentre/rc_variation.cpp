// The centre-of-pressure variation of the roll centre.

#include "analyses/rollcentre/rc_variation.h"

#include <cmath>

#include "analyses/rollcentre/rc_vector.h"
#include "core/data_array.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace {

// Takes the two corners of a solved suspension, reads how high each side's contact-to-centre line
// passes under the centre of gravity, and paints the result. LoadVariationPoints fills Sides, CG
// and the drawing's units, then calls ComputeVariation. After a change to a side's Shift,
// ComputeVariation has to run again to bring ShiftedHeight up to date. DrawVariation computes no
// heights and works from the stored points. Closed and CentreFound decide what is used; the figure
// -99 is just a filler.
t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

double Result(const TSuspensionGeometryRecord& g, std::size_t n) {
  return n < g.Results_Vector.size() ? g.Results_Vector[n] : 0.0;
}

}  // namespace

namespace {
// The pointer to the results is tested before it is followed. A point count of zero still counts
// as solved; a negative one does not.
bool Solved(const TSuspensionGeometryRecord& g) { return g.Model && g.tResults && g.tResults->GetNumberPoints() >= 0; }
}  // namespace

bool tRcVariation::RefuseUnsolved(const TSuspensionGeometryRecord& g) {
  if (Solved(g)) return false;
  platform::ShowMessage("The suspension has no solved position: compute it before the Center of Pressure Variation.");
  return true;
}

bool tRcVariation::LoadVariationPoints(const TSuspensionGeometryRecord& g) {
  if (!Solved(g)) return false;
  const tSolvedPosition solved(g);
  const t3Dpoint mark{-99.0, -99.0, -99.0, 0};
  NotClosed.clear();
  for (const bool right : {true, false}) {
    tSide& s = Sides[right ? 0 : 1];
    // Resetting the whole side also drops a Shift left over from the record loaded before.
    s = tSide{};
    s.Diameter = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
    s.RimWidth = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
    const auto corner = solved.Corner(right);
    s.Closed = corner.has_value();
    if (!corner) {
      s.Contact = s.InstantCentre = s.A = s.B = s.D = s.E = mark;
      s.Camber = -99.0;
      s.CentreFound = false;
      // The right side is visited first, so when neither corner closed the right one's line is
      // kept.
      if (NotClosed.empty()) NotClosed = solved.NotClosedLine(right);
      continue;
    }
    s.Contact = corner->Contact();
    const auto ic = corner->FrontViewCentre();
    s.CentreFound = ic.has_value();
    // The front view gives no X, so 0.0 stands in; HeightFor does not read it and DrawVariation
    // replaces it with the centre of gravity's X.
    s.InstantCentre = ic ? t3Dpoint{0.0, ic->Y, ic->Z, 0} : mark;
    s.A = corner->Point(1), s.B = corner->Point(2), s.D = corner->Point(4), s.E = corner->Point(5);
    s.Camber = Result(g, right ? 3 : 4);
  }
  CG = Of(g.Points[199]);
  Drawing.Init(g.Metric_Units);
  // CG must be set before this, because HeightFor reads the height at CG.Y.
  for (tSide& s : Sides) s.CurrentHeight = s.CentreFound ? HeightFor(s, s.Contact) : -99.0;
  ComputeVariation();
  return true;
}

// With P at Y 30, Z 0 and the instant centre at Y -30, Z 6, a centre of gravity at Y 0 lies half
// way along the line and the height is 3.
double tRcVariation::HeightFor(const tSide& side, const t3Dpoint& P) const {
  double x = 0.0, z = 0.0, angleX = 0.0, angleZ = 0.0;
  // The line is taken across the car (Y first); X plays no part in the height.
  if (!GeoMath::LineIntersectPlane(side.InstantCentre.Y, P.X, side.InstantCentre.Z, P.Y, P.X, P.Z, CG.Y, false, "", x,
                                   z, angleX, angleZ))
    return P.Z;
  return z;
}

void tRcVariation::ComputeVariation() {
  // The instant centre stays where it was solved; the contact end of the line is what moves.
  for (tSide& s : Sides) s.ShiftedHeight = s.CentreFound ? HeightFor(s, s.Shifted()) : -99.0;
}

void tRcVariation::DrawVariation(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {};
  canvas.brush = {};
  canvas.Rectangle({0, 0, width, height});
  const tSide &R = Sides[0], &L = Sides[1];
  tViewLayout layout;
  layout.Caption = "RC Variation";
  layout.ScalePercent = Scale;
  layout.X0 = CG.X, layout.Y0 = CG.Y, layout.Z0 = R.Diameter / 2.0;
  layout.SpanHeight = (R.Diameter + L.Diameter) / 2.0;
  layout.SpanWidth = R.Contact.Y - L.Contact.Y + R.RimWidth + L.RimWidth;
  layout.Area = {0, 0, width, height};
  Drawing.SetRearScales(layout, canvas);
  if (R.Closed) Drawing.DrawRearTire({R.Contact, R.Camber, R.Diameter, R.RimWidth}, canvas);
  // The left camber changes sign because the two tyres lean in mirrored directions in the rear
  // view.
  if (L.Closed) Drawing.DrawRearTire({L.Contact, -L.Camber, L.Diameter, L.RimWidth}, canvas);
  const auto pixel = [this](const t3Dpoint& p) { return Drawing.GetRearPoints(p.X, p.Y, p.Z).Pixel; };
  const auto segment = [&canvas, &pixel](const t3Dpoint& a, const t3Dpoint& b) {
    const platform::CanvasPoint p = pixel(a), q = pixel(b);
    canvas.MoveTo(p.x, p.y);
    canvas.LineTo(q.x, q.y);
  };
  // The chassis is drawn between the arms' inner points of two closed corners.
  const bool both = R.Closed && L.Closed;
  canvas.brush = {rc_colors::Aqua};
  // The order goes round the outline; D, A, D, A would make the polygon cross itself.
  const platform::CanvasPoint chassis[] = {pixel(R.D), pixel(R.A), pixel(L.A), pixel(L.D)};
  if (both) canvas.Polygon(chassis);
  canvas.brush = {};
  canvas.pen = {platform::colors::Black, 3};
  for (const tSide& s : Sides)
    if (s.Closed) segment(s.D, s.E), segment(s.A, s.B);
  canvas.pen = {};
  Drawing.DrawPoint(canvas, CG.X, CG.Y, CG.Z);
  canvas.pen = {platform::colors::Black, 2};
  if (both) segment(R.Contact, L.Contact);
  canvas.pen = {};
  const auto centre = [this](const tSide& s) { return t3Dpoint{CG.X, s.InstantCentre.Y, s.InstantCentre.Z, 0}; };
  for (const tSide& s : Sides)
    if (s.CentreFound) segment(s.Contact, centre(s));
  canvas.pen = {rc_colors::Red, 1};
  for (const tSide& s : Sides) {
    if (!s.CentreFound) continue;
    segment(s.Shifted(), centre(s));
    Drawing.DrawPoint(canvas, s.Shifted().X, s.Shifted().Y, s.Shifted().Z);
  }
  canvas.pen = {};
}
