#pragma once
// The motion centre of a member in one view: the point about which it turned between
// the base pass and the rate pass, found from two of its points. A point's motion is
// the difference between its present place and its base place (kept by the caller in
// the present body frame); the member turns about a centre on the perpendicular to
// each motion through its point, so the centre is where those perpendiculars cross.

#include <string>
#include <string_view>

#include "geometry/corner_records.h"

// The two coordinates of a point in a view: (X, Z) in the side view, (Y, Z) in the front view.
struct tViewPoint {
  double A = 0.0, B = 0.0;
};

// False when there is no centre: the member moved without turning (parallel
// perpendiculars) or a point did not move. Messages of the intersection stay off.
bool MotionCentre(tViewPoint point1, tViewPoint base1, tViewPoint point2, tViewPoint base2, std::string_view name,
                  tViewPoint& centre);

enum class tViewPlane { Side, Front };

// The motion centre of a corner's wheel carrier from its locked-wheel point N and hub
// centre H, with the line from the contact point through it: its height at the centre
// of gravity's abscissa of the view and its slope in per cent ((V - contact height) x
// 100 / (U - contact abscissa)). Outside a rate pass every value is 0; in a rate pass
// without a centre (or without a sketch) every value is -99.
struct tCornerMotion {
  double U = 0.0, V = 0.0;  // the centre in the view
  double Height = 0.0, Percent = 0.0;
  bool Found = false;  // a rate pass found the centre
};
// In a base pass N and H are kept on the sketch (reference vectors 1 and 2, Z raised by
// the step, which puts them in the reporting pass's body frame: the base pass stands the
// step lower in ride).
tCornerMotion CornerMotionCentre(const tVehicleSuspension& corner, t3Dpart* sketch, const t3Dpoint& N,
                                 const t3Dpoint& H, tViewPlane view, double gravityAbscissa);
