/*
 * Draws the steering axis of one side on a canvas split into quadrants: plan view top left, rear
 * view bottom left, side view bottom right, with the numbers and an optional magnified box top
 * right. A view record built from the analysis holds the scale, origins and pixel centres, and the
 * line routines project true coordinates through it. The full draw paints the frame first, because
 * that blanks the canvas, then results, wheel outline, links and paths, and returns the view. The
 * steered wheel is drawn over that picture with the same view, so the full draw has to come first.
 */
#include "analyses/steering/steer_axis_views.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/steering/steering_pens.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"

namespace {

using namespace steering_pens;
using platform::Canvas;
using platform::Color;

// Counts intervals, not stations: the loop runs 0 to 24 inclusive and so asks for points 0 to 49.
// At 15 degrees a step the last station is 24 * 15 = 360 degrees, back on the first, which closes
// the ring.
constexpr int kOutlineSteps = 24;

// To the nearest pixel (halves to the even one), kept within what a canvas can take: a
// point far outside the box lands far outside it, never on an overflowed integer.
int Rnd(double v) { return static_cast<int>(std::nearbyint(std::clamp(v, -1.0e6, 1.0e6))); }

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void Text(Canvas& canvas, int x, int y, const std::string& text) { canvas.TextOut(x, y, text); }
void Centred(Canvas& canvas, int x, int y, const std::string& text) {
  canvas.TextOut(x - canvas.TextWidth(text) / 2, y, text);
}

t3Dpoint Plus(const t3Dpoint& a, double x, double y, double z) { return {a.X + x, a.Y + y, a.Z + z, 0}; }
// 2A - B: B reflected through A.
t3Dpoint Through(const t3Dpoint& a, const t3Dpoint& b) { return {2 * a.X - b.X, 2 * a.Y - b.Y, 2 * a.Z - b.Z, 0}; }

// The wheel's outline from its points, two a step (as the tire part holds them).
template <class Point>
void DrawOutline(const tSteerView& view, Canvas& canvas, Point&& point) {
  // Hold the previous station's two edge points; they mean nothing until the first pass has filled
  // them, hence the j > 0 test below.
  t3Dpoint last1, last2;
  for (int j = 0; j <= kOutlineSteps; ++j) {
    const t3Dpoint P1 = point(2 * j), P2 = point(2 * j + 1);
    DrawSteerLine(view, canvas, P1, P2);
    if (j > 0) {
      DrawSteerLine(view, canvas, P1, last1);
      DrawSteerLine(view, canvas, P2, last2);
    }
    last1 = P1, last2 = P2;
  }
}

// Must run before any other drawing, since its first rectangle fills the whole canvas white. It
// needs TextHeight already set in the view, as the labels are spaced by it.
void DrawFrame(const tSteerView& v, Canvas& canvas, const std::string& fileName, bool magnified) {
  const int th = v.TextHeight;
  Pen(canvas, kBlack, 1);
  canvas.brush = {kWhite};
  canvas.Rectangle({0, 0, v.W, v.H});
  canvas.brush = {kYellow};
  const std::string name = FileNameThatFits(canvas, fileName, v.W, 4);
  if (!name.empty()) {
    canvas.Rectangle({0, 0, canvas.TextWidth(name) + 8, th + 4});
    Text(canvas, 2, 2, name);
  }
  canvas.brush = {kWhite};
  Line(canvas, 0, v.cy, v.W, v.cy);
  Line(canvas, v.cx, 0, v.cx, v.H);
  // The box gets no red left or right edge: the black centre line at x0 = cx and the canvas border
  // close it. The thick line at x1 separates its plan half from its side half, and the thin lines
  // cross at each half's origin.
  if (magnified) {
    Pen(canvas, kRed, 3);
    Line(canvas, v.x0, v.y0, v.W, v.y0);
    Line(canvas, v.x0, v.y1, v.W, v.y1);
    Line(canvas, v.x1, v.y0, v.x1, v.y1);
    Pen(canvas, kRed, 1);
    Line(canvas, v.x0, v.ya, v.x1, v.ya);
    Line(canvas, v.x1, v.ya, v.W, v.ya);
    Line(canvas, v.xa, v.y0, v.xa, v.y1);
    Line(canvas, v.xb, v.y0, v.xb, v.y1);
    Pen(canvas, kBlack, 1);
  }
  Centred(canvas, v.cx / 2, th + 6, "Plan View");
  Text(canvas, 4, th + 6, "Front");
  Text(canvas, 4, v.cy - th - 4, "Rear");
  Centred(canvas, v.cx / 2, v.cy + 4, "Rear View");
  Centred(canvas, (3 * v.cx) / 2, v.cy + 4, "Side View");
  Text(canvas, v.cx + 4, v.H - th - 4, "Rear");
  Text(canvas, v.W - 4 - canvas.TextWidth("Front"), v.H - th - 4, "Front");
}

// Fills the top right quadrant in rows of the text height, leaving each optional group its own
// fixed rows, so switching one off does not move the others.
void DrawResults(const tSteerView& v, Canvas& canvas, const tSteerAxisSide& s, const tSteerViewFlags& flags) {
  const int th = v.TextHeight, x = v.cx + 4;
  Centred(canvas, (3 * v.cx) / 2, 4, s.Right ? "Right Steering Axis" : "Left Steering Axis");
  Text(canvas, x, 3 * th + 6, "Kingpin is   " + RealToText10(s.Kingpin) + " degrees");
  Text(canvas, x, 4 * th + 8, "Caster is    " + RealToText10(s.Caster) + " degrees");
  Text(canvas, x, 5 * th + 10, "Steer Camber " + RealToText10(s.dCamberdSteer) + " deg/deg");
  if (flags.TierodOn) {
    Text(canvas, x, 7 * th + 10, "Tie-rod Lat. " + RealToText10(s.Lateral) + "% of tire");
    Text(canvas, x, 8 * th + 10, "Tie-rod Long." + RealToText10(s.Longitudinal) + "% of tire");
  }
  if (flags.AckermanOn && s.AckermannFound) {
    Text(canvas, x, 10 * th + 10,
         "Tie-rod Axis " + RealToText10(s.AxisAtTierod.X) + " by " + RealToText10(s.AxisAtTierod.Y));
    Text(canvas, x, 11 * th + 12, "Inclination  " + RealToText10(s.AckermannAngle) + " degrees");
    Text(canvas, x, 12 * th + 14, "Arm Length   " + RealToText10(s.ArmLength));
    Text(canvas, x, 13 * th + 15,
         s.CentrelineFound ? "Intersection " + RealToText10(s.CentrelinePoint.X) : "There is no Intersection");
  }
}

// The force triangle at the ground and the two force arrows at the contact point.
void DrawTieRodForces(const tSteerView& v, Canvas& canvas, const tSteerAxisSide& s, double rim) {
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { DrawSteerLine(v, canvas, a, b); };
  Pen(canvas, kBlack, 1);
  line(s.P, s.S);
  Pen(canvas, kMaroon, 5);
  const t3Dpoint corner{s.I.X, s.CP.Y, 0, 0};
  line({s.P.X, s.P.Y, 0, 0}, corner);
  line({s.I.X, s.I.Y, 0, 0}, corner);
  Pen(canvas, kGreen, 3);
  // The arrows are sized by the rim width, and y points outboard on either side. Both heads sit at
  // the contact point, so the arrows push inboard and rearward. With L = 9 the shaft is 9 long and
  // the barbs end 3 along it and 1.5 to either side.
  const double L = rim, y = s.Right ? 1.0 : -1.0;
  const t3Dpoint& c = s.CP;
  line(c, Plus(c, 0, y * L, 0));
  // The barbs are drawn in two planes at right angles, because a flat head would be seen edge-on,
  // as a bare line, in one of the views.
  for (const double side : {-1.0, 1.0}) {
    line(c, Plus(c, side * L / 6, y * L / 3, 0));
    line(c, Plus(c, 0, y * L / 3, side * L / 6));
  }
  line(c, Plus(c, -L, 0, 0));
  for (const double side : {-1.0, 1.0}) {
    line(c, Plus(c, -L / 3, side * L / 6, 0));
    line(c, Plus(c, -L / 3, 0, side * L / 6));
  }
}

void DrawMembers(const tSteerView& v, Canvas& canvas, const tSteerAxisSide& s, const tSteerViewFlags& flags,
                 double rim) {
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { DrawSteerLine(v, canvas, a, b); };
  Pen(canvas, kRed, 3);
  line(s.LBJ, s.UBJ);
  Pen(canvas, kBlue, 3);
  line(s.LBJ, s.I);
  if (!flags.TierodOn) {
    Pen(canvas, kGreen, 1);
    line(s.I, s.AxisRotationPoint);
    line(s.AxisRotationPoint, s.CP);
    Pen(canvas, kBlack, 1);
    line(s.I, s.CP);
  }
  Pen(canvas, kMaroon, 3);
  line(s.B, s.A);
  line(s.B2, s.C);
  // Thin lines tie the link ends on the upright to the point the axis runs through, so a virtual
  // joint can be told from the links, which are drawn thick.
  Pen(canvas, kMaroon, 1);
  line(s.B, s.LBJ);
  line(s.B2, s.LBJ);
  Pen(canvas, kNavy, 3);
  line(s.E, s.D);
  line(s.E2, s.F);
  Pen(canvas, kNavy, 1);
  line(s.E, s.UBJ);
  line(s.E2, s.UBJ);
  Pen(canvas, kBlack, 3);
  line(s.T, s.S);
  if (flags.TierodOn) DrawTieRodForces(v, canvas, s, rim);
  if (flags.AckermanOn && s.AckermannFound) {
    Pen(canvas, kPurple, 1);
    line(s.AckermannPoint, s.CentrelinePoint);
  }
  Pen(canvas, kBlack, 1);
  line(s.CP, s.H);
  line(s.H, s.K);
  // Reflecting through the hub completes the spindle line and the wheel's diameter: with H at
  // height 12 and CP at 0, the last line ends at 24.
  line(s.H, Through(s.H, s.K));
  line(s.H, Through(s.H, s.CP));
}

void DrawPaths(const tSteerView& v, Canvas& canvas, const tSteerAxisSide& s) {
  // A side whose axis runs through virtual joints has no paths.
  if (!s.HavePaths) return;
  for (const auto& [path, color] : {std::pair{&s.Path1, kFuchsia}, std::pair{&s.Path2, kLime}}) {
    Pen(canvas, color, 5);
    // Starts at 1 because each segment joins a point to the one before it, giving 20 segments for
    // 21 points.
    for (std::size_t i = 1; i < path->size(); ++i) {
      DrawSteerLine(v, canvas, (*path)[i], (*path)[i - 1]);
      DrawSteerLineMagnified(v, canvas, (*path)[i], (*path)[i - 1]);
    }
  }
  Pen(canvas, kBlack, 1);
}

}  // namespace

