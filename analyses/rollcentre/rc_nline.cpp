// The side-view N-line of one corner, with an optional chain drive.

#include "analyses/rollcentre/rc_nline.h"

#include <algorithm>
#include <cmath>

#include "analyses/rollcentre/rc_vector.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "tables/reports/report_reading.h"

namespace {

constexpr double kR2D = 57.29577951308232;

// The angle of (u, v): from u's axis toward v's, radians.
double AngleOf(double u, double v) { return GeoMath::AngleOfVector(v, u); }

double DistanceXZ(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Z - b.Z); }

// A slope of the swing arm to a point; the mark when the arm stands (all but) straight
// above it, as the solver takes a swing arm of no length.
double ArmSlope(double svsaX, double svsaZ, const t3Dpoint& p) {
  // The run is measured from the point to the swing-arm centre, so a centre at X 80, Z 16 gives a
  // point at the origin a slope of 16 / 80 = 0.2, and the sign holds on either side.
  const double run = svsaX - p.X;
  return std::fabs(run) <= 0.001 ? -99.0 : (svsaZ - p.Z) / run;
}

}  // namespace

// Solves the common outer tangent from a right triangle: the centre distance is its hypotenuse and
// the difference of radii one leg, so the other leg is the run. Centres 5 apart with radii 2 and 5
// give a run of 4.
tChainRunPoints ChainTangent(const tSprockets& s, const t3Dpoint& W) {
  tChainRunPoints c;
  const t3Dpoint& D = s.D;
  const double dist = DistanceXZ(D, W), delta = std::fabs(s.Rd - s.Rw);
  const double square = dist * dist - delta * delta;
  // Written as a negated test so that a NaN from bad input also returns the unset result. Circles
  // that merely overlap still pass, since a tangent exists while the distance exceeds the
  // difference of radii.
  if (!(square > 0.0)) return c;
  const double beta = AngleOf(D.X - W.X, D.Z - W.Z), gamma = AngleOf(std::sqrt(square), delta);
  // The run tilts from the centre line by gamma, toward the smaller sprocket's side, so the sign
  // follows which radius is larger. Equal radii give gamma 0 and a run parallel to the centre
  // line.
  const double e = s.Rd >= s.Rw ? beta - gamma : beta + gamma;
  // Both radii are laid off along the same normal (sin e, -cos e), which is what makes the line
  // touch both circles. With the drive centre at a smaller X than the wheel, cos e is normally
  // negative and this is the upper run.
  c.Drive = {D.X + s.Rd * std::sin(e), W.Y, D.Z - s.Rd * std::cos(e), 0};
  c.Wheel = {W.X + s.Rw * std::sin(e), W.Y, W.Z - s.Rw * std::cos(e), 0};
  c.Run = DistanceXZ(c.Drive, c.Wheel);
  c.Valid = true;
  return c;
}

tSideBounds DrawChainSideFrame(tDrawingUnit& drawing, platform::Canvas& canvas, int width, int height, double R,
                               double scale, const t3Dpoint* svsa, const tSprockets* sprockets) {
  tSideBounds b{-R, R, 0.0, 2.0 * R};
  if (svsa)
    b.XMin = std::min(b.XMin, svsa->X), b.XMax = std::max(b.XMax, svsa->X), b.ZMin = std::min(b.ZMin, svsa->Z),
    b.ZMax = std::max(b.ZMax, svsa->Z);
  if (sprockets) {
    const tSprockets& s = *sprockets;
    b.XMin = std::min(b.XMin, s.D.X - s.Rd), b.XMax = std::max(b.XMax, s.D.X + s.Rd);
    b.ZMax = std::max(b.ZMax, s.D.Z + s.Rd);
  }
  tViewLayout layout;
  layout.Caption = "Side view";
  layout.ScalePercent = scale;
  layout.X0 = (b.XMin + b.XMax) / 2.0, layout.Z0 = R;
  layout.SpanWidth = b.XMax - b.XMin, layout.SpanHeight = b.ZMax - b.ZMin;
  layout.Area = {0, 0, width, height};
  // The scales must be set before the first DrawLine3D, and the caller's later drawing through the
  // same unit relies on them too.
  drawing.SetSideScales(layout, canvas);
  canvas.pen = {rc_colors::Black, 1};
  drawing.DrawLine3D({b.XMin, 0, 0, 0}, {b.XMax, 0, 0, 0}, canvas);
  if (svsa) {
    drawing.DrawLine3D({R, 0, 0, 0}, {svsa->X, 0, 0, 0}, canvas);
    canvas.pen = {rc_colors::Black, 1, platform::PenStyle::Dot};
    drawing.DrawLine3D({svsa->X, 0, 2.0 * R, 0}, {svsa->X, 0, 0, 0}, canvas);
  }
  // The pen goes back to thin black because DrawNLine draws the design tyre right after this call
  // without setting one.
  canvas.pen = {rc_colors::Black, 1};
  return b;
}

