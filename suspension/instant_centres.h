#pragma once
// The front-view instant centre and the tangent centre of an independent corner, with
// the jacking values that follow from them. Both are built from the arm planes
// (front_view_arms.h) in the transverse plane of the contact point P; the jacking
// height is where the line from the centre through P crosses the centre of gravity's
// Y. The instant centre also leaves each side's jacking slope, height and moment arm
// in the JackingRecord, and in a rate pass the centre the wheel carrier actually turned
// about (its motion centre) beside the constructed one.
//
// No construction stops the computation: a centre that cannot be built is marked
// invalid (display kind 99) and its sketch carries its fallback place: (Px, 99 Py, 0)
// when an arm has no trace, the intersection routine's point when the arm lines are
// parallel. Nothing is measured from such a place: the centre's length and height are
// no value (-99). Where the arm lines run parallel the centre lies infinitely far along
// them, and the jacking values follow their direction from the contact point; without
// even that they are no value too.

#include "geometry/corner_records.h"
#include "suspension/front_view_arms.h"
#include "suspension/roll_centre.h"

struct tFrontViewCentre {
  bool Valid = false;
  double Y = 0.0, Z = 0.0;
};

struct tInstantCenterInput {
  t3Dpart* Sketch = nullptr;  // the side's "IC-Right" / "IC-Left" (10 points, 4 lines); keeps the base values
  bool MacPherson = false;    // the upper line runs through the strut top square to the strut axis
  // 1: the rate of the virtual swing arm's length is stored and shown ("dIClng").
  int LengthOption = 0;
  // Given, the side's line for the roll centre is handed here. A base pass then leaves
  // the sketch to the rate pass, whose drawing alone is looked at, unless a point is not
  // a number: the sketch is drawn (cleared) then, as in any pass.
  tRollCentreLine* Line = nullptr;
};

// What the instant centre read and traced, handed to the tangent centre and the side
// view of the same pass, where nothing has moved since: the arm points, and the traces
// of the pivot axes alone (without the arm-plane fallback; the upper one only when it is
// an arm, not a strut), and where those two traces cross when they do.
struct tArmReading {
  bool Read = false;
  tArmPoints Points;
  tArmTrace Lower, Upper;
  bool Crossed = false;  // Centre is the valid crossing of Lower and Upper
  tFrontViewCentre Centre;
};

tFrontViewCentre GetInstantCenter(tVehicleSuspension& corner, const tInstantCenterInput& input,
                                  JackingRecord& jacking, tArmReading* reading = nullptr);

// The same centre without the arm-plane fallback, with the tangent point of the two
// arms (where the line through both pivot axes meets the line through both ball
// joints) and, in a rate pass, the angle of the centre's path. Not for struts. `sketch`
// is the side's "TC-Right" / "TC-Left" (10 points, 3 lines).
// With the instant centre's reading it neither reads nor traces the arms again.
void GetTangentCenter(tVehicleSuspension& corner, t3Dpart* sketch, const tArmReading* reading = nullptr);
