/*
 * Turns the design points of a geometry record into a pitman-arm jig kept in that same record. The
 * points are read with the left tie-rod end mirrored to true coordinates, a third point completes
 * the arm's frame, and the A-arm jig routines store the result. PitmanArmJigFault is a separate
 * question about the same points, which the build itself does not ask. Have_PitmanArm links the
 * two build routines: one sets it and may run again, the other does nothing once it is set.
 */
#include "jigs/jig_pitman_arm.h"

#include <cmath>
#include <cstddef>

#include "platform/messages.h"

namespace {

constexpr int kAxisP = 51, kAxisQ = 52, kTieRod = 9, kSolidAxleTieRod = 19;
constexpr double kFrameOffset = 5.0;  // the frame's second point lies this far behind P
constexpr double kSamePlace = 5e-4;   // coordinates closer than this are one

int TieRodPoint(const TSuspensionGeometryRecord& g) { return g.SolidAxle_Steer ? kSolidAxleTieRod : kTieRod; }

const tGeoPoint& Stored(const TSuspensionGeometryRecord& g, int n) { return g.Points[static_cast<std::size_t>(n)]; }

// The point n as stored (a right point, true coordinates).
t3Dpoint RightPoint(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = Stored(g, n);
  return {p.X, p.Y, p.Z, n};
}

// The left twin of right point n in true coordinates (stored with the right's sign of Y).
t3Dpoint LeftPoint(const TSuspensionGeometryRecord& g, int n) {
  // A left point stored with Y = 20 comes out at Y = -20, under the twin's number instead of n.
  const int twin = n + kLeftTwinOffset;
  const tGeoPoint& p = Stored(g, twin);
  return {p.X, -p.Y, p.Z, twin};
}

std::string PointFault(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = Stored(g, n);
  const std::string name = "Point " + std::to_string(n);
  // Tested before the marker, because a NaN compares unequal to everything and would pass as a
  // defined point. Infinite coordinates are refused here too.
  if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) return name + " is not a number.";
  if (p == kJigPointNotSet) return name + " is not defined.";
  return {};
}

}  // namespace

// P at (10, 2, 0) gives a second point at (15, 2, 0). It is shifted along X only, so an axis along
// X would put all three points on one line and fix no frame; the upright test in PitmanArmJigFault
// excludes that.
tAarmBodyPoints PitmanArmFrame(const t3Dpoint& P, const t3Dpoint& Q) {
  return {P, {P.X + kFrameOffset, P.Y, P.Z, -1}, Q};
}

tPitmanArmJigPoints PitmanArmJigPoints(const TSuspensionGeometryRecord& g) {
  tPitmanArmJigPoints points;
  points.Arm = PitmanArmFrame(RightPoint(g, kAxisP), RightPoint(g, kAxisQ));
  points.TieRods.B2 = {-99.0, -99.0, -99.0, -1};
  points.TieRods.P = RightPoint(g, TieRodPoint(g));
  points.TieRods.Q = LeftPoint(g, TieRodPoint(g));
  points.TieRods.HaveP = points.TieRods.HaveQ = true;
  return points;
}

std::string PitmanArmJigFault(const TSuspensionGeometryRecord& g) {
  const int tieRod = TieRodPoint(g);
  // The points come first and the first fault found is returned, so the differences below are
  // taken between finite, defined coordinates.
  for (const int n : {kAxisP, kAxisQ, tieRod, tieRod + kLeftTwinOffset})
    if (std::string fault = PointFault(g, n); !fault.empty()) return fault;
  const tGeoPoint &P = Stored(g, kAxisP), &Q = Stored(g, kAxisQ);
  const double dx = std::fabs(Q.X - P.X), dy = std::fabs(Q.Y - P.Y), dz = std::fabs(Q.Z - P.Z);
  // Asked before the upright test, which an axis of no length would also fail, with a message that
  // misses the cause.
  if (dx < kSamePlace && dy < kSamePlace && dz < kSamePlace)
    return "Points 51 and 52, the ends of the pitman arm's axis, are one point.";
  // dz is held against dx and dy one at a time, and a tie fails: differences of 4, 4 and 5 pass,
  // 3, 5 and 5 do not.
  if (!(dz > dx && dz > dy)) return "The pitman arm's axis from point 51 to point 52 lies nearer the level than upright.";
  return {};
}

bool CalculateJigPitmanArm(TSuspensionGeometryRecord& g, const tJigBuild& build) {
  tJigAarmData& jig = g.PitmanArmJig;
  // Init runs only for the first build; a rebuild replaces the points in the jig that is there.
  if (!g.Have_PitmanArm) {
    Init(jig, "PitmanArm", g.Metric_Units, false);
    g.Have_PitmanArm = true;
  }
  const tPitmanArmJigPoints points = PitmanArmJigPoints(g);
  const tInitial initial = build.Baseline ? tInitial::Set : tInitial::Keep;
  SetAarmPoints(jig, points.Arm, {0, 0}, 0, initial);
  SetExtraPoints(jig, points.TieRods, initial);
  ClearMoves(jig);
  SetPointNames(jig, "P", "*", "Q");
  SetExtraPointNames(jig, "T", "T*");
  // Without Verify, true says only that the jig was built, not that it was checked.
  if (!build.Verify) return true;
  return VerifyJigAarm(jig, points.Arm, build.ShowVerify ? tJigShow::Show : tJigShow::Quiet, tConstrained::Yes);
}

// Because the build sets Have_PitmanArm, a second call returns at once, and design points changed
// since then do not reach the jig this way.
void CalculateJigPitman(TSuspensionGeometryRecord& g) {
  if (!g.PitmanArm_Type || g.Have_PitmanArm) return;
  CalculateJigPitmanArm(g, {});
  platform::ShowMessage("CalculateJigPitmanArm");
}
