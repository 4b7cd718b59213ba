/*
 * Draws the panels' small figures by turning points in model units into pixels through a mapping
 * the caller owns. The shapes work out their corners in (p, q) and hand them to SketchLine, which
 * drops a segment when either end has no pixel. SetSketchMapping must run first; SketchLever then
 * derives the scale and origins itself, while the other shapes need them already in place.
 */
#include "views/panel_sketch.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "views/panel_layout.h"

namespace {

// Far beyond any paint box, yet sums of a few such pixels still fit an int.
constexpr double kPixelLimit = 1.0e6;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

struct tPanelPoint {
  double p = 0.0, q = 0.0;
};

// Segments between neighbouring points; a point that cannot be mapped breaks the line.
template <std::size_t N>
void SketchPath(const tPanelMapping& mapping, platform::Canvas& box, const std::array<tPanelPoint, N>& points) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    SketchLine(mapping, box, points[i].p, points[i].q, points[i + 1].p, points[i + 1].q);
}

}  // namespace

std::optional<int> BoundedPixel(double value) {
  // The limit is tested before rounding, so RoundPixel receives only finite values of at most a
  // million in size.
  if (!std::isfinite(value) || std::fabs(value) > kPixelLimit) return std::nullopt;
  return RoundPixel(value);
}

std::optional<platform::CanvasPoint> tPanelMapping::Pixel(double p, double q) const {
  const std::optional<int> a = BoundedPixel(Scale * p), b = BoundedPixel(Scale * q);
  if (!a || !b) return std::nullopt;
  // The scaled distance is rounded before the origin is added, so mirrored points lie equally far
  // from it: scale 2, p = 10 and origin 100 give 80 with sign 1 and 120 with sign -1.
  const int A = OriginA - *a * SignA, B = OriginB + *b * SignB;
  return Transposed ? platform::CanvasPoint{B, A} : platform::CanvasPoint{A, B};
}

void SetSketchMapping(tPanelMapping& mapping, int percent, bool transposed) {
  mapping.Percent = percent;
  mapping.Transposed = transposed;
  // With a positive scale, a larger p moves towards smaller x in the normal layout and towards
  // larger y in the transposed one.
  mapping.SignA = transposed ? -1 : 1;
  mapping.SignB = 1;
}

void SketchLine(const tPanelMapping& mapping, platform::Canvas& box, double p1, double q1, double p2, double q2) {
  const auto from = mapping.Pixel(p1, q1), to = mapping.Pixel(p2, q2);
  // Both ends are mapped before the pen moves, so a dropped segment leaves the canvas untouched.
  if (!from || !to) return;
  box.MoveTo(from->x, from->y);
  box.LineTo(to->x, to->y);
}

void SketchDashedArc(const tPanelMapping& mapping, int firstAngle, int lastAngle, platform::Canvas& box,
                     double radius, double q0, double p0) {
  // Points 1-2, 3-4, ...: a dash from each odd point to the next; a last odd point stays alone.
  for (int angle = firstAngle; angle + 1 <= lastAngle; angle += 2) {
    // Angles 0 to 4 give the dashes 0-1 and 2-3.
    const double t1 = angle * kRadiansPerDegree, t2 = (angle + 1) * kRadiansPerDegree;
    SketchLine(mapping, box, p0 + radius * std::cos(t1), q0 + radius * std::sin(t1), p0 + radius * std::cos(t2),
               q0 + radius * std::sin(t2));
  }
}

// Here q comes before p, the reverse of SketchLine, as in the other shapes placed about a centre;
// both are doubles, so swapped arguments still compile.
void SketchCentredText(const tPanelMapping& mapping, const std::string& text, platform::Canvas& box, double q,
                       double p) {
  const auto centre = mapping.Pixel(p, q);
  if (!centre) return;
  box.TextOut(centre->x - box.TextWidth(text) / 2, centre->y - box.TextHeight(text) / 2, text);
}

void SketchTyrePlan(const tPanelMapping& mapping, platform::Canvas& box, double slope, double width, double length,
                    double q0, double p0) {
  // The outline is sheared rather than rotated: the front edge shifts by -turn in q and the rear
  // by +turn, while the length along p stays. Length 600 and slope 0.01 give a turn of 3.
  const double turn = length * slope / 2;
  const tPanelPoint front1{p0 + length / 2, q0 + width / 2 - turn}, front2{p0 + length / 2, q0 - width / 2 - turn};
  const tPanelPoint rear2{p0 - length / 2, q0 - width / 2 + turn}, rear1{p0 - length / 2, q0 + width / 2 + turn};
  SketchPath(mapping, box, std::array{front1, front2, rear2, rear1, front1});
}

void SketchEllipse(const tPanelMapping& mapping, platform::Canvas& box, double ratio, double radius, double q0,
                   double p0) {
  // Point 24 falls at 360 degrees and closes the curve on point 0.
  std::array<tPanelPoint, 25> points{};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double t = static_cast<double>(i) * 15.0 * kRadiansPerDegree;
    points[i] = {p0 + ratio * radius * std::sin(t), q0 + radius * std::cos(t)};
  }
  SketchPath(mapping, box, points);
}

void SketchTyreSide(const tPanelMapping& mapping, platform::Canvas& box, double deflection, double width,
                    double diameter, double q0, double p0) {
  // Height is drawn towards smaller p. With deflection 0.5 and diameter 600 the bulge is 5, the
  // hub lies at p0 - 305 and the top at p0 - 605.
  const double bulge = 10.0 * deflection;
  const double top = p0 - bulge - diameter, hub = p0 - bulge - diameter / 2;
  const double left = q0 - width / 2, right = q0 + width / 2;
  SketchLine(mapping, box, p0, left, p0, right);
  SketchLine(mapping, box, hub, left, top, left);
  SketchLine(mapping, box, hub, right, top, right);
  SketchLine(mapping, box, hub, left - 0.2 * width, hub, right + 0.2 * width);
  SketchLine(mapping, box, top, left, top, right);
  const double lower = bulge + diameter / 2;
  // Five strokes on each side climb from p0 to the hub. Each starts on the straight side line and
  // ends one bulge outside it, so the strokes do not join into one curve.
  for (int i = 1; i <= 5; ++i) {
    const double from = p0 - lower * (i - 1) / 5, to = p0 - lower * i / 5;
    SketchLine(mapping, box, from, left, to, left - bulge);
    SketchLine(mapping, box, from, right, to, right + bulge);
  }
}

void SketchLever(tPanelMapping& mapping, const TSuspensionGeometryRecord& record, bool flag, platform::Canvas& box,
                 double ratio) {
  const double track = record.Track_Loaded;
  // Overwrites the caller's scale. Percent 100, width 300 and track 1500 make the arm 100 pixels
  // long. A zero track gives no finite pixel, so nothing is drawn.
  mapping.Scale = mapping.Percent * box.Width() / 100.0 / (3.0 * track);
  mapping.OriginA = box.Width() * 2 / 4;
  mapping.OriginB = box.Height() / 2;
  SketchLine(mapping, box, 0, 0, track, 0);
  SketchEllipse(mapping, box, 1, 2, 0, 0);
  SketchLine(mapping, box, track, 0, track, track / 4);
  // A ratio that was not computed has no member to place.
  if (IsMissingValue(ratio)) return;
  // The member starts on the arm and runs half a track along negative q; ratio 0.5 with track 1500
  // puts it at p = 750, ending at q = -750.
  SketchLine(mapping, box, ratio * track, 0, ratio * track, -track / 2);
  if (flag) SketchLine(mapping, box, 0, -track / 2, ratio * track, -track / 2);
}
