// The A-arm and rocker solid.

#include "views/solid_aarm.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "views/solid_problems.h"
#include "views/solid_vectors.h"

using namespace solid_vectors;
using platform::kLineBreak;

namespace {

constexpr double kCoincident = 5e-4;
constexpr std::int32_t kLastPoint = 32, kLastSingleBracketPoint = 24, kLastLine = 2;

bool Finite(const tAarmShape& s) {
  return IsFinitePoint(s.Pivot1) && IsFinitePoint(s.Pivot2) && IsFinitePoint(s.Outer) && std::isfinite(s.Section) &&
         std::isfinite(s.Bracket) && std::isfinite(s.Offset);
}

// The four corners of a bracket's end at `at`, `size` above and below it: two at Y = y,
// two at y + reach.
std::array<t3Dpoint, 4> BracketEnd(const t3Dpoint& at, double y, double reach, double size) {
  return {Point(at.X, y, at.Z + size), Point(at.X, y, at.Z - size), Point(at.X, y + reach, at.Z - size),
          Point(at.X, y + reach, at.Z + size)};
}

}  // namespace

void CreateAarmPart(const tAarmShape& shape, std::int32_t side, std::string_view name, tShapePart& part) {
  const auto& [P1, P2, O, section, bracket, offset] = shape;
  if (!Finite(shape) || !(section > 0.0) || !(bracket > 0.0) || Distance(P1, P2) <= kCoincident ||
      Distance(P1, O) <= kCoincident || Distance(P2, O) <= kCoincident) {
    tShapeProblems problems;
    problems.Add("shape", "ERROR  O_3surface  CreateAarmPart " + std::string(name) + kLineBreak + "Pivot1" +
                              VectorToText10(P1) + kLineBreak + "Pivot2" + VectorToText10(P2) + kLineBreak + "Outer " +
                              VectorToText10(O) + kLineBreak + "Section" + RealToText10(section) + "  Bracket" +
                              RealToText10(bracket) + kLineBreak +
                              "An arm needs three separate points and sizes above zero: it is left as it was.");
    return;
  }
  double perp = 0.0, half = 0.0, foot = 0.0;
  GeoMath::DetermineAarmLength(false, P1, P2, O, perp, half, foot);
  const double h = section / 2;
  // The legs' half widths along X make them `section` wide square to themselves when the
  // pivot axis runs fore and aft.
  const double K1 = perp < 0.001 ? 0.0 : h * Distance(P1, O) / perp;
  const double K2 = perp < 0.001 ? 0.0 : h * Distance(P2, O) / perp;
  const t3Dpoint E2 = 1.9 * P2 - 0.9 * P1, E1 = 1.9 * P1 - 0.9 * P2;
  const t3Dpoint F2 = 0.8 * P2 + 0.2 * P1, F1 = 0.8 * P1 + 0.2 * P2;

  std::vector<t3Dpoint> points{P1,
                               P2,
                               O,
                               Point(P1.X - K1, P1.Y, P1.Z + h),
                               Point(P1.X - K1, P1.Y, P1.Z - h),
                               Point(P1.X + K1, P1.Y, P1.Z - h),
                               Point(P1.X + K1, P1.Y, P1.Z + h),
                               Point(P2.X + K2, P2.Y, P2.Z + h),
                               Point(P2.X + K2, P2.Y, P2.Z - h),
                               Point(P2.X - K2, P2.Y, P2.Z - h),
                               Point(P2.X - K2, P2.Y, P2.Z + h),
                               Point(O.X - K1, O.Y, O.Z + h),
                               Point(O.X - K1, O.Y, O.Z - h),
                               Point(O.X + K2, O.Y, O.Z - h),
                               Point(O.X + K2, O.Y, O.Z + h),
                               Point(O.X, O.Y, O.Z + h),
                               Point(O.X, O.Y, O.Z - h)};
  // The brackets reach inboard from the axis; the second pair outward from its offset.
  for (const t3Dpoint& at : {E2, E1})
    for (const t3Dpoint& p : BracketEnd(at, at.Y, -bracket, bracket)) points.push_back(p);
  if (offset > 0.001)
    for (const t3Dpoint& at : {F2, F1})
      for (const t3Dpoint& p : BracketEnd(at, at.Y + offset, bracket, bracket)) points.push_back(p);

  if (!part) {
    part = std::make_unique<t3Dpart>();
    part->Init(name, kLastLine, kLastPoint);
  } else {
    part->ClearPart();
  }
  for (std::size_t n = 0; n < points.size(); ++n) {
    const t3Dpoint p = side == kRightSide ? points[n] : Mirrored(points[n]);
    part->DefineLocalPoint(static_cast<std::int32_t>(n), p.X, p.Y, p.Z);
  }
}

