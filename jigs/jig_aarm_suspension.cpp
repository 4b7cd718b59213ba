// The jig-built corner: its life, the declaration of the main points, the solve at a
// lower-arm angle, the over-centre measure, the problem texts and the result listing.

#include "jigs/jig_aarm_suspension.h"

#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_corner_support.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_checks.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_part_rotations.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;
using namespace jig_corner;

namespace {

constexpr double kSame = 0.001;

// The parts of the corner with their names and accumulators; the upper arm is skipped
// in a strut corner.
template <class Action>
void ForEachPart(tJigAarmSuspension& corner, Action action) {
  action(corner.LowerArm, corner.LowerCorrel, "Lower A-arm  JigSusp");
  if (!corner.Strut) action(corner.UpperArm, corner.UpperCorrel, "Upper A-arm  JigSusp");
  action(corner.Upright, corner.UprightCorrel, "Upright  JigSusp");
  action(corner.Swaybar, corner.SwaybarCorrel, "Swaybar  JigSusp");
  action(corner.BellCrank, corner.BellCrankCorrel, "BellCrank  JigSusp");
}

void ShowTieRodMessage(const std::string& head, const tJigAarmSuspension& corner, const std::string& tail) {
  platform::ShowMessage(platform::Lines({head, PointLine("PointB", corner.PointB), PointLine("PointE", corner.PointE),
                                         PointLine("PointS", corner.PointS), PointLine("PointT", corner.DynPointT),
                                         tail}));
}

// The strut's upper ball joint: on the line from the strut point carried with the lower
// arm to the fixed upper mount, on the side of the mount, at the ball-joint spread from
// the lower ball joint. A lower ball joint farther than the spread from that line
// leaves no such point: the foot of the perpendicular is taken.
void PlaceStrutUpperJoint(tJigAarmSuspension& corner) {
  // The static point goes into the lower arm's jig frame and out through its moved placement, so
  // ProcessLowerAngle must have aligned that arm to the solved joint first.
  corner.StrutGLower = MountOnDynamicBody(corner.LowerArm, PointOnJig(corner.LowerArm, corner.StaticPointG));
  t3Dpoint foot;
  const double e = GeoMath::PointToLineDistance(corner.StrutGLower, corner.DynPointE, corner.SolveLowerBJ, foot);
  // Right triangle with the spread as hypotenuse: e is the lower joint's distance from the line
  // and h the way along it. A spread of 10 and e of 6 give h = 8; with the mount 20 from the foot,
  // proportion is 0.4.
  const double square = corner.BallJointSpread * corner.BallJointSpread - e * e;
  const double h = square > 0.0 ? std::sqrt(square) : 0.0;
  const tGeoPoint toE = ToGeo(corner.DynPointE) - ToGeo(foot);
  const double proportion = Length(toE) > 0.0 ? h / Length(toE) : 0.0;
  corner.SolveUpperBJ = To3D(ToGeo(foot) + proportion * toE);
  const double found = Distance(ToGeo(corner.SolveLowerBJ), ToGeo(corner.SolveUpperBJ));
  // The spread is missed when e exceeds it, for example. The misfit is only shown: the point found
  // stays in use and no problem code is set.
  if (std::fabs(found - corner.BallJointSpread) > kSame) {
    platform::ShowMessage(platform::Lines(
        {"MacPherson Upper point: Dist_BJ" + RealToText10(corner.BallJointSpread),
         "LowerArmAngle" + RealToText10(corner.LowerArmAngle), PointLine("StaticPointG ", corner.StaticPointG),
         PointLine("BodyAxisPoint", corner.StrutGLower), PointLine("SolveLowerBJ ", corner.SolveLowerBJ),
         PointLine("SolveUpperBJ ", corner.SolveUpperBJ), PointLine("PointPerp    ", foot),
         PointLine("DynPointE    ", corner.DynPointE), "Mac Offset   " + RealToText10(h),
         "Verify, Propor" + RealToText10(found) + " " + RealToText10(proportion)}));
  }
}

// Percent of the straight line that an arm and the ball-joint line make at over-centre.
double OverCenterPercent(const t3Dpoint& pivot1, const t3Dpoint& pivot2, const t3Dpoint& armJoint,
                         const t3Dpoint& otherJoint, double spread) {
  t3Dpoint foot;
  // foot lies on the pivot axis and d is the arm's length from it. Arm and ball-joint line are
  // straight when the other joint is d + spread from foot, which gives 100. With d 12 and spread
  // 9, a right angle between them puts it 15 away, or 71.4 percent.
  const double d = GeoMath::PointToLineDistance(pivot1, pivot2, armJoint, foot);
  return 100.0 * Distance(ToGeo(otherJoint), ToGeo(foot)) / (d + spread);
}

}  // namespace

