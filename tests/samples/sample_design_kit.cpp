#include "tests/samples/sample_design_kit.h"

#include <cmath>

#include "geometry/geometry_record.h"
#include "geometry/sketch_parameters.h"

namespace sample_design {

void SetDesignValues(TSuspensionGeometryRecord& g, const tDesignValues& v) {
  g.Suspension_Type = v.suspensionType;
  g.Description = v.description;
  int line = 1;
  for (const std::string& note : v.notes) g.Data_Description[line++] = note;
  g.Data_Description[line++] = kAuthoredNote;
  g.Data_Description[line] = kUnitsNote;

  g.Metric_Units = g.Metric_Display = false;
  g.Want_Asymmetric = false;
  // Every design has springs and shocks; the separate-shock flags go with the shock, as
  // the import of the older files sets them.
  g.Want_Spring = g.Want_Shock = true;
  g.Want_Separate_Shock = g.Save_Separate_Shock = true;
  g.SteerLink_Type = -1;
  g.Attach_Poten = g.Attach_Swaybar = g.Attach_Push_Pull = 0;
  g.Attach_Extra = -1;
  g.Sketch_Vehicle = v.sketch;
  g.Want_Sketch = true;

  g.Track_Loaded = g.Track_Unload = v.track;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = v.tire.diameter;
  g.Rim_Width_Loaded = g.Rim_Width_Unload = v.tire.rimWidth;
  g.Camber_Setting_Loaded = g.Camber_Setting_Unload = v.camber;
  g.Toe_Setting_Loaded = g.Toe_Setting_Unload = 0.0;
  g.Toe_Inch_Setting_Loaded = g.Toe_Inch_Setting_Unload = 0.0;
  g.Toe_Inch_Span = v.tire.diameter;
  g.Tire_Stiffness_Right = g.Tire_Stiffness_Left = v.tireStiffness;
  g.Wheelbase = v.wheelbase;
  g.Wheelbase_Loaded = g.Wheelbase_Offset = 0.0;
  g.TireBottom_Loaded = g.TireBottom_Unload = 0.0;
  g.Steering_BoxRatio = v.steeringRatio;
  g.Steering_Box_Sign = 1.0;
  g.Corner_Weight_Right = g.Corner_Weight_Left = v.cornerWeight;
  g.Unsprung_Weight_Right = g.Unsprung_Weight_Left = v.unsprungWeight;
  g.Propor_Tierod = 85.0;  // the reader's default; only a cross tie uses it

  g.Ride_Start = kRideSweep.start, g.Ride_Finish = kRideSweep.finish, g.Ride_Delta = kRideSweep.delta;
  g.Roll_Start = kRollSweep.start, g.Roll_Finish = kRollSweep.finish, g.Roll_Delta = kRollSweep.delta;
  g.Steer_Start = v.steer.start, g.Steer_Finish = v.steer.finish, g.Steer_Delta = v.steer.delta;
  g.Ride_Value = g.Roll_Value = g.Steer_Value = 0.0;

  // No wheel offsets or spacers, so the fixture values that repeat them are all zero.
  g.Fixture_Values_Present = true;
  for (auto& row : g.FIX_Extra) row = {};
  // The standard sketch of the vehicle kind, with the tire drawn at its real sidewall.
  SetStandardSketchParms(g.SKP, g.Tire_Aspect_Ratio, false, v.sketch);
  const double sidewall = (v.tire.diameter - v.tire.rimDiameter) / 2.0;
  g.Tire_Aspect_Ratio = std::round(1000.0 * sidewall / v.tire.rimWidth) / 10.0;

  // Coil springs of a simple rate; no bump rubbers, second or third springs.
  g.RightSpring.SetSimpleRate(v.springRate);
  g.LeftSpring.SetSimpleRate(v.springRate);
  for (tSpringForces* unused : {&g.ThirdSpring, &g.RightDamper, &g.LeftDamper, &g.RightSecond, &g.LeftSecond})
    unused->SetSimpleRate(0.0);
  g.Swaybar_Rate = g.Third_Spring_Rate = 0.0;

  g.Points[kCenterOfGravity] = v.centerOfGravity;
}

void SetPoints(TSuspensionGeometryRecord& g, std::initializer_list<std::pair<int, tGeoPoint>> points) {
  for (const auto& [n, point] : points) {
    g.Points[static_cast<std::size_t>(n)] = point;
    g.Points[static_cast<std::size_t>(n + kLeftTwinOffset)] = point;
  }
}

void ShiftPoints(TSuspensionGeometryRecord& g, std::initializer_list<int> points, const tGeoPoint& by) {
  for (const int n : points) {
    for (const int k : {n, n + kLeftTwinOffset}) {
      tGeoPoint& p = g.Points[static_cast<std::size_t>(k)];
      p = {p.X + by.X, p.Y + by.Y, p.Z + by.Z};
    }
  }
}

void SetRackSteering(TSuspensionGeometryRecord& g) {
  g.NoSteering_Type = false;
  g.Attach_Tierod = 1;
  g.Attach_CrossTie = 0;
}

void SetIndependentRear(TSuspensionGeometryRecord& g) {
  g.NoSteering_Type = true;
  g.Attach_Tierod = 1;
  g.Attach_CrossTie = 0;
}

void SetLiveAxle(TSuspensionGeometryRecord& g) {
  g.RearAxle_Type = true;
  g.NoSteering_Type = true;
  g.Attach_Tierod = 9;  // a rear axle's code: nothing steers
  g.Attach_Spring = g.Attach_Shock = 9;
  g.Attach_CrossTie = -1;
}

}  // namespace sample_design
