// Steering, swaybar, bell crank and auxiliary points of the jig-built corner.

#include "jigs/jig_suspension_steering.h"

#include <cmath>

#include "jigs/jig_corner_support.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_dynamic.h"
#include "jigs/jig_part_rotations.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_vector;
using namespace jig_corner;

namespace {

constexpr double kSame = 0.001;

// A point of the part's static body carried to where the part has moved.
t3Dpoint Carried(const tJigPart& part, const t3Dpoint& point) {
  return MountOnDynamicBody(part, PointOnJig(part, point));
}

void ShowTieRodMessage(const tJigAarmSuspension& corner, const std::string& routine) {
  platform::ShowMessage(platform::Lines(
      {"TierodT ERROR in " + routine, PointLine("DynPointB", corner.DynPointB), PointLine("DynPointE", corner.DynPointE),
       PointLine("DynPointS", corner.DynPointS), PointLine("DynPointT", corner.DynPointT),
       "O_Jig_AarmSuspension_Unit  " + routine}));
}

// The swaybar and the bell crank are one design: a part on two pivots whose arm end
// keeps a link length from a point that moves with the corner.
struct tFollowerDesign {
  tJigPart tJigAarmSuspension::*part;
  t3Dpoint tJigAarmSuspension::*pivot1;
  t3Dpoint tJigAarmSuspension::*pivot2;
  t3Dpoint tJigAarmSuspension::*armEnd;
  double tJigAarmSuspension::*linkLength;
  tJigCorrel tJigAarmSuspension::*correl;
  std::int32_t failure;
  const char* failureText;
  bool alignWithProblemCode;  // the final alignment gets the corner's code, else 0
};

constexpr tFollowerDesign kSwaybar{&tJigAarmSuspension::Swaybar,        &tJigAarmSuspension::SwaybarPivot1,
                                   &tJigAarmSuspension::SwaybarPivot2,  &tJigAarmSuspension::SwaybarArmEnd,
                                   &tJigAarmSuspension::SwaybarLinkLength, &tJigAarmSuspension::SwaybarCorrel,
                                   kJigSwaybarFailure,                  "Swaybar failure",
                                   false};
constexpr tFollowerDesign kBellCrank{&tJigAarmSuspension::BellCrank,       &tJigAarmSuspension::BellCrankPivot1,
                                     &tJigAarmSuspension::BellCrankPivot2, &tJigAarmSuspension::BellCrankEnd,
                                     &tJigAarmSuspension::BellCrankRodLength, &tJigAarmSuspension::BellCrankCorrel,
                                     kJigBellCrankFailure,                 "Bell-Crank failure",
                                     true};

void DeclareFollower(tJigAarmSuspension& corner, const tFollowerDesign& design, const t3Dpoint& pivot1,
                     const t3Dpoint& pivot2, const t3Dpoint& armEnd, const t3Dpoint& linkEnd, tJigAxes axes) {
  tJigPart& part = corner.*design.part;
  RotateToJig(part, {pivot1, pivot2, armEnd}, axes, 0);
  SetSpecialDirection(part, linkEnd);
  corner.*design.pivot1 = pivot1;
  corner.*design.pivot2 = pivot2;
  corner.*design.armEnd = armEnd;
  corner.*design.linkLength = Distance(ToGeo(armEnd), ToGeo(linkEnd));
}

std::int32_t ProcessFollower(tJigAarmSuspension& corner, const tFollowerDesign& design, const t3Dpoint& movedLinkEnd,
                             tJigFollower& result) {
  tJigPart& part = corner.*design.part;
  const t3Dpoint pivot1 = corner.*design.pivot1, pivot2 = corner.*design.pivot2;
  AlignBaseToDynamic(part, {pivot1, pivot2, corner.*design.armEnd});
  const tJigDualSolution turn =
      RotateJigToPointDual(part, movedLinkEnd, tJigBody::Moved, corner.*design.linkLength, tJigShow::Quiet);
  result = {turn.Angle, turn.BodyB};
  if (InRange(corner)) AddValue(corner.*design.correl, corner.LowerArmAngle, turn.Angle);
  std::int32_t code = kJigOK;
  if (!turn.Success) {
    code = design.failure;
    if (corner.ProblemCode == kJigOK) {
      corner.ProblemCode = design.failure;
      corner.ProblemText = design.failureText;
    }
  }
  AlignJigToDynamic(part, {pivot1, pivot2, turn.BodyB}, design.alignWithProblemCode ? corner.ProblemCode : 0);
  return code;
}

// The part that carries an auxiliary point of the given code; none for 0, for a code
// outside the table and for the upper arm of a strut corner.
template <class Corner>
auto AuxPart(Corner& corner, int nAttach) -> decltype(&corner.Upright) {
  switch (nAttach) {
    case kAttachUpright: return &corner.Upright;
    case kAttachUpperArm: return corner.Strut ? nullptr : &corner.UpperArm;
    case kAttachLowerArm: return &corner.LowerArm;
    case kAttachBellCrank: return &corner.BellCrank;
    default: return nullptr;
  }
}

}  // namespace