void Init(tJigAarmSuspension& corner, const std::string& description, const std::string& title,
          tJigCornerFlags flags) {
  corner = tJigAarmSuspension{};
  corner.Metric = flags.Metric;
  corner.LeftSide = flags.LeftSide;
  corner.Strut = flags.Strut;
  corner.Description = description.substr(0, 80);
  corner.Problem = title.substr(0, 80);
  // The flags must be in place by now, since the loop leaves out the upper arm by Strut. The
  // steering links below are not in the loop and get neither a title nor an accumulator.
  ForEachPart(corner, [&](tJigPart& part, tJigCorrel& correl, const char* name) {
    ::Init(part, name);
    SetTitle(part, title);
    ::Init(correl, name);
  });
  ::Init(corner.PitmanArm, "Pitman Arm");
  ::Init(corner.IdlerArm, "Idler Arm");
  ::Init(corner.CrossTie, "Cross-Tie");
}

void Done(tJigAarmSuspension& corner) {
  // Strut must still be what Init saw, or the loop would cover a different set of parts.
  ForEachPart(corner, [](tJigPart& part, tJigCorrel& correl, const char*) {
    ::Done(correl);
    ::Done(part);
  });
  corner.Results.clear();
}

void SetProblem(tJigAarmSuspension& corner, const std::string& text) {
  // Cut for the record only: the part titles and the result line take the whole text. Each call
  // adds another line to Results.
  corner.Problem = text.substr(0, 80);
  ForEachPart(corner, [&](tJigPart& part, tJigCorrel&, const char*) { SetTitle(part, text); });
  corner.Results.push_back("Problem: " + text);
}

void DeclareSuspensionPoints(tJigAarmSuspension& corner, const tJigCornerPoints& p) {
  // Each triple is attach, direct and target point. The arms are placed by their pivots with the
  // ball joint as target; the upright is placed by its two ball joints with the tie-rod end as
  // target, so that it can turn about the line between them.
  RotateToJig(corner.LowerArm, {p.A, p.C, p.B}, {1, 2}, 0);
  SetSpecialDirection(corner.LowerArm, p.E);
  if (!corner.Strut) {
    RotateToJig(corner.UpperArm, {p.D, p.F, p.E}, {1, 2}, 0);
    SetSpecialDirection(corner.UpperArm, p.B);
  }
  RotateToJig(corner.Upright, {p.B, p.E, p.S}, {3, 1}, 0);
  SetSpecialDirection(corner.Upright, p.T);
  // Held in the upright's jig coordinates, so the hub follows the upright wherever
  // ProcessLowerAngle puts it. This needs the placement just made.
  corner.HubJigH = PointOnJig(corner.Upright, p.H);
  corner.HubJigK = PointOnJig(corner.Upright, p.K);
  corner.HubJig3 = PointOnJig(corner.Upright, p.Hub3);
  // Stored ahead of the tie-rod test, because ShowTieRodMessage prints these points from the
  // record.
  corner.PointB = p.B;
  corner.PointE = p.E;
  corner.PointS = p.S;
  corner.DynPointT = p.T;
  // S at negative Y with T at positive Y is only reported; the declaration goes on.
  if (p.S.Y < 0.0 && p.T.Y > 0.0)
    ShowTieRodMessage("TierodT ERROR in DeclareSuspensionPoints", corner,
                      "O_jig_AarmSuspension_Unit  DeclareSuspensionPoints");
  corner.TireDiameter = p.TireDiameter;
  corner.BallJointSpread = Distance(ToGeo(p.B), ToGeo(p.E));
  corner.TieRodLength = Distance(ToGeo(p.S), ToGeo(p.T));
  corner.PointA = p.A;
  corner.PointC = p.C;
  corner.PointD = p.D;
  corner.PointF = p.F;
  // The zero position from which ProcessLowerAngle turns the parts. SolveTierodT is not filled
  // here, though the solve aims the tie rod at it, so it has to be given before.
  corner.DynPointB = p.B;
  corner.DynPointE = p.E;
  corner.DynPointS = p.S;
}

// Needed before a strut corner is solved, in static body coordinates; the solve of a corner with
// an upper arm does not read it.
void DeclareStrutPoint(tJigAarmSuspension& corner, const t3Dpoint& G) { corner.StaticPointG = G; }

