/*
 * Sets up, balances and solves the force problem of a solid axle for three link layouts. SetUpAxle
 * defines the centre, four locating links, two spring or jack links and the load;
 * ShareAmongTheLinks then corrects that load for the link the layout leaves out, and ComputeAxle
 * solves, stores, draws and lists the result. Links 1 to 4 locate the axle, while 5 is the right
 * and 6 the left spring or jack, a numbering that the sharing, the torques and the sum tables all
 * rely on.
 */
#include "suspension/member_forces_axle.h"

#include <string>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/member_force_results.h"
#include "suspension/static_equilibrium.h"

namespace {

struct tAxleProblem {
  const char* name;
  tForceMember marked;  // the member whose mark draws it
  tAxleRoutineText text;
  bool spacedListing;   // an empty line after the results
};

tAxleProblem AxleProblem(tAxleLayout layout, const TSuspensionGeometryRecord& g) {
  if (layout == tAxleLayout::TwoUpperLinks)
    return {"Rearaxle", kForceRearaxle, {"O_Forces  ComputeForcesRearaxle", "O_Forces  ComputeForcesRearaxle"}, false};
  const tAxleRoutineText text{"O_Forces  ComputeForcesTruckArm",
                              "O_Forces  ComputeForcesTruckArm for " + g.Suspension_File_Name};
  // Truck arms and the no-lateral layout differ in name only; they share the mark, the routine
  // texts and the spaced listing.
  return {layout == tAxleLayout::TruckArms ? "TruckArm" : "NoLateral", kForceTruckarm, text, true};
}

t3Dpoint Right(const tForceRun& run, int n) { return SidePoint(run.Record, n, true); }
t3Dpoint Left(const tForceRun& run, int n) { return SidePoint(run.Record, n, false); }

void DefineLocatingLinks(t3Dforces& forces, const tForceRun& run, tAxleLayout layout) {
  if (layout == tAxleLayout::TwoUpperLinks) {
    DefineRearaxleLinks(forces, run);
    return;
  }
  // Link numbers depend on the layout: "Left E-A" is 1 here but 2 on the axle with two upper
  // links.
  forces.DefineLink(1, Left(run, kForceE), Left(run, kForceA), "Left E-A");
  forces.DefineLink(2, Right(run, kForceE), Right(run, kForceA), "Right E-A");
  forces.DefineLink(3, Right(run, kForceS), Right(run, kForceT), "Right S-T");
  if (layout == tAxleLayout::TruckArms)
    forces.DefineLink(4, Right(run, kForceJ), Right(run, kForceI), "Panhard");
  else
    forces.DefineLink(4, Left(run, kForceS), Left(run, kForceT), "Left S-T");
}

// Links 5 and 6: the two jacks in the jacking problem, else the two springs on the axle.
void DefineSpringLinks(t3Dforces& forces, const tForceRun& run, const tAxleRoutineText& text) {
  const TSuspensionGeometryRecord& g = run.Record;
  // Tested before Want_Spring, so the jacks are defined even when no spring is wanted.
  if (DisplayOptions.ShowForces_Problem == 1) {
    for (const bool right : {true, false}) {
      const t3Dpoint contact = SidePoint(g, kForceContact, right);
      // The second point lies one unit below the contact in Z, which makes the jack's line
      // vertical.
      forces.DefineLink(right ? 5 : 6, contact, {contact.X, contact.Y, contact.Z - 1.0, 0},
                        right ? "Right Jack" : "Left Jack");
    }
    return;
  }
  if (!g.Want_Spring) return;
  if (g.Attach_Spring != 9) {
    ReportRearaxleSpringCode(run, text);
    // Links 5 and 6 stay undefined after the message, and ShareAmongTheLinks then leaves the load
    // as it is.
    return;
  }
  forces.DefineLink(5, Right(run, kForceV), Right(run, kForceU), "Right V-U");
  forces.DefineLink(6, Left(run, kForceV), Left(run, kForceU), "Left V-U");
}

// The locating link a layout's problem leaves out, or none: the no-lateral layout holds
// the axle by all four of its links.
struct tLeftOutLink {
  bool Exists = false;
  t3Dpoint Attach, Direct;
  const char* Name = "";
};

tLeftOutLink LeftOutLink(const tForceRun& run, tAxleLayout layout) {
  if (layout == tAxleLayout::TwoUpperLinks) return {true, Right(run, kForceE), Right(run, kForceA), "Right E-A"};
  if (layout == tAxleLayout::TruckArms) return {true, Left(run, kForceS), Left(run, kForceT), "Left S-T"};
  return {};
}

}  // namespace

