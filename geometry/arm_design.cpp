/*
 * Gives the upper or lower arm of a double A-arm suspension a new length by moving its two inner
 * pivots while the ball joint stays put. The public functions pick the arm's point numbers and
 * hand over to one of two methods: scaling the pivots about the ball joint in one step, or
 * shifting them sideways and measuring again until the length fits. Both methods read one side's
 * points, work on local copies and write through one routine, which also fills in the left side
 * when the side code is 0.
 */
#include "geometry/arm_design.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

using platform::Lines;

namespace {

// The arm's points: the two inner pivots and the ball joint (right numbering).
struct tArm {
  int pivot1, pivot2, ball;
};
constexpr tArm kUpperArm{4, 6, 5};  // D, F and E
constexpr tArm kLowerArm{1, 3, 2};  // A, C and B
constexpr double kSameLength = 1e-6;
// Fit ends with its problem message on the evaluation after this many.
constexpr int kMaximumEvaluations = 10;

// Side code 2 designs the left points; 0 and 1 the right ones.
int DesignPoint(int n, int side) { return side == 2 ? n + kLeftTwinOffset : n; }

t3Dpoint AsPoint(const tGeoPoint& p) { return VectorToPoint(p.X, p.Y, p.Z); }

// Drops the offset and proportion that the measurement also yields. Fit's loop acts on the
// returned flag; the other callers start the length at 0 and use what it holds afterwards.
bool ArmLength(bool messages, const tGeoPoint& p1, const tGeoPoint& p2, const tGeoPoint& ball, double& length) {
  double offset = 0, proportion = 0;
  return GeoMath::DetermineAarmLength(messages, AsPoint(p1), AsPoint(p2), AsPoint(ball), length, offset, proportion);
}

// With lateralOnly just Y is replaced, so for side 0 the left pivots take the right ones' Y but
// keep their own X and Z. Otherwise the whole point is copied.
void WritePivots(TSuspensionGeometryRecord& g, const tArm& arm, int side, const tGeoPoint& p1, const tGeoPoint& p2,
                 bool lateralOnly) {
  const auto write = [&](int n, const tGeoPoint& value) {
    tGeoPoint& point = g.Points[static_cast<std::size_t>(n)];
    if (lateralOnly) point.Y = value.Y;
    else point = value;
  };
  write(DesignPoint(arm.pivot1, side), p1);
  write(DesignPoint(arm.pivot2, side), p2);
  if (side == 0) {
    write(arm.pivot1 + kLeftTwinOffset, p1);
    write(arm.pivot2 + kLeftTwinOffset, p2);
  }
}

// Scaling both pivots about the ball joint scales the perpendicular distance by the same ratio, so
// one pass is enough. An arm of 10 wanted at 12 gives ratio 1.2, and a pivot 5 from the ball joint
// in Y ends up 6 from it.
bool Extend(TSuspensionGeometryRecord& g, const tArm& arm, int side, double desired) {
  const tGeoPoint p1 = g.Points[static_cast<std::size_t>(DesignPoint(arm.pivot1, side))];
  const tGeoPoint p2 = g.Points[static_cast<std::size_t>(DesignPoint(arm.pivot2, side))];
  const tGeoPoint ball = g.Points[static_cast<std::size_t>(DesignPoint(arm.ball, side))];
  double current = 0;
  ArmLength(false, p1, p2, ball, current);
  if (std::fabs(current) < kSameLength) return false;  // no arm to scale
  const double ratio = desired / current;
  const auto scaled = [&](const tGeoPoint& p) {
    return tGeoPoint{ball.X + (p.X - ball.X) * ratio, ball.Y + (p.Y - ball.Y) * ratio, ball.Z + (p.Z - ball.Z) * ratio};
  };
  WritePivots(g, arm, side, scaled(p1), scaled(p2), false);
  return true;
}

// Corrects Y by the remaining shortfall on each pass, since the length grows by less than the
// shift when the arm is inclined. With the pivot axis parallel to X, 4 inboard of the ball joint
// and 3 below it, the length is 5. For a wanted 13 the first pass shifts by 8 and measures about
// 12.37, so the next shifts by a further 0.63.
bool Fit(TSuspensionGeometryRecord& g, const tArm& arm, int side, double desired, bool upper) {
  const tGeoPoint p1 = g.Points[static_cast<std::size_t>(DesignPoint(arm.pivot1, side))];
  const tGeoPoint p2 = g.Points[static_cast<std::size_t>(DesignPoint(arm.pivot2, side))];
  const tGeoPoint ball = g.Points[static_cast<std::size_t>(DesignPoint(arm.ball, side))];
  double designLength = 0;
  ArmLength(false, p1, p2, ball, designLength);

  // The reachable lengths lie between pivots level with the ball joint in Y and pivots on the
  // centre line, Y = 0. Both limits themselves are accepted.
  double shortest = 0, longest = 0;
  ArmLength(true, {p1.X, ball.Y, p1.Z}, {p2.X, ball.Y, p2.Z}, ball, shortest);
  ArmLength(true, {p1.X, 0.0, p1.Z}, {p2.X, 0.0, p2.Z}, ball, longest);
  if (desired < shortest || desired > longest) {
    platform::ShowMessage(Lines({"The Design Length of" + RealToText10(desired),
                                 "Is outside the bounds of" + RealToText10(shortest) + " to" + RealToText10(longest),
                                 upper ? "Geo_Dsgn  FitUpper" : "Geo_Dsgn  FitLower"}));
    return false;
  }
  double current = designLength;
  // An arm that already has the length is left untouched, and the caller is told that nothing
  // changed.
  if (std::fabs(desired - current) <= kSameLength) return false;

  tGeoPoint n1 = p1, n2 = p2;
  double step = 0;
  int evaluations = 0;
  bool problem = false;
  for (;;) {
    step = desired - current;
    n1.Y -= step;  // a longer arm moves both pivots inboard by the shortfall
    n2.Y -= step;
    if (upper) {  // an upper pivot never moves outboard of its ball joint
      n1.Y = std::min(n1.Y, ball.Y);
      n2.Y = std::min(n2.Y, ball.Y);
    }
    const int before = evaluations++;
    if (!ArmLength(true, n1, n2, ball, current) || before >= kMaximumEvaluations) {
      problem = true;
      break;
    }
    if (std::fabs(desired - current) < kSameLength) break;
  }
  if (problem) {
    if (upper)
      platform::ShowMessage(Lines({"Geo_Dsgn  Fit_Upper  Has a problem", "DsgnLength" + RealToText10(desired),
                                   "UpperArmLength" + RealToText10(designLength) + "  p=" + RealToText10(step),
                                   "Perpendicular" + RealToText15(current), "nIter=" + std::to_string(evaluations)}));
    else
      platform::ShowMessage(Lines({"DsgnLength" + RealToText10(desired),
                                   "LowerArmLength" + RealToText10(designLength) + "  p=" + RealToText10(step),
                                   "Perpendicular" + RealToText15(current), "nIter=" + RealToText10(evaluations)}));
  }
  // The last position tried is written even after the problem message, so true means that the
  // points changed, not that the length was met.
  WritePivots(g, arm, side, n1, n2, true);
  return true;
}

}  // namespace

