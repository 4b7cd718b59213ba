#include "analyses/setup/toe_span_calculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/color_of_number.h"
#include "core/formatting.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// A toe closer to zero than this is neither toe-in nor toe-out.
constexpr double kNoToe = 0.0001;
// A box ratio this small gives no steering-wheel angle.
constexpr double kNoRatio = 0.001;

int Pixel(double value) { return static_cast<int>(std::lround(value)); }

void Line(platform::Canvas& canvas, platform::CanvasPoint from, platform::CanvasPoint to) {
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

struct tPlanPoint {
  double x = 0.0, y = 0.0;
};

// A point of a wheel's own frame (x forward, y inboard) on the screen: turned by the
// screen angle about the wheel's centre.
tPlanPoint Turned(tPlanPoint centre, double angle, double x, double y) {
  return {centre.x + x * std::cos(angle) - y * std::sin(angle), centre.y + x * std::sin(angle) + y * std::cos(angle)};
}

platform::CanvasPoint At(tPlanPoint p) { return {Pixel(p.x), Pixel(p.y)}; }

struct tWheelPlace {
  const tToeSpanWheel& wheel;
  tPlanPoint centre;
  double inboard;  // +1 when the centre line lies below the wheel on the screen, -1 above
};

// The wheel's outline turned by a toe: toe-in turns its front toward the centre line.
void DrawWheel(const tWheelPlace& place, double toe, double scale, platform::Canvas& canvas) {
  const double angle = toe * kRadiansPerDegree * place.inboard;
  const double half = place.wheel.TireDiameter * scale / 2, side = place.wheel.RimWidth * scale / 2;
  const std::array<platform::CanvasPoint, 5> outline{
      At(Turned(place.centre, angle, -half, -side)), At(Turned(place.centre, angle, half, -side)),
      At(Turned(place.centre, angle, half, side)), At(Turned(place.centre, angle, -half, side)),
      At(Turned(place.centre, angle, -half, -side))};
  canvas.Polyline(outline);
}

// The bar on the wheel's inboard side, turned with the toe of the position, with the
// offset it measures written at the end that shows it.
void DrawBar(const tWheelPlace& place, const tToeSpanValues& values, double scale, double middle,
             platform::Canvas& canvas) {
  const double angle = place.wheel.Toe * kRadiansPerDegree * place.inboard;
  const double half = values.ToeSpan * scale / 2, off = place.inboard * place.wheel.RimWidth * scale * 2.0 / 3.0;
  const tPlanPoint front = Turned(place.centre, angle, half, off), rear = Turned(place.centre, angle, -half, off);
  Line(canvas, At(rear), At(front));
  const std::string measure = FixedPointText(ToeMeasure(place.wheel.Toe, values.ToeSpan), 8, 3);
  const tPlanPoint mid = Turned(place.centre, angle, 0.0, off);
  const int textHeight = canvas.TextHeight("0");
  canvas.TextOut(Pixel(mid.x), Pixel(mid.y + (place.inboard > 0 ? 2 : -textHeight - 2)),
                 CalculatorNumber(values.ToeSpan));
  if (std::abs(front.y - middle) < std::abs(rear.y - middle)) {
    Line(canvas, At(front), At({front.x, rear.y}));
    canvas.TextOut(Pixel(front.x) + 4, Pixel(front.y), measure + " Toe-in");
  } else {
    canvas.TextOut(Pixel(rear.x) - canvas.TextWidth(measure) - 4, Pixel(rear.y), measure);
  }
}

void Fill(const tToeSpanValues& values, platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {ColorOfNumber(values.BackColor), platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, w, h});
  canvas.brush.color = ColorOfNumber(values.PenColor);
  canvas.FrameRect({0, 0, w, h});
  canvas.brush = {ColorOfNumber(values.BackColor), platform::BrushStyle::Clear};
  canvas.pen = {ColorOfNumber(values.PenColor), 1, platform::PenStyle::Solid};
  canvas.font.color = ColorOfNumber(values.PenColor);
}

}  // namespace

std::string CalculatorNumber(double value) { return FixedPointText(value, 8, 3); }

double ToeMeasure(double toeDegrees, double span) { return std::tan(toeDegrees * kRadiansPerDegree) * span; }

std::string ToeSideText(const std::string& side, double toeDegrees) {
  const char* kind = toeDegrees > kNoToe ? " degrees toe-in" : toeDegrees < -kNoToe ? " degrees toe-out" : " degrees";
  return side + CalculatorNumber(toeDegrees) + kind;
}

std::string ToeMeasureText(double measure) { return "Toe Measure " + CalculatorNumber(measure); }

