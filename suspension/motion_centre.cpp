#include "suspension/motion_centre.h"

#include <cmath>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "suspension/corner_reporting.h"

namespace {

// A unit step square to the motion from `point` to `base`; false when it did not move.
bool Perpendicular(tViewPoint point, tViewPoint base, tViewPoint& step) {
  const double dA = base.A - point.A, dB = base.B - point.B;
  const double length = std::hypot(dA, dB);
  if (!(length > 0.0)) return false;
  step = {dB / length, -dA / length};
  return true;
}

tViewPoint InView(const t3Dpoint& p, tViewPlane view) { return {view == tViewPlane::Side ? p.X : p.Y, p.Z}; }

}  // namespace

bool MotionCentre(tViewPoint point1, tViewPoint base1, tViewPoint point2, tViewPoint base2, std::string_view name,
                  tViewPoint& centre) {
  tViewPoint step1, step2;
  if (!Perpendicular(point1, base1, step1) || !Perpendicular(point2, base2, step2)) return false;
  return GeoMath::IntersectTwoLines(point1.A, point1.B, point1.A + step1.A, point1.B + step1.B, point2.A, point2.B,
                                    point2.A + step2.A, point2.B + step2.B, false, name, centre.A, centre.B);
}

tCornerMotion CornerMotionCentre(const tVehicleSuspension& corner, t3Dpart* sketch, const t3Dpoint& N,
                                 const t3Dpoint& H, tViewPlane view, double gravityAbscissa) {
  const double s = corner.DerivativeStep;
  // The base pass stands the step lower in ride: its places, raised by the step, are
  // where they were against the chassis of the reporting pass. Kept lowered they would
  // add twice the step to each motion and put the centre on the wrong side of the wheel.
  if (sketch != nullptr && corner.BasePass) {
    sketch->StoreReferenceVector(1, N.X, N.Y, N.Z + s);
    sketch->StoreReferenceVector(2, H.X, H.Y, H.Z + s);
  }
  if (!corner.RatePass) return {};
  tCornerMotion motion{kNoValue, kNoValue, kNoValue, kNoValue};
  if (sketch == nullptr) return motion;
  t3Dpoint baseN, baseH;
  sketch->GetReferenceVector(1, baseN.X, baseN.Y, baseN.Z);
  sketch->GetReferenceVector(2, baseH.X, baseH.Y, baseH.Z);
  tViewPoint centre;
  if (!MotionCentre(InView(H, view), InView(baseH, view), InView(N, view), InView(baseN, view), "Intersect H-N",
                    centre))
    return motion;
  const tViewPoint P = InView(corner.ContactPoint, view);
  motion.Found = true;
  motion.U = centre.A;
  motion.V = centre.B;
  motion.Height = GeoMath::InterpolateLinear(P.A, P.B, motion.U, motion.V, gravityAbscissa);
  motion.Percent = MarkedRatio((motion.V - P.B) * 100.0, motion.U - P.A);
  return motion;
}
