#include "suspension/position_results.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/formatting.h"
#include "core/program_options.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/current_points.h"
#include "suspension/solver_model.h"
#include "suspension/steering_axis.h"
#include "suspension/wheel_position.h"

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr int kValueOfPosition = 7, kValueOfAngle = 1;

// The labels of the position and the wheel travels, which the solve-for-travel runs read.
void StorePositionValues(TSuspensionGeometryRecord& g, t3Dvalues& values) {
  const double ride = g.Current_Ride, roll = g.Current_Roll;
  values.StoreValue("Ride", 1, 0, 0, 95, ride, 0, 0, kValueOfPosition);
  values.StoreValue(std::string("Roll") + kDegreeMarkCharacter, 1, 0, 0, 85, roll, 0, 0, kValueOfAngle);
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

}  // namespace

void DerivePositionResults(TSuspensionGeometryRecord& Geo, tKinematicModel& model, const tPassInfo& pass) {
  auto& g = Geo;
  Trace("O_RIVUZE  SolveGeometry  Finished Solution");
  // The current points serve the results that read solved points (the centre of
  // gravity, the strut point); a listed position also lists them.
  if (pass.FinalPass) StoreComputedPoints(g, model, pass.Listing);
  if (pass.FinalPass && model.pValues) StorePositionValues(g, *model.pValues);

  tVehicleSuspension& R = g.tSuspenRight;
  tVehicleSuspension& L = g.tSuspenLeft;
  tNetWheelValues net;
  const bool independent = !g.RearAxle_Type;

  // Right corner: the wheel, then its steering axis.
  GetSuspension(R, WheelInput(g, true), net, {&g.RightContactPoint});
  double casterRight = kNoValue;
  if (independent && !g.TrailingArm_Type) casterRight = SteeringAxis(g, R, model.pKingpinR.get());

  // Left corner, then the checks and values that compare both sides.
  GetSuspension(L, WheelInput(g, false), net, {&g.LeftContactPoint});
  CheckContactForeAft(g);
  if (independent && !g.TrailingArm_Type) {
    const double casterLeft = SteeringAxis(g, L, model.pKingpinL.get());
    GetCasterSplit(L, casterRight, casterLeft);
  }
}
