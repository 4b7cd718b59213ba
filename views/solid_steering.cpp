// Steering and solid-axle solids.

#include "views/solid_steering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "views/solid_line_surfaces.h"
#include "views/solid_problems.h"
#include "views/solid_vectors.h"

using namespace solid_vectors;
using platform::kLineBreak;

namespace {

// Turns placed parts and solved points into panels and lines in the caller's surface store. The
// five public functions don't depend on one another, and each collects its complaints in a
// tShapeProblems of its own. Where a function tests its input, it does so before anything is
// stored, so refused input adds nothing to the drawing. After that it fills in a tLineSurface and
// sends it either along a part's own lines (GenerateSurfaceFromLine) or between two given points
// (GenerateSurfaceAlongLine, mostly by way of Member). Flat plates are cut into panels here and go
// to the store directly.
constexpr double kCoincident = 5e-4;
constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr std::int32_t kGrey = 0x808080;

// Holds any requested level within 0 to kMaximumDetailLevel. CreateSurfacePivot uses the result as
// an array index, so the clamp also keeps that lookup in bounds.
std::int32_t Level(std::int32_t DetailLevel) { return std::clamp(DetailLevel, 0, kMaximumDetailLevel); }

// Does not test n itself, so callers run HasPoints for the highest number they use before they
// come here.
t3Dpoint Placed(const t3Dpart& part, std::int32_t n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return Point(p.X, p.Y, p.Z);
}

// A member between two points, named "Axis" as every such member is, its label after
// three stars.
void Member(const t3Dpoint& P1, const t3Dpoint& P2, tLineSurface surface, const std::string& label,
            t3DsurfaceDraw& store, tShapeProblems& problems) {
  // Eleven characters less the three stars leave eight for the label itself; "DragP" becomes
  // "***DragP". The surface is passed by value, so a caller can reuse one description for several
  // members.
  surface.Label = ("***" + label).substr(0, 11);
  GenerateSurfaceAlongLine(P1, P2, surface, "Axis", store, problems);
}

tLineSurface Tube(double D1, double D2, std::int32_t kind, std::int32_t level, std::int32_t color) {
  tLineSurface s;
  s.SurfaceType = kSurfaceTube;
  s.PartKind = kind;
  s.D1 = D1;
  s.D2 = D2;
  s.DetailLevel = level;
  s.Color1 = s.Color2 = color;
  return s;
}

// GetNumberPoints is compared as the highest point number, with points counted from 0: a part with
// points 0 to 3 passes for last = 3. The part must not be null, so callers test that first.
bool HasPoints(const t3Dpart* part, std::int32_t last, const char* routine, tShapeProblems& problems) {
  if (part->GetNumberPoints() >= last) return true;
  problems.Add("part", std::string("O_3surface  ") + routine + "  " + part->GetPartName() + " has no point " +
                           std::to_string(last) + ".");
  return false;
}

}  // namespace

void CreateSurfacePivot(const t3Dpart* pivot, std::int32_t DetailLevel, const tPivotSolid& solid,
                        t3DsurfaceDraw& store) {
  if (!pivot) return;
  tShapeProblems problems;
  if (!HasPoints(pivot, 3, "CreateSurfacePivot", problems)) return;
  // Written as "not above zero" so that a NaN, which fails every comparison, is refused along with
  // zero and negative sizes.
  if (!(solid.PlateSpacing > 0.0) || !(solid.TubeDiameter > 0.0) || !std::isfinite(solid.PlateSpacing)) {
    problems.Add("size", "ERROR  O_3surface  CreateSurfacePivot " + pivot->GetPartName() + kLineBreak + "Spacing" +
                             RealToText10(solid.PlateSpacing) + "  Tube" + RealToText10(solid.TubeDiameter) +
                             kLineBreak + "A pivot needs a plate spacing and a tube above zero: it is left out.");
    return;
  }
  const t3Dpoint P0 = Placed(*pivot, 0), P1 = Placed(*pivot, 1), P2 = Placed(*pivot, 2), P3 = Placed(*pivot, 3);
  double L = Distance(P0, P1);
  // Coinciding points 0 and 1 would divide by zero below. With L = 1 the step v becomes zero
  // instead, and both plates fall on P0.
  if (L <= 0) L = 1;
  // v is the step from the first plate to the second, along the pivot. With points 0 and 1 ten
  // units apart and a spacing of 4, v is 0.4 of P1 - P0 and Q lies 4 units from P0.
  const t3Dpoint v = (solid.PlateSpacing / L) * (P1 - P0), Q = P0 + v;
  // Points 2 and 3 are taken as midway between the plates: half a step back gives the first
  // plate's corners (A), half a step forward the second's (B).
  const t3Dpoint A2 = P2 - 0.5 * v, B2 = P2 + 0.5 * v, A3 = P3 - 0.5 * v, B3 = P3 + 0.5 * v;
  const std::int32_t level = Level(DetailLevel);

  tLineSurface tube = Tube(solid.TubeDiameter, solid.TubeDiameter, kPartKindFrame, level, solid.TubeColor);
  tube.EndSize = solid.TubeDiameter;
  tube.Label = "Pivot";
  GenerateSurfaceFromLine(pivot, 0, 0, tube, store, problems);
  store.DefineSurfaceLine(3, solid.TubeColor, A2, B2);
  store.DefineSurfaceLine(3, solid.TubeColor, A3, B3);

  // How finely a plate is divided, by detail level: level 2 gives 4 by 2. There must be an entry
  // for each level that Level can return.
  static constexpr std::array<std::array<std::int32_t, 2>, 4> kCuts{{{1, 1}, {2, 2}, {4, 2}, {4, 4}}};
  const auto& [major, minor] = kCuts[static_cast<std::size_t>(level)];
  t3DpanelDefinition plate;
  plate.IDsurface = "Pivot";
  plate.Color1 = plate.Color2 = solid.PlateColor;
  // The plate is a triangle in a four-corner panel, so its first corner is given again as the
  // last.
  plate.Corners = {P0, A2, A3, P0};
  // Each plate names the other plate's hub point as its inner side, so the two face away from each
  // other. Corners, Inner and Centre must all be replaced before the second plate is stored.
  plate.Inner = Q;
  plate.Centre = P0;
  store.DefineMultiElement(plate, major, minor);
  plate.Corners = {Q, B2, B3, Q};
  plate.Inner = P0;
  plate.Centre = Q;
  store.DefineMultiElement(plate, major, minor);
}

