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
// A centre is the position's own. A pair of four links parallel in plan has its pole at
// infinity: the axis runs parallel to it through the other pair's centre (the limit the
// neighbouring positions approach). Where no construction finds a finite centre (a rod
// with no lateral span, truck arms whose line misses the rod, four links parallel in
// pairs) the centre, its moment arm, the jacking and its rates are no value (-99, display
// kind 99), the sketch is not drawn and the base pass keeps no base for the rates.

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

// The centre of the position (-99 where it has none).
struct tAxleRollCentre {
  double PanhardAngle = -99.0;  // degrees; -99 without a rod
  double Height = -99.0, Width = -99.0;
};

void GetRearaxleRC(tVehicleSuspension& corner, const tAxleRollCentreInput& input, tAxleRollCentre& centre);
void GetRearaxle3dRC(tVehicleSuspension& corner, const tAxleRollCentreInput& input, tAxleRollCentre& centre);
