// Anti-roll bars in the attachment phase: the U-bar arms or the T-bar with the third
// springs that act on them, and later the bars' drop (shadow) links, the cross tie
// between the bell cranks and the third spring of a monoshock.

#include <initializer_list>
#include <string>

#include "body/attach_bell_crank.h"
#include "body/attach_monoshock.h"
#include "body/attach_rotate.h"
#include "body/attach_sliding.h"
#include "body/attach_tbar.h"
#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "jigs/attach_bell_crank_jig.h"
#include "platform/messages.h"
#include "suspension/dependent_placement.h"
#include "suspension/link_mounts.h"
#include "suspension/member_point_numbers.h"
#include "suspension/problem_list.h"

using namespace member_points;

namespace {

// Local points of the chassis halves and of the bar's carriers.
constexpr int kChassisBarX = 13, kChassisBarY = 14, kChassisBarZ = 15, kChassisThird = 19;
// These are local indexes within each part; the kBar and kThird numbers passed beside them
// identify points in the geometry record, so the two sets must not be interchanged.
constexpr int kBarOnUpright = 16, kBarOnArm = 6, kBarOnAxle = 13, kBarThird = 4, kTbarThird = 9, kTbarTarget = 6;
constexpr int kCrankCross = 7, kMonoshockThird = 6;
constexpr int kJigFailureCode = 16;

bool Right(tSide side) { return side == tSide::Right; }

// The local point of the bar's attach point R on the carrier the code names.
int BarCarrierPoint(int code) {
  // Codes 2, 3 and 4 share the default point. An unknown code would land there too, so callers
  // check the code first.
  switch (code) {
    case 1: return kBarOnUpright;
    case 9: return kBarOnAxle;
    default: return kBarOnArm;
  }
}

bool BarCodeKnown(int code) { return (code >= 1 && code <= 4) || code == 9; }

// Raises the side's error code but never lowers it: a code of 3 becomes 16 with the new message,
// while 16 or more keeps its own code and message.
void RaiseJigFailure(TSuspensionGeometryRecord& g, tSide side) {
  int& code = Right(side) ? g.ErrorCodeRight : g.ErrorCodeLeft;
  if (code >= kJigFailureCode) return;
  code = kJigFailureCode;
  (Right(side) ? g.ErrorMessageRight : g.ErrorMessageLeft) = Right(side) ? "Swaybar Right failure" : "Swaybar Left failure";
}

// The listing lines of some local points of a part, each ending in a line break.
std::string PointLines(const t3Dpart& part, std::initializer_list<int> locals) {
  std::string text;
  for (const int n : locals) {
    std::string line;
    part.GetPointLine(n, line);
    text += line + platform::kLineBreak;
  }
  return text;
}

// The working of a right bar arm on a bell crank, shown when attachments are traced.
struct tBarTrace {
  // The arm is held by reference, so each trace step lists its points as they stand at that
  // moment, after whatever attachment has just run.
  bool on;
  const t3Dpart& arm;
  void Before() const {
    if (on) platform::ShowMessage("O_RivUze  pointAAA  about to AttachBellCrank: Right");
  }
  void Attached(const t3Dpart& crank, const tCrankLengths& l) const {
    if (!on) return;
    platform::ShowMessage("O_RivUze  pointBBB  finished AttachBellCrank  pAntirollR" + std::string(platform::kLineBreak) +
                          PointLines(arm, {0, 1, 2, 3}) + PointLines(crank, {6}) + "Distances " +
                          RealToText10(l.Lng1) + "  " + RealToText10(l.Lng2) + "  " + RealToText10(l.Lng3));
    platform::ShowMessage("O_RivUze  pointCCC  about to AttachRotatePart: Right");
  }
  void Turned() const {
    if (on)
      platform::ShowMessage("O_RivUze  pointDDD  finished AttachRotatePart: Right" +
                            std::string(platform::kLineBreak) + PointLines(arm, {0, 1, 2, 3}));
  }
};

// Places one arm in two stages: an attachment about the chassis axis through the bar's X and Y
// points, then a rotation that brings it to the carrier. The carrier, its local point and the
// method all follow from Attach_Swaybar, which the caller has already checked.
void PlaceUbarArm(tPlacementRun& run, tSide side) {
  TSuspensionGeometryRecord& g = run.g;
  tKinematicModel& m = run.m;
  const int code = g.Attach_Swaybar;
  t3Dpart* target = CarrierPart(m, code, side);
  t3Dpart* arm = (Right(side) ? m.pAntirollR : m.pAntirollL).get();
  // A missing part, or a refusal by CanHang, leaves this arm alone without a message here; the
  // other side is still tried.
  if (!target || !arm || !run.CanHang(*arm, {target})) return;
  const int x = SideNumber(kBarX, side), y = SideNumber(kBarY, side), z = SideNumber(kBarZ, side);
  const int r = SideNumber(kBarR, side);
  // Lengths come from the design record, all measured to the bar's Z point: from X, from Y and
  // from the rod end R. The third is used again by the jig and by the rotation below.
  const tCrankLengths lengths{DistanceBetweenPoints(g, x, z), DistanceBetweenPoints(g, y, z),
                              DistanceBetweenPoints(g, r, z)};
  // Both chassis halves must exist before bars are placed, since they are dereferenced without a
  // test.
  const tPivotAxis axis{Right(side) ? *m.pChassisR : *m.pChassisL, kChassisBarX, kChassisBarY, x, y};
  const tPartPoint attach{*target, BarCarrierPoint(code), r};
  const std::string name = Right(side) ? "Right" : "Left";
  const std::string bar = "Ubar_" + std::to_string(code) + (Right(side) ? "R" : "L");
  std::string text = "O_RivUze  Anti-roll bar " + name;
  // Codes 2 and 3 use the jig with the design position of the rod end; codes 1, 4 and 9 use the
  // three lengths.
  const bool onJig = code == 2 || code == 3;
  const tBarTrace trace{DisplayOptions.TraceARP && code == 4 && Right(side), *arm};
  trace.Before();
  bool failed = false;
  if (onJig) {
    // The left design point as it lies on the car, not as the record stores it.
    const tGeoPoint& stored = g.Points[static_cast<std::size_t>(r)];
    const t3Dpoint design{stored.X, stored.Y, stored.Z, r};
    t3Dpoint rodEnd;
    failed = AttachBellCrankJig(axis, attach, *arm, lengths.Lng3, Right(side) ? design : MirrorPoint(design), bar,
                                rodEnd, text);
  } else {
    failed = AttachBellCrank(axis, attach, *arm, lengths, bar, text);
    trace.Attached(*target, lengths);
  }
  // A failure is recorded but does not end the routine, so the rotation below still runs. Only the
  // jig method also raises the side's error code.
  if (failed) {
    run.Failed(*arm, "ERROR O_RIVUZE with AttachBellCrank doing Antiroll Bar " + name,
               Right(side) ? "pAntirollR " : "pAntirollL ", text);
    if (onJig) RaiseJigFailure(g, side);
  }
  // With this option on, the arm stays as the first stage left it; the trace is still completed.
  if (DisplayOptions.SystemAttachRotate) {
    trace.Turned();
    return;
  }
  const char* description = !Right(side)             ? "O_RivUze  Anti-Roll Bar  Left side"
                            : code == 1 || code == 2 ? "O_RivUze  Anti-roll bar  Right side"
                                                     : "O_RivUze  Anti-Roll Bar  Right side";
  std::string miss;
  AttachRotatePart(axis, {*target, -1, attach.N, -1, r, lengths.Lng3}, *arm, description, miss);
  trace.Turned();
}

void PlaceTbar(tPlacementRun& run) {
  TSuspensionGeometryRecord& g = run.g;
  tKinematicModel& m = run.m;
  const int code = g.Attach_Swaybar;
  // Codes 1 and 9 are valid for a U-bar but stop here for a T-bar, with a message and nothing
  // placed.
  if (code < 2 || code > 4) {
    platform::ShowMessage("O_RivUze  pTbar with Attach_Swaybar=" + std::to_string(code) + " is NYI");
    return;
  }
  t3Dpart* right = CarrierPart(m, code, tSide::Right);
  t3Dpart* left = CarrierPart(m, code, tSide::Left);
  // One T-bar spans the car, so it needs both carriers at once, unlike the U-bar arms, which are
  // placed side by side independently.
  if (!right || !left || !m.pTbar || !run.CanHang(*m.pTbar, {right, left})) return;
  // The arm length from R to Z is measured separately for each side, so an asymmetric record keeps
  // its two lengths.
  const tTbarMounts mounts{*m.pChassisR,
                           *m.pChassisL,
                           kChassisBarX,
                           kChassisBarY,
                           kChassisThird,
                           *right,
                           *left,
                           kTbarTarget,
                           g.TbarHalfWidth,
                           DistanceBetweenPoints(g, kBarR, kBarZ),
                           DistanceBetweenPoints(g, SideNumber(kBarR, tSide::Left), SideNumber(kBarZ, tSide::Left))};
  AttachTbar(mounts, *m.pTbar);
}

// A third spring from the chassis to a bar or rocker; its base is the bar's mid-point
// on the chassis, or its own chassis point where the chassis carries no bar.
void PlaceThirdSpring(tPlacementRun& run, t3Dpart& chassis, tSide side, const tPartPoint& target, t3Dpart& spring) {
  if (!run.CanHang(spring, {&target.Part})) return;
  const int third = SideNumber(kThirdChassis, side), mid = SideNumber(kBarY, side);
  // The chassis carries a bar when its local point 14 holds this side's bar Y number. Otherwise
  // the spring's own chassis point serves as both mount and base.
  const bool haveBase = chassis.GetPointID(kChassisBarY) == mid;
  AttachThirdSpring({chassis, kChassisThird, third}, {chassis, haveBase ? kChassisBarY : kChassisThird,
                                                      haveBase ? mid : third},
                    target, spring);
}

}  // namespace

