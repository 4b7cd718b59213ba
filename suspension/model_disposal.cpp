/*
 * Takes down a prepared model in a fixed order: listings are saved, solvers and corners released,
 * the expected parts checked, and only then is the model dropped. The checks follow the options
 * and the member-use flags stored at preparation, so they match the model only while those options
 * are unchanged. A missing part is reported and the disposal goes on. The corners hold plain
 * pointers into the model, which are cleared before the record gives up its share of it.
 */
#include "suspension/model_disposal.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/corner_model.h"
#include "suspension/rotate_arm.h"
#include "suspension/solver_hooks.h"
#include "suspension/solver_model.h"

namespace {

using tSlot = tPartSlot tKinematicModel::*;

// The slots the options say the model holds, each checked once: a rod or third spring
// that two member groups share is checked by the first.
class tPresenceCheck {
public:
  // Keeps a reference, so the check must not outlive the model; DisposeGeometry ends its scope
  // before the model is reset.
  explicit tPresenceCheck(const tKinematicModel& model) : model_(model) {}

  void Expect(tSlot slot, const char* name) {
    // Slots are compared as member pointers, so the same slot is recognised under a different
    // display name. The first caller's name is the one shown.
    if (std::find(checked_.begin(), checked_.end(), slot) != checked_.end()) return;
    // Noted before the test, so a missing slot is also reported just once: with a bell crank and a
    // Watt's linkage, an empty pRodR gives one message, not two.
    checked_.push_back(slot);
    if (!(model_.*slot))
      platform::ShowMessage("O_RivUze  pointer is nil \"" + std::string(name) + "\"");
  }
  void ExpectAll(std::initializer_list<std::pair<tSlot, const char*>> slots) {
    for (const auto& [slot, name] : slots) Expect(slot, name);
  }

private:
  const tKinematicModel& model_;
  std::vector<tSlot> checked_;
};

using M = tKinematicModel;

// Covers the slots of the static vehicle and the display parts, whose conditions run parallel to
// those of the moving parts. A part added under a new option needs its line here and in
// CheckMovingParts.
void CheckDisplayAndStaticParts(tPresenceCheck& check, const TSuspensionGeometryRecord& g) {
  const tMemberUse& use = g.MemberUse;
  check.ExpectAll({{&M::pKingpinR, "pKingpinR"}, {&M::pICright, "pICright"}, {&M::pCRright, "pCRright"},
                   {&M::pSVSAright, "pSVSAright"}, {&M::pKingpinL, "pKingpinL"}, {&M::pICleft, "pICleft"},
                   {&M::pCRleft, "pCRleft"}, {&M::pSVSAleft, "pSVSAleft"}, {&M::pRollCtr, "pRollCtr"},
                   {&M::pAckermann, "pAckermann"}});
  check.ExpectAll({{&M::pOriginX, "pOriginX"}, {&M::pChassisRx, "pChassisRx"}, {&M::pChassisLx, "pChassisLx"},
                   {&M::pSteeringRackRx, "pSteeringRackRx"}, {&M::pSteeringRackLx, "pSteeringRackLx"}});
  // The axle and the independent corner exclude each other, so only one family of slots is
  // expected; the other is left empty and is not reported.
  if (g.RearAxle_Type) {
    check.ExpectAll({{&M::pRearaxleRx, "pRearaxleRx"}, {&M::pRearaxleLx, "pRearaxleLx"}});
    if (!g.NoLateral_Type) {
      check.Expect(&M::pPanhardX, "pPanhardX");
      if (g.BendAxle_Type) check.Expect(&M::pPanBendX, "pPanBendX");
    }
    if (g.Truckarm_Type) check.ExpectAll({{&M::pTruckarmRx, "pTruckarmRx"}, {&M::pTruckarmLx, "pTruckarmLx"}});
    if (g.SolidAxle_Steer)
      check.ExpectAll({{&M::pSolidUprightRx, "pSolidUprightRx"}, {&M::pSolidUprightLx, "pSolidUprightLx"}});
  } else {
    check.ExpectAll({{&M::pUprightRx, "pUprightRx"}, {&M::pUprightLx, "pUprightLx"}, {&M::pUpperRx, "pUpperRx"},
                     {&M::pUpperLx, "pUpperLx"}, {&M::pLowerRx, "pLowerRx"}, {&M::pLowerLx, "pLowerLx"}});
    if (g.DragLink_Type) check.Expect(&M::pDraglinkX, "pDraglinkX");
  }
  if (use.BellCrank) check.ExpectAll({{&M::pPivotRx, "pPivotRx"}, {&M::pPivotLx, "pPivotLx"}});
  if (use.Watts) check.Expect(&M::pWattsX, "pWattsX");
  if (use.Swaybar) {
    if (use.Ubar) check.ExpectAll({{&M::pAntirollRx, "pAntirollRx"}, {&M::pAntirollLx, "pAntirollLx"}});
    if (use.Tbar) check.Expect(&M::pTbarX, "pTbarX");
    if (use.ThirdSpring)
      check.ExpectAll({{&M::pThirdRx, "pThirdRx"}, {&M::pThirdLx, "pThirdLx"}, {&M::pThirdTx, "pThirdTx"}});
  }
  if (use.Monoshock) {
    check.Expect(&M::pMonoshockX, "pMonoshockX");
    // A swaybar with third springs has already checked this slot; the repeat matters when the
    // monoshock stands alone.
    if (use.ThirdSpring) check.Expect(&M::pThirdTx, "pThirdTx");
  }
}

// Mirrors the conditions under which MakeBaseAndCorners and MakeMembers fill the slots. If the two
// drift apart, disposal shows messages for parts that were never made, or stays silent about lost
// ones.
void CheckMovingParts(tPresenceCheck& check, const TSuspensionGeometryRecord& g) {
  const tMemberUse& use = g.MemberUse;
  check.ExpectAll({{&M::pOrigin, "Origin"}, {&M::pChassisR, "ChassisR"}, {&M::pChassisL, "ChassisL"},
                   {&M::pSteeringRackR, "SteeringRackR"}, {&M::pSteeringRackL, "SteeringRackL"}});
  if (g.RearAxle_Type) {
    check.ExpectAll({{&M::pRearaxleR, "pRearaxleR"}, {&M::pRearaxleL, "pRearaxleL"}});
    if (!g.NoLateral_Type) {
      check.Expect(&M::pPanhard, "pPanhard");
      if (g.BendAxle_Type) check.Expect(&M::pPanBend, "pPanBend");
    }
    if (g.Truckarm_Type) check.ExpectAll({{&M::pTruckarmR, "pTruckarmR"}, {&M::pTruckarmL, "pTruckarmL"}});
    if (g.SolidAxle_Steer)
      check.ExpectAll({{&M::pSolidUprightR, "pSolidUprightR"}, {&M::pSolidUprightL, "pSolidUprightL"}});
  } else {
    check.ExpectAll({{&M::pUprightR, "UprightR"}, {&M::pUprightL, "UprightL"}, {&M::pSteerR, "SteerR"},
                     {&M::pSteerL, "SteerL"}, {&M::pUpperR, "UpperR"}, {&M::pUpperL, "UpperL"},
                     {&M::pLowerR, "LowerR"}, {&M::pLowerL, "LowerL"}});
    if (g.DragLink_Type) check.Expect(&M::pDraglink, "Draglink");
  }
  if (use.Spring) check.ExpectAll({{&M::pSpringR, "SpringR"}, {&M::pSpringL, "SpringL"}});
  if (use.Shock) check.ExpectAll({{&M::pShockR, "ShockR"}, {&M::pShockL, "ShockL"}});
  if (use.Poten) check.ExpectAll({{&M::pPotenR, "PotenR"}, {&M::pPotenL, "PotenL"}});
  if (use.BellCrank)
    check.ExpectAll({{&M::pPivotR, "PivotR"}, {&M::pPivotL, "PivotL"}, {&M::pRodR, "RodR"}, {&M::pRodL, "RodL"}});
  if (use.CrossRocker) check.Expect(&M::pCross, "Cross");
  if (use.Watts) check.ExpectAll({{&M::pWatts, "Watts"}, {&M::pRodR, "RodR"}, {&M::pRodL, "RodL"}});
  if (use.Halfshaft) {
    check.Expect(&M::pHalfsR, "HalfsR");
    // A rear axle has a single halfshaft, kept in the right slot, so an empty left slot is correct
    // there.
    if (!g.RearAxle_Type) check.Expect(&M::pHalfsL, "HalfsL");
  }
  if (use.Links) check.ExpectAll({{&M::pLinksR, "LinksR"}, {&M::pLinksL, "LinksL"}});
  if (use.Tubes) check.ExpectAll({{&M::pTubesR, "TubesR"}, {&M::pTubesL, "TubesL"}});
  if (use.Swaybar) {
    if (use.Ubar) check.ExpectAll({{&M::pAntirollR, "AntirollR"}, {&M::pAntirollL, "AntirollL"}});
    if (use.Tbar) check.Expect(&M::pTbar, "Tbar");
    // The shadow struts belong to the swaybar as such and are expected for a U-bar and a T-bar
    // alike.
    check.ExpectAll({{&M::pARBshadowR, "ARBshadowR"}, {&M::pARBshadowL, "ARBshadowL"}});
  }
  if (use.Monoshock) {
    check.ExpectAll({{&M::pMonoshock, "Monoshock"}, {&M::pRodR, "RodR"}, {&M::pRodL, "RodL"}});
    if (use.ThirdSpring) check.Expect(&M::pThirdT, "pThirdT");
  }
  if (use.Swaybar && use.ThirdSpring)
    check.ExpectAll({{&M::pThirdR, "ThirdR"}, {&M::pThirdL, "ThirdL"}, {&M::pThirdT, "ThirdT"}});
}

void ReleaseSolvers(TSuspensionGeometryRecord& g) {
  // An axle is solved as one unit, so the corner solvers and rotate arms are not touched on this
  // path.
  if (g.RearAxle_Type) {
    g.tSolverRearaxle.CopyListing(g.tListResults);
    g.tSolverRearaxle.Done();
    return;
  }
  // Asked once, before any solver is released, so the copy and the release of the drag link solver
  // follow the same answer.
  const bool dragLink = HasDragLinkSolver(g);
  // All listings are copied before the first Done, in the order right, left, drag link, which is
  // the order they take in the record's text.
  g.tSolverRight.CopyListing(g.tListResults);
  g.tSolverLeft.CopyListing(g.tListResults);
  if (dragLink) g.tSolverDraglink.CopyListing(g.tListResults);
  g.tSolverRight.Done();
  g.tSolverLeft.Done();
  // The tie rod's attachment selects which pair of rotate arms is in use: 2 releases arms 2 and 3,
  // 3 releases arms 0 and 1, and other values release none.
  if (g.Attach_Tierod == 2) Done(g.RotateArms[2]), Done(g.RotateArms[3]);
  if (g.Attach_Tierod == 3) Done(g.RotateArms[0]), Done(g.RotateArms[1]);
  if (dragLink) g.tSolverDraglink.Done();
}

}  // namespace

