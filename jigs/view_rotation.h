#pragma once
// The view angles of the solid-model pictures: a point seen after the view's spin,
// rotation and elevation (degrees), the angles of a picture turned about the screen's
// own axes, and the solver that finds the angles placing two points on given offsets from
// a third. Neither shows anything: a failure comes back with its explanation (what the
// solver said included) for the caller's one message, and with the angles it started from.

#include <array>
#include <string>

#include "core/point3d.h"

// Elevation about Y, rotation about Z, spin about X, in degrees.
struct tRotationAngles {
  double Elevation = 0.0, Rotation = 0.0, Spin = 0.0;
};

// Column j: the picture of the model's unit vector j seen with the angles (rows depth,
// horizontal, vertical, as ViewRotatePoint gives them).
using tViewMatrix = std::array<std::array<double, 3>, 3>;
tViewMatrix ViewMatrix(const tRotationAngles& angles);

// The offset of p from origin after the view rotation (X reversed, then spin, rotation
// and elevation); the origin is not added back.
t3Dpoint ViewRotatePoint(const t3Dpoint& p, const t3Dpoint& origin, const tRotationAngles& angles);

struct tRotationSolution {
  bool Success = false;
  tRotationAngles Angles;  // the solution, or the estimates after a failure
  double Determinant = 0.0;
  int SpareCount = 0, Count = 0;  // Count: the evaluations
  std::string Problem;            // why it failed: the solver's message, determinant and matrices
  std::string LargeChange;        // a turn that changed an angle by more than 30 degrees, for a trace
};

// Screen-axis increments in radians: roll tips the picture about the screen's horizontal,
// turn about its vertical, spin about the line of sight.
struct tScreenTurn {
  double Roll = 0.0, Turn = 0.0, Spin = 0.0;
};

// The angles that show the picture of `angles` turned about the screen axes (about the
// view's centre, which stays; roll first, then turn, then spin), nearest the present ones,
// read off the turned picture in every view it can take, the side views included: where
// spin and elevation turn the picture about the same screen axis (rotation 90) the spin is
// kept. `result` gets one evaluation and the determinant of the offsets a search by the
// angles would drive (near 0 for such a view), and, for a change of an angle by more than
// 30 degrees, its description. False, the angles kept and its Problem set, only for a turn
// that has no angles (a turn that is not a number).
bool TurnViewAngles(tRotationAngles& angles, const tScreenTurn& turn, tRotationSolution* result);

// The angles from `estimates` at which, seen about `origin`, Z'(p2) - Z'(p1), Y'(p2) -
// Y'(p1) and Z'(p3) - Z'(p1) equal the three goals (radians of offset on unit lengths).
// `accuracy` bounds the remaining error in degrees; a caller that turns a picture back and
// forth asks for far less than the default.
tRotationSolution SolverRotation(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& p3,
                                 const tRotationAngles& estimates, const t3Dpoint& origin, const double (&goals)[3],
                                 double accuracy = 0.0005);
