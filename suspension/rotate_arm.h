#pragma once
// An arm turned about the axis through its two chassis pivots (the tRotateArm record
// of geometry/corner_records.h). SetupArm carries the arm's four design points with the
// body (ride offset, pitch and roll about the body's rotation point); any number of
// turns by a trial angle follow, each starting again from those four points and
// handing back the two outer points. The arm checks its own arithmetic: every step
// must keep the six distances between its points, and a zero turn must give back the
// starting points; a failed check is reported, and the points are returned anyway.
//
// Points P0 and P1 are the pivots (the turn axis), P2 and P3 the outer points (for an
// A-arm the ball joint and the rod or tie point). A left arm takes its design points
// mirrored in Y; the centre is never mirrored. Angles are given in degrees.

#include <array>
#include <string>

#include "geometry/corner_records.h"

// The body motion that carries the design points: about the centre, by pitch and roll
// (degrees), then raised by the vertical offset (the ride).
struct tArmBodyMotion {
  t3Dpoint Center;
  double VerticalOffset = 0.0;
  double Roll = 0.0, Pitch = 0.0;
};

// The two outer points after a turn.
struct tArmOuterPoints {
  t3Dpoint P2, P3;
};

void Init(tRotateArm& arm, bool leftSide, const std::string& name);
void Done(tRotateArm& arm);
void SetupArm(tRotateArm& arm, const std::array<t3Dpoint, 4>& designPoints, const tArmBodyMotion& motion);

// The arm's frame: rotate about the centre by -angle 1 (X-Y), -angle 2 (X-Z), -angle 3
// (Y-Z), then add the offset. The inverse undoes the rotation only (used while the
// offset is zero).
t3Dpoint Transform(const tRotateArm& arm, const t3Dpoint& point);
t3Dpoint InverseTransform(const tRotateArm& arm, const t3Dpoint& point);

// Reports "Error <difference>" and the step name when a distance between the four
// points differs from the reference by more than 1e-6.
void CheckDistances(const tRotateArm& arm, const std::string& step, const std::array<t3Dpoint, 4>& points);
// Reports when the final points of a turn lie more than 0.001 from the starting points.
void CompareCheck(const tRotateArm& arm, double angle);
// Turns the outer points by the angle about the pivot axis (positive turns the frame's
// Y towards Z); the arm's four points stay as they were.
void ComputeRotation(tRotateArm& arm, double angle);
tArmOuterPoints GetRotatedPoints(tRotateArm& arm, double angle);
