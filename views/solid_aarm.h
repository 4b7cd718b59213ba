#pragma once
// The solid of a wishbone (A-arm) or a bell crank (rocker): two rectangular legs from the
// two chassis pivots to the outer point, and brackets along the pivot axis, as a rigid
// part built from the design points and, once placed, its panels.
//
// The left part is built from the right side's points, every Y negated. Coincident
// points and sizes of zero or less are refused with one message and leave the part as it
// was; an outer point on the pivot axis gives legs of no width, without a message.

#include <cstdint>
#include <string_view>

#include "views/solid_parts.h"

struct tAarmShape {
  t3Dpoint Pivot1, Pivot2;  // the chassis pivots: their line is the pivot axis
  t3Dpoint Outer;           // the ball joint of an arm, the third point of a rocker
  double Section = 0.0;     // thickness of the legs
  double Bracket = 0.0;     // half the height of the brackets
  double Offset = 0.0;      // outward offset of the second bracket pair; 0.001 or less: none
};

// The part: points 0 to 2 the pivots and outer point, 3 to 16 the legs, 17 to 24 the
// brackets along the pivot axis (extended 0.9 of the pivot spacing beyond each pivot),
// and with an offset 25 to 32 the second brackets; no lines.
void CreateAarmPart(const tAarmShape& shape, std::int32_t side, std::string_view name, tShapePart& part);

// The panels of the placed part, seen only from outside: the legs and the outer end in
// colour A (the second leg only with secondLeg), the brackets in colour B, the second
// brackets in colour C (only with secondBrackets and a part that has them).
void CreateSurfaceAarm(const tShapeColors& colors, bool secondLeg, bool secondBrackets, std::int32_t side,
                       std::string_view ID, const t3Dpart* part, t3DsurfaceDraw& surface);
