#pragma once
// What the fixture tool's drawings share: model lengths rounded to pixels the one way
// (halves to even) and a line from point to point.

#include <cmath>

#include "platform/canvas.h"

inline int FixtureRound(double v) { return static_cast<int>(std::nearbyint(v)); }

inline void FixtureLine(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}
