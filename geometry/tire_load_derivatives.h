#pragma once
// How the tire loads of the last solved position answer ride and roll: per side the
// spring force and displacement that carry the load, the wheel rate, and the load change
// per unit of ride and per degree of roll; and, inverted, the ride and roll that one unit
// of load error on a side asks for.

struct tTireLoadDerivatives {
  double SpringForceLeft = 0.0, SpringForceRight = 0.0;
  double SpringDisplacementLeft = 0.0, SpringDisplacementRight = 0.0;
  double WheelDisplacementLeft = 0.0, WheelDisplacementRight = 0.0;
  double WheelRateLeft = 0.0, WheelRateRight = 0.0;
  double LoadPerRideLeft = 0.0, LoadPerRideRight = 0.0;
  double LoadPerRollLeft = 0.0, LoadPerRollRight = 0.0;  // per degree
  // Left as they were when the load matrix cannot be inverted.
  double RidePerLeftError = 0.0, RidePerRightError = 0.0;
  double RollPerLeftError = 0.0, RollPerRightError = 0.0;
  int SpringPortionLeft = 0, SpringPortionRight = 0;
};
