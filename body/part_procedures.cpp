/*
 * Copies one part's points and lines into another and sets single local points from positions
 * computed here. The procedures keep no state: they read through the parts' getters and write
 * through their define and change operations.
 */
#include "body/part_procedures.h"

#include <cmath>

#include "body/rigid_part.h"

namespace {

// Points of a line closer than this are one point: no direction to follow.
constexpr double kCoincidentLength = 0.001;

}  // namespace

void CopyPartPoints(const t3Dpart& source, t3Dpart& target) {
  for (std::int32_t n = 0; n <= source.NumberPoints; ++n) {
    t3Dpoint p;
    source.GetPointLocation3(n, p);
    target.DefineLocalPointID(n, p.ID, p.X, p.Y, p.Z);
  }
  for (std::int32_t i = 0; i <= source.NumberLines; ++i) {
    std::int32_t point1 = -1, point2 = -1;
    source.GetLine(i, point1, point2);
    target.DefineLine(point1, point2);
  }
}

void PlacePointAlongLine(const t3Dpart& a, std::int32_t j, std::int32_t k, t3Dpart& b, double distance) {
  t3Dpoint p1, p2;
  a.GetPointLocation3(j, p1);
  a.GetPointLocation3(k, p2);
  const double dx = p2.X - p1.X, dy = p2.Y - p1.Y, dz = p2.Z - p1.Z;
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  // From (0, 0, 0) towards (0, 0, 10), a distance of -5 gives f = -0.5 and the point (0, 0, -5).
  // Coincident points take 0, which avoids dividing by a length near zero.
  const double f = length <= kCoincidentLength ? 0.0 : distance / length;
  b.ChangeLocalPoint(0, p1.X + f * dx, p1.Y + f * dy, p1.Z + f * dz);
}

void PlacePointZero(const t3Dpoint& point, t3Dpart& part) { part.ChangeLocalPoint(0, point.X, point.Y, point.Z); }

void JoinPartsAtMidpoint(t3Dpart& a, t3Dpart& b) {
  t3Dpoint pa, pb;
  a.GetPointLocation3(0, pa);
  b.GetPointLocation3(0, pb);
  const double x = (pa.X + pb.X) / 2, y = (pa.Y + pb.Y) / 2, z = (pa.Z + pb.Z) / 2;
  // Both parts get the same three numbers, so their points 1 coincide.
  a.ChangeLocalPoint(1, x, y, z);
  b.ChangeLocalPoint(1, x, y, z);
}
