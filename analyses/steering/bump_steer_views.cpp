/*
 * Paints the results of a tBumpSteer: the corner in plan or rear view, the toe change over the
 * ride, the panel of ride angles or steer sweep, and the hand wheel. Nothing is solved here; the
 * arrays, ranges and Now are read as the sweeps and SolvePosition left them, and the vehicle and
 * panel views test RideSwept or SteerSwept before using sweep data. The plots share one course:
 * axes are made from the ranges, SetDataScales fixes the scales and draws the frame, and the
 * curves and the line of the current position follow in those scales. DrawBumpToe alone writes to
 * its settings, storing the automatic limits.
 */
#include "analyses/steering/bump_steer_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "analyses/steering/steering_pens.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/line_clipping.h"
#include "core/scale_steps.h"
#include "platform/label_places.h"
#include "views/graph_axes.h"
#include "views/hand_wheel.h"
#include "views/rotated_view.h"

namespace {

using namespace steering_pens;
constexpr int kSmallestBox = 16;

using platform::Canvas;
using platform::Color;
using platform::PenStyle;


// The box of the points a view must show.
struct tViewBox3 {
  t3Dpoint Min, Max;
  bool Started = false;
  void Extend(const t3Dpoint& p) {
    // One NaN or infinite point would spoil the centre and the spans derived from the box, so such
    // points are left out.
    if (!IsFinitePoint(p)) return;
    if (!Started) {
      Min = Max = p;
      Started = true;
      return;
    }
    Min = {std::min(Min.X, p.X), std::min(Min.Y, p.Y), std::min(Min.Z, p.Z), 0};
    Max = {std::max(Max.X, p.X), std::max(Max.Y, p.Y), std::max(Max.Z, p.Z), 0};
  }
};

t3Dpoint Plus(const t3Dpoint& p, double x, double y, double z) { return {p.X + x, p.Y + y, p.Z + z, 0}; }

// The X axis of a plot over [lo, hi]: grid steps by the span, two steps beyond each end.
tDataAxis GridAxis(double lo, double hi, double fineStep) {
  // The ride range -11 to 11 spans 22 and takes the fine step 5: -2.2 rounds to -2, two steps more
  // make -4, and the scale runs from -20 to 20. A steering range of -198 to 198 takes step 30 and
  // runs from -270 to 270.
  const double span = hi - lo;
  const double step = span >= 70 ? 30.0 : span >= 40 ? 20.0 : fineStep;
  tDataAxis axis;
  axis.Min = lo, axis.Max = hi, axis.Delta = step;
  axis.MinScale = (std::nearbyint(lo / step) - 2) * step;
  axis.MaxScale = (std::nearbyint(hi / step) + 2) * step;
  return axis;
}

// A Y axis scaled from the plotted minimum and maximum (a span of none widened by 1).
tDataAxis ScaledAxis(double lo, double hi, int textHeight, int pixels, int panels) {
  // A flat curve, or limits that are NaN, would leave no span to scale by. The comparison is
  // negated to catch both.
  if (!(hi > lo)) lo -= 1.0, hi += 1.0;
  tDataAxis axis;
  axis.Min = lo, axis.Max = hi;
  axis.Delta = GetDataScaleY(false, panels, lo, hi, textHeight, pixels, axis.MinScale, axis.MaxScale);
  return axis;
}

// A curve of panel n through the points (x[i], y[i]) of the indices first..last.
template <class X, class Y>
void Curve(const tDrawingUnit& d, Canvas& canvas, int panel, int first, int last, X&& x, Y&& y) {
  // Joins index i to i + 1, so last is the end of the final segment and is never passed beyond:
  // -20 to 20 gives 40 segments.
  for (int i = first; i < last; ++i) d.DrawPanelLine(panel, canvas, x(i), y(i), x(i + 1), y(i + 1));
}

// The black line of the current position across panel n.
void CurrentLine(const tDrawingUnit& d, Canvas& canvas, int panel, double x, const tDataAxis& y) {
  Pen(canvas, kBlack, 1);
  // The line covers the middle eight tenths of the scale: on a scale from 0 to 10 it runs from 1
  // to 9.
  d.DrawPanelLine(panel, canvas, x, 0.9 * y.MinScale + 0.1 * y.MaxScale, x, 0.1 * y.MinScale + 0.9 * y.MaxScale);
}

// A text box of a picture, and whether a line between two pixels passes through it.
struct tLegendBox {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Crosses(platform::CanvasPoint a, platform::CanvasPoint b) const {
    // The box counts its right and bottom pixels as its own, so the rectangle tested reaches one
    // pixel further on these two sides.
    return SegmentMeetsRect(a, b, {Left, Top, Right + 1, Bottom + 1});
  }
};

std::string MinMax(const tRange& r) { return RealToText10(r.Min) + RealToText10(r.Max); }

// The kingpin's range over the first panel, right of its values' column, on the panel's
// ground: the grid gives way to it.
void KingpinRangeText(const tBumpSteer& b, Canvas& canvas) {
  platform::TextOnGround(canvas, 2 + canvas.TextWidth("-0.000 "), 20, "Kingpin" + MinMax(b.KingpinRange), kWhite);
}

void DrawRideAngles(const tBumpSteer& b, Canvas& canvas) {
  tDrawingUnit d;
  d.Init(b.Record().Metric_Units);
  const int w = canvas.Width(), h = canvas.Height(), th = canvas.TextHeight("X");
  const tDataAxis x = GridAxis(b.RideMin - 1.0, b.RideMax + 1.0, 5.0);
  // Each of the three panels is scaled for three tenths of the canvas height, 120 pixels of 400,
  // so that the step suits the room its labels have.
  const tDataAxis k = ScaledAxis(b.KingpinRange.Min, b.KingpinRange.Max, th, h * 3 / 10, 3);
  const tDataAxis c = ScaledAxis(b.CasterRange.Min, b.CasterRange.Max, th, h * 3 / 10, 3);
  const tDataAxis t = ScaledAxis(b.TireSpinRange.Min, b.TireSpinRange.Max, th, h * 3 / 10, 3);
  d.SetDataScales(3, "Kingpin", TicksInsideBox(x, w, canvas), k, c, "Caster" + MinMax(b.CasterRange), t, "Tire Spin" + MinMax(b.TireSpinRange), 1,
                  "", w, h, canvas);
  KingpinRangeText(b, canvas);
  const auto angle = [&](int i) { return b.RideAngle[tBumpSteer::Ride(i)]; };
  Pen(canvas, kLime, 1);
  d.DrawPanelLine(3, canvas, x.MinScale, 0.0, x.MaxScale, 0.0);
  Pen(canvas, kBlue, 3);
  for (const auto& [panel, values] : {std::pair{1, &b.Kingpin}, {2, &b.Caster}, {3, &b.TireSpin}})
    Curve(d, canvas, panel, -kRideHalf, kRideHalf, angle, [v = values](int i) { return (*v)[tBumpSteer::Ride(i)]; });
  for (const auto& [panel, axis] : {std::pair{1, k}, {2, c}, {3, t}}) CurrentLine(d, canvas, panel, b.LowerAngle, axis);
}

// The factor 1.1 is the reach of the steer sweep, whose last index 22 lies at 22 * 0.05 of the
// range's end.
tDataAxis SteerAxis(const tBumpSteer& b) { return GridAxis(1.1 * b.SweepMin, 1.1 * b.SweepMax, 0.2); }

void DrawSteerSweep(const tBumpSteer& b, Canvas& canvas) {
  tDrawingUnit d;
  d.Init(b.Record().Metric_Units);
  const int w = canvas.Width(), h = canvas.Height(), th = canvas.TextHeight("X");
  const tDataAxis x = SteerAxis(b);
  const tDataAxis t = ScaledAxis(b.SteerToeRange.Min, b.SteerToeRange.Max, th, h * 3 / 10, 3);
  const tDataAxis d1 = ScaledAxis(b.FirstRange.Min, b.FirstRange.Max, th, h * 3 / 10, 3);
  const tDataAxis d2 = ScaledAxis(b.SecondRange.Min, b.SecondRange.Max, th, h * 3 / 10, 3);
  d.SetDataScales(3, "Toesteer", TicksInsideBox(x, w, canvas), t, d1, "Derivative" + MinMax(b.FirstRange), d2,
                  "2nd Deriv " + MinMax(b.SecondRange), 1, "Sweep", w, h, canvas);
  KingpinRangeText(b, canvas);
  const auto steer = [&](int i) { return b.Steer[tBumpSteer::Sweep(i)]; };
  Pen(canvas, kLime, 1);
  d.DrawPanelLine(3, canvas, x.MinScale, 0.0, x.MaxScale, 0.0);
  // The sweep's indices in order of the steering input: the negative half runs backward.
  Pen(canvas, kBlue, 3);
  // The curves stop at index 20 although toe is known up to 22, because the second derivative
  // exists only from -20 to 20 and the three panels share their indices. The values are still
  // looked up with Sweep, as Ride would be off by two places.
  for (const auto& [panel, values] : {std::pair{1, &b.SteerToe}, {2, &b.FirstDerivative}, {3, &b.SecondDerivative}})
    Curve(d, canvas, panel, -kRideHalf, kRideHalf, steer, [v = values](int i) { return (*v)[tBumpSteer::Sweep(i)]; });
  for (const auto& [panel, axis] : {std::pair{1, t}, {2, d1}, {3, d2}})
    CurrentLine(d, canvas, panel, b.SteerAngle, axis);
}

void DrawRackHeights(const tBumpSteer& b, Canvas& canvas) {
  tDrawingUnit d;
  d.Init(b.Record().Metric_Units);
  const int w = canvas.Width(), h = canvas.Height(), th = canvas.TextHeight("X");
  const tDataAxis x = SteerAxis(b);
  const tDataAxis y = ScaledAxis(b.HeightRange.Min, b.HeightRange.Max, th, h, 1);
  d.SetDataScales(1, "Zpoint", TicksInsideBox(x, w, canvas), y, {}, "", {}, "", 1, "Rack", w, h, canvas);
  const auto steer = [&](int i) { return b.Steer[tBumpSteer::Sweep(i)]; };
  const auto heightS = [&](int i) { return b.HeightS[tBumpSteer::Sweep(i)]; };
  const auto heightT = [&](int i) { return b.HeightT[tBumpSteer::Sweep(i)]; };
  Pen(canvas, kBlue, 4);
  Curve(d, canvas, 1, -kRideHalf, kRideHalf, steer, heightS);
  Pen(canvas, kRed, 4);
  Curve(d, canvas, 1, -kRideHalf, kRideHalf, steer, heightT);
  // T's heights brought to S's at straight ahead: how far apart the two run.
  const double shift = heightS(0) - heightT(0);
  Pen(canvas, kRed, 2);
  Curve(d, canvas, 1, -kRideHalf, kRideHalf, steer, [&](int i) { return heightT(i) + shift; });
  CurrentLine(d, canvas, 1, b.SteerAngle, y);
}

}  // namespace

