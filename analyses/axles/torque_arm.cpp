/*
 * Works out how a torque-arm axle's solved position differs from its design, then words and draws
 * it. LoadTorqueArm fills one tTorqueArm from the record and a given slide; TorqueArmTexts and the
 * two drawing functions read that and do not go back to the record. When the axle did not close,
 * the design points serve as the solved ones, so the drawings still work, and the figures that
 * depend on the solved place become the no-value mark. Both views share the box computed at the
 * end of the load.
 */
#include "analyses/axles/torque_arm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/axles/axle_box.h"
#include "analyses/axles/record_values.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/text_routines.h"
#include "jigs/jig_drawing_style.h"
#include "suspension/solved_values.h"

namespace axles {
namespace {

using namespace jig_drawing;
using GeoMath::PointDistance;

constexpr int kC = 13, kH = 10, kN = 12, kA = 1, kE = 5, kS = 8, kT = 9, kRodChassis = 72, kRodAxle = 71;
// A left point's number is the right one plus 100: hub 10 pairs with 110. The axle's single points
// 12, 71 and 72 are read without the offset.
constexpr int kLeftTwin = 100;
constexpr double kDegrees = 180.0 / std::numbers::pi;
// An arm shorter than this has no angle to turn the foot's movement into.
constexpr double kShortestArm = 0.001;
constexpr double kNoValue = -99.0;


// The values are listed in the order of tTorqueArmSide's fields: C, H, A, E, S, T. Left design
// points need the mirror to reach their true side; solved ones do not pass through here.
tTorqueArmSide SideOf(const tPointTable& points, int offset, bool mirror) {
  const auto at = [&](int n) { return mirror ? MirrorPoint(PointOf(points[n + offset])) : PointOf(points[n + offset]); };
  return {at(kC), at(kH), at(kA), at(kE), at(kS), at(kT)};
}

double AngleDegrees(double dx, double du) { return GeoMath::AngleOfVector(dx, du) * kDegrees; }
// Used just as a difference between the solved and static axle, so whichever direction counts as
// zero cancels out. The same holds for Rotation.
double Steer(const tTorqueArmSide& right, const tTorqueArmSide& left) {
  return AngleDegrees(right.H.X - left.H.X, right.H.Y - left.H.Y);
}
double Rotation(const t3Dpoint& hub, const t3Dpoint& n) { return AngleDegrees(hub.X - n.X, hub.Z - n.Z); }

// Takes the point by value, so the solved T stays where it was and the slide can be drawn from it.
t3Dpoint SlidX(t3Dpoint p, double slide) {
  p.X += slide;
  return p;
}

}  // namespace

void LoadTorqueArm(const TSuspensionGeometryRecord& r, double slide, tTorqueArm& a) {
  // Resets the whole struct, including Multiple to 100 and Diagonal to false, so a caller's
  // display choices have to be set again after loading.
  a = {};
  a.Unit = r.Metric_Units ? "mm" : "in";
  a.Ride = r.Current_Ride;
  a.Roll = r.Current_Roll;
  a.RightStatic = SideOf(r.Points, 0, false);
  a.LeftStatic = SideOf(r.Points, kLeftTwin, true);
  a.StaticN = PointOf(r.Points[kN]);
  a.StaticI = PointOf(r.Points[kRodChassis]);
  a.StaticJ = PointOf(r.Points[kRodAxle]);
  // An axle that did not close has no solved place: it is drawn where it stands by design
  // and every figure of its solved place is N/A.
  const tSolvedPosition solved(r);
  a.Closed = solved.BothClosed();
  if (!a.Closed) {
    a.NotClosed = solved.NotClosedLine(!solved.Closed(true));
    // Solved points copied from the design let the arithmetic and the box below run unchanged. The
    // slide is zeroed as well, so the slid points fall on the design T.
    a.RightDynamic = a.RightStatic, a.LeftDynamic = a.LeftStatic;
    a.DynamicN = a.StaticN, a.DynamicI = a.StaticI, a.DynamicJ = a.StaticJ;
    slide = 0.0;
  } else {
    // Dereferences the solved point unchecked, which relies on BothClosed having been true; keep
    // it inside this branch.
    const auto at = [&solved](int n) { return *solved.Point(n); };
    a.RightDynamic = {at(kC), at(kH), at(kA), at(kE), at(kS), at(kT)};
    const auto left = [&at](int n) { return at(n + kLeftTwin); };
    a.LeftDynamic = {left(kC), left(kH), left(kA), left(kE), left(kS), left(kT)};
    a.DynamicN = at(kN), a.DynamicI = at(kRodChassis), a.DynamicJ = at(kRodAxle);
  }
  a.Slide = slide;
  a.RightSlid = SlidX(a.RightDynamic.T, slide);
  a.LeftSlid = SlidX(a.LeftDynamic.T, slide);
  // The loaded tyre sizes belong to the right side and the unloaded ones to the left.
  a.DiameterRight = r.Tire_Diameter_Loaded;
  a.RimRight = r.Rim_Width_Loaded;
  a.DiameterLeft = r.Tire_Diameter_Unload;
  a.RimLeft = r.Rim_Width_Unload;

  // The torque arm's foot on the lower links' axle line, and how far it moved along it.
  GeoMath::PointToLineDistance(a.RightStatic.E, a.LeftStatic.E, a.RightStatic.T, a.StaticFoot);
  GeoMath::PointToLineDistance(a.RightDynamic.E, a.LeftDynamic.E, a.RightDynamic.T, a.DynamicFoot);
  // Compares the foot's distance from the right E in both states: 18.5 solved against 18.0 static
  // gives 0.5, so a positive movement is away from the right E.
  a.Movement = PointDistance(a.RightDynamic.E, a.DynamicFoot) - PointDistance(a.RightStatic.E, a.StaticFoot);
  const double arm = PointDistance(a.RightStatic.T, a.StaticFoot);
  // Arc over radius, in degrees: a movement of 0.5 on an arm of 20 gives 0.025, or about 1.43
  // degrees. The guard avoids a division by zero or by a tiny arm.
  a.MovementAngle = arm > kShortestArm ? a.Movement / arm * kDegrees : kNoValue;

  a.SteerChange = Steer(a.RightDynamic, a.LeftDynamic) - Steer(a.RightStatic, a.LeftStatic);
  a.RotationChange = Rotation(a.RightDynamic.H, a.DynamicN) - Rotation(a.RightStatic.H, a.StaticN);
  // Upper link length with T slid, less its design length. Zero means that the slide keeps the
  // link's length; the diagonals below do the same for T to E, where a change is what the reader
  // wants to see.
  a.CheckRight = PointDistance(a.RightSlid, a.RightDynamic.S) - PointDistance(a.RightStatic.T, a.RightStatic.S);
  a.CheckLeft = PointDistance(a.LeftSlid, a.LeftDynamic.S) - PointDistance(a.LeftStatic.T, a.LeftStatic.S);
  a.DiagonalRight = PointDistance(a.RightSlid, a.RightDynamic.E) - PointDistance(a.RightStatic.T, a.RightStatic.E);
  a.DiagonalLeft = PointDistance(a.LeftSlid, a.LeftDynamic.E) - PointDistance(a.LeftStatic.T, a.LeftStatic.E);
  // Must follow the calculations above: the figures computed from the copied design points would
  // read as real zeros. The slid points were made from the zeroed slide, so the mark does not
  // reach the box or the drawings.
  if (!a.Closed)
    for (double* v : {&a.Slide, &a.Movement, &a.MovementAngle, &a.SteerChange, &a.RotationChange, &a.CheckRight,
                      &a.CheckLeft, &a.DiagonalRight, &a.DiagonalLeft})
      *v = kNoValue;

  a.BoxMin = a.BoxMax = a.RightStatic.C;
  for (const tTorqueArmSide* s : {&a.RightStatic, &a.LeftStatic, &a.RightDynamic, &a.LeftDynamic})
    for (const t3Dpoint* p : {&s->C, &s->H, &s->A, &s->T, &s->E, &s->S}) WidenBox(a.BoxMin, a.BoxMax, *p);
  for (const t3Dpoint* p : {&a.StaticI, &a.StaticJ, &a.DynamicI, &a.DynamicJ, &a.RightSlid, &a.LeftSlid})
    WidenBox(a.BoxMin, a.BoxMax, *p);
  const t3Dpoint& cr = a.RightStatic.C;
  const t3Dpoint& cl = a.LeftStatic.C;
  // Tyres reach half a diameter fore and aft of each static contact point. The rims then widen the
  // box outwards, the right side towards larger Y and the left towards smaller.
  for (double x : {cr.X - a.DiameterRight / 2, cr.X + a.DiameterRight / 2, cl.X - a.DiameterLeft / 2,
                   cl.X + a.DiameterLeft / 2})
    WidenBox(a.BoxMin, a.BoxMax, {x, cr.Y, cr.Z, 0});
  a.BoxMax.Y = std::max(a.BoxMax.Y, cr.Y + a.RimRight / 2);
  a.BoxMin.Y = std::min(a.BoxMin.Y, cl.Y - a.RimLeft / 2);
  // Tyre tops are measured from Z = 0, so the box is at least as high as the larger tyre.
  a.BoxMax.Z = std::max({a.BoxMax.Z, a.DiameterRight, a.DiameterLeft});
  KeepBoxDrawable(a.BoxMin, a.BoxMax);
}

tTorqueArmTexts TorqueArmTexts(const tTorqueArm& a) {
  tTorqueArmTexts t;
  t.Ride = RealToText10(a.Ride) + " " + a.Unit;
  t.Roll = RealToText10(a.Roll) + " degrees";
  t.SteerChange = ResultText10(a.SteerChange) + " degrees";
  t.Rotation = ResultText10(a.RotationChange) + " degrees";
  t.Slide = ResultText10(a.Slide) + " " + a.Unit;
  // Two figures in one text. The movement loses its leading blanks, while the angle keeps its own
  // to stand apart from it.
  t.Movement = TrimLeadingBlanks(ResultText10(a.Movement)) + ResultText10(a.MovementAngle) + " degrees";
  t.CheckRight = ResultText10(a.CheckRight);
  t.CheckLeft = ResultText10(a.CheckLeft);
  t.DiagonalRight = ResultText10(a.DiagonalRight);
  t.DiagonalLeft = ResultText10(a.DiagonalLeft);
  return t;
}

namespace {

// Holds what both views share; each caller passes the spans of its own axes.
tViewLayout Layout(const tTorqueArm& a, const char* caption, double spanWidth, double spanHeight, int width,
                   int height) {
  tViewLayout layout = BoxLayout(a.BoxMin, a.BoxMax, a.Multiple, width, height);
  layout.Caption = caption;
  layout.SpanWidth = spanWidth;
  layout.SpanHeight = spanHeight;
  layout.CentreLine = true;
  return layout;
}

void RightAligned(platform::Canvas& c, int width, int y, const std::string& text) {
  c.TextOut(width - c.TextWidth(text) - 2, y, text);
}

}  // namespace

void DrawTorqueArmPlan(const tTorqueArm& a, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  SetPen(c, kBlack);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  u.SetPlanScales(Layout(a, "Plan View", a.BoxMax.Y - a.BoxMin.Y, a.BoxMax.X - a.BoxMin.X, width, height), c);
  const int h = c.TextHeight("X");
  RightAligned(c, width, 2, "Static solid");
  u.DrawLine3D(a.RightStatic.H, a.LeftStatic.H, c);
  u.DrawLine3D(a.StaticI, a.StaticJ, c);
  SetPen(c, kBlack, 1, platform::PenStyle::Dot);
  u.DrawLine3D(a.RightDynamic.H, a.LeftDynamic.H, c);
  u.DrawLine3D(a.DynamicI, a.DynamicJ, c);

  // Draws with the caller's colour and heavy pen, then thins that pen for the rest. SetPen is
  // therefore needed before each call, or the second side's links would come out thin.
  const auto side = [&](const tTorqueArmSide& st, const tTorqueArmSide& dyn, const t3Dpoint& slid, double diameter,
                        double rim) {
    u.DrawLine3D(st.E, st.A, c);
    u.DrawLine3D(st.S, st.T, c);
    c.pen.width = 1;
    // The diagonal runs from the solved E to the slid T, the same length that DiagonalRight and
    // DiagonalLeft measure.
    if (a.Diagonal) {
      c.pen.style = platform::PenStyle::Dot;
      u.DrawLine3D(dyn.E, slid, c);
      c.pen.style = platform::PenStyle::Solid;
    }
    u.DrawPlanTire({st.C, 0.0, diameter, rim, false, true}, c);
    u.DrawPlanTire({dyn.C, 0.0, diameter, rim, false, false}, c);
  };
  SetPen(c, kRed, 3);
  RightAligned(c, width, h + 2, "Right");
  side(a.RightStatic, a.RightDynamic, a.RightSlid, a.DiameterRight, a.RimRight);
  SetPen(c, kBlue, 3);
  c.TextOut(2, h + 2, "Left");
  side(a.LeftStatic, a.LeftDynamic, a.LeftSlid, a.DiameterLeft, a.RimLeft);
  SetPen(c, kFuchsia, 3);
  u.DrawLine3D(a.RightDynamic.T, a.RightSlid, c);
  EndPens(c);
}

void DrawTorqueArmSide(const tTorqueArm& a, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  SetPen(c, kBlack);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  u.SetSideScales(Layout(a, "Side View", a.BoxMax.X - a.BoxMin.X, a.BoxMax.Z - a.BoxMin.Z, width, height), c);
  const int h = c.TextHeight("X");
  RightAligned(c, width, 2, "Static solid");
  c.TextOut(2, h + 2, "Rear");
  RightAligned(c, width, h + 2, "Front");
  // Used for both states; the pen set before the call tells them apart, solid for static and
  // dotted for solved.
  const auto axle = [&](const tTorqueArmSide& right, const tTorqueArmSide& left, const t3Dpoint& i,
                        const t3Dpoint& j) {
    u.DrawLine3D(right.H, left.H, c);
    u.DrawLine3D(i, j, c);
    u.DrawSideTire(c, right.H.X, right.H.Y, right.H.Z, a.DiameterRight / 2);
    u.DrawSideTire(c, left.H.X, left.H.Y, left.H.Z, a.DiameterLeft / 2);
  };
  axle(a.RightStatic, a.LeftStatic, a.StaticI, a.StaticJ);
  SetPen(c, kBlack, 1, platform::PenStyle::Dot);
  axle(a.RightDynamic, a.LeftDynamic, a.DynamicI, a.DynamicJ);

  // Sets its own pens, unlike the plan's version, so the two calls can follow each other directly.
  // The last line, from T to its slid place, shows the slide itself and has no length when the
  // axle did not close.
  const auto side = [&](platform::Color color, int y, const char* name, const tTorqueArmSide& st,
                        const tTorqueArmSide& dyn, const t3Dpoint& slid) {
    SetPen(c, color, 3);
    c.TextOut(2, y, name);
    u.DrawLine3D(st.E, st.A, c);
    u.DrawLine3D(st.S, st.T, c);
    SetPen(c, color, 1, platform::PenStyle::Dot);
    u.DrawLine3D(dyn.E, dyn.A, c);
    u.DrawLine3D(dyn.S, slid, c);
    SetPen(c, kFuchsia, 3);
    u.DrawLine3D(dyn.T, slid, c);
  };
  // The names sit on the third and fourth text rows, clear of the captions above: with a text
  // height of 13 they are at y = 30 and 45.
  side(kRed, 2 * h + 4, "Right", a.RightStatic, a.RightDynamic, a.RightSlid);
  side(kBlue, 3 * h + 6, "Left", a.LeftStatic, a.LeftDynamic, a.LeftSlid);
  EndPens(c);
}

}  // namespace axles
