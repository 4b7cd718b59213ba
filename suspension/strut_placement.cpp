// Two-point members in the attachment phase: springs, shocks and potentiometers from
// their chassis point to the member their attachment code names, the half shafts or the
// drive shaft, and the tie rods and single links of the steering and five-link corners.
// None of them is solved, so none fails of itself; one whose carrier was not placed is
// not placed either. A code the solver does not handle is shown.

#include <span>
#include <string>

#include "body/attach_sliding.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/dependent_placement.h"
#include "suspension/link_mounts.h"
#include "suspension/member_point_numbers.h"

using namespace member_points;

namespace {

constexpr int kChassisSpring = 6, kChassisShock = 7, kChassisPoten = 8, kChassisShaft = 16;
constexpr int kUprightSteer = 4, kUprightShaft = 9, kAxleShaft = 14, kTruckarmMember = 4;
constexpr int kMonoshockRight = 0, kMonoshockLeft = 1;

bool Right(tSide side) { return side == tSide::Right; }

// A spring, shock or potentiometer: its parts, points and the locals of its lower end.
struct tStrutKind {
  const char* problemText;  // for the unprogrammed-combination message
  tPartSlot tKinematicModel::*right;
  tPartSlot tKinematicModel::*left;
  int chassisLocal, upper, lower;
  int uprightLocal, armLocal, axleLocal;  // codes 1, 2 to 4, 8 and 9
  bool spring;       // only a spring: code 5 (lower A-arm to bell crank), code 9 on the truck arm
  bool onMonoshock;  // code 6
};

const tStrutKind kSpring{"Spring Right", &tKinematicModel::pSpringR, &tKinematicModel::pSpringL,
                         kChassisSpring, kSpringU, kSpringV, 13, 3, 7, true, true};
const tStrutKind kShock{"Shock Right", &tKinematicModel::pShockR, &tKinematicModel::pShockL,
                        kChassisShock, kShockUpper, kShockLower, 14, 4, 8, false, true};
const tStrutKind kPoten{"Poten Right", &tKinematicModel::pPotenR, &tKinematicModel::pPotenL,
                        kChassisPoten, kPotenUpper, kPotenLower, 15, 5, 12, false, false};

t3Dpart& Chassis(tKinematicModel& m, tSide side) { return Right(side) ? *m.pChassisR : *m.pChassisL; }

// The member from its chassis point to point `local` of `carrier`.
void Hang(tPlacementRun& run, const tStrutKind& kind, tSide side, t3Dpart* carrier, int local, int number) {
  t3Dpart* member = (run.m.*(Right(side) ? kind.right : kind.left)).get();
  if (!member || !carrier || !run.CanHang(*member, {carrier})) return;
  AttachSlidingPartEnds({Chassis(run.m, side), kind.chassisLocal, SideNumber(kind.upper, side)},
                        {*carrier, local, number}, *member);
}

// Code 7: on the rear axle's lower link from A to E, which the model has no part for.
void HangOnLink(tPlacementRun& run, const tStrutKind& kind, tSide side) {
  tKinematicModel& m = run.m;
  t3Dpart* member = (m.*(Right(side) ? kind.right : kind.left)).get();
  t3Dpart* axle = (Right(side) ? m.pRearaxleR : m.pRearaxleL).get();
  if (!member || !axle) return;
  const int u = SideNumber(kind.upper, side), a = SideNumber(kA, side);
  const tLinkMount mount = ComputeLinkFraction(run.g, u, SideNumber(kind.lower, side), a, SideNumber(kE, side));
  t3Dpart& chassis = Chassis(m, side);
  const tPartPoint upper{chassis, kind.chassisLocal, u};
  AttachSlidingPartToPoint(upper, ComputeLinkPosition({chassis, 0, a}, upper, {*axle, 0, SideNumber(kE, side)}, mount),
                           *member);
}

void PlaceStrut(tPlacementRun& run, const tStrutKind& kind, int code) {
  tKinematicModel& m = run.m;
  const TSuspensionGeometryRecord& g = run.g;
  const auto onBoth = [&](auto&& hang) {
    for (const tSide side : {tSide::Right, tSide::Left}) hang(side);
  };
  const auto lower = [&](tSide side) { return SideNumber(kind.lower, side); };
  switch (code) {
    case 1: case 2: case 3: case 4:
      onBoth([&](tSide side) {
        Hang(run, kind, side, CarrierPart(m, code, side), code == 1 ? kind.uprightLocal : kind.armLocal, lower(side));
      });
      return;
    case 5:
      if (!kind.spring) break;
      onBoth([&](tSide side) {
        t3Dpart* member = (m.*(Right(side) ? kind.right : kind.left)).get();
        t3Dpart* arm = CarrierPart(m, 3, side);
        t3Dpart* crank = CarrierPart(m, 4, side);
        if (!member || !arm || !crank || !run.CanHang(*member, {arm, crank})) return;
        AttachSlidingPartEnds({*arm, kind.armLocal, SideNumber(kSpringU, side)}, {*crank, kind.armLocal, lower(side)},
                              *member);
      });
      return;
    case 6:
      if (!kind.onMonoshock) break;
      onBoth([&](tSide side) {
        Hang(run, kind, side, m.pMonoshock.get(), Right(side) ? kMonoshockRight : kMonoshockLeft,
             SideNumber(kPivotP, side));
      });
      return;
    case 7:
      onBoth([&](tSide side) { HangOnLink(run, kind, side); });
      return;
    case 8: case 9:
      if (code == 8 && !g.Truckarm_Type) {
        platform::ShowMessage("O_RivUze  Four-Link only exists for Truck-Arm suspensions.");
        return;
      }
      onBoth([&](tSide side) { Hang(run, kind, side, CarrierPart(m, 9, side), kind.axleLocal, lower(side)); });
      // A member on the truck arm: the left one ends on the arm.
      if (g.Truckarm_Type && (code == 8 || kind.spring))
        Hang(run, kind, tSide::Left, m.pTruckarmL.get(), kTruckarmMember, lower(tSide::Left));
      return;
    default:
      if (code > 9 && kind.spring) {
        platform::ShowMessage("O_RivUze has unprogrammed Attach_Spring " + std::to_string(code));
        return;
      }
      break;
  }
  Attach_Problem(code, kind.problemText);
}

void PlaceShafts(tPlacementRun& run) {
  const TSuspensionGeometryRecord& g = run.g;
  tKinematicModel& m = run.m;
  if (g.RearAxle_Type && g.WattsPivot_Type) {
    platform::ShowMessage("O_RivUze  Can not have Driveshaft/Halfshaft with Watts-Link");
    return;
  }
  if (g.RearAxle_Type) {
    if (m.pHalfsR && m.pRearaxleR)
      AttachSlidingPartEnds({*m.pChassisR, kChassisShaft, kShaftI}, {*m.pRearaxleR, kAxleShaft, kShaftJ}, *m.pHalfsR);
    return;
  }
  for (const tSide side : {tSide::Right, tSide::Left}) {
    t3Dpart* shaft = (Right(side) ? m.pHalfsR : m.pHalfsL).get();
    t3Dpart* upright = CarrierPart(m, 1, side);
    if (!shaft || !upright) continue;
    AttachSlidingPartEnds({Chassis(m, side), kChassisShaft, SideNumber(kShaftI, side)},
                          {*upright, kUprightShaft, SideNumber(kShaftJ, side)}, *shaft);
  }
}

// One single link: links points `from` and `to` := chassis local `chassisLocal` and upright local `uprightLocal`.
struct tSingleLink {
  int from, to, chassisLocal, chassisPoint, uprightLocal, uprightPoint;
};
constexpr tSingleLink kLowerLinks[] = {{2, 3, 1, kC, 11, kSecondLower}, {8, 6, 0, kA, 0, kB}};
constexpr tSingleLink kUpperLinks[] = {{4, 5, 3, kF, 12, kSecondUpper}, {9, 7, 2, kD, 2, kE}};
// The strut's lower links, as the multi-link strut lays them out.
constexpr tSingleLink kStrutLinks[] = {{2, 3, 1, kC, 11, kSecondLower}, {4, 6, 3, kF, 0, kB}, {8, 6, 0, kA, 0, kB}};

void PlaceSingleLinks(tKinematicModel& m, tSide side, std::span<const tSingleLink> set) {
  t3Dpart* links = (Right(side) ? m.pLinksR : m.pLinksL).get();
  t3Dpart* upright = CarrierPart(m, 1, side);
  if (!links || !upright) return;
  for (const tSingleLink& l : set)
    AttachSlidingPart({Chassis(m, side), l.chassisLocal, SideNumber(l.chassisPoint, side)},
                      {*upright, l.uprightLocal, SideNumber(l.uprightPoint, side)}, *links, l.from, l.to);
}

void PlaceTieRod(tPlacementRun& run, tSide side) {
  const TSuspensionGeometryRecord& g = run.g;
  tKinematicModel& m = run.m;
  t3Dpart* links = (Right(side) ? m.pLinksR : m.pLinksL).get();
  t3Dpart* upright = CarrierPart(m, 1, side);
  if (!links || !upright) return;
  const tPartPoint end{*upright, kUprightSteer, SideNumber(kS, side)};
  if (g.DragLink_Type) {
    if (m.pDraglink)
      AttachSlidingPartEnds({*m.pDraglink, Right(side) ? 4 : 3, SideNumber(kDragTieRod, side)}, end, *links);
    return;
  }
  if (g.MacPherson_Type && g.Attach_Tierod == 3) {
    if (t3Dpart* arm = CarrierPart(m, 3, side); arm && run.CanHang(*links, {arm}))
      AttachSlidingPartEnds({*arm, 9, SideNumber(kT, side)}, end, *links);
    return;
  }
  t3Dpart* rack = (Right(side) ? m.pSteeringRackR : m.pSteeringRackL).get();
  if (rack) AttachSlidingPartEnds({*rack, 0, SideNumber(kT, side)}, end, *links);
  if (g.MultiLinkStrut_Type) PlaceSingleLinks(m, side, kStrutLinks);
}

}  // namespace

void PlaceStrutsAndShafts(tPlacementRun& run) {
  const TSuspensionGeometryRecord& g = run.g;
  const tMemberUse& use = g.MemberUse;
  if (use.Spring) PlaceStrut(run, kSpring, g.Attach_Spring);
  if (use.Shock) PlaceStrut(run, kShock, g.Attach_Shock);
  if (use.Poten) PlaceStrut(run, kPoten, g.Attach_Poten);
  if (use.Halfshaft) PlaceShafts(run);
}

void PlaceSteeringLinks(tPlacementRun& run) {
  const TSuspensionGeometryRecord& g = run.g;
  if (!g.MemberUse.Links || g.RearAxle_Type) return;
  PlaceTieRod(run, tSide::Right);
  PlaceTieRod(run, tSide::Left);
  if (!g.FiveLink_Type) return;
  for (const tSide side : {tSide::Right, tSide::Left}) {
    if (!g.FiveLinkLower_Type) PlaceSingleLinks(run.m, side, kLowerLinks);
    if (!g.FiveLinkUpper_Type) PlaceSingleLinks(run.m, side, kUpperLinks);
  }
}
