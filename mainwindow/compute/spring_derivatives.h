#pragma once
// The spring derivatives after the three-position run (compute mode 31, which stores in
// file 1's results the base position, ride -1 and roll +1): how the right and left
// spring lengths change per unit of ride and of roll, and the inverse, ride and roll
// per unit change of the two springs. The report is three messages.

// The matrix [[a, b], [c, d]] (rows right and left spring, columns ride and roll) and
// its inverse; the inverse is all zeros when the matrix cannot be inverted.
struct tSpringDerivatives {
  double R0 = 0.0, R1 = 0.0, R2 = 0.0, L0 = 0.0, L1 = 0.0, L2 = 0.0;
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  // -99 (no value) when the matrix cannot be inverted.
  double RideR = -99.0, RideL = -99.0, RollR = -99.0, RollL = -99.0;
  bool Inverted = false;
};

// From file 1's results; without file 1 or its results nothing is shown and the
// result is all zeros.
tSpringDerivatives GEOderivative();
