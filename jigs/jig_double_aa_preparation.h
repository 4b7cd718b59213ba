#pragma once
// The jigs of a double A-arm corner made from the corner's own points, so that a jig
// edit or an assembly can start on a file that holds none: the lower A-arm on its
// pivots A, C and ball joint B, the upper A-arm on D, F and E, the upright on its
// spindle axis H-K with the ball joints and tie-rod point. Only missing jigs are made;
// one that exists keeps its (possibly edited) points. A jig whose points define no
// frame is not made and its part says why. Every call also loads the front assembly
// targets of the side from the record (jigs/jig_assembly_settings.h).

struct TSuspensionGeometryRecord;

// Side 0 or 1 the right corner, 2 the left one; false when a missing jig could not be
// made.
bool CalculateJigDoubleAA(TSuspensionGeometryRecord& record, int side);
