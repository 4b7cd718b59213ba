/*
 * Applies a lateral and a longitudinal test load at the tire contact and solves for the forces in
 * the suspension links, from which the moments about a chassis centre follow. Each setup fills a
 * t3Dforces with two load cases, a centre, the links and the loads; the compute functions then
 * have it solved and sum the torque of the jacking links. An independent corner, a solid axle and
 * a corner given as plain points differ in their links but share the test loads.
 */
#include "suspension/force_roll_centre.h"

#include <string>
#include <string_view>

#include "core/formatting.h"
#include "geometry/display_options.h"
#include "platform/messages.h"
#include "suspension/corner_reporting.h"
#include "suspension/member_links.h"
#include "suspension/static_equilibrium.h"

namespace {

// Must equal the load by which the moments are later divided to give a height.
constexpr double kTestLoad = 1000.0;

// Multiplied into the finished sums, so one setup serves both unit systems.
double SaeSign() { return DisplayOptions.ShowForces_SAEunits ? -1.0 : 1.0; }

// Stops at the first missing part, so the user sees one message however many are absent.
bool HaveParts(std::string_view routine, std::initializer_list<std::pair<const t3Dpart*, const char*>> parts) {
  for (const auto& [part, what] : parts) {
    if (part != nullptr) continue;
    platform::ShowMessage("O_Forces  " + std::string(routine) + "  has no " + what + " part",
                          platform::MessageKind::Error);
    return false;
  }
  return true;
}

// Case 1: 1,000 along +Y at the point; case 2: 1,000 along +X; torques about the centre.
void DefineTestLoads(t3Dforces& forces, const t3Dpoint& at) {
  // Each start point lies one unit behind the load point, so the line towards it has unit length
  // and points along +Y or +X. Scaling its terms by 1,000 then gives exactly the test load.
  const t3Dpoint lateral{at.X, at.Y - 1.0, at.Z, 0}, longitudinal{at.X - 1.0, at.Y, at.Z, 0};
  int m = 1;
  for (const t3Dpoint& from : {lateral, longitudinal}) {
    tForceTerms terms = LineCoefficients(at, from, forces.Center, DisplayOptions.ShowForces_SAEunits);
    for (double& term : terms) term *= kTestLoad;
    // The order of the list fixes the case numbers that the sums ask for later.
    forces.DefineInputForces(m++, terms);
  }
}

const char* CornerName(bool right) { return right ? "FAP Right" : "FAP Left"; }

}  // namespace

// All part checks come before forces is touched, so a false return leaves it as the caller passed
// it.
bool SetUpForceBasedIndep(t3Dforces& forces, const tForceBasedCorner& corner) {
  constexpr const char* routine = "ComputeForceBasedIndep";
  if (corner.DragLinkSteering && corner.DragLink == nullptr) {
    platform::ShowMessage(std::string("pDragLink is nil before ComputeForceBasedIndep ") +
                              (corner.RightSide ? "Right" : "Left"),
                          platform::MessageKind::Error);
    return false;
  }
  if (!HaveParts(routine, {{corner.Chassis, "chassis"}, {corner.Upright, "upright"}})) return false;
  // The lower arm carries the tie rod on a MacPherson corner only; on other corners the flag is
  // ignored.
  const bool tieRodOnArm = corner.MacPherson && corner.TieRodOnLowerArm;
  const t3Dpart* tieRodPart = corner.DragLinkSteering ? corner.DragLink
                              : tieRodOnArm           ? corner.LowerArm
                                                      : corner.SteeringRack;
  if (!HaveParts(routine, {{tieRodPart, "tie-rod"}})) return false;
  // The point number goes with the part chosen above: 4 or 3 on the drag link for right or left, 9
  // on the lower arm, 0 on the steering rack. Change the two choices together.
  const int tieRodPoint = corner.DragLinkSteering ? (corner.RightSide ? 4 : 3) : tieRodOnArm ? 9 : 0;
  const t3Dpart& chassis = *corner.Chassis;
  const t3Dpart& upright = *corner.Upright;
  const bool secondLower = corner.FiveLink || corner.MultiLinkStrut;
  // Points the layout does not use stay at their default and the flags tell
  // DefineUprightPivotLinks which ones count, so upright points 10 to 12 are not read where they
  // are not needed.
  const tUprightLinkPoints links{.A = PartPoint(chassis, 0),
                                 .B = PartPoint(upright, 0),
                                 .C = PartPoint(chassis, 1),
                                 .D = PartPoint(chassis, 2),
                                 .E = PartPoint(upright, 2),
                                 .F = PartPoint(chassis, 3),
                                 .StrutAxis = corner.MacPherson ? PartPoint(upright, 10) : t3Dpoint{},
                                 .SecondLower = secondLower ? PartPoint(upright, 11) : t3Dpoint{},
                                 .SecondUpper = corner.FiveLink ? PartPoint(upright, 12) : t3Dpoint{},
                                 .MacPherson = corner.MacPherson,
                                 .FiveLink = corner.FiveLink,
                                 .MultiLinkStrut = corner.MultiLinkStrut};
  const t3Dpoint& P0 = corner.Contact;
  forces.Init(2, CornerName(corner.RightSide));
  forces.DefineCenter(PartPoint(chassis, 20));
  DefineUprightPivotLinks(forces, links);
  forces.DefineLink(5, PartPoint(*tieRodPart, tieRodPoint), PartPoint(upright, 4), "T to S");
  // The second point shares X and Y with the contact point, which makes the link vertical; it
  // stands for the ground's support.
  forces.DefineLink(6, P0, {P0.X, P0.Y, -1.0, 0}, "Jacking");
  DefineTestLoads(forces, P0);
  return true;
}

