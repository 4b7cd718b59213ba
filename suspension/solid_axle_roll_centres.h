#pragma once
// The roll centre of a solid rear axle, delivered by the left corner once both sides
// are placed. How the axle is located laterally picks the construction, the first that
// applies: four links without a lateral link (the roll axis through the plan-view
// instant centres of the lower and of the upper links), truck arms (from the front
// pivots' midpoint through the Panhard rod), a Watt's link (from the lower links' front
// midpoint through the link's pivot) or a Panhard rod (where it crosses the centre line).
// GetRearaxle3dRC adds, for truck arms, the centre on the line from the arms' plan-view
// instant centre through the lateral link, and reports that one.
//
// A construction that fails leaves the caller's last valid centre in place: the values
// and slots repeat it (display kind 99 for truck arms, 0 otherwise) with rates of 0, and
// neither the base values nor the sketch change.

#include "geometry/corner_records.h"

struct tAxleRollCentreInput {
  t3Dpart* Sketch = nullptr;         // "Roll-Cen" (9 points, 8 lines); keeps the base values
  const t3Dpart* Panhard = nullptr;  // points 0 and 1 the rod's ends; none without a lateral link
  const t3Dpart* RearaxleR = nullptr;
  const t3Dpart* ChassisR = nullptr;
  const t3Dpart* RearaxleL = nullptr;
  const t3Dpart* ChassisL = nullptr;
  bool WattsOnAxle = false;    // the Watt's link pivots on the axle, else on the chassis
  bool WattsLink = false;      // the axle is located laterally by a Watt's link
  bool NoLateralLink = false;  // four links, the upper ones angled in plan
  bool TruckArms = false;
};

// The caller's places. Width and height keep the last valid centre until the next one.
struct tAxleRollCentre {
  double PanhardAngle = -99.0;  // degrees; -99 without a rod
  double Height = 0.0, Width = 0.0;
};

void GetRearaxleRC(tVehicleSuspension& corner, const tAxleRollCentreInput& input, tAxleRollCentre& centre);
void GetRearaxle3dRC(tVehicleSuspension& corner, const tAxleRollCentreInput& input, tAxleRollCentre& centre);