std::string SlopeText(double s) {
  // The mark is assigned, never calculated, so an exact comparison finds it. Other slopes are
  // written twice: 0.05 reads as 5 per cent and about 2.86 degrees.
  if (s == -99.0) return ResultText10(s);
  return ResultText10(100.0 * s) + " %" + ResultText10(std::atan(s) * kR2D) + " degrees";
}

// Only tells the user; neither check stops the computation. They are independent, so a file at
// zero ride with some roll shows both messages.
void tNLine::CheckPosition(const TSuspensionGeometryRecord& g) {
  if (std::fabs(g.Current_Ride) < 0.001)
    platform::ShowMessage(
        platform::Lines({"The Ride Height should be OTHER than zero for proper analysis",
                         "You should Compute a position with a RIDE height other than zero.", "ZorurozeForm"}));
  if (std::fabs(g.Current_Roll) > 0.001 || std::fabs(g.Current_Pitch) > 0.001 || std::fabs(g.SteerInput) > 0.001)
    platform::ShowMessage(platform::Lines(
        {"The Zoruroze form needs a Ride_height but no other inputs", "Roll angle " + ResultText10(g.Current_Roll),
         "Pitch angle" + ResultText10(g.Current_Pitch), "Steer input" + ResultText10(g.SteerInput)}));
}

void tNLine::ComputeNLine(const TSuspensionGeometryRecord& g) {
  // Stays false until the last line, so a computation that does not reach its end leaves DrawNLine
  // with a blank canvas.
  Computed = false;
  Ride = g.Current_Ride;
  // Left design points are stored 100 above their right twins, while the solved corner already
  // knows its side and takes the plain number.
  const int twin = RightSide ? 0 : 100;
  const auto corner = tSolvedPosition(g).Corner(RightSide);
  Closed = corner.has_value();
  for (const auto& [point, n] : {std::pair{&Contact, 13}, {&N, 12}, {&H, 10}}) {
    point->Design = TrueDesignPoint(g, n + twin);
    point->Design.Z += Ride;
    point->Solved = corner ? corner->Point(n) : t3Dpoint{-99.0, -99.0, -99.0, n + twin};
    const double rise = point->Solved.Z - point->Design.Z;
    // Closed is tested as well because an open corner's solved point is the -99 mark, which would
    // pass for a large movement.
    point->Valid = Closed && std::fabs(rise) > 0.001;
    // The negative reciprocal of the path's own slope: a move of 0.2 in X over a rise of -2 gives
    // 0.1, square to the path's -10.
    point->Slope = point->Valid ? -(point->Solved.X - point->Design.X) / rise : -99.0;
  }
  // Arm lines parallel in the side view leave no swing-arm centre: nothing is built on it.
  const auto svsa = corner ? corner->SideViewCentre() : std::nullopt;
  SvsaFound = svsa.has_value();
  SvsaX = SvsaFound ? svsa->X : -99.0, SvsaZ = SvsaFound ? svsa->Z : -99.0;
  CasterStatic = CasterDynamic = corner ? corner->Result(RightSide ? 52 : 53).value_or(-99.0) : -99.0;
  R = (RightSide ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload) * 0.5;
  GroundSlope = SvsaFound ? ArmSlope(SvsaX, SvsaZ, Contact.Solved) : -99.0;
  HubSlope = SvsaFound ? ArmSlope(SvsaX, SvsaZ, H.Solved) : -99.0;
  const double d = GeoMath::PointDistance(Contact.Solved, N.Solved);
  // Twice the angle whose tangent is half the contact-to-N distance over R: a distance of 2 at
  // radius 10 gives about 11.4 degrees.
  RotationAngle = Closed ? 2.0 * AngleOf(R, d / 2.0) * kR2D : -99.0;
  // Cleared first so that nothing from an earlier run survives when the chain is off or the corner
  // is open.
  PFound = false;
  GearRotate = -99.0;
  if (ChainOn && Closed) {
    DesignRun = ChainTangent(Sprockets, H.Design);
    SolvedRun = ChainTangent(Sprockets, H.Solved);
    if (!DesignRun.Valid || !SolvedRun.Valid) {
      platform::ShowMessage("The chain cannot be drawn: one sprocket reaches round the other.");
      GearRotate = -99.0;
    } else {
      const t3Dpoint &w = SolvedRun.Wheel, &dr = SolvedRun.Drive;
      const double z = ArmUsable() ? GeoMath::InterpolateLinear(w.X, w.Z, dr.X, dr.Z, SvsaX) : -99.0;
      PFound = z != -99.0;
      P = {SvsaX, Sprockets.D.Y, z, 0};
      const double phi = AngleOf(w.Z - H.Solved.Z, w.X - H.Solved.X);
      // The change of run is taken as a tangent length at the wheel sprocket: 0.5 longer on a
      // radius of 5 gives about 5.7 degrees, and a shorter run gives a negative turn.
      const double theta = AngleOf(Sprockets.Rw, SolvedRun.Run - DesignRun.Run);
      GearRotate = theta * kR2D;
      // phi points from the hub to the tangent point, measured from the Z axis, so M is that point
      // turned by theta; with no change of run the two coincide. Q starts at the bottom of the
      // tyre and turns by the same angle.
      M = H.Solved, M.X += Sprockets.Rw * std::sin(phi - theta), M.Z += Sprockets.Rw * std::cos(phi - theta);
      Q = H.Solved, Q.X += R * std::sin(theta), Q.Z -= R * std::cos(theta);
      Q2 = Q, Q2.X += SvsaX, Q2.Z += (Q.X - H.Design.X) * SvsaX;
    }
  }
  Computed = true;
}

