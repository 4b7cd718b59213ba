// The layouts that fill the view boxes: four views on one paint box, the magnified
// view, and one view filling the paint box; and the fitted scale they share.

#include <cmath>
#include <string>

#include "core/drawing_unit.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "core/trace.h"
#include "platform/messages.h"

using tView = tDrawingUnit::tView;

namespace {

// Serves as the limit for spans in model units and also for the fitted scale itself.
constexpr double kTinySpan = 0.001;

// Centres are offsets from the box corner, halved as integers, so a width of 401 gives 200. Both
// axes get the same scale, which keeps proportions; SpanScale keeps the plain fit, before any
// percentage or doubling.
void SetBox(tViewBox& box, int left, int top, int width, int height, double originH, double originV, double scale,
            double fit) {
  box.Left = left;
  box.Top = top;
  box.Width = width;
  box.Height = height;
  box.CentreH = width / 2;
  box.CentreV = height / 2;
  box.OriginH = originH;
  box.OriginV = originV;
  box.ScaleH = scale;
  box.ScaleV = scale;
  box.SpanScale = fit;
}

// Every layout starts from a white brush, black font and pen, and the text height.
void StartLayout(tDrawingUnit& unit, platform::Canvas& canvas) {
  canvas.brush = {};
  canvas.font.color = platform::colors::Black;
  canvas.pen = {};
  // Measured before any caption is placed, because the caption rows are spaced by this height.
  unit.TextHeight = canvas.TextHeight("X");
}

// Writes one of the views' words and keeps its box for the grids to keep clear of.
void ViewWord(tDrawingUnit& unit, platform::Canvas& canvas, int x, int y, const std::string& text) {
  canvas.TextOut(x, y, text);
  // Once the array is full, further words are still drawn but their boxes are not kept.
  if (unit.ViewWordCount < static_cast<int>(unit.ViewWords.size()))
    unit.ViewWords[static_cast<std::size_t>(unit.ViewWordCount++)] = {x, y, x + canvas.TextWidth(text),
                                                                       y + canvas.TextHeight(text)};
}

void TextCentredOver(tDrawingUnit& unit, platform::Canvas& canvas, const tViewBox& box, int row,
                     const std::string& text) {
  ViewWord(unit, canvas, box.Left + (box.Width - canvas.TextWidth(text)) / 2, row, text);
}

// A span that is not a number says nothing about the extent: it counts as tiny.
double Span(double span) { return std::isfinite(span) ? std::fabs(span) : 0.0; }

}  // namespace

// Returns pixels per model unit such that the span fills 90 % of the tighter direction. For 400 by
// 300 pixels and a span of 10 by 5, the ratios are 40 and 60, so the result is 0.9 * 40 = 36 and
// the span takes 360 by 180 pixels.
double ScaleToSpanArea(int WidthPixels, int HeightPixels, double SpanWidth, double SpanHeight) {
  const double width = Span(SpanWidth), height = Span(SpanHeight);
  if (width < kTinySpan && height < kTinySpan) {
    const std::string warning =
        platform::Lines({"WARNING  Both SpanWidth and Spanheight are very small", "OOP_Draw  ScaleToSpanArea"});
    // Found while drawing, it would open a box at every paint: the trace keeps it.
    if (platform::PaintInProgress())
      Trace(warning);
    else
      platform::ShowMessage(warning, platform::MessageKind::Warning);
    // A scale of 1 lets the callers carry on with a finite, non-zero value.
    return 1.0;
  }
  // With one tiny span, the other alone decides; dividing by the tiny one would give a huge or
  // infinite ratio.
  if (width < kTinySpan) return 0.9 * HeightPixels / height;
  if (height < kTinySpan) return 0.9 * WidthPixels / width;
  const double a = WidthPixels / SpanWidth, b = HeightPixels / SpanHeight;
  return a >= b ? 0.9 * std::fabs(b) : 0.9 * std::fabs(a);
}

