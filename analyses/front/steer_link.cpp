/*
 * Compares the link from point 9 to point 8 with a second line, from a place on one leg of an
 * A-arm to the same point 8, and draws both with the arm. ComputeSteerLink turns the record's type
 * into an arm and a leg, then fills in the static and solved points, the lengths and the box round
 * them. DrawSteerLink needs only that result and relies on its Defined and Closed flags to know
 * what may be drawn.
 */
#include "analyses/front/steer_link.h"

#include <algorithm>
#include <cmath>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "suspension/position_failure.h"

namespace {

t3Dpoint At(const tPointTable& table, int n, bool left, bool mirror) {
  const tGeoPoint& p = table.at(static_cast<std::size_t>(n + (left ? 100 : 0)));
  return {p.X, mirror && left ? -p.Y : p.Y, p.Z, 0};
}
// f counts from the ball joint: 0 is the joint, 1 the inner pivot. With inner Y = 10, joint Y = 30
// and f = 0.25 the result is 2.5 + 22.5 = 25.
t3Dpoint Between(const t3Dpoint& inner, const t3Dpoint& joint, double f) {
  return {f * inner.X + (1 - f) * joint.X, f * inner.Y + (1 - f) * joint.Y, f * inner.Z + (1 - f) * joint.Z, 0};
}
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

}  // namespace

tSteerLink ComputeSteerLink(const TSuspensionGeometryRecord& g, bool left) {
  tSteerLink s;
  const int type = g.SteerLink_Type;
  // An accepted type equals the number of the leg's inner point: 1 or 3 on the lower arm, 4 or 6
  // on the upper.
  if (type != 1 && type != 3 && type != 4 && type != 6) {
    s.Undefined = std::string("GeoSteerLinkForm  ") + (left ? "LEFT" : "RIGHT") + "  SteerLink_Type " +
                  std::to_string(type) + " is undefined";
    return s;
  }
  s.Defined = true;
  const bool upper = type >= 4, rearward = type == 3 || type == 6;
  s.SideLabel = std::string(left ? "Left" : "Right") + (upper ? " Upper A-arm" : " Lower A-arm");
  // Forward, rearward and ball joint: A, C, B below; D, F, E above.
  const int forward = upper ? 4 : 1, rear = upper ? 6 : 3, joint = upper ? 5 : 2;
  s.Fs = At(g.Points, forward, left, true), s.Rs = At(g.Points, rear, left, true), s.Js = At(g.Points, joint, left, true);
  s.Ts = At(g.Points, 9, left, true), s.Ss = At(g.Points, 8, left, true);
  s.Fd = At(g.CurrentPoints, forward, left, false), s.Rd = At(g.CurrentPoints, rear, left, false);
  s.Jd = At(g.CurrentPoints, joint, left, false);
  s.Td = At(g.CurrentPoints, 9, left, false), s.Sd = At(g.CurrentPoints, 8, left, false);
  s.Fraction = left ? g.SteerLink_Left : g.SteerLink_Right;
  s.Ps = Between(rearward ? s.Rs : s.Fs, s.Js, s.Fraction);
  s.Pd = Between(rearward ? s.Rd : s.Fd, s.Jd, s.Fraction);
  // All three lengths are static, the sides of one triangle. Where Ps falls on Ts the offset is 0
  // and the two link lengths are equal.
  s.LinkLength = Distance(s.Ts, s.Ss);
  s.ArmLinkLength = Distance(s.Ps, s.Ss);
  s.Offset = Distance(s.Ts, s.Ps);
  s.Closed = CornerClosed(g, !left);
  s.BoxMin = s.BoxMax = s.Fs;
  // Ps and Pd aren't needed here: for a fraction from 0 to 1 they lie between points already in
  // the box.
  for (const t3Dpoint& p : {s.Rs, s.Js, s.Ts, s.Ss, s.Fd, s.Rd, s.Jd, s.Td, s.Sd}) {
    s.BoxMin = {std::min(s.BoxMin.X, p.X), std::min(s.BoxMin.Y, p.Y), std::min(s.BoxMin.Z, p.Z), 0};
    s.BoxMax = {std::max(s.BoxMax.X, p.X), std::max(s.BoxMax.Y, p.Y), std::max(s.BoxMax.Z, p.Z), 0};
  }
  return s;
}

void DrawSteerLink(const tSteerLink& s, double multiple, bool metric, const std::string& title,
                   platform::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.pen = {platform::colors::Black, 1};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, w, h});
  if (!s.Defined) return;  // nothing to show of a type that names no arm leg
  tDrawingUnit d;
  d.Init(metric);
  d.TextHeight = canvas.TextHeight("X");
  tViewLayout layout;
  layout.Caption = title;
  layout.Area = {0, 0, w, h};
  layout.LeftPercent = 50;
  layout.ScalePercent = multiple;
  layout.SpanWidth = s.BoxMax.Y - s.BoxMin.Y, layout.SpanHeight = s.BoxMax.Z - s.BoxMin.Z;
  layout.X0 = (s.BoxMin.X + s.BoxMax.X) / 2, layout.Y0 = (s.BoxMin.Y + s.BoxMax.Y) / 2;
  layout.Z0 = (s.BoxMin.Z + s.BoxMax.Z) / 2;
  d.DefineFourViews(layout, canvas);
  const auto lines = [&](platform::Color color, std::initializer_list<std::pair<t3Dpoint, t3Dpoint>> pairs) {
    canvas.pen = {color, 3};
    for (const auto& [a, b] : pairs) d.DrawLine3D(a, b, canvas);
  };
  lines(platform::colors::Black, {{s.Fs, s.Rs}, {s.Fs, s.Js}, {s.Rs, s.Js}, {s.Ts, s.Ss}});
  // Drawn after the black lines so that it stays visible where it runs over them.
  lines(platform::Color{0, 255, 0}, {{s.Ps, s.Ss}});
  // A corner that did not close has no solved arm to show.
  if (s.Closed) lines(platform::Color{255, 0, 0}, {{s.Fd, s.Rd}, {s.Fd, s.Jd}, {s.Rd, s.Jd}, {s.Pd, s.Sd}});
  canvas.pen = {platform::colors::Black, 1};
}
