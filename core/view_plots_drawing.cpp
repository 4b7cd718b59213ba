// Clearing plot boxes to the background and the diagnostic picture of a layout.

#include <string>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/view_plots.h"

namespace {

constexpr std::int32_t kSilver = 11;

// A frame in the pen colour, the inside left as it is.
void Frame(platform::Canvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  // The whole brush is saved, since its style is changed to keep Rectangle from filling the
  // inside.
  const platform::Brush brush = canvas.brush;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Rectangle({left, top, right, bottom});
  canvas.brush = brush;
}

std::string Corner(std::int32_t x, std::int32_t y) { return FixedPointText(x, 4, 0) + FixedPointText(y, 4, 0); }

// The fill of ClearViewPlot and ClearViewPlotArea; n <= 0 fills the whole given area.
void ClearBox(const tViewPlots& plots, std::int32_t n, const platform::CanvasRect& whole, platform::Color wholeColor,
              platform::Canvas& canvas) {
  // Read before any filling, as this colour is what both tools carry afterwards, even when the box
  // is unused and nothing was filled.
  const platform::Color pen = canvas.pen.color;
  if (n <= 0) {
    canvas.brush = {wholeColor, platform::BrushStyle::Solid};
    canvas.FillRect(whole);
  } else if (const tPlotBox* box = plots.Box(n); box && box->InUse) {
    canvas.brush = {ColorOfNumber(plots.BackgroundColor), platform::BrushStyle::Solid};
    canvas.FillRect({box->LeftX, box->TopY, box->RightX, box->BottomY});
  }
  canvas.pen.color = pen;
  // Only the colour is replaced; after a fill the style stays solid, so a caller must set the
  // brush before it fills anything else.
  canvas.brush.color = pen;
}

}  // namespace

void tViewPlots::ClearViewPlot(std::int32_t n, platform::Canvas& canvas) const {
  ClearBox(*this, n, {0, 0, canvas.Width(), canvas.Height()}, ColorOfNumber(kSilver), canvas);
}

void tViewPlots::ClearViewPlotArea(std::int32_t n, std::int32_t Width, std::int32_t Height,
                                   platform::Canvas& canvas) const {
  ClearBox(*this, n, {0, 0, Width, Height}, ColorOfNumber(BackgroundColor), canvas);
}

void tViewPlots::ShowViewPlots(bool WithText, platform::Canvas& canvas) const {
  ClearViewPlot(0, canvas);
  const std::int32_t lineHeight = canvas.TextHeight("X");
  for (std::int32_t n = 1; n <= 10; ++n) {
    const tPlotBox& box = *Box(n);
    if (!box.InUse) continue;
    // Filling has to come before the frame and text, which it would cover.
    ClearViewPlot(n, canvas);
    // Boxes 1 to 6 use their own number as colour number, boxes 7 to 10 use 9 to 12.
    canvas.pen.color = ColorOfNumber(n <= 6 ? n : n + 2);
    canvas.font.color = canvas.pen.color;
    Frame(canvas, box.LeftX, box.TopY, box.RightX, box.BottomY);
    // Boxes 1 and 2 get a second frame around the plotting area inside their margins.
    if (n <= 2) Frame(canvas, box.InnerLeft, box.InnerTop, box.InnerRight, box.InnerBottom);
    if (!WithText) continue;
    // The brush still has the pen colour that ClearViewPlot left in it, so its style is cleared
    // while the text is written.
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.TextOut(box.LeftX + 4, box.TopY + 4, "Box " + std::to_string(n));
    // The rows are one text height apart: with TopY 100 and a height of 12 they start at 104, 116
    // and 128.
    canvas.TextOut(box.LeftX + 4, box.TopY + 4 + lineHeight, "LU=" + Corner(box.LeftX, box.TopY));
    canvas.TextOut(box.LeftX + 4, box.TopY + 4 + 2 * lineHeight, "RL=" + Corner(box.RightX, box.BottomY));
    canvas.brush.style = platform::BrushStyle::Solid;
    // A diagonal from the lower left to the upper right corner, drawn only along with the text.
    canvas.MoveTo(box.LeftX, box.BottomY);
    canvas.LineTo(box.RightX, box.TopY);
  }
}
