/*
 * Sets up the upright, the lower A-arm, the solid axle and the truck arm as links of unknown force
 * plus at most one known spring load, and solves them for the reactions. Each Compute function
 * makes a t3Dforces of its own and has its SetUp counterpart fill it before solving. Link forces
 * are read back by number, so the numbers given in a SetUp function and those read after it must
 * change together. A chained run gets the earlier result only through its force argument.
 */
#include "suspension/stiffness_runs.h"

#include <string>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/member_forces_axle.h"
#include "suspension/member_forces_corner.h"
#include "suspension/member_links.h"
#include "suspension/static_equilibrium.h"

namespace {

void ShowError(const std::string& text) { platform::ShowMessage(text, platform::MessageKind::Error); }

// The upright's load by the spring code; codes 4 and 6 replace the sixth link and load nothing.
void DefineUprightSpringLoad(t3Dforces& forces, const tForceRun& run, bool right, double springForce) {
  const TSuspensionGeometryRecord& g = run.Record;
  if (!g.Want_Spring) return;
  const auto p = [&](int n) { return SidePoint(g, n, right); };
  constexpr const char* routine = "O_Forces  ComputeSpringUprightHub";
  // Code 1 loads the upright along the spring's own V-U line. With codes 2 and 3 the spring sits
  // on an arm, so the load acts at ball joint E or B, and springForce must already be the force
  // the arm passes on there, not the raw spring force.
  switch (g.Attach_Spring) {
    case 1: forces.DefineForceVector(p(kForceV), p(kForceU), springForce); break;
    case 2: forces.DefinePerpendicularForce(p(kForceE), p(kForceD), p(kForceF), springForce); break;
    case 3: forces.DefinePerpendicularForce(p(kForceB), p(kForceA), p(kForceC), springForce); break;
    case 4:
      ShowError(platform::Lines({"NEED WORK on Attach_Spring = 4 or Pivot", routine}));
      if (g.Attach_Push_Pull == 1) forces.DefineLink(6, p(kForceW), p(kForceM), "PivotRod");
      if (g.Attach_Push_Pull == 2) forces.DefineLinkByPoints(6, p(kForceE), p(kForceD), p(kForceF), "UpperBJ");
      if (g.Attach_Push_Pull == 3) forces.DefineLinkByPoints(6, p(kForceB), p(kForceA), p(kForceC), "LowerBJ");
      break;
    case 6:
      ShowError(platform::Lines({"NEED WORK on Attach_Spring = 6 or Monoshock", routine}));
      forces.DefineLink(6, p(kForceW), p(kForceM), "PivotRod");
      break;
    // Codes 8, 9 and unknown ones are reported but do not stop the run: the caller goes on to
    // solve the upright without a spring load.
    case 8: ReportWrongMember("Upright", "Truck-arms", routine); break;
    case 9: ReportWrongMember("Upright", "Solid Rearaxle", routine); break;
    default: ReportUnknownSpringCode(g.Attach_Spring, routine);
  }
}

}  // namespace

void SetUpSpringUprightHub(t3Dforces& forces, const tForceRun& run, bool right, double springForce) {
  SetUpUprightLinks(forces, run, right, "ComputeSpringUprightHub");
  const t3Dpoint contact = SidePoint(run.Record, kForceContact, right);
  // Link 6 has to be defined before the spring load, because spring codes 4 and 6 define the same
  // link again; in the other order the jacking link would replace theirs.
  forces.DefineLink(6, contact, JackingDirect(contact), "Jacking");
  DefineUprightSpringLoad(forces, run, right, springForce);
}

bool SetUpSpringLowerAarm(t3Dforces& forces, const tForceRun& run, bool right, double springForce) {
  const TSuspensionGeometryRecord& g = run.Record;
  // The refusal comes before anything is written to forces, so after a false return the problem is
  // not set up and must not be solved.
  if (!g.Want_Spring || g.Attach_Spring != 3) {
    // Only a spring on the lower A-arm loads it.
    ShowError("O_Forces  ComputeSpringLowerAarm needs a spring on the lower A-arm: " +
              (g.Want_Spring ? "Attach_Spring = " + std::to_string(g.Attach_Spring) : std::string("no spring")));
    return false;
  }
  const auto p = [&](int n) { return SidePoint(g, n, right); };
  forces.Init(1, SideName("Lower Arm", right));
  DefineArmLinks(forces, {p(kForceA), p(kForceC), p(kForceB), 'A', 'C', 'B'});
  // Link 6 holds the arm at ball joint B, and its force is the normal force the run returns. The
  // upright's load for code 3 names the same points in the order B, A, C, so a change of order
  // here has to be checked against that call.
  forces.DefineLinkByPoints(6, p(kForceB), p(kForceC), p(kForceA), "BJ Perp");
  forces.DefineForceVector(p(kForceV), p(kForceU), springForce);
  return true;
}

