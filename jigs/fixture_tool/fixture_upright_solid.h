#pragma once
// The upright as it sits on its hub-and-spindle fixture, as a solid's local points: the hub,
// the mounting flange, the brackets of the two ball joints, the steering arm and five rings
// along the spindle. The frame has its origin at the hub centre, Y along the spindle
// (outboard for the right side), X fore and aft and Z up; a left upright is the mirror
// image (Y negated) of the right one built from the same fixture values.

#include "body/rigid_part.h"
#include "geometry/geo_point.h"

struct tUprightSolidSizes {
  double TireDiameter = 0.0;
  double Offset = 0.0, Spacer = 0.0;  // the wheel's
  double FlangeDepth = 0.0;           // the hub's length behind the wheel (solid size 3)
  double BrakeDisc = 0.0;             // the disc's diameter (solid size 1): the rings' scale
  double RimWidth = 0.0;
};

inline constexpr int kUprightSolidPoints = 98;

// Points 0 to 97 of `part` ("Upright", no lines), each with identifier -1. The joints are
// the fixture's upper ball joint E, lower ball joint B and steering point S.
void BuildUprightSolid(const tUprightSolidSizes& sizes, const tGeoPoint& E, const tGeoPoint& B, const tGeoPoint& S,
                       int side, t3Dpart& part);
// The depth of a ball joint's bracket off the flange face: a third of the distance, kept
// within 1 and 2.
double UprightBracketDepth(double flangeY, double jointY);