// Needs the problem as SetUpAxle leaves it. It solves the same six links for two loads, the given
// one and a unit force in the left-out link, and combines the answers so that the springs store
// the least work.
bool ShareAmongTheLinks(t3Dforces& forces, const tForceRun& run, tAxleLayout layout) {
  const tLeftOutLink left = LeftOutLink(run, layout);
  // True here means that there is nothing to share and the caller may go on to its own solve, not
  // that a solution exists.
  if (!left.Exists || !forces.CenterDefined || !forces.InputDefined) return true;
  for (int n = 1; n <= kForceLinks; ++n)
    if (!forces.LinkDefined[n]) return true;  // the axle's solve says what is missing
  const TSuspensionGeometryRecord& g = run.Record;
  // Taken about the same centre and with the same unit option as the problem, since these terms
  // are subtracted from its load below.
  const tForceTerms link = LineCoefficients(left.Attach, left.Direct, forces.Center, DisplayOptions.ShowForces_SAEunits);
  t3Dforces both;
  both.Init(2, forces.Name);
  both.DefineCenter(forces.Center);
  for (int n = 1; n <= kForceLinks; ++n) {
    const t3DforceLine& line = forces.Links[n][1];
    both.DefineLink(n, line.Attach, line.Direct, forces.LinkNames[n].view());
  }
  tForceTerms load{};
  // Equations count from 1 and the array from 0, so equation 1 goes to load[0].
  for (int e = 1; e <= kForceLinks; ++e) load[static_cast<std::size_t>(e - 1)] = forces.RightSides(e, 1);
  both.DefineInputForces(1, load);
  both.DefineInputForces(2, link);
  both.VerifyDefinitions(tForceSolve::LinkForcesOnly);
  if (!both.Solved) return false;
  // Each spring (or tire) stores F^2 / (2 rate); equal rates where the springs have none.
  const bool springs = DisplayOptions.ShowForces_Problem != 1;
  const double rateR = springs ? g.RightSpring.SimpleRate : 1.0, rateL = springs ? g.LeftSpring.SimpleRate : 1.0;
  // Both rates must be positive, otherwise both weights are 1; a single missing rate therefore
  // drops the other one too.
  const bool rated = rateR > 0.0 && rateL > 0.0;
  // The weight is the compliance: rates of 200 and 100 give 0.005 and 0.01, so the softer spring
  // counts for more.
  const double wR = rated ? 1.0 / rateR : 1.0, wL = rated ? 1.0 / rateL : 1.0;
  // Suffix 1 is the answer to the load and 2 the answer to the unit link force; r is the right
  // spring, l the left.
  const double r1 = both.GetLinkForce(1, 5), r2 = both.GetLinkForce(2, 5);
  const double l1 = both.GetLinkForce(1, 6), l2 = both.GetLinkForce(2, 6);
  const double divisor = wR * r2 * r2 + wL * l2 * l2;
  // A spring carries r1 - F * r2, and setting the derivative of the stored work to zero gives this
  // F. With equal weights, r1 = 600, l1 = 200, r2 = 1 and l2 = -1, F is 200 and both springs carry
  // 400. A zero divisor means that the link moves no load between the springs, so F stays 0.
  const double F = divisor > 0.0 ? (wR * r1 * r2 + wL * l1 * l2) / divisor : 0.0;
  for (std::size_t e = 0; e < load.size(); ++e) load[e] -= F * link[e];
  // Replaces the load of problem 1, so the caller's solve and its listed equations work with the
  // reduced one.
  forces.DefineInputForces(1, load);
  run.List.push_back(std::string(left.Name) + " beside the problem's links " + RealToText10(F));
  return true;
}

