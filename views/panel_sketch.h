#pragma once
// The small drawing set of the special-display panels: panel points in model units
// (p, q) mapped to the pixels of a paint box by one mapping that every panel sets
// before it draws. A point whose pixel would not fit an integer (an absurd scale or a
// value that is not a number) is not drawn: the figure stays incomplete, nothing fails.

#include <optional>
#include <string>

#include "platform/canvas.h"

struct TSuspensionGeometryRecord;

// The nearest pixel to a value (halves to even); none beyond any paint box or for a
// value that is not a number.
std::optional<int> BoundedPixel(double value);

// Pixel of (p, q): A = OriginA - [Scale p] SignA, B = OriginB + [Scale q] SignB, with
// [v] rounded half to even; (x, y) = (A, B), or (B, A) when Transposed.
struct tPanelMapping {
  int Percent = 0;
  double Scale = 0.0;
  int OriginA = 0, OriginB = 0;
  bool Transposed = false;
  int SignA = 1, SignB = 1;

  std::optional<platform::CanvasPoint> Pixel(double p, double q) const;
};

// Percent and transposition; sign A -1 when transposed, else +1; sign B +1. Scale and
// origins stay as they are.
void SetSketchMapping(tPanelMapping& mapping, int percent, bool transposed);

// Lines use the canvas's current pen.
void SketchLine(const tPanelMapping& mapping, platform::Canvas& box, double p1, double q1, double p2, double q2);
// Dashes of one degree with one-degree gaps along the arc about (p0, q0); nothing when
// the last angle is below the first.
void SketchDashedArc(const tPanelMapping& mapping, int firstAngle, int lastAngle, platform::Canvas& box,
                     double radius, double q0, double p0);
// The text centred on the pixel of (p, q).
void SketchCentredText(const tPanelMapping& mapping, const std::string& text, platform::Canvas& box, double q,
                       double p);
// A tyre of the width and length in plan about (p0, q0), turned by the toe slope k.
void SketchTyrePlan(const tPanelMapping& mapping, platform::Canvas& box, double slope, double width, double length,
                    double q0, double p0);
// 24 segments: (p0 + r R sin t, q0 + R cos t) for t = 0, 15, ..., 360 degrees.
void SketchEllipse(const tPanelMapping& mapping, platform::Canvas& box, double ratio, double radius, double q0,
                   double p0);
// A tyre from the side standing on p0, its deflection drawn ten times enlarged.
void SketchTyreSide(const tPanelMapping& mapping, platform::Canvas& box, double deflection, double width,
                    double diameter, double q0, double p0);

// The lever of a member's motion ratio m: sets the scale (a third of the box width for
// the right track) and the origins (middle of the box), then the arm, its pivot circle,
// a tick at its end, the member at m of its length and, with the flag, the line joining
// the arm's pivot level to the member's end. Callers mirror it by sign A.
void SketchLever(tPanelMapping& mapping, const TSuspensionGeometryRecord& record, bool flag, platform::Canvas& box,
                 double ratio);
