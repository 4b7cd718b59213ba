#pragma once
// The monoshock rocker and the third spring. The rocker turns about a pivot axis fixed
// in the chassis and may slide along it; its two rod ends (points 2 right and 3 left,
// points 0 and 1 on its axis) are joined by push rods of known length to the two sides
// of the suspension. Two passes of a point solve find the right rod end and the slide
// (the left rod end carried with the rocker as the rigid body it is), and
// AttachRotatePart turns the rocker onto them. The result is true when the goal solver
// failed the last run of either pass (IdentifyProblem then holds its message) or when a
// placed rod end misses its rod's length by more than 0.001 (IdentifyProblem then says
// by how much); the rocker is placed in every case. Its goal solver keeps no listing; the program's
// solver-listing option is left as it is.
//
// The third spring copies three points into its part: 0 the chassis point, 1 the
// point on the bar or rocker, 2 the chassis base point.

#include <string>

#include "body/attach_points.h"

// Distances from the right rod end to the two axis points, the right and the left rod.
struct tMonoshockLengths {
  double Lng1 = 0.0, Lng2 = 0.0, Lng3 = 0.0, Lng4 = 0.0;
};

bool AttachMonoshock(const tPivotAxis& Axis, const tPartPoint& TargetR, const tPartPoint& TargetL, t3Dpart& pMono,
                     const tMonoshockLengths& Lengths, std::string& IdentifyProblem);

// Origin and Base are points of the chassis part, Target the spring's other end.
void AttachThirdSpring(const tPartPoint& Origin, const tPartPoint& Base, const tPartPoint& Target, t3Dpart& pSpring);
