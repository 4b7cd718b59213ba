/*
 * Turns an axis into ticks, labels, grid lines, marker lines and scale bars on a canvas. An axis
 * carries a display range for its labels, a data range for the plot and a pixel range. A step
 * index becomes a display value, then a pixel on a straight line, and in some cases a second pixel
 * from the data array's current plot, which takes the data value. The box looked up by the axis's
 * number in the shared ViewPlots gives the edges, and the drawing routines stop when there is
 * none. They leave their own colours on the caller's canvas but set the pen back to solid after
 * dots or dashes.
 */
#include "views/graph_axes.h"

#include <algorithm>
#include <cmath>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/scale_steps.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "platform/messages.h"

namespace {

// An absolute width, whatever the size of the values: a range from 0 to 0.000005 counts as having
// no width although its ends differ.
constexpr double kDegenerate = 0.00001;
constexpr int kSilver = 11;

// The display range and its step, checked once for every axis operation.
struct tAxisScale {
  double step = 0.01;
  int decimals = 3;
  bool displayRange = false;  // the display range has a width
  bool dataRange = false;     // the data range has a width
};

// A failed check only shows a message; the result still comes back, and the caller must read the
// flags before it divides by a range.
tAxisScale CheckScale(const tGraphAxis& axis, const char* routine) {
  tAxisScale scale;
  RoundScaleStep(axis.MaxEng - axis.MinEng, scale.step, scale.decimals);
  const std::string unit = std::string("OOP_View  ") + routine + "  ";
  const auto report = [](const std::string& text) { platform::ShowMessage(text, platform::MessageKind::Error); };
  if (scale.step < kDegenerate) report(unit + "Round_Scale=" + RealToText10(scale.step));
  scale.displayRange = std::fabs(axis.MaxEng - axis.MinEng) >= kDegenerate;
  if (!scale.displayRange) report(unit + "Max_Eng, Min_Eng=" + RealToText10(axis.MaxEng) + RealToText10(axis.MinEng));
  scale.dataRange = std::fabs(axis.Maximum - axis.Minimum) >= kDegenerate;
  if (!scale.dataRange) report(unit + "Maximum, Minimum=" + RealToText10(axis.Maximum) + RealToText10(axis.Minimum));
  return scale;
}

// The first and last index of the multiples of the step that cover the display range.
void StepIndices(const tGraphAxis& axis, double step, double& first, double& last) {
  // Truncation goes toward zero, so a positive lower end needs one more to get inside the range:
  // 12 at step 5 gives 2.4, then 2, then 3, which is 15. A lower end of -12 gives -2, which is -10
  // and already inside. A lower end exactly on a multiple, such as 10, also moves on to 15.
  first = std::trunc(axis.MinEng / step) + (axis.MinEng > 0 ? 1 : 0);
  last = std::trunc(axis.MaxEng / step);
}

// The data value of a display value.
double DataValue(const tGraphAxis& axis, double value) {
  // The display range must have a width here. With data 0 to 1 shown as 0 to 100, the display
  // value 25 gives 0.25.
  return axis.Minimum + (axis.Maximum - axis.Minimum) * (value - axis.MinEng) / (axis.MaxEng - axis.MinEng);
}

// The pixel of a display value, linear on the pixel range.
double LinearPixel(const tGraphAxis& axis, double value) {
  // PixelTo may be smaller than PixelFrom, as on a scale that grows up the screen: 0 to 10 on
  // pixels 400 to 100 puts 2.5 at 400 - 300 * 0.25 = 325. The display range must have a width here
  // too.
  return axis.PixelFrom + (axis.PixelTo - axis.PixelFrom) * (value - axis.MinEng) / (axis.MaxEng - axis.MinEng);
}

// Where the data array's current plot puts a data value (unchanged when it has none).
int PlotPixel(const tRealDataArray& data, double dataValue, int pixel) {
  // The call needs a place for a column as well, which is dropped; pixel is this function's own
  // copy and serves as the fallback.
  int column = 0;
  data.ZepPlotLocation(0, column, dataValue, pixel);
  return pixel;
}

// The column of a tick: linear, held in the plotting area, then by the plot.
int TickColumn(const tGraphAxis& axis, const tAxisScale& scale, const tPlotBox& box, const tRealDataArray& data,
               double value) {
  // std::clamp requires its upper bound not to be below its lower one, so a box whose inner right
  // edge lies left of its inner left edge is treated as having no width.
  const int column = std::clamp(RoundPixel(LinearPixel(axis, value)), box.InnerLeft, std::max(box.InnerLeft, box.InnerRight));
  return scale.dataRange ? PlotPixel(data, DataValue(axis, value), column) : column;
}

// Axis label: whole thousands with "k" for large whole values, else the decimals asked.
std::string AxisLabel(double value, int decimals, double thousandsAbove) {
  // With a threshold of 9900, 12000 reads "12k" while 9900 itself is still written out. The test
  // is on the absolute value, so negative numbers shorten the same way.
  if (decimals == 0 && std::fabs(value) > thousandsAbove) return std::to_string(RoundPixel(value / 1000)) + "k";
  return FixedPointText(value, 1, decimals);
}

// Drops characters without rounding: "123.456" cut to 5 is "123.4". A shorter text comes back
// whole.
std::string Cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

// Runs the tick or grid values first..last times the step, counted in whole steps and never
// more than the grid limit: an index beyond 2^53 no longer changes when one is added to it,
// so the count, not the index, ends the walk.
template <class Draw>
void ForSteps(double first, double last, double step, Draw draw) {
  // The negated comparison ends the walk when the indices run backwards.
  if (!std::isfinite(first) || !std::isfinite(last) || !(last >= first)) return;
  // The limit is applied while the count is still a double, because converting a huge double to
  // int is undefined.
  const auto steps = static_cast<int>(std::min(last - first, static_cast<double>(kMaxGridLines)));
  // Each value is worked out afresh from its index, so rounding errors do not add up along the
  // axis. Both ends are included: indices 3 to 5 give three values.
  for (int k = 0; k <= steps; ++k) draw((first + k) * step);
}

}  // namespace

