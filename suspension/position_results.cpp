#include "suspension/position_results.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/formatting.h"
#include "core/program_options.h"
#include "core/trace.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/current_points.h"
#include "suspension/ackermann.h"
#include "suspension/chassis_points.h"
#include "suspension/corner_reporting.h"
#include "suspension/force_application_point.h"
#include "suspension/force_roll_centre.h"
#include "suspension/instant_centres.h"
#include "suspension/jacking_forces.h"
#include "suspension/tire_loads.h"
#include "suspension/member_measures.h"
#include "suspension/roll_centre.h"
#include "suspension/side_view_swing_arm.h"
#include "suspension/solid_axle_results.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_access.h"
#include "suspension/solver_model.h"
#include "suspension/steering_axis.h"
#include "suspension/wheel_position.h"

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr int kValueOfPosition = 7, kValueOfAngle = 1;
constexpr int kChassisCentreOfGravity = 20, kUprightStrutPoint = 10;
// Built once: the label is stored at every solved position.
const std::string kRollLabel = DegreeLabel("Roll");

// The labels of the position and the wheel travels, which the solve-for-travel runs read.
void StorePositionValues(TSuspensionGeometryRecord& g, t3Dvalues& values) {
  const double ride = g.Current_Ride, roll = g.Current_Roll;
  values.StoreValue("Ride", 1, 0, 0, 95, ride, 0, 0, kValueOfPosition);
  values.StoreValue(kRollLabel, 1, 0, 0, 85, roll, 0, 0, kValueOfAngle);
  if (!g.NoSteering_Type) values.StoreValue("Steering", 1, 0, 0, 75, g.Steer_Posit, 0, 0, kValueOfAngle);
  const double lean = std::sin(roll * kRadians);
  const double right = ride - lean * g.Track_Loaded * 0.5;
  const double left = ride + lean * g.Track_Unload * 0.5;
  values.StoreValue("Travel", 1, 0, 50, 85, right, 0, 0, kValueOfPosition);
  values.StoreValue("Travel", 1, 0, -50, 85, left, 0, 0, kValueOfPosition);
  g.Measured.WheelTravel = {right, left};
}

tWheelInput WheelInput(const TSuspensionGeometryRecord& g, bool right) {
  return {right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload,
          (right ? g.Track_Loaded : g.Track_Unload) * 0.5,
          g.Current_Ride,
          g.Current_Roll,
          g.Steer_Posit,
          g.Toe_Inch_Span,
          nullptr};
}

// The wheel of a corner: a steered solid axle's wheel turns on its knuckle.
void Wheel(const TSuspensionGeometryRecord& g, tVehicleSuspension& corner, tWheelInput input, const t3Dpart* knuckle,
           tNetWheelValues& net, tGeoPoint& contact) {
  if (g.SolidAxle_Steer && knuckle) {
    input.SolidUpright = knuckle;
    GetSuspensionSolidAxle(corner, input, net, {&contact});
  } else {
    GetSuspension(corner, input, net, {&contact});
  }
}

// Contact points of one axle farther apart fore and aft than a tire is high come from
// a left wheel placed by an absolute wheelbase instead of its offset.
void CheckContactForeAft(const TSuspensionGeometryRecord& g) {
  const tGeoPoint& right = g.RightContactPoint;
  const tGeoPoint& left = g.LeftContactPoint;
  if (!(std::fabs(right.X - left.X) > g.Tire_Diameter_Loaded)) return;
  const std::string head = "ERROR Tire Contact Fore-Aft";
  platform::ShowMessage(platform::Lines(
      {head, "Left Fore-aft " + RealToText10(left.X), "Right Fore-aft" + RealToText10(right.X),
       "Wheelbase (right)" + RealToText10(g.Wheelbase), "Wheelbase Offset " + RealToText10(g.Wheelbase_Offset),
       "This error is usually due to entering the left side OFFSET",
       "as an absolute wheelbase. It MUST be the Wheelbase Offset.", "O_RivUze  SolveGeometry"}));
  platform::ShowMessage(platform::Lines(
      {head, "Left Fore-aft " + RealToText10(left.X), "Points[ 113 ] " + VectorToText10(g.Points[113]),
       "Wheelbase Offset " + RealToText10(g.Wheelbase_Offset), "Right Fore-aft" + RealToText10(right.X),
       "Points[  13 ] " + VectorToText10(g.Points[13]), "Wheelbase Loaded " + RealToText10(g.Wheelbase_Loaded),
       "O_RivUze  SolveGeometry"}));
  platform::ShowMessage(platform::Lines(
      {head, "This will have drastic effects on the Force-Based Roll Center.", "O_RivUze  SolveGeometry"}));
}

