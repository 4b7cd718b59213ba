/*
 * Draws the sketches' common marks as straight strokes between whole pixels.
 */
#include "analyses/front/sketch_marks.h"

#include <array>
#include <cmath>
#include <numbers>

void DrawRing(platform::Canvas& canvas, platform::CanvasPoint c) {
  std::array<platform::CanvasPoint, 25> ring;
  // The 25th point, at 360 degrees, falls on the first and so closes the ring.
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const double a = static_cast<double>(k) * 15.0 * std::numbers::pi / 180.0;
    ring[k] = {c.x + static_cast<int>(std::lround(6.0 * std::cos(a))),
               c.y + static_cast<int>(std::lround(6.0 * std::sin(a)))};
  }
  canvas.Polyline(ring);
}

void DrawSegment(platform::Canvas& canvas, platform::CanvasPoint from, platform::CanvasPoint to) {
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}