void SetOptions(tJigAarmSuspension& corner, const tJigSteeringOptions& options) {
  corner.AngleInput = options.AngleInput;
  corner.RackAlongLine = options.RackAlongLine;
  corner.BoxRatio = options.BoxRatio;
  corner.SteerSign = options.SteerSign;
  corner.RackIncline = options.RackIncline;
}

void SetRackPoints(tJigAarmSuspension& corner, const t3Dpoint& T, const t3Dpoint& OppositeT) {
  corner.DynPointT = T;
  corner.DynOppo_T = OppositeT;
}

void DeclareDraglinkSteering(tJigAarmSuspension& corner, const tJigDragLinkPoints& p) {
  corner.DragLinkDeclared = true;
  corner.DynPointT = p.T;
  corner.DragLinkValue = p.Value;
  corner.DragLinkLength = Distance(ToGeo(p.PitmanBall), ToGeo(p.IdlerBall));
  corner.PitmanPivot1 = p.PitmanPivot1;
  corner.PitmanPivot2 = p.PitmanPivot2;
  corner.PitmanBall = p.PitmanBall;
  corner.PitmanPoint4 = p.Point4;
  RotateToJig(corner.PitmanArm, {p.PitmanPivot1, p.PitmanPivot2, p.PitmanBall}, {3, 1}, 0);
  SetSpecialDirection(corner.PitmanArm, p.IdlerBall);
  corner.IdlerPivot1 = p.IdlerPivot1;
  corner.IdlerPivot2 = p.IdlerPivot2;
  corner.IdlerBall = p.IdlerBall;
  RotateToJig(corner.IdlerArm, {p.IdlerPivot1, p.IdlerPivot2, p.IdlerBall}, {3, 1}, 0);
  SetSpecialDirection(corner.IdlerArm, p.PitmanBall);
  corner.CrossTieT = p.T;
  corner.CrossTieT2 = p.T2;
  RotateToJig(corner.CrossTie, {p.PitmanBall, p.IdlerBall, p.Point4}, {2, 3}, 0);
  if (corner.DynPointS.Y < 0.0 && corner.DynPointT.Y > 0.0) ShowTieRodMessage(corner, "DeclareDraglinkSteering");
}

std::int32_t ProcessSteering(tJigAarmSuspension& corner, double Value, t3Dpoint& MovedT) {
  const tGeoPoint T = ToGeo(corner.DynPointT), opposite = ToGeo(corner.DynOppo_T);
  const double rackLength = Distance(T, opposite);
  if (rackLength < kSame) {
    platform::ShowMessage(platform::Lines(
        {"ProcessSteering( " + RealToText10(Value) + " )", PointLine("DynPointT", corner.DynPointT),
         PointLine("DynOppo_T", corner.DynOppo_T), "RackLength" + RealToText10(rackLength) + "  ERROR",
         "Descrip " + corner.Description, "Problem " + corner.Problem, "O_Jig_AarmSuspension: " + corner.Problem}));
  }
  if (corner.AngleInput) {
    corner.RackTravel = corner.BoxRatio * Value * corner.SteerSign / 360.0;
    corner.SteerMotion = corner.RackTravel;
    corner.SteerAngle = Value;
  } else {
    corner.RackTravel = Value;
    corner.SteerMotion = Value;
    // Without a steering box the wheel has no angle to show.
    const double perTurn = corner.SteerSign * corner.BoxRatio;
    corner.SteerAngle = perTurn != 0.0 ? 360.0 * Value / perTurn : 0.0;
  }
  tGeoPoint moved = T;
  if (corner.RackAlongLine && rackLength > kSame) {
    moved = T - (corner.RackTravel / rackLength) * (opposite - T);
  } else {
    moved.Y = T.Y + corner.RackTravel;
    moved.Z = T.Z + corner.RackTravel * corner.RackIncline;
  }
  MovedT = To3D(moved);
  corner.SolveTierodT = MovedT;

  if (corner.DragLinkDeclared) {
    const double pitmanAngle = Value / 12.0;
    corner.SteerMotion = pitmanAngle;
    corner.MovedPitmanPivot1 = corner.PitmanPivot1;
    corner.MovedPitmanPivot2 = corner.PitmanPivot2;
    corner.MovedPitmanBall = RotateTarget(corner.PitmanArm, pitmanAngle);
    AlignJigToDynamic(corner.PitmanArm, {corner.PitmanPivot1, corner.PitmanPivot2, corner.MovedPitmanBall}, 0);
    corner.MovedPoint4 = Carried(corner.PitmanArm, corner.PitmanPoint4);
    corner.MovedIdlerPivot1 = corner.IdlerPivot1;
    corner.MovedIdlerPivot2 = corner.IdlerPivot2;
    AlignBaseToDynamic(corner.IdlerArm, {corner.IdlerPivot1, corner.IdlerPivot2, corner.IdlerBall});
    corner.MovedIdlerBall = RotateJigToPointDual(corner.IdlerArm, corner.MovedPitmanBall, tJigBody::Moved,
                                                 corner.DragLinkLength, tJigShow::Quiet)
                                .BodyB;
    AlignJigToDynamic(corner.CrossTie, {corner.MovedPitmanBall, corner.MovedIdlerBall, corner.MovedPoint4}, 0);
    corner.MovedCrossTieT = Carried(corner.CrossTie, corner.CrossTieT);
    corner.MovedCrossTieT2 = Carried(corner.CrossTie, corner.CrossTieT2);
    MovedT = corner.LeftSide ? corner.MovedCrossTieT : corner.MovedCrossTieT2;
    corner.SolveTierodT = MovedT;
    if (corner.DynPointS.Y < 0.0 && corner.DynPointT.Y > 0.0) ShowTieRodMessage(corner, "ProcessSteering");
  }
  return 0;
}

