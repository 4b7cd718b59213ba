/*
 * Turns floating-point pixels into bounded integers and keeps the drawing unit's basic state.
 * RoundPixel holds the rounding rule, which PixelRectAround applies to each side of a shape. Box
 * and IsOn turn a view into its box and its switch, so that drawing code can loop over views.
 */
#include "core/drawing_unit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/color_of_number.h"

namespace {
constexpr int kBlack = 15;
}  // namespace

int RoundPixel(double value) {
  // Must come first: clamp lets not-a-number through, and converting that to int is undefined.
  if (std::isnan(value)) return 0;
  // Clamping before the cast keeps huge values from overflowing int. In the default rounding mode
  // 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(std::clamp(value, -double{kFarPixel}, double{kFarPixel})));
}

platform::CanvasRect PixelRectAround(double x, double y, double radius) {
  // Centre 10.4 with radius 2.2 gives 8 and 13; rounding both first would give 8 and 12.
  return {RoundPixel(x - radius), RoundPixel(y - radius), RoundPixel(x + radius), RoundPixel(y + radius)};
}

void tDrawingUnit::Init(bool flag) {
  InitFlag = flag;
  MagView = 0;
  MagFilled = false;
  ReverseH = false;
  PlanFlip = false;
  MagFlip = false;
}

void tDrawingUnit::GetPlanScale(double& ScaleH, double& Height, double& SpanScale) const {
  ScaleH = PlanBox.ScaleH;
  Height = PlanBox.Height;
  SpanScale = PlanBox.SpanScale;
}

void tDrawingUnit::GetMagBox(int& Left, int& Top, int& Width, int& Height) const {
  Left = MagBox.Left;
  Top = MagBox.Top;
  Width = MagBox.Width;
  Height = MagBox.Height;
}

void tDrawingUnit::FillMagBox(platform::Color color, platform::Canvas& canvas) {
  MagFilled = true;
  MagFillColor = color;
  canvas.brush = {color, platform::BrushStyle::Solid};
  canvas.FillRect({MagBox.Left, MagBox.Top, MagBox.Left + MagBox.Width, MagBox.Top + MagBox.Height});
  canvas.brush.color = platform::colors::White;
}

void tDrawingUnit::SetViewColor(int n, platform::Canvas& canvas) const {
  static constexpr std::array<int, 7> kViewColorNumbers{kBlack, 1, 4, 2, 12, 6, 13};
  if (n < 0 || n > 6) return;
  canvas.pen.color = ColorOfNumber(kViewColorNumbers[static_cast<std::size_t>(n)]);
  canvas.font.color = canvas.pen.color;
}

const tViewBox& tDrawingUnit::Box(tView view) const {
  switch (view) {
    case tView::Plan: return PlanBox;
    case tView::Rear: return RearBox;
    case tView::Side: return SideBox;
    // The magnified view leaves the switch for the common return, so every path yields a valid
    // reference.
    case tView::Mag: break;
  }
  return MagBox;
}

bool tDrawingUnit::IsOn(tView view) const {
  switch (view) {
    case tView::Plan: return PlanOn;
    case tView::Rear: return RearOn;
    case tView::Side: return SideOn;
    case tView::Mag: break;
  }
  return MagOn;
}
