// STAND-IN (see the header): tubes and open boxes along the lines of a placed part.

#include "views/solid_primitives_pending.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "body/attach_points.h"
#include "core/formatting.h"
#include "platform/messages.h"

using namespace attach_points;
using namespace solid_primitives_pending;
using platform::kLineBreak;

namespace {

// Level 0 gives 12 steps of 30 degrees and level 3 gives 72 of 5 degrees; levels outside 0 to 3
// take the nearest end.
std::int32_t StationsOf(std::int32_t detail) {
  constexpr std::array<std::int32_t, 4> kStations{12, 24, 36, 72};
  return kStations[static_cast<std::size_t>(std::clamp(detail, 0, 3))];
}

// The coordinate axis (0 X, 1 Y, 2 Z) of the largest component, X before Y before Z on
// ties, and the two axes across it. Sections lie in the plane of the cross axes, not
// perpendicular to a slanted line.
struct tLineAxes {
  int Major = 0, First = 1, Second = 2;
};

// Signs are ignored: (1, -4, 2) has Y as its major axis, and its sections lie in the X-Z plane. A
// line of no length falls to X.
tLineAxes AxesOf(const t3Dpoint& d) {
  const double ax = std::fabs(d.X), ay = std::fabs(d.Y), az = std::fabs(d.Z);
  if (ax >= ay && ax >= az) return {0, 1, 2};
  if (ay >= az) return {1, 0, 2};
  return {2, 0, 1};
}

// Relies on a new t3Dpoint starting with zero coordinates, as only one of them is set.
t3Dpoint Along(int axis, double a) {
  t3Dpoint p;
  (axis == 0 ? p.X : axis == 1 ? p.Y : p.Z) = a;
  return p;
}

void DefinePanel(t3DsurfaceDraw& store, t3DpanelDefinition& panel, std::int32_t major, std::int32_t minor,
                 bool multi) {
  if (multi)
    store.DefineMultiElement(panel, major, minor);
  else
    store.DefineElement(panel);
}

// Each rim point is slid along the line by k times its length, the same at both ends, which brings
// the section of a slanted round tube close to square with the line. For a line of (30, 40, 0)
// with D1=D2=20, the offset (10, 0, 0) leans 6 units along the line; k is about -0.123, a slide of
// about -6.1. On a line parallel to an axis k is 0 and nothing moves.
void TubeAlong(const t3Dpoint& P1, const t3Dpoint& P2, const tLineSurface& s, t3DpanelDefinition& panel,
               t3DsurfaceDraw& store) {
  const tLineAxes axes = AxesOf(P1 - P2);
  const std::int32_t n = StationsOf(s.DetailLevel);
  const double L0 = std::sqrt(Dot(P2 - P1, P2 - P1) + s.D1 * s.D1 / 4.0);
  constexpr std::array<std::int32_t, 4> kMinor{1, 1, 2, 4};
  t3Dpoint lastA, lastB;
  for (std::int32_t i = 0; i <= n; ++i) {
    const double a = 2.0 * std::numbers::pi * i / n;
    const t3Dpoint o = Along(axes.First, std::sin(a) * s.D1 / 2.0) + Along(axes.Second, std::cos(a) * s.D2 / 2.0);
    double k = 1.0;
    // L0 vanishes only when both the line and D1 are practically zero. The division is then
    // skipped; k stays 1, but d is still next to nothing because P1 and P2 coincide.
    if (std::fabs(L0) > 1e-6) {
      k = (Length(P1 + o - P2) - L0) / L0;
    } else {
      platform::ShowMessage("ERROR  O_3surface  GenerateSurfaceFromLine " + s.Label + kLineBreak + "X1" +
                            RealToText10(P1.X) + RealToText10(P1.Y) + RealToText10(P1.Z) + kLineBreak + "X2" +
                            RealToText10(P2.X) + RealToText10(P2.Y) + RealToText10(P2.Z) + kLineBreak + "Xsize1" +
                            RealToText10(o.X) + RealToText10(o.Y) + RealToText10(o.Z));
    }
    const t3Dpoint d = k * (P2 - P1);
    const t3Dpoint A = P1 + o + d, B = P2 + o + d;
    // The first pass only records a rim pair, so n + 1 passes give n panels, the last one closing
    // the tube at the full turn.
    if (i >= 1) {
      panel.Corners = {A, B, lastB, lastA};
      panel.Inner = P1;
      panel.Centre = 0.5 * (A + B);
      DefinePanel(store, panel, 1, kMinor[static_cast<std::size_t>(std::clamp(s.DetailLevel, 0, 3))],
                  s.DetailLevel > 0);
    }
    lastA = A, lastB = B;
  }
}

void BoxAlong(const t3Dpoint& P1, const t3Dpoint& P2, const tLineSurface& s, t3DpanelDefinition& panel,
              t3DsurfaceDraw& store) {
  const tLineAxes axes = AxesOf(P1 - P2);
  const auto major = [&](const t3Dpoint& p) { return axes.Major == 0 ? p.X : axes.Major == 1 ? p.Y : p.Z; };
  // Points E outward at the P1 end whichever way the line runs. With X going from 0 to 50 and an
  // extension of 5, sigma is -1 and the box reaches from -5 to 55. The push follows the major
  // axis, not a slanted line.
  const double sigma = major(P1) >= major(P2) ? 1.0 : -1.0;
  const t3Dpoint E = Along(axes.Major, sigma * s.Extension);
  const auto offset = [&](double first, double second) {
    return Along(axes.First, first * s.D1 / 2.0) + Along(axes.Second, second * s.D2 / 2.0);
  };
  struct tFace {
    double u1, u2, v1, v2;
  };
  // Each row joins two section corners, given as signs of the half sizes: first the sides at plus
  // and minus D1/2, then those at plus and minus D2/2. The ends get no panel.
  constexpr std::array<tFace, 4> kFaces{{{1, 1, 1, -1}, {-1, 1, -1, -1}, {1, 1, -1, 1}, {1, -1, -1, -1}}};
  for (const tFace& f : kFaces) {
    const t3Dpoint u = offset(f.u1, f.u2), v = offset(f.v1, f.v2);
    panel.Corners = {P1 + u + E, P1 + v + E, P2 + v - E, P2 + u - E};
    panel.Inner = P1;
    panel.Centre = 0.5 * (panel.Corners[0] + panel.Corners[1]);
    DefinePanel(store, panel, 2 * s.DetailLevel, 1, s.DetailLevel > 0);
  }
}

}  // namespace