void Draw_Vert(const tGraphAxis& axis, const tRealDataArray& data, bool Frame, platform::Canvas& canvas) {
  Trace("OOP_View  Draw_Vert");
  const tAxisScale scale = CheckScale(axis, "Draw_Vert");
  const tPlotBox* box = ViewPlots.Box(axis.Box);
  if (!box) return;
  const int textHeight = canvas.TextHeight("X");
  const int top = box->InnerTop, bottom = box->InnerBottom;
  const int titleWidth = canvas.TextWidth(axis.Title);
  const int titleLeft = (box->InnerLeft + box->InnerRight) / 2 - titleWidth / 2;
  // Only with Frame are the two label bands wiped and the title written; without it the labels go
  // over whatever is already there.
  if (Frame) {
    canvas.brush = {ColorOfNumber(ViewPlots.BackgroundColor), platform::BrushStyle::Solid};
    canvas.FillRect({box->LeftX, box->TopY + 13, box->RightX, top});
    canvas.FillRect({box->LeftX, bottom, box->RightX, box->BottomY - 13});
    canvas.TextOut(titleLeft, top - 16 - textHeight, axis.Title);
  }
  const auto tick = [&](double value, int column) {
    // The walk below starts a step early and ends a step late, so this test is what drops ticks
    // outside the axis's limits.
    if (column < axis.LimitLow || column > axis.LimitHigh) return;
    canvas.MoveTo(column, top - 5);
    canvas.LineTo(column, top - 1);
    canvas.MoveTo(column, bottom + 1);
    canvas.LineTo(column, bottom + 5);
    const std::string above = Cut(AxisLabel(value, scale.decimals, 9900), 6);
    const std::string below = Cut(AxisLabel(value, scale.decimals, 9900), 5);
    const int aboveWidth = canvas.TextWidth(above), aboveLeft = column - aboveWidth / 2;
    // A label under the title would be unreadable.
    const bool underTitle = Frame && aboveLeft < titleLeft + titleWidth && aboveLeft + aboveWidth > titleLeft;
    // Only the upper label gives way. With a title from 260 to 340, a 40-pixel label centred on
    // 350 covers 330 to 370 and is left out, while its tick marks and lower label stay.
    if (!underTitle) canvas.TextOut(aboveLeft, top - 13 - textHeight, above);
    canvas.TextOut(column - canvas.TextWidth(below) / 2, bottom + 13, below);
  };
  // So narrow a range gets one tick at its middle, placed without LinearPixel, which would divide
  // by the tiny width.
  if (std::fabs(axis.MaxEng - axis.MinEng) < 0.005) {
    tick((axis.MinEng + axis.MaxEng) / 2, RoundPixel((axis.PixelFrom + axis.PixelTo) / 2.0));
    return;
  }
  double first = 0, last = 0;
  StepIndices(axis, scale.step, first, last);
  // Twelve or more steps get no ticks at all, and the negated form also stops on NaN.
  if (!(last - first < 12)) return;
  // The extra step at each end brings back a lower end that is itself a multiple, which
  // StepIndices passes over.
  ForSteps(first - 1, last + 1, scale.step,
           [&](double value) { tick(value, TickColumn(axis, scale, *box, data, value)); });
}

