/*
 * Paints the pictures of the one LimitsTravelState record: the corner seen from behind or above,
 * the hand wheel, the stacked range curves and the correlation plot. Both plots walk the
 * whole-degree step table and take their scales from the ranges of the sweep, so a sweep has to
 * fill the record before they mean anything. The correlation plot further waits for Correl_Valid
 * and writes a message until it is set. Nearly all access to the record is reading; the exception
 * is the vehicle view, whose highlighted part leaves its two ends and their pixel distance there.
 * Axis rounding and label spacing are worked out here and handed to the drawing units as finished
 * numbers.
 */
#include "analyses/bars/limits_travel_drawings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "analyses/bars/bar_points.h"
#include "analyses/bars/limits_travel.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/scale_steps.h"
#include "core/trace.h"
#include "views/graph_axes.h"
#include "views/hand_wheel.h"
#include "views/rotated_view.h"

namespace bars {
namespace {

using platform::Canvas;
using platform::Color;
using platform::PenStyle;

constexpr Color kBlack{0, 0, 0}, kWhite{255, 255, 255}, kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 128, 0};
constexpr Color kLime{0, 255, 0}, kFuchsia{255, 0, 255}, kMaroon{128, 0, 0}, kSilver{192, 192, 192};
constexpr Color kHighlight{255, 128, 0};
// The vehicle view and both plots return without drawing when the width or the height is below
// this many pixels; 16 itself still draws.
constexpr int kSmallestBox = 16;

// Not const, because Highlight writes its results back through it; the drawing functions bind it
// to a const reference for their own reading.
tLimitsTravelState& S() { return LimitsTravelState; }

// Replaces the whole pen, so a call without a style also ends a dotted one. Code that wants to
// keep the current width has to pass canvas.pen.width itself.
void Pen(Canvas& canvas, Color color, int width, PenStyle style = PenStyle::Solid) {
  canvas.pen = {color, width, style};
}

t3Dpoint Plus(const t3Dpoint& p, double x, double y, double z) { return {p.X + x, p.Y + y, p.Z + z, 0}; }

// The points the vehicle view must hold, the first setting both ends of its box.
void VehicleBox(const tLimitsTravelState& s, t3Dpoint& lo, t3Dpoint& hi) {
  std::vector<t3Dpoint> points = {s.StaticA, s.StaticC, s.StaticD, s.StaticF, s.StaticN, s.StaticS, s.StaticT,
                                  s.LowerBJ, s.UpperBJ};
  if (s.HaveDragLink)
    points.insert(points.end(), {s.StaticDragP, s.StaticDragQ, s.StaticDragX, s.StaticDragY, s.StaticDragR,
                                 s.StaticIdleP, s.StaticIdleQ, s.StaticIdleX, s.StaticIdleR});
  // The ball joints at both limit angles count too, so the dotted arms of the range ends stay
  // inside the view and not just the arms of the current angle.
  points.insert(points.end(),
                {s.SolveSteerS, s.SolveSteerT, s.LowerBJAtMin, s.LowerBJAtMax, s.UpperBJAtMin, s.UpperBJAtMax});
  const double halfWidth = s.TireWidth / 2, D = s.TireDiameter;
  // The top of the tyre lies a full diameter above N, and its sideways shift is twice that from N
  // to H, because H is taken as half way up. With N at Y 30, Z 0, H at Y 29 and a diameter of 25,
  // the top is at Y 28, Z 25.
  const t3Dpoint top{s.StaticN.X, s.StaticN.Y + 2 * (s.StaticH.Y - s.StaticN.Y), s.StaticN.Z + D, 0};
  points.insert(points.end(), {Plus(s.StaticN, 0, halfWidth, 0), Plus(s.StaticN, 0, -halfWidth, 0), top,
                               Plus(top, 0, halfWidth, 0), Plus(top, 0, -halfWidth, 0), Plus(s.StaticH, D / 2, 0, 0),
                               Plus(s.StaticH, -D / 2, 0, 0)});
  if (s.Draw_Spring) points.insert(points.end(), {s.StaticU, s.StaticV});
  if (s.Draw_Shock) points.insert(points.end(), {s.StaticUshk, s.StaticVshk});
  if (s.Draw_Poten) points.insert(points.end(), {s.StaticUpot, s.StaticVpot});
  if (s.Draw_Swaybar) points.insert(points.end(), {s.StaticX, s.StaticY, s.StaticZ, s.StaticR});
  if (s.Draw_BellCrank) points.insert(points.end(), {s.StaticP, s.StaticQ, s.StaticM, s.StaticW});
  // Both corners start on a real point, so whatever the caller passed in has no influence and the
  // origin does not stretch the box by itself.
  lo = hi = points.front();
  for (const t3Dpoint& p : points) WidenBox(lo, hi, p);
}

// The analysed part, thick in the highlight colour, its ends kept with their screen
// positions written at the bottom left.
void Highlight(const tViewingUnit& v, const t3Dpoint& a, const t3Dpoint& b, const std::string& la,
               const std::string& lb, int th, Canvas& canvas) {
  tLimitsTravelState& s = S();
  const int h = canvas.Height();
  // The thick line comes first and the pen is then thinned for the labels. The pen is left in the
  // highlight colour at width 1, which callers that reuse the pen's width or colour have to reckon
  // with.
  Pen(canvas, kHighlight, 8);
  v.DrawLine(a, b, canvas);
  s.Analysis_Attach = a, s.Analysis_Direct = b;
  Pen(canvas, kHighlight, 1);
  v.DrawText(a, 15, la, canvas);
  v.DrawText(b, 15, lb, canvas);
  // An end's own line is written only when PixelOf accepts it, while the difference is stored and
  // written in either case; the zeros give it a defined start. Ends at (120, 80) and (100, 95)
  // give "d 20 -15".
  int ha = 0, va = 0, hb = 0, vb = 0;
  const bool aInside = v.PixelOf(a, ha, va), bInside = v.PixelOf(b, hb, vb);
  canvas.font.color = kBlack;
  if (aInside) canvas.TextOut(2, h - 3 * th, la + " " + std::to_string(ha) + " " + std::to_string(va));
  if (bInside) canvas.TextOut(2, h - 2 * th, lb + " " + std::to_string(hb) + " " + std::to_string(vb));
  s.PixelDX = ha - hb, s.PixelDY = va - vb;
  canvas.TextOut(2, h - th, "d " + std::to_string(s.PixelDX) + " " + std::to_string(s.PixelDY));
}

}  // namespace

