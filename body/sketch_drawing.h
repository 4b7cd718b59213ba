#pragma once
// What the sketches of the assembly share: drawing in box pixels of the plot box
// (offset to the canvas by the box's corner), the pen every sketch starts from, and the
// outline of a member between two pixels in the styles that the member sketch and the
// force vectors have in common.

#include <cstdint>
#include <span>

#include "body/vehicle_assembly.h"
#include "platform/canvas.h"

// The sketches' inch in millimetres: a hair longer than 25.4.
inline constexpr double kSketchMillimetresPerInch = 25.4000508;

// A pixel of the box, wide enough that sums of a few pixels cannot overflow.
struct tSketchPixel {
  long long x = 0, y = 0;
};

class tSketchPainter {
public:
  tSketchPainter(const tPlotFrame& frame, platform::Canvas& canvas) : frame_(frame), canvas_(canvas) {}

  // Pen colour of the colour number, solid, width 1.
  void StartPen(std::int32_t colour);
  void MoveTo(tSketchPixel p);
  void LineTo(tSketchPixel p);
  // A closed outline through the pixels (back to the first).
  void Outline(std::span<const tSketchPixel> points);
  // Filled with the brush, outlined with the pen.
  void Polygon(std::span<const tSketchPixel> points);
  void TextOut(tSketchPixel p, const std::string& text);
  platform::CanvasPoint Screen(tSketchPixel p) const;

  const tPlotFrame& Frame() const { return frame_; }
  platform::Canvas& Canvas() { return canvas_; }

private:
  const tPlotFrame& frame_;
  platform::Canvas& canvas_;
};

// The box pixel of a point.
tSketchPixel BoxPixelOf(const t3Dbody& body, const tPlotFrame& frame, const t3Dpoint& point);

// The half-width offset of a member from a to b on screen, halfWidth pixels across:
// perpendicular to the member, or (halfWidth, halfWidth) when its ends meet.
struct tMemberOffset {
  long long x = 0, y = 0;  // +o is (x, -y), -o is (-x, y)
};
tMemberOffset MemberOffset(tSketchPixel a, tSketchPixel b, double halfWidth);

// Styles coil spring (11 strokes, a to b), damper (narrow rod from a to its quarter
// point, the body twice as wide from there to b; filled on request), dotted line and
// box (vertical ends); other styles draw nothing.
void DrawMemberOutline(tSketchPainter& painter, tSketchPixel a, tSketchPixel b, const tMemberOffset& o,
                       std::int32_t style, bool fill);