void Grid_Vert(const tGraphAxis& axis, const tRealDataArray& data, bool Vertical, platform::Canvas& canvas) {
  Trace("OOP_View  Grid_Vert");
  const tAxisScale scale = CheckScale(axis, "Grid_Vert");
  const tPlotBox* box = ViewPlots.Box(axis.Box);
  // Both the column and the row formula divide by the display range.
  if (!box || !scale.displayRange) return;
  canvas.pen.color = ColorOfNumber(axis.ColorNumber);
  canvas.pen.style = platform::PenStyle::Dot;
  double first = 0, last = 0;
  StepIndices(axis, scale.step, first, last);
  // There is no twelve-step test here; the grid limit inside ForSteps bounds the number of lines.
  // Columns follow the data's plot and the axis's limits, while rows stay linear and are not
  // tested.
  ForSteps(first, last, scale.step, [&](double value) {
    if (Vertical) {
      const int column = TickColumn(axis, scale, *box, data, value);
      if (column < axis.LimitLow || column > axis.LimitHigh) return;
      canvas.MoveTo(column, box->InnerTop + 1);
      canvas.LineTo(column, box->InnerBottom - 1);
    } else {
      const int row = RoundPixel(LinearPixel(axis, value));
      canvas.MoveTo(box->InnerLeft + 1, row);
      canvas.LineTo(box->InnerRight - 1, row);
    }
  });
  canvas.pen.style = platform::PenStyle::Solid;
}

void Draw_Horz(const tGraphAxis& axis, double Value, const tRealDataArray& data, bool Vertical,
               platform::Canvas& canvas) {
  Trace("OOP_View  Draw_Horz");
  const tPlotBox* box = ViewPlots.Box(axis.Box);
  if (!box || std::isnan(Value)) return;
  const bool displayRange = std::fabs(axis.MaxEng - axis.MinEng) >= kDegenerate;
  // Without a display range the line goes through the middle of the pixel range.
  const double linear = displayRange ? LinearPixel(axis, Value) : (axis.PixelFrom + axis.PixelTo) / 2.0;
  canvas.pen.color = ColorOfNumber(axis.ColorNumber);
  canvas.pen.style = platform::PenStyle::Dash;
  if (Vertical) {
    const int column = RoundPixel(linear);
    canvas.MoveTo(column, box->InnerTop + 1);
    canvas.LineTo(column, box->InnerBottom - 1);
    canvas.pen.style = platform::PenStyle::Solid;
    return;
  }
  int row = RoundPixel(linear);
  // The plot may move the row only when both ranges have a width, since DataValue divides by one
  // and spans the other.
  if (displayRange && std::fabs(axis.Maximum - axis.Minimum) >= kDegenerate)
    row = PlotPixel(data, DataValue(axis, Value), row);
  canvas.MoveTo(box->InnerLeft + 1, row);
  canvas.LineTo(box->InnerRight - 1, row);
  canvas.pen.style = platform::PenStyle::Solid;
  canvas.MoveTo(box->InnerRight, row);
  canvas.LineTo(box->InnerRight + 5, row);

  double step = 0;
  int decimals = 0;
  RoundScaleStep(axis.MaxEng - axis.MinEng, step, decimals);
  const bool thousands = decimals == 0 && std::fabs(Value) > 99000;
  const std::string six = thousands ? AxisLabel(Value, 0, 99000) : FixedPointText(Value, 6, decimals);
  const std::string five = thousands ? six : FixedPointText(Value, 5, decimals);
  // A leading blank means the number fits in five characters, so the narrower text is used: 12.5
  // takes the five-wide form, 1234.5 the six-wide one.
  const std::string left = !six.empty() && six.front() == ' ' ? five : six;
  const int labelRow = row - canvas.TextHeight("X") / 2;
  canvas.TextOut(box->InnerLeft - 5 - canvas.TextWidth(left), labelRow, left);
  canvas.TextOut(box->InnerRight + 10, labelRow, five);
}

