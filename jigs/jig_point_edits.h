#pragma once
// Editing one coordinate of a numbered jig point (nJig) of an A-arm or upright jig
// with its body point following: a point is mounted on the body through the jig's
// placement, a move is turned into the body frame without translation. A coordinate
// that changes by 0.001 or more marks the jig changed. The numbers and the
// "Undefined nJig=" message are those of geometry/jig_points.h. An edit that cannot be
// made (an undefined number, a value that is not a number, a jig without a frame) is
// refused with one message and changes nothing. nEdit and side are passed through.

#include "geometry/jig_records.h"

bool SaveAarmJigPoint(tJigAarmData& jig, int nEdit, int nJig, int coordinate, int side, double value);
bool SaveUprightJigPoint(tJigUprightData& jig, int nEdit, int nJig, int coordinate, int side, double value);

// Puts these two behind tGeometryUnit::SaveJigPoint; the program does so when it starts.
void InstallJigPointEdits();
