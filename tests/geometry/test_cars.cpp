#include "tests/geometry/test_cars.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/sketch_parameters.h"

// Coordinates are inches: X rearward, Y to the right, Z up, the origin on the ground
// midway between the two tire contacts. A front car's centre of gravity therefore lies
// at positive X, a rear car's at negative X.

namespace {

// Sketch kinds of the solid model.
constexpr int kSketchFormulaCar = 1;
constexpr int kSketchSaloon = 2;  // left-hand drive

struct tTire {
  double diameter;
  double rimWidth;
  double rimDiameter;
};

struct tSweep {
  double start, finish, delta;
};

// What every car gives both sides alike.
struct tCarValues {
  const char* description;
  std::vector<std::string> notes;
  int suspensionType;
  int sketch;
  double track;
  tTire tire;
  double camber;          // degrees, negative with the top of the wheel inboard
  double tireStiffness;   // lb/in
  double wheelbase;
  double cornerWeight;    // lb, the corner weights of this axle
  double unsprungWeight;  // lb
  double springRate;      // lb/in
  double steeringRatio;   // rack travel per turn of the steering wheel; 0 for a rear
  tSweep ride, roll, steer;
  tGeoPoint centerOfGravity;
};

constexpr const char* kAuthoredNote =
    "Authored test car: plausible values of a real car of its kind, not measured from any vehicle.";
constexpr const char* kFrameNote = "Inches; X rearward, Y to the right, Z up, origin on the ground at the axle centre.";

// A symmetric file holds the very same stored values in a point's left twin (the left
// side is stored mirrored). A member that exists once, such as a Panhard rod or the
// Watt's linkage, keeps them too, as the point editor writes a symmetric file.
void SetPoints(TSuspensionGeometryRecord& g, std::initializer_list<std::pair<int, tGeoPoint>> points) {
  for (const auto& [n, point] : points) {
    g.Points[static_cast<std::size_t>(n)] = point;
    g.Points[static_cast<std::size_t>(n + kLeftTwinOffset)] = point;
  }
}

// The value a coordinate reads back as from the file's three decimals.
double FileValue(double value) { return std::round(value * 1000.0) / 1000.0; }

void SetValues(TSuspensionGeometryRecord& g, const tCarValues& v) {
  g.Suspension_Type = v.suspensionType;
  g.Description = v.description;
  int line = 1;
  for (const std::string& note : v.notes) g.Data_Description[line++] = note;
  g.Data_Description[line++] = kAuthoredNote;
  g.Data_Description[line] = kFrameNote;

  g.Metric_Units = g.Metric_Display = false;
  g.Want_Asymmetric = false;
  // Every car has springs and shocks; the separate-shock flags go with the shock, as the
  // import of the older files sets them.
  g.Want_Spring = g.Want_Shock = true;
  g.Want_Separate_Shock = g.Save_Separate_Shock = true;
  g.SteerLink_Type = -1;  // no tie rod on an A-arm: a front car's ends on the rack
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

  g.Ride_Start = v.ride.start, g.Ride_Finish = v.ride.finish, g.Ride_Delta = v.ride.delta, g.Ride_Value = 0.0;
  g.Roll_Start = v.roll.start, g.Roll_Finish = v.roll.finish, g.Roll_Delta = v.roll.delta, g.Roll_Value = 0.0;
  g.Steer_Start = v.steer.start, g.Steer_Finish = v.steer.finish, g.Steer_Delta = v.steer.delta;
  g.Steer_Value = 0.0;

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

// A two-seat roadster: short-long A-arms, the rack ahead of the axle, a coil-over
// damper from the lower A-arm up through the upper one.
void DoubleAarmFront(TSuspensionGeometryRecord& g) {
  SetValues(g, {.description = "Sports car front: double A-arms, rack steering, coil-over on the lower A-arm",
                .notes = {"Two-seat sports car, front suspension.",
                          "Short-long A-arms; rack ahead of the axle; coil-over spring and damper on the lower A-arm.",
                          "195/50R15 tires on 15x6 rims; 55.5 in track; 89.2 in wheelbase; 300 lb/in springs."},
                .suspensionType = 2,
                .sketch = kSketchSaloon,
                .track = 55.5,
                .tire = {22.7, 6.0, 15.0},
                .camber = -0.5,
                .tireStiffness = 1150.0,
                .wheelbase = 89.2,
                .cornerWeight = 575.0,
                .unsprungWeight = 85.0,
                .springRate = 300.0,
                .steeringRatio = 2.2,
                .ride = {-2.5, 2.5, 0.25},
                .roll = {0.0, 3.0, 0.25},
                .steer = {-1.0, 1.0, 0.1},
                .centerOfGravity = {44.6, 0.0, 17.5}});
  g.Attach_Tierod = 1;
  g.Attach_Spring = g.Attach_Shock = 3;
  g.Attach_CrossTie = 0;
  SetPoints(g, {
                   {kLowerArmFront, {-7.5, 11.0, 6.0}},
                   {kLowerBallJoint, {0.0, 25.5, 5.5}},
                   {kLowerArmRear, {7.5, 11.0, 6.0}},
                   {kUpperArmFront, {-5.5, 14.0, 14.5}},
                   {kUpperBallJoint, {0.9, 23.5, 16.0}},
                   {kUpperArmRear, {5.5, 14.0, 14.5}},
                   // Tie rod aimed at the front-view instant centre, its inner end on the
                   // line of the inner pivots: little bump steer.
                   {kTieRodOuter, {-5.0, 25.0, 8.0}},
                   {kTieRodInner, {-5.0, 11.65, 7.87}},
                   {kSpringUpper, {1.0, 18.0, 19.5}},
                   {kSpringLower, {0.5, 21.0, 5.0}},
                   {kShockUpper, {1.0, 18.0, 19.5}},
                   {kShockLower, {0.5, 21.0, 5.0}},
               });
}

// A single-seater: push rod from the lower A-arm to a bell crank on top of the tub,
// whose second arm works a coil-over lying fore and aft on the tub.
void PushrodFront(TSuspensionGeometryRecord& g) {
  SetValues(g, {.description = "Formula car front: double A-arms, rack steering, push rod and bell crank",
                .notes = {"Single-seat formula car, front suspension.",
                          "Push rod from the lower A-arm to a bell crank on the tub; coil-over along the tub top.",
                          "Bell crank 90 degrees, both arms 3 in; 20 in push rod at 37 degrees to the ground.",
                          "21.7 in tires on 13x9 rims; 62 in track; 110 in wheelbase; 1100 lb/in springs."},
                .suspensionType = 5,
                .sketch = kSketchFormulaCar,
                .track = 62.0,
                .tire = {21.7, 9.0, 13.0},
                .camber = -2.0,
                .tireStiffness = 1500.0,
                .wheelbase = 110.0,
                .cornerWeight = 240.0,
                .unsprungWeight = 30.0,
                .springRate = 1100.0,
                .steeringRatio = 3.2,
                .ride = {-1.0, 1.0, 0.1},
                .roll = {0.0, 1.5, 0.1},
                .steer = {-1.0, 1.0, 0.1},
                .centerOfGravity = {66.0, 0.0, 11.0}});
  g.Want_Shock_Pivot = true;
  g.Attach_Tierod = 1;
  g.Attach_Spring = g.Attach_Shock = 4;
  g.Attach_Push_Pull = 3;
  g.Attach_CrossTie = 0;
  SetPoints(g, {
                   {kLowerArmFront, {-8.0, 8.0, 4.5}},
                   {kLowerBallJoint, {0.0, 28.0, 5.0}},
                   {kLowerArmRear, {8.0, 8.0, 4.5}},
                   {kUpperArmFront, {-6.0, 10.0, 13.0}},
                   {kUpperBallJoint, {1.0, 26.6, 16.5}},
                   {kUpperArmRear, {6.0, 10.0, 13.0}},
                   {kTieRodOuter, {-4.0, 26.9, 14.0}},
                   {kTieRodInner, {-4.0, 9.54, 11.05}},
                   // The push rod runs along (0, -0.8, 0.6). The bell crank turns about the
                   // axis (0, 0.6, 0.8) through (-2, 9, 17.5): the rod's arm points along X
                   // and the spring's along the rod, so the coil-over moves fore and aft.
                   {kRodAttach, {1.0, 25.0, 5.5}},
                   {kRodPivot, {1.0, 9.0, 17.5}},
                   {kPivotAxisOne, {-2.0, 8.1, 16.3}},
                   {kPivotAxisTwo, {-2.0, 9.9, 18.7}},
                   {kSpringUpper, {-11.5, 6.6, 19.3}},
                   {kSpringLower, {-2.0, 6.6, 19.3}},
                   {kShockUpper, {-11.5, 6.6, 19.3}},
                   {kShockLower, {-2.0, 6.6, 19.3}},
               });
}

// A rear-drive saloon: the strut is the damper with the spring around it; an L-shaped
// lower arm; the rack behind the axle.
void MacPhersonFront(TSuspensionGeometryRecord& g) {
  SetValues(g, {.description = "Saloon front: MacPherson struts, rack steering",
                .notes = {"Rear-drive four-door saloon, front suspension.",
                          "MacPherson struts with the coil spring on the strut; L-shaped lower arm; rack behind the axle.",
                          "205/55R16 tires on 16x6.5 rims; 58.5 in track; 103 in wheelbase; 160 lb/in springs."},
                .suspensionType = 13,
                .sketch = kSketchSaloon,
                .track = 58.5,
                .tire = {24.9, 6.5, 16.0},
                .camber = -0.5,
                .tireStiffness = 1100.0,
                .wheelbase = 103.0,
                .cornerWeight = 900.0,
                .unsprungWeight = 90.0,
                .springRate = 160.0,
                .steeringRatio = 2.1,
                .ride = {-3.0, 3.0, 0.25},
                .roll = {0.0, 4.0, 0.25},
                .steer = {-1.5, 1.5, 0.1},
                .centerOfGravity = {40.2, 0.0, 21.5}});
  g.MacPherson_Type = true;
  g.Attach_Tierod = 1;
  g.Attach_Spring = g.Attach_Shock = 1;  // on the strut, which is part of the upright
  g.Attach_CrossTie = 0;
  // The strut axis runs from the top mount E down through G; a strut's upper arm
  // points D and F are the top mount itself.
  constexpr tGeoPoint kTopMount{1.9, 20.5, 33.0};
  constexpr tGeoPoint kStrutLower{0.7, 23.5, 16.0};
  SetPoints(g, {
                   {kLowerArmFront, {-2.0, 13.0, 7.0}},
                   {kLowerBallJoint, {0.0, 27.0, 5.8}},
                   {kLowerArmRear, {10.0, 14.0, 7.0}},
                   {kUpperArmFront, kTopMount},
                   {kUpperBallJoint, kTopMount},
                   {kUpperArmRear, kTopMount},
                   {kStrutAxis, kStrutLower},
                   {kTieRodOuter, {5.0, 24.5, 9.5}},
                   {kTieRodInner, {5.0, 12.0, 10.16}},
                   // Spring seats on the strut axis, 5 % and 60 % of the way from E to G.
                   {kSpringUpper, {1.84, 20.65, 32.15}},
                   {kSpringLower, {1.18, 22.3, 22.8}},
                   {kShockUpper, kTopMount},
                   {kShockLower, kStrutLower},
               });
}

// What both live rear axles share: not steered, springs and shocks on the axle.
void SetRearAxle(TSuspensionGeometryRecord& g) {
  g.RearAxle_Type = true;
  g.NoSteering_Type = true;
  g.Attach_Tierod = 9;  // a rear axle's code: nothing steers
  g.Attach_Spring = g.Attach_Shock = 9;
  g.Attach_CrossTie = -1;
}

// A rear-drive saloon: two lower and two upper trailing links, parallel in plan, and a
// Panhard rod behind the axle.
void FourLinkPanhardRear(TSuspensionGeometryRecord& g) {
  SetValues(g, {.description = "Saloon rear: live axle on four links with a Panhard rod",
                .notes = {"Rear-drive four-door saloon, rear suspension.",
                          "Live axle on two lower and two upper trailing links; Panhard rod behind the axle.",
                          "The axle halves may twist, so all four links keep their lengths in roll.",
                          "195/65R15 tires on 15x6 rims; 57.5 in track; 104 in wheelbase; 140 lb/in springs."},
                .suspensionType = 18,
                .sketch = kSketchSaloon,
                .track = 57.5,
                .tire = {25.0, 6.0, 15.0},
                .camber = 0.0,
                .tireStiffness = 1100.0,
                .wheelbase = 104.0,
                .cornerWeight = 700.0,
                .unsprungWeight = 130.0,
                .springRate = 140.0,
                .steeringRatio = 0.0,
                .ride = {-3.5, 3.5, 0.25},
                .roll = {0.0, 4.0, 0.25},
                .steer = {0.0, 0.0, 0.1},
                .centerOfGravity = {-55.1, 0.0, 21.0}});
  SetRearAxle(g);
  g.TwistAxle_Type = true;
  SetPoints(g, {
                   {kLowerLinkChassis, {-19.0, 21.0, 8.5}},
                   {kLowerLinkAxle, {1.0, 21.0, 8.0}},
                   {kUpperLinkAxle, {-1.0, 17.0, 16.5}},
                   {kUpperLinkChassis, {-13.0, 17.0, 15.5}},
                   {kSpringUpper, {0.0, 19.5, 24.5}},
                   {kSpringLower, {0.0, 19.5, 14.0}},
                   {kShockUpper, {-2.0, 22.0, 24.0}},
                   {kShockLower, {2.5, 23.0, 9.5}},
                   // Axle end on the left, chassis end on the right (true coordinates).
                   {kPanhardOnAxle, {4.0, -21.0, 11.5}},
                   {kPanhardOnChassis, {4.0, 20.0, 12.5}},
               });
}

// As the Panhard car, but a Watt's linkage locates the axle sideways: its bar pivots on
// the differential cover about a fore-aft axis, one link from its top to the right of
// the body and one from its bottom to the left.
void WattsLinkRear(TSuspensionGeometryRecord& g) {
  SetValues(g, {.description = "Saloon rear: live axle on four links with a Watt's linkage",
                .notes = {"Rear-drive four-door saloon, rear suspension.",
                          "Live axle on two lower and two upper trailing links; Watt's linkage pivoting on the axle.",
                          "Bar 7 in long about a fore-aft axis at 12 in; two 18 in links to the body.",
                          "205/60R15 tires on 15x6.5 rims; 58.5 in track; 106 in wheelbase; 150 lb/in springs."},
                .suspensionType = 18,
                .sketch = kSketchSaloon,
                .track = 58.5,
                .tire = {24.7, 6.5, 15.0},
                .camber = 0.0,
                .tireStiffness = 1100.0,
                .wheelbase = 106.0,
                .cornerWeight = 720.0,
                .unsprungWeight = 135.0,
                .springRate = 150.0,
                .steeringRatio = 0.0,
                .ride = {-3.5, 3.5, 0.25},
                .roll = {0.0, 4.0, 0.25},
                .steer = {0.0, 0.0, 0.1},
                .centerOfGravity = {-55.0, 0.0, 20.5}});
  SetRearAxle(g);
  g.WattsPivot_Type = true;
  g.WattsOnAxle_Type = true;
  SetPoints(g, {
                   {kLowerLinkChassis, {-20.0, 20.5, 8.5}},
                   {kLowerLinkAxle, {1.0, 20.5, 8.0}},
                   {kUpperLinkAxle, {-1.5, 16.0, 16.0}},
                   {kUpperLinkChassis, {-14.0, 16.0, 15.0}},
                   {kSpringUpper, {0.0, 19.0, 24.0}},
                   {kSpringLower, {0.0, 19.0, 13.8}},
                   {kShockUpper, {-2.5, 21.5, 23.5}},
                   {kShockLower, {2.0, 22.5, 9.0}},
                   // True coordinates; the bar's centre (7, 0, 12) lies on its pivot axis.
                   {kWattsAxisOne, {6.0, 0.0, 12.0}},
                   {kWattsAxisTwo, {8.0, 0.0, 12.0}},
                   {kWattsBarRight, {7.0, 0.0, 15.5}},
                   {kWattsLinkRight, {7.0, 18.0, 15.5}},
                   {kWattsBarLeft, {7.0, 0.0, 8.5}},
                   {kWattsLinkLeft, {7.0, -18.0, 8.5}},
               });
}

}  // namespace

TSuspensionGeometryRecord BuildTestCar(tTestCar car) {
  tGeometryUnit unit;
  unit.Init(false);
  auto& g = unit.Geometry();
  switch (car) {
    case tTestCar::DoubleAarmFront: DoubleAarmFront(g); break;
    case tTestCar::PushrodFront: PushrodFront(g); break;
    case tTestCar::MacPhersonFront: MacPhersonFront(g); break;
    case tTestCar::FourLinkPanhardRear: FourLinkPanhardRear(g); break;
    case tTestCar::WattsLinkRear: WattsLinkRear(g); break;
  }
  // The solver writes them the same way before it builds its model. Kept to the file's
  // three decimals, the record is exactly what its file carries.
  unit.UpdateHubPoints();
  for (int n : {kHubCenter, kHubExtension, kStaticContact, kContactPoint}) {
    for (tGeoPoint* point : {&g.Points[static_cast<std::size_t>(n)],
                             &g.Points[static_cast<std::size_t>(n + kLeftTwinOffset)]})
      *point = {FileValue(point->X), FileValue(point->Y), FileValue(point->Z)};
  }
  TSuspensionGeometryRecord record = g;
  unit.Done();
  return record;
}

std::string TestCarPath(const tTestCarFile& file) {
  return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + file.fileName;
}