// Lays out one view around the middle of the box, then paints in layers: static parts, arms at the
// range ends, solved parts, auxiliary members and messages, later ones over earlier ones.
// Highlight changes the same record that s reads. It runs only for numAnalysis 0, 1, 2, 6, 7 or 8,
// the last three also needing their part to be present; otherwise the stored ends stay as they
// were.
void DrawLimitsVehicle(bool rightSide, Canvas& canvas) {
  const tLimitsTravelState& s = S();
  // A box too small to lay a view out in, or a scale that shows nothing, draws nothing.
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox || !(s.Multiple > 0)) return;
  t3Dpoint lo, hi;
  VehicleBox(s, lo, hi);
  const t3Dpoint centre{(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2, (lo.Z + hi.Z) / 2, 0};
  Pen(canvas, kBlack, 1);
  canvas.brush = {kWhite};
  // Two pixels of space are included, so th serves as the distance between text rows, not as the
  // bare height of a letter.
  const int th = canvas.TextHeight("X") + 2;

  tViewingUnit v;
  v.Init(false);
  v.SetView(centre, s.ViewingElevation, s.ViewingRotation, 0.0);
  tViewLayout layout;
  layout.X0 = centre.X, layout.Y0 = centre.Y, layout.Z0 = centre.Z;
  layout.ScalePercent = s.Multiple;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  layout.Caption = s.PlanView ? "Plan view" : "Rear view";
  layout.SpanWidth = hi.Y - lo.Y;
  // Y runs across the picture in both views, while the upright direction is X in plan and Z from
  // the rear. A box 40 long in X and 30 high in Z therefore asks for 40 or 30.
  layout.SpanHeight = s.PlanView ? hi.X - lo.X : hi.Z - lo.Z;
  if (s.PlanView) v.SetPlanScales(layout, canvas);
  else v.SetRearScales(layout, canvas);
  // The left side is the one that is mirrored.
  const bool mirror = !rightSide;
  Pen(canvas, kBlack, 1);
  // The static tyre gets the thin pen and the solved one, drawn next, the pen of width 3. Of the
  // two flags made from PlanView exactly one is true, so a tyre is drawn for the same view as the
  // scales set above.
  v.DrawTire({s.StaticH, s.StaticK, s.StaticN, mirror, true, !s.PlanView, s.PlanView, s.TireDiameter, s.TireWidth},
             canvas);
  Pen(canvas, kBlack, 3);
  v.DrawTire({s.SolveHubH, s.SolveHubK, s.SolveContact, mirror, false, !s.PlanView, s.PlanView, s.TireDiameter,
              s.TireWidth},
             canvas);

  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { v.DrawLine(a, b, canvas); };
  const auto circle = [&](const t3Dpoint& p) { v.DrawText(p, 3, "", canvas); };
  // The length is the reference the drawn line is compared with. Passing one colour twice, as
  // several callers do, shows a change without telling its direction.
  const auto lengthLine = [&](const t3Dpoint& from, const t3Dpoint& towards, double length, Color longer,
                              Color shorter) { v.DrawLineWidth(from, towards, length, 3, longer, shorter, canvas); };
  const auto highlight = [&](const t3Dpoint& a, const t3Dpoint& b, const char* la, const char* lb) {
    Highlight(v, a, b, la, lb, th, canvas);
  };
  const auto dist = [](const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); };

  Pen(canvas, kBlue, 2);
  line(s.StaticA, s.StaticB), line(s.StaticC, s.StaticB), line(s.StaticA, s.StaticC);
  Pen(canvas, kRed, 2);
  line(s.StaticD, s.StaticE), line(s.StaticF, s.StaticE), line(s.StaticD, s.StaticF);
  Pen(canvas, kGreen, 2);
  line(s.StaticT, s.StaticS), circle(s.StaticT), circle(s.StaticS);

  if (s.HaveDragLink) {
    // The comma joins pen and line into one statement, so both belong to the else; splitting them
    // with a semicolon would draw the plain line over the highlighted one.
    if (s.numAnalysis == 8) highlight(s.StaticDragP, s.StaticDragQ, "P", "Q");
    else Pen(canvas, kFuchsia, 3), line(s.StaticDragP, s.StaticDragQ);
    // Only the colour changes here. The width comes from the branch above: 3 after the plain P to
    // Q line, 1 after Highlight.
    Pen(canvas, kFuchsia, canvas.pen.width);
    line(s.StaticDragX, s.StaticDragY), line(s.StaticDragP, s.StaticDragX), line(s.StaticDragP, s.StaticDragY);
    line(s.StaticDragQ, s.StaticDragX), line(s.StaticDragQ, s.StaticDragY);
    line(s.StaticIdleP, s.StaticIdleQ), line(s.StaticIdleP, s.StaticIdleX), line(s.StaticIdleQ, s.StaticIdleX);
    Pen(canvas, kRed, canvas.pen.width);
    line(s.StaticDragX, s.StaticDragR), line(s.StaticDragX, s.StaticIdleX), line(s.StaticDragY, s.StaticIdleX);
    line(s.StaticIdleX, s.StaticIdleR);
    Pen(canvas, kRed, 5);
    line(s.StaticDragR, s.StaticIdleR);
  }

  // The arms where the valid range ends.
  for (const t3Dpoint* lower : {&s.LowerBJAtMin, &s.LowerBJAtMax}) {
    // Dotted lines use width 1 and the same two colours for both ends of the range, so the colour
    // tells which pivot an arm starts from, not which limit it belongs to.
    Pen(canvas, kRed, 1, PenStyle::Dot), line(s.StaticA, *lower);
    Pen(canvas, kBlue, 1, PenStyle::Dot), line(s.StaticC, *lower);
  }
  for (const t3Dpoint* upper : {&s.UpperBJAtMin, &s.UpperBJAtMax}) {
    Pen(canvas, kRed, 1, PenStyle::Dot), line(s.StaticD, *upper);
    Pen(canvas, kBlue, 1, PenStyle::Dot), line(s.StaticF, *upper);
  }
  canvas.pen.style = PenStyle::Solid;

  // Highlighting comes before the arms are drawn, so the normal lines that touch the part lie over
  // the thick one, and the Pen call that follows replaces the pen Highlight left.
  if (s.numAnalysis == 0) highlight(s.StaticA, s.StaticC, "A", "C");
  Pen(canvas, kBlue, 3);
  line(s.StaticA, s.LowerBJ), line(s.StaticC, s.LowerBJ);
  if (s.numAnalysis == 1) highlight(s.StaticD, s.StaticF, "D", "F");
  Pen(canvas, kRed, 3);
  line(s.StaticD, s.UpperBJ), line(s.StaticF, s.UpperBJ);
  Pen(canvas, kLime, 3);
  line(s.SolveSteerT, s.SolveSteerS), circle(s.SolveSteerT), circle(s.SolveSteerS);
  if (s.numAnalysis == 2) highlight(s.LowerBJ, s.UpperBJ, "B", "E");
  Pen(canvas, kFuchsia, 3);
  // The solved ball joints are joined using the static distance from B to E as the reference
  // length.
  lengthLine(s.LowerBJ, s.UpperBJ, dist(s.StaticB, s.StaticE), kBlack, kBlack);
  circle(s.UpperBJ);

  if (s.HaveDragLink) {
    Pen(canvas, kMaroon, 3);
    line(s.SolveDragP, s.SolveDragQ), line(s.SolveDragX, s.SolveDragY), line(s.SolveDragP, s.SolveDragX);
    line(s.SolveDragP, s.SolveDragY), line(s.SolveDragQ, s.SolveDragX), line(s.SolveDragQ, s.SolveDragY);
    line(s.SolveIdleP, s.SolveIdleQ), line(s.SolveIdleP, s.SolveIdleX), line(s.SolveIdleQ, s.SolveIdleX);
    Pen(canvas, kSilver, 3);
    line(s.SolveDragX, s.SolveDragR), line(s.SolveDragX, s.SolveIdleX), line(s.SolveDragY, s.SolveIdleX);
    line(s.SolveIdleX, s.SolveIdleR);
    Pen(canvas, kSilver, 5);
    line(s.SolveDragR, s.SolveIdleR);
  }

  // A length-keeping member: static, then as long as it was towards its solved end, the
  // change in its own colour.
  const auto member = [&](const t3Dpoint& u, const t3Dpoint& staticV, const t3Dpoint& solvedV) {
    // The same u starts the static and the solved line: in this picture only the other end of the
    // member moves.
    Pen(canvas, kBlack, 3), line(u, staticV);
    Pen(canvas, kBlack, 1), lengthLine(u, solvedV, dist(u, staticV), kRed, kBlue);
    circle(solvedV);
  };
  if (s.Draw_Spring) member(s.StaticU, s.StaticV, s.SolveSpringV);
  if (s.Draw_Shock) member(s.StaticUshk, s.StaticVshk, s.SolveShockV);
  if (s.Draw_Poten) {
    // Unlike the spring and the shock, the change of length has one colour here, whichever way it
    // goes.
    Pen(canvas, kBlue, 3), line(s.StaticUpot, s.StaticVpot);
    Pen(canvas, kRed, 1), lengthLine(s.StaticUpot, s.SolvePotenV, dist(s.StaticUpot, s.StaticVpot), kHighlight,
                                     kHighlight);
    circle(s.SolvePotenV);
  }
  if (s.Draw_Swaybar) {
    if (s.numAnalysis == 6) highlight(s.StaticX, s.StaticY, "X", "Y");
    else Pen(canvas, kGreen, 3), line(s.StaticX, s.StaticY);
    Pen(canvas, kGreen, 3), line(s.StaticX, s.StaticZ);
    Pen(canvas, kLime, 3), line(s.StaticZ, s.StaticR);
    Pen(canvas, kRed, 1), line(s.StaticX, s.SolveSwaybarZ);
    Pen(canvas, kMaroon, 1);
    // Starts at the solved Z, with the static distance from Z to R as its reference; the arm from
    // X to the solved Z has already been drawn.
    lengthLine(s.SolveSwaybarZ, s.SolveSwaybarR, dist(s.StaticZ, s.StaticR), kMaroon, kLime);
  }
  if (s.Draw_BellCrank) {
    if (s.numAnalysis == 7) highlight(s.StaticP, s.StaticQ, "P", "Q");
    else Pen(canvas, kFuchsia, 3), line(s.StaticP, s.StaticQ);
    // Sets the width alone, so the three lines keep the colour in force: fuchsia normally, the
    // highlight colour when P to Q is the analysed part. It also undoes the width of 1 that
    // Highlight leaves.
    canvas.pen.width = 3;
    line(s.StaticP, s.StaticM), line(s.StaticQ, s.StaticM), line(s.StaticM, s.StaticW);
    // With attachment code 4 the spring's V end is tied to P, Q and M, first at its static place
    // and below at its solved one. This depends on the code alone, so the ties appear even when
    // Draw_Spring is off.
    const bool springOnCrank = s.SpringAttach == 4;
    if (springOnCrank) {
      Pen(canvas, kFuchsia, 3);
      line(s.StaticP, s.StaticV), line(s.StaticQ, s.StaticV), line(s.StaticM, s.StaticV);
    }
    Pen(canvas, kRed, 1);
    line(s.StaticP, s.SolveBellCrankM), line(s.StaticQ, s.SolveBellCrankM);
    line(s.SolveBellCrankM, s.SolveBellCrankW);
    lengthLine(s.SolveBellCrankW, s.SolveBellCrankM, dist(s.StaticM, s.StaticW), kBlack, kBlack);
    circle(s.SolveBellCrankM), circle(s.SolveBellCrankW);
    if (springOnCrank) {
      Pen(canvas, kRed, 1);
      line(s.StaticP, s.SolveSpringV), line(s.StaticQ, s.SolveSpringV), line(s.SolveBellCrankM, s.SolveSpringV);
    }
  }

  Pen(canvas, kBlack, 1);
  // One message at most is shown, and ErrorCode takes precedence: a solution error is reported
  // only while ErrorCode is 0. Both share the row at 16, so they could not stand together.
  if (s.ErrorCode != 0) {
    canvas.font.color = kRed;
    canvas.TextOut(2, 16, "ERROR code is " + std::to_string(s.ErrorCode) + "  " + s.ErrorText);
  } else if (s.SolutionErrorCode != 0) {
    canvas.font.color = kRed;
    canvas.TextOut(2, 16, "Solution Error code is " + std::to_string(s.SolutionErrorCode) + "  " + s.SolutionErrorText);
  } else {
    canvas.font.color = kBlack;
    canvas.TextOut(2, 16, "Error code is 0  " + s.ErrorText);
  }
  canvas.font.color = kBlack;
  // Both over-centre notes can be due at once: the lower one goes a row further down.
  int row = 60;
  // The row moves only if the upper note was written. With th 15 a lone lower note stands at 60,
  // and at 75 when both are due; exactly 90 already counts.
  if (s.UpperOverCen >= 90) canvas.TextOut(2, row, "Upper Over-cen" + RealToText10(s.UpperOverCen)), row += th;
  if (s.LowerOverCen >= 90) canvas.TextOut(2, row, "Lower Over-cen" + RealToText10(s.LowerOverCen));
  v.Done();
}

