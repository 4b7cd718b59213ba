// The drawing primitives of the assembly's sketches (polyline, rounded polyline,
// centred text, a member in five styles) and the small outlines built on them: the
// ground line, quads, squares, link bars and a point marked down to the ground.

#include <algorithm>
#include <array>
#include <vector>

#include "body/sketch_drawing.h"
#include "core/color_of_number.h"
#include "platform/messages.h"

namespace {

// Scales only the width given to SketchMember; the sketches' other inch sizes go through
// SketchInch.
constexpr double kMetricWidthFactor = 25.0;

t3Dpoint Offset(const t3Dpoint& p, double dx, double dy, double dz) { return {p.X + dx, p.Y + dy, p.Z + dz, 0}; }

}  // namespace

double t3Dbody::SketchInch() const { return SketchMillimetres ? kSketchMillimetresPerInch : 1.0; }

// last is the index of the final point, not a count. The pen is used as it stands, so callers set
// it first.
void t3Dbody::SketchPolyline(std::span<const t3Dpoint> points, std::int32_t last, platform::Canvas& canvas) const {
  const tPlotFrame frame = PlotFrame();
  if (!frame.InUse) return;
  // Keeps the index within the span; an empty span gives -1 and the loop does not run.
  last = std::min<std::int32_t>(last, static_cast<std::int32_t>(points.size()) - 1);
  tSketchPainter painter(frame, canvas);
  tSketchPixel previous;
  for (std::int32_t i = 0; i <= last; ++i) {
    const tSketchPixel p = BoxPixelOf(*this, frame, points[i]);
    // A segment with an end outside the box is left out whole.
    if (i >= 1 && frame.Inside(int(p.x), int(p.y)) && frame.Inside(int(previous.x), int(previous.y))) {
      painter.MoveTo(p);
      painter.LineTo(previous);
    }
    // Moves on even when the segment was left out, so the line resumes at the next segment with
    // both ends inside instead of bridging the gap.
    previous = p;
  }
}

// Centres the text on the point's pixel and returns its upper left corner in canvas pixels, or
// nothing when the frame is not in use or that corner is outside the box. The text's other corners
// are not tested.
std::optional<platform::CanvasPoint> t3Dbody::SketchTextCorner(const t3Dpoint& point, const std::string& text,
                                                               platform::Canvas& canvas) const {
  const tPlotFrame frame = PlotFrame();
  if (!frame.InUse) return std::nullopt;
  const tSketchPixel p = BoxPixelOf(*this, frame, point);
  const tSketchPixel corner{p.x - canvas.TextWidth(text) / 2, p.y - canvas.TextHeight(text) / 2};
  if (!frame.Inside(int(corner.x), int(corner.y))) return std::nullopt;
  return tSketchPainter(frame, canvas).Screen(corner);
}

void t3Dbody::SketchText(const t3Dpoint& point, const std::string& text, platform::Canvas& canvas) const {
  // The corner already includes the box's offset, so it goes straight to the canvas; the painter's
  // TextOut would add the offset again.
  if (const auto corner = SketchTextCorner(point, text, canvas)) canvas.TextOut(corner->x, corner->y, text);
}

// Rounds a polyline by cutting its corners: each inner point gives way to the points a third of a
// segment before and after it. (0, 0), (3, 0), (3, 3) becomes (0, 0), (1, 0), (2, 0), (3, 1), (3,
// 3). The first and last points stay, so a closed outline keeps its corner where it starts and
// ends.
void t3Dbody::SketchSpline(std::span<const t3Dpoint> points, std::int32_t last, platform::Canvas& canvas) const {
  last = std::min<std::int32_t>(last, static_cast<std::int32_t>(points.size()) - 1);
  if (last < 1) {
    platform::ShowMessage("O_3body  SketchSpline  has nPoints=" + std::to_string(last), platform::MessageKind::Error);
    return;
  }
  const auto third = [](const t3Dpoint& near, const t3Dpoint& far, std::int32_t id) {
    return t3Dpoint{(2.0 * near.X + far.X) / 3.0, (2.0 * near.Y + far.Y) / 3.0, (2.0 * near.Z + far.Z) / 3.0, id};
  };
  std::vector<t3Dpoint> cut;
  cut.reserve(2 * static_cast<std::size_t>(last) + 1);
  cut.push_back(points[0]);
  for (std::int32_t i = 1; i < last; ++i) {
    cut.push_back(third(points[i - 1], points[i], points[i].ID));
    cut.push_back(third(points[i], points[i - 1], points[i].ID));
  }
  cut.push_back(third(points[last - 1], points[last], points[last].ID));
  cut.push_back(points[last]);
  // The list holds 2 * last + 1 points, so its final index is 2 * last: 4 for the three points
  // above.
  SketchPolyline(cut, 2 * last, canvas);
}