void CreateSurfaceSteeringRack(const t3Dpart* right, const t3Dpart* left, std::int32_t DetailLevel, double diameter,
                               std::int32_t color, t3DsurfaceDraw& store) {
  tShapeProblems problems;
  tLineSurface gaiter;
  gaiter.SurfaceType = kSurfaceCoil;
  gaiter.PartKind = kPartKindLink;
  gaiter.D1 = gaiter.D2 = diameter;
  gaiter.DetailLevel = Level(DetailLevel);
  gaiter.Color1 = gaiter.Color2 = color;
  gaiter.Label = "RackRght";
  // One description serves both sides. The label has to be changed before each call, since it is
  // all that differs between them.
  GenerateSurfaceFromLine(right, -1, -1, gaiter, store, problems);
  gaiter.Label = "RackLeft";
  GenerateSurfaceFromLine(left, -1, -1, gaiter, store, problems);
}

void CreateSurfaceDragLink(const t3Dpart* link, const tDragLinkSolid& solid, std::int32_t DetailLevel,
                           t3DsurfaceDraw& store) {
  if (!link) return;
  tShapeProblems problems;
  if (!HasPoints(link, 2, "CreateSurfaceDragLink", problems)) return;
  const std::int32_t level = Level(DetailLevel);
  tLineSurface tube = Tube(solid.LinkDiameter, solid.LinkDiameter, kPartKindLink, level, solid.LinkColor);
  tube.Label = "DragLink";
  GenerateSurfaceFromLine(link, -1, -1, tube, store, problems);
  const double pin = solid.PinDiameter;
  // Only the steering box's pin is doubled: with a pin diameter of 0.75 it is 1.5 across, while
  // the idler pin and the three arms stay at 0.75.
  Member(solid.A, solid.B, Tube(2 * pin, 2 * pin, kPartKindSpring, level, solid.PinColor), "DragP", store, problems);
  Member(Placed(*link, 1), solid.B, Tube(pin, pin, kPartKindFrame, level, solid.PinColor), "DragX", store, problems);
  Member(Placed(*link, 2), solid.B, Tube(pin, pin, kPartKindFrame, level, solid.PinColor), "DragY", store, problems);
  Member(solid.Q1, solid.Q2, Tube(pin, pin, kPartKindSpring, level, solid.PinColor), "PittP", store, problems);
  Member(Placed(*link, 0), solid.Q2, Tube(pin, pin, kPartKindFrame, level, solid.PinColor), "PittX", store, problems);
}

