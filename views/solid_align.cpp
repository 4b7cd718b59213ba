// Placing a shape part on solved points. The placement is found directly: the points fix
// the direction of the part's axis and leave one turn about it, which its point 2 fixes;
// where the points ask for what the part cannot do (a length it does not have, a point 2
// that cannot reach its coordinate) it comes as near as it can and the check that follows
// says which point missed.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "platform/messages.h"
#include "views/solid_parts.h"
#include "views/solid_problems.h"
#include "views/solid_turn.h"
#include "views/solid_vectors.h"

using namespace solid_vectors;
using platform::kLineBreak;

namespace {

// Alignment points closer than this give no direction.
constexpr double kCoincidentAlignment = 1e-6;
// A placed point farther than this from where it should be is a failed alignment.
constexpr double kLandingTolerance = 0.001;

t3Dpoint Placed(const t3Dpart& part, std::int32_t n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

std::string Fields(const t3Dpoint& p) { return VectorToText10(p); }

t3Dpoint LocalPoint(const t3Dpart& part, std::int32_t n) { return part.LocalPoints[static_cast<std::size_t>(n)]; }

// The placement that turns the part by the angles and puts its point 0 on `base`.
tPartPlacement PlacementOnBase(t3Dpart& part, const std::array<double, 3>& angles, const t3Dpoint& base) {
  part.MovePart({0, 0, 0, angles[0], angles[1], angles[2]});
  const t3Dpoint turned = Placed(part, 0);
  return {base.X - turned.X, base.Y - turned.Y, base.Z - turned.Z, angles[0], angles[1], angles[2]};
}

// The turn that points the part's axis (point 0 to point 1) along `direction` with the
// minor coordinate of its point 2, taken from point 0, at `goal`.
std::array<double, 3> TurnAngles(const t3Dpart& part, const t3Dpoint& direction, int minor, double goal) {
  const t3Dpoint p0 = LocalPoint(part, 0);
  return PlacementAngles(
      TurnOnto(Unit(LocalPoint(part, 1) - p0), Unit(direction), LocalPoint(part, 2) - p0, minor, goal));
}

double LargestDifference(const t3Dpoint& a, const t3Dpoint& b) {
  return std::max({std::fabs(a.X - b.X), std::fabs(a.Y - b.Y), std::fabs(a.Z - b.Z)});
}

// Whether the part has the three points the aligners place it by, its points 0 and 1
// apart; says so when not.
bool HasAlignmentPoints(const t3Dpart& part, const char* routine, tShapeProblems& problems) {
  if (part.HaveLocalPoints && part.GetNumberPoints() >= 2 &&
      Distance(part.LocalPoints[0], part.LocalPoints[1]) > kCoincidentAlignment)
    return true;
  problems.Add("part", std::string("O_3surface  ") + routine + "  " + part.GetPartName() +
                           " has no points 0, 1 and 2 to align by.");
  return false;
}

bool Usable(const t3Dpoint& a, const t3Dpoint& b) {
  return IsFinitePoint(a) && IsFinitePoint(b) && Distance(a, b) > kCoincidentAlignment;
}

// Point 2 could not take its coordinate: the nearest turn was taken.
std::string MinorText(const char* routine, const std::string& name, int minor, double goal, double reached) {
  return std::string("O_3surface  ") + routine + "  problem with " + name + kLineBreak + "Point 2 reaches " +
         "XYZ"[minor - 1] + "=" + RealToTrimmedText10(reached) + " for " + RealToTrimmedText10(goal) + ".";
}

std::string Distances(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c) {
  return "HK=" + RealToText10(Distance(a, b)) + "  HN=" + RealToText10(Distance(a, c)) +
         "  KN=" + RealToText10(Distance(b, c));
}

}  // namespace

void AlignMatch(const tAlignPoints& points, std::int32_t MinorAxis, bool checkReference, t3Dpart* part) {
  if (!part) return;
  tShapeProblems problems;
  const std::string& name = part->GetPartName();
  if (MinorAxis < 0 || (MinorAxis > 3 && MinorAxis != 9)) {
    problems.Add("axis", "O_3surface has unknown MinorAxis=" + std::to_string(MinorAxis));
    return;
  }
  if (!HasAlignmentPoints(*part, "AlignMatch", problems)) return;
  const auto& [base, target, refer] = points;
  if (!Usable(base, target) || !IsFinitePoint(refer)) {
    problems.Add("points", "ERROR  O_3surface  AlignMatch " + name + kLineBreak + "AlignBase  " + Fields(base) +
                               kLineBreak + "AlignTarget" + Fields(target) + kLineBreak + "AlignRefer " +
                               Fields(refer) + kLineBreak +
                               "The base and target points coincide: the part stays where it was.");
    return;
  }
  // Point 1 is matched across the axis along which base and target lie farthest apart.
  const t3Dpoint span = base - target;
  int major = std::fabs(span.Y) >= std::fabs(span.X) ? 2 : 1;
  if (std::fabs(span.Z) > std::fabs(Coord(span, major))) major = 3;
  const int across1 = major == 1 ? 2 : 1, across2 = major == 3 ? 2 : 3;
  const int minor = MinorAxis == 0 || MinorAxis == 9 ? 1 : MinorAxis;
  const double minorGoal = MinorAxis == 0 || MinorAxis == 9 ? 0.0 : Coord(refer, minor);

  // Point 1 takes the target's two coordinates across that axis and, at the part's own
  // length, lies on the target's side of the base: the mirror placement meets the same
  // two coordinates pointing away.
  const t3Dpoint p01 = LocalPoint(*part, 1) - LocalPoint(*part, 0);
  const double acrossSquared = std::pow(Coord(target - base, across1), 2) + std::pow(Coord(target - base, across2), 2);
  const double reach = std::sqrt(std::max(Dot(p01, p01) - acrossSquared, 0.0));
  t3Dpoint aim = target - base;
  const double side = Coord(aim, major) < 0.0 ? -1.0 : 1.0;
  (major == 1 ? aim.X : major == 2 ? aim.Y : aim.Z) = side * reach;
  part->MovePart(PlacementOnBase(*part, TurnAngles(*part, aim, minor, minorGoal - Coord(base, minor)), base));

  const t3Dpoint p0 = Placed(*part, 0), p1 = Placed(*part, 1), p2 = Placed(*part, 2);
  double largest = std::max(LargestDifference(p0, base), LargestDifference(p1, target));
  // Written so that a difference that is not a number is reported too.
  if (!(largest <= kLandingTolerance))
    problems.Add("points01",
                 platform::Lines({"O_3surface AlignMatch point0,1 failure with " + name, "Point0 " + Fields(base),
                                  "pPart0 " + Fields(p0), "Point1 " + Fields(target), "pPart1 " + Fields(p1),
                                  "MaxDiffer is " + RealToText10(largest), "O_3surface AlignMatch"}));
  if (!(std::fabs(Coord(p2, minor) - minorGoal) <= kLandingTolerance))
    problems.Add("minor", MinorText("AlignMatch", name, minor, minorGoal, Coord(p2, minor)));
  if (checkReference) {
    largest = std::max(largest, LargestDifference(p2, refer));
    if (!(largest <= kLandingTolerance)) {
      const t3Dpoint differ = p2 - refer;
      problems.Add(
          "points2",
          platform::Lines({"O_3surface AlignMatch point 2 failure with " + name, "Point2 " + Fields(refer),
                           "pPart2 " + Fields(p2), "differ " + Fields(differ), "MaxDiffer is " + RealToText10(largest),
                           "Details to follow", "O_3surface AlignMatch",
                           "O_3surface  Detail_#1  AlignMatch failure with " + name, "AlignBase  " + Fields(base),
                           "AlignTarget" + Fields(target), "AlignRefer " + Fields(refer),
                           Distances(base, target, refer) + "  MaxDiffer is " + RealToText10(largest),
                           "O_3surface  Detail_#2  AlignMatch failure with " + name, "Match0" + Fields(p0),
                           "Match1" + Fields(p1), "Match2" + Fields(p2), Distances(p0, p1, p2),
                           "O_3surface  Detail_#3  AlignMatch failure with " + name + "MajorCalc " +
                               std::to_string(major) + "  MinorAxis " + std::to_string(MinorAxis),
                           "MatchAlign verify EvalAlign6 solution"}));
    }
  }
}

void AlignDirection(const t3Dpoint& Base, const t3Dpoint& Target, std::int32_t MajorAxis, std::int32_t MinorAxis,
                    t3Dpart* part) {
  if (!part) return;
  tShapeProblems problems;
  const std::string& name = part->GetPartName();
  if (MajorAxis < 1 || MajorAxis > 3) {
    problems.Add("axis", "O_3surface has unknown MajorAxis " + std::to_string(MajorAxis));
    return;
  }
  if (MinorAxis < 0 || (MinorAxis > 3 && MinorAxis != 9)) {
    problems.Add("axis", "O_3surface has unknown MinorAxis=" + std::to_string(MinorAxis));
    return;
  }
  if (!HasAlignmentPoints(*part, "AlignDirection", problems)) return;
  if (!Usable(Base, Target)) {
    problems.Add("points", "ERROR  O_3surface  AlignDirection " + name + kLineBreak + "AlignBase" + Fields(Base) +
                               kLineBreak + "AlignTarget" + Fields(Target) + kLineBreak +
                               "The base and target points coincide: the part stays where it was.");
    return;
  }
  const double DistPart = Distance(Placed(*part, 0), Placed(*part, 1)), DistTarget = Distance(Base, Target);
  const double p = DistPart / DistTarget;
  // The part keeps its own length and points from the base toward the target.
  const t3Dpoint D = p * (Target - Base), T = Base + D;
  const int minor = MinorAxis == 0 || MinorAxis == 9 ? 1 : MinorAxis;

  // Turned about point 0, the turning point of every shape built here.
  part->MovePart(PlacementOnBase(*part, TurnAngles(*part, D, minor, 0.0), Base));
  const t3Dpoint p0 = Placed(*part, 0), p1 = Placed(*part, 1), reached = Placed(*part, 2) - p0;
  if (!(std::fabs(Coord(reached, minor)) <= kLandingTolerance))
    problems.Add("minor", MinorText("AlignDirection", name, minor, 0.0, Coord(reached, minor)));
  const double largest = std::max(LargestDifference(p0, Base), LargestDifference(p1, T));
  if (!(largest <= kLandingTolerance))
    problems.Add("points01",
                 platform::Lines({"O_3surface AlignDirection failure with " + name, "Point0 " + Fields(Base),
                                  "pPart0 " + Fields(p0), "Point1 " + Fields(T), "pPart1 " + Fields(p1),
                                  "MaxDiffer is " + RealToText10(largest), "O_3surface  AlignDirection line 4097",
                                  "O_3surface  AlignDirection  distance correction",
                                  "DistPart " + RealToText10(DistPart) + "  DistTarget=" + RealToText10(DistTarget) +
                                      "  p=" + RealToText10(p),
                                  "O_3surface  AlignDirection line 4101"}));
}