void t3Dbody::SketchMember(const t3Dpoint& a, const t3Dpoint& b, double width, std::int32_t style, std::int32_t colour,
                           bool fill, platform::Canvas& canvas) const {
  const tPlotFrame frame = PlotFrame();
  if (!frame.InUse) return;
  if (SketchMillimetres) width *= kMetricWidthFactor;
  const tSketchPixel pa = BoxPixelOf(*this, frame, a), pb = BoxPixelOf(*this, frame, b);
  tSketchPainter painter(frame, canvas);
  painter.StartPen(colour);
  // A bar is one thick stroke that ignores width and fill; DrawMemberOutline has no case for it,
  // so it is drawn here.
  if (style == kMemberBar) {
    canvas.pen.width = 3;
    painter.MoveTo(pa);
    painter.LineTo(pb);
    canvas.pen.width = 1;
    return;
  }
  // width is the full breadth in vehicle units, halved and scaled to pixels: with PlotFactor 2, a
  // width of 4 gives an offset of 4 pixels, or 100 when SketchMillimetres multiplies it by 25.
  DrawMemberOutline(painter, pa, pb, MemberOffset(pa, pb, 0.5 * frame.PlotFactor * width), style, fill);
}

// Both reaches are distances, so reachNegative is passed without a minus sign: 100 and 100 draw
// from Y -75 to 75. It is a single segment, so one end outside the box drops the whole line.
void t3Dbody::SketchCenterLine(std::int32_t colour, platform::Canvas& canvas, double reachNegative,
                               double reachPositive) const {
  tSketchPainter(PlotFrame(), canvas).StartPen(colour);
  const std::array<t3Dpoint, 2> line{t3Dpoint{0, -0.75 * reachNegative, 0, 0}, t3Dpoint{0, 0.75 * reachPositive, 0, 0}};
  SketchPolyline(line, 1, canvas);
}

// The corners must come in order round the quad, or its sides cross; p1 is repeated to close it.
void t3Dbody::SketchQuad(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& p3, const t3Dpoint& p4,
                         std::int32_t colour, platform::Canvas& canvas) const {
  tSketchPainter(PlotFrame(), canvas).StartPen(colour);
  const std::array<t3Dpoint, 5> quad{p1, p2, p3, p4, p1};
  SketchPolyline(quad, 4, canvas);
}

// The square lies in the plane of constant x, and half is half its side: 2 gives a square of 4 by
// 4.
void t3Dbody::SketchSquare(std::int32_t colour, platform::Canvas& canvas, double x, double y, double z,
                           double half) const {
  const t3Dpoint c{x, y, z, 0};
  SketchQuad(Offset(c, 0, half, half), Offset(c, 0, -half, half), Offset(c, 0, -half, -half), Offset(c, 0, half, -half),
             colour, canvas);
}

void t3Dbody::SketchLinkBar(bool showLinks, std::int32_t plane, const tLinkBarPoints& p, double size,
                            std::int32_t colour, platform::Canvas& canvas) const {
  // Plane 1 spreads the bar along Y and plane 2 along X; another value returns before the pen is
  // touched.
  if (plane != 1 && plane != 2) return;
  tSketchPainter(PlotFrame(), canvas).StartPen(colour);
  const double dX = plane == 2 ? size : 0.0, dY = plane == 1 ? size : 0.0;
  // Lengthens the bar past both ends: with A.Z 10, B.Z 2 and size 1 it runs from 11 down to 1.
  const double m = p.A.Z > p.B.Z ? size : -size;
  const std::array<t3Dpoint, 5> bar{Offset(p.A, dX, dY, m), Offset(p.A, -dX, -dY, m), Offset(p.B, -dX, -dY, -m),
                                    Offset(p.B, dX, dY, -m), Offset(p.A, dX, dY, m)};
  SketchPolyline(bar, 4, canvas);
  const double sx = dX / 3.0, sy = dY / 3.0, s = size / 3.0;
  for (const t3Dpoint* c : {&p.A, &p.B, &p.C}) {
    const std::array<t3Dpoint, 5> square{Offset(*c, sx, sy, s), Offset(*c, -sx, -sy, s), Offset(*c, -sx, -sy, -s),
                                         Offset(*c, sx, sy, -s), Offset(*c, sx, sy, s)};
    SketchPolyline(square, 4, canvas);
  }
  // Only A's height decides the direction: a pivot above A is joined to the height of the lower
  // end, otherwise to that of the higher. With A.Z 10 and B.Z 2, a pivot at 12 runs down to 2 and
  // one at 5 up to 10.
  const double dropZ = p.C.Z > p.A.Z ? std::min(p.A.Z, p.B.Z) : std::max(p.A.Z, p.B.Z);
  const std::array<t3Dpoint, 2> drop{p.C, t3Dpoint{p.C.X, p.C.Y, dropZ, 0}};
  SketchPolyline(drop, 1, canvas);
  if (!showLinks) return;
  const std::array<t3Dpoint, 3> first{p.A, p.D, p.F}, second{p.B, p.E, p.F};
  SketchPolyline(first, 2, canvas);
  SketchPolyline(second, 2, canvas);
}

void t3Dbody::SketchPointToGround(const t3Dpoint& p, std::int32_t colour, platform::Canvas& canvas) const {
  tSketchPainter(PlotFrame(), canvas).StartPen(colour);
  const double u = SketchInch();
  // One stroke path: up from Z 0 to the point, out to one end of a slanting tick, then back
  // through the point to the other end.
  const std::array<t3Dpoint, 4> marker{t3Dpoint{p.X, p.Y, 0, 0}, p, Offset(p, u, -u, 0), Offset(p, -u, u, 0)};
  SketchPolyline(marker, 3, canvas);
}