// Works along the chain of lower arm, upper joint, upright, hub and tire, where later steps need
// the joints solved before them. A failure does not stop it: the remaining steps still run and are
// stored, and the returned code is the first problem found.
std::int32_t ProcessLowerAngle(tJigAarmSuspension& corner, double LowerAngle, tJigCornerSolve& solve) {
  std::string text = "OK";
  std::int32_t code = kJigOK;
  corner.LowerArmAngle = LowerAngle;
  const bool inRange = InRange(corner);

  // The lower arm turns about its pivots.
  AlignBaseToDynamic(corner.LowerArm, {corner.PointA, corner.PointC, corner.DynPointB});
  corner.SolveLowerBJ = RotateTargetDynamic(corner.LowerArm, LowerAngle);
  if (inRange) AddValue(corner.LowerCorrel, LowerAngle, LowerAngle);
  // Brings the arm to the solved joint; PlaceStrutUpperJoint carries the strut point with this
  // placement.
  AlignJigToDynamic(corner.LowerArm, {corner.PointA, corner.PointC, corner.SolveLowerBJ}, 0);

  // The upper ball joint at the spread from the lower one.
  double upperAngle = 0.0;
  bool upperSolved = true;
  if (corner.Strut) {
    PlaceStrutUpperJoint(corner);
  } else {
    AlignBaseToDynamic(corner.UpperArm, {corner.PointD, corner.PointF, corner.DynPointE});
    // Seeks the turn that puts the upper joint BallJointSpread from the lower one. Failure is
    // passed on through the problem code.
    const tJigDualSolution upper = RotateJigToPointDual(corner.UpperArm, corner.SolveLowerBJ, tJigBody::Moved,
                                                        corner.BallJointSpread, tJigShow::Quiet);
    corner.SolveUpperBJ = upper.BodyB;
    upperAngle = upper.Angle;
    upperSolved = upper.Success;
    if (inRange) AddValue(corner.UpperCorrel, LowerAngle, upperAngle);
    AlignJigToDynamic(corner.UpperArm, {corner.PointD, corner.PointF, corner.SolveUpperBJ}, 0);
  }
  if (!upperSolved) {
    text = "Upper BJ fails";
    code = kJigUpperFails;
  } else if (!corner.Strut && corner.SolveUpperBJ.Z <= corner.SolveLowerBJ.Z) {
    text = "Upper BJ below Lower BJ";
    code = kJigUpperBelowLower;
  }

  // The upright turns about the ball-joint axis to meet the tie rod.
  AlignBaseToDynamic(corner.Upright, {corner.DynPointB, corner.DynPointE, corner.DynPointS});
  // The old S serves as a provisional target: it gives the upright a place on the new ball-joint
  // line, from which the turn to the tie rod can be found. The final placement follows once the
  // new S is known.
  AlignJigToDynamic(corner.Upright, {corner.SolveLowerBJ, corner.SolveUpperBJ, corner.DynPointS}, code);
  const tJigDualSolution upright = RotateJigToPointDual(corner.Upright, corner.SolveTierodT, tJigBody::Moved,
                                                        corner.TieRodLength, tJigShow::Quiet);
  corner.SolveTierodS = upright.BodyB;
  // Limited to angles within 0.001 of zero, so a sweep shows it near the zero position and not at
  // each step. The code returned is not affected.
  if (corner.SolveTierodS.Y < 0.0 && corner.SolveTierodT.Y > 0.0 && std::fabs(LowerAngle) < kSame) {
    platform::ShowMessage(platform::Lines(
        {"TierodT ERROR in ProcessLowerAngle  LowerArmAngle" + RealToText10(LowerAngle),
         PointLine("DynPointB   ", corner.DynPointB), PointLine("SolveLowerBJ", corner.SolveLowerBJ),
         PointLine("DynPointE   ", corner.DynPointE), PointLine("SolveUpperBJ", corner.SolveUpperBJ),
         PointLine("DynPointS   ", corner.DynPointS), PointLine("SolveTierodS", corner.SolveTierodS),
         PointLine("DynPointT   ", corner.DynPointT), PointLine("SolveTierodT", corner.SolveTierodT),
         std::string("JigValid is ") + (upright.Success ? "True" : "False"),
         "O_Jig_AarmSuspension_Unit  ProcessLowerAngle"}));
  }
  if (corner.Strut)
    corner.StrutGUpright = MountOnDynamicBody(corner.Upright, PointOnJig(corner.Upright, corner.StaticPointG));
  if (inRange) AddValue(corner.UprightCorrel, LowerAngle, upright.Angle);
  if (code == kJigOK && !upright.Success) {
    text = "Upright fails";
    code = kJigUprightFails;
  }
  // Puts the upright at the solved S. The hub points below are mounted through this placement, so
  // it must come first.
  AlignJigToDynamic(corner.Upright, {corner.SolveLowerBJ, corner.SolveUpperBJ, corner.SolveTierodS}, code);

  // The hub with the upright, and the tire on it.
  corner.SolveHubH = MountOnDynamicBody(corner.Upright, corner.HubJigH);
  corner.SolveHubK = MountOnDynamicBody(corner.Upright, corner.HubJigK);
  corner.SolveHub3 = MountOnDynamicBody(corner.Upright, corner.HubJig3);
  corner.TireContact = GeoMath::CalculateTireContact(corner.SolveHubH, corner.SolveHubK, corner.LeftSide,
                                                     corner.TireDiameter * 0.5, true, corner.Camber, corner.Toe);

  // Built after the tire contact, which supplies Camber and Toe. In a strut corner upperAngle is
  // still 0 here.
  solve = {upperAngle, corner.Camber, corner.Toe, corner.TireContact};
  corner.ProblemCode = code;
  corner.ProblemText = text;
  return code;
}

