/*
 * Takes each side through three six-link static problems in a fixed order: the upright, the lower
 * arm, then the bar. The upright's sixth link force becomes the load on the arm, and the arm's
 * sixth link force is the drop link's. The bar problem starts afresh from a load of 1000, so its
 * reaction can be scaled to any drop-link force. ComputeForceChain runs both sides into one shared
 * listing and compares their reactions, while TireLoadResult only scales stored results and solves
 * nothing.
 */
#include "analyses/bars/force_chain.h"

#include "analyses/bars/bar_points.h"
#include "core/formatting.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/member_force_run.h"
#include "suspension/member_point_numbers.h"

namespace bars {

tSwaybarTireLoads SwaybarTireLoads;
// The constant exists for its initialiser, which registers the reset of the typed loads as the
// program starts.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SwaybarTireLoads.Reset(); });

namespace {

// Added to a right-hand point number to get the left one: point 2 on the right is 102 on the left.
constexpr int kLeft = 100;
constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6, kS = 8, kT = 9, kContact = 13;
const char* const kRule = "=======================================";

// The number in a room of ten characters.
std::string R10Cut(double v) { return RealToText10(v).substr(0, 10); }

t3Dpoint Shift(const t3Dpoint& p, double dx, double dy, double dz) { return {p.X + dx, p.Y + dy, p.Z + dz, -1}; }
t3Dpoint Normal(const t3Dpoint& p, const t3Dpoint& q, const t3Dpoint& r) {
  return t3Dforces::PerpendicularPoint(p, q, r);
}

void ListProblem(const t3Dforces& f, std::vector<std::string>& list) {
  f.ListEquations(list);
  f.ShowInverseMatrix(list);
  f.ListResults(list);
  f.ShowInputVectors(list);
  f.ShowForceVectors(list);
  f.VerifyResult(list);
  f.ShowDeterminant(list);
}

// Fills s and appends to list. The steps cannot be reordered, because the arm's load is
// s.BallJoint from the upright.
void SolveSide(const TSuspensionGeometryRecord& g, bool right, tForceChainSide& s, std::vector<std::string>& list) {
  using namespace member_points;
  const int o = right ? 0 : kLeft;
  const std::string side = right ? "RIGHT" : "LEFT";
  const auto p = [&](int n) { return RecordPoint(g, n + o); };
  const t3Dpoint A = p(kA), B = p(kB), C = p(kC), D = p(kD), E = p(kE), F = p(kF), S = p(kS), T = p(kT);
  const t3Dpoint contact = p(kContact), nb = Normal(B, A, C);
  // The bar end of the opposite side, so that both sides can build the same bar from their own
  // end.
  const t3Dpoint bar = p(kBarX), otherBar = RecordPoint(g, right ? kBarX + kLeft : kBarX);
  const t3Dpoint blade = p(kBarZ), attach = p(kBarR);

  t3Dforces& upright = s.Problems[0];
  upright.Init(1, right ? "UprightR" : "UprightL");
  upright.DefineCenter(contact);
  upright.DefineLink(1, B, A, "Lower-F");
  upright.DefineLink(2, B, C, "Lower-R");
  upright.DefineLink(3, E, D, "Upper-F");
  upright.DefineLink(4, E, F, "Upper=R");
  upright.DefineLink(5, S, T, "Steer");
  // Links 1 and 2 lie in the arm's plane, so this one, along the plane's normal at B, takes the
  // load across the arm.
  upright.DefineLink(6, B, nb, "Lower-BJ");
  upright.DefineForceVector(contact, Shift(contact, 0, 0, 1), 1000.0);
  upright.VerifyDefinitions();
  s.BallJoint = upright.GetLinkForce(1, 6);
  // The right side is solved first, so its upright opens the listing and needs no rule above it.
  if (!right) list.push_back(kRule);
  list.push_back(side + " Upright");
  ListProblem(upright, list);
  list.push_back(side + " Upright Perp force on lower ball joint" + R10Cut(s.BallJoint));

  t3Dforces& arm = s.Problems[1];
  arm.Init(1, right ? "Lower-R" : "Lower-L");
  arm.DefineCenter(B);
  const t3Dpoint nA = Normal(A, C, B), nC = Normal(C, A, B);
  arm.DefineLink(1, A, C, "Parallel");
  arm.DefineLink(2, A, nA, "Low-A-Perp");
  arm.DefineLink(3, A, Normal(A, C, nA), "Low-A-Vert");
  arm.DefineLink(4, C, nC, "Low-C-Perp");
  arm.DefineLink(5, C, Normal(C, A, nC), "Low-C-Vert");
  // The first five links all pass through A or C and have no moment about the line A-C, so this
  // link alone stops the arm turning about it.
  arm.DefineLink(6, attach, blade, "Bar-Link");
  arm.DefineForceVector(B, nb, s.BallJoint);
  arm.VerifyDefinitions();
  s.Link = arm.GetLinkForce(1, 6);
  // A link force of 500 gives a ratio of 2; zero gives -99 in place of a division by zero.
  s.MotionRatio = s.Link != 0.0 ? 1000.0 / s.Link : -99.0;
  list.push_back(kRule);
  list.push_back(side + " Lower A-arm");
  ListProblem(arm, list);
  list.push_back(side + " Lower A-arm Swaybar link force" + R10Cut(s.Link));
  list.push_back(side + " Lower A-arm Motion ratio" + R10Cut(s.MotionRatio));

  t3Dforces& torsion = s.Problems[2];
  torsion.Init(1, "Swaybar");
  const t3Dpoint m = MidPoint(bar, otherBar);
  torsion.DefineCenter(m);
  const std::string near = right ? "Right" : "Left", far = right ? "Left" : "Right";
  torsion.DefineLink(1, bar, otherBar, "Parallel");
  torsion.DefineLink(2, bar, Shift(bar, 1, 0, 0), near + "-X");
  torsion.DefineLink(3, bar, Shift(bar, 0, 0, 1), near + "-Z");
  torsion.DefineLink(4, otherBar, Shift(otherBar, 1, 0, 0), far + "-X");
  torsion.DefineLink(5, otherBar, Shift(otherBar, 0, 0, 1), far + "-Z");
  // The other five links act through the bar's own line. This one stands one unit off it along X
  // and so holds the bar against turning.
  torsion.DefineLink(6, Shift(m, 1, 0, 0), Shift(m, 1, 0, 1), "Center-Z");
  torsion.DefineForceVector(blade, attach, 1000.0);
  torsion.VerifyDefinitions();
  s.BarReaction = torsion.GetLinkForce(1, 6);
  s.BarTorque = torsion.SumLinkTorque(1, 1, 6);
  platform::ShowMessage(platform::Lines({side + " side", "LowBJ" + R10Cut(s.BallJoint),
                                         "Drop " + R10Cut(s.Link) + R10Cut(s.MotionRatio),
                                         "Force6" + R10Cut(s.BarReaction), "TrqZX " + R10Cut(s.BarTorque)}));
  list.push_back(kRule);
  list.push_back(side + " Swaybar Drop link");
  ListProblem(torsion, list);
  list.push_back(side + " Swaybar Drop link force" + R10Cut(s.BarReaction));
}

}  // namespace

void ComputeForceChain(const TSuspensionGeometryRecord& g, tForceChain& chain) {
  // SolveSide only appends, so a chain used again would otherwise keep its earlier lines.
  chain.Listing.clear();
  SolveSide(g, true, chain.Right, chain.Listing);
  SolveSide(g, false, chain.Left, chain.Listing);
  const double r = chain.Right.BarReaction, l = chain.Left.BarReaction;
  chain.ForceRatio = r != 0.0 ? l / r : -99.0;
  chain.InverseRatio = l != 0.0 ? r / l : -99.0;
}

tTireLoadResult TireLoadResult(const tForceChainSide& side, double tireLoad) {
  tTireLoadResult result;
  // With Link 800, BarReaction 2500 and a tyre load of 500, Drop is 400 and Torque is 400 x 2500 x
  // 0.001 = 1000.
  result.Drop = tireLoad * side.Link / 1000.0;
  result.Torque = result.Drop * side.BarReaction * 0.001;
  return result;
}

}  // namespace bars
