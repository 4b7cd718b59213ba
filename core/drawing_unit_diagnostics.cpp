// Diagnostic displays of the drawing unit: the state of one view box and where a test
// point falls in it, written over the box.

#include <string>

#include "core/drawing_unit.h"
#include "core/formatting.h"

using tView = tDrawingUnit::tView;

namespace {

std::string IntText(int value) { return FixedPointText(value, 6, 0); }

// The two letters do double duty in ShowScale: they are printed in the "Test" lines and they pick
// the coordinate of P. They must therefore name the axes MapPoint uses for the view: Y and X for
// plan, Y and Z for rear, X and Z for side.
struct tAxisNames {
  const char* title;
  char across, down;
};

// Writes eight lines downward from the middle of the box; the line lambda advances the shared row
// by one text height each time, so the call order is the order on screen.
void ShowScale(const tDrawingUnit& unit, tView view, const tAxisNames& names, const t3Dpoint& P,
               platform::Canvas& canvas) {
  const tViewBox& box = unit.Box(view);
  const int lineHeight = canvas.TextHeight("X");
  int row = box.Top + box.Height / 2;
  const auto line = [&](const std::string& text) {
    canvas.TextOut(box.Left + 2, row, text);
    row += lineHeight;
  };
  // Any letter other than X or Y selects Z.
  const auto coordinate = [&P](char axis) { return axis == 'X' ? P.X : axis == 'Y' ? P.Y : P.Z; };
  line(names.title);
  line("Horiz " + IntText(box.CentreH) + RealToText10(box.OriginH) + RealToText10(box.ScaleH));
  line("Vert  " + IntText(box.CentreV) + RealToText10(box.OriginV) + RealToText10(box.ScaleV));
  line("Horiz " + IntText(box.Width) + IntText(box.Left) + " Width and Left");
  line("Vert  " + IntText(box.Height) + IntText(box.Top) + " Height and Top");
  const tBoxPixel mapped = unit.MapPoint(view, P);
  // The circle of radius 3 marks the point only when it falls in the box; the lines below still
  // report the pixel when it lies outside.
  if (mapped.Inside)
    canvas.Ellipse({mapped.Pixel.x - 3, mapped.Pixel.y - 3, mapped.Pixel.x + 3, mapped.Pixel.y + 3});
  // These are canvas pixels that include the box corner, whereas CentreH and CentreV above are
  // offsets within the box.
  line("Pixel " + IntText(mapped.Pixel.x) + IntText(mapped.Pixel.y) + (mapped.Inside ? " inside" : " outside"));
  line(std::string("Test ") + names.across + RealToText10(coordinate(names.across)) + IntText(mapped.Pixel.x));
  line(std::string("Test ") + names.down + RealToText10(coordinate(names.down)) + IntText(mapped.Pixel.y));
}

}  // namespace

void tDrawingUnit::ShowScalePlan(const t3Dpoint& P, platform::Canvas& canvas) const {
  ShowScale(*this, tView::Plan, {"Show Scale Plan:", 'Y', 'X'}, P, canvas);
}

void tDrawingUnit::ShowScaleRear(const t3Dpoint& P, platform::Canvas& canvas) const {
  ShowScale(*this, tView::Rear, {"Show Scale Rear:", 'Y', 'Z'}, P, canvas);
}

void tDrawingUnit::ShowScaleSide(const t3Dpoint& P, platform::Canvas& canvas) const {
  ShowScale(*this, tView::Side, {"Show Scale Side:", 'X', 'Z'}, P, canvas);
}

// Writes only when the point falls outside the plan box, at a fixed place on the canvas. The
// numbers are relative to the box corner: with Left 100 and Width 400, pixel 550 gives "X=450 of
// 400", and a negative number means left of or above the box.
void tDrawingUnit::ShowPlanPixel(const t3Dpoint& P, platform::Canvas& canvas) const {
  const tBoxPixel mapped = MapPoint(tView::Plan, P);
  if (mapped.Inside) return;
  const int h = mapped.Pixel.x - PlanBox.Left, v = mapped.Pixel.y - PlanBox.Top;
  canvas.TextOut(2, 60, "X=" + std::to_string(h) + " of " + std::to_string(PlanBox.Width));
  canvas.TextOut(2, 80, "Y=" + std::to_string(v) + " 0f " + std::to_string(PlanBox.Height));
}