void tDrawingUnit::DefineFourViews(const tViewLayout& layout, platform::Canvas& canvas) {
  Trace("OOP_Draw  DefineFourViews");
  StartLayout(*this, canvas);
  ViewWordCount = 0;  // a magnified view laid over these boxes later keeps their words
  const platform::CanvasRect& area = layout.Area;
  ReverseH = layout.Reverse;
  // The fit is taken for a quarter of the area whatever LeftPercent says, so all four boxes share
  // one scale even when the columns differ in width.
  const double fit = ScaleToSpanArea(area.Width() / 2, area.Height() / 2, layout.SpanWidth, layout.SpanHeight);
  const int leftWidth = area.Width() * layout.LeftPercent / 100;
  const int halfHeight = area.Height() / 2;
  // The right column takes what the integer division left over, so the two widths always add up to
  // the area's width.
  const int rightWidth = area.Width() - leftWidth;
  const int lowerTop = (area.top + area.bottom) / 2;

  // Only the layout with n equal to 1 draws the frame and dividing lines; other values of n add
  // their caption to what is already on the canvas.
  if (layout.n == 1) {
    canvas.Rectangle(area);
    canvas.MoveTo(area.left, area.top + halfHeight);
    canvas.LineTo(area.right, area.top + halfHeight);
    canvas.MoveTo(area.left + leftWidth, area.top);
    canvas.LineTo(area.left + leftWidth, area.bottom);
  }

  const double scale = fit * layout.ScalePercent * 0.01;
  // A fit at or below the limit would shrink the drawing to nothing, so the box width in pixels
  // becomes the scale instead. The magnified box does not go through this fallback.
  const auto fitted = [&](int width) { return fit <= kTinySpan ? static_cast<double>(width) : scale; };
  // The origins are the model values that land on the box centre, and their order must match the
  // axes in MapPoint: plan has Y across and X down, rear Y and Z, side X and Z.
  SetBox(PlanBox, area.left, area.top, leftWidth, halfHeight, layout.Y0, layout.X0, fitted(leftWidth), fit);
  SetBox(RearBox, area.left, lowerTop, leftWidth, halfHeight, layout.Y0, layout.Z0, fitted(leftWidth), fit);
  SetBox(SideBox, area.left + leftWidth, lowerTop, rightWidth, halfHeight, layout.X0, layout.Z0, fitted(rightWidth),
         fit);
  // Same origins as the plan, at twice the scale.
  SetBox(MagBox, area.left + leftWidth, area.top, rightWidth, halfHeight, layout.Y0, layout.X0, 2 * scale, fit);
  PlanOn = RearOn = SideOn = MagOn = true;

  SetViewColor(layout.n, canvas);
  canvas.pen.color = platform::colors::White;
  // The caption stands on its file's row of the magnified box; on the top row it stops a
  // space short of the box's own title.
  const int captionRow = MagBox.Top + (layout.n - 1) * (TextHeight + 2) + 2;
  int captionRoom = MagBox.Width - 6;
  // Only a caption on the title's row is shortened. For n = 1 the row is Top + 2, above the limit
  // of Top + 4 + TextHeight; for n = 2 it equals that limit and keeps the full room. With a box
  // 400 wide, a title of 70 and a space of 4, the room is 165 - 3 - 4 = 158 pixels.
  if (captionRow < MagBox.Top + 4 + TextHeight)
    captionRoom = (MagBox.Width - canvas.TextWidth("Plan View")) / 2 - 3 - canvas.TextWidth(" ");
  const std::string caption = FittedCaption(canvas, layout.Caption, captionRoom);
  // An empty caption is skipped so that it takes no place among the kept words.
  if (!caption.empty()) ViewWord(*this, canvas, MagBox.Left + 3, captionRow, caption);
  SetViewColor(0, canvas);
  TextCentredOver(*this, canvas, PlanBox, PlanBox.Top + 4, "Plan View");
  ViewWord(*this, canvas, PlanBox.Left + 4, PlanBox.Top + 4, "Front");
  ViewWord(*this, canvas, PlanBox.Left + 4, PlanBox.Top + PlanBox.Height - TextHeight - 4, "Rear");
  TextCentredOver(*this, canvas, RearBox, RearBox.Top + 4, "Rear View");
  TextCentredOver(*this, canvas, SideBox, SideBox.Top + 4, "Side View");
  const int sideBottomRow = SideBox.Top + SideBox.Height - TextHeight - 4;
  ViewWord(*this, canvas, SideBox.Left + 4, sideBottomRow, "Rear");
  ViewWord(*this, canvas, SideBox.Left + SideBox.Width - canvas.TextWidth("Front") - 4, sideBottomRow, "Front");
  TextCentredOver(*this, canvas, MagBox, MagBox.Top + 4, "Plan View");
}

