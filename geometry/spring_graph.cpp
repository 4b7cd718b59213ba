// The force graph of a spring: points over a displacement range, drawn as a force
// panel (and optionally a rate panel) with a movable cursor.

#include <algorithm>
#include <cmath>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "geometry/spring_forces.h"
#include "platform/messages.h"

namespace {

constexpr int kBlue = 1, kGreen = 2, kRed = 4, kMaroon = 12, kBlack = 15;

// Interval counts come from divisions such as 3.6 / 0.03; this keeps them from
// falling just below the whole number they stand for.
constexpr double kIntervalTolerance = 1e-6;

int IntervalCount(double span, double step) {
  const double intervals = span / step;
  if (!std::isfinite(intervals) || intervals < 0) return -1;
  return static_cast<int>(std::min(std::trunc(intervals + kIntervalTolerance), 1e9));
}

// Colour of a stretch of the curve in one portion: red, green and blue in turn, maroon
// for the tenth; black where the simple rate holds.
platform::Color PortionColor(int portion) {
  if (portion < 0 || portion > 9) return ColorOfNumber(kBlack);
  if (portion == 9) return ColorOfNumber(kMaroon);
  static constexpr int kCycle[3] = {kRed, kGreen, kBlue};
  return ColorOfNumber(kCycle[portion % 3]);
}

}  // namespace

void tSpringForces::PrepareSpringGraph(double start, double end, double step) {
  int n;
  if (step > 0) {
    GraphMin = start;
    GraphMax = end;
    n = IntervalCount(end - start, step);
    if (n > MaxGraphPoints) {
      step = (end - start) / MaxGraphPoints;
      n = MaxGraphPoints;
    }
  } else {
    if (RangeStart >= RangeEnd) {
      GraphMin = -3.0;
      GraphMax = 3.0;
      step = 0.06;
    } else {
      const double span = RangeEnd - RangeStart;
      GraphMin = RangeStart - 0.1 * span;
      GraphMax = RangeEnd + 0.1 * span;
      step = 0.01 * span;
    }
    n = std::min(IntervalCount(GraphMax - GraphMin, step), MaxGraphPoints);
  }
  LastGraphPoint = n;
  for (int i = 0; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    int portion = -1;
    double rate = 0.0;
    GraphDisplacement[at] = GraphMin + i * step;
    GraphForce[at] = GetSpringForce(false, GraphDisplacement[at], portion, rate);
    GraphRate[at] = rate;
    GraphPortion[at] = portion;
    if (i == 0) {
      ForceMin = ForceMax = GraphForce[at];
      RateMin = RateMax = rate;
    } else {
      ForceMin = std::min(ForceMin, GraphForce[at]);
      ForceMax = std::max(ForceMax, GraphForce[at]);
      RateMin = std::min(RateMin, rate);
      RateMax = std::max(RateMax, rate);
    }
  }
}

