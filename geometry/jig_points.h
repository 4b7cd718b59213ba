#pragma once
// Single jig points of the jig records by their number (nJig): reading one, finding the
// jig point and body point that a number names, and the editor that changes one
// coordinate. The hundreds digit is the side (6 right, 7 left), the tens digit the
// family. An edited jig point reaches the body only through the jig's placement, which
// this layer cannot reach: the jig model installs the editor (InstallJigPointEdits,
// jigs/jig_point_edits.h), and without it nothing is edited.

#include <functional>

#include "geometry/jig_records.h"

// A-arm families 60/70 (lower) and 62/72 (upper): A 1, B 2, C 3, moves of A, B, C 7 to
// 9, auxiliary points 11 to 16. Other links 66/76: A, B, C, P 4, Q 5, B2 6, auxiliary
// points 11 to 16. False, with the "Undefined nJig=" message, for any other number.
bool GetAarmJigPoint(const tJigAarmData& jig, int nJig, tGeoPoint& point);

// Upright: E, B, S, E2, B2, G, J 41 to 47, auxiliary points 51 to 56, moves of E, B, S
// 61 to 63 (after the side digit 6 or 7); 380 (right) and 381 (left) are the wheel
// dimensions as a triple (offset, spacer, tire diameter).
bool GetUprightJigPoint(const tJigUprightData& jig, int nJig, tGeoPoint& point);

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

// "Undefined nJig=<n>" and "<routine>( <n> )" on the next line.
void ShowUndefinedJigPoint(int nJig, const char* routine);

// Sets coordinate 1 X, 2 Y or 3 Z of a numbered jig point and its body point through the
// jig's placement; false, with the record unchanged, when it cannot (after one message).
// nEdit and side are the caller's and passed through.
struct tJigPointEditor {
  std::function<bool(tJigAarmData&, int nEdit, int nJig, int coordinate, int side, double value)> Aarm;
  std::function<bool(tJigUprightData&, int nEdit, int nJig, int coordinate, int side, double value)> Upright;
};
// Installs the editor and returns the one it replaces (empty at start).
tJigPointEditor InstallJigPointEditor(tJigPointEditor editor);
const tJigPointEditor& GetJigPointEditor();