// The parameter right only chooses whose spring points carry the load. Both contacts get a jacking
// link either way, so a spring force on one side gives a reaction at both tires.
void SetUpSpringRearaxle(t3Dforces& forces, const tForceRun& run, bool right, double amount) {
  const TSuspensionGeometryRecord& g = run.Record;
  const auto p = [&](int n) { return SidePoint(g, n, right); };
  forces.Init(1, "Rearaxle");
  forces.DefineCenter(RecordPoint(g, kForceCenterOfGravity));
  DefineRearaxleLinks(forces, run);
  for (const bool side : {true, false}) {
    const t3Dpoint contact = SidePoint(g, kForceContact, side);
    forces.DefineLink(side ? 5 : 6, contact, JackingDirect(contact), side ? "Right Jack" : "Left Jack");
  }
  // An axle without a spring is left unloaded and nothing is said; only a spring with a code other
  // than 8 or 9 is reported.
  if (!g.Want_Spring) return;
  // With code 9 amount is the spring force itself, along V-U. With code 8 it is the force along
  // E-S that the truck arm's run found, applied with E and S in the same order as that run's link
  // 6.
  if (g.Attach_Spring == 9)
    forces.DefineForceVector(p(kForceV), p(kForceU), amount);
  else if (g.Attach_Spring == 8)
    forces.DefineForceVector(p(kForceE), p(kForceS), amount);
  else
    ReportRearaxleSpringCode(run, {"O_Forces  ComputeForcesRearaxle", "O_Forces  ComputeForcesRearaxle"});
}

void SetUpSpringTruckArm(t3Dforces& forces, const tForceRun& run, bool right, double springForce) {
  const TSuspensionGeometryRecord& g = run.Record;
  const auto p = [&](int n) { return SidePoint(g, n, right); };
  forces.Init(1, "TruckArm");
  // The link forces do not depend on the centre; the listed torque equations do.
  forces.DefineCenter(right ? p(kForceA) : p(kForceV));
  forces.DefineAxisLinks(1, p(kForceA), "A");
  forces.DefineLinkByPoints(4, p(kForceS), p(kForceE), p(kForceA), "S Perp");
  forces.DefineLinkByPoints(5, p(kForceE), p(kForceS), p(kForceA), "E Perp");
  forces.DefineLink(6, p(kForceE), p(kForceS), "Right E-S");
  // Unlike the lower A-arm, a truck arm without its spring is not refused: the message is shown
  // and the problem is still solved, with no load on it.
  if (g.Want_Spring && g.Attach_Spring == 8)
    forces.DefineForceVector(p(kForceV), p(kForceU), springForce);
  else
    ShowError(platform::Lines({"TruckArm does not have Spring attached to TruckArm: Attach_Spring = " +
                                   std::to_string(g.Attach_Spring),
                               "O_Forces  ComputeSpringTruckArm"}));
}

double ComputeSpringUprightHub(const tForceRun& run, bool right, double springForce) {
  t3Dforces forces;
  SetUpSpringUprightHub(forces, run, right, springForce);
  return SolveUpright(forces, run);
}

double ComputeSpringLowerAarm(const tForceRun& run, bool right, double springForce) {
  t3Dforces forces;
  if (!SetUpSpringLowerAarm(forces, run, right, springForce)) return 0.0;
  // The label takes 40 characters, so the cut at 50 leaves ten for the number.
  run.List.push_back(CutText("Compute Spring Lower A-arm:  Input force" + RealToText10(springForce), 50));
  ListAndSolve(forces, run);
  DrawMember(forces, run, kForceLower, kForceLower);
  forces.ShowInverseMatrix(run.List);
  forces.ListResults(run.List);
  const double normal = forces.GetLinkForce(1, 6);
  forces.Done();
  return normal;
}

tAxleTireForces ComputeSpringRearaxle(const tForceRun& run, bool right, double amount) {
  t3Dforces forces;
  SetUpSpringRearaxle(forces, run, right, amount);
  ListAndSolve(forces, run);
  // The order of the braces matters: link 5 fills Right and link 6 fills Left, as the set-up
  // numbered them. Both are plain doubles, so a swap would compile and exchange the sides.
  const tAxleTireForces tires{forces.GetLinkForce(1, 5), forces.GetLinkForce(1, 6)};
  DrawMember(forces, run, kForceRearaxle, kForceRearaxle);
  forces.ShowInverseMatrix(run.List);
  forces.ListResults(run.List);
  ListAxleSums(forces, run);
  forces.Done();
  return tires;
}

double ComputeSpringTruckArm(const tForceRun& run, bool right, double springForce) {
  t3Dforces forces;
  SetUpSpringTruckArm(forces, run, right, springForce);
  // This run spells out its steps in place of ListAndSolve, with marker lines in the listing
  // around the equations and around the final check of the result.
  run.List.push_back("About to ShowMatrix");
  forces.ListEquations(run.List);
  run.List.push_back("Finished ShowMatrix");
  forces.VerifyDefinitions();
  forces.ShowDeterminant(run.List);
  const double along = forces.GetLinkForce(1, 6);
  DrawMember(forces, run, kForceTruckarm, kForceRearaxle);
  forces.ShowInverseMatrix(run.List);
  forces.ListResults(run.List);
  run.List.push_back("About to VerifyResult");
  forces.VerifyResult(run.List);
  run.List.push_back("Finished VerifyResult");
  forces.Done();
  return along;
}
