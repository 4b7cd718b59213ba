/*
 * Measures the turn of a rocker by carrying its design point with the chassis and comparing that
 * place with where the pivot part holds the point now. The distance between the two becomes a
 * chord about the pivot axis, and a separate test of direction gives the angle its sign. The base
 * pass has to run first, because it stores the angle that later rates are taken against.
 */
#include "suspension/rocker_rotation.h"

#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "suspension/corner_model.h"
#include "suspension/corner_reporting.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// -1 when `moved` lies below `now` along the axis in which R and Q differ most (X on a tie).
double DirectionSign(const t3Dpoint& R, const t3Dpoint& Q, const t3Dpoint& moved, const t3Dpoint& now) {
  const double dx = std::fabs(R.X - Q.X), dy = std::fabs(R.Y - Q.Y), dz = std::fabs(R.Z - Q.Z);
  bool below = moved.X < now.X;
  if (dy > dx) below = moved.Y < now.Y;
  // Z must exceed both others, so a tie between Y and Z stays with Y. Differences of 1, 5 and 2
  // let Y decide.
  if (dz > dx && dz > dy) below = moved.Z < now.Z;
  return below ? -1.0 : 1.0;
}

}  // namespace

double GetRotateAngle(tVehicleSuspension& corner, t3Dpart& pivot, const t3Dpoint& designPoint,
                      const t3Dpoint& referencePoint) {
  if (!HavePart(corner, corner.pChassis, "GetRotateAngle", "chassis")) return kNoValue;
  const t3Dpoint axis1 = PartPoint(pivot, 0), axis2 = PartPoint(pivot, 1), rocker = PartPoint(pivot, 2);
  const tCoordVector design{designPoint.X, corner.Side < 0.0 ? -designPoint.Y : designPoint.Y, designPoint.Z};
  tCoordVector carried;
  corner.pChassis->TransformPoint(design, carried);
  const t3Dpoint T{carried.X, carried.Y, carried.Z, 0};

  const double chord = GeoMath::PointDistance(T, rocker);
  t3Dpoint foot;
  const double radius = GeoMath::PointToLineDistance(axis1, axis2, rocker, foot);
  // The chord d on the circle of radius r subtends 2 arcsin(d / 2r).
  double angle = kNoValue, rate = kNoValue;
  // On the axis there is no circle and the division would fail, so angle and rate keep the
  // no-value mark, which is still displayed. A radius of 2 with a chord of 1 gives about 28.96
  // degrees.
  if (radius > 0.001) {
    angle = 2.0 * ArcSin(chord / (2.0 * radius)) * kDegrees * corner.Side *
            DirectionSign(designPoint, referencePoint, T, rocker);
    // Stored before the rate is read, so the base pass compares the angle with itself.
    if (corner.BasePass) pivot.StoreBaseValue(1, angle);
    rate = RateAgainst(corner, angle, pivot.GetBaseValue(1));
  }
  StoreDisplayValue(corner, "Rotate", 2, {0, 55, 60}, angle, rate, 0);
  return angle;
}
