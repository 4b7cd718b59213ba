// The clearance-point posts and the ground plate of the solid model.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "platform/messages.h"
#include "views/solid_line_surfaces.h"
#include "views/solid_vectors.h"

using namespace solid_vectors;
using platform::kLineBreak;

namespace {

constexpr double kCoincident = 5e-4;
constexpr std::int32_t kVerticalPost = 3;

}  // namespace

void CreateSurfaceMarker(const t3Dpoint& P, std::int32_t axisCode, std::int32_t DetailLevel, t3DsurfaceDraw& store,
                         std::int32_t color, double w) {
  tShapeProblems problems;
  const std::string routine = "O_3surface  CreateSurfaceMarker";
  if (axisCode != kVerticalPost) {
    problems.Add("axis", routine + " has unknown axis code=" + std::to_string(axisCode));
    return;
  }
  if (!(w > 0.0) || !std::isfinite(w) || !IsFinitePoint(P) || !(std::fabs(P.Z) > kCoincident)) {
    problems.Add("size", "ERROR  " + routine + kLineBreak + "Point" + VectorToText10(P) + kLineBreak + "Size" +
                             RealToText10(w) + kLineBreak + "A post needs a size and a height: it is left out.");
    return;
  }
  const std::int32_t level = std::clamp(DetailLevel, 0, kMaximumDetailLevel);
  const double h = w / 2;
  // The two (X, Y) offsets of each side of the post.
  static constexpr std::array<std::array<double, 4>, 4> kFaces{
      {{+1, +1, +1, -1}, {-1, +1, -1, -1}, {+1, +1, -1, +1}, {+1, -1, -1, -1}}};
  t3DpanelDefinition panel;
  panel.Inner = P;
  panel.ComputePlanePoint = true;
  panel.DrawOption = kDrawAlways;
  panel.IDsurface = "DudiPoint";
  panel.Color1 = panel.Color2 = color;
  for (const auto& [x1, y1, x2, y2] : kFaces) {
    const t3Dpoint first = Point(P.X + x1 * h, P.Y + y1 * h, P.Z), second = Point(P.X + x2 * h, P.Y + y2 * h, P.Z);
    panel.Corners = {first, second, Point(second.X, second.Y, 0.0), Point(first.X, first.Y, 0.0)};
    panel.Centre = Midpoint(first, second);
    if (level == 0)
      store.DefineElement(panel);
    else
      store.DefineMultiElement(panel, 2 * level, 1);
  }
}

void CreateSurfaceGround(std::int32_t color, std::int32_t DetailLevel, t3DsurfaceDraw& store, double YR, double YL) {
  const double R = std::fabs(YL) > YR ? YL : YR;
  if (!(R > kCoincident) || !std::isfinite(R) || !std::isfinite(YL) || !std::isfinite(YR)) {
    tShapeProblems problems;
    problems.Add("size", "ERROR  O_3surface  CreateSurfaceGround" + std::string(kLineBreak) + "Half tracks" +
                             RealToText10(YR) + RealToText10(YL) + kLineBreak +
                             "The ground plate needs a half track above zero: it is left out.");
    return;
  }
  static constexpr std::array<std::int32_t, 4> kSteps{6, 12, 18, 36};
  const std::int32_t n = kSteps[static_cast<std::size_t>(std::clamp(DetailLevel, 0, kMaximumDetailLevel))];
  const t3Dpoint right = Point(0, YR, 0), left = Point(0, -YL, 0);
  // The rim point of step i and the centre it turns about: the outer half disc of the
  // right contact, then that of the left, then back to the right's first rim point, so
  // that the two steps that change centre are the strips between the discs.
  const auto step = [&](std::int32_t i, t3Dpoint& centre) {
    double angle = 0.0;
    if (i <= n) {
      centre = right;
      angle = i * std::numbers::pi / n;
    } else if (i < 2 * n + 2) {
      centre = left;
      angle = (i - 1) * std::numbers::pi / n;
    } else {
      centre = right;
    }
    return Point(R * std::cos(angle), centre.Y + R * std::sin(angle), 0.0);
  };
  t3DpanelDefinition panel;
  panel.DrawOption = kDrawOuterSide;  // seen only from above
  panel.IDsurface = "Ground";
  panel.Color1 = panel.Color2 = color;
  t3Dpoint lastCentre, lastRim = step(0, lastCentre);
  for (std::int32_t i = 1; i <= 2 * n + 2; ++i) {
    t3Dpoint centre;
    const t3Dpoint rim = step(i, centre);
    panel.Corners = {centre, rim, lastRim, lastCentre};
    panel.Inner = Point(centre.X, centre.Y, -1.0);
    panel.Centre = centre;
    store.DefineElement(panel);
    lastCentre = centre;
    lastRim = rim;
  }
}