// Works out the mapping only and draws nothing. TextHeight is left for the caller, as it depends
// on the canvas font.
tSteerView SteerViewOf(const tSteerAxisAnalysis& analysis, bool right, int W, int H) {
  const tSteerAxisSide& s = analysis.Side(right);
  tSteerView v;
  v.Right = right, v.W = W, v.H = H;
  v.cx = W / 2, v.cy = H / 2;
  // Half the contact point's Y puts the wheel and the car's centreline equally far to either side
  // of the quadrant's middle.
  v.Origin = {0.0, s.CP.Y * 0.5, s.H.Z, 0};
  // One scale for both sides: the right wheel a third of the box's height from the centre.
  const double track = analysis.Side(true).CP.Y;
  // For H = 600 and a track of 30 this is 600 / 90, about 6.67 pixels a unit, so the wheel lies
  // 200 pixels from the centreline. The fallback of 1 avoids dividing by zero or a non-finite
  // value when the right side has no usable contact point.
  v.s = std::fabs(track) > 0.001 && std::isfinite(track) ? H / (3.0 * track) : 1.0;
  v.MagOrigin = {0.0, s.CP.Y, 0.0, 0};
  v.s4 = 4.0 * v.s;
  v.x0 = v.cx, v.x1 = 3 * W / 4, v.y0 = H / 4, v.y1 = v.cy;
  v.xa = (v.x0 + v.x1) / 2, v.xb = (W + v.x1) / 2, v.ya = (v.y0 + v.y1) / 2;
  // The same sum as the height mapping in DrawSteerLine with Z = 0, so the ground line meets
  // points at ground level to the pixel. Change both together.
  v.Horizon = (3 * v.cy) / 2 - Rnd((0.0 - v.Origin.Z) * v.s);
  return v;
}

