#pragma once
// A live rear axle in its computed position: how its two spring forces reach the tyres
// (the axle as a beam on the two contact points carrying the spring forces where the
// springs sit), the Panhard rod line's height over each contact point, and how far each
// wheel travelled and each spring was displaced, with the roll and ride those imply.
// No Qt: the working listing goes through platform::ShowMessage.

#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"

namespace axles {

// The values the forces are computed from; left-side distances are positive.
struct tLiveAxleValues {
  double TrackLeft = 0, TrackRight = 0;    // half-tracks TL, TR
  double RadiusLeft = 0, RadiusRight = 0;  // tyre radii, shown only
  double SpanLeft = 0, SpanRight = 0;      // spring places SL, SR
  double RateLeft = 0, RateRight = 0;      // spring rates kL, kR
  double RatioLeft = 0, RatioRight = 0;    // motion ratios ML, MR
  double DispLeft = 0, DispRight = 0;      // spring displacements dL, dR
  t3Dpoint J, I;                           // the Panhard rod on the axle and on the chassis
  bool RodPlaced = true;                   // false when the axle did not close: no J, I
};

struct tLiveAxleForces {
  double SpringLeft = 0, SpringRight = 0;    // FL, FR: the spring forces at the wheel
  double WheelLeft = -99, WheelRight = -99;  // WL, WR: -99 without a track between the supports
};

// The values as the computed rear file gives them.
tLiveAxleValues LoadLiveAxleValues(const TSuspensionGeometryRecord& record);
// The spring forces at the wheel and the tyres' share of them, reversed in sign.
tLiveAxleForces ShareSpringForces(const tLiveAxleValues& v);
// The height of the Panhard rod's line (through J and I in the rear view) at lateral
// place y; -99 for a rod that runs straight up and down, or one not placed.
double PanhardHeight(const tLiveAxleValues& v, double y);

// Whether the record is a solid rear axle located by a Panhard rod.
bool IsPanhardAxle(const TSuspensionGeometryRecord& record);

struct tLiveAxleCoefs {
  double PanhardLeft = -99, PanhardRight = -99, TireLoadLeft = -99, TireLoadRight = -99;
};
// The tyre loads and Panhard heights from the record alone; with `debug`, its working in
// four boxes.
tLiveAxleCoefs ComputeLiveAxleCoefs(const TSuspensionGeometryRecord& record, bool debug);

// ---- spring displacement ----

struct tAxleDisplacement {
  double Ride = 0, Roll = 0;
  double TravelLeft = -99, TravelRight = -99;
  double TrackLeft = 0, TrackRight = 0;        // contact points' Y as solved (left negative)
  double SpringLeft = -99, SpringRight = -99;  // d_L, d_R
  double RatioLeft = -99, RatioRight = -99;    // m_L, m_R
  double SpanLeft = 0, SpanRight = 0;          // Y_L (made positive), Y_R
  // The roll by the small-angle form and by the arctangent (degrees) and the ride at the
  // centre line; -99 where a motion ratio is 0 or the spring span is none.
  double EstimatedRoll = -99, ArctanRoll = -99, EstimatedRide = -99;
};

// The estimates from the springs' displacements, ratios and spans as they stand in d.
void EstimateAxleMotion(tAxleDisplacement& d);
// The solved position's values, through the solver's door: an axle that did not close
// has every solved value -99 (its spans too).
tAxleDisplacement ComputeAxleDisplacement(const TSuspensionGeometryRecord& record);

}  // namespace axles

namespace axles {
// The tyre loads of the record's own values that the live-axle dialog last took; kept
// for the program run (0 until the first Panhard axle is shown).
struct tLiveAxleState {
  double StoredLeft = 0, StoredRight = 0;
  void Reset() { *this = {}; }
};
extern tLiveAxleState LiveAxleState;
}  // namespace axles
