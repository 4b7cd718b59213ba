#pragma once
// Sliding parts: members whose two ends ride on other parts and whose length changes
// (springs, dampers, rods, links). After the carrier parts are placed, the ends'
// current places are copied into the sliding part's local points (local and current
// alike), so the part needs no placement of its own. The identifiers only check that
// the caller names the point it means: a mismatch is reported and the point is used
// anyway; an end outside the sliding part's points is reported and not written.

#include <cstdint>

#include "body/attach_points.h"

// Local points SlideOriginN and SlideTargetN of the sliding part := the two ends.
void AttachSlidingPart(const tPartPoint& Origin, const tPartPoint& Target, t3Dpart& SlidingPart,
                       std::int32_t SlideOriginN, std::int32_t SlideTargetN);
// The same into local points 0 and 1.
void AttachSlidingPartEnds(const tPartPoint& Origin, const tPartPoint& Target, t3Dpart& SlidingPart);
// Local point 0 := the origin end, local point 1 := the given point.
void AttachSlidingPartToPoint(const tPartPoint& Origin, const t3Dpoint& Target, t3Dpart& SlidingPart);
