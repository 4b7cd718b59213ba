// The crank's motion ratio (spring to rod, from one small turn about the pivot axis) and
// its force ratio (spring to rod, from the six-link balance of the crank). By virtual
// work the two are reciprocal, which is how the tests hold them to each other.

#include <cmath>

#include "analyses/bellcrank/bell_crank_design.h"
#include "analyses/bellcrank/vector_ops.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

namespace {

constexpr const char* kBreak = "\n";
// The turn of the crank, in radians, each way from where it stands.
constexpr double kTurn = 0.001;

using namespace crank_vectors;
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }
std::string V10(const t3Dpoint& p) { return VectorToText10(p); }
std::string V15(const t3Dpoint& p) { return VectorToText15(p); }

// One crank end turned about the axis: its radius, the change of its link's length per
// radian (positive when the link shortens) and the working for the detailed message.
struct tEndTurn {
  double Radius = 0.0, Change = 0.0;
  t3Dpoint Foot, LocalEnd, LocalOther, Moved;
  double Length = 0.0, LocalLength = 0.0, MovedLength = 0.0;
};

// The frame puts Z along the axis and the radial axis towards the end; the tangent axis
// is the plane normal, whose sign follows the frame's rule, so the step takes the sign
// that turns the end the same way about P->Q whichever end it is.
tEndTurn TurnEnd(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& end, const t3Dpoint& other, bool rod,
                 const std::string& prefix) {
  tEndTurn turn;
  t3Dpoint foot;
  const double radius = GeoMath::PointToLineDistance(P, Q, end, foot);
  turn.Foot = foot;
  turn.Length = Distance(end, other);
  if (radius <= 0.001) {
    turn.Radius = radius;
    return turn;
  }
  t3Dpoint base = Q;
  const double distP = Distance(foot, P), distQ = Distance(foot, Q);
  if (rod && distQ < 0.01 && distP > distQ) {
    platform::ShowMessage(prefix + "DoMotionRatio with PushPullDist" + RealToText10(radius) + kBreak + "DistP, DistQ" +
                          RealToText15(distP) + RealToText15(distQ) + kBreak + "PointP" + V15(P) + kBreak + "PointQ" +
                          V15(Q) + kBreak + "PointM" + V10(end) + kBreak + "PushPullOrigin" + V15(foot));
    base = P;
  }
  tPlaneTransformationUnit frame;
  frame.Init();
  if (rod ? !frame.DeclareCoordsZX(foot, base, end, 0) : !frame.DeclareCoordsZY(foot, base, end, 0)) return turn;
  const t3Dpoint local = frame.TransformPoint(end), localOther = frame.TransformPoint(other);
  const t3Dpoint axis = Times(Minus(Q, P), 1.0 / Distance(P, Q));
  const t3Dpoint& radial = rod ? frame.UnitX : frame.UnitY;
  const t3Dpoint& tangent = rod ? frame.UnitY : frame.UnitX;
  const double sign = Dot(tangent, Cross(axis, radial)) >= 0.0 ? 1.0 : -1.0;
  turn.Radius = rod ? local.X : local.Y;
  const double step = kTurn * turn.Radius * sign;
  const t3Dpoint along = rod ? t3Dpoint{0, step, 0, 0} : t3Dpoint{step, 0, 0, 0};
  const t3Dpoint ahead = Plus(local, along), behind = Minus(local, along);
  turn.LocalEnd = local;
  turn.LocalOther = localOther;
  turn.Moved = ahead;
  turn.LocalLength = Distance(local, localOther);
  turn.MovedLength = Distance(ahead, localOther);
  // A central difference: the step along the tangent leaves the circle by the square of
  // the turn, and that error cancels between the two sides.
  turn.Change = (Distance(behind, localOther) - turn.MovedLength) / (2.0 * kTurn);
  frame.Done();
  return turn;
}

}  // namespace

void tBellCrankDesign::RunMotionRatios(bool details) {
  StaticRatio = DoMotionRatio(Static, details, false);
  if (DynamicOn) DynamicRatio = DoMotionRatio(Dynamic, details, true);
}