// Bars go in before the third springs because the springs take the placed bars as their targets.
// Without a sway bar nothing is done here, third springs included.
void PlaceBars(tPlacementRun& run) {
  TSuspensionGeometryRecord& g = run.g;
  tKinematicModel& m = run.m;
  const tMemberUse& use = g.MemberUse;
  if (!use.Swaybar) return;
  const int code = g.Attach_Swaybar;
  // An unknown code marks the run as having a problem but does not leave the routine; the U-bar
  // and T-bar branches below each refuse it themselves.
  if (!BarCodeKnown(code)) {
    run.problem = true;
    // The number is cut to six characters, so 1234567 would be listed as 123456.
    run.log.AddProblem("O_RIVUZE  Attach_Swaybar is " + std::to_string(code).substr(0, 6));
    run.log.AddProblem("          Has this been Implemented?");
  }
  if (use.Ubar) {
    if (!BarCodeKnown(code)) {
      Attach_Problem(code, "Swaybar");
    } else {
      PlaceUbarArm(run, tSide::Right);
      PlaceUbarArm(run, tSide::Left);
    }
  }
  if (use.Tbar) PlaceTbar(run);
  if (!use.ThirdSpring) return;
  // The pair is placed only if both arms and both springs exist; one missing part leaves out both
  // sides.
  if (use.Ubar && m.pAntirollR && m.pAntirollL && m.pThirdR && m.pThirdL) {
    PlaceThirdSpring(run, *m.pChassisR, tSide::Right, {*m.pAntirollR, kBarThird, kThirdOnBar}, *m.pThirdR);
    PlaceThirdSpring(run, *m.pChassisL, tSide::Left, {*m.pAntirollL, kBarThird, SideNumber(kThirdOnBar, tSide::Left)},
                     *m.pThirdL);
  }
  if (use.Tbar && m.pTbar && m.pThirdT)
    PlaceThirdSpring(run, *m.pChassisR, tSide::Right, {*m.pTbar, kTbarThird, kThirdOnBar}, *m.pThirdT);
}

