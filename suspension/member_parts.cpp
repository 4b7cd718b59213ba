// The local points and lines of the dependent members: two-point struts (springs,
// shocks, potentiometers, drop links, shafts, rods, the cross tie), third springs, bell
// cranks, U-bars, the T-bar, the monoshock rocker, the steering and five-link links and
// the chassis tubes. A member is defined only when the model holds its part.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/design_points.h"
#include "suspension/member_point_numbers.h"
#include "suspension/solver_extensions.h"

using namespace member_points;

namespace {

// In the unit of the point coordinates. Both checks test for strictly greater, so an offset of
// exactly 0.001 raises no message.
constexpr double kCheckTolerance = 0.001;
constexpr std::size_t kShortStringLength = 255;

// A strut from point `first` to point `second` of the side; its length is its design length.
void DefineStrut(const tPartSlot& slot, const tSidePoints& s, int first, int second) {
  // An empty slot is normal: its option is off, or it is the left halfshaft of a rear axle.
  // Callers therefore pass slots without testing them.
  if (!slot) return;
  s.Define(*slot, 0, first);
  s.Define(*slot, 1, second);
  slot->SetRotationPoint(-1);
  slot->ComputeLength();
  slot->DefineLine(0, 1);
}

// Chassis point, point on the bar or rocker, base point: the third spring's three points.
void DefineThirdSpring(const tPartSlot& slot, const tSidePoints& s) {
  if (!slot) return;
  // Point 1 is the joint of the two lines: one runs to the chassis, the other to the base point.
  s.Define(*slot, 0, kThirdChassis);
  s.Define(*slot, 1, kThirdOnBar);
  s.Define(*slot, 2, kBarY);
  slot->SetRotationPoint(-1);
  slot->ComputeLength();
  slot->DefineLine(0, 1);
  slot->DefineLine(1, 2);
}

// The bell crank: its pivot axis P-Q, the rod end M and the member ends it carries.
void DefineBellCrank(t3Dpart& part, const tSidePoints& s, const TSuspensionGeometryRecord& g) {
  const tMemberUse& use = g.MemberUse;
  s.Define(part, 0, kPivotP);
  s.Define(part, 1, kPivotQ);
  s.Define(part, 2, kRodM);
  // Points 3 to 7 are numbered by member, not by count, so gaps are normal: a crank that carries
  // only a spring and a swaybar fills 0, 1, 2, 3 and 6. Keep each number tied to its member.
  part.SetOrderFreeLimit(7);
  const bool springOnCrank = g.Want_Spring && (g.Attach_Spring == 4 || g.Attach_Spring == 5);
  if (springOnCrank) s.Define(part, 3, kSpringV);
  if (use.Shock && g.Attach_Shock == 4) s.Define(part, 4, kShockLower);
  if (g.Want_Data_Pot && g.Attach_Poten == 4) s.Define(part, 5, kPotenLower);
  if (g.Want_Swaybar && g.Attach_Swaybar == 4) s.Define(part, 6, kBarR);
  if (g.Want_CrossRocker) s.Define(part, 7, kThirdOnBar);
  // Comes after the last optional point, so that the sums and the length are taken with every
  // carried member in place.
  part.PrepareCheckSums();
  part.SetRotationPoint(-1);
  part.ComputeLength();
  part.DefineLine(0, 1);
  part.DefineLine(0, 2);
  part.DefineLine(1, 2);
  // Without a spring on the crank its point 3 is empty: no lines to the local origin.
  if (!springOnCrank) return;
  part.DefineLine(0, 3);
  part.DefineLine(1, 3);
  part.DefineLine(2, 3);
}

// The tie rod, and the single links of a five-link or multi-link corner.
void DefineLinks(t3Dpart& part, const tSidePoints& s, const TSuspensionGeometryRecord& g) {
  part.SetOrderFreeLimit(6);
  // With a drag link the tie rod starts at point 55 instead of T.
  s.Define(part, 0, g.DragLink_Type ? kDragTieRod : kT);
  s.Define(part, 1, kS);
  part.DefineLine(0, 1);
  if (!g.FiveLink_Type && !g.MultiLinkStrut_Type) return;
  // The line numbers below depend on this order: part points 2, 3, 6 and 8 hold C, the second
  // lower point, B and A, while 4, 5, 7 and 9 hold F, the second upper point, E and D. All eight
  // are defined even when just one chain is drawn.
  const int links[] = {kC, kSecondLower, kF, kSecondUpper, kB, kE, kA, kD};
  for (int k = 0; k < 8; ++k) s.Define(part, 2 + k, links[k]);
  // A multi-link strut draws the lower chain whatever the five-link flags say. A five-link corner
  // with neither the lower nor the upper type set draws both.
  const bool lower = g.MultiLinkStrut_Type || (g.FiveLink_Type && !g.FiveLinkLower_Type);
  const bool upper = g.FiveLink_Type && !g.FiveLinkUpper_Type;
  if (lower) part.DefineLine(2, 3), part.DefineLine(3, 6), part.DefineLine(6, 8);
  if (upper) part.DefineLine(4, 5), part.DefineLine(5, 7), part.DefineLine(7, 9);
}

// Chassis tubes; the left ones mirror the right points, so both sides stay symmetric.
void DefineTubes(t3Dpart& part, const TSuspensionGeometryRecord& g, tSide side) {
  part.SetOrderFreeLimit(6);
  for (int k = 0; k < 8; ++k) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(kTube1 + k)];
    if (side == tSide::Right) {
      // A right point keeps its record number, so k = 3 carries 84. The left one is computed from
      // the same entry and passes no number; the record's left twins are not read here.
      part.Define3LocalPoint(k, {p.X, p.Y, p.Z, kTube1 + k}, kTube1 + k);
    } else {
      part.DefineLocalPoint(k, p.X, -p.Y, p.Z);
    }
  }
  // Consecutive points pair up into four separate tubes: 0-1, 2-3, 4-5 and 6-7.
  for (int k = 0; k < 8; k += 2) part.DefineLine(k, k + 1);
}

