#include "tables/verify_points.h"

#include <algorithm>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "tables/verify_computations.h"

namespace {

constexpr int kTextWidth = 8;

std::array<std::string, 3> Texts(const tGeoPoint& p) {
  return {VerifyPointText(p.X), VerifyPointText(p.Y), VerifyPointText(p.Z)};
}

}  // namespace

std::string VerifyPointText(double value) { return FixedPointText(value, kTextWidth, 3).substr(0, kTextWidth); }

tVerifiedPointPair VerifyPoints(const TSuspensionGeometryRecord& record, int a, int b) {
  a = std::clamp(a, 0, kLastVerifiedPoint), b = std::clamp(b, 0, kLastVerifiedPoint);
  tVerifiedPointPair pair;
  for (const auto& [slot, n] : {std::pair{0, a}, {1, b}}) {
    tVerifiedPoint& shown = pair.Points[static_cast<std::size_t>(slot)];
    shown.Name = GetPointDescription(n);
    shown.Static = Texts(record.Points[static_cast<std::size_t>(n)]);
    shown.Dynamic = Texts(record.CurrentPoints[static_cast<std::size_t>(n)]);
  }
  pair.StaticDistance = VerifyPointText(DefinedDistance(record, a, b));
  const tGeoPoint &p = record.CurrentPoints[static_cast<std::size_t>(a)],
                  &q = record.CurrentPoints[static_cast<std::size_t>(b)];
  pair.DynamicDistance = VerifyPointText(GeoMath::Distance3D(p.X, p.Y, p.Z, q.X, q.Y, q.Z));
  return pair;
}
