/*
 * Turns one solved suspension record into the twist and bend of a beam axle, then draws it in four
 * views. LoadTwistBend must run first: it fills a tTwistBend with design points, solved points,
 * the figures derived from them and a box that frames the views. The draw functions read that
 * struct without changing it and differ in the scale they set and the figures they show. In each
 * of them the scales are set on the drawing unit before the axle is drawn, because they place
 * model coordinates on the canvas.
 */
#include "analyses/axles/twist_bend.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "analyses/axles/axle_box.h"
#include "analyses/axles/record_values.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"
#include "platform/label_places.h"
#include "suspension/solved_values.h"

namespace axles {
namespace {

using namespace jig_drawing;

// Point numbers in the record, in the field order of tBendSide. A left point is its right twin
// plus kLeftTwin, so H is read from 10 on the right and 110 on the left.
constexpr int kC = 13, kH = 10, kK = 11, kN = 12, kA = 1, kE = 5, kT = 9, kS = 8, kI = 72, kJ = 71;
constexpr int kLeftTwin = 100;
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kNoValue = -99.0;
// A size for DrawPointLabel, not to be confused with kNoValue, the -99 that stands for a missing
// figure.
constexpr int kMark = 7;
constexpr int kToeSteerRight = 5, kToeSteerLeft = 6;


// The braces fill tBendSide by position, so the order here, in LoadTwistBend and in the struct
// must stay the same. Left design points are stored mirrored, hence offset 100 goes with mirror
// true.
tBendSide SideOf(const tPointTable& points, int offset, bool mirror) {
  const auto at = [&](int n) { return mirror ? MirrorPoint(PointOf(points[n + offset])) : PointOf(points[n + offset]); };
  return {at(kC), at(kH), at(kK), at(kN), at(kA), at(kE), at(kT), at(kS), at(kI), at(kJ)};
}

// Serves captions alone: a focus of 12.5 is captioned 13 while the scale still uses 12.5.
std::string Rounded(double v) { return std::to_string(static_cast<long>(std::lround(v))); }

tViewLayout PlanLayout(const tTwistBend& a, const std::string& caption, double percent, int width, int height) {
  tViewLayout layout = BoxLayout(a.BoxMin, a.BoxMax, percent, width, height);
  layout.Caption = caption;
  // The plan has the car's Y across and X along its height: a box 1600 wide in Y and 700 long in X
  // gives SpanWidth 1600 and SpanHeight 700.
  layout.SpanWidth = a.BoxMax.Y - a.BoxMin.Y;
  layout.SpanHeight = a.BoxMax.X - a.BoxMin.X;
  return layout;
}

// What both plan views draw of the computed position: the axle line (red), each side's
// spin axis (lime, green) and the six links (blue: right A-E, T-S, I-J, then the left ones).
void DrawComputed(const tTwistBend& a, tDrawingUnit& u, platform::Canvas& c) {
  SetPen(c, kRed, 3);
  u.DrawLine3D(a.Dynamic[0].H, a.Dynamic[1].H, c);
  const platform::Color colors[2] = {kLime, kGreen};
  for (int s : {kBendRight, kBendLeft}) {
    const t3Dpoint& p = a.SpinPoint[static_cast<std::size_t>(s)];
    if (p.X == kNoValue || p.Z == kNoValue) continue;  // a spin axis across the car has no such point
    SetPen(c, colors[s]);
    u.DrawLine3D(a.Dynamic[static_cast<std::size_t>(s)].H, p, c);
  }
  SetPen(c, kBlue, 3);
  for (const tBendSide& s : a.Dynamic) {
    u.DrawLine3D(s.A, s.E, c);
    u.DrawLine3D(s.T, s.S, c);
    u.DrawLine3D(s.I, s.J, c);
  }
  EndPens(c);
}

}  // namespace

// Resets the whole struct first, so a Multiple or Focus chosen earlier goes back to 100 and 10; a
// caller that wants to keep them sets them again afterwards.
void LoadTwistBend(const TSuspensionGeometryRecord& r, tTwistBend& a) {
  a = {};
  a.Static = {SideOf(r.Points, 0, false), SideOf(r.Points, kLeftTwin, true)};
  // An axle that did not close stands where it stands by design, its solved figures N/A.
  const tSolvedPosition solved(r);
  a.Closed = solved.BothClosed();
  // The copy lets the sums further down work on real points even when the axle did not close;
  // their results are then overwritten with the mark.
  a.Dynamic = a.Static;
  if (!a.Closed) {
    a.NotClosed = solved.NotClosedLine(!solved.Closed(true));
  } else {
    for (std::size_t s = 0; s < 2; ++s) {
      // Point is dereferenced in this branch alone, where both sides have closed. Solved points
      // are not mirrored on the left, unlike the design ones.
      const auto at = [&](int n) { return *solved.Point(n + (s == 0 ? 0 : kLeftTwin)); };
      a.Dynamic[s] = {at(kC), at(kH), at(kK), at(kN), at(kA), at(kE), at(kT), at(kS), at(kI), at(kJ)};
    }
  }
  a.Diameter = {r.Tire_Diameter_Loaded, r.Tire_Diameter_Unload};
  a.Rim = {r.Rim_Width_Loaded, r.Rim_Width_Unload};
  a.ToeStatic = {r.Toe_Setting_Loaded, r.Toe_Setting_Unload};
  a.ToeDynamic = {ResultOf(r, kToeSteerRight), ResultOf(r, kToeSteerLeft)};
  for (std::size_t s = 0; s < 2; ++s) {
    const tBendSide& d = a.Dynamic[s];
    const tBendSide& other = a.Dynamic[1 - s];
    // Using just X and Z drops the sideways part of N-H and leaves the tilt seen from the side.
    a.Rotation[s] = GeoMath::AngleOfVector(d.H.X - d.N.X, d.H.Z - d.N.Z) * kDegrees;
    // Extends H-K across the car, which magnifies a small lean: with H at Y 700, X 0 and K at Y
    // 800, X 1, the X at Y -800 is -15.
    a.SpinPoint[s] = {GeoMath::InterpolateLinear(d.H.Y, d.H.X, d.K.Y, d.K.X, other.K.Y), other.K.Y,
                      GeoMath::InterpolateLinear(d.H.Y, d.H.Z, d.K.Y, d.K.Z, other.K.Y), 0};
    a.Bend[s] = GeoMath::PointToLineDistance(a.Dynamic[0].H, a.Dynamic[1].H, d.J, a.Foot[s]);
    // Comes after the sums so that figures made from the copied design points do not pass for
    // solved ones.
    if (!a.Closed) {
      a.Rotation[s] = a.Bend[s] = a.ToeDynamic[s] = kNoValue;
      a.SpinPoint[s] = a.Foot[s] = {kNoValue, kNoValue, kNoValue, 0};
    }
  }
  // The origin is always inside, and the car's middle stays in the middle fore and aft.
  a.BoxMin = a.BoxMax = {};
  // Framing uses design points alone, so the scale does not follow the solved position. The wheel
  // adds half a diameter fore and aft of H and half a rim width outboard, +Y on the right and -Y
  // on the left: diameter 600 and rim 200 give 300 and 100.
  for (std::size_t s = 0; s < 2; ++s) {
    const tBendSide& st = a.Static[s];
    for (const t3Dpoint* p : {&st.C, &st.H, &st.K, &st.A, &st.E, &st.T, &st.S, &st.I, &st.J})
      WidenBox(a.BoxMin, a.BoxMax, *p);
    const double half = a.Diameter[s] / 2.0, outboard = (s == 0 ? 1.0 : -1.0) * a.Rim[s] / 2.0;
    WidenBox(a.BoxMin, a.BoxMax, {st.H.X + half, st.H.Y, st.H.Z, 0});
    WidenBox(a.BoxMin, a.BoxMax, {st.H.X - half, st.H.Y, st.H.Z, 0});
    WidenBox(a.BoxMin, a.BoxMax, {st.H.X, st.H.Y + outboard, st.H.Z, 0});
  }
  // The box began at the origin, so BoxMin.X is not above zero and BoxMax.X not below it. Limits
  // of -400 and 250 become -400 and 400.
  const double x = std::max(std::fabs(a.BoxMin.X), a.BoxMax.X);
  a.BoxMin.X = -x;
  a.BoxMax.X = x;
  KeepBoxDrawable(a.BoxMin, a.BoxMax);
}

void DrawTwistBendPlan(const tTwistBend& a, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  SetPen(c, kBlack);
  c.brush = {kSilver, platform::BrushStyle::Solid};
  u.SetPlanScales(PlanLayout(a, "Plan", a.Multiple, width, height), c);
  u.DrawPlanScaleY(false, true, false, c);  // before the ticks along the foot, which break for its figures
  u.DrawPlanScaleX(false, c);
  for (std::size_t s = 0; s < 2; ++s) {
    u.DrawPlanTire({a.Static[s].C, a.ToeStatic[s], a.Diameter[s], a.Rim[s], false, true}, c);
    u.DrawPlanTire({a.Dynamic[s].C, DrawnAngle(a.ToeDynamic[s]), a.Diameter[s], a.Rim[s], false, false}, c);
  }
  SetPen(c, kBlack);
  u.DrawLine3D(a.Static[0].H, a.Static[1].H, c);
  for (const tBendSide& s : a.Static) {
    u.DrawLine3D(s.A, s.E, c);
    u.DrawLine3D(s.T, s.S, c);
    u.DrawLine3D(s.I, s.J, c);
  }
  for (const tBendSide& s : a.Static) u.DrawPointLabel(s.J, kMark, "", c);
  // Comes last so that the coloured solved axle lies over the black design where the two coincide.
  DrawComputed(a, u, c);
}

void DrawTwistBendFocus(const tTwistBend& a, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  SetPen(c, kBlack);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  // Focus multiplies the per cent: 10 with a Multiple of 100 asks for 1000 per cent over the same
  // box.
  u.SetPlanScales(PlanLayout(a, "Plan x " + Rounded(a.Focus), a.Focus * a.Multiple, width, height), c);
  u.DrawPlanScaleY(false, true, false, c);  // before the ticks along the foot, which break for its figures
  u.DrawPlanScaleX(false, c);
  for (const tBendSide& s : a.Static) u.DrawPointLabel(s.J, kMark, "", c);
  SetPen(c, kBlack, 3);
  u.DrawPointLabel(a.Dynamic[0].J, kMark, "", c);
  DrawComputed(a, u, c);
}

void DrawTwistBendSide(const tTwistBend& a, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  SetPen(c, kBlack);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  tViewLayout layout = BoxLayout(a.BoxMin, a.BoxMax, a.Multiple, width, height);
  layout.Caption = "Side";
  layout.SpanWidth = a.Diameter[0];
  layout.SpanHeight = a.BoxMax.Z - a.BoxMin.Z;
  u.SetSideScales(layout, c);
  // The heights' figures first: the ticks along the foot break for them.
  u.DrawSideScaleZ(false, true, false, c);
  u.DrawSideScaleX(false, c);
  const platform::Color colors[2] = {kBlue, kLime};
  for (std::size_t s = 0; s < 2; ++s) {
    const tBendSide& d = a.Dynamic[s];
    SetPen(c, colors[s], 3);
    u.DrawSideTire(c, d.H.X, d.H.Y, d.H.Z, a.Diameter[s] / 2.0);
    u.DrawLine3D(d.H, d.N, c);
    u.DrawPointLabel(d.H, kMark, "", c);
  }
  SetPen(c, kRed, 3);
  const t3Dpoint& j = a.Dynamic[0].J;
  const double z = a.Dynamic[0].H.Z, reach = a.Diameter[0] / 6.0;
  u.DrawLine3D({j.X, j.Y, z + reach, 0}, {j.X, j.Y, z - reach, 0}, c);
  EndPens(c);
}

void DrawTwistBendMagnified(const tTwistBend& a, tDrawingUnit& u, platform::Canvas& c, int width, int height) {
  const double d = a.Diameter[0];
  // The span shrinks as Focus grows, so Focus must not be zero: diameter 600 at focus 10 gives a
  // span of 60 and an r of 10.
  const double span = d / a.Focus, r = d / (6.0 * a.Focus);
  SetPen(c, kBlack);
  c.brush = {kWhite, platform::BrushStyle::Solid};
  tViewLayout layout;
  layout.Caption = "Side x " + Rounded(a.Focus);
  layout.Z0 = span * 0.25;
  layout.SpanWidth = layout.SpanHeight = span;
  layout.ScalePercent = a.Multiple;
  layout.Area = {0, 0, width, height};
  u.SetSideScales(layout, c);
  u.DrawSideScaleX(false, c);
  const tBendSide &right = a.Dynamic[0], &left = a.Dynamic[1];
  SetPen(c, kBlack, 3);
  u.DrawPointLabel({right.H.X, 0, 0, 0}, kMark, "", c);
  u.DrawPointLabel({left.H.X, 0, 0, 0}, kMark, "", c);
  const platform::Color colors[2] = {kBlue, kLime};
  for (std::size_t s = 0; s < 2; ++s) {
    const t3Dpoint& h = a.Dynamic[s].H;
    const double rho = a.Rotation[s] / kDegrees;
    SetPen(c, colors[s], 3);
    // Centred on the hub's true X but on height zero, so both sides compare at one level. A
    // rotation of 0 draws an upright; 30 degrees moves the top r/2 towards +X.
    u.DrawLine3D({h.X + r * std::sin(rho), h.Y, r * std::cos(rho), 0},
                 {h.X - r * std::sin(rho), h.Y, -r * std::cos(rho), 0}, c);
  }
  const t3Dpoint& j = right.J;
  // The hub-centre line's X at J's own Y: hubs at X 2, Y 700 and X -2, Y -700 give 1 for a J at Y
  // 350. The red line from J to x0 is the fore-and-aft gap.
  const double x0 = GeoMath::InterpolateLinear(right.H.Y, right.H.X, left.H.Y, left.H.X, j.Y);
  SetPen(c, kRed, 1);
  u.DrawLine3D({x0, j.Y, r / 2, 0}, {x0, j.Y, -r / 2, 0}, c);
  c.pen.width = 3;
  u.DrawLine3D({j.X, j.Y, 0, 0}, {x0, j.Y, 0, 0}, c);
  u.DrawLine3D({j.X, j.Y, r, 0}, {j.X, j.Y, -r, 0}, c);

  // The figures down the left, then the view's end words near its foot: a word that would
  // stand over a figure (a short box, a face with tall lines) goes below it, or is left out.
  // Each stands on the view's ground, which the ticks give way to.
  const int h = c.TextHeight("X");
  platform::LabelPlaces texts(platform::LabelClearing::Below, kWhite);
  // The rows pair up by side: with h at 12 they stand at 20 and 34, 52 and 66, 84 and 98.
  SetPen(c, kBlue);
  texts.TextOut(c, 2, 20, "Right hub " + ResultText10(right.H.X));
  texts.TextOut(c, 2, h + 22, "Caster deg" + ResultText10(a.Rotation[0]));
  SetPen(c, kLime);
  texts.TextOut(c, 2, 2 * h + 28, "Left hub  " + ResultText10(left.H.X));
  texts.TextOut(c, 2, 3 * h + 30, "Caster deg" + ResultText10(a.Rotation[1]));
  SetPen(c, kRed);
  texts.TextOut(c, 2, 4 * h + 36, "Panhard   " + ResultText10(j.X));
  texts.TextOut(c, 2, 5 * h + 38, "Deflection" + ResultText10(a.Bend[kBendLeft]));
  SetPen(c, kBlue);
  texts.TextOut(c, 2, height - 3 * h - 2, "Rear");
  texts.TextOut(c, width - c.TextWidth("Front") - 2, height - 3 * h - 2, "Front");
  EndPens(c);
}

}  // namespace axles