// Runs once for each side. Parts that exist only once are tied to one of the two calls: the shared
// third spring to the right, the cross tie to the left.
void DefineSideMembers(tKinematicModel& m, const TSuspensionGeometryRecord& g, tSide side) {
  const bool right = side == tSide::Right;
  const tSidePoints s(g, side);
  const tMemberUse& use = g.MemberUse;
  DefineStrut(right ? m.pSpringR : m.pSpringL, s, kSpringU, kSpringV);
  DefineStrut(right ? m.pShockR : m.pShockL, s, kShockUpper, kShockLower);
  DefineStrut(right ? m.pPotenR : m.pPotenL, s, kPotenUpper, kPotenLower);
  if (use.Swaybar) DefineStrut(right ? m.pARBshadowR : m.pARBshadowL, s, kBarZ, kBarR);
  if (use.Swaybar && use.ThirdSpring) DefineThirdSpring(right ? m.pThirdR : m.pThirdL, s);
  if (right && use.ThirdSpring) DefineThirdSpring(m.pThirdT, s);
  const tPartSlot& pivot = right ? m.pPivotR : m.pPivotL;
  if (use.BellCrank && pivot) DefineBellCrank(*pivot, s, g);
  // Bell crank and monoshock use the same rod slots with the same end points M and W, so one
  // definition serves both.
  if (use.BellCrank || use.Monoshock) DefineStrut(right ? m.pRodR : m.pRodL, s, kRodM, kRodW);
  // The tie joins the two cranks, so point 0 is read from the right side's record points although
  // this is the left call. Both ends come from the record, not from the crank parts.
  if (!right && use.CrossRocker && m.pCross) {
    tSidePoints(g, tSide::Right).Define(*m.pCross, 0, kThirdOnBar);
    s.Define(*m.pCross, 1, kThirdOnBar);
    m.pCross->SetRotationPoint(-1);
    m.pCross->ComputeLength();
    m.pCross->DefineLine(0, 1);
  }
  const tPartSlot& links = right ? m.pLinksR : m.pLinksL;
  if (use.Links && links) DefineLinks(*links, s, g);
  const tPartSlot& tubes = right ? m.pTubesR : m.pTubesL;
  if (use.Tubes && tubes) DefineTubes(*tubes, g, side);
  if (use.Halfshaft) DefineStrut(right ? m.pHalfsR : m.pHalfsL, s, kShaftI, kShaftJ);
}

// Distance of the side's blade point Z from the line through its axis points X and Y.
double BarOffset(const tSidePoints& s) {
  t3Dpoint foot;
  return GeoMath::PointToLineDistance(s.Point(kBarX), s.Point(kBarY), s.Point(kBarZ), foot);
}

