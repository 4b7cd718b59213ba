#include "suspension/rocker_turn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "suspension/member_point_numbers.h"
#include "suspension/solver_model.h"

using namespace member_points;

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

t3Dpoint Stored(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

double Along(const t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// X, then Y, then Z: a later axis wins only when the points differ strictly more in it.
int DominantAxis(const t3Dpoint& a, const t3Dpoint& b) {
  int axis = 0;
  double most = std::fabs(a.X - b.X);
  for (int k = 1; k < 3; ++k) {
    const double d = std::fabs(Along(a, k) - Along(b, k));
    if (d > most) most = d, axis = k;
  }
  return axis;
}

}  // namespace

double RockerRotation(const TSuspensionGeometryRecord& Geo, bool right, bool pushRod) {
  const TSuspensionGeometryRecord& g = Geo;
  if (!g.Model) return 0.0;
  tKinematicModel& m = *g.Model;
  t3Dpart* crank = (right ? m.pPivotR : m.pPivotL).get();
  t3Dpart* chassis = (right ? m.pChassisR : m.pChassisL).get();
  if (!crank || !chassis) return 0.0;
  const int offset = right ? 0 : kLeftTwinOffset;
  const int moving = (pushRod ? kRodM : kSpringV) + offset, reference = (pushRod ? kRodW : kSpringU) + offset;
  const t3Dpoint stored = Stored(g, moving);
  int local = -1;
  for (int n = 0; n <= crank->GetNumberPoints() && local < 0; ++n)
    if (crank->GetPointID(n) == moving) local = n;
  if (local < 0) return 0.0;

  // The design point as the chassis carries it (left points are stored mirrored).
  tCoordVector carried;
  chassis->TransformPoint({stored.X, right ? stored.Y : -stored.Y, stored.Z}, carried);
  const t3Dpoint placed{carried.X, carried.Y, carried.Z, 0};
  t3Dpoint held;
  crank->GetPointLocation3(local, held);
  const double d = GeoMath::PointDistance(placed, held);
  // Compared as the side's points are stored (a left Y mirrored), so that both cranks of a
  // symmetric car turn the same way in ride.
  const int axis = DominantAxis(stored, Stored(g, reference));
  const double mirror = right || axis != 1 ? 1.0 : -1.0;
  const double s = mirror * Along(placed, axis) < mirror * Along(held, axis) ? -1.0 : 1.0;
  t3Dpoint foot;
  const double r =
      GeoMath::PointToLineDistance(Stored(g, kPivotP + offset), Stored(g, kPivotQ + offset), stored, foot);
  if (!(r > 0.0)) return 0.0;
  // The chord d on the circle of radius r subtends 2 arcsin(d / 2r).
  return 2.0 * s * std::asin(std::min(1.0, d / (2.0 * r))) * kDegrees;
}
