// The attachment phase in its order, and its first members: truck arms and lateral
// links of a rear axle or the A-arms of independent corners, bell cranks with their
// push-pull rods, the monoshock rocker and the Watt's link.

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "body/attach_bell_crank.h"
#include "body/attach_monoshock.h"
#include "body/attach_rotate.h"
#include "body/attach_sliding.h"
#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "platform/messages.h"
#include "suspension/dependent_placement.h"
#include "suspension/member_point_numbers.h"
#include "suspension/problem_list.h"
#include "suspension/solver_extensions.h"

using namespace member_points;
using attach_points::Distance;
using attach_points::PointOf;

namespace {

// The longest label, in characters, that the right lower arm's second turn passes on.
constexpr std::size_t kLabelLength = 65;
// Local points of the parts the arms and rockers hang on.
constexpr int kChassisPivotP = 17, kChassisPivotQ = 18, kChassisPanhard = 19;
constexpr int kAxlePanhard = 6, kAxleWattsP = 14, kAxleWattsQ = 15;
// A push-pull rod meets the upright at one local point and either A-arm at the other;
// PushPullTarget chooses between them.
constexpr int kUprightRodW = 17, kArmRodW = 7;

// The number of a design point on the given side. Where only the right side is meant, the code
// below uses the constants as they are.
int N(int n, tSide side) { return SideNumber(n, side); }

bool Right(tSide side) { return side == tSide::Right; }

const char* SideName(tSide side) { return Right(side) ? "Right" : "Left"; }

// Turns `moved` about the axis to meet the target; on failure the member's lines. The
// texts are built only on failure or for a traced message.
bool RotateOnto(tPlacementRun& run, const tPivotAxis& axis, const tRotateTarget& target, t3Dpart& moved,
                const tLazyText& label, const char* failure, const char* prefix) {
  std::string miss;
  // AttachRotatePart answers true when it misses, and this function passes the same sense on: true
  // means the member was not placed.
  if (!AttachRotatePart(axis, target, moved, label, miss)) return false;
  run.Failed(moved, failure, prefix, miss);
  return true;
}

// The truck arm pivots on the axle and reaches for the chassis, the reverse of the A-arms, which
// pivot on the chassis and reach for the upright. A -1 in the target leaves its second point
// unused.
void PlaceTruckArm(tPlacementRun& run, tSide side) {
  tKinematicModel& m = run.m;
  t3Dpart* axle = (Right(side) ? m.pRearaxleR : m.pRearaxleL).get();
  t3Dpart* chassis = (Right(side) ? m.pChassisR : m.pChassisL).get();
  t3Dpart* arm = (Right(side) ? m.pTruckarmR : m.pTruckarmL).get();
  // A part the model does not have is no problem: the side is passed over without a line in the
  // log.
  if (!axle || !chassis || !arm) return;
  RotateOnto(run, {*axle, 0, 1, N(kE, side), N(kS, side)}, {*chassis, 0, -1, N(kA, side), -1, 0.0}, *arm,
             Right(side) ? "O_RivUze:  Rearaxle_Type=TRUE and Truckarm_Type=TRUE: Right side"
                         : "O_RivUze:  Rearaxle_Type=TRUE and Truckarm_Type=TRUE: Left side",
             Right(side) ? "ERROR O_RIVUZE with AttachRotatePart of Truckarm Right"
                         : "ERROR O_RIVUZE with AttachRotatePart of Truckarm Left",
             Right(side) ? "pTruckarmR " : "pTruckarmL ");
}

void PlaceRearAxleMembers(tPlacementRun& run) {
  TSuspensionGeometryRecord& g = run.g;
  tKinematicModel& m = run.m;
  if (g.Truckarm_Type) {
    // An axle that does not twist carries its right truck arm with it.
    if (g.TwistAxle_Type) PlaceTruckArm(run, tSide::Right);
    PlaceTruckArm(run, tSide::Left);
  }
  // Leaves out both lateral bars below; the truck arms are already placed by then.
  if (g.NoLateral_Type) return;
  // The bar is set between two given ends instead of being turned about an axis. This one takes
  // the right-hand chassis and axle, the bar of a bending axle further down the left-hand ones.
  if (m.pPanhard && m.pChassisR && m.pRearaxleR)
    AttachSlidingPartEnds({*m.pChassisR, kChassisPanhard, kPanhardChassis},
                          {*m.pRearaxleR, kAxlePanhard, kPanhardAxle}, *m.pPanhard);
  if (g.BendAxle_Type && m.pPanBend && m.pChassisL && m.pRearaxleL)
    AttachSlidingPartEnds({*m.pChassisL, kChassisPanhard, N(kPanhardChassis, tSide::Left)},
                          {*m.pRearaxleL, kAxlePanhard, N(kPanhardAxle, tSide::Left)}, *m.pPanBend);
}

void PlaceLowerArm(tPlacementRun& run, tSide side) {
  tKinematicModel& m = run.m;
  // Neither chassis side is tested here, because PlaceDependentParts turns away a model that lacks
  // one of them before any member is placed.
  t3Dpart& chassis = Right(side) ? *m.pChassisR : *m.pChassisL;
  t3Dpart* upright = (Right(side) ? m.pUprightR : m.pUprightL).get();
  t3Dpart* arm = (Right(side) ? m.pLowerR : m.pLowerL).get();
  if (!upright || !arm) return;
  const tPivotAxis axis{chassis, 0, 1, N(kA, side), N(kC, side)};
  const char* failure = Right(side) ? "ERROR O_RIVUZE with AttachRotatePart of Lower A-arm Right"
                                    : "ERROR O_RIVUZE with AttachRotatePart of Lower A-arm Left";
  const char* prefix = Right(side) ? "pLowerR " : "pLowerL ";
  const bool missed = RotateOnto(run, axis, {*upright, 0, -1, N(kB, side), -1, 0.0}, *arm,
                                 Right(side) ? "O_RivUze:  Rearaxle_Type=FALSE: Lower A-arm Right side 0.0"
                                             : "O_RivUze:  Rearaxle_Type=FALSE: Lower A-arm Left side 0.0",
                                 failure, prefix);
  // The left arm is finished after one turn; only the right one goes on to the second.
  if (!Right(side)) return;
  // The right arm once more, its ball joint held at the design distance from E.
  const double length = DistanceBetweenPoints(run.g, kB, kE);
  const auto label = [length] {
    std::string text = "O_RivUze:  Rearaxle_Type=FALSE: Lower A-arm Right side " + RealToText10(length);
    // The fixed words take 55 of the 65 characters, so at most 10 characters of the number remain.
    if (text.size() > kLabelLength) text.resize(kLabelLength);
    return text;
  };
  // An arm that cannot reach its ball joint stays unplaced, whatever the second turn finds.
  RotateOnto(run, axis, {*upright, 0, 2, kB, kE, length}, *arm, label, failure, prefix);
  if (missed) run.LeaveUnplaced(*arm);
}

// Uses the chassis points 2 and 3 as its axis, where the lower arm uses 0 and 1, and turns once on
// either side.
void PlaceUpperArm(tPlacementRun& run, tSide side) {
  tKinematicModel& m = run.m;
  t3Dpart& chassis = Right(side) ? *m.pChassisR : *m.pChassisL;
  t3Dpart* upright = (Right(side) ? m.pUprightR : m.pUprightL).get();
  t3Dpart* arm = (Right(side) ? m.pUpperR : m.pUpperL).get();
  if (!upright || !arm) return;
  RotateOnto(run, {chassis, 2, 3, N(kD, side), N(kF, side)}, {*upright, 2, -1, N(kE, side), -1, 0.0}, *arm,
             Right(side) ? "O_RivUze  Upper A-arm" : "O_RivUze:  Rearaxle_Type=FALSE: Upper A-arm Left side 0.0",
             Right(side) ? "ERROR O_RIVUZE with AttachRotatePart of Upper A-arm Right"
                         : "ERROR O_RIVUZE with AttachRotatePart of Upper A-arm Left",
             Right(side) ? "pUpperR " : "pUpperL ");
}

void PlaceAarms(tPlacementRun& run) {
  const TSuspensionGeometryRecord& g = run.g;
  // The five-link test comes last and so overrules the strut test. A plain MacPherson strut keeps
  // its lower arms; with MultiLinkStrut_Type it loses them; with FiveLink_Type set,
  // FiveLinkLower_Type alone decides.
  bool lower = true;
  if (g.MacPherson_Type) lower = !g.MultiLinkStrut_Type;
  if (g.FiveLink_Type) lower = g.FiveLinkLower_Type;
  if (lower) {
    PlaceLowerArm(run, tSide::Right);
    PlaceLowerArm(run, tSide::Left);
  }
  // A strut has no upper arms, whatever the five-link settings say. A five-link corner gets them
  // only with FiveLinkUpper_Type.
  if (g.MacPherson_Type || (g.FiveLink_Type && !g.FiveLinkUpper_Type)) return;
  PlaceUpperArm(run, tSide::Right);
  PlaceUpperArm(run, tSide::Left);
}

// The part a push-pull rod reaches on a side and its local point: 1 the upright,
// 2 the upper A-arm, 3 the lower A-arm; null for another code.
t3Dpart* PushPullTarget(tKinematicModel& m, int code, tSide side, int& local) {
  // Set even for a code that is refused, and it depends on the code alone: 1 gives local point 17,
  // 2 or 3 give 7.
  local = code == 1 ? kUprightRodW : kArmRodW;
  // CarrierPart also knows 4 and 9. The range test keeps those out, since a rod that turns the
  // crank cannot reach for the crank itself.
  return code >= 1 && code <= 3 ? CarrierPart(m, code, side) : nullptr;
}

// The side's adjustment of the push-pull rod, added to its design length: 0.25 on a rod of 10
// makes the crank solve for 10.25.
double RodLengthChange(const TSuspensionGeometryRecord& g, tSide side) {
  return (Right(side) ? g.PartPositionRight : g.PartPositionLeft).Values[kPartPositionPushPull];
}

// Turns the crank on the chassis until its rod end stands one rod length from the arm or upright,
// then lays the rod between the two. The crank comes first because the rod takes its inner end
// from it.
void PlaceBellCrank(tPlacementRun& run, tSide side) {
  TSuspensionGeometryRecord& g = run.g;
  tKinematicModel& m = run.m;
  const int code = g.Attach_Push_Pull;
  int local = 0;
  t3Dpart* target = PushPullTarget(m, code, side, local);
  t3Dpart* crank = (Right(side) ? m.pPivotR : m.pPivotL).get();
  t3Dpart* rod = (Right(side) ? m.pRodR : m.pRodL).get();
  t3Dpart& chassis = Right(side) ? *m.pChassisR : *m.pChassisL;
  // A missing rod does not stop the crank, which needs only the rod's length; a missing target or
  // crank ends the side without a problem.
  if (!target || !crank) return;
  // A crank whose rod's arm is not placed is not placed either, nor is its rod.
  if (!run.CanHang(*crank, {target})) {
    // CanHang has marked the crank only. The return below skips the rod's own test, so the rod is
    // marked here.
    if (rod) run.LeaveUnplaced(*rod);
    return;
  }
  const int p = N(kPivotP, side), q = N(kPivotQ, side), rodEnd = N(kRodM, side), w = N(kRodW, side);
  // The first two lengths run from the two ends of the axis to the rod end and fix that point on
  // the crank; the third is the rod, the only one that carries the adjustment.
  const tCrankLengths lengths{DistanceBetweenPoints(g, p, rodEnd), DistanceBetweenPoints(g, q, rodEnd),
                              DistanceBetweenPoints(g, w, rodEnd) + RodLengthChange(g, side)};
  const tPivotAxis axis{chassis, kChassisPivotP, kChassisPivotQ, p, q};
  const std::string name = SideName(side);
  // Goes in as the label and is logged as the reason when the crank cannot be placed.
  std::string text = "O_RivUze  Pivot " + name;
  const std::string rocker = "Push_Pull_" + std::to_string(code) + (Right(side) ? "R" : "L");
  if (AttachBellCrank(axis, {*target, local, w}, *crank, lengths, rocker, text))
    run.Failed(*crank, "ERROR O_RIVUZE with AttachBellCrank doing Bell-crank Pivot " + name,
               Right(side) ? "pPivotR " : "pPivotL ", text);
  // With this option off the crank is turned a second time by the general routine, to the same rod
  // length. Only the outcome of AttachBellCrank decides whether the crank counts as placed.
  if (!DisplayOptions.SystemAttachRotate) {
    std::string miss;
    AttachRotatePart(axis, {*target, -1, local, -1, w, lengths.Lng3}, *crank,
                     Right(side) ? "O_RivUze:  Bell-Crank Pivot: Right side"
                                 : "O_RivUze:  Rearaxle_Type=FALSE: Pivot Left side",
                     miss);
  }
  // CanHang refuses when the crank has just failed and marks the rod as well, so no rod is laid to
  // a crank that has no valid place.
  if (rod && run.CanHang(*rod, {crank})) AttachSlidingPartEnds({*crank, 2, rodEnd}, {*target, local, w}, *rod);
}

void PlaceBellCranks(tPlacementRun& run) {
  const int code = run.g.Attach_Push_Pull;
  // Tested once for both sides, so that a wrong code brings one message and not two.
  if (code < 1 || code > 3) {
    platform::ShowMessage("O_RivUze need Attach_Push_Pull=" + std::to_string(code));
    return;
  }
  PlaceBellCrank(run, tSide::Right);
  PlaceBellCrank(run, tSide::Left);
}

// One rocker serves both sides: it is solved against the right and the left rod together, and both
// rods are laid afterwards.
void PlaceMonoshock(tPlacementRun& run) {
  TSuspensionGeometryRecord& g = run.g;
  tKinematicModel& m = run.m;
  const int code = g.Attach_Push_Pull;
  int local = 0;
  // Both calls set `local` to the same value, as it follows from the code and not from the side,
  // so one variable serves both targets.
  t3Dpart* right = PushPullTarget(m, code, tSide::Right, local);
  t3Dpart* left = PushPullTarget(m, code, tSide::Left, local);
  if (code < 1 || code > 3) {
    platform::ShowMessage("O_RivUze Monoshock has unprogrammed Attach_Push_Pull " + std::to_string(code));
    return;
  }
  if (!right || !left || !m.pMonoshock) return;
  // One unplaced arm is enough to leave out the rocker, and with it both rods, even if the other
  // side is in order.
  if (!run.CanHang(*m.pMonoshock, {right, left})) {
    for (t3Dpart* rod : {m.pRodR.get(), m.pRodL.get()})
      if (rod) run.LeaveUnplaced(*rod);
    return;
  }
  const int pLeft = N(kPivotP, tSide::Left), mLeft = N(kRodM, tSide::Left), wLeft = N(kRodW, tSide::Left);
  // The order matters: from the two ends of the axis to the right rod end, then the right rod,
  // then the left rod. Each rod carries its own side's adjustment.
  const tMonoshockLengths lengths{
      DistanceBetweenPoints(g, kPivotP, kRodM), DistanceBetweenPoints(g, pLeft, kRodM),
      DistanceBetweenPoints(g, kRodW, kRodM) + RodLengthChange(g, tSide::Right),
      DistanceBetweenPoints(g, wLeft, mLeft) + RodLengthChange(g, tSide::Left)};
  // The second end of the axis takes the left side's pivot number, where a bell crank takes
  // kPivotQ of its own side.
  const tPivotAxis axis{*m.pChassisR, kChassisPivotP, kChassisPivotQ, kPivotP, pLeft};
  const tPartPoint targetR{*right, local, kRodW}, targetL{*left, local, wLeft};
  std::string text = "O_RivUze  Monoshock";
  if (AttachMonoshock(axis, targetR, targetL, *m.pMonoshock, lengths, text))
    run.Failed(*m.pMonoshock, "ERROR O_RIVUZE with AttachBellCrank doing Monoshock", "pMonoshock ", text);
  if (!DisplayOptions.SystemAttachRotate) {
    platform::ShowMessage("O_RivUze  Monoshock about to AttachRotatePart");
    std::string miss;
    // This turn aims at the right rod's length alone; the left rod has no part in it.
    AttachRotatePart(axis, {*right, -1, local, -1, kRodW, lengths.Lng3}, *m.pMonoshock,
                     "O_RivUze:  Bell-Crank Pivot: Right side", miss);
  }
  // The right rod starts at the rocker's local point 2, the left one at its point 3.
  if (m.pRodR && run.CanHang(*m.pRodR, {m.pMonoshock.get()}))
    AttachSlidingPartEnds({*m.pMonoshock, 2, kRodM}, targetR, *m.pRodR);
  if (m.pRodL && run.CanHang(*m.pRodL, {m.pMonoshock.get()}))
    AttachSlidingPartEnds({*m.pMonoshock, 3, mLeft}, targetL, *m.pRodL);
}

void PlaceWattsLink(tPlacementRun& run) {
  TSuspensionGeometryRecord& g = run.g;
  tKinematicModel& m = run.m;
  if (!m.pWatts || !m.pChassisR || !m.pRearaxleR) return;
  // The two layouts mirror each other: the part that carries the pivot and the part the links
  // reach change places, and the local points change with them. On the axle, the axis is 14 and 15
  // and the links end at 17 and 18; on the chassis it is the other way round.
  const bool onAxle = g.WattsOnAxle_Type;
  t3Dpart& pivotPart = onAxle ? *m.pRearaxleR : *m.pChassisR;
  t3Dpart& linkPart = onAxle ? *m.pChassisR : *m.pRearaxleR;
  const int axisP = onAxle ? kAxleWattsP : kChassisPivotP, axisQ = onAxle ? kAxleWattsQ : kChassisPivotQ;
  // The links' far ends sit on the other part at the pivot's local indices.
  const tPartPoint rodTarget{linkPart, onAxle ? kChassisPivotP : kAxleWattsP, kRodW};
  const tPartPoint leftEnd{linkPart, onAxle ? kChassisPivotQ : kAxleWattsQ, kWattsLeftW};
  // No rod adjustment is added here: the links keep their design lengths.
  const tCrankLengths lengths{DistanceBetweenPoints(g, kPivotP, kRodM), DistanceBetweenPoints(g, kPivotQ, kRodM),
                              DistanceBetweenPoints(g, kRodW, kRodM)};
  const tPivotAxis axis{pivotPart, axisP, axisQ, kPivotP, kPivotQ};
  std::string text = "O_RivUze  Watts Right";
  // Only the right link turns the rocker. The left one takes whatever length results, which
  // WattsLengthError measures below.
  if (AttachBellCrank(axis, rodTarget, *m.pWatts, lengths, onAxle ? "WattsAxle_R" : "WattsPivot_2", text))
    run.Failed(*m.pWatts, "ERROR O_RIVUZE with AttachBellCrank doing Bell-crank Pivot Right", "pWatts ", text);
  if (!DisplayOptions.SystemAttachRotate) {
    std::string miss;
    AttachRotatePart(axis, {rodTarget.Part, -1, rodTarget.N, -1, kRodW, lengths.Lng3}, *m.pWatts,
                     "O_RivUze:  Bell-Crank Pivot: Watts", miss);
  }
  // The links use the same slots as the push-pull rods, pRodR and pRodL.
  if (m.pRodR && run.CanHang(*m.pRodR, {m.pWatts.get()}))
    AttachSlidingPartEnds({*m.pWatts, 2, kRodM}, rodTarget, *m.pRodR);
  if (m.pRodL && run.CanHang(*m.pRodL, {m.pWatts.get()}))
    AttachSlidingPartEnds({*m.pWatts, 3, kWattsLeftM}, leftEnd, *m.pRodL);
  // How far the left link's length in this position departs from its design length: 10.02 against
  // 10 gives 0.02, and a negative value means too short. It must come after the rocker is turned.
  g.WattsLengthError =
      Distance(PointOf(*m.pWatts, 3), PointOf(linkPart, leftEnd.N)) - DistanceBetweenPoints(g, kWattsLeftM, kWattsLeftW);
}

// The members of the model, in the order of the phase.
constexpr tPartSlot tKinematicModel::*kMemberSlots[] = {
    &tKinematicModel::pTruckarmR, &tKinematicModel::pTruckarmL,  &tKinematicModel::pPanhard,
    &tKinematicModel::pPanBend,   &tKinematicModel::pLowerR,     &tKinematicModel::pLowerL,
    &tKinematicModel::pUpperR,    &tKinematicModel::pUpperL,     &tKinematicModel::pPivotR,
    &tKinematicModel::pPivotL,    &tKinematicModel::pRodR,       &tKinematicModel::pRodL,
    &tKinematicModel::pMonoshock, &tKinematicModel::pWatts,      &tKinematicModel::pAntirollR,
    &tKinematicModel::pAntirollL, &tKinematicModel::pTbar,       &tKinematicModel::pThirdR,
    &tKinematicModel::pThirdL,    &tKinematicModel::pThirdT,     &tKinematicModel::pSpringR,
    &tKinematicModel::pSpringL,   &tKinematicModel::pShockR,     &tKinematicModel::pShockL,
    &tKinematicModel::pPotenR,    &tKinematicModel::pPotenL,     &tKinematicModel::pHalfsR,
    &tKinematicModel::pHalfsL,    &tKinematicModel::pARBshadowR, &tKinematicModel::pARBshadowL,
    &tKinematicModel::pCross,     &tKinematicModel::pLinksR,     &tKinematicModel::pLinksL};

// A member left with a point that is not a number (a solver that diverged, or a member
// not placed) is listed, so that no length taken from it passes for a result.
void ListUnplacedMembers(tPlacementRun& run) {
  tKinematicModel& m = run.m;
  for (const auto slot : kMemberSlots) {
    const t3Dpart* part = (m.*slot).get();
    if (!part || PointsAreNumbers(*part)) continue;
    // Makes PlaceDependentParts report a problem even where no solver reported a miss.
    run.problem = true;
    run.log.AddProblem("O_RivUze  PlaceDependentParts  " + part->GetPartName() + " could not be placed");
  }
}

// The members a pass before left nowhere stand on their own points again, where the
// placements of this pass find them (the turned ones go back to their design copies).
void BringBackFromNowhere(tKinematicModel& m) {
  // The flag spares the search through all members when the pass before sent none of them nowhere.
  if (!m.MembersNowhere) return;
  m.MembersNowhere = false;
  for (const auto slot : kMemberSlots)
    if (t3Dpart* part = (m.*slot).get(); part && !PointsAreNumbers(*part)) part->MovePart(tPartPlacement{});
}

// The turned members go back to their design places first, so that a position's
// placement depends on that position alone and not on the one solved before it.
void RestoreDesignPlaces(tKinematicModel& m) {
  // Each member is paired with its design copy. Panhard bars, rods and others set between two ends
  // are not in the list.
  const std::pair<tPartSlot*, const tPartSlot*> pairs[] = {
      {&m.pTruckarmR, &m.pTruckarmRx}, {&m.pTruckarmL, &m.pTruckarmLx}, {&m.pLowerR, &m.pLowerRx},
      {&m.pLowerL, &m.pLowerLx},       {&m.pUpperR, &m.pUpperRx},       {&m.pUpperL, &m.pUpperLx},
      {&m.pPivotR, &m.pPivotRx},       {&m.pPivotL, &m.pPivotLx},       {&m.pMonoshock, &m.pMonoshockX},
      {&m.pWatts, &m.pWattsX},         {&m.pAntirollR, &m.pAntirollRx}, {&m.pAntirollL, &m.pAntirollLx}};
  for (const auto& [moving, design] : pairs) {
    // Either one may be missing; the member then stays where it is.
    if (*moving && *design) (*moving)->ChangeLocalPoints(**design);
  }
}

}  // namespace

