/*
 * Turns a geometry record into the point arrays, ranges and view defaults that the motion views
 * are drawn from. Activate resets the choices and loads the reference paths, then hands over to
 * PrepareMotionPoints, which reads those choices while it fills the arrays. The static points set
 * the ranges and the default view centres first, and the solved points widen the ranges
 * afterwards. PrepareMotionPoints has to run again after a change of RightSide, ChassisPerspective
 * or Pratio, because the arrays and the label hold results already worked out from them.
 */
#include "analyses/parts/point_motion.h"

#include <algorithm>

#include "core/formatting.h"
#include "geometry/geo_point.h"
#include "suspension/solved_values.h"

namespace point_motion {

namespace {

// Path 1 runs straight down; path 2 curves inward. Index 7 of each is its static place.
constexpr double kPath1Z[kReferencePoints] = {638.908, 628.908, 618.908, 608.908, 603.908, 598.908, 593.908, 588.908,
                                              583.908, 578.908, 573.908, 568.908, 558.908, 548.908, 538.908};
constexpr double kPath2[kReferencePoints][3] = {
    {9.047, 642.121, 397.721},  {12.193, 641.641, 397.588}, {15.391, 640.908, 397.548}, {18.644, 639.92, 397.61},
    {20.291, 639.329, 397.682}, {21.953, 638.673, 397.784}, {23.629, 637.951, 397.916}, {25.32, 637.163, 398.081},
    {27.026, 636.308, 398.28},  {28.747, 635.385, 398.514}, {30.484, 634.394, 398.786}, {32.236, 633.333, 399.098},
    {35.79, 631.0, 399.848},    {39.409, 628.378, 400.783}, {43.096, 625.457, 401.925}};

t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

}  // namespace

// Needs a Start first: on a default range the origin would count as a point and stretch the span.
void tRange::Extend(const t3Dpoint& p) {
  Min = {std::min(Min.X, p.X), std::min(Min.Y, p.Y), std::min(Min.Z, p.Z), 0};
  Max = {std::max(Max.X, p.X), std::max(Max.Y, p.Y), std::max(Max.Z, p.Z), 0};
}

void tPointMotion::Activate(const TSuspensionGeometryRecord& g) {
  RightSide = true, ChassisPerspective = false, Pratio = 1.0, IncludeReference = false, MagnifiedView = 0;
  Draw.Steering = Draw.Upright = Draw.TireContact = true;
  LoadReferencePaths();
  PrepareMotionPoints(g, true);
}

void tPointMotion::PrepareMotionPoints(const TSuspensionGeometryRecord& g, bool init) {
  Available = {};
  Available.UpperJoint2 = g.FiveLink_Type;
  Available.LowerJoint2 = g.FiveLink_Type || g.MultiLinkStrut_Type;
  Available.Strut = g.MacPherson_Type;
  Available.Springs = g.Want_Spring;
  Available.Shocks = g.Want_Shock;
  // A corner that did not close has no solved points: nothing moves, and that is said. A
  // record never computed moves to its current points as they stand.
  const tSolvedPosition solved(g);
  // A computed record that passes here has its corner closed, which the unchecked dereference of
  // solved.Point below relies on.
  Moved = !solved.Computed() || solved.Closed(RightSide);
  OpenLine = Moved ? "" : solved.NotClosedLine(RightSide);
  for (int i = 0; i < kCount; ++i) {
    const int n = RightSide ? kNumbers[i] : LeftTwin(kNumbers[i]);
    // The file keeps the static left twins mirrored onto the right side; the solver puts
    // its current points in their true place.
    StaticPoints[i] = Of(g.Points[static_cast<std::size_t>(n)]);
    if (!RightSide) StaticPoints[i].Y = -StaticPoints[i].Y;
    if (!Moved) {
      SolvedPoints[i] = MovedPoints[i] = StaticPoints[i];
      continue;
    }
    SolvedPoints[i] = solved.Computed() ? *solved.Point(n) : Of(g.CurrentPoints[static_cast<std::size_t>(n)]);
    // The ride comes off before the scaling, so the P ratio magnifies movement relative to the
    // chassis. With static Z 300, solved Z 320 and ride 25, the solved point becomes 295 and a
    // ratio of 2 ends the line at 290.
    if (ChassisPerspective) SolvedPoints[i].Z -= g.Current_Ride;
    MovedPoints[i] = ScaleMovement(SolvedPoints[i], StaticPoints[i]);
  }
  PratioLabel = ("P ratio is" + RealToText10(Pratio)).substr(0, 20);

  const auto& s = StaticPoints;
  const bool strut = Available.Strut;
  // H belongs to both ranges, so starting from it adds nothing foreign, and each call drops the
  // extents of the previous side.
  Overall.Start(s[H]), Outboard.Start(s[H]);
  const std::pair<int, bool> staticOrder[] = {{A, false}, {B, true},  {LowerJoint2, strut}, {C, false},
                                              {D, false}, {E, false}, {UpperJoint2, strut}, {F, false},
                                              {G, true},  {U, false}, {V, true},            {ShockTop, false},
                                              {ShockBottom, true}, {H, true}, {K, true},    {N, false}};
  for (const auto& [i, outboard] : staticOrder) ExtendRange(s[i], outboard);
  // Without init the user's centres, scales and ticked groups survive a recalculation.
  if (init) {
    const t3Dpoint all = Overall.Middle(), out = Outboard.Middle();
    ThreeView = {all.X, all.Y, all.Z, 100.0};
    Magnifier = {out.X, out.Y, out.Z, 300.0};
    Draw.UpperArm = Available.UpperArm, Draw.UpperJoint2 = Available.UpperJoint2;
    Draw.LowerArm = Available.LowerArm, Draw.LowerJoint2 = Available.LowerJoint2;
    Draw.Springs = Available.Springs, Draw.Shocks = Available.Shocks;
  }
  // The spans take in where the outboard points went; the centres stay on the design.
  const std::pair<int, bool> solvedOrder[] = {{E, false}, {G, true},           {U, false}, {V, true}, {ShockTop, false},
                                              {ShockBottom, true}, {H, true}, {K, true},  {N, false}};
  // The solved points count here, not the scaled ones, so changing the P ratio leaves the spans,
  // and with them the fit, alone.
  if (Moved)
    for (const auto& [i, outboard] : solvedOrder) ExtendRange(SolvedPoints[i], outboard);
}

// Ratio 1 ends at the solved point, 0 stays on the static one and a negative ratio reverses the
// movement: from 100 to 103, a ratio of -2 gives 94.
t3Dpoint tPointMotion::ScaleMovement(const t3Dpoint& solved, const t3Dpoint& fixed) const {
  return {fixed.X + (solved.X - fixed.X) * Pratio, fixed.Y + (solved.Y - fixed.Y) * Pratio,
          fixed.Z + (solved.Z - fixed.Z) * Pratio, 0};
}

void tPointMotion::ExtendRange(const t3Dpoint& p, bool outboard) {
  Overall.Extend(p);
  if (outboard) Outboard.Extend(p);
}

void tPointMotion::LoadReferencePaths() {
  for (int i = 0; i < kReferencePoints; ++i) {
    ReferencePaths[0][i] = {66.599, 595.031, kPath1Z[i], 0};
    ReferencePaths[1][i] = {kPath2[i][0], kPath2[i][1], kPath2[i][2], 0};
  }
  // This is the last index, 14, not the count: the drawing loop runs up to and including it.
  ReferenceCount = kReferencePoints - 1;
}

}  // namespace point_motion
