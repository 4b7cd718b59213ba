#pragma once
// What the anti-roll bar analyses share to read the record and to draw: the design
// points in their true places, and the small drawing helpers of their views.

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace bars {

// Design point n in true coordinates: a left twin (n > 100) is stored as the mirror
// image of its place and is turned back.
t3Dpoint TrueDesignPoint(const TSuspensionGeometryRecord& g, int n);
// The point halfway between a and b.
t3Dpoint MidPoint(const t3Dpoint& a, const t3Dpoint& b);
// A solid pen of the colour and width.
void SetBarPen(platform::Canvas& canvas, platform::Color color, int width);
// Widens the box from lo to hi to hold p.
void WidenBox(t3Dpoint& lo, t3Dpoint& hi, const t3Dpoint& p);

}  // namespace bars