// Replaces the magnified box alone and draws nothing itself; the other boxes and their on flags
// stay. ReverseH is shared, however, so a changed value also mirrors later plan and rear mapping.
void tDrawingUnit::DefineMagView(const tViewLayout& layout, platform::Canvas& canvas) {
  Trace("OOP_Draw  DefineMagView");
  StartLayout(*this, canvas);
  const platform::CanvasRect& area = layout.Area;
  ReverseH = layout.Reverse;
  MagView = layout.MagView;
  const double fit = ScaleToSpanArea(area.Width() / 2, area.Height() / 2, layout.SpanWidth, layout.SpanHeight);
  const int left = area.Width() * layout.LeftPercent / 100;
  // For a MagView other than 0 or 1 the box keeps the origins it already had.
  double originV = MagBox.OriginV;
  if (MagView == 0) originV = layout.X0;
  if (MagView == 1) originV = layout.Z0;
  const double originH = MagView == 0 || MagView == 1 ? layout.Y0 : MagBox.OriginH;
  SetBox(MagBox, left, area.top, area.right - left, area.Height() / 2, originH, originV,
         layout.ScalePercent * fit * 0.01, fit);
  MagOn = true;
}

void tDrawingUnit::SetPlanScales(const tViewLayout& layout, platform::Canvas& canvas) {
  ReverseH = layout.Reverse;
  SetSingleView(tView::Plan, layout, "SetPlanScales", canvas);
}

// ReverseH is left as an earlier call set it, and the rear mapping reads it.
void tDrawingUnit::SetRearScales(const tViewLayout& layout, platform::Canvas& canvas) {
  SetSingleView(tView::Rear, layout, "SetRearScales", canvas);
}

void tDrawingUnit::SetSideScales(const tViewLayout& layout, platform::Canvas& canvas) {
  SetSingleView(tView::Side, layout, "SetSideScales", canvas);
}

// Gives the whole area to one view and turns the other three off. The box, the flags and ReverseH
// must be in place before the centre line, which is found through MapPoint.
void tDrawingUnit::SetSingleView(tView view, const tViewLayout& layout, const char* routine,
                                 platform::Canvas& canvas) {
  Trace(std::string("OOP_Draw  ") + routine);
  StartLayout(*this, canvas);
  ViewWordCount = 0;
  const platform::CanvasRect& area = layout.Area;
  // Unlike the four-view layout, the fit uses the full width and height.
  const double fit = ScaleToSpanArea(area.Width(), area.Height(), layout.SpanWidth, layout.SpanHeight);
  if (layout.n == 1) canvas.Rectangle(area);

  double scale = layout.ScalePercent * fit * 0.01;
  // Two tiny spans do not lead here, since they yield a fit of 1; a very large span does. For
  // example, 800 pixels over a span of 1,000,000 gives 0.00072, and the area's width then serves
  // as the scale.
  if (std::fabs(fit) < kTinySpan) {
    scale = area.Width();
    platform::ShowMessage(std::string("OOP_Draw  ") + routine + " has UnitScale" + RealToText10(fit),
                          platform::MessageKind::Error);
  }
  tViewBox& box = view == tView::Plan ? PlanBox : view == tView::Rear ? RearBox : SideBox;
  const double originH = view == tView::Side ? layout.X0 : layout.Y0;
  const double originV = view == tView::Plan ? layout.X0 : layout.Z0;
  SetBox(box, area.left, area.top, area.Width(), area.Height(), originH, originV, scale, fit);
  PlanOn = view == tView::Plan;
  RearOn = view == tView::Rear;
  SideOn = view == tView::Side;
  MagOn = false;

  SetViewColor(layout.n, canvas);
  canvas.pen.color = platform::colors::White;
  // n = 0 shares the top row with n = 1; the general formula would put it one row higher, above
  // the area.
  const int captionRow = layout.n == 0 ? area.top + 2 : area.top + (layout.n - 1) * (TextHeight + 2) + 2;
  const std::string caption = FittedCaption(canvas, layout.Caption, area.Width() - 6);
  if (!caption.empty()) ViewWord(*this, canvas, area.left + 3, captionRow, caption);
  SetViewColor(0, canvas);

  if (layout.n == 1 && layout.CentreLine) {
    // The centre plane (Y = 0) in plan and rear; the side view keeps the same offset from its centre.
    const int column = view == tView::Side ? RoundPixel(box.Left + box.CentreH - layout.Y0 * box.ScaleV)
                                           : MapPoint(view, {layout.X0, 0.0, layout.Z0}).Pixel.x;
    canvas.pen.style = platform::PenStyle::Dot;
    canvas.MoveTo(column, area.top);
    canvas.LineTo(column, area.bottom);
    // The canvas outlives this call, so the solid style is put back to keep later lines from being
    // dotted.
    canvas.pen.style = platform::PenStyle::Solid;
  }
}
