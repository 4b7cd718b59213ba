/*
 * Builds the figures behind the locator displays from a geometry record. The static points come
 * from its design table; the current ones are read from its solved table once AxleSolved agrees,
 * and are -99 marks otherwise. WattsEstimate works on a finished tWattsLinkDisplay alone, so
 * WattsLinkDisplay has to run first. Messages are handed back in the results and not shown here.
 */
#include "analyses/parts/lateral_locators.h"

#include <cmath>

#include "analyses/parts/part_display_common.h"
#include "body/attach_points.h"
#include "core/formatting.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"

namespace locator_detail {

using namespace part_display;

// Pivot axis one and two, arm and link attachment of each side; the Panhard rod's ends.
constexpr int kPivotP = 29, kPivotQ = 30, kRightArm = 31, kRightLink = 32, kLeftArm = 75, kLeftLink = 76;
constexpr int kRodChassis = 72, kRodAxle = 71;

// The point number is used directly as the index, with no range check here, so a table must reach
// the highest number used, 76.
t3Dpoint At(const tPointTable& points, int n) { return Design(points[static_cast<std::size_t>(n)]); }

tWattsPoints WattsPoints(const tPointTable& t) {
  // The order must follow the members of tWattsPoints, since they are filled by position: each arm
  // end comes before its link end.
  return {At(t, kPivotP), At(t, kPivotQ), At(t, kRightArm), At(t, kRightLink), At(t, kLeftArm), At(t, kLeftLink)};
}

std::string Vector10(const t3Dpoint& p) { return R10(p.X) + R10(p.Y) + R10(p.Z); }

// Whether the axle closed (or nothing was computed yet: the points stand as read), and
// what says it did not.
bool AxleSolved(const TSuspensionGeometryRecord& g, std::string& notClosed) {
  const tSolvedPosition solved(g);
  if (!solved.Computed() || solved.BothClosed()) return true;
  // NotClosedLine takes true for the right side. If the left closed, the right is the open one and
  // true names it; if the left is open, false names the left, also when both are open.
  notClosed = solved.NotClosedLine(solved.Closed(false));
  return false;
}

constexpr t3Dpoint kMarked{-99.0, -99.0, -99.0, 0};

}  // namespace locator_detail

std::string LocatorLabelText(double value) { return IsNoValue(value) ? ResultText(value, 8, 3) : BoxText(value); }

tWattsLinkDisplay WattsLinkDisplay(const TSuspensionGeometryRecord& g) {
  using namespace locator_detail;
  using attach_points::Distance;
  tWattsLinkDisplay d;
  d.Type = g.WattsOnAxle_Type ? "Watts on Axle" : "Watts on Chassis";
  d.Static = WattsPoints(g.Points);
  d.Solved = AxleSolved(g, d.NotClosed);
  d.Current = d.Solved ? WattsPoints(g.CurrentPoints) : tWattsPoints{kMarked, kMarked, kMarked, kMarked, kMarked, kMarked};
  const tWattsPoints &s = d.Static, &c = d.Current;
  // Returns the distance and fills the two closest points. A pivot axis along X at Z 10 and an arm
  // line along Y at Z 10.5, crossing above it, give 0.5.
  d.StaticDistance = GeoMath::MinimumDistanceBetweenLines(s.P, s.Q, s.MRight, s.MLeft, d.StaticC, d.StaticD);
  if (d.Solved) {
    d.MinimumDistance = GeoMath::MinimumDistanceBetweenLines(c.P, c.Q, c.MRight, c.MLeft, d.CurrentC, d.CurrentD);
  } else {
    d.MinimumDistance = -99.0;
    d.CurrentC = d.CurrentD = kMarked;
  }
  // Arms are measured from P, not from the nearest point of the axis: P (-2, 0, 10) and M right
  // (0, 5, 10) give 5.385, though the arm end is 5 from the axis.
  d.RightArm = Distance(s.P, s.MRight), d.RightLink = Distance(s.WRight, s.MRight);
  d.LeftArm = Distance(s.P, s.MLeft), d.LeftLink = Distance(s.WLeft, s.MLeft);
  return d;
}

tWattsEstimate WattsEstimate(const tWattsLinkDisplay& d) {
  using namespace locator_detail;
  using namespace attach_points;
  tWattsEstimate e;
  // This test comes first because the current points of an open axle are marks and would yield a
  // meaningless estimate.
  if (!d.Solved) {
    e.Messages.push_back(d.NotClosed);
    return e;
  }
  const tWattsPoints &s = d.Static, &c = d.Current;
  const double a = Distance(s.MRight, d.StaticC), b = Distance(s.MLeft, d.StaticC);
  const double alongX = std::fabs(s.P.X - s.Q.X), alongZ = std::fabs(s.P.Z - s.Q.Z);
  // Both cases would divide by zero below: a in b / a, the axis length in the fraction. If both
  // hold, the message names the arm end.
  if (!(a > 0.0) || (alongX == 0.0 && alongZ == 0.0)) {
    e.Messages.push_back(std::string("GeoWattsLink  The straight-lever estimate is not defined: ") +
                         (a > 0.0 ? "the pivot axis has no length in X or Z." : "the right arm end is on the pivot axis."));
    return e;
  }
  // The fraction along the axis' major coordinate, so that C = Q + t (P - Q).
  e.Fraction = alongX > alongZ ? (d.StaticC.X - s.Q.X) / (s.P.X - s.Q.X) : (d.StaticC.Z - s.Q.Z) / (s.P.Z - s.Q.Z);
  e.Reflect = e.Fraction * c.P + (1.0 - e.Fraction) * c.Q;
  // Goes on from the right arm end through Reflect by the static arm ratio. With Reflect (0, 0,
  // 10), M right (0, 6, 11) and b / a = 0.5, the left end comes to (0, -3, 9.5).
  e.Opposite = e.Reflect + (b / a) * (e.Reflect - c.MRight);
  e.Difference = c.MLeft - e.Opposite;
  e.Defined = true;
  const std::string br = platform::kLineBreak;
  e.Messages.push_back("GeoWattsLink  portionPQ " + R10(e.Fraction) + br + "Reflect  " + Vector10(e.Reflect) + br +
                       "DynamicP " + Vector10(c.P) + br + "DynamicQ " + Vector10(c.Q) + br + "Opposite " +
                       Vector10(e.Opposite));
  e.Messages.push_back("GeoWattsLink  verify DynamicML" + br + "DynamicML" + Vector10(c.MLeft) + br + "Opposite " +
                       Vector10(e.Opposite) + br + "Differ   " + R15(e.Difference.X) + R15(e.Difference.Y) +
                       R15(e.Difference.Z));
  return e;
}

tPanhardDisplay PanhardDisplay(const TSuspensionGeometryRecord& g) {
  using namespace locator_detail;
  tPanhardDisplay d;
  d.StaticI = At(g.Points, kRodChassis), d.StaticJ = At(g.Points, kRodAxle);
  d.StaticAngle = VectorAngle(d.StaticI.Y - d.StaticJ.Y, d.StaticI.Z - d.StaticJ.Z);
  d.Solved = AxleSolved(g, d.NotClosed);
  if (!d.Solved) {
    d.CurrentI = d.CurrentJ = kMarked;
    d.DynamicAngle = -99.0;
    return d;
  }
  d.CurrentI = At(g.CurrentPoints, kRodChassis), d.CurrentJ = At(g.CurrentPoints, kRodAxle);
  d.DynamicAngle = VectorAngle(d.CurrentI.Y - d.CurrentJ.Y, d.CurrentI.Z - d.CurrentJ.Z);
  return d;
}
