#pragma once
// Single jig points of the jig records by their number (nJig): reading one and
// changing one coordinate. The hundreds digit is the side (6 right, 7 left), the tens
// digit the family. This layer cannot reach the jig frame: an A-arm's body point is
// set equal to its jig point here, and an upright's is left; the jig model's
// EditAarmJigPoint and EditUprightJigPoint (jigs/jig_point_edits.h) carry the edit
// onto the body through the jig's placement.

#include "geometry/jig_records.h"

// A-arm families 60/70 (lower) and 62/72 (upper): A 1, B 2, C 3, moves of A, B, C 7 to
// 9, auxiliary points 11 to 16. Other links 66/76: A, B, C, P 4, Q 5, B2 6, auxiliary
// points 11 to 16. False, with the "Undefined nJig=" message, for any other number.
bool GetAarmJigPoint(const tJigAarmData& jig, int nJig, tGeoPoint& point);
// Sets coordinate 1 X, 2 Y or 3 Z of the numbered jig point (B2 cannot be set) and the
// part's body point from it; a change of 0.001 or more marks the jig changed.
bool SaveAarmJigPoint(tJigAarmData& jig, int nEdit, int nJig, int coordinate, int side, double value);

// Upright: E, B, S, E2, B2, G, J 41 to 47, auxiliary points 51 to 56, moves of E, B, S
// 61 to 63 (after the side digit 6 or 7); 380 (right) and 381 (left) are the wheel
// dimensions as a triple (offset, spacer, tire diameter).
bool GetUprightJigPoint(const tJigUprightData& jig, int nJig, tGeoPoint& point);
bool SaveUprightJigPoint(tJigUprightData& jig, int nEdit, int nJig, int coordinate, int side, double value);

// The numbered jig point, the body point that goes with it, and whether the two are
// moves (vectors); no jig point for a number outside the table, no body point for
// the B2 of a link (it cannot be set).
struct tJigPointSlot {
  tGeoPoint* jig = nullptr;
  tGeoPoint* body = nullptr;
  bool move = false;
};
tJigPointSlot AarmJigSlot(tJigAarmData& jig, int nJig);
tJigPointSlot UprightJigSlot(tJigUprightData& jig, int nJig);
