/*
 * Draws a steered solid axle in three states on one canvas, as a rear or a plan view.
 * DrawSteeredVehicle asks SteeredVehicleBox for the extent of the static axle, uses its middle
 * both as the point the view is set on and as the layout's origin, and sets the scales before the
 * first shape. Tyres go down first, then the static linkage, then the solved and steered linkage,
 * so later lines lie over earlier ones. TieLink picks the rods twice, once for the static picture
 * and once for the moved one.
 */
#include "analyses/axles/solid_steer_view.h"

#include <string>
#include <utility>

#include "analyses/axles/axle_box.h"
#include "analyses/axles/record_values.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "jigs/jig_drawing_style.h"
#include "platform/messages.h"
#include "views/rotated_view.h"

namespace axles {
namespace {

std::string TrimmedResultText15(double value) { return IsNoValue(value) ? "N/A" : RealToTrimmedText15(value); }

using namespace jig_drawing;

inline constexpr platform::Color kNavy = platform::ColorFromValue(0x800000);

t3Dpoint Plus(const t3Dpoint& p, double dx, double dy, double dz) { return {p.X + dx, p.Y + dy, p.Z + dz, 0}; }

}  // namespace

void SteeredVehicleBox(const tSolidSteer& st, t3Dpoint& lo, t3Dpoint& hi) {
  const tSteerSide& r = st.Side[kSteerRight];
  const tSteerSide& l = st.Side[kSteerLeft];
  lo = hi = r.N;
  for (const t3Dpoint& p : {r.H, r.K, r.I, r.J, r.S, r.T, l.N, l.H, l.K, l.S, l.T}) WidenBox(lo, hi, p);
  for (const tSteerSide& s : st.Side) {
    const double d = s.Diameter, w = s.Rim;
    const t3Dpoint top = Plus(s.N, 0, 0, d);
    // N's Y reflected about the hub gives a second tyre top on the far side of H: N.Y = 30 and H.Y
    // = 28 give 30 + 2 * (28 - 30) = 26. Both tops are then widened by half the rim each way.
    const t3Dpoint inner{s.N.X, s.N.Y + 2.0 * (s.H.Y - s.N.Y), s.N.Z + d, 0};
    for (const t3Dpoint& p : {top, inner}) {
      WidenBox(lo, hi, p);
      WidenBox(lo, hi, Plus(p, 0, w / 2, 0));
      WidenBox(lo, hi, Plus(p, 0, -w / 2, 0));
    }
    WidenBox(lo, hi, Plus(s.H, d / 2, 0, 0));
    WidenBox(lo, hi, Plus(s.H, -d / 2, 0, 0));
  }
  KeepBoxDrawable(lo, hi);
}

void DrawSteeredVehicle(const tSolidSteer& st, const tSteerView& view, platform::Canvas& canvas, bool metric) {
  t3Dpoint lo, hi;
  SteeredVehicleBox(st, lo, hi);
  const t3Dpoint centre{(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2, (lo.Z + hi.Z) / 2, 0};
  tViewingUnit v;
  v.Init(metric);
  v.SetView(centre, view.Elevation, view.Rotation, 0.0);
  tViewLayout layout;
  layout.X0 = centre.X, layout.Y0 = centre.Y, layout.Z0 = centre.Z;
  layout.ScalePercent = view.Multiple;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  layout.SpanWidth = hi.Y - lo.Y;
  // Y runs across the canvas in both views; the plan puts X on the height, the rear view Z.
  if (view.Plan) {
    layout.Caption = "Plan view";
    layout.SpanHeight = hi.X - lo.X;
    v.SetPlanScales(layout, canvas);
  } else {
    layout.Caption = "Rear view";
    layout.SpanHeight = hi.Z - lo.Z;
    v.SetRearScales(layout, canvas);
  }
  const tSteerSide& r = st.Side[kSteerRight];
  const tSteerSide& l = st.Side[kSteerLeft];
  // The pen is the caller's, the brush is set here. White goes back after each tyre so that the
  // silver fill does not carry into later shapes.
  const auto tire = [&](const tSteerSide& s, const t3Dpoint& h, const t3Dpoint& k, const t3Dpoint& c, bool fill,
                        bool mirror) {
    if (fill) canvas.brush = {kSilver, platform::BrushStyle::Solid};
    v.DrawTire({h, k, c, mirror, fill, !view.Plan, view.Plan, s.Diameter, s.Rim}, canvas);
    canvas.brush = {kWhite, platform::BrushStyle::Solid};
  };
  // On each side the filled static tyre comes first; drawn after the two outlines it would paint
  // over them.
  for (const bool left : {false, true}) {
    const tSteerSide& s = left ? l : r;
    SetPen(canvas, kBlack, 1);
    tire(s, s.H, s.K, s.N, true, false);
    SetPen(canvas, kBlack, 3);
    tire(s, s.DynH, s.DynK, s.DynContact, false, left);
    SetPen(canvas, kRed, 3);
    tire(s, s.SteerH, s.SteerK, s.SteerContact, false, left);
  }

  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { v.DrawLine(a, b, canvas); };
  const auto circle = [&](const t3Dpoint& p, int size) { v.DrawText(p, size, "", canvas); };
  const int option = st.TieLink;
  SetPen(canvas, kBlue, 3);
  line(l.H, r.H), line(l.P, l.Q), line(r.P, r.Q);
  SetPen(canvas, kNavy, 3);
  switch (option) {
    case kTwoTierods: line(l.S, l.T), line(r.S, r.T); break;
    case kTieLinkRight: line(r.S, r.T), line(l.S, r.S); break;
    case kTieLinkLeft: line(l.S, l.T), line(l.S, r.S); break;
    case kTieLinkPRight:
    case kTieLinkPLeft: {
      // The two P options differ in whose T the rod starts from. Its other end is the Link's own
      // point, not an S.
      const t3Dpoint& t = option == kTieLinkPRight ? r.T : l.T;
      circle(st.Link.StaticPoint, 5), line(st.Link.StaticPoint, t), line(l.S, r.S);
      break;
    }
    default: break;  // a drawing opens no box: the steering already said the option is unknown
  }
  SetPen(canvas, kBlue, 3);
  line(r.I, r.J);
  SetPen(canvas, kBlue, 1);
  circle(l.T, 7), circle(r.T, 7), circle(r.I, 3), circle(r.J, 3);

  SetPen(canvas, kRed, 3);
  line(l.DynH, r.DynH), line(l.DynP, l.DynQ), line(r.DynP, r.DynQ);
  const auto rods = [&](const tSteerSide& s, platform::Color moved, platform::Color steered) {
    SetPen(canvas, moved, 3), line(s.DynS, s.DynT);
    SetPen(canvas, steered, 3), line(s.SteerS, s.SteerT);
  };
  const auto tieLinks = [&] {
    SetPen(canvas, kFuchsia, 3);
    line(r.DynS, l.DynS), line(r.SteerS, l.SteerS);
  };
  // Colours change meaning with the option: with two tierods green is the left side and lime the
  // right, in both states; in the one-sided tie link cases green is the solved rod and lime the
  // steered one.
  switch (option) {
    case kTwoTierods:
      SetPen(canvas, kGreen, 3), line(l.DynS, l.DynT);
      SetPen(canvas, kLime, 3), line(r.DynS, r.DynT);
      SetPen(canvas, kGreen, 3), line(l.SteerS, l.SteerT);
      SetPen(canvas, kLime, 3), line(r.SteerS, r.SteerT);
      break;
    case kTieLinkRight: rods(r, kGreen, kLime), tieLinks(); break;
    case kTieLinkLeft: rods(l, kGreen, kLime), tieLinks(); break;
    case kTieLinkPRight:
    case kTieLinkPLeft: {
      const tSteerSide& d = option == kTieLinkPRight ? r : l;
      SetPen(canvas, kLime, 3);
      circle(st.Link.DynamicPoint, 5), circle(st.Link.SteeredPoint, 5);
      line(d.DynT, st.Link.DynamicPoint), line(d.SteerT, st.Link.SteeredPoint);
      tieLinks();
      const int x = canvas.Width() / 2 - canvas.TextWidth("Dynamic =");
      SetPen(canvas, kBlack, 1);
      // Each error compares a length with the state just before it: dynamic against static, then
      // steered against dynamic, not against static.
      const std::pair<const char*, double> rows[5] = {{"Static  ", st.Link.Static},
                                                      {"Dynamic ", st.Link.Dynamic},
                                                      {"Error = ", axles::Change(st.Link.Dynamic, st.Link.Static)},
                                                      {"DySteer ", st.Link.Steered},
                                                      {"Error = ", axles::Change(st.Link.Steered, st.Link.Dynamic)}};
      // Rows are 20 apart, at y = 22, 42, 62, 82 and 102; a missing value prints as N/A.
      for (int k = 0; k < 5; ++k) canvas.TextOut(x, 22 + 20 * k, rows[k].first + TrimmedResultText15(rows[k].second));
      break;
    }
    default: break;
  }
  SetPen(canvas, kRed, 3);
  line(r.DynI, r.DynJ);
  // The steered arm is drawn from the solved kingpin ends P and Q, as steering has no kingpin ends
  // of its own here.
  for (const tSteerSide* s : {&l, &r}) line(s->DynP, s->SteerS), line(s->DynQ, s->SteerS);
  SetPen(canvas, kGreen, 1);
  circle(l.DynT, 7), circle(r.DynT, 7);
  SetPen(canvas, kLime, 1);
  circle(l.SteerT, 7), circle(r.SteerT, 7), circle(l.SteerS, 5), circle(r.SteerS, 5), circle(r.DynI, 3),
      circle(r.DynJ, 3);
  EndPens(canvas);
  v.Done();
}

}  // namespace axles
