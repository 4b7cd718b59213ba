#pragma once
// The steering axis of a corner, after its wheel is placed (wheel_position.h): the
// kingpin axis through the ball joints (or, for a five-link suspension, through the
// virtual pivots of its link pairs) or, on a solid rear axle, the line through the hub
// centre and the locked-wheel point. Where the axis meets the ground gives caster,
// caster trail, kingpin inclination and kingpin offset (scrub radius); the tire spin
// tells how far the wheel has rolled on its upright or axle.
//
// Conventions: X fore-aft (positive rearward: an upper joint behind the lower one
// gives positive caster), Y lateral, Z up with the ground at 0; angles in degrees.
// Kingpin angle and offset are multiplied by the corner's side, so a mirrored corner
// gives the same signs. A level kingpin axis has no ground point: all four kingpin
// values are -99 and their display is marked not computed (kind 99).

#include "geometry/corner_records.h"

struct tKingpinValues {
  double Caster = 0.0, Trail = 0.0, KingpinAngle = 0.0, KingpinOffset = 0.0;
};

// The kingpin axis through the lower and upper ball joints; the sketch part (the
// side's "KingpinR" / "KingpinL", may be absent) shows the joints and the ground point.
// The axis keeps no base value, so a base pass that lists nothing leaves the corner's
// kingpin values as they are and returns -99s.
tKingpinValues GetKingpin(tVehicleSuspension& corner, t3Dpart* sketch);
// The same through the virtual pivots: each the midpoint of the closest points of the
// two links of a lower or upper pair.
tKingpinValues GetKingpinFiveLink(tVehicleSuspension& corner, t3Dpart* sketch);

// How far the tire has turned on its upright (or axle) between the locked-wheel point
// and the contact point; a zero hub-to-locked-wheel distance gives 0, marked kind 99.
void GetTireSpin(tVehicleSuspension& corner);
void GetRearaxleTireSpin(tVehicleSuspension& corner);

// Right caster - left caster (called on the left corner); -99 when either is -99.
double GetCasterSplit(tVehicleSuspension& corner, double casterRight, double casterLeft);

// The caster and trail of a solid rear axle: the line through the hub centre and the
// locked-wheel point. A level line is reported and taken as crossing the ground below H.
struct tAxleCaster {
  double Caster = 0.0, Trail = 0.0;
};
tAxleCaster GetRearaxleKingpin(tVehicleSuspension& corner);