void CreateSurfaceAarm(const tShapeColors& colors, bool secondLeg, bool secondBrackets, std::int32_t side,
                       std::string_view ID, const t3Dpart* part, t3DsurfaceDraw& surface) {
  if (!part) return;
  const std::int32_t last = part->GetNumberPoints();
  if (last < kLastSingleBracketPoint) {
    tShapeProblems problems;
    problems.Add("part", "O_3surface  CreateSurfaceAarm  " + part->GetPartName() + " is not an A-arm part.");
    return;
  }
  const bool brackets2 = secondBrackets && last >= kLastPoint;
  std::array<t3Dpoint, kLastPoint + 1> p{};
  for (std::int32_t n = 3; n <= (brackets2 ? kLastPoint : kLastSingleBracketPoint); ++n)
    part->GetPointLocation3(n, p[static_cast<std::size_t>(n)]);
  const double s = side == kRightSide ? 1.0 : -1.0;

  // Each face with the corner across its block from its first corner: the inner point
  // stands one unit from the first corner toward it, along the block's own edge. (The
  // outer end has no face across it and looks inboard.) Offsets along the car's axes
  // would put a left arm's inner points outside it, since the mirror changes only Y,
  // and a bracket's ends would depend on the order of the pivots.
  struct tFace {
    std::array<int, 4> corners;
    int across;  // -1: the outer end
    int group;   // 0 first leg, 1 second leg, 2 outer end, 3 brackets, 4 second brackets
  };
  static constexpr std::array<tFace, 21> kFaces{{
      {{3, 4, 12, 11}, 6, 0},    {{5, 6, 14, 13}, 4, 0},    {{3, 6, 14, 11}, 4, 0},    {{4, 5, 13, 12}, 3, 0},
      {{7, 8, 13, 14}, 10, 1},   {{9, 10, 11, 12}, 8, 1},   {{7, 10, 11, 14}, 8, 1},   {{8, 9, 12, 13}, 7, 1},
      {{11, 12, 13, 14}, -1, 2}, {{17, 18, 22, 21}, 20, 3}, {{20, 19, 23, 24}, 17, 3}, {{17, 20, 24, 21}, 18, 3},
      {{18, 19, 23, 22}, 17, 3}, {{17, 18, 19, 20}, 21, 3}, {{21, 22, 23, 24}, 17, 3}, {{25, 26, 30, 29}, 28, 4},
      {{28, 27, 31, 32}, 25, 4}, {{25, 28, 32, 29}, 26, 4}, {{26, 27, 31, 30}, 25, 4}, {{25, 26, 27, 28}, 29, 4},
      {{29, 30, 31, 32}, 25, 4},
  }};
  t3DpanelDefinition panel;
  panel.DrawOption = kDrawOuterSide;
  panel.IDsurface = std::string(ID);
  panel.Color2 = 0xFFFF;
  for (const tFace& face : kFaces) {
    if ((face.group == 1 && !secondLeg) || (face.group == 4 && !brackets2)) continue;
    for (int k = 0; k < 4; ++k) panel.Corners[k] = p[static_cast<std::size_t>(face.corners[k])];
    const t3Dpoint& first = panel.Corners[0];
    panel.Inner =
        face.across < 0 ? first - Point(0, s, 0) : first + Unit(p[static_cast<std::size_t>(face.across)] - first);
    panel.Centre = first;
    panel.Color1 = face.group < 3 ? colors.A : face.group == 3 ? colors.B : colors.C;
    surface.DefineElement(panel);
  }
}
