/*
 * Builds points, distances, directions and a camber rate in the Y-Z plane, leaving the line
 * arithmetic to GeoMath. FromLine measures to the point Foot finds, and CamberRate uses the
 * four_bar_values helpers so that a missing lever comes out as -99.
 */
#include "analyses/rollcentre/front_view.h"

#include "analyses/rollcentre/four_bar_theory.h"
#include "analyses/rollcentre/four_bar_values.h"
#include "core/geometry_math.h"

namespace front_view {

t3Dpoint OnAxisAt(const t3Dpoint& P1, const t3Dpoint& P2, double x) {
  return {x, GeoMath::InterpolateLinear(P1.X, P1.Y, P2.X, P2.Y, x), GeoMath::InterpolateLinear(P1.X, P1.Z, P2.X, P2.Z, x),
          0};
}

t3Dpoint Foot(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R) {
  // Zeroing X keeps fore-aft offsets between the points from shifting the foot; R's station is put
  // back afterwards.
  const auto flat = [](const t3Dpoint& p) { return t3Dpoint{0.0, p.Y, p.Z, 0}; };
  t3Dpoint foot;
  GeoMath::PointToLineDistance(flat(P), flat(Q), flat(R), foot);
  foot.X = R.X;
  return foot;
}

double FromLine(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R) {
  return tFourBarTheory::DistanceYZ(Foot(P, Q, R), R);
}

double Direction(const t3Dpoint& P, const t3Dpoint& Q) { return YAngle(P.Y - Q.Y, P.Z - Q.Z) * 57.29577951308232; }

bool Cross(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P4, double x, bool messages,
           const std::string& caller, t3Dpoint& crossing) {
  // X is set even when the lines do not meet; y and z stay local until success.
  crossing.X = x;
  double y = 0.0, z = 0.0;
  if (!GeoMath::IntersectTwoLines(P1.Y, P1.Z, P2.Y, P2.Z, P3.Y, P3.Z, P4.Y, P4.Z, messages, caller, y, z)) return false;
  crossing.Y = y;
  crossing.Z = z;
  return true;
}

double CamberRate(const t3Dpoint& ic, const t3Dpoint& contact, const t3Dpoint& inner, double leverChange, double ride) {
  using namespace four_bar_values;
  const double inward = inner.Y >= contact.Y ? 1.0 : -1.0;
  const double lever = Diff(ic.Y, contact.Y) == kNoFourBarValue ? kNoFourBarValue : (ic.Y - contact.Y) * inward;
  if (NoValue(lever) || lever == 0.0) return kNoFourBarValue;
  const double sign = lever > 0.0 ? 1.0 : -1.0;
  // A lever of 20 gives about 2.86 degrees; with leverChange 1 and ride 2 it is 22, giving 2.60.
  // Prod passes -99 through, where a plain product with sign -1 would make it 99.
  return Prod(sign, Quot(kDegrees, Sum(std::fabs(lever), Prod(ride, leverChange))));
}

double HeightAt(const t3Dpoint& P, const t3Dpoint& Q, double y) {
  return GeoMath::InterpolateLinear(P.Y, P.Z, Q.Y, Q.Z, y);
}

}  // namespace front_view
