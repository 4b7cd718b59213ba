#pragma once
// The front-view constructions the roll-centre analyses share: the lateral (Y) and
// vertical (Z) coordinates only, with the fore-aft coordinate of a constructed point
// taken from a named point.

#include <string>

#include "core/point3d.h"

namespace front_view {

// The point of the pivot axis P1-P2 at the fore-aft station x (-99 in Y and Z for an
// axis across the car, whose points share their X).
t3Dpoint OnAxisAt(const t3Dpoint& P1, const t3Dpoint& P2, double x);
// The foot of R on the line P-Q, at R's station.
t3Dpoint Foot(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R);
// Distance of R from the line P-Q.
double FromLine(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R);
// Direction of P - Q in degrees, from +Y toward +Z (0 to 360 less a quarter turn).
double Direction(const t3Dpoint& P, const t3Dpoint& Q);
// Where the lines P1-P2 and P3-P4 cross, at the station x; false (Y and Z left as they
// were) when they do not meet. Messages name the caller's text when asked for and the
// program's math messages are on.
bool Cross(const t3Dpoint& P1, const t3Dpoint& P2, const t3Dpoint& P3, const t3Dpoint& P4, double x, bool messages,
           const std::string& caller, t3Dpoint& crossing);
// The camber a unit of ride gives to first order, in degrees: the wheel turns about the
// instant centre ic while the ride moves its contact vertically (down from the chassis as
// the ride grows), a lever of the lateral distance from the centre to the contact, so the
// camber rises with the ride when the centre lies on the chassis side of the contact
// (toward `inner`, a chassis point of the corner). leverChange lengthens the lever by that
// much a unit of ride and ride is where the rate is wanted. -99 without a lever.
double CamberRate(const t3Dpoint& ic, const t3Dpoint& contact, const t3Dpoint& inner, double leverChange = 0.0,
                  double ride = 0.0);
// The height at lateral place y of the line through P and Q (-99 for a vertical line).
double HeightAt(const t3Dpoint& P, const t3Dpoint& Q, double y);

}  // namespace front_view
