/*
 * Builds a fresh solver model from the record's points and options, and readies the corners and
 * the result store to use it. Slots are filled first, then the parts are handed to the vehicle
 * body, and only afterwards get their points and lines. The static vehicle and display parts are
 * built next, and the corners last, since they receive pointers to finished parts. Along the way
 * the member-use flags are stored in the record; later stages and the disposal go by them.
 */
#include "suspension/model_preparation.h"

#include <cmath>

#include <memory>
#include <string>

#include "core/data_array.h"
#include "core/program_options.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "geometry/result_variables.h"
#include "platform/messages.h"
#include "suspension/chassis_corner_parts.h"
#include "suspension/corner_model.h"
#include "suspension/corner_results.h"
#include "suspension/rear_axle_parts.h"
#include "suspension/solver_extensions.h"
#include "suspension/solver_hooks.h"
#include "suspension/solver_model.h"
#include "suspension/static_vehicle.h"

namespace {

constexpr int kVehicleParts = 40, kVehicleGlobal = 50, kValuesMaximum = 200;

// Creates a part in its slot. With the nil test a slot that already holds a part (a rod
// that two member groups share) keeps it, after the message.
void Make(tPartSlot& slot, const char* slotName, const char* name, int lines, int points, bool nilTest = true) {
  // Without the nil test an existing part would be destroyed and replaced; the test keeps it,
  // along with any pointers already given out.
  if (nilTest && !VerifyNil(slot.get(), slotName)) return;
  slot = std::make_unique<t3Dpart>();
  slot->Init(name, lines, points);
}

void MakePair(tPartSlot& right, const char* rightSlot, const char* rightName, tPartSlot& left, const char* leftSlot,
              const char* leftName, int lines, int points) {
  // Each side is tested on its own, so a filled right slot does not stop the left one from being
  // made.
  Make(right, rightSlot, rightName, lines, points);
  Make(left, leftSlot, leftName, lines, points);
}

// The base parts skip the nil test because they come first in a model that has just been created.
void MakeBaseAndCorners(tKinematicModel& m, const TSuspensionGeometryRecord& g) {
  Make(m.pOrigin, "pOrigin", "Origin", 5, 7, false);
  Make(m.pChassisR, "pChassisR", "ChassisR", 3, 35, false);
  Make(m.pChassisL, "pChassisL", "ChassisL", 3, 34, false);
  Make(m.pSteeringRackR, "pSteeringRackR", "SteRackR", 1, 3, false);
  Make(m.pSteeringRackL, "pSteeringRackL", "SteRackL", 1, 1, false);
  // The axle branch returns early: a model has either axle parts or uprights and arms, and the
  // other family's slots stay null. Later code relies on that to tell which exist.
  if (g.RearAxle_Type) {
    Make(m.pRearaxleR, "pRearaxleR", "RearaxleR", 1, 19, false);
    Make(m.pRearaxleL, "pRearaxleL", "RearaxleL", 1, 15, false);
    if (!g.NoLateral_Type) {
      Make(m.pPanhard, "pPanhard", "Panhard", 0, 1, false);
      if (g.BendAxle_Type) Make(m.pPanBend, "pPanBend", "PanBend", 0, 1, false);
    }
    if (g.SolidAxle_Steer) {
      Make(m.pSolidUprightR, "pSolidUprightR", "SolidUprightR", 3, 5, false);
      Make(m.pSolidUprightL, "pSolidUprightL", "SolidUprightL", 3, 5, false);
    }
    if (g.Truckarm_Type) {
      Make(m.pTruckarmR, "pTruckarmR", "TruckarmR", 2, 4, false);
      Make(m.pTruckarmL, "pTruckarmL", "TruckarmL", 2, 4, false);
    }
    return;
  }
  MakePair(m.pUprightR, "pUprightR", "UprightR", m.pUprightL, "pUprightL", "UprightL", 6, 17);
  Make(m.pSteerR, "pSteerR", "SteerR", 1, 2);
  Make(m.pSteerL, "pSteerL", "SteerL", 2, 3);
  MakePair(m.pUpperR, "pUpperR", "UpperR", m.pUpperL, "pUpperL", "UpperL", 6, 8);
  MakePair(m.pLowerR, "pLowerR", "LowerR", m.pLowerL, "pLowerL", "LowerL", 6, 9);
  if (g.DragLink_Type) Make(m.pDraglink, "pDraglink", "Draglink", 6, 5);
}

// The dependent members' slots, each group followed by its use flag.
void MakeMembers(tKinematicModel& m, TSuspensionGeometryRecord& g) {
  tMemberUse& use = g.MemberUse;
  if (g.Want_Spring) MakePair(m.pSpringR, "pSpringR", "SpringR", m.pSpringL, "pSpringL", "SpringL", 1, 1);
  use.Spring = g.Want_Spring;
  if (g.Want_Shock) MakePair(m.pShockR, "pShockR", "ShockR", m.pShockL, "pShockL", "ShockL", 1, 1);
  use.Shock = g.Want_Shock;
  if (g.Want_Data_Pot) MakePair(m.pPotenR, "pPotenR", "PotenR", m.pPotenL, "pPotenL", "PotenL", 1, 1);
  use.Poten = g.Want_Data_Pot;
  if (g.Want_Halfshaft) {
    Make(m.pHalfsR, "pHalfsR", "HalfsR", 1, 1);
    // A rear axle gets one halfshaft, in the right slot.
    if (!g.RearAxle_Type) Make(m.pHalfsL, "pHalfsL", "HalfsL", 1, 1);
  }
  use.Halfshaft = g.Want_Halfshaft;

  // A bar of no type is settled as a U-bar once the swaybar has been in use.
  if (g.Want_Swaybar && use.Swaybar && !g.Want_Ubar && !g.Want_Tbar) {
    // use.Swaybar still holds the value of the previous preparation, as it is updated further
    // down. The first preparation with an untyped bar therefore passes without this message, and
    // the next one settles the type.
    platform::ShowMessage(platform::Lines({"A swaybar must be either a U-bar or T-bar type.",
                                           "The U-bar type ahs been selected as a default.",
                                           "This choice can be changed in Edit: Swaybar.",
                                           "O_RivUze  PrepareGeometty."}));
    // Changes the user's option in the record itself, so the tests below and every later
    // preparation see a U-bar.
    g.Want_Ubar = true;
  }
  if (g.Want_Swaybar && g.Want_Ubar)
    MakePair(m.pAntirollR, "pAntirollR", "ArbR", m.pAntirollL, "pAntirollL", "ArbL", g.Want_Third_Spring ? 3 : 2, 4);
  if (g.Want_Swaybar && g.Want_Tbar) Make(m.pTbar, "pTbar", "Tbar", 4, 9);
  // The shadow struts depend on the swaybar alone, not on its type.
  if (g.Want_Swaybar)
    MakePair(m.pARBshadowR, "pARBshadowR", "ARBshadowR", m.pARBshadowL, "pARBshadowL", "ARBshadowL", 1, 1);
  use.Swaybar = g.Want_Swaybar;
  use.Ubar = g.Want_Swaybar && g.Want_Ubar;
  use.Tbar = g.Want_Swaybar && g.Want_Tbar;
  if (g.Want_Swaybar && g.Want_Third_Spring) {
    MakePair(m.pThirdR, "pThirdR", "3rd-UR", m.pThirdL, "pThirdL", "3rd-UL", 2, 3);
    Make(m.pThirdT, "pThirdT", "3rd-T", 2, 3);
  }
  // Provisional: the monoshock block below sets this flag again to include its own third spring.
  use.ThirdSpring = g.Want_Swaybar && g.Want_Third_Spring;

  if (g.Want_Monoshock) {
    Make(m.pMonoshock, "pMonoshock", "Monoshock", 7, 6);
    MakePair(m.pRodR, "pRodR", "RodR", m.pRodL, "pRodL", "RodL", 1, 1);
    // With a swaybar and its third springs this slot is already filled, and the nil test keeps
    // that part.
    if (g.Want_Third_Spring) Make(m.pThirdT, "pThirdT", "3rd-T", 2, 3);
  }
  use.Monoshock = g.Want_Monoshock;
  // True for a third spring on either carrier. Code that needs the side springs pThirdR and
  // pThirdL must also test use.Swaybar, because a monoshock alone makes only pThirdT.
  use.ThirdSpring = (g.Want_Swaybar || g.Want_Monoshock) && g.Want_Third_Spring;

  if (g.Want_Shock_Pivot) {
    MakePair(m.pPivotR, "pPivotR", "PivotR", m.pPivotL, "pPivotL", "PivotL", 7, 7);
    // A monoshock made above has already filled the rod slots; the nil test then keeps those rods.
    MakePair(m.pRodR, "pRodR", "RodR", m.pRodL, "pRodL", "RodL", 1, 1);
  }
  use.BellCrank = g.Want_Shock_Pivot;
  if (g.Want_Shock_Pivot && g.Want_CrossRocker) Make(m.pCross, "pCross", "Cross", 1, 1);
  // The cross tie joins the bell cranks, so wanting it without a shock pivot has no effect.
  use.CrossRocker = g.Want_Shock_Pivot && g.Want_CrossRocker;

  if (g.WattsPivot_Type) {
    // Only a message: the Watt's parts are made all the same.
    if (!g.RearAxle_Type) platform::ShowMessage("O_RivUze  WattsPivot_Type=TRUE but RearAxle_Type=false");
    Make(m.pWatts, "pWatts", "Watts", 4, 3);
    MakePair(m.pRodR, "pRodR", "RodR", m.pRodL, "pRodL", "RodL", 1, 1);
  }
  use.Watts = g.WattsPivot_Type;
}

void AddMovingParts(tKinematicModel& m, const TSuspensionGeometryRecord& g) {
  t3Dbody& v = *m.pVehicle;
  // The body receives a plain pointer, while ownership stays with the slot. Empty slots are passed
  // over, so most optional parts need no test of their option here.
  const auto offer = [&v](const tPartSlot& slot) {
    if (slot) v.AddPart(slot.get());
  };
  const auto offerAll = [&](std::initializer_list<const tPartSlot*> slots) {
    for (const tPartSlot* slot : slots) offer(*slot);
  };
  const tMemberUse& use = g.MemberUse;
  offerAll({&m.pOrigin, &m.pChassisR, &m.pChassisL, &m.pSteeringRackR, &m.pSteeringRackL});
  if (g.RearAxle_Type) {
    offerAll({&m.pRearaxleR, &m.pRearaxleL, &m.pPanhard, &m.pPanBend, &m.pTruckarmR, &m.pTruckarmL,
              &m.pSolidUprightR, &m.pSolidUprightL});
  } else {
    offerAll({&m.pUprightR, &m.pSteerR, &m.pUprightL, &m.pSteerL, &m.pUpperR, &m.pUpperL, &m.pLowerR, &m.pLowerL,
              &m.pDraglink});
  }
  offerAll({&m.pSpringR, &m.pShockR, &m.pPotenR, &m.pHalfsR});
  if (use.BellCrank) offerAll({&m.pPivotR, &m.pRodR});
  if (use.Watts) offerAll({&m.pWatts, &m.pRodR, &m.pRodL});
  offerAll({&m.pLinksR, &m.pTubesR, &m.pSpringL, &m.pShockL, &m.pPotenL});
  if (!g.RearAxle_Type) offer(m.pHalfsL);
  if (use.BellCrank) offerAll({&m.pPivotL, &m.pRodL});
  offerAll({&m.pLinksL, &m.pTubesL});
  if (use.Swaybar) {
    if (use.Ubar) offerAll({&m.pAntirollR, &m.pAntirollL});
    if (use.Tbar) offer(m.pTbar);
    offerAll({&m.pARBshadowR, &m.pARBshadowL});
  }
  if (use.Monoshock) {
    offerAll({&m.pMonoshock, &m.pRodR, &m.pRodL});
    if (use.ThirdSpring) offer(m.pThirdT);
  }
  if (use.Swaybar && use.ThirdSpring) offerAll({&m.pThirdR, &m.pThirdL, &m.pThirdT});
  // No flag is needed, since the slot is filled only when the cranks and their tie are both
  // wanted.
  offer(m.pCross);
}

// The local points and lines of every part that exists, right side before left.
void DefineParts(tKinematicModel& m, TSuspensionGeometryRecord& g) {
  // The base parts are dereferenced untested; this relies on MakeBaseAndCorners having run on the
  // same model.
  DefineOriginPart(*m.pOrigin, g);
  DefineChassisPart(*m.pChassisR, g, tSide::Right);
  DefineChassisPart(*m.pChassisL, g, tSide::Left);
  DefineSteeringRackPart(*m.pSteeringRackR, g, tSide::Right);
  DefineSteeringRackPart(*m.pSteeringRackL, g, tSide::Left);
  // Right goes first because the Watt's links are defined between the two sides.
  for (const tSide side : {tSide::Right, tSide::Left}) {
    const bool right = side == tSide::Right;
    if (g.RearAxle_Type) {
      DefineRearAxleParts(m, g, side);
    } else {
      DefineSteeringArmPart(right ? *m.pSteerR : *m.pSteerL, g, side);
      DefineUprightPart(right ? *m.pUprightR : *m.pUprightL, g, side);
    }
    DefineMemberParts(m, g, right ? tMemberStage::RightSide : tMemberStage::LeftSide);
    // The Watt's links follow the right side's rods and come before the left bell crank's.
    if (right) DefineWattsParts(m, g);
  }
  // The arms wait until both sides' uprights and members are defined, and exist only without a
  // rear axle.
  if (!g.RearAxle_Type) {
    DefineUpperArmPart(*m.pUpperR, g, tSide::Right);
    DefineUpperArmPart(*m.pUpperL, g, tSide::Left);
    DefineLowerArmPart(*m.pLowerR, g, tSide::Right);
    DefineLowerArmPart(*m.pLowerL, g, tSide::Left);
    if (m.pDraglink) DefineDragLinkPart(*m.pDraglink, g);
  }
  // Comes last because bars and monoshock draw on points of both sides.
  DefineMemberParts(m, g, tMemberStage::BarsAndMonoshock);
}

void NameResults(TSuspensionGeometryRecord& g) {
  // An existing store is kept and only renamed, so preparing again does not create a second one.
  if (!g.tResults) MakeResultsStore(g);
  tZepRealDataArray& results = *g.tResults;
  results.SetDataNames(g.Suspension_File_Name, g.Description, "TVX3", "TVX3");
  for (int k = 0; k < kResultVariableCount; ++k) {
    const int code = GetResultUnitCode(k, g.Metric_Units, ProgramOptions.ToeSpan);
    // Variables without a unit take the plain naming call; the others get a unit code that depends
    // on the metric option and the toe span setting.
    if (code == kNoUnit) {
      results.NameVariable(k, GetResultDataName(k));
    } else {
      results.NameVariableWithUnits(k, code, GetResultDataName(k));
    }
  }
}

void PresetResults(TSuspensionGeometryRecord& g) {
  if (g.nResultsVector != kResultsVectorLast)
    platform::ShowMessage(platform::Lines(
        {"O_RivUze bug in nResultsVector=" + std::to_string(g.nResultsVector), "Should be 79"}));
  // The corners write up to the last variable whatever the count says.
  const std::size_t size = static_cast<std::size_t>(std::max(g.nResultsVector, kResultsVectorLast)) + 1;
  // Grows but never shrinks the vector. The count is the last index, not a size: 79 needs 80
  // entries.
  if (g.Results_Vector.size() < size) g.Results_Vector.resize(size);
  // The upper bound is inclusive. -99 marks a result nobody has measured yet.
  for (int i = 0; i <= g.nResultsVector; ++i) g.Results_Vector[static_cast<std::size_t>(i)] = -99.0;
}

}  // namespace

