#pragma once
// How far a rocker (bell crank) has turned from its design place: one of its points,
// carried with the chassis from its design place, against where the rocker now holds
// it, as the angle of that chord on the circle about the rocker's pivot axis. The sign
// follows the side and which way the point moved along the axis its design points
// spread most in. Shown as "Rotate" with its rate against ride.

#include "geometry/corner_records.h"

// `pivot`: the rocker's pivot part, points 0 and 1 on its axis and 2 on the rocker; it
// keeps the base value. `designPoint` is the rocker point in its design place (right
// side; the left corner mirrors it) and `referencePoint` a second design point whose
// difference from it picks the axis of the sign. Returns the angle in degrees; -99 when
// the rocker point lies on the axis.
double GetRotateAngle(tVehicleSuspension& corner, t3Dpart& pivot, const t3Dpoint& designPoint,
                      const t3Dpoint& referencePoint);
