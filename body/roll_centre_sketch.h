#pragma once
// The roll-centre construction drawn over an assembly's view: from each side's contact
// point the line through its front-view instant centre, on to the roll centre, a square
// around the roll centre and its moment arm up to the centre of gravity. A solid axle has
// no such lines: it gives its centre, which the sketch joins to the roll centre.

#include <cstdint>
#include <span>

#include "body/rigid_part.h"

struct t3Dbody;
namespace platform {
class Canvas;
}

struct tRollCentreConstruction {
  // All three of the centres the construction stands on could be built; without that only
  // the contact-to-centre lines are drawn, since the roll centre is no place.
  bool Valid = false;
  t3Dpoint RollCentre, Gravity;
  // Pairs of a start point and the point its line runs through (a contact point and its
  // instant centre); at most six are drawn.
  std::span<const t3Dpoint> Starts, Through;
  // Length units per inch (25.4000508 for a metric geometry): the square's size follows it.
  double UnitFactor = 1.0;
};

void SketchRCconstruction(const t3Dbody& body, const tRollCentreConstruction& construction, std::int32_t colour,
                          platform::Canvas& canvas);
