#pragma once
// The view angles of the solid-model pictures: a point seen after the view's spin,
// rotation and elevation (degrees), and the solver that finds the angles placing two
// points on given offsets from a third. The solver never shows anything: a failure comes
// back with its explanation (what the solver said included) for the caller's one
// message, and with the estimates it started from.

#include <string>

#include "core/point3d.h"

// Elevation about Y, rotation about Z, spin about X, in degrees.
struct tRotationAngles {
  double Elevation = 0.0, Rotation = 0.0, Spin = 0.0;
};

// The offset of p from origin after the view rotation (X reversed, then spin, rotation
// and elevation); the origin is not added back.
t3Dpoint ViewRotatePoint(const t3Dpoint& p, const t3Dpoint& origin, const tRotationAngles& angles);

struct tRotationSolution {
  bool Success = false;
  tRotationAngles Angles;  // the solution, or the estimates after a failure
  double Determinant = 0.0;
  int SpareCount = 0, Count = 0;  // Count: the evaluations
  std::string Problem;            // why it failed: the solver's message, determinant and matrices
};

// The angles from `estimates` at which, seen about `origin`, Z'(p2) - Z'(p1), Y'(p2) -
// Y'(p1) and Z'(p3) - Z'(p1) equal the three goals (radians of offset on unit lengths).
// `accuracy` bounds the remaining error in degrees; a caller that turns a picture back and
// forth asks for far less than the default.
tRotationSolution SolverRotation(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& p3,
                                 const tRotationAngles& estimates, const t3Dpoint& origin, const double (&goals)[3],
                                 double accuracy = 0.0005);