void DrawHandWheel(Canvas& canvas) {
  const tLimitsTravelState& s = S();
  DrawSteeringHandWheel(s.HandWheelAngle, RealToTrimmedText10(s.HandWheelAngle), RealToTrimmedText10(s.RackTravel),
                        canvas);
}

// Truncation goes towards zero and one more step is then taken outwards, so the scale ends lie
// strictly beyond the data whatever its sign. For -25 to 30 the span is 55 and the step 20, which
// gives a scale from -40 to 40; a minimum of exactly -20 would also give -40.
tDataAxis RangePlotAngleAxis(int lowerMin, int lowerMax) {
  const int span = lowerMax - lowerMin;
  const double step = span >= 70 ? 30.0 : span >= 40 ? 20.0 : 10.0;
  tDataAxis axis;
  axis.Min = lowerMin, axis.Max = lowerMax, axis.Delta = step;
  axis.MinScale = (std::trunc(lowerMin / step) - 1) * step;
  axis.MaxScale = (std::trunc(lowerMax / step) + 1) * step;
  return axis;
}

namespace {

// One panel of the range plot: its title, its scale and the curves it carries.
struct tRangeCurve {
  // A pointer to a field of tRangeStep, so one loop can plot any column of the step table.
  // DrawRangePlot also compares it with UpperAngle to recognise the panel that needs special
  // treatment.
  double tRangeStep::*Value;
  Color Colour;
};
struct tRangePanel {
  std::string Title;
  tValueRange Raw;
  // Left empty by LowerPanels and worked out from Raw once the panels to show are known; the
  // upper-angle panel is the one that arrives with its axis ready.
  tDataAxis Axis;
  std::vector<tRangeCurve> Curves;
};

// The number in the title belongs to the current solved corner, not to the swept range below it.
std::string Titled(const char* name, double value) { return std::string(name) + " (" + RealToTrimmedText10(value) + ")"; }

// Takes the union: -3 to 5 widened by -1 to 8 becomes -3 to 8. A cleared range starts at 0 to 0
// and only grows, so starting from a default range adds nothing to it.
void Widen(tValueRange& range, const tValueRange& by) {
  range.Min = std::min(range.Min, by.Min), range.Max = std::max(range.Max, by.Max);
}

tDataAxis UpperAngleAxis(const tLimitsTravelState& s, double xStep, bool strutScale) {
  tDataAxis axis;
  axis.Delta = xStep;
  // The strut scale is fixed at -30 to 30 and ignores the swept values.
  if (strutScale) {
    axis.Min = axis.MinScale = -30.0, axis.Max = axis.MaxScale = 30.0;
    return axis;
  }
  // Two degrees of margin are added before the rounding, which then leaves at least half a step
  // more. A range of -12 to 14 becomes -14 to 16, the step is 10 and the scale runs from -20 to
  // 30. That step serves the scale ends only; Delta remains the step of the angle axis.
  const double lo = s.UpperAngleRange.Min - 2, hi = s.UpperAngleRange.Max + 2;
  const double step = hi - lo >= 150 ? 30.0 : hi - lo >= 70 ? 20.0 : 10.0;
  axis.Min = lo, axis.Max = hi;
  axis.MinScale = (std::round(lo / step) - 1) * step;
  axis.MaxScale = (std::round(hi / step) + 1) * step;
  return axis;
}

// Doubles the axis' step until its values, one a step, stand a text line or more apart
// in a panel of that height.
void SpreadLabels(tDataAxis& axis, int height, int textHeight) {
  // A zero step, an empty scale or no height leaves the axis untouched; the first two would make
  // the step count below meaningless.
  if (!(axis.Delta > 0) || !(axis.MaxScale > axis.MinScale) || height <= 0) return;
  const auto steps = [&] { return (axis.MaxScale - axis.MinScale) / axis.Delta; };
  // A range across zero keeps two steps however large they grow: a few doublings end it.
  for (int n = 0; n < 16 && steps() > 1.5 && height / steps() < textHeight + 2; ++n) {
    axis.Delta *= 2;
    // The ends are rounded outwards from the data, not from the previous scale, so doubling never
    // cuts off a value. With data 0 to 95, step 10, height 60 and text height 12, ten steps leave
    // 6 pixels where 14 are needed; step 20 leaves 12, and step 40 with a scale of 0 to 120 leaves
    // 20 and ends the loop.
    axis.MinScale = std::floor(axis.Min / axis.Delta) * axis.Delta;
    axis.MaxScale = std::ceil(axis.Max / axis.Delta) * axis.Delta;
    // Data lying on a single multiple of the step would give an empty scale, so one step is added.
    if (!(axis.MaxScale > axis.MinScale)) axis.MaxScale = axis.MinScale + axis.Delta;
  }
}

// Panels 2 and 3 of the range plot as the corner's parts and the camber option make them.
void LowerPanels(const tLimitsTravelState& s, std::vector<tRangePanel>& panels) {
  // Camber and toe replace the ground and part panels altogether, whatever parts are present.
  if (s.CamberToeView) {
    panels.push_back({"Camber", s.CamberRange, {}, {{&tRangeStep::Camber, kBlue}}});
    panels.push_back({"Toesteer", s.ToeRange, {}, {{&tRangeStep::Toe, kBlue}}});
    return;
  }
  tRangePanel ground{Titled("Ground", s.SolveContact.Z), s.TireRange, {}, {{&tRangeStep::TireHeight, kBlue}}};
  tRangePanel bars;
  if (s.Draw_BellCrank) {
    bars.Title = Titled("Bell-Crank", s.SolveBellCrankAngle);
    bars.Raw = s.BellCrankRange;
    bars.Curves.push_back({&tRangeStep::BellCrankAngle, kRed});
  }
  if (s.Draw_Swaybar) {
    // A title may already name the bell crank, hence the joining word only when it is not empty.
    // The same pattern builds the members' title below.
    bars.Title += (bars.Title.empty() ? "" : " and ") + Titled("Swaybar", s.SolveSwaybarAngle);
    if (s.Draw_BellCrank) Widen(bars.Raw, s.SwaybarRange);
    else bars.Raw = s.SwaybarRange;
    bars.Curves.push_back({&tRangeStep::SwaybarAngle, kBlue});
  }
  tRangePanel members;
  const auto add = [&](bool present, const char* name, double value, const tValueRange& range,
                       double tRangeStep::*field, Color colour) {
    if (!present) return;
    members.Title += (members.Title.empty() ? "" : " and ") + Titled(name, value);
    Widen(members.Raw, range);
    members.Curves.push_back({field, colour});
  };
  if (s.Draw_Spring) members.Raw = s.SpringRange;
  add(s.Draw_Spring, "Spring", s.SolveSpringDist, s.SpringRange, &tRangeStep::SpringDist, kRed);
  add(s.Draw_Shock, "Shock", s.SolveShockDist, s.ShockRange, &tRangeStep::ShockDist, kBlue);
  add(s.Draw_Poten, "Poten", s.SolvePotenDist, s.PotenRange, &tRangeStep::PotenDist, kFuchsia);
  const bool haveBars = !bars.Curves.empty(), haveMembers = !members.Curves.empty();
  // The plot lays out three panels and the upper angle takes one. When both bars and members
  // exist, the members' title and curves therefore move into the ground panel; without bars they
  // get a panel of their own.
  if (haveMembers && haveBars) {
    ground.Title += " and " + members.Title;
    ground.Curves.insert(ground.Curves.end(), members.Curves.begin(), members.Curves.end());
  }
  // push_back copies the panel, so it has to follow the merging above.
  panels.push_back(ground);
  if (haveBars) panels.push_back(bars);
  else if (haveMembers) panels.push_back(members);
}

}  // namespace