// The third spring's point is defined as point 4 in either case; the flag decides only whether a
// line is drawn to it.
void DefineUbar(t3Dpart& part, const tSidePoints& s, bool thirdSpring) {
  const int points[] = {kBarX, kBarY, kBarZ, kBarR, kThirdOnBar};
  for (int k = 0; k < 5; ++k) s.Define(part, k, points[k]);
  part.PrepareCheckSums();
  part.SetRotationPoint(-1);
  part.DefineLine(0, 1);
  part.DefineLine(0, 2);
  part.DefineLine(2, 3);
  if (thirdSpring) part.DefineLine(1, 4);
}

t3Dpoint Midpoint(const t3Dpoint& a, const t3Dpoint& b) {
  // The last value is the point number; -1 marks a computed point that has no entry in the record.
  return {0.5 * (a.X + b.X), 0.5 * (a.Y + b.Y), 0.5 * (a.Z + b.Z), -1};
}

// The T-bar's mid-point (or its third spring's point) must lie on the line of its bases.
void CheckTbarAxis(const t3Dpoint& baseRight, const t3Dpoint& baseLeft, const t3Dpoint& axis, const t3Dpoint& mid,
                   const t3Dpoint& onLine) {
  // The test is stricter than lying on the line: mid must coincide with the foot of the
  // perpendicular from onLine. With bases at Y = 10 and Y = -10 and the axis at Y = 0, a mid at Y
  // = 2 is on the line yet reported with an offset of 2.
  t3Dpoint foot;
  GeoMath::PointToLineDistance(baseRight, baseLeft, onLine, foot);
  const double offset = GeoMath::PointDistance(mid, foot);
  // Written as a negated comparison, so an offset that is not a number returns without a message.
  if (!(std::abs(offset) > kCheckTolerance)) return;
  platform::ShowMessage(platform::Lines({"O_RivUze  create pTbar part axis point", "Base right" + VectorToText10(baseRight),
                                         "Base left " + VectorToText10(baseLeft), "Axis point" + VectorToText10(axis),
                                         "Base point" + VectorToText10(foot), "Offset error" + RealToText10(offset)}));
}

// Builds one part from both sides' points, and also writes the half width into the record, which
// is why the record is not const here.
void DefineTbar(t3Dpart& part, TSuspensionGeometryRecord& g) {
  const tSidePoints right(g, tSide::Right), left(g, tSide::Left);
  const t3Dpoint baseRight = right.Point(kBarX), baseLeft = left.Point(kBarX);
  const t3Dpoint axis = Midpoint(right.Point(kBarZ), left.Point(kBarZ));
  const t3Dpoint mid = right.Point(kBarY);
  // The checks only inform the user; the part is built from the same points either way.
  CheckTbarAxis(baseRight, baseLeft, axis, mid, axis);
  if (g.Want_Third_Spring) CheckTbarAxis(baseRight, baseLeft, axis, mid, right.Point(kThirdOnBar));

  right.Define(part, 0, kBarY);
  part.DefineLocalPoint(1, axis.X, axis.Y, axis.Z);
  right.Define(part, 2, kBarZ);
  left.Define(part, 3, kBarZ);
  part.DefineLocalPoint(4, axis.X, axis.Y, axis.Z);
  // Points 0 to 4 must be in place here, since the sums and the length are taken before points 5
  // to 9 are added. Moving a definition across this block changes what they are computed from.
  part.PrepareCheckSums();
  part.SetRotationPoint(0);
  part.ComputeLength();
  right.Define(part, 5, kBarX);
  right.DefineComputed(part, 6, kBarR);
  left.DefineComputed(part, 7, kBarR);
  // The far end of the base is the right base reflected through the mid-point, not the left base
  // point: mid Y = 0 and base Y = 10 give 2 * 0 - 10 = -10.
  part.DefineLocalPoint(8, 2.0 * mid.X - baseRight.X, 2.0 * mid.Y - baseRight.Y, 2.0 * mid.Z - baseRight.Z);
  right.Define(part, 9, kThirdOnBar);
  for (const auto& [a, b] : {std::pair{0, 4}, {2, 3}, {8, 5}, {2, 6}, {3, 7}}) part.DefineLine(a, b);
  // Measured to the midpoint between the two Z points, so a height difference counts: base (0, 10,
  // 0) and axis (0, 0, 5) give about 11.18, not 10.
  g.TbarHalfWidth = GeoMath::PointDistance(baseRight, axis);
}

