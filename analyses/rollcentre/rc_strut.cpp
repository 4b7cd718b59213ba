// The strut axis of one corner checked against the solved upright.

#include "analyses/rollcentre/rc_strut.h"

#include <algorithm>
#include <cmath>

#include "analyses/rollcentre/rc_vector.h"
#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "core/transform_matrix.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"
#include "tables/reports/report_reading.h"

namespace {

// Compares one corner's strut at design and at the solved position, then draws both in a rear or a
// side view. ComputeStrut loads the two point sets, carries the design E through the solved
// upright's transform and measures how far the strut axis has shifted. It also gathers the bounds
// that StartView fits each view to, so it must succeed before either view is drawn. LeftSide has
// to be set before it runs, and Scale before drawing. When the corner did not close, the Closed
// flag keeps solved points out of both the bounds and the drawings.
t3Dpart* Upright(const TSuspensionGeometryRecord& g, bool left) {
  if (!g.Model) return nullptr;
  t3Dpart* part = left ? g.Model->pUprightL.get() : g.Model->pUprightR.get();
  return part && part->HaveLocalPoints ? part : nullptr;
}

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// The rim's edges about the hub centre, along the hub axis H-K.
void RimEdges(tStrutPoints& p, double c) {
  // The H-K vector is not normalised here; the factor c already allows for its length.
  const double dx = p.K.X - p.H.X, dy = p.K.Y - p.H.Y, dz = p.K.Z - p.H.Z;
  p.RimInner = {p.H.X - dx * c, p.H.Y - dy * c, p.H.Z - dz * c, 0};
  p.RimOuter = {p.H.X + dx * c, p.H.Y + dy * c, p.H.Z + dz * c, 0};
}

}  // namespace

bool tStrutAnalysis::RefuseUnsolved(const TSuspensionGeometryRecord& g) {
  // Both uprights are required, whichever side is shown, so the side can be switched afterwards
  // without asking again.
  if (Upright(g, false) && Upright(g, true)) return false;
  platform::ShowMessage("The suspension has not been computed: compute it before the MacPherson Strut analysis.");
  return true;
}