void DrawRangePlot(Canvas& canvas) {
  const tLimitsTravelState& s = S();
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  const int w = canvas.Width(), h = canvas.Height(), th = canvas.TextHeight("X");
  const tDataAxis x = RangePlotAngleAxis(s.LowerMin, s.LowerMax);

  std::vector<tRangePanel> panels;
  // The fixed strut scale applies only when all panels are shown; choosing the upper-angle panel
  // alone scales it to its data.
  const bool strutScale = s.HaveMacPherson && s.RangeOption == 0;
  panels.push_back({"Upper angle", s.UpperAngleRange, UpperAngleAxis(s, x.Delta, strutScale),
                    {{&tRangeStep::UpperAngle, kBlue}}});
  LowerPanels(s, panels);
  // Options 1 to 3 choose a panel by its position, and other values keep them all. With no
  // auxiliary part and no camber view there are only two panels, so option 3 empties the list and
  // nothing is drawn. The braced list copies the chosen panel before the assignment replaces the
  // vector, so taking it from the same vector works.
  if (s.RangeOption >= 1 && s.RangeOption <= 3) {
    const std::size_t only = static_cast<std::size_t>(s.RangeOption - 1);
    if (only >= panels.size()) panels.clear();
    else panels = {panels[only]};
  }
  if (panels.empty()) return;
  const int count = static_cast<int>(panels.size());
  for (tRangePanel& p : panels) {
    // Its axis was made by UpperAngleAxis and must not be overwritten. Looking at the front curve
    // is allowed because a panel is never pushed without one.
    if (p.Curves.front().Value == &tRangeStep::UpperAngle) continue;
    p.Axis.Delta = GetDataScaleY(false, count, p.Raw.Min, p.Raw.Max, th, h / count, p.Axis.MinScale, p.Axis.MaxScale);
    // A value that did not move still gets a span to be drawn in.
    if (!(p.Raw.Max > p.Raw.Min)) p.Raw.Min -= 1, p.Raw.Max += 1;
    p.Axis.Min = p.Raw.Min, p.Axis.Max = p.Raw.Max;
  }
  // Each panel's values a text line or more apart, however small the box: the step grows
  // by doubling until the panel's height holds its labels.
  const int panelHeight = count == 1 ? h - 1 : count == 2 ? h * 19 / 40 : h * 3 / 10;
  // A panel must hold a value over its row of ticks, with the title band between panels.
  if (panelHeight < 3 * th + 4) return;
  // A height of 400 gives 399, 190 or 120 pixels for one, two or three panels. The axes have to be
  // final here, since SetDataScales receives them next.
  for (tRangePanel& p : panels) SpreadLabels(p.Axis, panelHeight, th);
  const auto panel = [&](int k) -> const tRangePanel& { return panels[static_cast<std::size_t>(k)]; };
  tDrawingUnit d;
  d.Init(false);
  // A panel alone has its title at the top, beside its values, not at its zero line,
  // where it would meet the ticks' values of a low box.
  d.SetDataScales(count, "", TicksInsideBox(x, w, canvas), panel(0).Axis, count > 1 ? panel(1).Axis : tDataAxis{},
                  count > 1 ? panel(1).Title : "", count > 2 ? panel(2).Axis : tDataAxis{},
                  count > 2 ? panel(2).Title : "", 1, "", w, h, canvas);

  // The range ends are rounded to the nearest whole degree, because the step table has one entry
  // per degree.
  const int first = static_cast<int>(std::lround(s.RangeMin)), last = static_cast<int>(std::lround(s.RangeMax));
  // Step() uses at(), which throws outside -180 to 180, so both ends of a segment are checked
  // before either is fetched.
  const auto inTable = [](int i) { return i >= kFirstStep && i <= kLastStep; };
  for (int k = 0; k < count; ++k) {
    for (const tRangeCurve& curve : panel(k).Curves) {
      // A segment joins step i - 1 to step i, so the loop starts one past the first; a range of a
      // single degree draws no curve.
      for (int i = first + 1; i <= last; ++i) {
        if (!inTable(i) || !inTable(i - 1)) continue;
        const tRangeStep &a = s.Step(i - 1), &b = s.Step(i);
        // One failed end is enough to colour the whole segment maroon, since its slope then rests
        // on a step that did not solve.
        const bool failed = a.ErrorCode != 0 || b.ErrorCode != 0;
        Pen(canvas, failed ? kMaroon : curve.Colour, 3);
        d.DrawPanelLine(k + 1, canvas, i - 1, a.*curve.Value, i, b.*curve.Value);
        // The error codes are drawn into the upper-angle panel with their sign turned: solved
        // steps run along zero, and a code of 2 shows as a dip to -2.
        if (curve.Value == &tRangeStep::UpperAngle) {
          Pen(canvas, kLime, 3);
          d.DrawPanelLine(k + 1, canvas, i - 1, -a.ErrorCode, i, -b.ErrorCode);
        }
      }
    }
  }

  // Crosses all panels at the same angle, a little short of the scale ends: a scale of -40 to 40
  // is crossed from -38 to 38.
  const auto vertical = [&](double angle) {
    for (int k = 0; k < count; ++k)
      d.DrawPanelLine(k + 1, canvas, angle, 0.95 * panel(k).Axis.MinScale, angle, 0.95 * panel(k).Axis.MaxScale);
  };
  // The value at a limit stands at the top beside its line, right of the values' column
  // and inside the box; the second one clear of the first.
  const int valuesColumn = 2 + canvas.TextWidth("-000.0") + canvas.TextWidth(" ");
  // Both are carried from one call of above to the next: taken is the first free column on the
  // current row, and row is where the text goes.
  int taken = 0, row = 2;
  canvas.font.color = kBlack;
  // SetDataScales got an empty title for a single panel, so it is written here, and left out if
  // the box is too narrow. Its width is reserved in taken, which keeps the limit values off it.
  if (count == 1 && valuesColumn + canvas.TextWidth(panel(0).Title) <= w - 2) {
    canvas.TextOut(valuesColumn, 2, panel(0).Title);
    taken = valuesColumn + canvas.TextWidth(panel(0).Title + " ");
  }
  const auto above = [&](double angle, double value) {
    const std::string text = RealToTrimmedText10(value);
    const int width = canvas.TextWidth(text), column = d.GetDataXpixel(angle), space = canvas.TextWidth(" ");
    // Right of the line is preferred, left of it if the text would leave the box. With w 300, the
    // line at 280, a text 30 wide and a space of 4, the right side would end at 314, beyond 298,
    // so the text starts at 246.
    int left = column + space;
    if (left + width > w - 2) left = column - space - width;
    // The upper bound is raised to valuesColumn in a narrow box, because std::clamp requires its
    // lower bound not to exceed the upper one.
    left = std::clamp(std::max(left, taken), valuesColumn, std::max(valuesColumn, w - 2 - width));
    // No room left on the line: the line below, beside the line again.
    if (left < taken) {
      row += th + 2;
      left = std::clamp(column + space, valuesColumn, std::max(valuesColumn, w - 2 - width));
    }
    canvas.TextOut(left, row, text);
    taken = left + width + space;
  };
  // Without a limit variable the lines mark the ends of the counted steps and carry the tyre
  // heights there; with one they mark the angles nearest the two bounds and carry the bounds
  // themselves. The minimum goes first, since the second text is placed around the first.
  if (s.LimitType < 0) {
    Pen(canvas, kLime, 3);
    vertical(s.MinLimitAngle), vertical(s.MaxLimitAngle);
    above(s.MinLimitAngle, s.TireAtMinLimit), above(s.MaxLimitAngle, s.TireAtMaxLimit);
  } else {
    Pen(canvas, kFuchsia, 3);
    vertical(s.NearestMinAngle), vertical(s.NearestMaxAngle);
    above(s.NearestMinAngle, s.MinLimit), above(s.NearestMaxAngle, s.MaxLimit);
  }
  // Drawn last and thin, so the current angle stays visible over a limit line at the same place.
  Pen(canvas, kBlack, 1);
  vertical(s.LowerAngle);
}

