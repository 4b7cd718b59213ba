/*
 * Draws the Watt's linkage and the Panhard rod to scale, over both wheels. Each drawing clears the
 * canvas, writes its texts and axes, then asks LocatorScale for the pixels per length unit and
 * stops there when that is 0. Otherwise a tLocatorView turns car coordinates into pixels, first
 * for the wheels and then for the linkage or rod. The pen and brush belong to the canvas that the
 * helpers share, so what one step sets stays in force until the next one changes it. Static shapes
 * go down before their solved ones, so red covers black where they coincide.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "analyses/parts/lateral_locators.h"
#include "analyses/parts/part_display_common.h"
#include "core/fitted_texts.h"

namespace locator_drawing {

using namespace part_display;
using platform::CanvasPoint;

// A rear (or plan) view about its origin: a view point (h, v) is Y and Z (or Y and X).
class tLocatorView {
public:
  tLocatorView(platform::Canvas& c, double scale, int originX, int originY, double flip)
      : c_(c), s_(scale), x0_(originX), y0_(originY), flip_(flip) {}

  // The scaled offset is rounded before the origin is added. With scale 4, origin (200, 200) and
  // flip -1, the view point (25.25, 10) gives 101 + 200 = 301 and -40 + 200 = 160: pixel rows grow
  // downwards, so -1 puts positive Z above the origin.
  CanvasPoint Place(double h, double v) const { return {Nearest(s_ * h) + x0_, Nearest(s_ * v * flip_) + y0_}; }
  void Line(double h1, double v1, double h2, double v2) const { Segment(c_, Place(h1, v1), Place(h2, v2)); }
  // A rectangle from (h1, v1) to (h2, v2), outlined.
  void Box(double h1, double v1, double h2, double v2) const {
    const CanvasPoint corners[] = {Place(h1, v1), Place(h2, v1), Place(h2, v2), Place(h1, v2), Place(h1, v1)};
    c_.Polyline(corners);
  }
  void Circle(double h, double v, double r) const {
    std::vector<CanvasPoint> points;
    // Steps of 15 degrees; i = 24 comes back to the starting point, which closes the outline.
    for (int i = 0; i <= 24; ++i) {
      const double a = 15.0 * i * std::numbers::pi / 180.0;
      points.push_back(Place(h + r * std::sin(a), v + r * std::cos(a)));
    }
    c_.Polyline(points);
  }

private:
  platform::Canvas& c_;
  double s_;
  int x0_, y0_;
  double flip_;
};

// The scale both locator drawings share: the right half track and rim within 45 per cent
// of the width, the tire within 90 per cent of the height. 0 when either has no size.
double LocatorScale(const TSuspensionGeometryRecord& g, int W, int H) {
  const double across = g.Rim_Width_Loaded / 2.0 + g.RightContactPoint.Y, up = g.Tire_Diameter_Loaded;
  // The negated test also catches a NaN size. With W 600, H 400, rim width 10, contact Y 31 and
  // tire diameter 27, across is 36 and the scale is min(270 / 36, 360 / 27) = 7.5.
  if (!(across > 0.0) || !(up > 0.0)) return 0.0;
  return std::min(0.45 * W / across, 0.9 * H / up);
}

// Dotted lines through the origin across the box.
void Axes(platform::Canvas& c, int x0, int y0) {
  SetPen(c, kBlack, 1, platform::PenStyle::Dot);
  Segment(c, {0, y0}, {c.Width(), y0});
  Segment(c, {x0, 0}, {x0, c.Height()});
  SetPen(c, kBlack, 1);
}

// Both wheels static (black, from the tracks) and solved (red, about the contact points);
// v from `bottom` to `bottom` + the tire diameter.
void Wheels(const TSuspensionGeometryRecord& g, const tLocatorView& view, platform::Canvas& c, bool centred) {
  const auto wheel = [&](double inner, double outer, double D) {
    // In the plan view the wheel lies half to each side of the axle line; in the rear view it
    // stands on v = 0, the ground.
    const double bottom = centred ? -D / 2.0 : 0.0;
    view.Box(inner, bottom, outer, bottom + D);
  };
  const double TR = g.Track_Loaded, RR = g.Rim_Width_Loaded, DR = g.Tire_Diameter_Loaded;
  const double TL = g.Track_Unload, RL = g.Rim_Width_Unload, DL = g.Tire_Diameter_Unload;
  SetPen(c, kBlack, 1);
  wheel((TR - RR) / 2.0, (TR + RR) / 2.0, DR);
  SetPen(c, kRed, 1);
  wheel(g.RightContactPoint.Y - RR / 2.0, g.RightContactPoint.Y + RR / 2.0, DR);
  SetPen(c, kBlack, 1);
  // The left wheel lies at negative Y, so its outer edge comes first: track 60 and rim 10 give -35
  // to -25, the mirror of 25 to 35 on the right.
  wheel(-(TL + RL) / 2.0, -(TL - RL) / 2.0, DL);
  SetPen(c, kRed, 1);
  wheel(g.LeftContactPoint.Y - RL / 2.0, g.LeftContactPoint.Y + RL / 2.0, DL);
}

void Blank(platform::Canvas& c) {
  c.brush = {kWhite};
  SetPen(c, kBlack, 1);
  c.Rectangle({0, 0, c.Width(), c.Height()});
}

}  // namespace locator_drawing

void DrawWattsLink(const TSuspensionGeometryRecord& g, const tWattsLinkDisplay& d, bool planView,
                   platform::Canvas& c) {
  using namespace locator_drawing;
  const int W = c.Width(), H = c.Height();
  Blank(c);
  c.TextOut(2, 2, planView ? "Plan view" : "Rear view");
  const int x0 = W / 2, y0 = planView ? H / 2 : (2 * H) / 3;
  Axes(c, x0, y0);
  const double scale = LocatorScale(g, W, H);
  if (scale == 0.0) return;
  const tLocatorView view(c, scale, x0, y0, planView ? 1.0 : -1.0);
  Wheels(g, view, c, planView);
  const auto linkage = [&](const tWattsPoints& p, const t3Dpoint& C, platform::Color color) {
    const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) {
      view.Line(a.Y, planView ? a.X : a.Z, b.Y, planView ? b.X : b.Z);
    };
    SetPen(c, color, 3);
    line(p.P, p.Q);
    // Each arm end is joined to both ends of the pivot axis, so the lever shows as two triangles
    // on P-Q.
    line(p.P, p.MRight), line(p.Q, p.MRight), line(p.P, p.MLeft), line(p.Q, p.MLeft);
    line(p.MRight, p.WRight), line(p.MLeft, p.WLeft);
    SetPen(c, color, 1);
    view.Circle(C.Y, planView ? C.X : C.Z, 1.0);
  };
  linkage(d.Static, d.StaticC, kBlack);
  // Without a solution the current points are -99 marks, not places on the car.
  if (d.Solved) linkage(d.Current, d.CurrentC, kRed);
}

void DrawPanhard(const TSuspensionGeometryRecord& g, const tPanhardDisplay& d, platform::Canvas& c) {
  using namespace locator_drawing;
  const int W = c.Width(), H = c.Height();
  Blank(c);
  const int th = c.TextHeight("X"), dynamicEnd = c.TextWidth(g.Dynamic_Text) + 8;
  c.brush = {kYellow};
  c.Rectangle({0, 0, dynamicEnd, th + 8});
  c.TextOut(4, 4, g.Dynamic_Text);
  // The name gets the width left by the dynamic text's box and one blank. With W 400 and a fitted
  // name 100 wide, its box runs from 292 to 400.
  const std::string name = FileNameThatFits(c, g.Suspension_File_Name, W - dynamicEnd - c.TextWidth(" "), 4);
  if (!name.empty()) {
    const int nw = c.TextWidth(name);
    c.Rectangle({W - nw - 8, 0, W, th + 8});
    c.TextOut(W - nw - 4, 4, name);
  }
  c.brush = {kWhite};
  c.TextOut(4, th + 12, "Rear view");
  const int x0 = W / 2, y0 = (2 * H) / 3;
  Axes(c, x0, y0);
  const double scale = LocatorScale(g, W, H);
  if (scale == 0.0) return;
  const tLocatorView view(c, scale, x0, y0, -1.0);
  Wheels(g, view, c, false);
  SetPen(c, kBlack, 3);
  view.Line(d.StaticI.Y, d.StaticI.Z, d.StaticJ.Y, d.StaticJ.Z);
  SetPen(c, kRed, 3);
  if (d.Solved) view.Line(d.CurrentI.Y, d.CurrentI.Z, d.CurrentJ.Y, d.CurrentJ.Z);
  SetPen(c, kBlack, 1);
}
