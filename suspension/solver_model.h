#pragma once
// tKinematicModel: the rigid-part model the kinematic solver builds from one geometry
// record and keeps in it (TSuspensionGeometryRecord::Model) until the next preparation:
// the moving parts, their static design copies, the display parts the corner routines
// draw into, the assemblies "Vehicle" and "VehicleX", the values store and the solid
// model's shapes.
//
// The model owns every part. A slot that the record's options leave out stays empty.
// Record copies share one model: a new preparation gives the record a new model and
// the old one lives on while a copy still holds it, so no copy is left with parts freed
// under it. The corner models, solvers, use flags and results live in the record.

#include <array>
#include <memory>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "body/vehicle_assembly.h"
#include "suspension/corner_poses.h"
#include "suspension/position_failure.h"
#include "suspension/solid_slots.h"
#include "suspension/static_equilibrium.h"

using tPartSlot = std::unique_ptr<t3Dpart>;

struct tKinematicModel {
  // ---- moving parts ----
  tPartSlot pOrigin, pChassisR, pChassisL, pSteeringRackR, pSteeringRackL;
  // Solid rear axle.
  tPartSlot pRearaxleR, pRearaxleL, pPanhard, pPanBend, pSolidUprightR, pSolidUprightL, pTruckarmR, pTruckarmL;
  // Independent corners.
  tPartSlot pUprightR, pUprightL, pSteerR, pSteerL, pUpperR, pUpperL, pLowerR, pLowerL, pDraglink;
  // Dependent members.
  tPartSlot pSpringR, pSpringL, pShockR, pShockL, pPotenR, pPotenL, pHalfsR, pHalfsL;
  tPartSlot pAntirollR, pAntirollL, pTbar, pARBshadowR, pARBshadowL, pThirdR, pThirdL, pThirdT;
  tPartSlot pMonoshock, pPivotR, pPivotL, pRodR, pRodL, pCross, pWatts;
  tPartSlot pLinksR, pLinksL, pTubesR, pTubesL;
  // Display parts: their points are drawn by the corner routines at every position.
  tPartSlot pKingpinR, pKingpinL, pICright, pICleft, pCRright, pCRleft, pSVSAright, pSVSAleft, pRollCtr, pAckermann;

  // ---- static copies of the design position ----
  tPartSlot pOriginX, pChassisRx, pChassisLx, pSteeringRackRx, pSteeringRackLx;
  tPartSlot pRearaxleRx, pRearaxleLx, pPanhardX, pPanBendX, pTruckarmRx, pTruckarmLx, pSolidUprightRx,
      pSolidUprightLx;
  tPartSlot pUprightRx, pUprightLx, pUpperRx, pUpperLx, pLowerRx, pLowerLx, pDraglinkX;
  tPartSlot pPivotRx, pPivotLx, pWattsX, pAntirollRx, pAntirollLx, pTbarX, pThirdRx, pThirdLx, pThirdTx,
      pMonoshockX;

  // ---- assemblies and values ----
  std::unique_ptr<t3Dbody> pVehicle;   // every moving part, in the order they were added
  std::unique_ptr<t3Dbody> pVehicleX;  // the static copies
  std::unique_ptr<t3Dvalues> pValues;  // labelled values of the solved position
  tSolidParts Solids;                  // the solid model's shapes (its surface sets live in the record)

  // The force problem of the force-based roll centre. Each use starts it afresh; it is
  // kept only so that a solved pass does not build one for each side.
  t3Dforces ForceProblem;

  // The first design point that is not a number when the model was built (-1: none). Its
  // parts refused the point, so no position of the model can be solved.
  int NotANumberPoint = -1;

  // The poses the corners last reached on their design branches, where the next position
  // starts from.
  tCornerPoses CornerPoses;
  // Why the last position solved did not close (nothing when it did).
  tPositionFailure Failure;
  // The corners (right, left) whose solution did not close at the last solved position:
  // their parts stand on the solvers' last trials, which the solid model must not show.
  std::array<bool, 2> CornerOpen{};
  // Members of the last pass that could not be placed stand nowhere (their points are
  // not numbers) until the next pass places them again.
  bool MembersNowhere = false;
};

// Index of a side: the right corner and its parts first.
enum class tSide { Right, Left };