void DrawCorrel(Canvas& canvas) {
  const tLimitsTravelState& s = S();
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  if (!s.Correl_Valid) {
    canvas.font.color = kRed;
    canvas.TextOut(2, 40, "Correl_Valid is FALSE");
    canvas.font.color = kBlack;
    return;
  }
  const int w = canvas.Width(), h = canvas.Height(), th = canvas.TextHeight("X");
  // With the tyre height as X the axis spans the heights the counted steps reached; the
  // steps themselves are those of the valid range.
  const bool byAngle = s.XVariable == kCorrelXLowerAngle;
  // By angle the axis covers all the steps that solved, which can be wider than the counted steps
  // whose curve is drawn on it.
  const double xLo = byAngle ? s.MinLowerAngle : s.Min_Correl_X, xHi = byAngle ? s.MaxLowerAngle : s.Max_Correl_X;
  tDataAxis x;
  x.Delta = RoundGridStep(xLo, xHi);
  x.Min = xLo, x.Max = xHi;
  // Rounded as in RangePlotAngleAxis: with a step of 10, -12 to 27 gets a scale from -20 to 30.
  x.MinScale = (std::trunc(xLo / x.Delta) - 1) * x.Delta;
  x.MaxScale = (std::trunc(xHi / x.Delta) + 1) * x.Delta;
  tDataAxis y;
  y.Min = s.Min_Correl_Y, y.Max = s.Max_Correl_Y;
  y.Delta = GetDataScaleY(false, 1, y.Min, y.Max, th, h, y.MinScale, y.MaxScale);
  if (s.YVariable >= kRangeZero) {
    // The scales of a zero, camber or toe plot, for whoever looks into a strange picture.
    const std::pair<const char*, double> lines[] = {
        {"Min_Correl_X", s.Min_Correl_X}, {"Max_Correl_X", s.Max_Correl_X}, {"Min_Correl_Y", s.Min_Correl_Y},
        {"Max_Correl_Y", s.Max_Correl_Y}, {"MinScaleX", x.MinScale},        {"MaxScaleX", x.MaxScale},
        {"MinScaleY", y.MinScale},        {"MaxScaleY", y.MaxScale},        {"MinLimit ", s.MinLimit},
        {"MaxLimit ", s.MaxLimit}};
    // Two to a line, so that the whole listing stays in the trace's ring.
    Trace("DrawCorrel limits");
    // Takes the entries in pairs, so the ten values make five lines; the condition on k + 1 keeps
    // the second of a pair inside the array.
    for (std::size_t k = 0; k + 1 < std::size(lines); k += 2)
      Trace(lines[k].first + RealToText10(lines[k].second) + "  " + lines[k + 1].first +
            RealToText10(lines[k + 1].second));
  }
  tDrawingUnit d;
  d.Init(false);
  // The title at the zero line as long as the box holds it.
  std::string title = "Regression analysis of " + s.YName + " by " + s.XName;
  // The width is measured again before each replacement, so the longest wording that fits is kept:
  // first the opening words go, then the X name, and finally the title altogether.
  for (const std::string& shorter : {s.YName + " by " + s.XName, s.YName})
    if (canvas.TextWidth(title) > w - 4) title = shorter;
  if (canvas.TextWidth(title) > w - 4) title.clear();
  d.SetDataScales(1, title, TicksInsideBox(x, w, canvas), y, {}, "", {}, "", 1, "", w, h, canvas);
  // The bounds are in the units of the limit variable, so they can be drawn as levels only when
  // that same variable is on Y.
  if (s.LimitType >= 0 && s.LimitType == s.YVariable) {
    Pen(canvas, kBlack, 3);
    d.DrawPanelLine(1, canvas, x.MinScale, s.MinLimit, x.MaxScale, s.MinLimit);
    d.DrawPanelLine(1, canvas, x.MinScale, s.MaxLimit, x.MaxScale, s.MaxLimit);
  }
  // The table is indexed by angle. When X is the tyre height its range cannot serve as an index,
  // and the limit angles of the counted steps are used instead.
  const int first = static_cast<int>(std::lround(byAngle ? s.Min_Correl_X : s.MinLimitAngle));
  const int last = static_cast<int>(std::lround(byAngle ? s.Max_Correl_X : s.MaxLimitAngle));
  // The second line is shown only when the code of the analysis equals that of the Y variable.
  const bool second = s.SecondRegressValid && s.numAnalysis == s.YVariable;
  // The first step of the range has no step before it in the range: it only starts the lines.
  for (int i = std::max(first + 1, kFirstStep + 1); i <= std::min(last, kLastStep); ++i) {
    const tRangeStep &a = s.Step(i - 1), &b = s.Step(i);
    // CorrelX and CorrelY belong to counted steps, so a segment with a failed end is left out, not
    // drawn in another colour as in the range plot.
    if (a.ErrorCode != 0 || b.ErrorCode != 0) continue;
    // The regression line is built from the same short segments as the curve, so it ends where the
    // curve does and has the same gaps; the red curve is drawn after it and lies on top.
    Pen(canvas, kBlue, 2);
    d.DrawPanelLine(1, canvas, a.CorrelX, s.RegressFact * a.CorrelX + s.RegressCoef, b.CorrelX,
                    s.RegressFact * b.CorrelX + s.RegressCoef);
    Pen(canvas, kRed, 3);
    d.DrawPanelLine(1, canvas, a.CorrelX, a.CorrelY, b.CorrelX, b.CorrelY);
    // The second line is worked out from the angle i, not from CorrelX, and only then placed at
    // the steps' X. The first segment, at i = -10, starts from the value for -11.
    if (second && i >= -10 && i <= 10) {
      Pen(canvas, kGreen, 5);
      d.DrawPanelLine(1, canvas, a.CorrelX, s.SecondRegressFact * (i - 1) + s.SecondRegressCoef, b.CorrelX,
                      s.SecondRegressFact * i + s.SecondRegressCoef);
    }
  }
  // The marker has to be in the units of the X axis, hence the contact height when X is not the
  // angle. It covers nine tenths of the Y values: -10 to 20 is crossed from -9 to 18.
  const double current = byAngle ? s.LowerAngle : s.SolveContact.Z;
  Pen(canvas, kBlack, 1);
  d.DrawPanelLine(1, canvas, current, 0.9 * s.Min_Correl_Y, current, 0.9 * s.Max_Correl_Y);
}

}  // namespace bars