void tNLine::DrawNLine(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {};
  canvas.brush = {rc_colors::White};
  canvas.Rectangle({0, 0, width, height});
  if (!Computed) return;
  if (!Closed) return;  // the corner stands on the solver's last trial
  // ComputeNLine refreshes the runs only with the chain on, so ChainOn must be tested beside their
  // Valid flags, which may date from an earlier run.
  const bool chain = ChainOn && DesignRun.Valid && SolvedRun.Valid;
  const tSprockets& s = Sprockets;
  const t3Dpoint arm{SvsaX, 0.0, SvsaZ, 0};
  DrawChainSideFrame(Drawing, canvas, width, height, R, Scale, SvsaFound ? &arm : nullptr, chain ? &s : nullptr);
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { Drawing.DrawLine3D(a, b, canvas); };
  const auto circle = [&](const t3Dpoint& c, double r) { Drawing.DrawSideTire(canvas, c.X, c.Y, c.Z, r); };
  circle(H.Design, R);
  canvas.pen = {rc_colors::Red, 3};
  circle(H.Solved, R);
  const auto chainDrawing = [&](const tChainRunPoints& run, const t3Dpoint& hub, platform::Color colour) {
    canvas.pen = {colour, 3};
    circle(hub, s.Rw), line(hub, run.Wheel), circle(s.D, s.Rd), line(s.D, run.Drive), line(run.Drive, run.Wheel);
  };
  if (chain) chainDrawing(DesignRun, H.Design, rc_colors::Navy);
  canvas.pen = {rc_colors::Blue, 3};
  if (ArmUsable()) {
    const t3Dpoint svsa{SvsaX, 0.0, SvsaZ, 0};
    line({0, 0, 0, 0}, svsa), line(H.Solved, svsa), circle(svsa, 1.0);
  }
  canvas.pen = {rc_colors::Red, 3};
  // The zero only keeps the -99 mark out of the arithmetic; the loop draws no slope line without a
  // swing-arm point.
  const double reach = SvsaFound ? SvsaX : 0.0;
  for (const tNLinePoint* p : {&Contact, &N, &H}) {
    line(p->Design, p->Solved);
    if (!p->Valid || !SvsaFound) continue;
    // Contact and N lines rise from the ground, the hub's from its solved height: with a reach of
    // 80 and a slope of 0.1 they end at 8, or at 20 for a hub at 12.
    const double z = (p == &H ? p->Solved.Z : 0.0) + reach * p->Slope;
    line(p->Solved, {reach, p->Solved.Y, z, 0});
  }
  if (chain) {
    chainDrawing(SolvedRun, H.Solved, rc_colors::Fuchsia);
    canvas.pen = {rc_colors::Fuchsia, 1, platform::PenStyle::Dot};
    // P carries the -99 mark as its height when it was not found, so it is drawn only behind this
    // flag.
    if (PFound) line(SolvedRun.Drive, P);
    line(M, Q), line(Q2, Q), line(N.Design, Q);
  }
  canvas.pen = {};
}