// Draws one segment in all three views. X grows rearward: it runs down the plan and leftward in
// the side view. The offset is rounded before the centre is added, so a given Z lands on the same
// row in the rear and side views.
void DrawSteerLine(const tSteerView& v, Canvas& canvas, const t3Dpoint& P1, const t3Dpoint& P2) {
  const auto across = [&](const t3Dpoint& p) { return Rnd((p.Y - v.Origin.Y) * v.s) + v.cx / 2; };
  const auto down = [&](const t3Dpoint& p) { return Rnd((p.X - v.Origin.X) * v.s) + v.cy / 2; };
  const auto up = [&](const t3Dpoint& p) { return (3 * v.cy) / 2 - Rnd((p.Z - v.Origin.Z) * v.s); };
  const auto aft = [&](const t3Dpoint& p) { return (3 * v.cx) / 2 - Rnd((p.X - v.Origin.X) * v.s); };
  Line(canvas, across(P1), down(P1), across(P2), down(P2));
  Line(canvas, across(P1), up(P1), across(P2), up(P2));
  Line(canvas, aft(P1), up(P1), aft(P2), up(P2));
}

// Plan and side views only, at four times the scale about the ground point at X = 0 and the
// contact point's Y. Nothing is clipped here, so a long line runs past the box.
void DrawSteerLineMagnified(const tSteerView& v, Canvas& canvas, const t3Dpoint& P1, const t3Dpoint& P2) {
  const t3Dpoint& m = v.MagOrigin;
  const auto across = [&](const t3Dpoint& p) { return Rnd((p.Y - m.Y) * v.s4) + v.xa; };
  const auto down = [&](const t3Dpoint& p) { return Rnd((p.X - m.X) * v.s4) + v.ya; };
  const auto aft = [&](const t3Dpoint& p) { return v.xb - Rnd((p.X - m.X) * v.s4); };
  const auto up = [&](const t3Dpoint& p) { return v.ya - Rnd((p.Z - m.Z) * v.s4); };
  Line(canvas, across(P1), down(P1), across(P2), down(P2));
  Line(canvas, aft(P1), up(P1), aft(P2), up(P2));
}

