/*
 * Maps plane points to pixels and draws arrows, a force polygon and a torque band with them. Lines
 * and circles go through Pixel, whereas the polygon's end is held in pixels in polygon_.
 * StartPolygon has to set that end before the first Arrow; each arrow drawn then moves it on, and
 * Cross marks where it stands.
 */
#include "analyses/forces/force_sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/fitted_texts.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace

int PixelRound(double value) {
  if (!std::isfinite(value)) return 0;
  // Clamping comes before the cast because converting a double outside the range of int is
  // undefined. Infinite values have already returned 0, like NaN.
  return static_cast<int>(std::nearbyint(std::clamp(value, -1.0e6, 1.0e6)));
}

void DrawForceViewFrame(platform::Canvas& canvas, const std::string& name, const std::string& leftEnd,
                        const std::string& rightEnd) {
  const int w = canvas.Width(), h = canvas.Height(), textHeight = canvas.TextHeight("X");
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {};
  canvas.Rectangle({0, 0, w, h});
  const std::string title = FileNameThatFits(canvas, name, w, 4);
  const bool titled = textHeight + 4 <= h && !title.empty();
  if (titled) {
    canvas.brush = {force_colors::Yellow, platform::BrushStyle::Solid};
    canvas.Rectangle({0, 0, canvas.TextWidth(title) + 8, textHeight + 4});
    canvas.TextOut(2, 2, title);
    // White is restored so that the yellow of the name's box does not carry over to the texts at
    // the bottom.
    canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  }
  const int endsRow = h - textHeight - 2;
  // The bottom row must clear the name's box. With a text height of 13 and a box 30 high the row
  // would start at 15, above the yellow box's edge at 17, so the ends' names are left out.
  if (endsRow < (titled ? textHeight + 4 : 2) || canvas.TextWidth(leftEnd + " " + rightEnd) + 4 > w) return;
  canvas.TextOut(2, endsRow, leftEnd);
  canvas.TextOut(w - canvas.TextWidth(rightEnd) - 2, endsRow, rightEnd);
}

tForceSketch::tForceSketch(platform::Canvas& canvas, const tSketchRules& rules, double scale, int x0, int y0)
    : canvas_(canvas), rules_(rules), scale_(scale), x0_(x0), y0_(y0) {}

platform::CanvasPoint tForceSketch::Pixel(tPlanePoint p) const {
  // Rows grow downwards on the canvas, so V is subtracted. Rounding before mirroring keeps both
  // directions symmetrical about x0: 12.6 becomes 13 and lands at x0 + 13 or x0 - 13.
  return {x0_ + rules_.Across * PixelRound(scale_ * p.H), y0_ - PixelRound(scale_ * p.V)};
}

void tForceSketch::Line(tPlanePoint a, tPlanePoint b) {
  const auto from = Pixel(a), to = Pixel(b);
  canvas_.MoveTo(from.x, from.y);
  canvas_.LineTo(to.x, to.y);
}

void tForceSketch::Circle(tPlanePoint centre, double radius) {
  const auto at = [&](int degrees) {
    return tPlanePoint{centre.H + radius * std::sin(degrees * kDegree),
                       centre.V + radius * std::cos(degrees * kDegree)};
  };
  for (int a = 15; a <= 360; a += 15) Line(at(a - 15), at(a));
}

void tForceSketch::StartPolygon(tPlanePoint at) {
  polygon_ = Pixel(at);
  Circle(at, 1.0);
}