bool tStrutAnalysis::ComputeStrut(const TSuspensionGeometryRecord& g) {
  t3Dpart* upright = Upright(g, LeftSide);
  // Returns before any field is written, so the results of an earlier call stay in place.
  if (!upright) return false;
  MacPherson = g.MacPherson_Type;
  Spring = g.Want_Spring;
  // Left-hand points are numbered 100 above their right-hand twins.
  const int twin = LeftSide ? 100 : 0;
  const auto load = [&](tStrutPoints& p, bool solved) {
    const auto at = [&](int n) { return solved ? SolvedPoint(g, n + twin) : TrueDesignPoint(g, n + twin); };
    p.A = at(1), p.B = at(2), p.C = at(3), p.D = at(4), p.E = at(5), p.F = at(6), p.G = at(7);
    p.H = at(10), p.K = at(11), p.U = at(27), p.V = at(28), p.N = at(12);
  };
  load(Design, false);
  load(Solved, true);
  Contact = SolvedPoint(g, 13 + twin);
  // The Unload fields are read for the left corner and the Loaded fields for the right one.
  Diameter = LeftSide ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
  RimWidth = LeftSide ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
  // Both left cambers, the setting here and the solved value below, change sign so that the two
  // tyres drawn follow one convention.
  CamberSetting = LeftSide ? -g.Camber_Setting_Unload : g.Camber_Setting_Loaded;
  const double camber = FindModelValue(g, "Camber", LeftSide ? 2 : 1).First;
  SolvedCamber = LeftSide ? -camber : camber;
  tCoordVector in{Design.E.X, Design.E.Y, Design.E.Z}, out;
  upright->TransformPoint(in, out);
  Extension = {out.X, out.Y, out.Z, 0};
  const double hub = Distance(Design.H, Design.K);
  // Moving c times H-K from the hub centre covers half the rim width. A hub length of 50 and a rim
  // of 200 give c = 2, so the edges lie 100 either side of H. Coinciding H and K give 0, which
  // puts both edges on H instead of dividing by zero.
  const double c = hub > 0.0 ? RimWidth / (2.0 * hub) : 0.0;
  RimEdges(Design, c);
  RimEdges(Solved, c);
  StaticLength = Distance(Design.E, Design.G);
  DynamicLength = Distance(Solved.E, Solved.G);
  // A rigid move keeps distances, so this equals StaticLength if G also stayed fixed in the
  // upright; a difference shows that it shifted.
  ProjectedLength = Distance(Extension, Solved.G);
  VerifyX = VerifyY = -99.0;
  if (MacPherson) {
    // Finds the X of the solved G-E line at the height of E', to be compared with Extension.X.
    // With G at Z = 200, X = 0, E at Z = 600, X = 20 and E' at Z = 500, the result is 20 * 300 /
    // 400 = 15.
    VerifyX = GeoMath::InterpolateLinear(Solved.G.Z, Solved.G.X, Solved.E.Z, Solved.E.X, Extension.Z);
    VerifyY = GeoMath::InterpolateLinear(Solved.G.Z, Solved.G.Y, Solved.E.Z, Solved.E.Y, Extension.Z);
  }
  const tSolvedPosition position(g);
  // A record without a computed position counts as closed; Closed() is asked with a flag for the
  // right side, hence the negation.
  Closed = !position.Computed() || position.Closed(!LeftSide);
  // Has to follow the calculations above, since it overwrites their results. StaticLength is kept
  // because it needs design points only.
  if (!Closed) {
    Extension = {-99.0, -99.0, -99.0, 0};
    DynamicLength = ProjectedLength = VerifyX = VerifyY = SolvedCamber = -99.0;
  }
  // Everything the two views draw.
  bool first = true;
  // The flag is passed before it is cleared, so just the first point replaces the bounds and the
  // rest widen them.
  const auto extend = [&](const t3Dpoint& p) { ExtendBounds(p, first), first = false; };
  for (const tStrutPoints* p : {&Design, &Solved}) {
    // Design comes first in the list, so the bounds are set even when the solved points are left
    // out.
    if (p == &Solved && !Closed) break;
    extend(p->E);
    if (MacPherson) {
      extend(p->G);
    } else {
      extend(p->D), extend(p->F);
    }
    extend(p->A), extend(p->B), extend(p->C);
    if (p == &Design) {
      extend(p->H), extend(p->K);
      t3Dpoint n = p->N;
      // Moves the contact outboard by half the rim width, towards negative Y on the left, to make
      // room for the tyre in the rear view.
      n.Y += (LeftSide ? -0.5 : 0.5) * RimWidth;
      extend(n);
      // Makes room for the tyre fore and aft in the side view: a diameter of 600 adds 300 each
      // way.
      for (const double side : {-0.5, 0.5}) extend({p->N.X + side * Diameter, p->N.Y, p->N.Z, 0});
    } else {
      extend(Extension);
    }
  }
  if (Spring) {
    extend(Design.U), extend(Design.V);
    if (Closed) extend(Solved.U), extend(Solved.V);
  }
  return true;
}

void tStrutAnalysis::ExtendBounds(const t3Dpoint& P, bool first) {
  if (first) {
    // Replacing the old bounds outright lets a second computation start afresh.
    Min = Max = P;
    return;
  }
  Min = {std::min(Min.X, P.X), std::min(Min.Y, P.Y), std::min(Min.Z, P.Z), 0};
  Max = {std::max(Max.X, P.X), std::max(Max.Y, P.Y), std::max(Max.Z, P.Z), 0};
}

void tStrutAnalysis::DrawMembers(platform::Canvas& canvas, bool side) const {
  const tDrawingUnit& view = side ? Side : Rear;
  // The solved pass comes second, so its red lines lie over the black design lines where they
  // meet.
  for (int k = 0; k < (Closed ? 2 : 1); ++k) {
    const tStrutPoints& p = k == 0 ? Design : Solved;
    const platform::Color colour = k == 0 ? rc_colors::Black : rc_colors::Red;
    const int width = k == 0 ? 2 : 3;
    const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { view.DrawLine3D(a, b, canvas); };
    canvas.pen = {colour, width};
    if (MacPherson) {
      // A strut is the single line E-G; without one the upper A-arm is drawn as the triangle
      // D-E-F.
      line(p.E, p.G);
    } else {
      line(p.D, p.E), line(p.F, p.E), line(p.D, p.F);
    }
    if (side) line(p.H, p.K);
    else line(p.RimInner, p.RimOuter);
    line(p.A, p.B), line(p.C, p.B), line(p.A, p.C);
    if (Spring) {
      // The spring is one unit thinner than the members; the next pass sets its own pen again.
      canvas.pen = {colour, width - 1};
      line(p.U, p.V);
    }
  }
}