void tSpringForces::DrawSpringGraph(platform::Canvas& canvas, int width, int height, bool rateFlag) {
  if (!DrawingCreated) {
    Drawing.Init(false);
    DrawingCreated = true;
  }
  if (LastGraphPoint < 1) return;

  const tDataAxis displacementAxis{GraphMin, GraphMax, GraphMin, GraphMax, -1.0};
  const tDataAxis forceAxis{ForceMin, ForceMax, ForceMin, ForceMax, -1.0};
  const tDataAxis rateAxis{RateMin, RateMax, RateMin, RateMax, -1.0};
  // The spring's kind and range head the plot as its legend, so that the axis values give
  // way to them.
  std::string rangeText, kindText;
  DescribeSpring(rangeText, kindText);
  Drawing.SetDataScales(rateFlag ? 2 : 1, "Force", displacementAxis, forceAxis, rateAxis, "Rate", tDataAxis{}, "",
                        1, rangeText.empty() ? kindText : kindText + "\n" + rangeText, width, height, canvas);
  canvas.font.color = ColorOfNumber(kBlack);

  auto d = [this](int i) { return GraphDisplacement[static_cast<std::size_t>(i)]; };
  auto force = [this](int i) { return GraphForce[static_cast<std::size_t>(i)]; };
  auto rate = [this](int i) { return GraphRate[static_cast<std::size_t>(i)]; };
  auto portion = [this](int i) { return GraphPortion[static_cast<std::size_t>(i)]; };
  auto samePortion = [&](int i) { return portion(i) == portion(i - 1); };

  canvas.pen = {ColorOfNumber(kBlack), 3, platform::PenStyle::Solid};
  for (int i = 1; i <= LastGraphPoint; ++i) {
    canvas.pen.color = samePortion(i) ? PortionColor(portion(i)) : ColorOfNumber(kBlack);
    Drawing.DrawPanelLine(1, canvas, d(i - 1), force(i - 1), d(i), force(i));
  }
  // Where the portion changes, a small square marks the change.
  canvas.pen.color = ColorOfNumber(kBlack);
  for (int i = 1; i <= LastGraphPoint; ++i) {
    if (samePortion(i)) continue;
    const int at = d(i) >= 0 ? i : i - 1;
    Drawing.DrawBoxPanel(1, 3, d(at), force(at), canvas);
  }

  if (rateFlag) {
    for (int i = 1; i <= LastGraphPoint; ++i) {
      if (samePortion(i)) {
        canvas.pen = {PortionColor(portion(i)), 3, platform::PenStyle::Solid};
        Drawing.DrawPanelLine(2, canvas, d(i - 1), rate(i - 1), d(i), rate(i));
        continue;
      }
      // A step of the rate: the rate farther from zero holds over the whole interval,
      // the step stands at the point nearer zero.
      const bool extension = d(i) >= 0;
      const double heldRate = extension ? rate(i) : rate(i - 1);
      const double stepAt = extension ? d(i - 1) : d(i);
      canvas.pen = {ColorOfNumber(kBlack), 3, platform::PenStyle::Solid};
      Drawing.DrawPanelLine(2, canvas, d(i - 1), heldRate, d(i), heldRate);
      canvas.pen.width = 1;
      Drawing.DrawPanelLine(2, canvas, stepAt, rate(i - 1), stepAt, rate(i));
    }
  }

  canvas.pen = {ColorOfNumber(kBlack), 1, platform::PenStyle::Solid};
  if (!CursorShown) return;
  const int column = Drawing.GetDataXpixel(CursorDisp);
  canvas.MoveTo(column, 0);
  canvas.LineTo(column, height);
  Drawing.DrawBoxPanel(1, 5, CursorDisp, Value1, canvas);
  const std::string valueText = RealToText10(Value1);
  const int row = Drawing.GetDataYpixel(1, Value1) + 2;
  if (column + 2 + canvas.TextWidth(" 12345.789") < width) canvas.TextOut(column + 2, row, valueText);
  else canvas.TextOut(column - 2 - canvas.TextWidth(valueText), row, valueText);
}

void tSpringForces::SetCursorValues(const std::string& caller) {
  CursorShown = true;
  int portion = -1;
  double rate = 0.0;
  Value1 = GetSpringForce(false, CursorDisp, portion, rate);
  Value2 = GetSpringForceListing(false, false, nullptr, CursorDisp, portion, rate);
  if (std::fabs(Value1 - Value2) <= 0.001) return;
  platform::ShowMessage(platform::Lines({caller, "CursorDisp" + RealToText10(CursorDisp),
                                         "Value1" + RealToText10(Value1), "Value2" + RealToText10(Value2)}),
                        platform::MessageKind::Error);
}

void tSpringForces::SetCursorDisplacement(double displacement) {
  CursorDisp = displacement;
  SetCursorValues("ERROR  O_Spring  SetCursorDisplacement( " + RealToText10(displacement) + " )");
}

double tSpringForces::SetCursorPixel(int pixel) {
  CursorDisp = Drawing.GetDataXvalue(pixel);
  SetCursorValues("ERROR   O_Spring  SetCursorPixel( " + std::to_string(pixel) + " )");
  return CursorDisp;
}