// Writes two lines, the general failure and then the member with its reason, and marks the member
// so that whatever hangs on it is refused later in the pass.
void tPlacementRun::Failed(t3Dpart& member, const std::string& line, const std::string& prefix,
                           const std::string& text) {
  problem = true;
  log.AddProblem(line);
  log.AddProblem(prefix + text);
  LeaveUnplaced(member);
}

// Searches only the entries filled so far. Null counts as not unplaced, so a carrier the model
// does not have blocks nothing here; callers test for null themselves.
bool tPlacementRun::Unplaced(const t3Dpart* part) const {
  return part &&
         std::find(unplaced_.begin(), unplaced_.begin() + unplacedCount_, part) != unplaced_.begin() + unplacedCount_;
}

void tPlacementRun::LeaveUnplaced(t3Dpart& member) {
  // Keeps each member in the list once and the count within kMostUnplaced.
  if (Unplaced(&member) || unplacedCount_ >= kMostUnplaced) return;
  unplaced_[static_cast<std::size_t>(unplacedCount_++)] = &member;
}

// Asks whether the member may be placed, and marks it when a carrier is unplaced. The mark is what
// carries a failure down a chain: an arm that misses takes its crank along, and the crank its rod.
// A member marked earlier is refused even if its carriers are in order.
bool tPlacementRun::CanHang(t3Dpart& member, std::initializer_list<const t3Dpart*> carriers) {
  for (const t3Dpart* carrier : carriers) {
    if (!Unplaced(carrier)) continue;
    LeaveUnplaced(member);
    return false;
  }
  return !Unplaced(&member);
}