// Limits in reverse order give a negative difference and are refused as well, as is a NaN.
bool BumpToeLimitsUsable(const TGraphDataRecord& g) { return g.YaxisMax - g.YaxisMin >= 1e-4; }

// Without an incline the two level curves would repeat the plus and minus steer curves, so they
// are left out of both legend and plot. The same count sets the least height DrawBumpToe accepts.
int BumpToeLegendLines(const tBumpSteer& b) { return std::fabs(b.RackIncline) > 1e-6 ? 5 : 3; }

void DrawVehicle(const tBumpSteer& b, const tBumpSteerViewSettings& s, Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  const tBumpSteerCorner& P = b.P;
  const tBumpSteerPosition& now = b.Now;
  const double D = b.TireDiameter, rim = b.RimWidth;
  tViewBox3 box;
  // The static pivots and the current ball joints go into the box together, so that both drawn
  // positions count towards the scale.
  for (const t3Dpoint& p : {P.A, P.C, P.D, P.F, P.N, P.S, P.T, now.Lower, now.Upper}) box.Extend(p);
  if (b.Record().DragLink_Type)
    for (const t3Dpoint& p : b.DragStatic) box.Extend(p);
  const t3Dpoint top = Plus(P.N, 0, 0, D);
  // Moves the tyre's top from straight above N to the point opposite N through the hub, as on a
  // cambered wheel. With H.Y 28 and N.Y 28.5 the shift is -1 and the top lies at 27.5, as far
  // beyond H as N is before it. Both places enter the box.
  const double outer = 2 * (P.H.Y - P.N.Y);
  for (const t3Dpoint& p : {top, Plus(top, 0, rim / 2, 0), Plus(top, 0, -rim / 2, 0)}) {
    box.Extend(p);
    box.Extend(Plus(p, 0, outer, 0));
  }
  box.Extend(Plus(P.H, D / 2, 0, 0));
  box.Extend(Plus(P.H, -D / 2, 0, 0));
  const t3Dpoint centre{(box.Min.X + box.Max.X) / 2, (box.Min.Y + box.Max.Y) / 2, (box.Min.Z + box.Max.Z) / 2, 0};

  tViewingUnit v;
  v.Init(b.Record().Metric_Units);
  v.SetView(centre, s.Elevation, s.Rotation, 0.0);
  canvas.brush = {kWhite};
  Pen(canvas, kBlack, 1);
  tViewLayout layout;
  layout.X0 = centre.X, layout.Y0 = centre.Y, layout.Z0 = centre.Z;
  layout.ScalePercent = s.Multiple;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  // Y runs across the picture in both views; the plan view takes X as its height, the rear view Z.
  // The spans must match the chosen projection or the scale would be fitted to the wrong extent.
  if (s.Plan) {
    layout.Caption = "Plan view";
    layout.SpanWidth = box.Max.Y - box.Min.Y, layout.SpanHeight = box.Max.X - box.Min.X;
    v.SetPlanScales(layout, canvas);
  } else {
    layout.Caption = "Rear view";
    layout.SpanWidth = box.Max.Y - box.Min.Y, layout.SpanHeight = box.Max.Z - box.Min.Z;
    v.SetRearScales(layout, canvas);
  }
  const bool mirror = !b.RightSide;
  Pen(canvas, kBlack, 1);
  // The static wheel is drawn thin and first, the current one thick over it with the solved
  // contact in place of N. The arms and the tie rod below follow the same scheme.
  v.DrawTire({P.H, P.K, P.N, mirror, false, false, false, D, rim}, canvas);
  Pen(canvas, kBlack, 3);
  v.DrawTire({now.H, now.K, now.Contact, mirror, false, false, false, D, rim}, canvas);
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& c) { v.DrawLine(a, c, canvas); };
  const auto circle = [&](const t3Dpoint& p) { v.DrawText(p, 3, "", canvas); };
  Pen(canvas, kBlue, 2);
  line(P.A, P.B), line(P.C, P.B), line(P.A, P.C);
  Pen(canvas, kRed, 2);
  line(P.D, P.E), line(P.F, P.E), line(P.D, P.F);
  Pen(canvas, kGreen, 2);
  line(P.T, P.S), circle(P.S), circle(P.T);
  Pen(canvas, kBlue, 3);
  line(P.A, now.Lower), line(P.C, now.Lower);
  Pen(canvas, kRed, 3);
  line(P.D, now.Upper), line(P.F, now.Upper);
  Pen(canvas, kLime, 3);
  line(now.T, now.S), circle(now.S), circle(now.T);
  if (b.Record().DragLink_Type) {
    // The pitman arm and drag link, the idler arm, the cross tie, static then moved.
    for (const bool moved : {false, true}) {
      // Both arrays share one order: 0 to 3 and 5 to 7 are the bodies, 4 and 8 the inner tie-rod
      // ends of the left and right side. The first four points are joined pairwise, which makes
      // six lines.
      const auto& d = moved ? now.DragLink : b.DragStatic;
      Pen(canvas, moved ? kMaroon : kFuchsia, moved ? 3 : 2);
      for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) line(d[static_cast<std::size_t>(i)], d[static_cast<std::size_t>(j)]);
      line(d[5], d[6]), line(d[5], d[7]), line(d[6], d[7]);
      Pen(canvas, moved ? kSilver : kRed, moved ? 3 : 2);
      line(d[2], d[4]), line(d[2], d[7]), line(d[3], d[7]), line(d[7], d[8]);
      Pen(canvas, moved ? kSilver : kRed, 5);
      line(d[4], d[8]);
    }
  }
  // The ball joints at the ends of the range are filled in by the ride sweep, so these dotted arms
  // wait for it.
  if (b.RideSwept) {
    for (const auto& [lower, upper] : {std::pair{b.BottomLower, b.BottomUpper}, {b.TopLower, b.TopUpper}}) {
      Pen(canvas, kBlue, 1, PenStyle::Dot);
      line(P.A, lower), line(P.C, lower);
      Pen(canvas, kRed, 1, PenStyle::Dot);
      line(P.D, upper), line(P.F, upper);
    }
  }
  Pen(canvas, kFuchsia, 3);
  v.DrawLineWidth(now.Lower, now.Upper, GeoMath::PointDistance(P.B, P.E), 3, kBlack, kBlack, canvas);
  circle(now.Upper);
  if (b.RideSwept) {
    Pen(canvas, kBlack, 1);
    for (const auto& locus : b.Locus)
      for (std::size_t i = 1; i < locus.size(); ++i) line(locus[i - 1], locus[i]);
    if (s.ShowLocus) {
      const Color colours[kLoci] = {kNavy, kMaroon, kGreen, kBlack, kBlack};
      for (std::size_t l = 0; l < kLoci; ++l) {
        Pen(canvas, colours[l], 1);
        const auto& centres = b.Centre[l];
        // Only defined centres are joined; an undefined one breaks the line.
        for (std::size_t i = 1; i < centres.size(); ++i)
          if (centres[i - 1].Defined && centres[i].Defined) line(centres[i - 1].Centre, centres[i].Centre);
        // The ball joints' centres get no end lines. For S, the hub and the contact the first and
        // last centre are tied to their own locus points; these are -19 and 19, not the locus
        // ends, because a centre needs a neighbour on either side.
        if (l < kLocusS) continue;
        if (centres.front().Defined) line(centres.front().Centre, b.Locus[l][tBumpSteer::Ride(-kRideHalf + 1)]);
        if (centres.back().Defined) line(centres.back().Centre, b.Locus[l][tBumpSteer::Ride(kRideHalf - 1)]);
      }
    }
  }
  canvas.font.color = now.Code != 0 ? kRed : kBlack;
  canvas.TextOut(2, 20, "Suspension " + std::to_string(now.Code) + "  " + now.Text);
  canvas.font.color = kBlack;
  if (s.ShowText) {
    const std::pair<int, std::string> lines[] = {
        {40, "Contact    " + VectorToText10(now.Contact)},
        {60, "Camber     " + RealToText10(now.Camber)},
        {80, "Toesteer   " + RealToText10(now.Toe)},
        {100, "Caster deg " + RealToText10(now.Caster)},
        {120, "Kingpin deg" + RealToText10(now.Kingpin)},
        {140, "Tire Spin  " + RealToText10(now.TireSpin)},
        {180, "Steer, Low " + RealToText10(b.SteerAngle) + RealToText10(b.LowerAngle)},
        {200, "SteerS hub " + VectorToText10(now.S)},
        {220, "SteerT rack" + VectorToText10(now.T)}};
    for (const auto& [y, text] : lines) canvas.TextOut(2, y, text);
  }
  Pen(canvas, kBlack, 1);
  v.Done();
}

