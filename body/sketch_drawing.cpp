/*
 * Turns vehicle points into pixels of the plot box and draws lines, outlines and member shapes
 * between them. BoxPixelOf gives a box pixel, shapes are worked out in box pixels, and Screen adds
 * the box's corner just before a canvas call. The pen and brush are the canvas's own and keep
 * their state between calls, so a sketch runs StartPen first, and DrawMemberOutline puts back the
 * pen style or width it changes.
 */
#include "body/sketch_drawing.h"

#include <array>
#include <cmath>

#include "core/color_of_number.h"

void tSketchPainter::StartPen(std::int32_t colour) {
  canvas_.pen.color = ColorOfNumber(colour);
  canvas_.pen.style = platform::PenStyle::Solid;
  canvas_.pen.width = 1;
}

platform::CanvasPoint tSketchPainter::Screen(tSketchPixel p) const {
  return {PixelAt(frame_.Left, static_cast<double>(p.x)), PixelAt(frame_.Top, static_cast<double>(p.y))};
}

void tSketchPainter::MoveTo(tSketchPixel p) {
  const platform::CanvasPoint s = Screen(p);
  canvas_.MoveTo(s.x, s.y);
}

void tSketchPainter::LineTo(tSketchPixel p) {
  const platform::CanvasPoint s = Screen(p);
  canvas_.LineTo(s.x, s.y);
}

void tSketchPainter::Outline(std::span<const tSketchPixel> points) {
  // front() on an empty span is undefined, so an empty list has to leave here.
  if (points.empty()) return;
  MoveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
  LineTo(points.front());
}

void tSketchPainter::Polygon(std::span<const tSketchPixel> points) {
  std::vector<platform::CanvasPoint> screen;
  for (const tSketchPixel& p : points) screen.push_back(Screen(p));
  canvas_.Polygon(screen);
}

void tSketchPainter::TextOut(tSketchPixel p, const std::string& text) {
  const platform::CanvasPoint s = Screen(p);
  canvas_.TextOut(s.x, s.y, text);
}

tSketchPixel BoxPixelOf(const t3Dbody& body, const tPlotFrame& frame, const t3Dpoint& point) {
  const tViewCoordinates v = body.ViewOf(point.X, point.Y, point.Z);
  return {frame.BoxX(v.Horizontal), frame.BoxY(v.Vertical)};
}

// From a (0, 0) to b (30, 40) with halfWidth 5, d is 50 and the offset (-4, -3); applied as (x,
// -y) it moves a pixel by (-4, 3), square to the member.
tMemberOffset MemberOffset(tSketchPixel a, tSketchPixel b, double halfWidth) {
  const double dx = static_cast<double>(a.x - b.x), dy = static_cast<double>(a.y - b.y);
  const double d = std::hypot(dx, dy);
  // Pixels are whole numbers, so this catches only coinciding ends, which would otherwise divide 0
  // by 0.
  if (d <= 0.001) return {ClampPixel(halfWidth), ClampPixel(halfWidth)};
  return {ClampPixel(halfWidth * dy / d), ClampPixel(halfWidth * dx / d)};
}

void DrawMemberOutline(tSketchPainter& painter, tSketchPixel a, tSketchPixel b, const tMemberOffset& o,
                       std::int32_t style, bool fill) {
  platform::Canvas& canvas = painter.Canvas();
  const auto plus = [&](tSketchPixel p, long long k) { return tSketchPixel{p.x + k * o.x, p.y - k * o.y}; };
  switch (style) {
    case kMemberCoilSpring: {
      // k counts tenths from b towards a: with b.x 0 and a.x 100, k = 3 gives 30.
      const auto q = [&](long long k) {
        return tSketchPixel{(k * a.x + (10 - k) * b.x) / 10, (k * a.y + (10 - k) * b.y) / 10};
      };
      for (long long k = 0; k <= 10; ++k) {
        painter.MoveTo(plus(q(k), 1));
        painter.LineTo(plus(q(k), -1));
        if (k >= 1) painter.LineTo(plus(q(k - 1), 1));
      }
      return;
    }
    case kMemberDamper: {
      const tSketchPixel q{(3 * a.x + b.x) / 4, (3 * a.y + b.y) / 4};
      const std::array<tSketchPixel, 4> rod{plus(a, 1), plus(a, -1), plus(q, -1), plus(q, 1)};
      const std::array<tSketchPixel, 4> body{plus(q, 2), plus(q, -2), plus(b, -2), plus(b, 2)};
      painter.Outline(rod);
      painter.Outline(body);
      if (fill) {
        // The brush keeps this colour after the call.
        canvas.brush.color = canvas.pen.color;
        painter.Polygon(body);
      }
      return;
    }
    case kMemberDotted:
      canvas.pen.style = platform::PenStyle::Dot;
      painter.MoveTo(a);
      painter.LineTo(b);
      canvas.pen.style = platform::PenStyle::Solid;
      return;
    case kMemberBox: {
      const std::array<tSketchPixel, 4> box{tSketchPixel{a.x, a.y - o.y}, tSketchPixel{a.x, a.y + o.y},
                                            tSketchPixel{b.x, b.y + o.y}, tSketchPixel{b.x, b.y - o.y}};
      painter.Outline(box);
      canvas.pen.width = 3;
      painter.Outline(box);
      canvas.pen.width = 1;
      return;
    }
    default: return;
  }
}
