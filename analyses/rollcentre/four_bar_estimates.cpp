// The first-order estimates of a four-bar: how far each link turns and each point moves
// for the movement, about the instant centre (option 0) or the inverse centre (option 1),
// beside the actual values of the altered position when there is one. A value whose step
// does not run (another option, a failed guard, no altered position) keeps the one it had.

#include <cmath>

#include "analyses/rollcentre/four_bar_theory.h"
#include "analyses/rollcentre/four_bar_values.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "platform/messages.h"

using namespace four_bar_values;

namespace {

// The point turned about the centre in the front view by minus the turn in degrees.
t3Dpoint TurnedBack(const t3Dpoint& point, const t3Dpoint& centre, double turnDeg) {
  const double r = tFourBarTheory::DistanceYZ(centre, point);
  return tFourBarTheory::RotatePointYZ(point, centre, r, -Rad(turnDeg));
}

// The point moved S across the link from the base point: (dy, dz) = point - base; the
// sign says which way (+1 for the moving link, -1 for the base link).
t3Dpoint PerpendicularPoint(const t3Dpoint& point, const t3Dpoint& base, double S, double sign) {
  const double dy = point.Y - base.Y, dz = point.Z - base.Z;
  t3Dpoint out = point;
  out.Y = Sum(point.Y, Prod(sign, Quot(Prod(S, dz), dy)));
  out.Z = Sum(point.Z, Quot(Prod(S, dy), dz));
  return out;
}

}  // namespace