void DrawBoxScale(const tGraphAxis& given, bool Vertical, platform::Canvas& canvas) {
  Trace("OOP_View  DrawBoxScale");
  const tPlotBox* box = ViewPlots.Box(given.Box);
  if (!box) return;
  // The widening below works on this copy, so the caller's axis keeps its ranges.
  tGraphAxis axis = given;
  for (auto [low, high] : {std::pair{&axis.MinEng, &axis.MaxEng}, std::pair{&axis.Minimum, &axis.Maximum}}) {
    if (*high > *low) continue;
    // A range of no width gets one about its middle, wide enough to tell its ends apart
    // at the middle's size.
    const double middle = *low / 2 + *high / 2;
    // Equal ends at 5 become 4.99 and 5.01; at 1e12 the half width grows to 1000, because 0.01
    // would be lost in a double of that size.
    const double half = std::max(0.01, std::fabs(middle) * 1e-9);
    *low = middle - half;
    *high = middle + half;
  }
  if (!std::isfinite(axis.MinEng) || !std::isfinite(axis.MaxEng)) return;
  double step = 0;
  int decimals = 0;
  RoundScaleStep(axis.MaxEng - axis.MinEng, step, decimals);
  // The pixel range may run either way, but the rectangles and the end test need its ends in
  // order.
  const int spanLow = std::min(axis.PixelFrom, axis.PixelTo), spanHigh = std::max(axis.PixelFrom, axis.PixelTo);
  const int textHeight = canvas.TextHeight("X");
  const platform::Color color = ColorOfNumber(axis.ColorNumber);

  // The two bars: beside the plotting area for a vertical scale, above and below it otherwise.
  canvas.pen = {color, 1, platform::PenStyle::Solid};
  canvas.brush = {color, platform::BrushStyle::Solid};
  if (Vertical) {
    canvas.Rectangle({box->InnerLeft - 8, spanLow, box->InnerLeft, spanHigh});
    canvas.Rectangle({box->InnerRight, spanLow, box->InnerRight + 8, spanHigh});
  } else {
    canvas.Rectangle({spanLow, box->InnerTop - 8, spanHigh, box->InnerTop});
    canvas.Rectangle({spanLow, box->InnerBottom, spanHigh, box->InnerBottom + 8});
  }
  canvas.brush = {};
  canvas.pen.color = platform::colors::Black;

  double first = 0, last = 0;
  StepIndices(axis, step, first, last);
  if (last - first < 12) {
    ForSteps(first - 1, last + 1, step, [&](double value) {
      const int at = RoundPixel(LinearPixel(axis, value));
      // Drops the extra steps from both ends, with one pixel of slack for rounding. For 0 to 10 at
      // step 2 on pixels 400 to 100, the value -2 lands on 460 and is skipped.
      if (at < spanLow - 1 || at > spanHigh + 1) return;
      const std::string label =
          TrimLeadingBlanks(decimals == 0 ? AxisLabel(value, 0, 99000) : FixedPointText(value, 6, decimals));
      const int width = canvas.TextWidth(label);
      // The previous step left the pen dotted for its grid line.
      canvas.pen.style = platform::PenStyle::Solid;
      if (Vertical) {
        canvas.MoveTo(box->InnerLeft - 8, at);
        canvas.LineTo(box->InnerLeft, at);
        canvas.MoveTo(box->InnerRight, at);
        canvas.LineTo(box->InnerRight + 8, at);
        canvas.TextOut(box->InnerLeft - 16 - width, at - textHeight / 2, label);
        canvas.TextOut(box->InnerRight + 16, at - textHeight / 2, label);
        canvas.pen.style = platform::PenStyle::Dot;
        canvas.MoveTo(box->InnerLeft, at);
        canvas.LineTo(box->InnerRight, at);
      } else {
        canvas.MoveTo(at, box->InnerTop - 8);
        canvas.LineTo(at, box->InnerTop);
        canvas.MoveTo(at, box->InnerBottom);
        canvas.LineTo(at, box->InnerBottom + 8);
        canvas.TextOut(at - width / 2, box->InnerTop - 16 - textHeight, label);
        canvas.TextOut(at - width / 2, box->InnerBottom + 16, label);
        canvas.pen.style = platform::PenStyle::Dot;
        canvas.MoveTo(at, box->InnerTop);
        canvas.LineTo(at, box->InnerBottom);
      }
    });
    canvas.pen.style = platform::PenStyle::Solid;
  }

  const int titleRow = (box->TopY + box->BottomY) / 2 - textHeight / 2;
  // A title is written only where the margin on that side is wider than 50 pixels.
  if (box->InnerLeft - box->LeftX > 50) canvas.TextOut(box->LeftX + 12, titleRow, axis.Title);
  if (box->RightX - box->InnerRight > 50)
    canvas.TextOut(box->RightX - 4 - canvas.TextWidth(axis.Title), titleRow, axis.Title);
}