tJigSteeringResults GetSteeringResults(const tJigAarmSuspension& corner) {
  return {corner.SolveTierodT, corner.SolveTierodS, corner.SteerMotion, corner.RackTravel, corner.SteerAngle};
}

std::array<t3Dpoint, 9> GetDragLinkPoints(const tJigAarmSuspension& corner) {
  return {corner.MovedPitmanPivot1, corner.MovedPitmanPivot2, corner.MovedPitmanBall,
          corner.MovedPoint4,       corner.MovedCrossTieT,    corner.MovedIdlerPivot1,
          corner.MovedIdlerPivot2,  corner.MovedIdlerBall,    corner.MovedCrossTieT2};
}

void DeclareSwaybar(tJigAarmSuspension& corner, const t3Dpoint& Pivot1, const t3Dpoint& Pivot2,
                    const t3Dpoint& ArmEnd, const t3Dpoint& LinkEnd, bool AxisFlag) {
  DeclareFollower(corner, kSwaybar, Pivot1, Pivot2, ArmEnd, LinkEnd, {2, AxisFlag ? 3 : 1});
}

std::int32_t ProcessSwaybar(tJigAarmSuspension& corner, const t3Dpoint& MovedLinkEnd, tJigFollower& result) {
  return ProcessFollower(corner, kSwaybar, MovedLinkEnd, result);
}

void DeclareBellCrank(tJigAarmSuspension& corner, const t3Dpoint& Pivot1, const t3Dpoint& Pivot2,
                      const t3Dpoint& CrankEnd, const t3Dpoint& RodEnd) {
  DeclareFollower(corner, kBellCrank, Pivot1, Pivot2, CrankEnd, RodEnd, {1, 2});
}

std::int32_t ProcessBellCrank(tJigAarmSuspension& corner, const t3Dpoint& MovedRodEnd, tJigFollower& result) {
  return ProcessFollower(corner, kBellCrank, MovedRodEnd, result);
}

void DeclareAuxiliaryPoint(tJigAarmSuspension& corner, const t3Dpoint& Point, int numAux, int nAttach) {
  if (numAux < 1 || numAux > kJigAuxCount) {
    platform::ShowMessage(platform::Lines({"DeclareAuxiliaryPoint with numAux = " + std::to_string(numAux) +
                                               " is invalid",
                                           "O_Jig_AarmSuspension_Unit  DeclareAuxiliaryPoint"}));
    return;
  }
  if (nAttach < kAttachNone || nAttach > kAttachBellCrank) {
    platform::ShowMessage(platform::Lines(
        {"DeclareAuxiliaryPoint has nAttach " + std::to_string(nAttach), "O_Jig_AarmSuspension_Unit"}));
    return;
  }
  const tJigPart* part = AuxPart(corner, nAttach);
  if (!part) return;
  const auto slot = static_cast<std::size_t>(numAux);
  corner.AuxJig[slot] = PointOnJig(*part, Point);
  corner.AuxAttach[slot] = nAttach;
}

bool ProcessAuxiliaryPoint(const tJigAarmSuspension& corner, int numAux, t3Dpoint& Point) {
  Point = NotSet();
  if (numAux < 1 || numAux > kJigAuxCount) {
    platform::ShowMessage("ProcessAuxiliaryPoint with numAux = " + std::to_string(numAux) + " is invalid");
    return false;
  }
  const auto slot = static_cast<std::size_t>(numAux);
  const tJigPart* part = AuxPart(corner, corner.AuxAttach[slot]);
  if (!part) return false;
  Point = MountOnDynamicBody(*part, corner.AuxJig[slot]);
  return true;
}