void CreateSurfaceAxle(const t3Dpart* right, const t3Dpart* left, const tAxleSolid& solid, std::int32_t DetailLevel,
                       t3DsurfaceDraw& store) {
  if (!right || !left) return;
  tShapeProblems problems;
  // The test stops at the first part that is too short, so when both are, only the right one is
  // reported.
  if (!HasPoints(right, 3, "CreateSurfaceAxle", problems) || !HasPoints(left, 3, "CreateSurfaceAxle", problems))
    return;
  const t3Dpoint E1 = Placed(*right, 3), E2 = Placed(*left, 3);
  const double e = solid.CentreDiameter, d = solid.TubeDiameter;
  // The ends must differ in Y in particular, because the stations below divide by E1.Y - E2.Y; a
  // distance in X or Z alone would not do.
  if (!(std::fabs(E1.Y - E2.Y) > kCoincident) || !(e > 0.0) || !(d > 0.0) || !IsFinitePoint(solid.Centre) ||
      !IsFinitePoint(solid.MountA) || !IsFinitePoint(solid.MountB) || !std::isfinite(e) || !std::isfinite(d)) {
    problems.Add("axle", "ERROR  O_3surface  CreateSurfaceAxle" + std::string(kLineBreak) + "E1" + VectorToText10(E1) +
                             kLineBreak + "E2" + VectorToText10(E2) + kLineBreak + "Diameters" + RealToText10(e) +
                             RealToText10(d) + kLineBreak +
                             "An axle needs its ends apart across the car and diameters above zero: it is left out.");
    return;
  }
  // Stations across the car as shares of the housing, from the right end.
  const auto share = [&](const t3Dpoint& p) { return (E1.Y - p.Y) / (E1.Y - E2.Y); };
  // Only Y counts in a share. With the ends at Y = 30 and -30, a centre at Y = 6 gives (30 - 6) /
  // 60 = 0.4.
  const double fc = share(solid.Centre), fa = share(solid.MountA), fb = share(solid.MountB);
  // Nine stations bound eight sections. For a centre at 0.4 the middle five are 0.3, 0.36, 0.4,
  // 0.44 and 0.5. They rise in order when each mount lies more than a tenth of the housing out
  // from the centre.
  const std::array<double, 9> t{0, fa, fc - 0.1, fc - 0.04, fc, fc + 0.04, fc + 0.1, fb, 1};
  const double D = e - d;
  struct tSection {
    double start, end;
    std::int32_t color;
  };
  // Section k runs from t[k] to t[k + 1], and each starts at the diameter where the one before
  // ended, so the outline has no steps. With d = 3 and e = 10 the diameters go 3, 3.35, 3.7, 9.3,
  // 10 and back down the same way.
  const std::array<tSection, 8> sections{{{d, d + 0.05 * D, solid.EndColor},
                                          {d + 0.05 * D, d + 0.1 * D, solid.EndColor},
                                          {d + 0.1 * D, e - 0.1 * D, solid.CentreColor},
                                          {e - 0.1 * D, e, solid.CentreColor},
                                          {e, e - 0.1 * D, solid.CentreColor},
                                          {e - 0.1 * D, d + 0.1 * D, solid.CentreColor},
                                          {d + 0.1 * D, d + 0.05 * D, solid.EndColor},
                                          {d + 0.05 * D, d, solid.EndColor}}};
  tLineSurface section;
  section.SurfaceType = kSurfaceTaperedTube;
  section.PartKind = kPartKindLink;
  section.DetailLevel = Level(DetailLevel);
  section.Label = "RearAxle";
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const t3Dpoint from = E1 + t[k] * (E2 - E1), to = E1 + t[k + 1] * (E2 - E1);
    // A mount at the housing's end leaves its section without length: it is simply not there.
    if (Distance(from, to) <= kCoincident) continue;
    // A skipped section leaves no gap, as the next begins at the same station. The housing then
    // simply starts at the next diameter, 3.35 rather than 3 in the example above.
    section.D1 = section.D2 = sections[k].start;
    section.EndSize = sections[k].end;
    section.Color1 = section.Color2 = sections[k].color;
    GenerateSurfaceAlongLine(from, to, section, "Axle", store, problems);
  }
}

