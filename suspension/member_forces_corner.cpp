#include "suspension/member_forces_corner.h"

#include <cmath>
#include <string>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/member_force_results.h"
#include "suspension/member_links.h"
#include "suspension/solver_model.h"
#include "suspension/static_equilibrium.h"

namespace {

constexpr const char* kTruckArms = "Truck-arms";
constexpr const char* kSolidRearaxle = "Solid Rearaxle";

// A member's points on one side.
struct tMemberSide {
  const tForceRun& run;
  bool right;
  t3Dpoint operator()(int n) const { return SidePoint(run.Record, n, right); }
};

t3Dpoint Midpoint(const t3Dpoint& a, const t3Dpoint& b) {
  return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0, (a.Z + b.Z) / 2.0, 0};
}

// The A-arm that carries the toe link's inner end T, when one does; otherwise T hangs on
// the chassis, the rack or the drag link.
enum class tToeLinkArm { None, Lower, Upper };

tToeLinkArm ToeLinkArm(const TSuspensionGeometryRecord& g) {
  if (g.DragLink_Type || g.FiveLink_Type || g.RearAxle_Type) return tToeLinkArm::None;
  if (!g.MacPherson_Type) {
    if (g.SteerLink_Type == 1 || g.SteerLink_Type == 3) return tToeLinkArm::Lower;
    if (g.SteerLink_Type == 4 || g.SteerLink_Type == 6) return tToeLinkArm::Upper;
    if (g.Attach_Tierod == 2) return tToeLinkArm::Upper;
  }
  return g.Attach_Tierod == 3 ? tToeLinkArm::Lower : tToeLinkArm::None;
}

// The arm's pivot axis and ball joint.
struct tArmAxis {
  t3Dpoint Front, Rear, Joint;
};

tArmAxis ArmAxis(const tForceRun& run, bool right, bool upper) {
  const tMemberSide p{run, right};
  return upper ? tArmAxis{p(kForceD), p(kForceF), p(kForceE)} : tArmAxis{p(kForceA), p(kForceC), p(kForceB)};
}

// The toe link's inner end where the solved corner holds it: on the arm that carries it
// (the chassis' copy of T stays where the chassis took it), else the record's T or Z.
t3Dpoint ToeLinkInnerEnd(const tForceRun& run, bool right) {
  const TSuspensionGeometryRecord& g = run.Record;
  const tMemberSide p{run, right};
  if (g.DragLink_Type) return p(kForceZ);
  const tToeLinkArm arm = ToeLinkArm(g);
  if (arm == tToeLinkArm::None) return p(kForceT);
  if (g.SteerLink_Type >= 1 && !g.MacPherson_Type) {
    // Along the arm's leg, the fraction of it measured from the ball joint at design.
    const int pivot = g.SteerLink_Type == 1 ? kForceA : g.SteerLink_Type == 3 ? kForceC
                                          : g.SteerLink_Type == 4 ? kForceD : kForceF;
    const t3Dpoint joint = p(arm == tToeLinkArm::Upper ? kForceE : kForceB), leg = p(pivot);
    const double f = right ? g.TieRodRatioRight : g.TieRodRatioLeft;
    return {joint.X + f * (leg.X - joint.X), joint.Y + f * (leg.Y - joint.Y), joint.Z + f * (leg.Z - joint.Z), 0};
  }
  const tKinematicModel* model = g.Model.get();
  const tPartSlot* part = nullptr;
  if (model) part = arm == tToeLinkArm::Upper ? (right ? &model->pUpperR : &model->pUpperL)
                                              : (right ? &model->pLowerR : &model->pLowerL);
  if (part == nullptr || !*part) return p(kForceT);
  t3Dpoint T;
  (*part)->GetPointLocation3(arm == tToeLinkArm::Upper ? 8 : 9, T);
  return T;
}