void tFourBarTheory::Calculate4barEstimates() {
  Trace("O_4barTheoryUnit  Calculate4barEstimates");
  const bool option0 = InsCenOption == kAboutInstantCentre, option1 = InsCenOption == kAboutInverseCentre;
  const bool eitherOption = option0 || option1;
  const t3Dpoint& C = option1 ? InvCen : InsCen;
  const t3Dpoint& CA = option1 ? InvCenA : InsCenA;

  // 1. Front-view link lengths.
  if (option0) {
    LinkOneYZ = DistanceYZ(BaseOne, MoveOne);
    LinkTwoYZ = DistanceYZ(BaseTwo, MoveTwo);
  } else if (option1) {
    LinkOneYZ = DistanceYZ(BaseOne, BaseTwo);
    LinkTwoYZ = DistanceYZ(MoveOne, MoveTwo);
  }
  // 2, 3. The added moving point about the centre.
  if (eitherOption) {
    CenToMoveAdd = DistanceYZ(C, MoveAdd);
    MoveAddSlope = Quot(C.Z - MoveAdd.Z, std::fabs(C.Y - MoveAdd.Y));
  }
  MoveAddArc = Prod(NoValue(MoveAddSlope) ? kNoFourBarValue : std::sqrt(MoveAddSlope * MoveAddSlope + 1.0), Movement);
  // 4. The travels of the altered position.
  if (HaveAlter) {
    MoveAddTravel = DistanceYZ(MoveAdd, MoveAddA);
    CentreTurn = ArcSin(Quot(MoveAddTravel, CenToMoveAdd));
    if (option0) {
      LinkOneTravel = DistanceYZ(MoveOne, MoveOneA);
      GeoMath::PointToLineDistance(BaseOne, MoveOne, BaseTwo, FootOnLinkOne);
      PerpToLinkOne = DistanceYZ(BaseTwo, FootOnLinkOne);
      GeoMath::PointToLineDistance(BaseOneA, MoveOneA, BaseTwoA, FootOnLinkOneA);
      PerpToLinkOneA = DistanceYZ(BaseTwoA, FootOnLinkOneA);
    } else if (option1) {
      LinkOneTravel = DistanceYZ(BaseTwo, BaseTwoA);
      GeoMath::PointToLineDistance(BaseOne, BaseTwo, MoveOne, FootOnLinkOne);
      PerpToLinkOne = DistanceYZ(MoveOne, FootOnLinkOne);
      GeoMath::PointToLineDistance(BaseOneA, BaseTwoA, MoveOneA, FootOnLinkOneA);
      PerpToLinkOneA = DistanceYZ(MoveOneA, FootOnLinkOneA);
    }
    if (eitherOption) {
      if (Movement < 0.0) LinkOneTravel = -LinkOneTravel;
      LinkOneTurn = ArcSin(Quot(LinkOneTravel, LinkOneYZ));
      LinkOneTurnDeg = Deg(LinkOneTurn);
    }
  }
  // 5. Distances from the centre.
  if (eitherOption) {
    CenToLinkOne = DistanceYZ(C, option0 ? MoveOne : BaseTwo);
    CenToBaseOne = DistanceYZ(C, BaseOne);
    CenToExtraTwo = DistanceYZ(C, ExtraTwo);
  }
  // 6. Link one by the ratio of its distance to the centre.
  RatioOne = Quot(CenToLinkOne, CenToMoveAdd);
  EstLinkOneTravel = Prod(Movement, RatioOne);
  EstLinkOneTurnDeg = Deg(ArcSin(Quot(EstLinkOneTravel, LinkOneYZ)));
  // 7. The ratios of the linkage.
  if (option0) {
    CenToMoveTwo = DistanceYZ(InsCen, MoveTwo);
    CenToSecond = DistanceYZ(InsCen, BaseTwo);
    if (DistBase > 0.0) {
      LinkRatio = Quot(RatioOne, DistOne);
      LinkAngle = YAngle(MoveTwo.Y - BaseTwo.Y, MoveTwo.Z - BaseTwo.Z) - YAngle(MoveOne.Y - BaseOne.Y, MoveOne.Z - BaseOne.Z);
      LinkAngleA = YAngle(MoveTwoA.Y - BaseTwoA.Y, MoveTwoA.Z - BaseTwoA.Z) -
                   YAngle(MoveOneA.Y - BaseOneA.Y, MoveOneA.Z - BaseOneA.Z);
    }
    RatioLength = DistBase;
    RatioCentreDist = DistanceYZ(InvCen, BaseTwo);
  } else if (option1) {
    CenToMoveTwo = DistanceYZ(InvCen, MoveTwo);
    CenToSecond = DistanceYZ(InvCen, BaseOne);
    if (DistOne > 0.0) LinkRatio = Quot(RatioOne, DistBase);
    RatioLength = DistOne;
    RatioCentreDist = DistanceYZ(InsCen, MoveOne);
  }
  if (eitherOption) {
    if (IC_to_Base2 > 0.0) CentreRatio = Quot(RatioLength, RatioCentreDist);
    BaseRatio = Quot(RatioLength, LinkOneYZ);
    RatioProduct = Prod(Prod(BaseRatio, CentreRatio), LinkRatio);
    AngleProduct = Prod(RatioProduct, option0 ? LinkAngle : InvCenAngle);
  }
  // 8, 9. Link two.
  RatioTwo = Quot(CenToMoveTwo, CenToMoveAdd);
  EstLinkTwoTravel = Prod(Movement, RatioTwo);
  if (HaveAlter) {
    LinkTwoTravel = DistanceYZ(MoveTwo, MoveTwoA);
    if (Movement < 0.0) LinkTwoTravel = -LinkTwoTravel;
    LinkTwoTurn = ArcSin(Quot(LinkTwoTravel, LinkTwoYZ));
  }
  // 10. How far the far point of link one turns.
  const double S = Prod(Prod(Movement, RatioOne), BaseRatio);
  if (option0) {
    if (DistBase > 0.0) {
      TurnedBaseTwo = TurnedBack(BaseTwo, BaseOne, LinkOneTurnDeg);
      EstChord = DistanceYZ(BaseTwo, TurnedBaseTwo);
      EstArc = Prod(EstLinkOneTravel, BaseRatio);
      EstPerpPoint = PerpendicularPoint(BaseTwo, BaseOne, S, -1.0);
    } else {
      platform::ShowMessage("ERROR DistBase is " + ResultText10(DistBase) + platform::kLineBreak + "InsCenOption " +
                                std::to_string(InsCenOption) + platform::kLineBreak +
                                "O_4barTheoryUnit  Calculate4barEstimates",
                            platform::MessageKind::Error);
    }
  } else if (option1) {
    if (DistOne > 0.0) {
      TurnedMoveOne = TurnedBack(MoveOne, BaseOne, LinkOneTurnDeg);
      EstChord = DistanceYZ(MoveOne, TurnedMoveOne);
      EstArc = Prod(EstLinkOneTravel, BaseRatio);
      EstPerpPoint = PerpendicularPoint(MoveOne, BaseOne, S, 1.0);
      LinkAngle = YAngle(MoveTwo.Y - MoveOne.Y, MoveTwo.Z - MoveOne.Z) - YAngle(BaseTwo.Y - BaseOne.Y, BaseTwo.Z - BaseOne.Z);
      LinkAngleA = YAngle(MoveTwoA.Y - MoveOneA.Y, MoveTwoA.Z - MoveOneA.Z) -
                   YAngle(BaseTwoA.Y - BaseOneA.Y, BaseTwoA.Z - BaseOneA.Z);
    } else {
      platform::ShowMessage("ERROR DistOne is " + ResultText10(DistOne) + platform::kLineBreak + "InsCenOption " +
                                std::to_string(InsCenOption) + platform::kLineBreak +
                                "O_4barTheoryUnit  Calculate4barEstimates",
                            platform::MessageKind::Error);
    }
  }
  // 11. The angle across which the auxiliary line's length changes.
  if (option0) CrossAngle = ZAngle(InvCen.Y - BaseTwo.Y, InvCen.Z - BaseTwo.Z);
  else if (option1) CrossAngle = ZAngle(InsCen.Y - MoveOne.Y, InsCen.Z - MoveOne.Z);
  CrossSin = std::sin(CrossAngle);
  CrossCos = std::cos(CrossAngle);
  // 12. The centre distances of the altered position and their rates.
  if (HaveAlter && eitherOption) {
    CenAToMoveAddA = DistanceYZ(CA, MoveAddA);
    CenAToLinkOneA = DistanceYZ(CA, option0 ? MoveOneA : BaseTwoA);
    CenAToBaseOneA = DistanceYZ(CA, BaseOneA);
    CenAToMoveTwoA = DistanceYZ(CA, MoveTwoA);
    CenAToSecondA = DistanceYZ(CA, option0 ? BaseTwoA : BaseOneA);
    dCenToMoveAdd = CenAToMoveAddA - CenToMoveAdd;
    dCenToLinkOne = CenAToLinkOneA - CenToLinkOne;
    dCenToBaseOne = CenAToBaseOneA - CenToBaseOne;
    dCenToMoveTwo = CenAToMoveTwoA - CenToMoveTwo;
    dCenToSecond = CenAToSecondA - CenToSecond;
    RateCenToMoveAdd = Quot(dCenToMoveAdd, Movement);
    RateCenToLinkOne = Quot(dCenToLinkOne, Movement);
    RateCenToBaseOne = Quot(dCenToBaseOne, Movement);
    RateCenToMoveTwo = Quot(dCenToMoveTwo, Movement);
    RateCenToSecond = Quot(dCenToSecond, Movement);
    CentreShift = DistanceYZ(C, CA);
  }
  // 13. The rate of change of the auxiliary line's length with the movement.
  EstDerivRate = Quot(Quot(EstArc, Movement), RatioCentreDist);
  EstDeriv1 = -CrossCos;
  EstDeriv2 = Quot(Prod(CrossSin, CenToExtraTwo), DistExtra);
  EstDeriv3 = Prod(EstDerivRate, DistExtra);
  EstDeriv4 = Quot(Prod(EstDerivRate, CenToBaseOne * CenToBaseOne), DistExtra);
  EstDeriv = Sum(Sum(EstDeriv1, EstDeriv2), Sum(EstDeriv3, EstDeriv4));
}
