#pragma once
// The box of model space that an axle view fits into its paint box: widened point by
// point, and never flat along an axis, so that a file without the points a view draws
// still gives a scale instead of a warning from inside a paint.

#include <algorithm>

#include "core/drawing_unit.h"
#include "core/point3d.h"

namespace axles {

inline void WidenBox(t3Dpoint& lo, t3Dpoint& hi, const t3Dpoint& p) {
  lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z), 0};
  hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z), 0};
}

// An axis spanning less than the drawing's smallest span is opened to one unit about its middle.
inline void KeepBoxDrawable(t3Dpoint& lo, t3Dpoint& hi) {
  constexpr double kFlat = 0.001, kOpened = 0.5;
  for (auto axis : {&t3Dpoint::X, &t3Dpoint::Y, &t3Dpoint::Z}) {
    if (hi.*axis - lo.*axis >= kFlat) continue;
    const double middle = (hi.*axis + lo.*axis) / 2.0;
    lo.*axis = middle - kOpened;
    hi.*axis = middle + kOpened;
  }
}

inline t3Dpoint BoxCentre(const t3Dpoint& lo, const t3Dpoint& hi) {
  return {(lo.X + hi.X) / 2.0, (lo.Y + hi.Y) / 2.0, (lo.Z + hi.Z) / 2.0, 0};
}

// A view of the box about its centre over the whole paint box, at `percent` of the scale
// that fits the spans the caller gives it.
inline tViewLayout BoxLayout(const t3Dpoint& lo, const t3Dpoint& hi, double percent, int width, int height) {
  tViewLayout layout;
  const t3Dpoint centre = BoxCentre(lo, hi);
  layout.X0 = centre.X;
  layout.Y0 = centre.Y;
  layout.Z0 = centre.Z;
  layout.ScalePercent = percent;
  layout.Area = {0, 0, width, height};
  return layout;
}

}  // namespace axles
