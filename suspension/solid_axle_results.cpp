#include "suspension/solid_axle_results.h"

#include "geometry/geometry_record.h"
#include "suspension/axle_swing_arm.h"
#include "suspension/corner_reporting.h"
#include "suspension/force_application_point.h"
#include "suspension/force_roll_centre.h"
#include "suspension/solid_axle_roll_centres.h"
#include "suspension/steering_axis.h"
#include "suspension/wheel_position.h"

namespace {

constexpr int kStaticContactRight = 13, kStaticContactLeft = 113;

// The axle's force application point: the axle loaded at its contacts as one member on
// its links (a Watt's-link axle has no such construction), handed to the left corner.
void AxleForceApplication(TSuspensionGeometryRecord& g, tKinematicModel& m) {
  tForceBasedAxle axle;
  axle.ChassisLeft = m.pChassisL.get();
  axle.RearaxleLeft = m.pRearaxleL.get();
  axle.ChassisRight = m.pChassisR.get();
  axle.RearaxleRight = m.pRearaxleR.get();
  axle.Panhard = m.pPanhard.get();
  axle.ContactLeft = g.tSuspenLeft.ContactPoint;
  axle.ContactRight = g.tSuspenRight.ContactPoint;
  axle.NoLateralLink = g.NoLateral_Type;
  const tForceBasedValues forces = ComputeForceBasedSolid(axle);
  GetForceApplicationPoint(g.tSuspenLeft, {m.pICleft.get(), g.NoSteering_Type, forces.M, forces.L});
  // The construction's two points stand at the centre of gravity, one under and one over it.
  t3Dpoint low = GravityPoint(g.tSuspenRight), high = low;
  low.Z = -0.001 * forces.M;
  high.Z = 0.001 * forces.L;
  g.Measured.ForceBased[1] = {low, high};
}

}  // namespace

void DeriveAxleSide(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tSide side) {
  auto& g = Geo;
  const bool right = side == tSide::Right;
  tVehicleSuspension& corner = right ? g.tSuspenRight : g.tSuspenLeft;
  tForeAftCheck check;
  check.Own = right ? g.RightContactPoint : g.LeftContactPoint;
  check.Opposite = right ? g.LeftContactPoint : g.RightContactPoint;
  check.StaticContact = g.Points[right ? kStaticContactRight : kStaticContactLeft];
  check.Tolerance = g.Tire_Diameter_Loaded;
  // Contacts too far apart are told once for the axle when both wheels stand (and the
  // right side's check would compare with the left contact of the pass before).
  check.Report = false;
  CheckTireContactForeAft(corner, check);
  GetRearaxleTireSpin(corner);
  GetRearaxleKingpin(corner);

  tAxleSwingArmInput input;
  input.Sketch = right ? model.pSVSAright.get() : model.pSVSAleft.get();
  input.Chassis = right ? model.pChassisR.get() : model.pChassisL.get();
  input.Rearaxle = right ? model.pRearaxleR.get() : model.pRearaxleL.get();
  input.GravityZ = GravityPoint(g.tSuspenRight).Z;
  input.Wheelbase = g.Wheelbase;
  input.TireRadius = (right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload) * 0.5;
  input.TwistAxle = g.TwistAxle_Type;
  input.HubIsUpperLinkPoint = g.TorqueArm_Type;
  input.DriveAngleFromHub = right ? g.Inboard_Drive_Right : g.Inboard_Drive_Left;
  const tSwingArmCentre centre = GetRearaxleSVSA(corner, input);
  // Links whose side-view lines run parallel have no centre: stored as not found, never
  // the centre of the position before.
  (right ? g.SpecialPoints400[2] : g.SpecialPoints500[1]) =
      centre.Found ? t3Dpoint{centre.X, 0.0, centre.Z, 0} : t3Dpoint{kNoValue, 0.0, kNoValue, 0};

  if (right || g.WattsPivot_Type) return;
  // An axle its solver could not place stands on no links to load: no such height.
  if (g.tSolverRearaxle.Failed())
    StoreResult(g.tSuspenLeft, tCornerSlot::ForceApplicationHeight, kNoValue);
  else
    AxleForceApplication(g, model);
}

void DeriveAxleRollCentre(TSuspensionGeometryRecord& Geo, tKinematicModel& model) {
  auto& g = Geo;
  tAxleRollCentreInput input;
  input.Sketch = model.pRollCtr.get();
  // A Watt's-link axle keeps an empty rod part that the linkage does not use: no rod angle.
  input.Panhard = g.WattsPivot_Type ? nullptr : model.pPanhard.get();
  input.RearaxleR = model.pRearaxleR.get();
  input.ChassisR = model.pChassisR.get();
  input.RearaxleL = model.pRearaxleL.get();
  input.ChassisL = model.pChassisL.get();
  input.WattsOnAxle = g.WattsOnAxle_Type;
  input.WattsLink = g.WattsPivot_Type;
  input.NoLateralLink = g.NoLateral_Type;
  input.TruckArms = g.Truckarm_Type;
  // The centre of this position alone (none where its lines do not meet).
  tAxleRollCentre centre;
  if (g.Truckarm_Type)
    GetRearaxle3dRC(g.tSuspenLeft, input, centre);
  else
    GetRearaxleRC(g.tSuspenLeft, input, centre);
  g.SpecialPoints400[0] = {0.0, centre.Width, centre.Height, 0};
}