bool SetUpForceBasedSolid(t3Dforces& forces, const tForceBasedAxle& axle) {
  constexpr const char* routine = "ComputeForceBasedSolid";
  if (!HaveParts(routine, {{axle.ChassisLeft, "ChassisL"},
                           {axle.RearaxleLeft, "RearaxleL"},
                           {axle.ChassisRight, "ChassisR"},
                           {axle.RearaxleRight, "RearaxleR"}}))
    return false;
  // The Panhard rod is demanded only when it will be read; without a lateral link, left S-T takes
  // its place as link 4.
  if (!axle.NoLateralLink && !HaveParts(routine, {{axle.Panhard, "Panhard rod"}})) return false;
  const t3Dpoint &PR = axle.ContactRight, &PL = axle.ContactLeft;
  forces.Init(2, "Rearaxle");
  forces.DefineCenter(PartPoint(*axle.ChassisRight, 20));
  forces.DefineLink(1, PartPoint(*axle.RearaxleLeft, 0), PartPoint(*axle.ChassisLeft, 0), "Left E-A");
  forces.DefineLink(2, PartPoint(*axle.RearaxleRight, 0), PartPoint(*axle.ChassisRight, 0), "Right E-A");
  forces.DefineLink(3, PartPoint(*axle.RearaxleRight, 1), PartPoint(*axle.ChassisRight, 4), "Right S-T");
  if (axle.NoLateralLink)
    forces.DefineLink(4, PartPoint(*axle.RearaxleLeft, 1), PartPoint(*axle.ChassisLeft, 4), "Left S-T");
  else
    forces.DefineLink(4, PartPoint(*axle.Panhard, 1), PartPoint(*axle.Panhard, 0), "Panhard");
  // An axle has two contact points and so two jacking links, numbered last so that they can be
  // summed as 5 to 6.
  forces.DefineLink(5, PR, {PR.X, PR.Y, -1.0, 0}, "Right Jack");
  forces.DefineLink(6, PL, {PL.X, PL.Y, -1.0, 0}, "Left Jack");
  // The axle is loaded once, midway between its contacts: contacts at Y 30 and -30 put the load at
  // Y 0.
  DefineTestLoads(forces, {(PR.X + PL.X) / 2.0, (PR.Y + PL.Y) / 2.0, (PR.Z + PL.Z) / 2.0, 0});
  return true;
}

// The points come ready from the caller, so no part can be missing and nothing is returned.
void SetUpForceBased(t3Dforces& forces, const tForceBasedPoints& p) {
  forces.Init(2, CornerName(p.RightSide));
  forces.DefineCenter(p.G);
  tUprightLinkPoints links;  // a double A-arm: no strut, no second links
  links.A = p.A, links.B = p.B, links.C = p.C, links.D = p.D, links.E = p.E, links.F = p.F;
  DefineUprightPivotLinks(forces, links);
  forces.DefineLink(5, p.T, p.S, "T to S");
  // Here the jacking link's second point lies one unit below the contact point.
  forces.DefineLink(6, p.Contact, {p.Contact.X, p.Contact.Y, p.Contact.Z - 1.0, 0}, "Jacking");
  DefineTestLoads(forces, p.Contact);
}

tForceBasedValues ComputeForceBasedIndep(const tForceBasedCorner& corner) {
  t3Dforces forces;
  // For callers that need the values alone; the other overload leaves the solved forces with the
  // caller.
  return ComputeForceBasedIndep(corner, forces);
}

tForceBasedValues ComputeForceBasedIndep(const tForceBasedCorner& corner, t3Dforces& forces) {
  // A refused setup returns default values, after HaveParts or the drag-link check has told the
  // user.
  if (!SetUpForceBasedIndep(forces, corner)) return {};
  forces.VerifyDefinitions(tForceSolve::LinkForcesOnly);
  const double s = SaeSign();
  // Link 6 is the only jacking link of a corner, so the range is 6 to 6. The first moment uses the
  // lateral case and the second the longitudinal case.
  const tForceBasedValues values{forces.SumLinkTorqueYZ(1, 6, 6) * s, forces.SumLinkTorque(2, 6, 6) * s,
                                 forces.GetLinkForce(1, 6) * s};
  return values;
}

tForceBasedValues ComputeForceBasedSolid(const tForceBasedAxle& axle) {
  t3Dforces forces;
  if (!SetUpForceBasedSolid(forces, axle)) return {};
  forces.VerifyDefinitions(tForceSolve::LinkForcesOnly);
  // The range covers both jacking links, while the link force returned is that of link 6, the left
  // one. These values are passed on without the SaeSign factor.
  const tForceBasedValues values{forces.SumLinkTorqueYZ(1, 5, 6), forces.SumLinkTorque(2, 5, 6),
                                 forces.GetLinkForce(1, 6)};
  return values;
}

tForceBasedResult CalculateForceBased(const tForceBasedPoints& p) {
  tForceBasedResult result;
  // Set before solving, so the centre is filled in even when the solution fails.
  result.Centre = p.G;
  t3Dforces forces;
  SetUpForceBased(forces, p);
  forces.VerifyDefinitions(tForceSolve::LinkForcesOnly);
  result.Solved = forces.GetSolved(result.Determinant);
  if (!result.Solved)
    platform::ShowMessage("ERROR in O_Forces: DetermFAP is " + RealToText15(result.Determinant),
                          platform::MessageKind::Error);
  // Summed whether or not the links could be solved, so the caller must check Solved before using
  // M.
  result.M = forces.SumLinkTorqueYZ(1, 6, 6) * SaeSign();
  return result;
}
