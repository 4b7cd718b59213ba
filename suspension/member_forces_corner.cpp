#include "suspension/member_forces_corner.h"

#include <string>

#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/member_force_results.h"
#include "suspension/member_links.h"
#include "suspension/static_equilibrium.h"

namespace {

constexpr const char* kTruckArms = "Truck-arms";
constexpr const char* kSolidRearaxle = "Solid Rearaxle";

// A member's points on one side.
struct tSide {
  const tForceRun& run;
  bool right;
  t3Dpoint operator()(int n) const { return SidePoint(run.Record, n, right); }
};

t3Dpoint Midpoint(const t3Dpoint& a, const t3Dpoint& b) {
  return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0, (a.Z + b.Z) / 2.0, 0};
}

void DefineCenterByProblem(t3Dforces& forces, const tForceRun& run, bool right, std::string_view routine) {
  const tDisplayOptions& d = DisplayOptions;
  switch (d.ShowForces_Problem) {
    case 0: forces.DefineCenter(PlacedContact(run.Record, right)); break;
    // The jacking problem loads the right upright at the centre of gravity.
    case 1:
      forces.DefineCenter(right ? RecordPoint(run.Record, kForceCenterOfGravity) : PlacedContact(run.Record, false));
      break;
    default:
      platform::ShowMessage(platform::Lines({"ERROR  ShowForces_Problem is " + std::to_string(d.ShowForces_Problem),
                                             "O_Forces  " + std::string(routine) +
                                                 (right ? ", Right side" : ", Left side")}),
                            platform::MessageKind::Error);
  }
  if (d.ShowForces_UseCenter)
    forces.DefineCenter({d.ShowForces_Center[0], d.ShowForces_Center[1], d.ShowForces_Center[2], 0});
}

// The upright's sixth link in the springs problem: the spring, the rod or the normal at
// the ball joint of the arm that carries them.
void DefineUprightSpringLink(t3Dforces& forces, const tForceRun& run, bool right) {
  const TSuspensionGeometryRecord& g = run.Record;
  if (!g.Want_Spring) return;
  const tSide p{run, right};
  constexpr const char* routine = "O_Forces  ComputeForcesUprightHub";
  const auto upperJoint = [&] { forces.DefineLinkByPoints(6, p(kForceE), p(kForceD), p(kForceF), "UpperBJ"); };
  const auto lowerJoint = [&] { forces.DefineLinkByPoints(6, p(kForceB), p(kForceA), p(kForceC), "LowerBJ"); };
  const auto pivotRod = [&] { forces.DefineLink(6, p(kForceW), p(kForceM), "PivotRod"); };
  switch (g.Attach_Spring) {
    case 1: forces.DefineLink(6, p(kForceV), p(kForceU), "Spring"); break;
    case 2: upperJoint(); break;
    case 3: lowerJoint(); break;
    case 4:
      if (g.Attach_Push_Pull == 1) pivotRod();
      if (g.Attach_Push_Pull == 2) upperJoint();
      if (g.Attach_Push_Pull == 3) lowerJoint();
      break;
    case 6: pivotRod(); break;
    case 8: ReportWrongMember("Upright", kTruckArms, routine); break;
    case 9: ReportWrongMember("Upright", kSolidRearaxle, routine); break;
    default: ReportUnknownSpringCode(g.Attach_Spring, routine);
  }
}

// An A-arm's sixth link: its spring, the normal at the other arm's ball joint or the rod.
void DefineArmSpringLink(t3Dforces& forces, const tForceRun& run, bool right, bool upper) {
  const TSuspensionGeometryRecord& g = run.Record;
  if (!g.Want_Spring) return;
  const tSide p{run, right};
  const std::string name = upper ? "ComputeForcesUpperAarm" : "ComputeForcesLowerAarm";
  const std::string routine = "O_Forces  " + name;
  const int code = g.Attach_Spring;
  t3Dpoint M, W;
  if (code == 1 || code == 3 || (upper && code == 2))
    forces.DefineLink(6, p(kForceV), p(kForceU), "Spring");
  else if (code == 2)
    forces.DefineLinkByPoints(6, p(kForceE), p(kForceD), p(kForceF), "UpperBJ");
  else if (code == 4) {
    if (RodEnds(run, right, name, M, W)) forces.DefineLink(6, W, M, "Pivot Rod");
  } else if (code == 8)
    ReportWrongMember("Upright", kTruckArms, routine);
  else if (code == 9)
    ReportWrongMember("Upright", kSolidRearaxle, routine);
  else
    ReportUnknownSpringCode(code, routine);
}

