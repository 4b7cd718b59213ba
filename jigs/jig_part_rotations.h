#pragma once
// Turning a jig part about its major axis (the line through its attach and direct
// points): by an angle, or until the target lies at a given distance from a reference
// point. The distance has two solutions in general; the dual solve keeps both families
// and picks by the special point, the side of the part on which its reference lies,
// so that a part does not flip to its mirror assembly while it moves. Turning happens
// in jig coordinates about the major axis itself (offsets play no part) and the result
// is mounted on the static or the moved body.

#include <string>

#include "jigs/jig_part.h"

// The target turned by Angle (degrees) about the major axis, on the static body or on
// the moved body. The not-set point for an axis pair outside the table.
t3Dpoint RotateTarget(tJigPart& part, double Angle);
t3Dpoint RotateTargetDynamic(tJigPart& part, double Angle);

struct tJigPointSolution {
  bool Success = false;  // the target reaches the distance within 0.001
  double Angle = -99.0;  // degrees
  t3Dpoint BodyB{};      // the turned target on the body of the reference
};

// Turns the part until its target is Dist from ReferPt (a point of the static or of the
// moved body). When the distance cannot be reached nothing is placed: Success false,
// Angle -99 and BodyB (0, 0, 0).
tJigPointSolution RotateJigToPoint(tJigPart& part, const t3Dpoint& ReferPt, tJigBody body, double Dist,
                                   tJigShow showErrors);

struct tJigDualSolution {
  bool Success = false;
  double Angle = -99.0;  // degrees, -180 to 180
  t3Dpoint BodyB{};
  double AltAngle = -99.0;  // the best solution of the other family
  t3Dpoint AltBodyB{};
};

// Both solutions of RotateJigToPoint, picked by the special direction (SetSpecialDirection
// first). The nearest reach is returned even when the distance cannot be met exactly;
// Success then is false.
tJigDualSolution RotateJigToPointDual(tJigPart& part, const t3Dpoint& ReferPt, tJigBody body, double Dist,
                                      tJigShow showErrors);

// The side of the part's plane on which a reference lies, seen from a solved target
// point: the cosine between the plane's normal there and the direction to the
// reference (the moved reference with the moved body, else the special point).
double GetDirection(tJigPart& part, const t3Dpoint& ReferPt, const t3Dpoint& SolvedPoint, const std::string& Text,
                    tJigShow list, tJigBody body);
// GetDirection on the moved body with its listing.
double GetDirectionChecked(tJigPart& part, const t3Dpoint& ReferPt, const t3Dpoint& SolvedPoint,
                           const std::string& Text);

struct tJigDirectionResults {
  t3Dpoint Perp, Cross, Foot;
  double Difference = 0.0;  // of the last side test on the moved body
  double Special = 0.0;     // GetSpecialDirection, computed afresh
};
tJigDirectionResults GetDirectionResults(tJigPart& part);

// Stores the special point and the side of the part's static plane on which it lies.
void SetSpecialDirection(tJigPart& part, const t3Dpoint& point);
double GetSpecialDirection(tJigPart& part);
t3Dpoint GetSpecialPoint(const tJigPart& part);
t3Dpoint SpecialPointOnJig(const tJigPart& part);
t3Dpoint SpecialPointOnJigDynamic(const tJigPart& part);

// The details of the last dual solve, its four angles in degrees.
tJigDualSolve GetDualSolveDetails(const tJigPart& part);