namespace {

void ComputeAxle(const tForceRun& run, tAxleLayout layout) {
  t3Dforces forces;
  // Must come before the sharing, which reads the centre, links and load defined here.
  SetUpAxle(forces, run, layout);
  const tAxleProblem problem = AxleProblem(layout, run.Record);
  if (!ShareAmongTheLinks(forces, run, layout)) {
    // Clears the figures of an earlier run, which the force dialogs would otherwise still show for
    // this axle.
    MemberForceResults.Reset();
    forces.ListEquations(run.List);
    forces.Done();
    return;
  }
  ListAndSolve(forces, run);
  MemberForceResults.MemberTorqueYZ = forces.SumLinkTorqueYZ(1, 5, 6);
  MemberForceResults.MemberTorqueXZ = forces.SumLinkTorque(1, 5, 6);
  // The layout's own mark decides whether to draw, but colour and amount are those of the rear
  // axle in every layout.
  DrawMember(forces, run, problem.marked, kForceRearaxle);
  forces.ShowInverseMatrix(run.List);
  forces.ListResults(run.List);
  if (problem.spacedListing) run.List.push_back("");
  ListAxleSums(forces, run);
  forces.Done();
}

}  // namespace

void SetUpAxle(t3Dforces& forces, const tForceRun& run, tAxleLayout layout) {
  const tAxleProblem problem = AxleProblem(layout, run.Record);
  forces.Init(1, problem.name);
  forces.DefineCenter(RecordPoint(run.Record, kForceCenterOfGravity));
  DefineLocatingLinks(forces, run, layout);
  DefineSpringLinks(forces, run, problem.text);
  const std::array<double, 6>& input = DisplayOptions.ShowForces_Input;
  forces.DefineInputForces(1, input);
}

void DefineRearaxleLinks(t3Dforces& forces, const tForceRun& run) {
  forces.DefineLink(1, Left(run, kForceS), Left(run, kForceT), "Left S-T");
  forces.DefineLink(2, Left(run, kForceE), Left(run, kForceA), "Left E-A");
  forces.DefineLink(3, Right(run, kForceS), Right(run, kForceT), "Right S-T");
  forces.DefineLink(4, Right(run, kForceJ), Right(run, kForceI), "Panhard");
}

// Callers test for code 9 first; passed in here, it would be reported as unknown.
void ReportRearaxleSpringCode(const tForceRun& run, const tAxleRoutineText& text) {
  const TSuspensionGeometryRecord& g = run.Record;
  const auto show = [](const std::string& message) { platform::ShowMessage(message, platform::MessageKind::Error); };
  constexpr const char* attached = "O_Forces: Rearaxle should not have spring attached to the ";
  switch (g.Attach_Spring) {
    case 1: show(std::string(attached) + "Upright"); break;
    case 2: show(std::string(attached) + "Upper A-arm"); break;
    case 3: show(std::string(attached) + "Lower A-arm"); break;
    case 4:
      show(platform::Lines({"O_Forces needs to consider Attach_Push_Pull=" + std::to_string(g.Attach_Push_Pull),
                            text.routine}));
      break;
    case 8: ReportWrongMember("Upright", "Truck-arms", text.routine); break;
    default: ReportUnknownSpringCode(g.Attach_Spring, text.unknownRoutine);
  }
}

void ListAxleSums(const t3Dforces& forces, const tForceRun& run) {
  // The first two tables split the six links into locating links and springs or jacks; the last
  // two take all six together.
  forces.ShowSumResults(1, 4, "Chassis", true, run.List);
  forces.ShowSumResults(5, 6, "Jacking", true, run.List);
  forces.ShowSumResults(1, 6, "Verify", true, run.List);
  forces.ShowSumResults(1, 6, "VerifyCG", true, run.List);
}

void ComputeForcesRearaxle(const tForceRun& run) { ComputeAxle(run, tAxleLayout::TwoUpperLinks); }
void ComputeForcesTruckArm(const tForceRun& run) { ComputeAxle(run, tAxleLayout::TruckArms); }
void ComputeForcesNoLateral(const tForceRun& run) { ComputeAxle(run, tAxleLayout::NoLateral); }

void ComputeAxleForces(const tForceRun& run) {
  const TSuspensionGeometryRecord& g = run.Record;
  // The order decides when several flags are set: a record with both NoLateral_Type and
  // TwistAxle_Type runs the no-lateral problem.
  if (g.NoLateral_Type)
    ComputeForcesNoLateral(run);
  else if (g.TwistAxle_Type)
    ComputeForcesTruckArm(run);
  else if (!g.WattsPivot_Type)
    ComputeForcesRearaxle(run);
}