void DrawBumpToe(const tBumpSteer& b, tBumpSteerViewSettings& s, Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  tDrawingUnit d;
  d.Init(b.Record().Metric_Units);
  const int w = canvas.Width(), h = canvas.Height(), th = canvas.TextHeight("X");
  // A plot lower than its legend over a row of values and the ticks' values draws nothing.
  if (h < BumpToeLegendLines(b) * (th + 4) + 4 * th + 10) return;
  const tDataAxis x = GridAxis(b.RideMin - 1.0, b.RideMax + 1.0, 5.0);
  TGraphDataRecord& g = s.Graph;
  tDataAxis y;
  // Limits of the user count only in modes 1 and 2 and in the right order; otherwise the plot
  // falls back to automatic limits and overwrites the ones stored.
  const bool custom = (g.YaxisScaleMode == 1 || g.YaxisScaleMode == 2) && g.YaxisMin < g.YaxisMax;
  if (custom) {
    const double span = g.YaxisMax - g.YaxisMin;
    const double step = span >= 5 ? 1.0 : span >= 1 ? 0.2 : span >= 0.1 ? 0.1 : 0.01;
    y.Min = g.YaxisMin, y.Max = g.YaxisMax, y.Delta = step;
    // For -0.25 to 0.35 the span 0.6 takes step 0.1: trunc gives -2 and 3, and two steps more put
    // the scale at -0.4 to 0.5. Truncation moves towards zero by less than a step, so the limits
    // stay inside the scale.
    y.MinScale = (std::trunc(g.YaxisMin / step) - 2) * step;
    y.MaxScale = (std::trunc(g.YaxisMax / step) + 2) * step;
  } else {
    // Symmetric about no toe change: the larger extreme either way.
    const double m = std::max(std::fabs(b.ToeRange.Min), std::fabs(b.ToeRange.Max));
    g.YaxisMin = -m, g.YaxisMax = m;
    y = ScaledAxis(-m, m, th, h, 1);
  }
  // Has to come before the search for the legend's place, which turns curve points into pixels by
  // these scales.
  d.SetDataScales(1, "Bump Toe", TicksInsideBox(x, w, canvas), y, {}, "", {}, "", 1, "", w, h, canvas);
  const std::pair<const char*, Color> legend[] = {{"Steer Zero", kBlue},
                                                  {"Plus Steer", kRed},
                                                  {"Minus Steer", kLime},
                                                  {"Plus no-incline", kMaroon},
                                                  {"Minus no-incline", kGreen}};
  const int lines = BumpToeLegendLines(b);
  const int curves = lines == 5 ? kToeCurves : 3;
  const auto angle = [&](int i) { return b.RideAngle[tBumpSteer::Ride(i)]; };
  const auto toe = [&](int c, int i) { return b.ToeCurve[static_cast<std::size_t>(c)][tBumpSteer::Ride(i)]; };
  // The legend goes where none of its curves runs, nearest the top left, clear of the
  // values' column at the left and the ticks' values at the bottom, or where every place is
  // crossed in the place crossed least, over the curves; always on a cleared box, which
  // the grid gives way to.
  int legendWidth = 0;
  for (int k = 0; k < lines; ++k) legendWidth = std::max(legendWidth, canvas.TextWidth(legend[k].first));
  const int legendHeight = lines * (th + 4), space = canvas.TextWidth(" ");
  const int left = 2 + canvas.TextWidth("-0.000") + space, right = w - 2 - legendWidth;
  // Three lines of text 16 high need 60 pixels, so on a canvas 300 high the legend's top may lie
  // anywhere from 20 to 300 - 32 - 6 - 60 = 202.
  const int top = th + 4, bottom = h - 2 * th - 6 - legendHeight;
  std::vector<std::pair<platform::CanvasPoint, platform::CanvasPoint>> segments;
  for (int c = 0; c < curves; ++c)
    for (int i = -kRideHalf; i < kRideHalf; ++i)
      segments.push_back({{d.GetDataXpixel(angle(i)), d.GetDataYpixel(1, toe(c, i))},
                          {d.GetDataXpixel(angle(i + 1)), d.GetDataYpixel(1, toe(c, i + 1))}});
  platform::CanvasPoint place{left, top};
  int fewest = -1;
  // Tries places row by row from the top left and stops at the first that no curve crosses; -1
  // marks that none has been tried yet. The two std::max calls guarantee at least one try when the
  // legend is wider or higher than the room left for it.
  for (int y = top; y <= std::max(top, bottom) && fewest != 0; y += th / 2 + 1)
    for (int x = left; x <= std::max(left, right) && fewest != 0; x += space + 1) {
      // The curves' pen is three pixels wide.
      const tLegendBox box{x - 2, y - 2, x + legendWidth + 2, y + legendHeight + 2};
      int crossings = 0;
      for (const auto& [from, to] : segments) crossings += box.Crosses(from, to);
      // The strict comparison keeps the earlier place among equals, so ties go to the higher row
      // and then to the left.
      if (fewest < 0 || crossings < fewest) fewest = crossings, place = {x, y};
    }
  const auto writeLegend = [&] {
    canvas.brush = {kWhite};
    canvas.FillRect({place.x - 2, place.y - 2, place.x + legendWidth + 2, place.y + legendHeight});
    for (int k = 0; k < lines; ++k) {
      canvas.font.color = legend[k].second;
      canvas.TextOut(place.x, place.y + k * (th + 4), legend[k].first);
    }
    canvas.font.color = kBlack;
  };
  // A legend that no curve crosses can be written before the curves. A crossed one waits until
  // after them, or they would run through its text.
  if (fewest == 0) writeLegend();
  canvas.font.color = kBlack;
  if (g.DoYaxisGoal) {
    Pen(canvas, kBlack, 1, PenStyle::Dash);
    canvas.brush = {kAqua};
    // Pixels count downward, so goal plus allowance is the upper edge: a goal of 0.02 with 0.01
    // allowed spans 0.03 to 0.01. The area is a band across the whole width or a column ten pixels
    // wide about XaxisDudi, and it is filled before the curves so that they stay visible on it.
    const int top = d.GetDataYpixel(1, g.YaxisGoal + g.YaxisAllow),
              bottom = d.GetDataYpixel(1, g.YaxisGoal - g.YaxisAllow);
    if (g.YaxisBand) {
      canvas.Rectangle({0, top, w, bottom});
    } else if (g.DoXaxisDudi) {
      const int column = d.GetDataXpixel(g.XaxisDudi);
      canvas.Rectangle({column - 5, top, column + 5, bottom});
    }
    canvas.brush = {kWhite};
  }
  // Follows the order of tToeCurve and has to agree with the colours in the legend above.
  const Color colours[kToeCurves] = {kBlue, kRed, kLime, kMaroon, kGreen};
  for (int c = 0; c < curves; ++c) {
    Pen(canvas, colours[c], 3);
    Curve(d, canvas, 1, -kRideHalf, kRideHalf, angle, [&](int i) { return toe(c, i); });
  }
  if (fewest > 0) writeLegend();
  CurrentLine(d, canvas, 1, b.LowerAngle, y);
}

void DrawCorrelPanel(const tBumpSteer& b, const tBumpSteerViewSettings& s, Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  // The settings choose the picture, but a sweep that has not run yet leaves the canvas untouched:
  // ride angles need RideSwept, and the rack heights and the derivatives need SteerSwept.
  if (!s.Sweep) {
    if (b.RideSwept) DrawRideAngles(b, canvas);
  } else if (b.SteerSwept) {
    if (s.Rack) DrawRackHeights(b, canvas);
    else DrawSteerSweep(b, canvas);
  }
}

// The wheel is given the input itself, while the two texts come from the solved position, so
// SolvePosition must have run since the input changed for them to agree.
void DrawHandWheel(const tBumpSteer& b, Canvas& canvas) {
  DrawSteeringHandWheel(b.SteerAngle, RealToTrimmedText10(b.Now.SteeringWheel), RealToTrimmedText10(b.Now.RackTravel),
                        canvas);
}