// A monoshock pivots at the spring's lower point V; tell the user when they differ.
void CheckMonoshockPivot(const TSuspensionGeometryRecord& g, tSide side) {
  const bool right = side == tSide::Right;
  // The left twins are 100 higher: pivot 129 is compared with spring point 128.
  const int pivot = right ? kPivotP : LeftTwin(kPivotP), spring = right ? kSpringV : LeftTwin(kSpringV);
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(pivot)];
  const tGeoPoint& v = g.Points[static_cast<std::size_t>(spring)];
  if (!(GeoMath::Distance3D(p.X, p.Y, p.Z, v.X, v.Y, v.Z) > kCheckTolerance)) return;
  const std::string name = right ? "right" : "left";
  std::string text = platform::Lines(
      {"Error in Monoshock suspension " + name + " side",
       "The " + name + " side Monoshock pivot should be the same as the Spring V point",
       "Monoshock pivot" + VectorToText10(p), "Spring point V " + VectorToText10(v),
       std::string("O_RivUze  PrepareGeometry  near line ") + (right ? "2720" : "2740")});
  // Cuts the finished text to 255 characters; with long coordinates it is the end, the place note,
  // that goes first.
  text.resize(std::min(text.size(), kShortStringLength));
  platform::ShowMessage(text);
}

void DefineMonoshock(t3Dpart& part, const TSuspensionGeometryRecord& g) {
  const tSidePoints right(g, tSide::Right), left(g, tSide::Left);
  right.Define(part, 0, kPivotP);
  left.Define(part, 1, kPivotP);
  right.Define(part, 2, kRodM);
  left.Define(part, 3, kRodM);
  const t3Dpoint pivot = Midpoint(right.Point(kPivotP), left.Point(kPivotP));
  const t3Dpoint rods = Midpoint(right.Point(kRodM), left.Point(kRodM));
  // Points 4 and 5 are the midpoints of the pivots and of the rod ends; the line between them is
  // the rocker's centre line, to which the third spring's point is joined.
  part.DefineLocalPoint(4, pivot.X, pivot.Y, pivot.Z);
  part.DefineLocalPoint(5, rods.X, rods.Y, rods.Z);
  CheckMonoshockPivot(g, tSide::Right);
  CheckMonoshockPivot(g, tSide::Left);
  part.SetOrderFreeLimit(6);
  if (g.Want_Third_Spring) right.Define(part, 6, kThirdOnBar);
  part.PrepareCheckSums();
  part.SetRotationPoint(0);
  part.ComputeLength();
  for (const auto& [a, b] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 3}, {4, 5}}) part.DefineLine(a, b);
  if (g.Want_Third_Spring) part.DefineLine(4, 6), part.DefineLine(5, 6);
}

// Needs points of both sides at once, hence a stage of its own after the two side stages.
void DefineBarsAndMonoshock(tKinematicModel& m, TSuspensionGeometryRecord& g) {
  const tMemberUse& use = g.MemberUse;
  const tSidePoints right(g, tSide::Right), left(g, tSide::Left);
  if (use.Ubar && m.pAntirollR && m.pAntirollL) {
    DefineUbar(*m.pAntirollR, right, use.ThirdSpring);
    DefineUbar(*m.pAntirollL, left, use.ThirdSpring);
  }
  if (use.Tbar && m.pTbar) DefineTbar(*m.pTbar, g);
  if ((use.Ubar && m.pAntirollR) || (use.Tbar && m.pTbar)) {
    // Recorded for either bar type, but only when the bar's part exists; otherwise the record
    // keeps its earlier offsets.
    g.BarOffsetRight = BarOffset(right);
    g.BarOffsetLeft = BarOffset(left);
  }
  if (use.Monoshock && m.pMonoshock) DefineMonoshock(*m.pMonoshock, g);
}

}  // namespace

// The caller chooses the stage so that it can define other parts between the two sides, as
// DefineParts does with the Watt's links.
void DefineMemberParts(tKinematicModel& model, TSuspensionGeometryRecord& Geo, tMemberStage stage) {
  switch (stage) {
    case tMemberStage::RightSide:
      DefineSideMembers(model, Geo, tSide::Right);
      break;
    case tMemberStage::LeftSide:
      DefineSideMembers(model, Geo, tSide::Left);
      break;
    case tMemberStage::BarsAndMonoshock:
      DefineBarsAndMonoshock(model, Geo);
      break;
  }
}
