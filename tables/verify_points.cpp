/*
 * Turns two point numbers into the texts of the verify-points form. The numbers are brought into
 * range first, then each point's defined and solved coordinates are formatted, and last the two
 * distances. One test for a closed corner governs the solved position, the solved distance and the
 * note, so these agree with each other.
 */
#include "tables/verify_points.h"

#include <algorithm>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "suspension/position_failure.h"
#include "tables/verify_computations.h"

namespace {

constexpr int kTextWidth = 8;

std::array<std::string, 3> Texts(const tGeoPoint& p) {
  return {VerifyPointText(p.X), VerifyPointText(p.Y), VerifyPointText(p.Z)};
}

}  // namespace

// The width is both the least and the greatest length: 123456.789 has ten characters and is shown
// as 123456.7, cut and not rounded.
std::string VerifyPointText(double value) { return FixedPointText(value, kTextWidth, 3).substr(0, kTextWidth); }

tVerifiedPointPair VerifyPoints(const TSuspensionGeometryRecord& record, int a, int b) {
  // Both numbers index the record's arrays below, so they are limited first: 250 becomes 199 and
  // -3 becomes 0.
  a = std::clamp(a, 0, kLastVerifiedPoint), b = std::clamp(b, 0, kLastVerifiedPoint);
  tVerifiedPointPair pair;
  // A point of a side whose corner did not close stands on its solvers' last trial: its
  // solved position, and any distance to it, is N/A (the centre of gravity, 199, is the
  // body's).
  const auto closed = [&](int n) { return n < 1 || n >= kLastVerifiedPoint || CornerClosed(record, n < 100); };
  const std::array<std::string, 3> notApplicable{"N/A", "N/A", "N/A"};
  for (const auto& [slot, n] : {std::pair{0, a}, {1, b}}) {
    tVerifiedPoint& shown = pair.Points[static_cast<std::size_t>(slot)];
    shown.Name = GetPointDescription(n);
    shown.Static = Texts(record.Points[static_cast<std::size_t>(n)]);
    shown.Dynamic = closed(n) ? Texts(record.CurrentPoints[static_cast<std::size_t>(n)]) : notApplicable;
  }
  pair.StaticDistance = VerifyPointText(DefinedDistance(record, a, b));
  const tGeoPoint &p = record.CurrentPoints[static_cast<std::size_t>(a)],
                  &q = record.CurrentPoints[static_cast<std::size_t>(b)];
  pair.DynamicDistance =
      closed(a) && closed(b) ? VerifyPointText(GeoMath::Distance3D(p.X, p.Y, p.Z, q.X, q.Y, q.Z)) : "N/A";
  // If both points are on corners that did not close, the line for b replaces the line for a.
  for (const int n : {a, b})
    if (!closed(n)) pair.NotClosed = NotClosedLine(record, n < 100);
  return pair;
}
