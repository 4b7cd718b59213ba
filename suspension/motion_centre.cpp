#include "suspension/motion_centre.h"

#include <cmath>

#include "core/geometry_math.h"

namespace {

// A unit step square to the motion from `point` to `base`; false when it did not move.
bool Perpendicular(tViewPoint point, tViewPoint base, tViewPoint& step) {
  const double dA = base.A - point.A, dB = base.B - point.B;
  const double length = std::hypot(dA, dB);
  if (!(length > 0.0)) return false;
  step = {dB / length, -dA / length};
  return true;
}

}  // namespace

bool MotionCentre(tViewPoint point1, tViewPoint base1, tViewPoint point2, tViewPoint base2, const std::string& name,
                  tViewPoint& centre) {
  tViewPoint step1, step2;
  if (!Perpendicular(point1, base1, step1) || !Perpendicular(point2, base2, step2)) return false;
  return GeoMath::IntersectTwoLines(point1.A, point1.B, point1.A + step1.A, point1.B + step1.B, point2.A, point2.B,
                                    point2.A + step2.A, point2.B + step2.B, false, name, centre.A, centre.B);
}
