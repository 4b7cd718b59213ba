#pragma once
// Editing one coordinate of a numbered jig point (nJig) of an A-arm or upright jig
// with its body point following: a point is mounted on the body through the jig's
// placement, a move is turned into the body frame without translation. The numbers,
// the "Undefined nJig=" messages and the changed flags are those of
// geometry/jig_points.h; an undefined number changes nothing.

#include "geometry/jig_records.h"

bool EditAarmJigPoint(tJigAarmData& jig, int nEdit, int nJig, int coordinate, int side, double value);
bool EditUprightJigPoint(tJigUprightData& jig, int nEdit, int nJig, int coordinate, int side, double value);
