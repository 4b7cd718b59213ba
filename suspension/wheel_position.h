#pragma once
// Wheel position and tire contact of a corner: the first routine the solver runs on
// each corner at every solved position. From the placed hub centre H and hub extension
// K it finds camber, toe steer, the tire contact point and the scrub (track change),
// keeps the hub points and the contact point in the corner for the later routines,
// sums both corners into net steer and net scrub, and in a rate pass reports each
// value's rate against ride.
//
// Conventions: X fore-aft, Y lateral (right corner at +Y), Z up with the ground at 0.
// Camber is negative with the wheel's top leaning in; toe steer uses one formula on
// both sides, so mirror-image wheels have equal toe steer. A degenerate wheel axis is
// reported in a message and the position goes on with the fall-back values.

#include "geometry/corner_records.h"
#include "geometry/geo_point.h"

struct tWheelInput {
  double TireDiameter = 0.0;  // of the corner's side
  double HalfTrack = 0.0;     // of the corner's side
  double Ride = 0.0, Roll = 0.0, Steer = 0.0;  // the solved position
  double ToeSpan = 0.0;                         // the geometry's toe span
  // Solid-axle form only: the steered axle's upright ("SolidUprightR" / "SolidUprightL").
  const t3Dpart* SolidUpright = nullptr;
};

// Net steer and net scrub of the car with their rates: the right corner sets them and
// the left corner, called next in the same pass, adds its own.
struct tNetWheelValues {
  double Steer = 0.0, SteerRate = 0.0;
  double Scrub = 0.0, ScrubRate = 0.0;
};

// Where the contact point goes besides the corner: Latest at every call, RateCopy (the
// geometry record's copy of the side) only in a rate pass. Either may be absent.
struct tContactTargets {
  tGeoPoint* Latest = nullptr;
  tGeoPoint* RateCopy = nullptr;
};

// Independent suspensions and plain solid axles: N, H, K from the rear axle when the
// corner has one, else from the upright.
void GetSuspension(tVehicleSuspension& corner, const tWheelInput& input, tNetWheelValues& net,
                   tContactTargets targets = {});
// A solid axle whose wheels steer on uprights of their own: N, H, K from the input's
// solid upright when given; no hub fore-aft base value, no rake.
void GetSuspensionSolidAxle(tVehicleSuspension& corner, const tWheelInput& input, tNetWheelValues& net,
                            tContactTargets targets = {});

// Compares the fore-aft places of the two contact points of a solid rear axle.
struct tForeAftCheck {
  tGeoPoint Own, Opposite;  // the contact copies of this and the other side
  tGeoPoint StaticContact;  // geometry point 13 (right) or 113 (left)
  double Tolerance = 0.0;
  // False where the caller says itself that the axle's contacts are apart (the solver
  // does, once for both sides): the check then only stores its values.
  bool Report = true;
};
void CheckTireContactForeAft(tVehicleSuspension& corner, const tForeAftCheck& check);
