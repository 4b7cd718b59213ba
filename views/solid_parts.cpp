// The box and cylinder shape parts of the solid model.

#include "views/solid_parts.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "core/formatting.h"
#include "platform/messages.h"
#include "views/solid_problems.h"
#include "views/solid_vectors.h"

using namespace solid_vectors;
using platform::kLineBreak;

namespace {

// A length or extent has to exceed this to count: 0.0005 is refused, 0.001 is built.
constexpr double kCoincident = 5e-4;
// These are the highest indices, not counts, so arrays over them hold one element more. The
// cylinder's 28 is 2 * 12 + 4, the last point of its closing station, and must change together
// with CylinderStations.
constexpr std::int32_t kBoxLastPoint = 10, kBoxLastLine = 11;
constexpr std::int32_t kCylinderLastPoint = 28, kCylinderLastLine = 0;
// The aligners' reference point 2 stands this far off a shape's axis.
constexpr double kReferenceOffset = 5.0;

// A NaN has to be caught here, because a test such as fabs(span) <= kCoincident is false for it
// and would let it through.
bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// A part of the given capacity ready for its points: made when the pointer is empty,
// emptied otherwise so that its points are defined again from point 0.
t3Dpart& FreshPart(tShapePart& part, std::string_view name, std::int32_t lastLine, std::int32_t lastPoint) {
  // Name and capacity count only when the part is made; a refill ignores both. A part pointer
  // therefore has to stay with one kind of shape. Refilling keeps the same object, so plain
  // pointers to the part remain valid.
  if (!part) {
    part = std::make_unique<t3Dpart>();
    part->Init(name, lastLine, lastPoint);
  } else {
    part->ClearPart();
  }
  return *part;
}

void DefinePoint(t3Dpart& part, std::int32_t n, const t3Dpoint& p) { part.DefineLocalPoint(n, p.X, p.Y, p.Z); }

}  // namespace

// Every check runs before FreshPart, which is what leaves an existing part untouched when the
// input is refused. The collected problem is said on return, when the collector is destroyed.
void CreateBox(std::int32_t MajorAxis, std::string_view name, tShapePart& part, const tBoxSizes& sizes) {
  tShapeProblems problems;
  // Unlike an unknown axis, this one is only reported: the build goes on with the axis replaced.
  if (MajorAxis == kAlongZ) {
    problems.Add("axis", "O_Surface  CreateBoxPart  MajorAxis=3  NYI");
    MajorAxis = kAlongX;
  } else if (MajorAxis != kAlongX && MajorAxis != kAlongMinusY) {
    problems.Add("axis", "O_3surface  CreateBox has unknown MajorAxis=" + std::to_string(MajorAxis));
    return;
  }
  const auto& [L, A, B, C, D, E, F] = sizes;
  const bool alongX = MajorAxis == kAlongX;
  // Signed extents, since the bounds may come in either order. Along X with L=100, A=-5 and B=5
  // the box runs from -5 to 105, an extent of 110. With L=10, A=10 and B=0 the bounds cancel the
  // length, and the box is refused although L itself is valid.
  const double spanX = alongX ? L + B - A : B - A, spanY = alongX ? D - C : -(L + D) - C, spanZ = F - E;
  if (!Finite({L, A, B, C, D, E, F}) || !(L > kCoincident) || std::fabs(spanX) <= kCoincident ||
      std::fabs(spanY) <= kCoincident || std::fabs(spanZ) <= kCoincident) {
    problems.Add("size", "ERROR  O_3surface  CreateBox " + std::string(name) + kLineBreak + "Length" + RealToText10(L) +
                             kLineBreak + "Extent" + RealToText10(spanX) + RealToText10(spanY) + RealToText10(spanZ) +
                             kLineBreak + "A box needs a length and an extent on every axis: it is left as it was.");
    return;
  }
  t3Dpart& box = FreshPart(part, name, kBoxLastLine, kBoxLastPoint);
  // Corners 3 to 6 lie on the starting section and 7 to 10 on the far one, so corners n and n + 4
  // are the two ends of one long edge. CreateSurfaceBox picks its faces by these numbers, so the
  // order here and its face table must change together.
  const std::array<t3Dpoint, kBoxLastPoint + 1> points =
      alongX ? std::array<t3Dpoint,
                          kBoxLastPoint + 1>{Point(0, 0, 0),     Point(L, 0, 0),     Point(0, 0, kReferenceOffset),
                                             Point(A, C, E),     Point(A, C, F),     Point(A, D, E),
                                             Point(A, D, F),     Point(L + B, C, E), Point(L + B, C, F),
                                             Point(L + B, D, E), Point(L + B, D, F)}
             : std::array<t3Dpoint, kBoxLastPoint + 1>{
                   Point(0, 0, 0),        Point(0, -L, 0),       Point(0, 0, kReferenceOffset),
                   Point(A, C, E),        Point(A, C, F),        Point(B, C, E),
                   Point(B, C, F),        Point(A, -(L + D), E), Point(A, -(L + D), F),
                   Point(B, -(L + D), E), Point(B, -(L + D), F)};
  for (std::int32_t n = 0; n <= kBoxLastPoint; ++n) DefinePoint(box, n, points[static_cast<std::size_t>(n)]);
  static constexpr std::array<std::array<std::int32_t, 2>, kBoxLastLine + 1> kEdges{
      {{3, 7}, {4, 8}, {5, 9}, {6, 10}, {3, 4}, {4, 5}, {5, 6}, {6, 3}, {7, 8}, {8, 9}, {9, 10}, {10, 7}}};
  for (const auto& [from, to] : kEdges) box.DefineLine(from, to);
}