// Runs after the last placement, since until then the marks alone keep other members away. The
// points that are not numbers are what ListUnplacedMembers then finds, and the flag tells the next
// pass to bring the members back.
void tPlacementRun::PutUnplacedNowhere() {
  constexpr double nowhere = std::numeric_limits<double>::quiet_NaN();
  for (int k = 0; k < unplacedCount_; ++k)
    unplaced_[static_cast<std::size_t>(k)]->MovePart({nowhere, nowhere, nowhere});
  if (unplacedCount_ > 0) m.MembersNowhere = true;
}

bool PointsAreNumbers(const t3Dpart& part) {
  // x - x is 0 for a number and not a number otherwise: one test at the end serves every
  // point of every member, which the phase checks at each pass.
  // A part with its own points is read straight from them.
  const auto difference = [](const t3Dpoint& p) { return (p.X - p.X) + (p.Y - p.Y) + (p.Z - p.Z); };
  // One value that is not a number survives every further addition and fails the comparison with
  // 0. An infinite coordinate fails too, as infinity less itself is not a number.
  double differences = 0.0;
  if (part.HaveLocalPoints) {
    // GetNumberPoints gives the highest index, so one is added for point 0: 3 means four points. A
    // result of -1 gives an empty range, which passes.
    const auto count = static_cast<std::size_t>(std::max(part.GetNumberPoints() + 1, 0));
    for (const t3Dpoint& p : std::span(part.CurrentPoints).first(count)) differences += difference(p);
    return differences == 0.0;
  }
  // A part without points of its own is asked for each one, over the same range, 0 to the highest
  // index inclusive.
  for (int n = 0; n <= part.GetNumberPoints(); ++n) {
    t3Dpoint p;
    part.GetPointLocation3(n, p);
    differences += difference(p);
  }
  return differences == 0.0;
}

