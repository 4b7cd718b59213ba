#pragma once
// The upper arm of an assembled corner turned about its ball joint so that its inner
// mounts keep their built heights (slid along the chassis), and the attachment points
// the arms carry (spring, shock, data pot, bar, third spring, push rod) moved with the
// arms. The routines that only look work on copies of the record's jigs; the Store
// routines write the record.

#include <array>
#include <string>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;

// The arm as built (jig-mounted D, E, F) with its ball joint moved to solvedE: new D and
// F keep the built Z and the arm triangle. True when the triangle (perpendicular,
// offset, foot distance) is kept within 0.001; otherwise failure holds the one text
// that says what was asked and what came out. New D and F are set in either case.
bool SlideAarm(const t3Dpoint& jigE, const t3Dpoint& solvedE, const t3Dpoint& jigD, const t3Dpoint& jigF,
               t3Dpoint& newD, t3Dpoint& newF, std::string& failure);

// The record points of the six attachment slots, right side (left: + 100).
inline constexpr std::array<int, 6> kAuxRecordPoints{28, 62, 64, 36, 40, 32};

// The attachment points the side's lower (upper) arm carries with the arm placed on A, C
// and its ball joint B (D, F and E): a carried slot's output is replaced, the others are
// left as they were. A missing arm jig is said and changes nothing. The record's jig is
// not touched. Side 2 the left jig, any other the right.
void CalculateAuxLower(const TSuspensionGeometryRecord& g, int side, const t3Dpoint& A, const t3Dpoint& C,
                       const t3Dpoint& B, std::array<t3Dpoint, 6>& aux);
void CalculateAuxUpper(const TSuspensionGeometryRecord& g, int side, const t3Dpoint& D, const t3Dpoint& F,
                       const t3Dpoint& E, std::array<t3Dpoint, 6>& aux);

// After a rebuild of the arm jigs: each carried slot's jig point mounted on the body
// becomes the jig's body point and the record's point (side 0: the right jig into both
// sides' points, then the left jig into the left ones).
void StoreAuxLower(TSuspensionGeometryRecord& g, int side);
void StoreAuxUpper(TSuspensionGeometryRecord& g, int side);
