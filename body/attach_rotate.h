#pragma once
// Placing a part that turns about a pivot axis (A-arm, truck arm, anti-roll bar, bell
// crank, rocker, Watt's link): the part is carried from where it stands onto a new
// axis and turned about it until its point 2 reaches a target, either a point B of
// another part or, with a rod of known length to a point E, the place within the rod's
// reach nearest to B. The part's layout is fixed: points 0 and 1 on its axis (carried
// onto the axis points), point 2 the point that must reach the target, any further
// points carried along rigidly. Every point is rewritten as a local point, so each
// call starts from the placement the previous one left.
//
// A placed point that misses its goal by more than 0.002, or a rod that cannot reach,
// is reported in message boxes and makes the result true; the part is placed all the
// same and the miss text then holds the last miss (5 decimals, at most 8 characters).

#include <cstdint>
#include <string>

#include "body/attach_points.h"
#include "core/lazy_text.h"

// What point 2 must reach: point N3 of Part (N3 < 0: the part's own point 2 as it
// stands) or, with N4 >= 0, the place Length from point N4 of Part nearest to that.
struct tRotateTarget {
  const t3Dpart& Part;
  std::int32_t N3, N4;
  std::int32_t ID3, ID4;
  double Length;
};

// Description: the caller's description of the member, built only for a message.
// Miss: out, empty or the text of the last point that failed its check.
bool AttachRotatePart(const tPivotAxis& Axis, const tRotateTarget& Target, t3Dpart& pAarm,
                      const tLazyText& Description, std::string& Miss);
// The same with one text: in, the description; out, the miss.
bool AttachRotatePart(const tPivotAxis& Axis, const tRotateTarget& Target, t3Dpart& pAarm,
                      std::string& IdentifyProblem);