// The steering axis of an independent corner; its caster.
double SteeringAxis(const TSuspensionGeometryRecord& g, tVehicleSuspension& corner, t3Dpart* sketch) {
  const tKingpinValues kingpin =
      g.FiveLink_Type || g.MultiLinkStrut_Type ? GetKingpinFiveLink(corner, sketch) : GetKingpin(corner, sketch);
  GetTireSpin(corner);
  return kingpin.Caster;
}

struct tSideParts {
  bool right;
  tVehicleSuspension& corner;
  t3Dpart* chassis;
  t3Dpart* upright;
  t3Dpart* rack;
  t3Dpart* instantSketch;
  t3Dpart* tangentSketch;
  t3Dpart* swingArmSketch;
};

tSideParts SideParts(TSuspensionGeometryRecord& g, tKinematicModel& m, bool right) {
  if (right)
    return {true, g.tSuspenRight, m.pChassisR.get(), m.pUprightR.get(), m.pSteeringRackR.get(),
            m.pICright.get(), m.pCRright.get(), m.pSVSAright.get()};
  return {false, g.tSuspenLeft, m.pChassisL.get(), m.pUprightL.get(), m.pSteeringRackL.get(),
          m.pICleft.get(), m.pCRleft.get(), m.pSVSAleft.get()};
}

t3Dpoint CentreOfGravity(const tKinematicModel& m) {
  t3Dpoint cg;
  if (m.pChassisR) m.pChassisR->GetPointLocation3(kChassisCentreOfGravity, cg);
  return cg;
}

// The front-view instant centre of a side and the force-based construction after it.
void InstantCentreAndForces(TSuspensionGeometryRecord& g, tKinematicModel& m, const tSideParts& side,
                            tRollCentreLine& line, tArmReading* reading = nullptr) {
  const tFrontViewCentre centre = GetInstantCenter(
      side.corner, {side.instantSketch, g.MacPherson_Type, ProgramOptions.InstantCenterLengthOption, &line},
      g.JackingData, reading);
  (side.right ? g.SpecialPoints400[1] : g.SpecialPoints500[0]) = {0.0, centre.Y, centre.Z, 0};
  // A drag-link car without its drag-link part is told so by the force-based routine.
  tForceBasedCorner corner;
  corner.Chassis = side.chassis;
  corner.Upright = side.upright;
  corner.SteeringRack = side.rack;
  corner.DragLink = m.pDraglink.get();
  corner.LowerArm = side.right ? m.pLowerR.get() : m.pLowerL.get();
  corner.Contact = side.corner.ContactPoint;
  corner.DragLinkSteering = g.DragLink_Type;
  corner.MacPherson = g.MacPherson_Type;
  corner.MultiLinkStrut = g.MultiLinkStrut_Type;
  corner.FiveLink = g.FiveLink_Type;
  corner.RightSide = side.right;
  corner.TieRodOnLowerArm = g.MacPherson_Type && g.Attach_Tierod == 3;
  const tForceBasedValues forces = ComputeForceBasedIndep(corner, m.ForceProblem);
  GetForceApplicationPoint(side.corner, {side.instantSketch, g.NoSteering_Type, forces.M, forces.L});
  // The construction's two points stand at the centre of gravity, one under and one over it.
  t3Dpoint low = CentreOfGravity(m), high = low;
  low.Z = -0.001 * forces.M;
  high.Z = 0.001 * forces.L;
  g.Measured.ForceBased[side.right ? 0 : 1] = {low, high};
}

// Kingpin, instant and tangent centres and side-view swing arm of an independent side.
// Returns the side's caster (kNoValue for a trailing arm); a base pass hands its
// roll-centre line to `line`.
double IndependentSide(TSuspensionGeometryRecord& g, tKinematicModel& m, const tSideParts& side, double casterRight,
                       tRollCentreLine& line) {
  if (g.TrailingArm_Type) {
    InstantCentreAndForces(g, m, side, line);
    return kNoValue;
  }
  const double caster = SteeringAxis(g, side.corner, side.right ? m.pKingpinR.get() : m.pKingpinL.get());
  if (!side.right) GetCasterSplit(side.corner, casterRight, caster);
  // Nothing moves between the centres of a side: its arms are read and traced once.
  tArmReading arms;
  InstantCentreAndForces(g, m, side, line, &arms);
  if (!g.MacPherson_Type) GetTangentCenter(side.corner, side.tangentSketch, &arms);
  const t3Dpoint cg = CentreOfGravity(m);
  // A strut's second point (G) as the upright carries it now.
  t3Dpoint strut;
  if (g.MacPherson_Type && side.upright) side.upright->GetPointLocation3(kUprightStrutPoint, strut);
  tSideViewSwingArmInput input;
  input.Sketch = side.swingArmSketch;
  input.MacPherson = g.MacPherson_Type;
  input.GravityX = cg.X, input.GravityZ = cg.Z;
  input.Wheelbase = g.Wheelbase;
  input.TireRadius = (side.right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload) * 0.5;
  input.StrutX = strut.X, input.StrutZ = strut.Z;
  input.SecondLowerJoint = g.MacPherson_Type && g.MultiLinkStrut_Type;
  if (arms.Read) input.Points = &arms.Points;
  const tSideViewCentre centre = GetSideViewSwingArm(side.corner, input);
  // Parallel arm traces put the centre at no finite place: it is stored as not found.
  (side.right ? g.SpecialPoints400[2] : g.SpecialPoints500[1]) =
      centre.Valid ? t3Dpoint{centre.X, 0.0, centre.Z, 0} : t3Dpoint{kNoValue, 0.0, kNoValue, 0};
  return caster;
}