void tForceSketch::Arrow(double force, tPlanePoint base, tPlanePoint toward) {
  const double dh = toward.H - base.H, dv = toward.V - base.V, d = std::hypot(dh, dv);
  // Written as a negated comparison so that a NaN distance is refused too. A refused arrow leaves
  // the polygon's end where it was.
  if (!(d > 0.001) || !std::isfinite(force)) return;
  const tPlanePoint e{dh / d, dv / d}, n{e.V, -e.H};
  const double s = force >= 0.0 ? 1.0 : -1.0, shaft = rules_.Shaft;
  const platform::Pen kept = canvas_.pen;
  // One plane unit of shaft stands for a force of 50, so 500 gives 10 units and -500 gives 10 the
  // opposite way.
  const tPlanePoint end{base.H + shaft * force / 50.0 * e.H, base.V + shaft * force / 50.0 * e.V};
  canvas_.pen = {rules_.ShaftColor, 3};
  Line(base, end);
  canvas_.pen = {rules_.ShaftColor, 1};
  // Both barbs start at the base and lean along the shaft, so the arrow's point is at the base.
  // The factor s turns them with the sign of the force.
  for (double side : {1.0, -1.0})
    Line(base,
         {base.H + shaft * 2.0 * s * (e.H + side * 0.35 * n.H), base.V + shaft * 2.0 * s * (e.V + side * 0.35 * n.V)});
  // The polygon's side is the shaft as drawn, moved to the polygon's end.
  const platform::CanvasPoint from = Pixel(base), to = Pixel(end);
  canvas_.pen = {force_colors::Purple, 1};
  canvas_.MoveTo(polygon_.x, polygon_.y);
  polygon_ = {polygon_.x + to.x - from.x, polygon_.y + to.y - from.y};
  canvas_.LineTo(polygon_.x, polygon_.y);
  canvas_.pen = kept;
}

void tForceSketch::Cross() {
  const platform::Pen kept = canvas_.pen;
  canvas_.pen = {force_colors::Navy, 1};
  canvas_.MoveTo(polygon_.x - 5, polygon_.y - 5);
  canvas_.LineTo(polygon_.x + 5, polygon_.y + 5);
  canvas_.MoveTo(polygon_.x - 5, polygon_.y + 5);
  canvas_.LineTo(polygon_.x + 5, polygon_.y - 5);
  canvas_.pen = kept;
}

void tForceSketch::Torque(double torque, tPlanePoint g) {
  if (!std::isfinite(torque)) return;
  const platform::Pen kept = canvas_.pen;
  const tPlanePoint top{g.H, rules_.TorqueHeight * g.V};
  canvas_.pen = {force_colors::Lime, 1, platform::PenStyle::Dot};
  Line(g, top);
  const double R = std::fabs(top.V - g.V);
  // The cap of 3600 degrees, ten turns, bounds the loop below. At 0.002 degrees per unit a torque
  // of 45000 gives 90 degrees, and 200 rounds to 0 and leaves just the dotted line.
  const long n = std::lrint(std::min(std::fabs(torque) * rules_.DegreesPerUnit, 3600.0));
  if (n > 0) {
    const double sigma = torque >= 0.0 ? rules_.PositiveSense : -rules_.PositiveSense;
    // Degree 0 is straight above G, and sigma decides to which side the band turns.
    const auto at = [&](double radius, double degrees) {
      return tPlanePoint{g.H + sigma * radius * std::sin(degrees * kDegree),
                         g.V + radius * std::cos(degrees * kDegree)};
    };
    canvas_.pen = {force_colors::Lime, 3};
    tPlanePoint outer{}, inner{};
    for (long a = 0; a <= n; ++a) {
      const tPlanePoint o = at(R + 1.0, static_cast<double>(a)), i = at(R - 1.0, static_cast<double>(a));
      Line(o, i);
      // The first spoke has no predecessor to be joined to.
      if (a >= 1) {
        Line(outer, o);
        Line(inner, i);
      }
      outer = o, inner = i;
    }
    const tPlanePoint tip = at(R, static_cast<double>(n + 5));
    Line(outer, tip);
    Line(inner, tip);
    // Mirroring the tip through the band's corner carries the edge of the head as far again beyond
    // it, which makes the arrowhead wider than the band.
    Line(outer, {2.0 * outer.H - tip.H, 2.0 * outer.V - tip.V});
    Line(inner, {2.0 * inner.H - tip.H, 2.0 * inner.V - tip.V});
  }
  canvas_.pen = {kept.color, kept.width};
}