// The part on the given side that an attachment code names. Null stands both for an unknown code
// and for a part the model lacks, and a part is returned whether or not it was placed, so callers
// must test for null and then ask CanHang.
t3Dpart* CarrierPart(tKinematicModel& m, int code, tSide side) {
  const bool right = Right(side);
  switch (code) {
    case 1: return (right ? m.pUprightR : m.pUprightL).get();
    case 2: return (right ? m.pUpperR : m.pUpperL).get();
    case 3: return (right ? m.pLowerR : m.pLowerL).get();
    case 4: return (right ? m.pPivotR : m.pPivotL).get();
    case 9: return (right ? m.pRearaxleR : m.pRearaxleL).get();
    default: return nullptr;
  }
}

// The arms come before the rockers, because the push-pull rods reach for them and CanHang must
// already know which arms failed.
void PlaceArmsAndRockers(tPlacementRun& run) {
  const TSuspensionGeometryRecord& g = run.g;
  if (g.RearAxle_Type) {
    PlaceRearAxleMembers(run);
  } else {
    PlaceAarms(run);
  }
  if (g.MemberUse.BellCrank) PlaceBellCranks(run);
  if (g.MemberUse.Monoshock) PlaceMonoshock(run);
  if (g.MemberUse.Watts) PlaceWattsLink(run);
}

// Places every member for the position just solved and returns true if there was a problem. False
// also comes back when a chassis side is missing, in which case nothing was moved.
bool PlaceDependentParts(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tProblemLog& log) {
  if (!model.pChassisR || !model.pChassisL) return false;
  // Made anew for each call, so marks from one position do not reach the next.
  tPlacementRun run{Geo, model, log};
  // This step and the next must precede all placements, which start from where the members stand.
  BringBackFromNowhere(model);
  RestoreDesignPlaces(model);
  PlaceArmsAndRockers(run);
  PlaceBars(run);
  PlaceStrutsAndShafts(run);
  PlaceBarLinks(run);
  PlaceSteeringLinks(run);
  // Must stay between the last placement and the listing, which recognises a marked member only by
  // its points.
  run.PutUnplacedNowhere();
  ListUnplacedMembers(run);
  return run.problem;
}
