/*
 * Extends the line through one side's ball joints to the contact point's height and reads the
 * steering angles and ground offsets there.
 */
#include "geometry/design_kingpin.h"

#include <cstddef>

#include "core/geometry_math.h"
#include "geometry/geometry_record.h"

namespace {
constexpr int kLowerBallJoint = 2, kUpperBallJoint = 5, kContactPoint = 13;

const tGeoPoint& SidePoint(const TSuspensionGeometryRecord& record, int n, int side) {
  return record.Points[static_cast<std::size_t>(side == 2 ? n + kLeftTwinOffset : n)];
}
}  // namespace

tDesignKingpin ComputeKingpinValues(const TSuspensionGeometryRecord& record, int side) {
  const tGeoPoint& lower = SidePoint(record, kLowerBallJoint, side);
  const tGeoPoint& upper = SidePoint(record, kUpperBallJoint, side);
  const tGeoPoint& contact = SidePoint(record, kContactPoint, side);
  double groundX = 0, groundY = 0, caster = 0, inclination = 0;
  // Each point is passed as Z, X, Y, so the plane is level at contact.Z and the crossing comes
  // back as X and Y.
  if (!GeoMath::LineIntersectPlane(lower.Z, lower.X, lower.Y, upper.Z, upper.X, upper.Y, contact.Z, false,
                                   "ComputeKingpinValues", groundX, groundY, caster, inclination)) {
    return {};
  }
  // An axis crossing at Y 28 under a contact Y of 30 gives scrub radius 2.
  return {.KingpinAngle = -inclination,
          .ScrubRadius = contact.Y - groundY,
          .Caster = caster,
          .CasterTrail = contact.X - groundX};
}
