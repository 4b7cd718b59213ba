/*
 * Reads design points and supplies the box and pen helpers of the bar analyses, holding no state
 * of its own.
 */
#include "analyses/bars/bar_points.h"

#include <algorithm>

#include "core/formatting.h"
#include "suspension/design_geometry.h"

namespace bars {

t3Dpoint TrueDesignPoint(const TSuspensionGeometryRecord& g, int n) {
  const t3Dpoint p = DesignRecordPoint(g, n);
  return n > 100 ? MirrorPoint(p) : p;
}

t3Dpoint MidPoint(const t3Dpoint& a, const t3Dpoint& b) {
  return {0.5 * (a.X + b.X), 0.5 * (a.Y + b.Y), 0.5 * (a.Z + b.Z), -1};
}

void SetBarPen(platform::Canvas& canvas, platform::Color color, int width) {
  canvas.pen.color = color;
  canvas.pen.width = width;
  canvas.pen.style = platform::PenStyle::Solid;
}

// Start both corners from a real point: corners left at zero would keep the origin inside the box.
void WidenBox(t3Dpoint& lo, t3Dpoint& hi, const t3Dpoint& p) {
  lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z), 0};
  hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z), 0};
}

}  // namespace bars
