/*
 * Solves an A-arm's plan triangle in either direction and draws it to a scale chosen from the
 * current shape. The two solvers fill the same fields from opposite inputs, and the drawing reads
 * those fields without solving, so a solver must have run on both triangles first. Every drawn
 * point goes through one mapping that mirrors the picture for the side.
 */
#include "analyses/setup/aarm_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/formatting.h"
#include "platform/canvas.h"

// With base 14 and legs 13 and 15, c is (169 + 196 - 225) / 28 = 5, so the perpendicular is 12,
// the offset 2 and the rearward part 9. A positive offset therefore puts the foot forward of the
// base's middle.
bool tAarmDesignTriangle::SolveFromLengths() {
  const double L = Base, a = Forward, b = Rearward;
  if (L <= 0.001) return false;
  const double c = (a * a + L * L - b * b) / (2.0 * L);
  // Tested before any member is written, so a refused edit leaves the previous solution whole and
  // the square root never gets a negative number.
  if (a * a - c * c < 0.0) return false;
  Perpendicular = std::sqrt(a * a - c * c);
  Offset = L / 2.0 - c;
  ForwardPart = c;
  RearwardPart = L - c;
  return true;
}

// Each leg is the hypotenuse over its part of the base: perpendicular 12, offset 2 and base 14
// give parts 5 and 9, hence legs 13 and 15.
void tAarmDesignTriangle::SolveFromPerpendicular() {
  const double L = Base, p = Perpendicular, o = Offset;
  Forward = std::sqrt(p * p + (L / 2.0 - o) * (L / 2.0 - o));
  Rearward = std::sqrt(p * p + (o + L / 2.0) * (o + L / 2.0));
  ForwardPart = L / 2.0 - o;
  RearwardPart = o + L / 2.0;
}

tAarmPixel AarmDesignPixel(double u, double v, double scale, int width, int height, int side) {
  const int across = static_cast<int>(std::lround(v * scale));
  // The two sides mirror each other: in a box 400 wide, a point 50 pixels across lands at column
  // 150 for the left and 250 otherwise.
  const int column = side > 1 ? across + width / 4 : (3 * width) / 4 - across;
  return {column, static_cast<int>(std::lround(u * scale)) + height / 2};
}

double AarmDesignScale(const tAarmDesignTriangle& shape, int width, int height) {
  // A shape flat in one direction would divide by zero: that direction does not limit.
  double scale = std::numeric_limits<double>::infinity();
  // Half the width is exactly the room between the ball joint at one quarter and the base at three
  // quarters. The 0.4 limits below leave a tenth of the height free at each end. A part turns
  // negative when the foot falls outside the base, and then it sets no limit.
  if (shape.Perpendicular > 0.0) scale = std::min(scale, 0.5 * width / shape.Perpendicular);
  if (shape.ForwardPart > 0.0) scale = std::min(scale, 0.4 * height / shape.ForwardPart);
  if (shape.RearwardPart > 0.0) scale = std::min(scale, 0.4 * height / shape.RearwardPart);
  return std::isinf(scale) ? 1.0 : scale;
}

namespace {

struct tDrawing {
  platform::Canvas& canvas;
  double scale;
  int side;

  tAarmPixel At(double u, double v) const {
    return AarmDesignPixel(u, v, scale, canvas.Width(), canvas.Height(), side);
  }
  void Line(double u0, double v0, double u1, double v1) {
    const tAarmPixel a = At(u0, v0), b = At(u1, v1);
    canvas.MoveTo(a.X, a.Y);
    canvas.LineTo(b.X, b.Y);
  }
  // A caption and its value at (u, v): `toRight` puts it right of the point, else left
  // by the width of `widest`; `rowShift` moves it up (negative) or down.
  void Label(const std::string& caption, double value, double u, double v, bool toRight, const char* widest,
             int rowShift) {
    const tAarmPixel p = At(u, v);
    // Measuring a fixed sample text instead of the actual value keeps the label's left edge still
    // while the digits change.
    const int x = toRight ? p.X + 4 : p.X - canvas.TextWidth(widest) - 4;
    canvas.TextOut(x, p.Y + rowShift, caption + RealToText10(value));
  }
};

}  // namespace

void DrawAarmDesign(platform::Canvas& canvas, const tAarmDesignTriangle& opening, const tAarmDesignTriangle& current,
                    int side) {
  const int W = canvas.Width(), H = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.Rectangle({0, 0, W, H});
  canvas.TextOut(2, 2, "Front");
  canvas.TextOut(2, H - canvas.TextHeight("Rear") - 2, "Rear");
  canvas.pen.style = platform::PenStyle::Dot;
  canvas.MoveTo(0, H / 2);
  canvas.LineTo(W, H / 2);
  canvas.pen.style = platform::PenStyle::Solid;

  // The current shape alone sets the scale, and the opening shape is drawn with it too, so the two
  // stay comparable but the opening one may run past the box.
  tDrawing d{canvas, AarmDesignScale(current, W, H), side};
  const double p0 = opening.Perpendicular, c0 = opening.ForwardPart, r0 = opening.RearwardPart;
  d.Line(0, 0, 0, p0);
  d.Line(0, 0, -c0, p0);
  d.Line(0, 0, r0, p0);
  d.Line(-c0, p0, r0, p0);
  const double p = current.Perpendicular, c = current.ForwardPart, r = current.RearwardPart;
  d.Line(0, 0, 0, p);
  canvas.pen.width = 3;
  d.Line(0, 0, -c, p);
  d.Line(0, 0, r, p);
  d.Line(-c, p, r, p);

  const bool left = side > 1;
  const int textHeight = canvas.TextHeight("X");
  // Base labels go on the far side of the base from the ball joint, and the arm and perpendicular
  // labels on the near side, so the flag flips with the side.
  d.Label("P to Fore", c, -c / 2.0, p, left, "P_to_Fore_____0.000", 0);
  d.Label("P to Rear", r, r / 2.0, p, left, "P_to_Rear_____0.000", 0);
  d.Label("Front Arm", current.Forward, -c / 2.0, p / 2.0, !left, "Front Arm_____0.000", -textHeight - 4);
  d.Label("Rear Arm", current.Rearward, r / 2.0, p / 2.0, !left, "Rear Arm_____0.000", 4);
  d.Label("Perp", p, 0.0, p, !left, "Perp_____0.000", 4);
  canvas.pen.width = 1;
}