void tStrutAnalysis::StartView(platform::Canvas& canvas, int width, int height, bool side) {
  canvas.pen = {};
  canvas.brush = {rc_colors::White};
  canvas.Rectangle({0, 0, width, height});
  // Each view is fitted to what it shows across: Y in the rear view, fore-aft in the side view.
  tViewLayout layout;
  if (side) layout.Caption = LeftSide ? "Left side view" : "Right side view";
  else layout.Caption = LeftSide ? "Rear view: Left side" : "Rear view: Right side";
  layout.ScalePercent = Scale;
  // The view is centred on the middle of the bounds: Y from 300 to 800 gives a centre of 550 and a
  // span of 500.
  layout.X0 = (Min.X + Max.X) / 2.0, layout.Y0 = (Min.Y + Max.Y) / 2.0, layout.Z0 = (Min.Z + Max.Z) / 2.0;
  layout.SpanWidth = side ? Max.X - Min.X : Max.Y - Min.Y, layout.SpanHeight = Max.Z - Min.Z;
  layout.Area = {0, 0, width, height};
  if (side) {
    Side.SetSideScales(layout, canvas);
  } else {
    Rear.SetRearScales(layout, canvas);
    canvas.pen = {rc_colors::Black, 1, platform::PenStyle::Dot};
    // A dotted line at Y = 0 marks the car's centreline. It needs the scales set just above.
    Rear.DrawRearLine(canvas, layout.X0, 0.0, Min.Z, layout.X0, 0.0, Max.Z);
  }
  const int h = canvas.TextHeight("X") + 2;
  canvas.font.color = rc_colors::Black;
  canvas.TextOut(2, 2 * h, "Static Strut");
  canvas.font.color = rc_colors::Red;
  if (Closed) canvas.TextOut(2, 3 * h, "Dynamic Strut");
  canvas.font.color = rc_colors::Black;
  canvas.pen = {};
}

void tStrutAnalysis::DrawStrutRear(platform::Canvas& canvas, int width, int height) {
  StartView(canvas, width, height, false);
  Rear.DrawRearTire({Design.N, CamberSetting, Diameter, RimWidth, false, true}, canvas);
  canvas.pen = {rc_colors::Red, 1};
  // The solved tyre stands on the solved contact. For an unclosed corner SolvedCamber is -99,
  // which must not be drawn as an angle.
  if (Closed) Rear.DrawRearTire({Contact, SolvedCamber, Diameter, RimWidth}, canvas);
  DrawMembers(canvas, false);
  if (MacPherson && Closed) {
    canvas.pen = {rc_colors::Red, 1};
    // A thin line from E' to the solved G over the thick strut line; a gap between them shows the
    // axis moving in the upright.
    Rear.DrawLine3D(Extension, Solved.G, canvas);
  }
  canvas.pen = {};
}

void tStrutAnalysis::DrawStrutSide(platform::Canvas& canvas, int width, int height) {
  StartView(canvas, width, height, true);
  DrawMembers(canvas, true);
  canvas.pen = {rc_colors::Red, 3};
  // A small mark at the design hub centre, followed by the tyre at half its diameter.
  Side.DrawSideTire(canvas, Design.H.X, Design.H.Y, Design.H.Z, 0.01 * Diameter);
  Side.DrawSideTire(canvas, Design.H.X, Design.H.Y, Design.H.Z, 0.5 * Diameter);
  if (MacPherson && Closed) {
    canvas.pen = {rc_colors::Red, 1};
    Side.DrawLine3D(Extension, Solved.G, canvas);
  }
  canvas.pen = {};
}
