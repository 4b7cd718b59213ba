#pragma once
// The Ackermann geometry of the steered wheels, delivered by the left corner once both
// wheels are placed. Each wheel's axle line in plan view (through its contact point,
// square to the wheel, turned by its steer less its static toe) is extended to the
// centre line; where the two lines cross is the Ackermann centre. Acker-1 compares the
// centre's distance behind the left contact point with the wheelbase (100 % puts it on
// the rear axle); Acker-2 compares the toe-out between the wheels with the toe-out that
// would aim the outer wheel at the inner wheel's centre on the rear axle.
//
// Wheels straight ahead (no steering input, or wheels turned by a hair) have no Ackermann:
// the centre is invalid and Acker-1 the no-value mark, as where the centre lies on the
// wheels' own axle line (a division by nothing);
// steered wheels whose axle lines run parallel have none (0 %). Nothing is shown then.
// A base pass that lists nothing forms no centre (it keeps no base value).

#include "geometry/corner_records.h"

struct tAckermannInput {
  t3Dpart* Sketch = nullptr;               // "Ackerman" (4 points, 3 lines)
  const t3Dpart* RightUpright = nullptr;   // its hub centre, hub extension and contact point (8)
  double Wheelbase = 0.0;
  int Mode = 0;  // the "Ackermann" setting: 1 puts Acker-2 into the result, 1 or more shows it
  double RightToe = 0.0, LeftToe = 0.0;  // static toe settings, degrees
  double SteerInput = 0.0;               // the steering travel the position was solved at; 0 straight ahead
};

struct tAckermann {
  bool Valid = false;           // the axle lines cross
  double X = 0.0, Y = 0.0;      // the Ackermann centre
  double Acker1 = -99.0;        // per cent, -99 for none
  bool Acker2Formed = false;    // the wheels are steered and an ideal angle exists
  double Acker2 = 0.0;          // per cent
};

tAckermann GetAckermann(tVehicleSuspension& corner, const tAckermannInput& input);
