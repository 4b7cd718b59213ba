#pragma once
// The side-view swing arm of an independent corner: where the traces of its two arm
// planes in the wheel's longitudinal plane (Y = contact Y) cross, with the anti
// percentages for forces taken at the contact patch (outboard brakes) and at the wheel
// centre (inboard brakes or drive), the pitch centre and, in a rate pass, the centre
// the wheel carrier actually turned about. Undefined values are -99; a centre of
// parallel arm traces is marked invalid (display kind 99).

#include "geometry/corner_records.h"
#include "suspension/front_view_arms.h"

struct tSideViewSwingArmInput {
  t3Dpart* Sketch = nullptr;  // the side's "SVSA-R" / "SVSA-L" (11 points, 8 lines); keeps the base values
  bool MacPherson = false;    // the upper line runs through the strut top square to the strut axis
  double GravityX = 0.0, GravityZ = 0.0;  // the record's centre of gravity as placed
  double Wheelbase = 0.0;
  double TireRadius = 0.0;
  double StrutX = 0.0, StrutZ = 0.0;  // the strut's second point as placed (struts only)
  bool SecondLowerJoint = false;      // the rear lower line runs to the second lower joint (two lower links)
  // The arm points as the instant centre of the same pass read them; none: read here.
  const tArmPoints* Points = nullptr;
};

struct tSideViewCentre {
  bool Valid = false;
  double X = 0.0, Z = 0.0;
};

tSideViewCentre GetSideViewSwingArm(tVehicleSuspension& corner, const tSideViewSwingArmInput& input);