tSteeringTexts SteeringTexts(const tToeSpanValues& v) {
  tSteeringTexts t;
  t.InputUnits = v.SteeringBox ? "degrees" : v.Metric ? "millimeters" : "inches";
  const bool noRatio = std::abs(v.BoxRatio) <= kNoRatio;
  if (v.DragLink) {
    t.BoxRatioUnits = "degrees per degree";
    t.SteeringBoxAngle = noRatio ? 0.0 : v.SteeringWheelAngle / v.BoxRatio;
    t.SteeringArm = CalculatorNumber(v.SteeringArm) + (v.Metric ? " mm" : " in");
    t.SteeringWheel = CalculatorNumber(v.SteeringWheelAngle) + " deg";
  } else {
    t.RackTravelUnits = v.Metric ? "mm" : "in";
    t.BoxRatioUnits = v.Metric ? "mm per 360 degrees" : "inches per 360 degrees";
    t.SteeringWheel = noRatio ? "Not Avail" : CalculatorNumber(v.RackTravel * 360.0 / v.BoxRatio) + " deg";
  }
  return t;
}

void DrawToeSpan(const tToeSpanValues& values, platform::Canvas& canvas) {
  Fill(values, canvas);
  const int w = canvas.Width(), h = canvas.Height();
  const int textHeight = canvas.TextHeight("0");
  for (const int y : {4, h - 4 - textHeight}) {
    canvas.TextOut(4, y, "Rear");
    canvas.TextOut(w - 4 - canvas.TextWidth("Front"), y, "Front");
  }
  const std::string left = ToeSideText("Left ", values.Left.Toe), right = ToeSideText("Right ", values.Right.Toe);
  canvas.TextOut((w - canvas.TextWidth(left)) / 2, 4, left);
  canvas.TextOut((w - canvas.TextWidth(right)) / 2, h - 4 - textHeight, right);

  // The longest of the tires and the bar fits the width, three rims the height.
  const double length = std::max({values.Left.TireDiameter, values.Right.TireDiameter, values.ToeSpan});
  const double rim = std::max(values.Left.RimWidth, values.Right.RimWidth);
  if (length > 0.0 && rim > 0.0) {
    const double sx = w / length, sy = h / (3.0 * rim);
    const double scale = sx >= sy ? 0.6 * sy : 0.7 * sx;
    const double middle = h / 2.0;
    for (const tWheelPlace& place : {tWheelPlace{values.Left, {w / 2.0, h / 3.0}, 1.0},
                                     tWheelPlace{values.Right, {w / 2.0, 2.0 * h / 3.0}, -1.0}}) {
      canvas.pen.style = platform::PenStyle::Dot;
      DrawWheel(place, place.wheel.StaticToe, scale, canvas);
      canvas.pen.style = platform::PenStyle::Solid;
      DrawWheel(place, place.wheel.Toe, scale, canvas);
      DrawBar(place, values, scale, middle, canvas);
    }
  }
  canvas.pen.style = platform::PenStyle::Dash;
  Line(canvas, {0, h / 2}, {w, h / 2});
  canvas.pen.style = platform::PenStyle::Solid;
}

void DrawSteeringWheel(const tToeSpanValues& values, platform::Canvas& canvas) {
  Fill(values, canvas);
  const int w = canvas.Width(), h = canvas.Height();
  const int textHeight = canvas.TextHeight("0");
  canvas.TextOut(4, 4, "Steering " + RealToText10(values.SteeringWheelAngle) + " degrees");
  canvas.pen.width = 5;
  // A wheel of the radius about the centre: the rim, the bar through the hub and the
  // spoke that hangs down at the straight-ahead position, all turned by the angle.
  const auto wheel = [&canvas](tPlanPoint centre, double radius, double degrees, bool bar) {
    const double a = degrees * kRadiansPerDegree;
    canvas.Ellipse(
        {Pixel(centre.x - radius), Pixel(centre.y - radius), Pixel(centre.x + radius), Pixel(centre.y + radius)});
    if (bar) Line(canvas, At(Turned(centre, a, -radius, 0.0)), At(Turned(centre, a, radius, 0.0)));
    Line(canvas, At(centre), At(Turned(centre, a, 0.0, radius)));
  };
  wheel({w / 2.0, w / 2.0}, w / 3.0, values.SteeringWheelAngle, true);
  if (values.DragLink) {
    const double boxAngle = SteeringTexts(values).SteeringBoxAngle;
    wheel({w / 2.0, h - (w / 4.0 + textHeight)}, w / 6.0, boxAngle, false);
    canvas.pen.width = 1;
    canvas.TextOut(4, h - 4 - textHeight, RealToText10(boxAngle) + " degrees");
  }
  canvas.pen.width = 1;
}
