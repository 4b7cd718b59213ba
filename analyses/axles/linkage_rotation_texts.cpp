/*
 * Turns the values gathered during a rocker solution into text: problem messages and diagnostic
 * listings, as strings of joined lines. The functions decide nothing about the solution; they read
 * the notes and points handed to them and send some points through the frames again, so the
 * listings also test the transforms. A text must be built after the steps that fill the values it
 * prints, which is the order in which linkage_rotation.cpp calls them. Routine names in the texts
 * come from the variant's letter, and the Z case has some labels and rows of its own.
 */
#include "analyses/axles/linkage_rotation_texts.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

namespace axles {
namespace {

using GeoMath::PointDistance;

constexpr double kDegrees = 180.0 / std::numbers::pi;

std::string V10(const t3Dpoint& p) { return VectorToText10(p); }
std::string V15(const t3Dpoint& p) { return VectorToText15(p); }
// The notes keep angles in radians; they become degrees at printing.
std::string Deg10(double radians) { return R10(radians * kDegrees); }

std::string Letter(const tWattsVariant& var) { return std::string(1, var.Letter); }
// One shared routine does the work, but the texts name its X, Y or Z entry so that the case can be
// told from the log.
std::string Rotate(const tWattsVariant& var) { return "RotateWattsSystem" + Letter(var); }
std::string PlaneSolver(const tWattsVariant& var) { return "SolveForPoint" + Letter(var) + "plane"; }
bool IsZ(const tWattsVariant& var) { return var.Axis == 2; }

// Sine and cosine are the stored values the transforms use, not a fresh calculation from the
// angle.
std::string AngleRows(const tWattsFrame& f) {
  return platform::Lines({"Alpha  " + Deg10(f.Alpha) + R15(f.SinA) + R15(f.CosA),
                          "Beta   " + Deg10(f.Beta) + R15(f.SinB) + R15(f.CosB)});
}

// The "CheckP" and "CheckQ" rows: a point in the moved frame and in global coordinates
// against the moved axis ends.
std::string CheckRows(const tRotationNotes& n, const tLinkagePoints& p, const t3Dpoint& framed,
                      const t3Dpoint& global) {
  // The two columns of a row measure one distance, between frame images and between global points.
  // They agree as long as the transforms keep lengths, and for a good solution they equal the
  // static distance of M or N from that axis end.
  return platform::Lines(
      {"CheckP" + R15(PointDistance(framed, ToWattsCoords(n.Moved, p.Pmove))) + R15(PointDistance(global, p.Pmove)),
       "CheckQ" + R15(PointDistance(framed, ToWattsCoords(n.Moved, p.Qmove))) + R15(PointDistance(global, p.Qmove))});
}

// The X and Y cases share one label.
std::string Tran(const tWattsVariant& var) { return IsZ(var) ? "TranZ" : "TranX"; }

}  // namespace

// Raised before the moved frame is built, so PQmove has no value yet and a default point fills its
// row.
std::string IdenticalAxisMessage(const tRotationNotes& n, const tLinkagePoints& p) {
  return platform::Lines({"ERROR in " + Rotate(n.Var) + "  Points P and Q, which define axis, are identical",
                          "Pstat " + V10(p.Pstatic), "Qstat " + V10(p.Qstatic), "PQstat" + V10(n.PQstat),
                          "PQmove" + V10(t3Dpoint{}), "Geo_Watts  " + Letter(n.Var) + " debug"});
}

// PQstat is the foot as measured and Verify the one rebuilt from ProporPQ; the caller sends this
// when they are more than 0.001 apart.
std::string AxisConsistencyMessage(const tRotationNotes& n, const tLinkagePoints& p, const t3Dpoint& check) {
  return platform::Lines({"ProporPQ" + R10(n.ProporPQ), "Pstat " + V10(p.Pstatic), "Qstat " + V10(p.Qstatic),
                          "PQstat" + V10(n.PQstat), "Verify" + V10(check), "Geo_Watts  " + Rotate(n.Var)});
}

// Serves both reach tests: label says whether length is the full rod or its projection into M's
// plane. The static M and W are global while wpoint is in the moved frame, so those rows cannot be
// compared directly.
std::string ReachMessage(const tRotationNotes& n, const tLinkagePoints& p, const char* label, double length,
                         double pdist, const t3Dpoint& wpoint) {
  return platform::Lines({"ERROR  Can not solve for rotation about " + Letter(n.Var) + "-axis",
                          label + R10(length), "Pdist        " + R10(pdist), "Mstat rod in " + V10(p.Mstatic),
                          "Wstat rod out" + V10(p.Wstatic), "Wpoint rod end" + V10(wpoint),
                          "Geo_Watts  " + PlaneSolver(n.Var)});
}

std::string UnsolvableMessage(const tRotationNotes& n, const tLinkagePoints& p, bool mOnAxis, bool wOnAxis) {
  // The reasons are tried in order and the last stands for what remains, so the caller must have
  // found one of the three. A rod of 5 with W offset by 6, neither M nor W on the axis, gives the
  // third.
  const std::string why = mOnAxis   ? "Point M lies on the pivot axis: it has no circle to turn on"
                          : wOnAxis ? "Point W lies on the moved pivot axis: rod one cannot place M"
                                    : "Rod one is shorter than W's offset along the axis from M's plane";
  return platform::Lines({"ERROR  Can not solve for rotation about " + Letter(n.Var) + "-axis", why,
                          "RadiusOne    " + R10(n.RadiusOne), "RodLength    " + R10(n.RodLength),
                          "Mstat rod in " + V10(p.Mstatic), "Wstat rod out" + V10(p.Wstatic),
                          "Wpoint rod end" + V10(n.Wrot), "Geo_Watts  " + Rotate(n.Var)});
}

// Prints the input as received, in global coordinates. MdynOrig is a reference and takes no part
// in the solution.
std::string DataPointsListing(const tLinkagePoints& p) {
  return platform::Lines({"SolveRotation  Data points", "Pstatic" + V10(p.Pstatic), "Qstatic" + V10(p.Qstatic),
                          "Mstatic" + V10(p.Mstatic), "Wstatic" + V10(p.Wstatic), "Nstatic" + V10(p.Nstatic),
                          "Vstatic" + V10(p.Vstatic), "Pmove =" + V10(p.Pmove), "Qmove =" + V10(p.Qmove),
                          "Wdynamic" + V10(p.Wdynamic), "Vdynamic" + V10(p.Vdynamic), "MdynOrig" + V10(p.MdynOrig),
                          "Geo_Watts"});
}

// PerpOne, PerpTwo and MidPoint are the points whose distances from each other decide whether the
// link counts as straight, so this shows why N was placed the way it was.
std::string AxesListing(const tSolveRotationNotes& n) {
  return platform::Lines({"MajorAxis = " + std::to_string(n.Major), "OtherAxis = " + std::to_string(n.Other),
                          "MidPoint" + V10(n.MidPoint), "PerpOne " + V10(n.PerpOne), "PerpTwo " + V10(n.PerpTwo),
                          "LengthOne " + R10(n.LengthOne), "LengthTwo " + R10(n.LengthTwo),
                          "LengthMN  " + R10(n.LengthMN), "Geo_Watts"});
}

// P and Q are transformed here because the notes do not hold their images. Both should show about
// 0 off the axis, with Protate ahead of Qrotate along it by the length P-Q. Mrotate should show
// about 0 along the axis, as PointPQ is M's foot.
std::string StaticFrameListing(const tRotationNotes& n, const tLinkagePoints& p) {
  const tWattsFrame& f = n.Static;
  return platform::Lines({Rotate(n.Var) + "  STATIC", "PointPQ" + V15(f.PointPQ), "PQstat " + V15(n.PQstat),
                          AngleRows(f), (IsZ(n.Var) ? "Pstatic" : "Pstatis") + V15(p.Pstatic),
                          "Protate" + V15(ToWattsCoords(f, p.Pstatic)), "Qstatic" + V15(p.Qstatic),
                          "Qrotate" + V15(ToWattsCoords(f, p.Qstatic)), "Mstatic" + V15(p.Mstatic),
                          "Mrotate" + V15(n.Mstat), "Nstatic" + V15(p.Nstatic), "Nrotate" + V15(n.Nstat),
                          "OffsetN" + V15(n.OffsetN), "RadianM" + Deg10(n.RadianM), "RadianN" + Deg10(n.RadianN),
                          "RadianShift" + Deg10(n.RadianShift)});
}

namespace {
// A verify listing: each point, its trip into the frame and back, and the largest miss.
std::string VerifyTrip(const std::string& title, const tWattsFrame& f,
                       std::initializer_list<std::pair<const char*, const t3Dpoint*>> points) {
  std::vector<std::string> rows{title, "PointPQ" + V15(f.PointPQ), AngleRows(f)};
  double largest = 0.0;
  for (const auto& [label, point] : points) {
    // The round trip sets ToWattsCoords against FromWattsCoords; while their signs match, the miss
    // is rounding alone.
    const t3Dpoint back = FromWattsCoords(f, ToWattsCoords(f, *point));
    largest = std::max(largest, PointDistance(*point, back));
    const std::string name = label;
    rows.push_back(name + V15(*point));
    // The return row takes the label's first letter: Pstatic is followed by Pverify, Wdyn by
    // Wverify.
    rows.push_back(name.substr(0, 1) + "verify" + V15(back));
  }
  rows.push_back("MaxError" + R15(largest));
  return platform::Lines(rows);
}
}  // namespace

std::string StaticVerifyListing(const tRotationNotes& n, const tLinkagePoints& p) {
  return VerifyTrip(Rotate(n.Var) + "  Verify STATIC", n.Static,
                    {{"Pstatic", &p.Pstatic}, {"Qstatic", &p.Qstatic}, {"Mstatic", &p.Mstatic},
                     {"Nstatic", &p.Nstatic}});
}

// W's value along the axis is the offset that shortens rod one in M's plane, so this is the first
// place to look when a rod turns out too short.
std::string MovedFrameListing(const tRotationNotes& n, const tLinkagePoints& p) {
  const tWattsFrame& f = n.Moved;
  return platform::Lines({Rotate(n.Var) + "  DYNAMIC", "PointPQ" + V15(f.PointPQ), AngleRows(f),
                          "Pmove  " + V15(p.Pmove), "Protate" + V15(ToWattsCoords(f, p.Pmove)),
                          "Qmove  " + V15(p.Qmove), "Qrotate" + V15(ToWattsCoords(f, p.Qmove)),
                          "Wdyn   " + V15(p.Wdynamic), "Wrotate" + V15(n.Wrot)});
}

// M is not among the points because its moved place is still unknown when this is written.
std::string MovedVerifyListing(const tRotationNotes& n, const tLinkagePoints& p) {
  return VerifyTrip(Rotate(n.Var) + "  Verify DYNAMIC", n.Moved,
                    {{"Pmove  ", &p.Pmove}, {"Qmove  ", &p.Qmove}, {"Wdyn   ", &p.Wdynamic}});
}

// Lengths stand in pairs, full and projected into M's plane: a rod of 10 with W offset by 6 prints
// Lng 10 and Lng2 8. This is written after the unsolvable cases have returned, so Pdist and Qdist
// have been computed.
std::string ReachListing(const tRotationNotes& n, const tLinkagePoints& p) {
  return platform::Lines({Rotate(n.Var) + "  Locate Mone in Watts co-ords",
                          "Wrotate" + (IsZ(n.Var) ? V15(n.Wrot) : V10(n.Wrot)),
                          "Radian " + R15(n.R * kDegrees) + " degrees", "PerpPQ-to-W " + R15(n.BaseToW),
                          "PerpPQ-to-W2" + R15(n.A), "M-to-W Lng  " + R15(n.RodLength), "M-to-W Lng2 " + R15(n.B),
                          "RadiusOne   " + R15(n.RadiusOne), "Pdist, Qdist" + R15(n.Pdist) + R15(n.Qdist),
                          "Perp is " + V15(n.Perp), "PerpMove" + V15(FromWattsCoords(n.Moved, n.Perp)),
                          "Pmove is" + V15(p.Pmove), "Qmove is" + V15(p.Qmove), "PerpLng " + R15(n.PerpLng)});
}

// BaseDist2 and CheckBase2 reach one length in two ways, from BaseToW less the axis offset and
// from W's own coordinates. A gap between them means that BaseToW does not belong to this Wpoint.
std::string PlanePartOneListing(const tWattsVariant& var, const tPlaneSolve& s, const tPlaneNotes& q) {
  return platform::Lines({PlaneSolver(var) + "  part one", "BasePoint " + V15(s.BasePoint),
                          "Wpoint is " + V15(s.Wpoint), "Radius    " + R15(s.Radius), "RodLength " + R15(s.RodLength),
                          "Base PQ-W " + R15(s.BaseToW), "RodLength2" + R15(q.RodLength2),
                          "BaseDist2 " + R15(q.BaseDist2), "CheckBase2" + R15(q.CheckBase2),
                          "P and Q   " + R15(q.Pdist) + R15(q.Qdist), "Perp point" + V15(q.Perp),
                          "PerpLng is" + R15(q.PerpLng)});
}

std::string PlanePartTwoListing(const tWattsVariant& var, const tPlaneSolve& s, const tPlaneNotes& q,
                                const t3Dpoint& chosen) {
  // The accessor in linkage_rotation.cpp sits in an unnamed namespace and cannot be reached from
  // here.
  const auto at = [](const t3Dpoint& p, int i) { return i == 0 ? p.X : (i == 1 ? p.Y : p.Z); };
  // Leaves out the axis coordinate, so it compares with RodLength2 and not with the full rod. W at
  // (10, 0) and a chosen (3.6, 4.8) give hypot(6.4, 4.8) = 8. When the rod cannot reach, both
  // verify rows show unequal pairs.
  const double inPlane = std::hypot(at(chosen, var.H) - at(s.Wpoint, var.H), at(chosen, var.V) - at(s.Wpoint, var.V));
  return platform::Lines(
      {PlaneSolver(var) + "  part two", "Mcompare" + V10(s.Mcompare), "SolveOne" + V10(q.SolveOne),
       "One Dist" + R10(PointDistance(q.SolveOne, s.Mcompare)), "SolveTwo" + V10(q.SolveTwo),
       "Two Dist" + R10(PointDistance(q.SolveTwo, s.Mcompare)),
       "Verify Radius" + R15(s.Radius) + R15(PointDistance(chosen, s.BasePoint)),
       "Verify RodLng" + R15(q.RodLength2) + R15(inPlane)});
}

std::string ResultsForMListing(const tRotationNotes& n, const tLinkagePoints& p, const tRotationResult& out) {
  std::vector<std::string> rows{"Results of SolveForPoint" + Letter(n.Var), "Mrotate" + V15(n.Mrotate),
                                "Mdyn is" + V15(out.Mdyn), CheckRows(n, p, n.Mrotate, out.Mdyn)};
  // Adds the reference M, global and in the moved frame, to be set against Mdyn and Mrotate above.
  if (IsZ(n.Var)) {
    rows.push_back("Solution Abs" + V15(p.MdynOrig));
    rows.push_back("Solution trn" + V15(ToWattsCoords(n.Moved, p.MdynOrig)));
  }
  return platform::Lines(rows);
}

// Gives three texts in the order the caller appends them; the check rows are worked out once and
// shared by the second and third.
std::vector<std::string> MoveListings(const tRotationNotes& n, const tLinkagePoints& p, const tRotationResult& out) {
  const std::string checks = CheckRows(n, p, n.Mrotate, out.Mdyn);
  // For X and Y the chord middle lies in M's plane, so Distance is the half chord: 4.8 for W at
  // 10, rod 8 and radius 6.
  const std::string l15 =
      platform::Lines({"MrodOneMove" + V15(out.Mdyn), "MdynOrig   " + V15(p.MdynOrig), "Mrotate    " + V15(n.Mrotate),
                       "Distance   " + R15(PointDistance(n.Mrotate, n.Perp)), "Perp is    " + V15(n.Perp)});
  std::vector<std::string> rows16{"MrodOneMove" + V10(out.Mdyn),      "Perp trans " + V10(n.Perp),
                                  "PerpLng is " + R15(n.PerpLng),     "RadiusOne  " + R15(n.RadiusOne),
                                  "RadiusTwo  " + R15(n.RadiusTwo),   "RodLength  " + R15(n.RodLength)};
  if (IsZ(n.Var)) {
    // This is the point against which the two crossings were compared; the starred row is the same
    // point in global coordinates.
    rows16.push_back("Mstat " + V15(ToWattsCoords(n.Moved, p.Mstatic)));
    rows16.push_back("Mstat*" + V15(p.Mstatic));
  }
  rows16.push_back(checks);
  const std::string l17 = platform::Lines(
      {"Mrotate    " + V15(n.Mrotate), Tran(n.Var) + " Pmove" + V15(ToWattsCoords(n.Moved, p.Pmove)),
       Tran(n.Var) + " Qmove" + V15(ToWattsCoords(n.Moved, p.Qmove)), "MrodOneMove" + V15(out.Mdyn),
       "Pmove is   " + V15(p.Pmove), "Qmove is   " + V15(p.Qmove), "PerpLng    " + R15(n.PerpLng), checks});
  return {l15, platform::Lines(rows16), l17};
}

// Needs N already placed. Its check rows should repeat the static distances P-N and Q-N, which tie
// N to the rigid rocker.
std::string NListing(const tRotationNotes& n, const tLinkagePoints& p, const tRotationResult& out) {
  return platform::Lines({(IsZ(n.Var) ? "Nplus      " : "Nsolve     ") + V15(n.Nsolve),
                          Tran(n.Var) + " Pmove" + V15(ToWattsCoords(n.Moved, p.Pmove)),
                          Tran(n.Var) + " Qmove" + V15(ToWattsCoords(n.Moved, p.Qmove)), "Ndyn       " + V15(out.Ndyn),
                          "Pmove is   " + V15(p.Pmove), "Qmove is   " + V15(p.Qmove), CheckRows(n, p, n.Nsolve, out.Ndyn)});
}

std::string CheckDistancesListing(std::span<const tDistancePair, 8> pairs) {
  // The labels follow the order in which CheckDistances fills its pairs; the sixth pair, printed
  // as Mone-to-Mtwo, is rod one from M to W.
  static constexpr const char* kLabels[8] = {"P-to-Q",       "P-to-PQ",   "Q-to-PQ",  "P-to-Mone",
                                             "Q-to-Mone",    "Mone-to-Mtwo", "P-to-Mtwo", "Q-to-Mtwo"};
  std::vector<std::string> rows;
  double largest = 0.0;
  for (int i = 0; i < 8; ++i) {
    const double diff = std::fabs(pairs[i].Static - pairs[i].Moved);
    largest = std::max(largest, diff);
    rows.push_back(kLabels[i] + R15(pairs[i].Static) + R15(pairs[i].Moved) + R15(diff));
    // After five rows the maximum covers the axis and M. If the final figure is larger, the excess
    // comes from rod one or from N.
    if (i == 4) rows.push_back("MaxError" + R15(largest));
  }
  rows.push_back("MaxError" + R15(largest));
  return platform::Lines(rows);
}

// The largest difference is handed in because VerifySolution also returns it; the rows give the
// two values without their difference.
std::string VerifyListing(const std::string& title, std::span<const tDistancePair, 7> pairs, double largest,
                          const t3Dpoint& footStatic, const t3Dpoint& footMoved) {
  static constexpr const char* kLabels[7] = {"P-to-Q", "P-to-M", "Q-to-M", "Radius", "P-Perp", "Q-Perp", "M-to-W"};
  std::vector<std::string> rows{"VerifySolution " + title};
  for (int i = 0; i < 7; ++i) rows.push_back(kLabels[i] + R15(pairs[i].Static) + R15(pairs[i].Moved));
  rows.push_back("MaxError" + R15(largest));
  // The feet are in the coordinates of the points checked. For Static Transform the first is
  // global and the second lies in the frame, so they need not match even when the distances do.
  rows.push_back("Static Perp " + V15(footStatic));
  rows.push_back("Dynamic Perp" + V15(footMoved));
  return platform::Lines(rows);
}

}  // namespace axles