tSteerView DrawSteerViews(const tSteerAxisAnalysis& analysis, Canvas& canvas, const tSteerViewFlags& flags) {
  const tSteerAxisSide& s = analysis.Side(flags.RightSide);
  tSteerView v = SteerViewOf(analysis, flags.RightSide, canvas.Width(), canvas.Height());
  canvas.font.color = kBlack;
  v.TextHeight = canvas.TextHeight("X");
  // Comes before the Closed test, so a side without a solution still shows its frame and file
  // name. The magnified box is left out for virtual joints, which have no paths to show in it.
  DrawFrame(v, canvas, analysis.Record().Suspension_File_Name, !s.Virtual());
  // A corner that did not close has nothing to draw from.
  if (!s.Closed) return v;
  DrawResults(v, canvas, s, flags);
  Pen(canvas, kBlack, 1);
  Line(canvas, 0, v.Horizon, v.W, v.Horizon);
  const TSuspensionGeometryRecord& g = analysis.Record();
  const double rim = s.Right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
  DrawOutline(v, canvas, [&](int k) { return TireOutlinePoint(s, rim, k); });
  DrawMembers(v, canvas, s, flags, rim);
  DrawPaths(v, canvas, s);
  return v;
}

void DrawSteeredWheel(const tSteerAxisAnalysis& analysis, const tSteerView& v, Canvas& canvas) {
  const tSteeredWheel& w = analysis.Wheel();
  // The analysis keeps a single steered wheel for both sides, so a result belonging to the other
  // side is ignored.
  if (!w.Solved || w.Right != v.Right) return;
  const tSteerAxisSide& s = analysis.Side(v.Right);
  const int th = v.TextHeight, x = v.cx + 4;
  if (w.Converged) {
    // Only the width is set: the outline takes the colour the pen holds on entry.
    Pen(canvas, canvas.pen.color, 1);
    const t3Dpart& tire = analysis.TirePart(v.Right);
    DrawOutline(v, canvas, [&](int k) {
      t3Dpoint p;
      // The tire part's outline points start at index 3, in the same order as TireOutlinePoint.
      tire.GetPointLocation3(3 + k, p);
      return p;
    });
    const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { DrawSteerLine(v, canvas, a, b); };
    Pen(canvas, kMaroon, 1);
    line(s.CP, w.N);
    line(s.CP, w.H);
    line(w.H, w.K);
    line(Through(w.H, w.K), w.H);
    line(Through(w.H, w.N), w.H);
    // The diameter from N through the hub, shifted sideways by N.Y so that it stands on the car's
    // centreline, where its lean shows against the vertical. With N.Y = 30 and H.Y = 29.5 it runs
    // from Y = 0 to Y = -1.
    line({w.N.X, 0.0, w.N.Z, 0}, {2 * w.H.X - w.N.X, 2 * w.H.Y - 2 * w.N.Y, 2 * w.H.Z - w.N.Z, 0});
    canvas.font.color = kMaroon;
    Text(canvas, v.cx / 4, v.Horizon + 4, "Camber " + RealToText10(w.Camber));
    DrawSteerLineMagnified(v, canvas, s.I, w.N);
  }
  canvas.brush = {kWhite};
  // Wipes the axis results to make room for the steer results, stopping just above the magnified
  // box, whose top is at H / 4: for H = 600 the fill ends at 149 and the box starts at 150.
  canvas.FillRect({v.cx + 1, 1, v.W - 1, v.cy / 2 - 1});
  canvas.font.color = kBlack;
  const double no = -99.0;
  // The estimates start at 0, which would read as a real result, so without convergence they and
  // the fixed point's height are shown as -99, like the wheel's own unset values.
  const bool c = w.Converged;
  Text(canvas, x, 4, "Steering angle  " + RealToText15(w.Toe));
  Text(canvas, x, th + 8,
       "Camber angle    " + RealToText15(w.Camber) + " vs. " + RealToText15(c ? w.CamberEstimate : no));
  Text(canvas, x, 2 * th + 12, "  second order  " + RealToText15(c ? w.SecondOrderEstimate : no));
  Text(canvas, x, 4 * th + 20,
       "Scrub change    " + RealToText15(w.ScrubChange) + " vs. " + RealToText15(c ? w.ScrubEstimate : no));
  Text(canvas, x, 5 * th + 24,
       "Fixed point hght" + RealToText15(c ? w.N.Z : no) + " vs. " + RealToText15(c ? w.HeightEstimate : no));
  Text(canvas, x, 6 * th + 28, "Contact pt hght " + RealToText15(w.TireBottom));
  Text(canvas, x, 8 * th + 36, "Steering input  " + RealToText15(w.LateralS));
  Text(canvas, x, 9 * th + 36, "Steer Arm to Arm" + RealToText15(analysis.TieToTie()));
  Pen(canvas, kBlack, 1);
}
