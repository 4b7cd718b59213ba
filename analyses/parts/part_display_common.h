#pragma once
// What the shaft, locator and pitch displays share: the solved place of a model part's
// point, the angle of a plane vector in degrees, a point written as report text, the
// pixel a scaled length rounds to, and the colours their drawings use.

#include <cmath>
#include <numbers>
#include <string>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geo_point.h"
#include "platform/canvas.h"

namespace part_display {

inline constexpr platform::Color kRed{255, 0, 0}, kGreen{0, 128, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0},
    kSilver{192, 192, 192}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

// The current place of point n of a model part; the origin when the model lacks the part.
inline t3Dpoint SolvedPoint(const t3Dpart* part, int n) {
  t3Dpoint p;
  if (part) part->GetPointLocation3(n, p);
  return p;
}

inline t3Dpoint Design(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// The angle of the vector (x, y) in degrees, from -90 to 270.
inline double VectorAngle(double x, double y) { return GeoMath::AngleOfVector(y, x) * 180.0 / std::numbers::pi; }

// The integer nearest to v (a scaled length in pixels).
inline int Nearest(double v) { return static_cast<int>(std::lround(v)); }

// A point after its label: X, two blanks, Y, two blanks, Z, each in ten characters.
inline std::string PointText(const t3Dpoint& p) { return R10(p.X) + "  " + R10(p.Y) + "  " + R10(p.Z); }

inline void SetPen(platform::Canvas& c, platform::Color color, int width,
                   platform::PenStyle style = platform::PenStyle::Solid) {
  c.pen.color = color, c.pen.width = width, c.pen.style = style;
}

inline void Segment(platform::Canvas& c, platform::CanvasPoint a, platform::CanvasPoint b) {
  c.MoveTo(a.x, a.y);
  c.LineTo(b.x, b.y);
}

}  // namespace part_display