// Expects the record's points and options to be set. The sweeping flag affects only the corners,
// which receive it inverted.
void PrepareGeometry(TSuspensionGeometryRecord& Geo, bool sweeping) {
  auto& g = Geo;
  Trace("O_RIVUZE  PrepareGeometry  Start");
  SetHubPoints(g);
  PreparePitmanArmJig(g);
  Trace("O_RIVUZE  PrepareGeometry  about to Init basic parts");
  // LoadStats rises from step to step and reaches 99 in the last statement, so its value shows how
  // far a preparation got.
  g.LoadStats = 4;
  // Replaces the record's share of an earlier model. The corners may still point into that one
  // until their Init calls below, so nothing in between may use them.
  g.Model = std::make_shared<tKinematicModel>();
  tKinematicModel& m = *g.Model;
  // Stops at the first bad point and keeps its index; infinite coordinates count as well. The scan
  // comes after the hub and pitman arm steps, so it sees the points as they leave them. The build
  // continues regardless.
  for (int n = 0; n < static_cast<int>(g.Points.size()) && m.NotANumberPoint < 0; ++n) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
    if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) m.NotANumberPoint = n;
  }

  MakeBaseAndCorners(m, g);
  MakeMembers(m, g);
  g.LoadStats = 5;
  if (g.Want_Links) Make(m.pLinksR, "pLinksR", "LinksR", 6, 9), Make(m.pLinksL, "pLinksL", "LinksL", 6, 9);
  g.MemberUse.Links = g.Want_Links;
  g.LoadStats = 6;
  if (g.Want_Chassis_Tubes) Make(m.pTubesR, "pTubesR", "TubesR", 6, 9), Make(m.pTubesL, "pTubesL", "TubesL", 6, 9);
  g.MemberUse.Tubes = g.Want_Chassis_Tubes;
  g.LoadStats = 7;

  g.LoadStats = 8;
  // The hook is optional; without it no surface sets are prepared here.
  if (const auto& prepare = SolidModelHooks().PrepareSurfaceSets) prepare(g);
  g.LoadStats = 21;
  g.LoadStats = 22;

  g.LoadStats = 23;
  if (VerifyNil(m.pVehicle.get(), "pVehicle")) {
    m.pVehicle = std::make_unique<t3Dbody>();
    m.pVehicle->Init("Vehicle", kVehicleParts, kVehicleGlobal);
  }
  m.pVehicle->SketchMillimetres = g.Metric_Units;
  // Only pointers are handed over at this stage; the parts get their points and lines in the next
  // call.
  AddMovingParts(m, g);
  DefineParts(m, g);

  Trace("O_RIVUZE  PrepareGeometry  Init static Vehicle");
  // Runs once the moving parts are fully defined, so their points and lines are there to draw on.
  BuildStaticVehicle(m, g);
  BuildDisplayParts(m, g);

  // One store serves both corners, and it has to exist before the Init calls that pass its
  // pointer.
  m.pValues = std::make_unique<t3Dvalues>();
  m.pValues->Init("Values", kValuesMaximum);
  // Either the upright or the axle pointer is null, depending on the type. The factor 1.0 or -1.0
  // tells the sides apart.
  Init(g.tSuspenRight, {m.pChassisR.get(), m.pUprightR.get(), m.pRearaxleR.get(), !sweeping, m.pValues.get(), 1.0,
                        kRightCornerName});
  Init(g.tSuspenLeft, {m.pChassisL.get(), m.pUprightL.get(), m.pRearaxleL.get(), !sweeping, m.pValues.get(), -1.0,
                       kLeftCornerName});
  NameResults(g);
  PresetResults(g);
  // Both corners write into the same vector. They get the address of the vector, not of its data,
  // so a later resize does not break the link.
  SetResultMap(g.tSuspenRight, &g.Results_Vector, kRightCornerResultMap);
  SetResultMap(g.tSuspenLeft, &g.Results_Vector, kLeftCornerResultMap);

  // The flags change only after everything above has succeeded; an exception on the way leaves
  // them as they were.
  g.NeedsPrepare = false;
  g.ModelPrepared = true;
  g.LoadStats = 99;
}