void GetOverCenter(const tJigAarmSuspension& corner, double& LowerPercent, double& UpperPercent) {
  // Uses the joints of the last solve, so ProcessLowerAngle must run first. For the upper arm the
  // two joints swap roles.
  LowerPercent = OverCenterPercent(corner.PointA, corner.PointC, corner.SolveLowerBJ, corner.SolveUpperBJ,
                                   corner.BallJointSpread);
  UpperPercent = OverCenterPercent(corner.PointD, corner.PointF, corner.SolveUpperBJ, corner.SolveLowerBJ,
                                   corner.BallJointSpread);
}

void GetBallJoints(const tJigAarmSuspension& corner, t3Dpoint& B, t3Dpoint& E, t3Dpoint& S) {
  B = corner.SolveLowerBJ;
  E = corner.SolveUpperBJ;
  S = corner.SolveTierodS;
}

void GetHubPoints(const tJigAarmSuspension& corner, t3Dpoint& H, t3Dpoint& K, t3Dpoint& Hub3) {
  H = corner.SolveHubH;
  K = corner.SolveHubK;
  Hub3 = corner.SolveHub3;
}

void GetStrutPoints(const tJigAarmSuspension& corner, t3Dpoint& GLower, t3Dpoint& GUpright) {
  GLower = corner.StrutGLower;
  GUpright = corner.StrutGUpright;
}

std::string GetProblemText(const tJigAarmSuspension& corner, std::int32_t code) {
  // The texts for the codes ProcessLowerAngle sets repeat its own and must be kept in step with
  // them. Only kJigCurrentProblemText depends on the corner; an unknown code gives an empty text.
  switch (code) {
    case kJigOK: return "OK";
    case kJigUpperFails: return "Upper BJ fails";
    case kJigUpperBelowLower: return "Upper BJ below Lower BJ";
    case kJigUprightFails: return "Upright fails";
    case kJigUpperOverCenter: return "Upper Over-Center";
    case kJigLowerOverCenter: return "Lower Over-Center";
    case kJigNoSolution: return "20 iterations without solution";
    case kJigBellCrankFailure: return "Bell-Crank failure";
    case kJigSwaybarFailure: return "Swaybar failure";
    case kJigCurrentProblemText: return corner.ProblemText;
    default: return "";
  }
}

std::string GetResultsText(const tJigAarmSuspension& corner) {
  std::string text;
  // The break goes before each line, so a listing with lines starts with one and an empty listing
  // stays empty.
  for (const std::string& line : corner.Results) text += "\r\n" + line;
  return text;
}

void ShowResults(const tJigAarmSuspension& corner) {
  platform::ShowMessage(platform::Lines({"Show Results for ", "Description: " + corner.Description,
                                         "Problem: " + corner.Problem, "O_Jig_AarmSuspension_Unit  ShowResults"}));
  DisplayDynamic(corner.LowerArm, "O_Jig_Aarm/LowerAarm");
  if (!corner.Strut) DisplayDynamic(corner.UpperArm, "O_Jig_Aarm/UpperAarm");
  DisplayDynamic(corner.Upright, "O_Jig_Aarm/Upright");
}