void CreateSurfaceBox(const tShapeColors& colors, [[maybe_unused]] std::int32_t side, std::string_view ID,
                      const t3Dpart* box, t3DsurfaceDraw& surface) {
  if (!box) return;
  if (box->GetNumberPoints() < kBoxLastPoint) {
    tShapeProblems problems;
    problems.Add("part", "O_3surface  CreateSurfaceBox  " + box->GetPartName() + " is not a box part.");
    return;
  }
  std::array<t3Dpoint, kBoxLastPoint + 1> p{};
  // These are the placed positions, not the local ones, so the part has to be aligned before its
  // faces are generated.
  for (std::int32_t n = 3; n <= kBoxLastPoint; ++n) box->GetPointLocation3(n, p[static_cast<std::size_t>(n)]);
  // Each face with the corner across the box from its first corner: its inner point
  // stands one unit from the first corner toward that corner's face, along the box's own
  // edge. Offsets along the car's axes would point out of a box turned across them or
  // built with its bounds the other way round, and show it inside out.
  struct tFace {
    std::array<int, 4> corners;
    int across;
    std::int32_t color;
  };
  // The corners run around each face: 3, 5, 9, 7 is a closed outline, while 3, 5, 7, 9 would cross
  // itself. That face lies on the E plane, and corner 4 differs from corner 3 only in lying on the
  // F plane, so it gives the inward direction.
  const std::array<tFace, 6> faces{{{{3, 5, 9, 7}, 4, colors.A},
                                    {{4, 6, 10, 8}, 3, colors.A},
                                    {{3, 4, 8, 7}, 5, colors.B},
                                    {{5, 6, 10, 9}, 3, colors.B},
                                    {{3, 5, 6, 4}, 7, colors.C},
                                    {{7, 9, 10, 8}, 3, colors.C}}};
  t3DpanelDefinition panel;
  panel.DrawOption = kDrawOuterSide;
  panel.IDsurface = std::string(ID);
  panel.Color2 = 0xFFFF;
  for (const tFace& face : faces) {
    for (int k = 0; k < 4; ++k) panel.Corners[k] = p[static_cast<std::size_t>(face.corners[k])];
    // Taking the unit vector makes the step independent of the box's size. Even in a box thinner
    // than one unit the point stays on the inward side of this face.
    panel.Inner = panel.Corners[0] + Unit(p[static_cast<std::size_t>(face.across)] - panel.Corners[0]);
    panel.Centre = panel.Corners[0];
    panel.Color1 = face.color;
    surface.DefineElement(panel);
  }
}

void CreateCylinder(std::int32_t MajorAxis, std::string_view name, tShapePart& part, double Length, double Diameter) {
  tShapeProblems problems;
  if (MajorAxis != kAlongX && MajorAxis != kAlongMinusY && MajorAxis != kAlongZ) {
    problems.Add("axis", "O_3surface  CreateCylinder has unknown MajorAxis=" + std::to_string(MajorAxis));
    return;
  }
  // The two limits differ: the length must exceed kCoincident, while any finite diameter above
  // zero is accepted.
  if (!Finite({Length, Diameter}) || !(Length > kCoincident) || !(Diameter > 0.0)) {
    problems.Add("size", "ERROR  O_3surface  CreateCylinder " + std::string(name) + kLineBreak + "Length" +
                             RealToText10(Length) + "  Diameter" + RealToText10(Diameter) + kLineBreak +
                             "A cylinder needs a length and a diameter: it is left as it was.");
    return;
  }
  t3Dpart& cylinder = FreshPart(part, name, kCylinderLastLine, kCylinderLastPoint);
  const double r = Diameter / 2;
  // A point at distance `along` on the axis, turned `across` about it (sine, cosine).
  const auto at = [&](double along, double s, double c) {
    // The default case can only be kAlongZ, as other values were refused above.
    switch (MajorAxis) {
      case kAlongX:
        return Point(along, s, c);
      case kAlongMinusY:
        return Point(s, -along, c);
      default:
        return Point(s, c, along);
    }
  };
  DefinePoint(cylinder, 0, Point(0, 0, 0));
  DefinePoint(cylinder, 1, at(Length, 0, 0));
  // Point 2 must stand off the major axis to fix the turn about it. For a cylinder along Z the
  // usual offset in Z would lie on the axis itself, so X is used instead.
  DefinePoint(cylinder, 2, MajorAxis == kAlongZ ? Point(kReferenceOffset, 0, 0) : Point(0, 0, kReferenceOffset));
  constexpr std::int32_t kStepDegrees = 360 / CylinderStations;
  for (std::int32_t k = 0; k <= CylinderStations; ++k) {
    // The modulo gives the last station angle 0 again, so points 27 and 28 coincide exactly with 3
    // and 4 and the ring closes without the rounding residue of sin(2 pi). With steps of 30
    // degrees, station 1 stands at 30 degrees and fills points 5 and 6.
    const double a = (k % CylinderStations) * kStepDegrees * std::numbers::pi / 180.0;
    const double s = r * std::sin(a), c = r * std::cos(a);
    DefinePoint(cylinder, 2 * k + 3, at(0, s, c));
    DefinePoint(cylinder, 2 * k + 4, at(Length, s, c));
  }
  cylinder.DefineLine(0, 1);
}

// Done has to run while the part still exists. A second call finds the pointer empty and does
// nothing.
void FreePart(tShapePart& part) {
  if (!part) return;
  part->Done();
  part.reset();
}

// An empty target is skipped, so callers may pass a member that has no solid part.
void CopyPlacement(const t3Dpart& source, t3Dpart* target) {
  if (!target) return;
  tCoordVector centre;
  tPartPlacement placement;
  source.GetPosition(centre, placement);
  target->MovePart(placement);
}
