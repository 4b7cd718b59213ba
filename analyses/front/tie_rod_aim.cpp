/*
 * Relates a tie rod's line to the corner's instant axis and finds where the inner end would have
 * to sit for the rod to aim at that axis. Start stores the points and seeds both the aim station
 * and the walk from the plan-view crossing, so it must run before the other two calls, and it
 * overwrites a Station or Offset set earlier.
 */
#include "analyses/front/tie_rod_aim.h"

#include "core/geometry_math.h"

namespace {

constexpr double kNoValue = -99.0;

// The line's value at x through (x1, y1) and (x2, y2); -99 when the two share their x.
double Through(double x1, double y1, double x2, double y2, double x) {
  return x1 == x2 ? kNoValue : GeoMath::InterpolateLinear(x1, y1, x2, y2, x);
}

bool Known(double v) { return v != kNoValue; }

}  // namespace

void tTieRodAim::Start(const tTieRodAimPoints& points) {
  points_ = points;
  const t3Dpoint &F = points.FrontViewCentre, &V = points.SideViewCentre, &S = points.S, &T = points.T;
  AxisFound = Known(F.Y) && Known(F.Z) && Known(V.X) && Known(V.Z);
  if (!AxisFound) {
    // A centre the solver did not find leaves no instant axis: nothing is aimed at it.
    const t3Dpoint mark{kNoValue, kNoValue, kNoValue, 0};
    CrossingFound = false;
    Crossing = Walk = OnAxis = OnTieRod = mark;
    AxisHeight = Difference = TargetX = TargetZ = AxisDistance = TieRodDistance = ClosestDistance = kNoValue;
    Station = Offset = 0.0;
    AxisFoot = TieRodFoot = {};
    return;
  }
  double xi = 0.0, yi = 0.0;
  CrossingFound =
      GeoMath::IntersectTwoLines(F.X, F.Y, V.X, V.Y, S.X, S.Y, T.X, T.Y, true, "Initial Intersection", xi, yi);
  const double zi = CrossingFound ? Through(S.Y, S.Z, T.Y, T.Z, yi) : kNoValue;
  Crossing = CrossingFound ? t3Dpoint{xi, yi, zi, 0} : t3Dpoint{kNoValue, kNoValue, kNoValue, 0};
  AxisHeight = CrossingFound ? Through(F.Y, F.Z, V.Y, V.Z, yi) : kNoValue;
  // Both terms are tested first, because subtracting with the mark -99 would give a figure that
  // looks real.
  Difference = Known(AxisHeight) && Known(zi) ? AxisHeight - zi : kNoValue;
  Station = CrossingFound ? xi : 0.0;
  Offset = 0.0;
  TargetX = TargetZ = kNoValue;
  Walk = Crossing;
  AxisFoot = TieRodFoot = {};
  AxisDistance = TieRodDistance = kNoValue;
  // A tie rod of no length has no line: the routine says so.
  ClosestDistance = GeoMath::MinimumDistanceBetweenLines(F, V, S, T, OnAxis, OnTieRod);
}

void tTieRodAim::ComputeAimTarget() {
  if (!AxisFound) return;
  const t3Dpoint &F = points_.FrontViewCentre, &V = points_.SideViewCentre, &S = points_.S, &T = points_.T;
  // The axis is followed by X here, so two centres sharing one X leave both targets at the mark.
  const double ya = Through(F.X, F.Y, V.X, V.Y, Station);
  const double za = Through(F.X, F.Z, V.X, V.Z, Station);
  TargetX = TargetZ = kNoValue;
  if (!Known(ya) || !Known(za)) return;
  TargetX = Through(S.Y, S.X, ya, Station, T.Y);
  // With S at Y 30 and Z 5, the raised axis point at Y -30 and Z 11, and T at Y 15, the target is
  // 5 + 0.25 * 6 = 6.5.
  TargetZ = Through(S.Y, S.Z, ya, za + Offset, T.Y);
}

void tTieRodAim::PerpStep() {
  if (!IsFinitePoint(Walk) || !CrossingFound || !Known(Walk.X) || !Known(Walk.Z)) return;
  const t3Dpoint &F = points_.FrontViewCentre, &V = points_.SideViewCentre;
  AxisDistance = GeoMath::PointToLineDistance(F, V, Walk, AxisFoot);
  // This foot is measured from the axis foot just found, so the two distance calls cannot change
  // places.
  TieRodDistance = GeoMath::PointToLineDistance(points_.T, points_.S, AxisFoot, TieRodFoot);
  Walk = TieRodFoot;
}