// The clearances of a side (its members are measured with their placement).
void MeasureMembers(TSuspensionGeometryRecord& g, const tSideParts& side) {
  if (!g.Want_Clearance) return;
  auto& clearance = g.Measured.Clearance[side.right ? 0 : 1];
  const char* names[] = {"Clear1", "Clear2", "Clear3", "Clear4"};
  for (int i = 0; i < 4; ++i) clearance[static_cast<std::size_t>(i)] = GetHeight(side.corner, 9 + i, names[i]);
}

// Whether a member the tire load of a side sums (its spring, the bar's link, the third
// spring) was not measured at the position.
bool LoadMemberMissing(const TSuspensionGeometryRecord& g, const tVehicleSuspension& corner, bool springMeasured) {
  if (!springMeasured) return true;
  if (g.Want_Swaybar && ResultIndex(corner, tCornerSlot::BarArmMovement) >= 0 &&
      ResultValue(corner, tCornerSlot::BarArmMovement) == kNoValue)
    return true;
  return g.Want_Swaybar && g.Want_Third_Spring && ResultValue(corner, tCornerSlot::ThirdSpringLength) == kNoValue;
}

// The tire loads of both wheels from their springs (and the bar), and the springs' forces
// on the chassis. Absolute member lengths are no displacements: nothing is computed then,
// and the tire-load results (which hold the springs' shares so far) are marked.
void TireLoadsAndSpringForces(TSuspensionGeometryRecord& g, tKinematicModel& m, double barTwist, bool listing) {
  tPositionMeasures& measured = g.Measured;
  measured.WheelLoads = {};
  if (DisplayOptions.AuxLength) {
    for (tVehicleSuspension* corner : {&g.tSuspenRight, &g.tSuspenLeft})
      StoreResultEveryPass(*corner, tCornerSlot::TireLoad, kNoValue);
    return;
  }
  t3Dpart* springR = m.pSpringR.get();
  t3Dpart* springL = m.pSpringL.get();
  if (g.Want_Spring) {
    tTireLoadInput input;
    input.Swaybar = g.Want_Swaybar;
    input.ThirdSpring = g.Want_Third_Spring;
    input.BarTwist = barTwist;
    input.BarLever = (g.BarOffsetRight + g.BarOffsetLeft) * 0.5;
    input.BarRate = g.Swaybar_Rate;
    input.ThirdSpringRate = g.Third_Spring_Rate;
    input.StaticLoadOn = ProgramOptions.UseStaticLoad;
    input.ForceList = listing ? &g.tListForcces : nullptr;
    for (const bool right : {true, false}) {
      const std::size_t side = right ? 0 : 1;
      input.SpringRate = measured.SpringMember[side].Rate;
      input.TireDeflection = right ? g.Tire_Deflection_1 : g.Tire_Deflection_2;
      input.StaticLoad = right ? g.Corner_Weight_Right : g.Corner_Weight_Left;
      const tTireLoad load = GetTireLoads(right ? g.tSuspenRight : g.tSuspenLeft, input);
      measured.TireLoad[side] = load.Total;
      measured.WheelLoads[side] = {load.SpringLoad, load.BarForce, load.BarLoad, load.ThirdForce, load.ThirdLoad};
      measured.TireLoadValid[side] = true;
    }
    if (g.RearAxle_Type) {
      tAxleTireLoadInput axle;
      axle.RearaxleL = m.pRearaxleL.get();
      axle.RearaxleR = m.pRearaxleR.get();
      axle.RightSpringForce = measured.SpringForce[0];
      axle.LeftSpringForce = measured.SpringForce[1];
      const tAxleTireLoads loads = GetRearaxleTireLoads(g.tSuspenLeft, axle);
      measured.TireLoad = {loads.Right, loads.Left};
    }
    // A member the load sums that was not placed leaves the side without a load.
    for (const bool right : {true, false}) {
      tVehicleSuspension& corner = right ? g.tSuspenRight : g.tSuspenLeft;
      if (corner.BasePass || !LoadMemberMissing(g, corner, measured.SpringMember[right ? 0 : 1].Valid)) continue;
      StoreResultEveryPass(corner, tCornerSlot::TireLoad, kNoValue);
      measured.TireLoad[right ? 0 : 1] = kNoValue;
      measured.TireLoadValid[right ? 0 : 1] = false;
    }
  } else if (g.Want_Shock) {
    platform::ShowMessage(platform::Lines({"O_RivUze  SolveGeometry  BUG from March 2013",
                                           "Want_Seperare_Shock is TRUE but Want_Spring is false"}));
    springR = m.pShockR.get();
    springL = m.pShockL.get();
  }
  if (!g.Want_Spring && !g.Want_Shock) return;
  GetSpringForces(g.tSuspenRight, springR, true, g.JackingData, measured.SpringForce[0]);
  GetSpringForces(g.tSuspenLeft, springL, false, g.JackingData, measured.SpringForce[1]);
  if (!g.Want_Spring)
    platform::ShowMessage(platform::Lines({"O_RivUze  SolveGeometry  GetSpringForces using pShockR and pShockL",
                                           "RightSpringForce " + RealToText10(measured.SpringForce[0]),
                                           "LeftSpringForce  " + RealToText10(measured.SpringForce[1])}));
}