bool Extend_Upper(TSuspensionGeometryRecord& record, int side, double length) {
  Trace("GEO_DSGN  Extend_Upper");
  return Extend(record, kUpperArm, side, length);
}

bool Extend_Lower(TSuspensionGeometryRecord& record, int side, double length) {
  Trace("GEO_DSGN  Extend_Lower");
  return Extend(record, kLowerArm, side, length);
}

bool Fit_Upper(TSuspensionGeometryRecord& record, int side, double length) {
  Trace("GEO_DSGN  Fit_Upper");
  return Fit(record, kUpperArm, side, length, true);
}

bool Fit_Low_Upper(TSuspensionGeometryRecord& record, int side, double length) {
  Trace("GEO_DSGN  Fit_Low_Upper");
  return Fit(record, kLowerArm, side, length, false);
}

namespace {
// Side 0 reads the right arm, as DesignPoint adds the left offset for side 2 alone.
double DesignLength(const TSuspensionGeometryRecord& g, const tArm& arm, int side) {
  const auto point = [&](int n) { return g.Points[static_cast<std::size_t>(DesignPoint(n, side))]; };
  double length = 0;
  ArmLength(false, point(arm.pivot1), point(arm.pivot2), point(arm.ball), length);
  return length;
}
}  // namespace

double GetUpperArmDesignLength(const TSuspensionGeometryRecord& record, int side) {
  return DesignLength(record, kUpperArm, side);
}

double GetLowerArmDesignLength(const TSuspensionGeometryRecord& record, int side) {
  return DesignLength(record, kLowerArm, side);
}
