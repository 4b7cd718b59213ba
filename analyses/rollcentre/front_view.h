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
// The height at lateral place y of the line through P and Q (-99 for a vertical line).
double HeightAt(const t3Dpoint& P, const t3Dpoint& Q, double y);

}  // namespace front_view
