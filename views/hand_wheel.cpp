/*
 * Draws a unit-radius half rim and its spokes through a drawing unit of its own, then writes two
 * texts at pixel positions. The angle is added to the rim and spoke positions, so the figure turns
 * as one piece. SetRearScales has to come before the first DrawLine3D, which relies on that
 * layout.
 */
#include "views/hand_wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/drawing_unit.h"
#include "core/point3d.h"

namespace {
constexpr int kSmallestBox = 16;
constexpr double kDegToRad = std::numbers::pi / 180.0;
}  // namespace

void DrawSteeringHandWheel(double angleDegrees, const std::string& topText, const std::string& bottomText,
                           platform::Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  const int w = std::max(1, canvas.Width()), h = canvas.Height();
  const platform::Color black = platform::colors::Black;
  tDrawingUnit d;
  d.Init(false);
  canvas.brush = {platform::colors::White};
  canvas.pen = {black, 1};
  tViewLayout layout;
  layout.n = 0;
  layout.SpanWidth = 2.2 * h / w, layout.SpanHeight = 2.2;
  layout.Y0 = 0.0, layout.Z0 = -(2.2 * h / w - 3.0) / 2.0;
  layout.Area = {0, 0, w, h};
  d.SetRearScales(layout, canvas);
  const double s = angleDegrees * kDegToRad;
  const auto at = [](double y, double z) { return t3Dpoint{0.0, y, z, 0}; };
  canvas.pen = {black, 3};
  // 24 chords of 7.5 degrees: k = 1 starts at -12 * 7.5 = -90 and k = 24 ends at 90, both plus the
  // wheel's angle.
  for (int k = 1; k <= 24; ++k) {
    const double a0 = ((k - 1 - 12) * 7.5) * kDegToRad + s, a1 = ((k - 12) * 7.5) * kDegToRad + s;
    d.DrawLine3D(at(std::sin(a0), -std::cos(a0)), at(std::sin(a1), -std::cos(a1)), canvas);
  }
  canvas.pen = {black, 5};
  // These ends are the rim's ends, as sin(s + 90°) = cos(s) and -cos(s + 90°) = sin(s).
  d.DrawLine3D(at(std::cos(s), std::sin(s)), at(-std::cos(s), -std::sin(s)), canvas);
  d.DrawLine3D(at(std::sin(s), -std::cos(s)), at(0.0, 0.0), canvas);
  canvas.font.color = black;
  canvas.TextOut(2, 2, topText);
  canvas.TextOut(2, h - canvas.TextHeight("X") - 2, bottomText);
  canvas.pen = {black, 1};
}
