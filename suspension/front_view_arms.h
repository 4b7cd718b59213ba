#pragma once
// The front view of a corner's two arms, from which its instant and tangent centres
// are built. Each arm is taken as its plane: in the transverse plane of the contact
// point the arm shows as the line from where its pivot axis crosses that plane to its
// ball joint carried there parallel to the axis. With an axis inclined to X that line
// differs from the one to the ball joint's own front-view place, and only the plane's
// trace gives the true instant centre.

#include <string>
#include <string_view>

#include "geometry/corner_records.h"

// The corner's arm points as placed: chassis A, C (lower pivots), D, F (upper pivots),
// G (centre of gravity); upright B, E (ball joints), N, H, S (second strut point).
struct tArmPoints {
  t3Dpoint A, C, D, F, G;
  t3Dpoint B, E, N, H, S;
};

// Reads the points and keeps them in the corner's work points and ball joints. False,
// with the message of HavePart, when the corner lacks its chassis or upright.
bool ReadArmPoints(tVehicleSuspension& corner, const char* routine, tArmPoints& points);

// One arm in the transverse plane X = x: Axis where the pivot axis crosses it, Joint the
// ball joint carried to it. Not found when the axis runs parallel to the plane and the
// arm has no fallback (or its plane is vertical or undefined).
struct tArmTrace {
  bool Found = false;
  t3Dpoint Axis, Joint;
};
enum class tAxisFallback { None, ArmPlane };
// Parallel axis with the arm-plane fallback: the plane's height over (x, joint Y) and over (x, 0).
// Written into the trace given (wholly): the centres read a trace as soon as it is written,
// and one handed back by value would be copied before its parts reach memory.
void ArmTrace(tArmTrace& trace, const t3Dpoint& pivot1, const t3Dpoint& pivot2, const t3Dpoint& joint, double x,
              std::string_view name, tAxisFallback fallback);
// A strut's upper line: through the strut top D square to the strut axis E-S in the front view.
tArmTrace StrutTrace(const t3Dpoint& D, const t3Dpoint& E, const t3Dpoint& S, double x);

// The front-view construction as both centres list it.
struct tFrontViewListing {
  const tArmPoints* Points = nullptr;
  tArmTrace Lower, Upper;
  t3Dpoint Centre;         // as listed
  t3Dpoint JackCrossing;   // (crossing X, G's Y, jacking height)
  double Length = 0.0;     // the virtual swing arm's length
  bool LengthLine = false;
  double LengthRate = 0.0;
  bool LengthRateLine = false;
};
void ListFrontViewCentre(tVehicleSuspension& corner, const tFrontViewListing& listing);