void DefineBellCrankSpringLink(t3Dforces& forces, const tForceRun& run, bool right) {
  const TSuspensionGeometryRecord& g = run.Record;
  if (!g.Want_Spring) return;
  const tSide p{run, right};
  constexpr const char* routine = "O_Forces  ComputeForcesBellCrank";
  constexpr const char* wrongAttach = "O_Forces  ComputeForcesBellCrank should not have Attach_Spring to ";
  switch (g.Attach_Spring) {
    case 4:
    case 5:  // from the lower arm: the spring still pushes on the crank along V-U
      forces.DefineLink(6, p(kForceV), p(kForceU), "V to U");
      break;
    case 1: platform::ShowMessage(std::string(wrongAttach) + "Upright", platform::MessageKind::Error); break;
    case 2: platform::ShowMessage(std::string(wrongAttach) + "Upper A-arm", platform::MessageKind::Error); break;
    case 3: platform::ShowMessage(std::string(wrongAttach) + "Lower A-arm", platform::MessageKind::Error); break;
    case 8: ReportWrongMember("BellCrank", kTruckArms, routine); break;
    case 9: ReportWrongMember("BellCrank", kSolidRearaxle, routine); break;
    default: ReportUnknownSpringCode(g.Attach_Spring, routine);
  }
}

// An A-arm loaded by the normal force at its ball joint.
void SetUpArm(t3Dforces& forces, const tForceRun& run, bool right, double load, bool upper) {
  const tSide p{run, right};
  forces.Init(1, SideName(upper ? "Upper Arm" : "Lower Arm", right));
  const tArmLinkPoints arm = upper ? tArmLinkPoints{p(kForceD), p(kForceF), p(kForceE), 'D', 'F', 'E'}
                                   : tArmLinkPoints{p(kForceA), p(kForceC), p(kForceB), 'A', 'C', 'B'};
  DefineArmLinks(forces, arm);
  DefineArmSpringLink(forces, run, right, upper);
  forces.DefinePerpendicularForce(arm.Joint, arm.Front, arm.Rear, load);
}

// Solves an arm or the bell crank, draws and lists it, and hands on its sixth link.
double SolveMember(t3Dforces& forces, const tForceRun& run, tForceMember member) {
  ListAndSolve(forces, run);
  DrawMember(forces, run, member, member);
  forces.ShowInverseMatrix(run.List);
  forces.ListResults(run.List);
  if (member == kForcePivot) {
    forces.ShowInputVectors(run.List);
    forces.ShowForceVectors(run.List);
  }
  const double sixth = forces.GetLinkForce(1, 6);
  forces.Done();
  return sixth;
}

}  // namespace

void SetUpUprightLinks(t3Dforces& forces, const tForceRun& run, bool right, std::string_view routine) {
  const TSuspensionGeometryRecord& g = run.Record;
  const tSide p{run, right};
  forces.Init(1, SideName("Upright", right));
  DefineCenterByProblem(forces, run, right, routine);
  tUprightLinkPoints links{.A = p(kForceA), .B = p(kForceB), .C = p(kForceC), .D = p(kForceD), .E = p(kForceE),
                           .F = p(kForceF), .StrutAxis = p(kForceG), .SecondLower = p(kForceSecondLower),
                           .SecondUpper = p(kForceSecondUpper), .MacPherson = g.MacPherson_Type,
                           .FiveLink = g.FiveLink_Type, .MultiLinkStrut = g.MultiLinkStrut_Type};
  DefineUprightPivotLinks(forces, links);
  if (g.RockerSteer_Type)
    platform::ShowMessage(platform::Lines({"Can not Compute Forces for a Rocker-Steer suspension yet.",
                                           "O_Forces  " + std::string(routine) + " for " + g.Suspension_File_Name}),
                          platform::MessageKind::Error);
  forces.DefineLink(5, g.DragLink_Type ? p(kForceZ) : p(kForceT), p(kForceS), "T to S");
}

