#pragma once
// The force application point of a corner (or, called once on the left corner, of a
// solid axle): the height at which the lateral force at the contact patch acts on the
// body, found by the force-based roll centre from the moment M and the side-view
// moment L of a 1000-unit load at the contact point. Shown as "F.A.P." and "FAP-SV"
// with either their rate against ride or their slope in per cent (FAP2pct).

#include "geometry/corner_records.h"

struct tForceApplicationInput {
  t3Dpart* Sketch = nullptr;  // the side's "IC" sketch part: base value 5
  bool NoSteering = false;    // a rear suspension without steering
  double Moment = 0.0;        // M of the force-based roll centre
  double SideMoment = 0.0;    // L of the force-based roll centre
};

// Returns the height (-M / 1000, negated with a rear suspension in SAE units).
double GetForceApplicationPoint(tVehicleSuspension& corner, const tForceApplicationInput& input);