// Each drop link runs from the chassis point at the bar's Z to the carrier's attach point. Neither
// end is read from the bar arm, but the carriers must already be in position.
void PlaceBarLinks(tPlacementRun& run) {
  TSuspensionGeometryRecord& g = run.g;
  tKinematicModel& m = run.m;
  const tMemberUse& use = g.MemberUse;
  if (use.Swaybar) {
    for (const tSide side : {tSide::Right, tSide::Left}) {
      // An unknown code gives no carrier and so skips the link quietly, which also keeps
      // BarCarrierPoint from falling back to its default.
      t3Dpart* carrier = BarCodeKnown(g.Attach_Swaybar) ? CarrierPart(m, g.Attach_Swaybar, side) : nullptr;
      t3Dpart* link = (Right(side) ? m.pARBshadowR : m.pARBshadowL).get();
      if (!carrier || !link || !run.CanHang(*link, {carrier})) continue;
      AttachSlidingPartEnds({Right(side) ? *m.pChassisR : *m.pChassisL, kChassisBarZ, SideNumber(kBarZ, side)},
                            {*carrier, BarCarrierPoint(g.Attach_Swaybar), SideNumber(kBarR, side)}, *link);
    }
  }
  // The cross tie does not depend on a sway bar being in use. It needs both bell cranks, since
  // each supplies one end.
  if (use.CrossRocker && m.pCross && m.pPivotR && m.pPivotL &&
      run.CanHang(*m.pCross, {m.pPivotR.get(), m.pPivotL.get()}))
    AttachSlidingPartEnds({*m.pPivotR, kCrankCross, kThirdOnBar},
                          {*m.pPivotL, kCrankCross, SideNumber(kThirdOnBar, tSide::Left)}, *m.pCross);
  // This is the same spring part that the T-bar case uses, here hung on the monoshock. It is gated
  // by Want_Third_Spring rather than by the ThirdSpring flag, and is based on the right chassis
  // half.
  if (use.Monoshock && g.Want_Third_Spring && m.pMonoshock && m.pThirdT)
    PlaceThirdSpring(run, *m.pChassisR, tSide::Right, {*m.pMonoshock, kMonoshockThird, kThirdOnBar}, *m.pThirdT);
}