tMotionRatio tBellCrankDesign::DoMotionRatio(const tCrankPoints& c, bool details, bool dynamic) const {
  const std::string pre = dynamic ? "Dynamic " : "", point = dynamic ? "Dynamic" : "Point";
  tMotionRatio ratio;
  const tEndTurn rod = TurnEnd(c.P, c.Q, c.M, c.W, true, pre);
  ratio.RodRadius = rod.Radius;
  ratio.RodChange = rod.Change;
  if (rod.Radius > 0.001) {
    ratio.RodRatio = rod.Change / rod.Radius;
  } else {
    platform::ShowMessage(pre + "Length Push-Pull is " + RealToText15(rod.Radius) + kBreak + "CoordsM" +
                          V10(rod.LocalEnd) + kBreak + "GeoBellCrankDesignUnit  DoMotionRatio: Push-Pull");
  }
  const auto working = [&](const char* title, const char* e, const char* o, const t3Dpoint& end, const t3Dpoint& other,
                           const tEndTurn& t) {
    return "DoMotionRatio " + pre + title + kBreak + point + "P" + V10(c.P) + kBreak + point + "Q" + V10(c.Q) + kBreak +
           point + e + V10(end) + kBreak + point + o + V10(other) + kBreak + "Origin" + V10(t.Foot) +
           RealToText10(t.Radius) + kBreak + "Coords" + kBreak + "CoordsM" + V10(t.LocalEnd) + kBreak + "CoordsW" +
           V10(t.LocalOther) + kBreak + "Move  " + V10(t.Moved) + kBreak + "Distances" + RealToText10(t.Length) +
           RealToText10(t.LocalLength) + RealToText10(t.MovedLength) + RealToText15(t.Change);
  };
  if (details) platform::ShowMessage(working("Push-Pull rod", "M", "W", c.M, c.W, rod));

  const tEndTurn spring = TurnEnd(c.P, c.Q, c.V, c.U, false, pre);
  ratio.SpringRadius = spring.Radius;
  double springChange = 0.0;
  if (spring.Radius > 0.001) {
    springChange = ratio.SpringChange = spring.Change;
    ratio.SpringRatio = spring.Change / spring.Radius;
  } else {
    platform::ShowMessage(pre + "Length Spring is " + RealToText15(spring.Radius) + kBreak + "CoordsV" +
                          V10(spring.LocalEnd) + kBreak + "GeoBellCrankDesignUnit  DoMotionRatio: Spring");
  }
  // Both ends turned by the same angle: the ratio of the two lengths' changes.
  if (std::fabs(ratio.RodRatio) > 0.001) {
    ratio.MotionRatio = springChange / ratio.RodChange;
  } else {
    ratio.MotionRatio = -99.0;
    platform::ShowMessage("ERROR in DoMotionRatio " + std::string(kBreak) + "PushPullRatio" +
                          RealToText10(ratio.RodRatio) + kBreak + "SpringRatio  " + RealToText10(ratio.SpringRatio) +
                          kBreak + "GeoBellCrankDesignUnit  DoMotionRatio: Motion Ratio");
  }
  if (details) {
    platform::ShowMessage(working("Spring", "V", "U", c.V, c.U, spring));
    platform::ShowMessage("Motion Ratio" + std::string(kBreak) + "Push-Pull" + RealToText10(ratio.RodRatio) +
                          RealToText10(ratio.RodRadius) + kBreak + "Spring" + RealToText10(ratio.SpringRatio) +
                          RealToText10(ratio.SpringRadius) + kBreak + "Motion Ratio" +
                          RealToText10(ratio.MotionRatio));
  }
  return ratio;
}

std::vector<std::string> tBellCrankDesign::ComputeDesignForces() {
  const std::string title =
      std::string(RightSide ? "BellCrank Right" : "BellCrank Left") + (CoordsOn ? ": Coords" : " Static");
  t3Dpoint P = Static.P, Q = Static.Q, M = Static.M, W = Static.W, V = Static.V, U = Static.U;
  if (CoordsOn) {
    P = SolutionExists ? LocalS : Local.P;
    Q = SolutionExists ? LocalT : Local.Q;
    M = Local.M, W = Local.W, V = Local.V, U = Local.U;
  }
  t3Dforces forces;
  forces.Init(1, title);
  t3Dpoint Cr, Ar, Cs, As;
  RodAxisDistance = GeoMath::MinimumDistanceBetweenLines(M, W, P, Q, Cr, Ar);
  SpringAxisDistance = GeoMath::MinimumDistanceBetweenLines(U, V, P, Q, Cs, As);
  // Any centre gives the same forces; this one keeps the torque terms of the links small.
  forces.DefineCenter(Plus(P, Times(Q, 0.5)));
  const t3Dpoint A2 = Plus(Ar, Minus(Q, P)), rod = Minus(M, W);
  const std::array<std::pair<t3DforceLine, const char*>, 6> links{{
      {{Ar, Cr}, "Prime-Perp"},
      {{Ar, Plus(Ar, rod)}, "Prime-Rod"},
      {{Ar, Plus(Ar, Minus(Q, P))}, "Vertical"},
      {{A2, Plus(A2, Minus(Ar, Cr))}, "Other-Perp"},
      {{A2, Plus(A2, rod)}, "Other-Rod"},
      {{V, U}, "V to U"},
  }};
  for (std::size_t n = 0; n < links.size(); ++n) {
    ForceLinks[n] = links[n].first;
    forces.DefineLink(static_cast<int>(n) + 1, links[n].first.Attach, links[n].first.Direct, links[n].second);
  }
  RodForce = {W, M, 1000.0};
  forces.DefineForceVector(W, M, 1000.0);
  std::vector<std::string> list;
  if (DebugOn) forces.ListEquations(list);
  forces.VerifyDefinitions();
  if (DebugOn) forces.ShowInverseMatrix(list);
  list.insert(list.end(), {" ", "===================="});
  forces.ListResults(list);
  list.emplace_back("====================");
  if (DebugOn) {
    list.emplace_back(" ");
    forces.ShowInputVectors(list);
    list.emplace_back(" ");
    forces.ShowForceVectors(list);
  }
  for (std::size_t n = 0; n < 6; ++n) LinkForces[n] = forces.GetLinkForce(1, static_cast<int>(n) + 1);
  ForceRatio = LinkForces[5] * 0.001;
  forces.Done();
  list.insert(list.end(), {" ", Record.Suspension_File_Name, title, "P axis  " + V10(P), "Q axis  " + V10(Q),
                           "M rod   " + V10(M), "W rod   " + V10(W), "U spring" + V10(U), "V spring" + V10(V), " ",
                           "Distance from Rod M-W to Pivot Axis P-Q   " + RealToText10(RodAxisDistance)});
  if (DebugOn) list.insert(list.end(), {"Rod-Axis P" + V10(Cr), "Rod-Axis Q" + V10(Ar), " "});
  list.push_back("Distance from Spring U-V to Pivot Axis P-Q" + RealToText10(SpringAxisDistance));
  if (DebugOn) list.insert(list.end(), {"Spr-Axis P" + V10(Cs), "Spr-Axis Q" + V10(As)});
  return list;
}