// The moment about the arm's pivot axis of a unit force on the line from direct to attach.
double MomentAboutAxis(const tArmAxis& arm, const t3Dpoint& attach, const t3Dpoint& direct) {
  const double ax = arm.Rear.X - arm.Front.X, ay = arm.Rear.Y - arm.Front.Y, az = arm.Rear.Z - arm.Front.Z;
  const double ux = attach.X - direct.X, uy = attach.Y - direct.Y, uz = attach.Z - direct.Z;
  const double rx = attach.X - arm.Front.X, ry = attach.Y - arm.Front.Y, rz = attach.Z - arm.Front.Z;
  const double axis = std::sqrt(ax * ax + ay * ay + az * az), line = std::sqrt(ux * ux + uy * uy + uz * uz);
  if (!(axis > 0.0) || !(line > 0.0)) return 0.0;
  const double mx = ry * uz - rz * uy, my = rz * ux - rx * uz, mz = rx * uy - ry * ux;
  return (mx * ax + my * ay + mz * az) / (axis * line);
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
  const tMemberSide p{run, right};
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
  const tMemberSide p{run, right};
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
  const tMemberSide p{run, right};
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

// An A-arm loaded by the normal force at its ball joint and, when the toe link hangs on
// it, by the toe link's force at T as well.
void SetUpArm(t3Dforces& forces, const tForceRun& run, bool right, double load, double toeLink, bool upper) {
  const tMemberSide p{run, right};
  forces.Init(1, SideName(upper ? "Upper Arm" : "Lower Arm", right));
  const tArmLinkPoints arm = upper ? tArmLinkPoints{p(kForceD), p(kForceF), p(kForceE), 'D', 'F', 'E'}
                                   : tArmLinkPoints{p(kForceA), p(kForceC), p(kForceB), 'A', 'C', 'B'};
  DefineArmLinks(forces, arm);
  DefineArmSpringLink(forces, run, right, upper);
  forces.DefinePerpendicularForce(arm.Joint, arm.Front, arm.Rear, load);
  if (ToeLinkArm(run.Record) != (upper ? tToeLinkArm::Upper : tToeLinkArm::Lower) || toeLink == 0.0) return;
  // The toe link passes on what the upright gives it: on its line, from S towards T.
  const tForceTerms toe = LineCoefficients(ToeLinkInnerEnd(run, right), p(kForceS), forces.Center,
                                           DisplayOptions.ShowForces_SAEunits);
  tForceTerms terms = forces.Coefficients;
  for (std::size_t e = 0; e < terms.size(); ++e) terms[e] = load * terms[e] + toeLink * toe[e];
  forces.DefineInputForces(1, terms);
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

// The strut slides through its top mount, which holds it only across its axis: where the
// spring carries the load, the fore-aft link there stands square to the axis of a strut
// with caster, and the spring alone takes what lies along it.
void SquareStrutTopToItsAxis(t3Dforces& forces, const tForceRun& run, bool right) {
  const tMemberSide p{run, right};
  const t3Dpoint E = p(kForceE), G = p(kForceG);
  const double ax = G.X - E.X, ay = G.Y - E.Y, az = G.Z - E.Z;
  const double axis = std::sqrt(ax * ax + ay * ay + az * az);
  if (!(axis > 0.0)) return;
  const double along = ax / axis;
  const double dx = 1.0 - along * ax / axis, dy = -along * ay / axis, dz = -along * az / axis;
  const double across = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (across > 1e-6) forces.DefineLink(3, {E.X - dx / across, E.Y - dy / across, E.Z - dz / across, 0}, E, "E-Xaxis");
}

}  // namespace

void SetUpUprightLinks(t3Dforces& forces, const tForceRun& run, bool right, std::string_view routine) {
  const TSuspensionGeometryRecord& g = run.Record;
  const tMemberSide p{run, right};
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
  forces.DefineLink(5, ToeLinkInnerEnd(run, right), p(kForceS), "T to S");
}

double SolveUpright(t3Dforces& forces, const tForceRun& run, bool* solved) {
  ListAndSolve(forces, run);
  if (solved) *solved = forces.Solved;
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
    if (run.Record.MacPherson_Type) SquareStrutTopToItsAxis(forces, run, right);
    DefineUprightSpringLink(forces, run, right);
  }
  const std::array<double, 6>& input = DisplayOptions.ShowForces_Input;
  forces.DefineInputForces(1, input);
}

void SetUpUpperAarm(t3Dforces& forces, const tForceRun& run, bool right, double load, double toeLink) {
  SetUpArm(forces, run, right, load, toeLink, true);
}

void SetUpLowerAarm(t3Dforces& forces, const tForceRun& run, bool right, double load, double toeLink) {
  SetUpArm(forces, run, right, load, toeLink, false);
}