// Roll centre, Ackermann and jacking, delivered by the left corner once both sides are done.
void WholeCar(TSuspensionGeometryRecord& g, tKinematicModel& m, const tRollCentreLine& right,
              const tRollCentreLine& left) {
  const double halfSize = g.Metric_Units ? 0.5 * kMillimetresPerInch : 0.5;
  const tRollCentre rc =
      GetIndependentRC(g.tSuspenLeft, {m.pRollCtr.get(), m.pICright.get(), m.pICleft.get(), halfSize, &right, &left});
  g.SpecialPoints400[0] = {0.0, rc.Y, rc.Z, 0};
  if (g.NoSteering_Type) return;
  GetAckermann(g.tSuspenLeft, {m.pAckermann.get(), m.pUprightR.get(), g.Wheelbase, ProgramOptions.Ackermann,
                               g.Toe_Setting_Loaded, g.Toe_Setting_Unload, g.Steer_Posit});
  GetJackingMoment(g.tSuspenLeft, g.JackingData);
}

// The marked point and its twin: a right or centre point (up to 100) and the special
// points from 400 pair with n + 100; a left point pairs with its right twin.
void ShowAuxiliaryPoint(TSuspensionGeometryRecord& g) {
  const int n = g.AuxPointNumber;
  if (n < 1 || n > 500) return;
  const bool withTwinAbove = n <= 100 || n >= 400;
  const int first = withTwinAbove ? n : n - 100;
  const int second = withTwinAbove ? n + 100 : n;
  ShowPointRight(g.tSuspenRight, GetGeometryPoint(g, first));
  ShowPointLeft(g.tSuspenRight, GetGeometryPoint(g, second));
}

}  // namespace

void DerivePositionResults(TSuspensionGeometryRecord& Geo, tKinematicModel& model, const tPassInfo& pass) {
  auto& g = Geo;
  Trace("O_RIVUZE  SolveGeometry  Finished Solution");
  // A listed position keeps its solved points (and lists them); the results read the
  // parts themselves.
  if (pass.FinalPass && pass.Listing) StoreComputedPoints(g, model);
  if (pass.FinalPass && model.pValues) StorePositionValues(g, *model.pValues);

  tVehicleSuspension& R = g.tSuspenRight;
  tVehicleSuspension& L = g.tSuspenLeft;
  tNetWheelValues net;
  const bool independent = !g.RearAxle_Type;
  const tSideParts right = SideParts(g, model, true), left = SideParts(g, model, false);

  Wheel(g, R, WheelInput(g, true), model.pSolidUprightR.get(), net, g.RightContactPoint);
  double casterRight = kNoValue;
  tRollCentreLine rightLine, leftLine;
  if (independent)
    casterRight = IndependentSide(g, model, right, kNoValue, rightLine);
  else
    DeriveAxleSide(g, model, tSide::Right);
  MeasureMembers(g, right);
  MeasureSideMembers(g, model, true, pass.Listing);

  Wheel(g, L, WheelInput(g, false), model.pSolidUprightL.get(), net, g.LeftContactPoint);
  CheckContactForeAft(g);
  if (independent)
    IndependentSide(g, model, left, casterRight, leftLine);
  else
    DeriveAxleSide(g, model, tSide::Left);
  MeasureMembers(g, left);
  MeasureSideMembers(g, model, false, pass.Listing);
  const double barTwist = MeasureCarMembers(g, model);
  TireLoadsAndSpringForces(g, model, barTwist, pass.Listing);
  if (independent)
    WholeCar(g, model, rightLine, leftLine);
  else
    DeriveAxleRollCentre(g, model);
  ShowAuxiliaryPoint(g);
}