double SolveUpright(t3Dforces& forces, const tForceRun& run) {
  ListAndSolve(forces, run);
  DrawMember(forces, run, kForceUpright, kForceUpright);
  MemberForceResults.MemberTorqueYZ = forces.SumLinkTorqueYZ(1, 6, 6);
  MemberForceResults.MemberTorqueXZ = forces.SumLinkTorque(1, 6, 6);
  MemberForceResults.TieRodForce = forces.GetLinkForce(1, 5);
  forces.ShowInverseMatrix(run.List);
  forces.ListResults(run.List);
  run.List.push_back("About to ShowSumResults of UprightHub");
  forces.ShowSumResults(1, 6, "Upright", true, run.List);
  run.List.push_back("Finished ShowSumResults of UprightHub");
  const double sixth = forces.GetLinkForce(1, 6);
  forces.Done();
  return sixth;
}

void SetUpUprightHub(t3Dforces& forces, const tForceRun& run, bool right) {
  SetUpUprightLinks(forces, run, right, "ComputeForcesUprightHub");
  if (DisplayOptions.ShowForces_Problem == 1) {
    const t3Dpoint contact = SidePoint(run.Record, kForceContact, right);
    forces.DefineLink(6, contact, JackingDirect(contact), "Jacking");
  } else {
    DefineUprightSpringLink(forces, run, right);
  }
  const std::array<double, 6>& input = DisplayOptions.ShowForces_Input;
  forces.DefineInputForces(1, input);
}

void SetUpUpperAarm(t3Dforces& forces, const tForceRun& run, bool right, double load) {
  SetUpArm(forces, run, right, load, true);
}

void SetUpLowerAarm(t3Dforces& forces, const tForceRun& run, bool right, double load) {
  SetUpArm(forces, run, right, load, false);
}

void SetUpBellCrank(t3Dforces& forces, const tForceRun& run, bool right, double rodForce) {
  const tSide p{run, right};
  forces.Init(1, SideName("BellCrank", right));
  forces.DefineCenter(Midpoint(p(kForceP), p(kForceQ)));
  forces.DefineAxisLinks(1, p(kForceP), "P");
  forces.DefineLink(4, p(kForceQ), p(kForceV), "Q to V");
  forces.DefineLinkByPoints(5, p(kForceQ), p(kForceV), p(kForceW), "Q Perp");
  DefineBellCrankSpringLink(forces, run, right);
  t3Dpoint M, W;
  if (RodEnds(run, right, "ComputeForcesBellCrank", M, W)) forces.DefineForceVector(W, M, rodForce);
}

double ComputeForcesUprightHub(const tForceRun& run, bool right) {
  t3Dforces forces;
  SetUpUprightHub(forces, run, right);
  return SolveUpright(forces, run);
}

double ComputeForcesUpperAarm(const tForceRun& run, bool right, double load) {
  t3Dforces forces;
  SetUpUpperAarm(forces, run, right, load);
  return SolveMember(forces, run, kForceUpper);
}

double ComputeForcesLowerAarm(const tForceRun& run, bool right, double load) {
  t3Dforces forces;
  SetUpLowerAarm(forces, run, right, load);
  return SolveMember(forces, run, kForceLower);
}

double ComputeForcesBellCrank(const tForceRun& run, bool right, double rodForce) {
  t3Dforces forces;
  SetUpBellCrank(forces, run, right, rodForce);
  return SolveMember(forces, run, kForcePivot);
}

bool ComputeCornerForces(const tForceRun& run, bool right) {
  const TSuspensionGeometryRecord& g = run.Record;
  const auto& marked = DisplayOptions.ShowForces_Member;
  const bool bellCrank = g.Want_Shock_Pivot;
  double load = ComputeForcesUprightHub(run, right);
  if (!marked[kForceLower] && !marked[kForceUpper] && !(marked[kForcePivot] && bellCrank)) return true;
  // With a bell crank the arm carries the rod, otherwise the spring (1: the upright, no arm).
  const int armCode = bellCrank ? g.Attach_Push_Pull : g.Attach_Spring;
  if (armCode == 2) load = ComputeForcesUpperAarm(run, right, load);
  if (armCode == 3) load = ComputeForcesLowerAarm(run, right, load);
  if (bellCrank && marked[kForcePivot]) ComputeForcesBellCrank(run, right, load);
  return armCode >= 1 && armCode <= 3;
}