bool CoupleToeLinkArm(t3Dforces& forces, const tForceRun& run, bool right) {
  const tToeLinkArm toeArm = ToeLinkArm(run.Record);
  if (toeArm == tToeLinkArm::None) return true;
  const bool upper = toeArm == tToeLinkArm::Upper;
  // An arm that is the upright's sixth link already takes its normal force there.
  if (forces.LinkNames[6] == std::string_view(upper ? "UpperBJ" : "LowerBJ")) return true;
  if (!forces.CenterDefined || !forces.InputDefined) return true;
  for (int n = 1; n <= kForceLinks; ++n)
    if (!forces.LinkDefined[n]) return true;  // the upright's solve says what is missing
  // The arm turns about its pivots: the normal force N at its ball joint and the toe
  // link's force have no moment about that axis together. With N on the load side the
  // upright's six links answer the load (problem 1) and a unit N (problem 2) apart.
  const tArmAxis arm = ArmAxis(run, right, upper);
  const t3Dpoint above = t3Dforces::PerpendicularPoint(arm.Joint, arm.Front, arm.Rear);
  const tForceTerms normal = LineCoefficients(arm.Joint, above, forces.Center, DisplayOptions.ShowForces_SAEunits);
  t3Dforces both;
  both.Init(2, forces.Name);
  both.DefineCenter(forces.Center);
  for (int n = 1; n <= kForceLinks; ++n) {
    const t3DforceLine& link = forces.Links[n][1];
    both.DefineLink(n, link.Attach, link.Direct, forces.LinkNames[n].view());
  }
  tForceTerms load{}, unit{};
  for (int e = 1; e <= kForceLinks; ++e) load[static_cast<std::size_t>(e - 1)] = forces.RightSides(e, 1);
  both.DefineInputForces(1, load);
  for (std::size_t e = 0; e < unit.size(); ++e) unit[e] = -normal[e];
  both.DefineInputForces(2, unit);
  // A layout this solve can not answer is said here, once.
  both.VerifyDefinitions(tForceSolve::LinkForcesOnly);
  if (!both.Solved) return false;
  const t3DforceLine& toe = forces.Links[5][1];
  const double toeMoment = MomentAboutAxis(arm, toe.Attach, toe.Direct);
  const double normalMoment = MomentAboutAxis(arm, arm.Joint, above);
  const double given = both.GetLinkForce(1, 5), perUnit = both.GetLinkForce(2, 5);
  const double divisor = normalMoment - perUnit * toeMoment;
  if (!(std::fabs(divisor) > 1e-9 * (std::fabs(normalMoment) + std::fabs(perUnit * toeMoment)))) {
    platform::ShowMessage(platform::Lines({"O_Forces " + forces.Name + " can not be solved: the toe link's arm",
                                           "turns with its ball joint's normal force and the toe link alike."}),
                          platform::MessageKind::Error);
    return false;
  }
  const double N = -given * toeMoment / divisor;
  for (std::size_t e = 0; e < load.size(); ++e) load[e] -= N * normal[e];
  forces.DefineInputForces(1, load);
  run.List.push_back(std::string(upper ? "UpperBJ" : "LowerBJ") + " of the toe link's arm " + RealToText10(N));
  return true;
}

void SetUpBellCrank(t3Dforces& forces, const tForceRun& run, bool right, double rodForce) {
  const tMemberSide p{run, right};
  forces.Init(1, SideName("BellCrank", right));
  forces.DefineCenter(Midpoint(p(kForceP), p(kForceQ)));
  forces.DefineAxisLinks(1, p(kForceP), "P");
  forces.DefineLink(4, p(kForceQ), p(kForceV), "Q to V");
  forces.DefineLinkByPoints(5, p(kForceQ), p(kForceV), p(kForceW), "Q Perp");
  DefineBellCrankSpringLink(forces, run, right);
  t3Dpoint M, W;
  if (RodEnds(run, right, "ComputeForcesBellCrank", M, W)) forces.DefineForceVector(W, M, rodForce);
}

namespace {

// The upright's run; false when nothing could be solved.
bool RunUprightHub(const tForceRun& run, bool right, double& sixth) {
  t3Dforces forces;
  SetUpUprightHub(forces, run, right);
  sixth = 0.0;
  if (!CoupleToeLinkArm(forces, run, right)) {
    // No figure, and none of an earlier run kept.
    MemberForceResults.Reset();
    forces.ListEquations(run.List);
    forces.Done();
    return false;
  }
  bool solved = false;
  sixth = SolveUpright(forces, run, &solved);
  return solved;
}

}  // namespace

double ComputeForcesUprightHub(const tForceRun& run, bool right) {
  double sixth = 0.0;
  RunUprightHub(run, right, sixth);
  return sixth;
}

double ComputeForcesUpperAarm(const tForceRun& run, bool right, double load, double toeLink) {
  t3Dforces forces;
  SetUpUpperAarm(forces, run, right, load, toeLink);
  return SolveMember(forces, run, kForceUpper);
}

double ComputeForcesLowerAarm(const tForceRun& run, bool right, double load, double toeLink) {
  t3Dforces forces;
  SetUpLowerAarm(forces, run, right, load, toeLink);
  return SolveMember(forces, run, kForceLower);
}

double ComputeForcesUpperAarm(const tForceRun& run, bool right, double load) {
  return ComputeForcesUpperAarm(run, right, load, 0.0);
}

double ComputeForcesLowerAarm(const tForceRun& run, bool right, double load) {
  return ComputeForcesLowerAarm(run, right, load, 0.0);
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
  double load = 0.0;
  const bool solved = RunUprightHub(run, right, load);
  if (!marked[kForceLower] && !marked[kForceUpper] && !(marked[kForcePivot] && bellCrank)) return true;
  // With a bell crank the arm carries the rod, otherwise the spring (1: the upright, no arm).
  const int armCode = bellCrank ? g.Attach_Push_Pull : g.Attach_Spring;
  const bool onArm = armCode >= 1 && armCode <= 3;
  // An upright that could not be solved (and said so) hands nothing on.
  if (!solved) return onArm;
  const double toeLink = MemberForceResults.TieRodForce;
  if (armCode == 2) load = ComputeForcesUpperAarm(run, right, load, toeLink);
  if (armCode == 3) load = ComputeForcesLowerAarm(run, right, load, toeLink);
  if (bellCrank && marked[kForcePivot]) ComputeForcesBellCrank(run, right, load);
  return onArm;
}
