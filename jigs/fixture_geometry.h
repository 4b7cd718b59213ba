#pragma once
// The small geometry the hub-and-spindle fixture rests on: the perpendicular from an
// A-arm's ball joint to its pivot axis from the three side lengths of the arm's triangle,
// the sides of a triangle, the polar angle of a vector and the turn of a point in one
// coordinate plane. No state; ComputePerpendicular reports a triangle it cannot form.

#include <string>

#include "core/point3d.h"

// The triangle of an arm: apex the ball joint, Leg1 to the first pivot, Leg2 to the second
// and Base between the pivots. P is the distance from the first pivot along the pivot axis
// to the foot of the perpendicular, Offset the foot's distance from the axis' middle
// (positive toward the first pivot), Perp the perpendicular's length.
struct tPerpendicular {
  bool Ok = false;
  double Perp = 0.0, Offset = 0.0, P = 0.0;
};
// A base of exactly 0 says so and leaves the three lengths as they came in; lengths that
// form no triangle are said with Caller's name, keep Perp and give P and Offset as found.
void ComputePerpendicular(tPerpendicular& result, const std::string& Caller, double Base, double Leg2, double Leg1);

// |P1 - P2|, |P1 - P3| and |P2 - P3|.
struct tTriangleSides {
  double D12 = 0.0, D13 = 0.0, D23 = 0.0;
};
tTriangleSides TriangleSides(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3);

// Polar angle of (x, y) in radians, in [-pi/2, 3pi/2); 0 for (0, 0).
double VectorAngle(double x, double y);

// Turns one point in a coordinate plane (A, B) by degrees: A' = A cos + B sin,
// B' = B cos - A sin. Turning by -angle undoes it.
enum class tFixturePlane { XZ, YZ, XY };
void RotateInPlane(t3Dpoint& point, tFixturePlane plane, double degrees);

// A toe or steer value in the program's toe unit turned into a length over Base, and a
// length over Base turned into that unit. With toe and steer given in degrees
// (ProgramOptions.ToeInDegrees) these are Base tan(Value) and atan(Value / Base) in
// degrees; with toe given as a length the value is already one and stands as it is. A
// length over a base of 0 has no angle: 999, the mark of an undefined angle.
double AngleToLength(double Value, double Base);
double LengthToAngle(double Value, double Base);