// Writes the text level on the scratch canvas and copies it pixel by pixel, turned a quarter
// counter-clockwise, so that it reads upward from (X, Y). The holder's scratch canvas is
// overwritten by each call.
void DrawVerticalText(int X, int Y, platform::Color color, const std::string& Text, tVerticalTextHolder& holder,
                      platform::Canvas& target) {
  platform::Canvas& scratch = holder.Scratch;
  scratch.brush = {ColorOfNumber(holder.AxisColorNumber), platform::BrushStyle::Solid};
  scratch.FillRect({0, 0, scratch.Width(), scratch.Height()});
  scratch.font.color = color;
  scratch.TextOut(1, 1, Text);
  // The text starts at pixel 1, so one pixel less than the canvas keeps the reads inside it; a
  // longer text is cut off.
  const int width = std::min(scratch.TextWidth(Text), scratch.Width() - 1);
  const int height = std::min(scratch.TextHeight(Text), scratch.Height() - 1);
  // Steps along the text go up the target and steps down the text go right: i = 10, j = 3 lands on
  // (X + 4, Y - 11).
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) target.SetPixel(X + j + 1, Y - i - 1, scratch.Pixel(1 + i, 1 + j));
  scratch.brush.color = ColorOfNumber(kSilver);
  scratch.FillRect({0, 0, scratch.Width(), scratch.Height()});
}

// Moves the first and last tick inward by whole steps until their centred labels fit in the width.
// It works on a copy; Min and Max stay as given.
tDataAxis TicksInsideBox(tDataAxis axis, int width, platform::Canvas& canvas) {
  if (!(axis.Max > axis.Min) || width <= 0) return axis;
  // An axis that asks for its step gets the one the panel would give it.
  if (!(axis.Delta > 0) || !std::isfinite(axis.Delta))
    GetDataScale(false, axis.MinScale, axis.MinScale, axis.MaxScale, axis.MaxScale, axis.Delta);
  // The division by the step below needs it finite and above zero, even after the scale routine
  // has been asked for one.
  if (!(axis.Delta > 0) || !std::isfinite(axis.Delta)) return axis;
  const double perUnit = width / (axis.Max - axis.Min);
  // The decimals the panel's tick values take at this step.
  const int decimals = axis.Delta >= 1 ? 0 : axis.Delta <= 0.1 ? 2 : 1;
  // With 0 to 10 on 200 pixels and labels 30 wide, half is 16: the value 0 at column 0 and 10 at
  // column 200 fail, while 2 at 40 and 8 at 160 fit.
  const auto fits = [&](double value) {
    const int half = canvas.TextWidth(FixedPointText(value, 0, decimals)) / 2 + 1;
    const double column = (value - axis.Min) * perUnit;
    return column >= half && column + half <= width;
  };
  // Rounds inward to multiples of the step, so 0.3 at step 0.5 starts at 0.5. The loops stop once
  // the ends meet, even if the last label is still too wide.
  double lo = std::ceil(axis.Min / axis.Delta) * axis.Delta, hi = std::floor(axis.Max / axis.Delta) * axis.Delta;
  while (lo < hi && !fits(lo)) lo += axis.Delta;
  while (hi > lo && !fits(hi)) hi -= axis.Delta;
  axis.MinScale = lo, axis.MaxScale = hi;
  return axis;
}
