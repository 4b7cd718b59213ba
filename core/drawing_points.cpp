// Points, labels, named points and captions of the drawing unit, and the small plane
// geometry the drawings share.

#include <algorithm>
#include <cmath>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "core/fitted_texts.h"
#include "core/geometry_math.h"

using platform::CanvasPoint;
using tView = tDrawingUnit::tView;

namespace {

constexpr int kYellow = 14;
constexpr double kPi = 3.14159265358979323846;

// Dropping the sign lets a label pass its negative Size straight through: radius -3 at pixel (100,
// 50) gives the same bounds as 3, from (97, 47) to (103, 53).
void Circle(platform::Canvas& canvas, CanvasPoint centre, int radius) {
  radius = std::abs(radius);
  canvas.Ellipse({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

t3Dpoint Minus(const t3Dpoint& P, const t3Dpoint& Q) { return {P.X - Q.X, P.Y - Q.Y, P.Z - Q.Z}; }

// Circles at the link points and lines from them to the pixel of P.
void DrawLinks(const tDrawingUnit& unit, tView view, CanvasPoint centre, std::span<const t3Dpoint> links, int radius,
               platform::Canvas& canvas) {
  for (const t3Dpoint& Q : links) {
    if (!IsNumberPoint(Q)) continue;
    // The caller has tested only P against the box. A link point outside it still gets a pixel, so
    // its circle and line are drawn without clipping here.
    const CanvasPoint q = unit.MapPoint(view, Q).Pixel;
    Circle(canvas, q, radius);
    canvas.MoveTo(q.x, q.y);
    canvas.LineTo(centre.x, centre.y);
  }
}

// A yellow caption box with a black frame from column left, the text 4 pixels inside.
void DrawCaptionBox(const std::string& text, int left, int textHeight, platform::Canvas& canvas) {
  // Pen and brush are replaced below, so both are kept and put back at the end; callers find their
  // own settings unchanged.
  const platform::Pen pen = canvas.pen;
  const platform::Brush brush = canvas.brush;
  canvas.pen = {};
  canvas.brush = {ColorOfNumber(kYellow), platform::BrushStyle::Solid};
  // The 8 is the 4 pixel margin on both sides of the text. DrawCaptionLeft and DrawCaptionRight
  // add the same 8 to place their boxes, so the three must change together.
  canvas.Rectangle({left, 0, left + canvas.TextWidth(text) + 8, textHeight + 8});
  canvas.TextOut(left + 4, 4, text);
  canvas.pen = pen;
  canvas.brush = brush;
}

}  // namespace

void tDrawingUnit::DrawPoint(platform::Canvas& canvas, double X, double Y, double Z) const {
  for (tView view : kMainViews) {
    if (!IsOn(view)) continue;
    const tBoxPixel mapped = MapPoint(view, {X, Y, Z});
    if (mapped.Inside) Circle(canvas, mapped.Pixel, 3);
  }
}

void tDrawingUnit::DrawPointLabel(const t3Dpoint& P, int Size, const std::string& Text,
                                  platform::Canvas& canvas) const {
  for (tView view : kMainViews) {
    if (!IsOn(view)) continue;
    const tBoxPixel mapped = MapPoint(view, P);
    if (!mapped.Inside) continue;
    Circle(canvas, mapped.Pixel, Size);
    // The signed Size moves the text as well: with Size -5 at pixel (100, 80) the circle has
    // radius 5 and the text is placed at (95, 75).
    if (!Text.empty()) canvas.TextOut(mapped.Pixel.x + Size, mapped.Pixel.y + Size, Text);
  }
}

void tDrawingUnit::DrawPointLabelRelative(const t3Dpoint& P, const t3Dpoint& Origin, int Size,
                                          const std::string& Text, platform::Canvas& canvas) const {
  // Only the difference is mapped, so a P equal to Origin appears where the model point (0, 0, 0)
  // falls in each view.
  DrawPointLabel(Minus(P, Origin), Size, Text, canvas);
}

void tDrawingUnit::DrawPointWithLinks(const t3Dpoint& P, std::span<const t3Dpoint> links, int Radius,
                                      platform::Canvas& canvas) const {
  for (tView view : kMainViews) {
    if (!IsOn(view)) continue;
    const tBoxPixel mapped = MapPoint(view, P);
    if (mapped.Inside) DrawLinks(*this, view, mapped.Pixel, links, Radius, canvas);
  }
}

void tDrawingUnit::DrawPointCircle(const t3Dpoint& P, char Letter, double Radius, platform::Canvas& canvas) const {
  // The pixel radius is measured along each view's vertical axis: X in plan, Z in rear.
  const struct {
    tView view;
    t3Dpoint rim;
  } views[] = {{tView::Plan, {P.X + Radius, P.Y, P.Z}}, {tView::Rear, {P.X, P.Y, P.Z + Radius}}};
  for (const auto& v : views) {
    if (!IsOn(v.view)) continue;
    const tBoxPixel centre = MapPoint(v.view, P);
    if (!centre.Inside) continue;
    // The rim point may lie outside the box, since its pixel is given anyway. The absolute value
    // is needed because Z grows upward while rows grow downward: a centre at row 200 and a rim at
    // row 180 give radius 20.
    Circle(canvas, centre.Pixel, std::abs(MapPoint(v.view, v.rim).Pixel.y - centre.Pixel.y));
    if (Letter != ' ') {
      const std::string text(1, Letter);
      canvas.TextOut(centre.Pixel.x - canvas.TextWidth(text) / 2, centre.Pixel.y - canvas.TextHeight(text) / 2,
                     text);
    }
  }
}

void tDrawingUnit::DrawPointName(const t3Dpoint& P, const std::string& Text, tNameCode Code,
                                 platform::Canvas& canvas) const {
  for (tView view : kMainViews) {
    if (!IsOn(view)) continue;
    const tBoxPixel mapped = MapPoint(view, P);
    // Leaving here, rather than going on to the next view, ties the name to the first active view:
    // a point outside that view is not tried in the later ones.
    if (!mapped.Inside) return;
    const int h = mapped.Pixel.x, v = mapped.Pixel.y;
    // Codes 2 to 7 place text without a circle. Code 1 and everything below it draw the circle,
    // and of these only 1 and -1 also write the text, 8 pixels from the centre so that it clears
    // the radius of 6.
    if (Code <= 1) Circle(canvas, mapped.Pixel, 6);
    const int w = canvas.TextWidth(Text), t = canvas.TextHeight(Text);
    switch (Code) {
      case 1: canvas.TextOut(h + 8, v - t, Text); break;
      case 2: canvas.TextOut(h + 6, v - t, Text); break;
      case 3: canvas.TextOut(h + 6, v, Text); break;
      case 4:
      case 5: canvas.TextOut(h - w, v - t - 2, Text); break;
      // Shifting by one and a half widths leaves a gap of half the text's width: a text 40 wide at
      // column 200 starts at 140 and ends at 180.
      case 6: canvas.TextOut(h - w * 3 / 2, v - t - 2, Text); break;
      case 7: canvas.TextOut(h - w - 6, v, Text); break;
      case -1: canvas.TextOut(h - w - 8, v - t, Text); break;
      default: break;
    }
    return;
  }
}

void tDrawingUnit::DrawMagPoint(platform::Canvas& canvas, double X, double Y, double Z) const {
  // The magnified view is not part of kMainViews and MagOn is not consulted here; the Inside
  // result alone decides whether the point is drawn.
  const tBoxPixel mapped = MapPoint(tView::Mag, {X, Y, Z});
  if (mapped.Inside) Circle(canvas, mapped.Pixel, 5);
}

void tDrawingUnit::DrawMagPointLabel(const t3Dpoint& P, int Size, const std::string& Text,
                                     platform::Canvas& canvas) const {
  const tBoxPixel mapped = MapPoint(tView::Mag, P);
  if (!mapped.Inside) return;
  Circle(canvas, mapped.Pixel, Size);
  if (!Text.empty()) canvas.TextOut(mapped.Pixel.x + Size, mapped.Pixel.y + Size, Text);
  // A drawn label leaves the brush colour white for whatever follows, whereas a point outside the
  // box has already returned with the brush as it was.
  canvas.brush.color = platform::colors::White;
}

void tDrawingUnit::DrawMagPointWithLinks(const t3Dpoint& P, std::span<const t3Dpoint> links, int Radius,
                                         platform::Canvas& canvas) const {
  const tBoxPixel mapped = MapPoint(tView::Mag, P);
  if (mapped.Inside) DrawLinks(*this, tView::Mag, mapped.Pixel, links, Radius, canvas);
}

int tDrawingUnit::DrawCaptionLeft(const std::string& Text, platform::Canvas& canvas) const {
  DrawCaptionBox(Text, 0, TextHeight, canvas);
  return canvas.TextWidth(Text) + 8;
}

void tDrawingUnit::DrawCaptionRight(const std::string& Text, int RightX, platform::Canvas& canvas, int LeftX) const {
  const std::string shown = FileNameThatFits(canvas, Text, RightX - LeftX, 4);
  // Subtracting the text width and both margins makes the box end exactly at RightX: a text 92
  // wide with RightX 600 gets a box from 500 to 600. An empty result means that nothing fits, and
  // no box is drawn.
  if (!shown.empty()) DrawCaptionBox(shown, RightX - canvas.TextWidth(shown) - 8, TextHeight, canvas);
}

t3Dpoint tDrawingUnit::PointAlongLine(const t3Dpoint& P1, const t3Dpoint& P2, double Distance) {
  const double length = GeoMath::PointDistance(P1, P2);
  // The fraction s is not limited to the segment: on a line of length 10 a Distance of 15 gives
  // 1.5, a point beyond P2, and a negative Distance goes back behind P1. Lines of 0.001 or shorter
  // use 1 so that the division cannot blow up.
  const double s = length <= 0.001 ? 1.0 : Distance / length;
  return {P1.X + s * (P2.X - P1.X), P1.Y + s * (P2.Y - P1.Y), P1.Z + s * (P2.Z - P1.Z)};
}

t3Dpoint tDrawingUnit::PointBesideLine(const t3Dpoint& P1, const t3Dpoint& P2, double Distance, double Angle,
                                       double Offset) {
  const t3Dpoint Q0 = PointAlongLine(P1, P2, Distance);
  // The heading is measured in the X-Y plane from +X toward +Y, and Angle is subtracted from it.
  // For a line along +X with Angle 90 and Offset 5, phi is -90 degrees and the point moves by -5
  // in Y; Z stays that of the point on the line.
  const double phi = AngleOfVector(P2.Y - P1.Y, P2.X - P1.X) - Angle * kPi / 180.0;
  return {Q0.X + Offset * std::cos(phi), Q0.Y + Offset * std::sin(phi), Q0.Z};
}

double tDrawingUnit::AngleOfVector(double P, double Q) { return GeoMath::AngleOfVector(P, Q); }

platform::Color tDrawingUnit::ShadeColor(platform::Color color, int Percent) {
  // Values beyond 100 either way would push a channel outside 0 to 255 and wrap in the narrowing
  // casts below.
  const int percent = std::clamp(Percent, -100, 100);
  const auto shade = [percent](std::uint8_t c) {
    // Mixes the channel with 255 in integer arithmetic: 100 at 40 percent becomes (6000 + 10200) /
    // 100 = 162. At -40 the other branch gives 60, and at 0 it returns the channel unchanged.
    if (percent > 0) return static_cast<std::uint8_t>((c * (100 - percent) + 255 * percent) / 100);
    return static_cast<std::uint8_t>(c * (100 + percent) / 100);
  };
  return {shade(color.r), shade(color.g), shade(color.b)};
}