void DisposeGeometry(TSuspensionGeometryRecord& Geo) {
  auto& g = Geo;
  Trace("O_RIVUZE  DisposeGeometry  start");
  ReleaseSolvers(g);
  // The corners' listings follow the solvers' in the results text, and must be taken before the
  // corners are released below.
  CopyListings(g.tSuspenRight, g.tListResults, g.tListProcess);
  CopyListings(g.tSuspenLeft, g.tListResults, g.tListProcess);
  Done(g.tSuspenRight);
  Done(g.tSuspenLeft);
  // A record without a model skips the checks, while the release of solvers and corners above and
  // the clean-up below still run.
  if (g.Model) {
    tKinematicModel& model = *g.Model;
    if (!model.pValues) platform::ShowMessage("O_RivUze  pointer is nil \"pValues\"");
    tPresenceCheck check(model);
    CheckDisplayAndStaticParts(check, g);
    if (!model.pVehicleX) platform::ShowMessage("O_RivUze  pointer is nil \"pVehicleX\"");
    CheckMovingParts(check, g);
    if (!model.pVehicle) platform::ShowMessage("O_RivUze  pointer is nil \"Vehicle\"");
  }
  // The hook may be unset. It runs while the record still holds its model, so it must stay ahead
  // of the reset.
  if (const auto& release = SolidModelHooks().ReleaseSolids) release(g);
  // The corners point into the model's parts: they let go of them with it.
  g.tSuspenRight.pChassis = g.tSuspenRight.pUpright = g.tSuspenRight.pRearaxle = nullptr;
  g.tSuspenLeft.pChassis = g.tSuspenLeft.pUpright = g.tSuspenLeft.pRearaxle = nullptr;
  // Both corners share the one value store that the model owns, so these pointers have to go along
  // with the part pointers.
  g.tSuspenRight.pValues = g.tSuspenLeft.pValues = nullptr;
  // Gives up this record's share only; the parts are destroyed when the last record holding the
  // model lets go.
  g.Model.reset();
  g.ModelPrepared = false;
}
