/*
 * Computes axle, side and total weights and the centre of gravity in plan, and draws the result
 * over the four tires. CgStartValues fills the inputs from a record, ComputeCg works on those
 * inputs alone, and DrawCgPlan takes the same inputs with the centre that was found. X runs
 * rearward from the front axle and Y toward the right, while half-tracks are kept as positive
 * distances on both sides. A value that is not known travels through all of them as -99, which
 * must be tested with IsNoValue before any arithmetic.
 */
#include "analyses/front/cg_calculation.h"

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "suspension/solved_values.h"

namespace {
constexpr double kNotKnown = -99.0;
}  // namespace

tCgInputs CgStartValues(const TSuspensionGeometryRecord& g) {
  tCgInputs in;
  in.Weight = {g.Corner_Weight_Left, g.Corner_Weight_Right, g.Corner_Weight_Right, g.Corner_Weight_Left};
  // The right side lies at positive Y: a left half-track is the negated Y of its contact.
  // A corner that did not close has no solved contact: its half-track is N/A until typed.
  const tSolvedPosition solved(g);
  const bool computed = solved.Computed();
  const auto halfTrack = [&](bool right) {
    const tGeoPoint& contact = right ? g.RightContactPoint : g.LeftContactPoint;
    // Closure is asked only of a computed position; otherwise the contact point in the record is
    // used as it stands. A left contact at Y -30 gives a half-track of 30.
    if (computed && !solved.Closed(right)) return kNotKnown;
    return right ? contact.Y : -contact.Y;
  };
  // The record gives one contact per side, so the rear half-tracks start equal to the front ones.
  in.HalfTrack = {halfTrack(false), halfTrack(true), halfTrack(false), halfTrack(true)};
  in.Wheelbase = g.Wheelbase;
  in.RightTireDiameter = g.Tire_Diameter_Loaded;
  in.RightTireWidth = g.Rim_Width_Loaded;
  in.LeftTireDiameter = g.Tire_Diameter_Unload;
  in.LeftTireWidth = g.Rim_Width_Unload;
  in.Metric = g.Metric_Units;
  return in;
}

tCgResult ComputeCg(const tCgInputs& in, double& cgX, double& cgY) {
  const tCgCorners& w = in.Weight;
  const tCgCorners& h = in.HalfTrack;
  tCgResult r;
  r.Front = w.FrontLeft + w.FrontRight;
  r.Rear = w.RearLeft + w.RearRight;
  r.Total = r.Front + r.Rear;
  r.Left = w.FrontLeft + w.RearLeft;
  r.Right = w.FrontRight + w.RearRight;
  // The sums are already filled in at this point. Without a positive total the shares stay at -99,
  // HaveCg stays false and the caller's centre is untouched; the negated test also catches a NaN.
  if (!(r.Total > 0.0)) return r;
  r.FrontPct = 100.0 * r.Front / r.Total;
  r.RearPct = 100.0 * r.Rear / r.Total;
  r.LeftPct = 100.0 * r.Left / r.Total;
  r.RightPct = 100.0 * r.Right / r.Total;
  if (!(in.Wheelbase > 0.0)) return r;
  // Moments about the front axle: 1000 in front, 600 at the rear and a wheelbase of 100 put the
  // centre 37.5 behind the front axle.
  cgX = in.Wheelbase * r.Rear / r.Total;
  const bool tracks = !IsNoValue(h.FrontLeft) && !IsNoValue(h.FrontRight) && !IsNoValue(h.RearLeft) &&
                      !IsNoValue(h.RearRight);
  // Right moments count positive and left ones negative. With 400 on each corner, right
  // half-tracks of 30 and left ones of 28, this is (24000 - 22400) / 1600 = 1 toward the right.
  // One missing half-track makes cgY the no-value mark, yet HaveCg is still set because cgX is
  // good.
  cgY = tracks ? (w.FrontRight * h.FrontRight + w.RearRight * h.RearRight - w.FrontLeft * h.FrontLeft -
                  w.RearLeft * h.RearLeft) /
                     r.Total
               : kNotKnown;
  r.HaveCg = true;
  return r;
}

std::string WeightText(double weight) { return RealToText10(weight) + " lbs"; }

std::string ShareText(double percent) { return IsNoValue(percent) ? "N/A" : RealToText7(percent) + " %"; }

void DrawCgPlan(const tCgInputs& in, double cgX, double cgY, double multiple, platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({0, 0, w, h});
  const tCgCorners& t = in.HalfTrack;
  // Without every half-track there is no plan to draw.
  if (IsNoValue(t.FrontLeft) || IsNoValue(t.FrontRight) || IsNoValue(t.RearLeft) || IsNoValue(t.RearRight)) return;
  const double L = in.Wheelbase;
  const double x0 = -in.LeftTireDiameter / 2.0, x1 = L + in.RightTireDiameter / 2.0;
  const double y0 = -(t.FrontLeft + in.RightTireWidth / 2.0), y1 = t.FrontRight + in.RightTireWidth / 2.0;
  tDrawingUnit d;
  d.Init(in.Metric);
  tViewLayout layout;
  layout.Caption = "CG location";
  layout.ScalePercent = multiple;
  // The car stands lengthwise in the picture, so the lateral extent is the width and the fore-aft
  // extent the height.
  layout.SpanWidth = y1 - y0, layout.SpanHeight = x1 - x0;
  layout.X0 = (x0 + x1) / 2.0, layout.Y0 = 0.0;
  layout.Area = {0, 0, w, h};
  // The scales must be set before any drawing or FirstViewPixel call, as those turn car
  // coordinates into pixels.
  d.SetPlanScales(layout, canvas);
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Dash};
  d.DrawPlanLine(canvas, 0.0, t.FrontRight, 0.0, 0.0, -t.FrontLeft, 0.0);
  canvas.pen.style = platform::PenStyle::Solid;
  const auto tire = [&](double x, double y, double weight, double diameter, double width) {
    d.DrawPlanTire({{x, y, 0.0, 0}, 0.0, diameter, width}, canvas);
    int px = 0, py = 0;
    if (!d.FirstViewPixel(px, py, x, y, 0.0)) return;
    const std::string text = RealToTrimmedText10(weight);
    canvas.TextOut(px - canvas.TextWidth(text) / 2, py - canvas.TextHeight(text) / 2, text);
  };
  tire(0.0, t.FrontRight, in.Weight.FrontRight, in.RightTireDiameter, in.RightTireWidth);
  tire(L, t.RearRight, in.Weight.RearRight, in.RightTireDiameter, in.RightTireWidth);
  // Half-tracks are positive on both sides, so the left ones are negated to get back to car
  // coordinates.
  tire(0.0, -t.FrontLeft, in.Weight.FrontLeft, in.LeftTireDiameter, in.LeftTireWidth);
  tire(L, -t.RearLeft, in.Weight.RearLeft, in.LeftTireDiameter, in.LeftTireWidth);
  d.DrawPoint(canvas, cgX, cgY, 0.0);
  int px = 0, py = 0;
  if (!d.FirstViewPixel(px, py, cgX, cgY, 0.0)) return;
  const std::string first = "CG X is " + RealToTrimmedText10(cgX), second = "CG Y is " + RealToTrimmedText10(cgY);
  const int th = canvas.TextHeight(first);
  // The two lines leave the point itself free: with a text height of 14 the first covers 30 to 16
  // pixels above it and the second begins 16 below.
  canvas.TextOut(px - canvas.TextWidth(first) / 2, py - 2 * th - 2, first);
  canvas.TextOut(px - canvas.TextWidth(second) / 2, py + th + 2, second);
}
