#include "jigs/assembly/assemble_point_panels.h"

#include <cmath>
#include <cstddef>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"

using R = TSuspensionGeometryRecord;

namespace {

constexpr double kMoved = 0.001;

t3Dpoint At(const R& g, int n) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, 0};
}
double Length(const R& g, int a, int b) { return GeoMath::PointDistance(At(g, a), At(g, b)); }

}  // namespace

tAssemblePointPanel ComparePoints(const std::string& name, const t3Dpoint& original, const t3Dpoint& solution) {
  const t3Dpoint d{solution.X - original.X, solution.Y - original.Y, solution.Z - original.Z, 0};
  const bool moved = std::fabs(d.X) >= kMoved || std::fabs(d.Y) >= kMoved || std::fabs(d.Z) >= kMoved;
  return {name,
          {"Original  " + VectorToText10(original), "Solution  " + VectorToText10(solution),
           moved ? "Difference" + VectorToText10(d) : "Difference NONE"}};
}

tAssemblePointPanel CompareValues(const std::string& name, double original, double solution) {
  const double d = solution - original;
  return {name,
          {"Original  " + RealToText10(original), "Solution  " + RealToText10(solution),
           std::fabs(d) >= kMoved ? "Difference" + RealToText10(d) : "Difference NONE"}};
}

std::array<tAssemblePointPanel, 3> RearPointPanels(const R& o, const R& s, int view) {
  constexpr int A = 1, E = 5, S = 8, T = 9, H = 10, N = 12, J = 71, I = 72, L = 100;
  const auto point = [&](const char* name, int n) { return ComparePoints(name, At(o, n), At(s, n)); };
  const auto length = [&](const char* name, int a, int b) {
    return CompareValues(name, Length(o, a, b), Length(s, a, b));
  };
  switch (view) {
    case 1: return {point("Left Upper axle", S + L), point("Left Lower axle", E + L), point("Left Hub center", H + L)};
    case 2:
      return {point("Left Upper chassis", T + L), point("Left Lower chassis", A + L),
              point("Left Tire contact", N + L)};
    case 3:
      return {length("Left Upper lengths", S + L, T + L), length("Left Lower lengths", E + L, A + L),
              CompareValues("Left Steer angle", o.Toe_Setting_Unload, s.Toe_Setting_Unload)};
    case 4: return {point("Right Upper axle", S), point("Right Lower axle", E), point("Right Hub center", H)};
    case 5: return {point("Right Upper chassis", T), point("Right Lower chassis", A), point("Right Tire contact", N)};
    case 6:
      return {length("Right Upper lengths", S, T), length("Right Lower lengths", E, A),
              CompareValues("Right Steer angle", o.Toe_Setting_Loaded, s.Toe_Setting_Loaded)};
    case 7:
      return {point("Panhard Rod Axle", J), point("Panhard Rod Chassis", I), length("Lateral Link lengths", J, I)};
    default: return {};
  }
}