void solid_primitives_pending::GenerateSurfaceFromLine(const t3Dpart* part, std::int32_t Pick1, std::int32_t Pick2,
                                                       const tLineSurface& surface, t3DsurfaceDraw& store) {
  if (part == nullptr) return;
  // Used as the highest line index, so the loop below includes it.
  const std::int32_t maxLine = part->GetNumberLines();
  const auto invalid = [&](const char* which, std::int32_t value) {
    platform::ShowMessage(std::string("Invalid ") + which + " value of " + std::to_string(value) + kLineBreak +
                          "BodyPart is " + part->GetPartName() + kLineBreak + "MaxLine is " +
                          std::to_string(maxLine) + kLineBreak + "O_3surface  GenerateSurfaceFromLine");
  };
  std::int32_t first = 0, last = maxLine;
  if (Pick1 >= 0 && Pick1 <= maxLine) {
    first = Pick1;
    last = std::min(Pick2, maxLine);
    if (Pick2 < Pick1) invalid("Pick2", Pick2), last = Pick1;
  } else if (Pick1 > maxLine) {
    invalid("Pick1", Pick1);
    if (Pick2 < 0)
      invalid("Pick2", Pick2);
    else
      last = std::min(Pick2, maxLine);
  }
  // One panel serves all lines: the settings made here persist, while the tube and box routines
  // overwrite corners, inner point and centre for each panel.
  t3DpanelDefinition panel;
  panel.ComputePlanePoint = true;
  panel.DrawOption = kDrawAlways;
  panel.IDsurface = part->GetPartName();
  panel.Color1 = surface.Color1;
  panel.Color2 = surface.Color2;
  for (std::int32_t line = first; line <= last; ++line) {
    t3Dpoint P1, P2;
    part->GetLinePoints(line, P1.X, P1.Y, P1.Z, P2.X, P2.Y, P2.Z);
    switch (surface.SurfaceType) {
      case kSurfaceTube: TubeAlong(P1, P2, surface, panel, store); break;
      case kSurfaceBox: BoxAlong(P1, P2, surface, panel, store); break;
      // Reached once for each line in the range, so an unknown type is reported that many times.
      default:
        platform::ShowMessage("Unknown SurfaceType=" + std::to_string(surface.SurfaceType) + kLineBreak +
                              "O_3surface  GenerateSurfaceFromLine");
    }
  }
}
