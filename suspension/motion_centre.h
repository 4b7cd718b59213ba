#pragma once
// The motion centre of a member in one view: the point about which it turned between
// the base pass and the rate pass, found from two of its points. A point's motion is
// the difference between its present place and its base place (kept by the caller in
// the present body frame); the member turns about a centre on the perpendicular to
// each motion through its point, so the centre is where those perpendiculars cross.

#include <string>

// The two coordinates of a point in a view: (X, Z) in the side view, (Y, Z) in the front view.
struct tViewPoint {
  double A = 0.0, B = 0.0;
};

// False when there is no centre: the member moved without turning (parallel
// perpendiculars) or a point did not move. Messages of the intersection stay off.
bool MotionCentre(tViewPoint point1, tViewPoint base1, tViewPoint point2, tViewPoint base2, const std::string& name,
                  tViewPoint& centre);