void CreateSurfaceBirdcage(const t3Dpoint& M, const t3Dpoint& H1, const t3Dpoint& H2, const tBirdcageSolid& solid,
                           std::int32_t DetailLevel, t3DsurfaceDraw& store) {
  tShapeProblems problems;
  const double R = solid.CageDiameter / 2, r = solid.EarDiameter / 2;
  if (!(R > 0.0) || !(r > 0.0) || !std::isfinite(R) || !std::isfinite(r) || !IsFinitePoint(M) ||
      !IsFinitePoint(H1) || !IsFinitePoint(H2) || !(Distance(H1, H2) > kCoincident)) {
    problems.Add("cage", "ERROR  O_3surface  CreateSurfaceBirdcage" + std::string(kLineBreak) + "Mount" +
                             VectorToText10(M) + kLineBreak + "H1" + VectorToText10(H1) + kLineBreak + "H2" +
                             VectorToText10(H2) + kLineBreak + "Sizes" + RealToText10(solid.EarDiameter) +
                             RealToText10(solid.CageDiameter) + kLineBreak +
                             "A birdcage needs an axle line and sizes above zero: it is left out.");
    return;
  }
  t3Dpoint F;
  const double h = GeoMath::PointToLineDistance(H1, H2, M, F);
  // A mount within the cage's ring has no outer tangents to draw. Returning here also keeps h from
  // being zero and (R - r) / h below 1 for the arcsine; no message is given.
  if (R >= std::fabs(h)) return;
  // Directions in the side view, from +Z toward +X.
  const auto toward = [](double phi) { return Point(std::sin(phi), 0, std::cos(phi)); };
  // The direction from F to the mount, measured as toward expects: a mount level with the axle on
  // the +X side gives 90 degrees.
  const double theta = std::atan2(M.X - F.X, M.Z - F.Z);
  // The angle either side of theta at which a line touches both circles. With R = 3, r = 1 and h =
  // 4 the arcsine is 30 degrees, so beta is 60; equal radii give 90 and parallel edges.
  const double beta = 90.0 * kDegrees - std::asin((R - r) / h);
  // The outer tangents of the cage's ring about F and the ear about M.
  const t3Dpoint T1 = F + R * toward(theta + beta), T2 = F + R * toward(theta - beta);
  t3Dpoint U1 = M + r * toward(theta + beta), U2 = M + r * toward(theta - beta);
  // Carries each edge on past the ear by the share r / h of its length: a factor of 1.25 for r = 1
  // and h = 4.
  U1 = T1 + (1 + r / h) * (U1 - T1);
  U2 = T2 + (1 + r / h) * (U2 - T2);
  // Lengthening the edges also moves their ends in Y when F and M differ there, so both are
  // brought back to the mount's Y.
  U1.Y = U2.Y = M.Y;
  // The side bars start level with the axle, not at the tangent points. For a mount straight
  // above, R = 3 and beta = 60 degrees put them about 3.9 either side of F.
  const t3Dpoint V1 = Point(F.X + 1.5 * R * std::sin(theta + beta), F.Y, F.Z);
  const t3Dpoint V2 = Point(F.X + 1.5 * R * std::sin(theta - beta), F.Y, F.Z);

  tLineSurface bar;
  bar.SurfaceType = kSurfaceBox;
  bar.PartKind = kPartKindFrame;
  bar.D1 = bar.D2 = solid.EarDiameter / 2;
  bar.DetailLevel = Level(DetailLevel);
  bar.Color1 = bar.Color2 = solid.Color;
  Member(V1, U1, bar, "Aim1p", store, problems);
  Member(V2, U2, bar, "Aim3p", store, problems);
  Member(U1, U2, bar, "Aim2p", store, problems);

  // The plate, step by step round the ring from the first edge to the second; its inner
  // edge follows the bars and passes through the mount.
  const auto cross = [&](const t3Dpoint& outer, const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& keep) {
    double x = 0, z = 0;
    // The crossing is found in X and Z alone; the result takes F's Y, which keeps the plate flat.
    if (!GeoMath::IntersectTwoLines(F.X, F.Z, outer.X, outer.Z, a.X, a.Z, b.X, b.Z, false, "", x, z) ||
        !std::isfinite(x) || !std::isfinite(z))
      return keep;  // parallel: the plate's inner edge stays where it was
    return Point(x, F.Y, z);
  };
  t3Dpoint lastInner = Point(T1.X, F.Y, T1.Z), lastOuter = V1;
  t3DpanelDefinition panel;
  panel.IDsurface = "BirdCage";
  panel.Color1 = panel.Color2 = kGrey;
  panel.ComputePlanePoint = true;
  for (int i = 1; i <= 25; ++i) {
    // Step 12 points straight at the mount, step 24 reaches the second tangent and step 25 goes
    // one further to close on V2. With beta = 60 degrees psi falls by 5 a step, from 55 to -65.
    const double psi = beta - i * beta / 12;
    const t3Dpoint outer = F + 1.1 * R * toward(theta + psi);
    // Up to step 11 the ray from F is cut by the first bar, from step 13 to 24 by the second. Step
    // 12 takes the mount itself, which brings the plate through it.
    const t3Dpoint inner = i < 12    ? cross(outer, V1, U1, lastInner)
                           : i == 12 ? Point(M.X, F.Y, M.Z)
                           : i == 25 ? V2
                                     : cross(outer, V2, U2, lastInner);
    panel.Corners = {lastInner, lastOuter, outer, inner};
    t3Dpoint mean = 0.25 * (lastInner + lastOuter + outer + inner);
    // Moves the reference point one unit off the plate toward +Y, because a point in the plate's
    // own plane could not tell its two faces apart.
    mean.Y = lastInner.Y + 1;
    panel.Inner = panel.Centre = mean;
    store.DefineElement(panel);
    lastInner = inner, lastOuter = outer;
  }
}
