#pragma once
// The tire load of each wheel, built up from what the corner's result slots already
// hold at this position: the spring (through its tire-load slot), the anti-roll bar
// (twist, rate and lever arm through the bar's motion ratio) and, with the bar, the
// third spring; optionally starting from the wheel's static load. A solid axle's two
// loads come instead from the axle's moment balance about each contact point. Loads
// are written into the tire-load slots in every pass, and reported line by line into
// the geometry's force listing.

#include <string>
#include <vector>

#include "geometry/corner_records.h"

struct tTireLoadInput {
  bool Swaybar = false, ThirdSpring = false;
  double SpringRate = 0.0;
  double BarTwist = 0.0;   // degrees
  double BarLever = 0.0;   // the mean effective lever arm
  double BarRate = 0.0;
  double TireDeflection = 0.0;
  double ThirdSpringRate = 0.0;
  bool StaticLoadOn = false;  // the "Load" setting
  double StaticLoad = 0.0;
  std::vector<std::string>* ForceList = nullptr;  // the geometry's force listing; none: no report
};

struct tTireLoad {
  double Total = 0.0;
  double SpringLoad = 0.0;
  double BarForce = 0.0, BarLoad = 0.0, BarRatio = 0.0;
  double ThirdForce = 0.0, ThirdLoad = 0.0;
};

tTireLoad GetTireLoads(tVehicleSuspension& corner, const tTireLoadInput& input);

struct tAxleTireLoadInput {
  const t3Dpart* RearaxleL = nullptr;  // 2 the contact point, 7 the spring's lower mount
  const t3Dpart* RearaxleR = nullptr;
  double LeftSpringForce = 0.0, RightSpringForce = 0.0;
  double RightDeflection = 0.0, LeftDeflection = 0.0;
};

struct tAxleTireLoads {
  double Right = 0.0, Left = 0.0;
};

// Called on the left corner; fills both tire-load slots (the right one just below the
// left). Contact points at the same Y have no balance: both loads are -99.
tAxleTireLoads GetRearaxleTireLoads(tVehicleSuspension& corner, const tAxleTireLoadInput& input);
