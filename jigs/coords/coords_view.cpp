/*
 * Draws the placed points of a coordinate frame on a canvas and returns what was drawn as numbers,
 * so that others can read pixels and angles without measuring the picture. DrawCoordsView first
 * boxes the points to get a centre and a scale, then sends each point through one tProjection, so
 * all parts of the main picture share the same view. The axis glyph in the corner reuses the
 * pixels of the car axes and must follow them. DerivativeGlyphNote works afterwards from the
 * returned picture alone.
 */
#include "jigs/coords/coords_view.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/formatting.h"
#include "geometry/geo_point.h"
#include "platform/label_places.h"
#include "platform/messages.h"

namespace {

using platform::CanvasPoint;

struct tBox {
  double low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
  // Lets the first point replace the zeros; otherwise the origin would count as a point of the
  // box.
  bool empty = true;
  void Extend(const t3Dpoint& p) {
    const double v[3] = {p.X, p.Y, p.Z};
    for (int a = 0; a < 3; ++a) {
      low[a] = empty ? v[a] : std::min(low[a], v[a]);
      high[a] = empty ? v[a] : std::max(high[a], v[a]);
    }
    empty = false;
  }
  // The longest of the three sides, not the diagonal; 0 for a box with no points or a single one.
  double Span() const { return std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]}); }
};

struct tProjection {
  tViewAngles angles;
  tCoordVector centre;
  int width = 0, height = 0;
  double factor = 1.0;  // pixels per length
  tViewCoordinates View(const t3Dpoint& p) const { return ToViewCoordinates(angles, centre, p.X, p.Y, p.Z); }
  // The view's centre falls on the middle of the canvas, and vertical is subtracted because pixels
  // count downward. With a 400 by 300 canvas and factor 2, a view position of (10, 5) gives pixel
  // (220, 140).
  CanvasPoint Pixel(const t3Dpoint& p) const {
    const tViewCoordinates v = View(p);
    return {width / 2 + static_cast<int>(std::lround(factor * v.Horizontal)),
            height / 2 - static_cast<int>(std::lround(factor * v.Vertical))};
  }
};

void Line(platform::Canvas& canvas, CanvasPoint a, CanvasPoint b) {
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
}

// Three vectors (pixels, y down) drawn from a centre with their names, scaled so that the
// longest reaches 50 pixels less a text height; none is scaled when the longest is at most
// `shortest`. Gives where each ended.
std::array<CanvasPoint, 3> DrawVectorGlyph(platform::Canvas& canvas, CanvasPoint centre,
                                           const std::array<std::array<double, 2>, 3>& vectors, double shortest) {
  const int textHeight = canvas.TextHeight("X");
  double longest = 0.0;
  for (const auto& v : vectors) longest = std::max(longest, std::hypot(v[0], v[1]));
  // With a text height of 14 and a longest vector of 72 the scale is 36 / 72 = 0.5. The comparison
  // with shortest also keeps a zero length out of the division, provided shortest is not negative.
  const double scale = longest > shortest ? (50.0 - textHeight) / longest : 1.0;
  canvas.pen = {platform::colors::Black, 3};
  static constexpr const char* kNames[3] = {"X", "Y", "Z"};
  std::array<CanvasPoint, 3> ends{};
  for (std::size_t k = 0; k < 3; ++k) {
    ends[k] = {centre.x + static_cast<int>(std::lround(scale * vectors[k][0])),
               centre.y + static_cast<int>(std::lround(scale * vectors[k][1]))};
    Line(canvas, centre, ends[k]);
    // Half a text height back on both axes puts the letter roughly over the end of its line.
    canvas.TextOut(ends[k].x - textHeight / 2, ends[k].y - textHeight / 2, kNames[k]);
  }
  return ends;
}

// The three local axes drawn from the centre of a 100-pixel box in the lower left corner.
void DrawAxisGlyph(platform::Canvas& canvas, const std::array<CanvasPoint, 4>& axes) {
  std::array<std::array<double, 2>, 3> vectors{};
  // Entry 0 is the origin, so vectors[k - 1] belongs to axis k. The differences are pixels already
  // and point down, so no sign is turned.
  for (std::size_t k = 1; k < 4; ++k)
    vectors[k - 1] = {static_cast<double>(axes[k].x - axes[0].x), static_cast<double>(axes[k].y - axes[0].y)};
  DrawVectorGlyph(canvas, {50, canvas.Height() - 50}, vectors, 1.0);
}

// How the solid model's view shows each car axis across and up the screen, in a 100-pixel
// box in the lower right corner.
void DrawDerivativeGlyph(platform::Canvas& canvas, const std::array<double, 9>& m,
                         tCoordsPicture::tDerivativeGlyph& glyph) {
  constexpr double kShortest = 0.1;
  const int w = canvas.Width(), h = canvas.Height();
  canvas.font.color = platform::colors::Black;
  canvas.TextOut(w - 100 + 2, h - 100 + 2, "Derivatives");
  std::array<std::array<double, 2>, 3> vectors{};
  for (std::size_t c = 0; c < 3; ++c) {
    // Each car axis has three values in a row, of which the second goes across and the third up:
    // axis 1 reads m[4] and m[5]. The up value is negated because the glyph takes y downward.
    vectors[c] = {m[3 * c + 1], -m[3 * c + 2]};
    glyph.Spans[c] = std::hypot(vectors[c][0], vectors[c][1]);
  }
  glyph.Drawn = true;
  // Must use the same limit as the drawing call below, so that the flag is true just when the
  // glyph was drawn at scale 1. Vectors that short round to zero pixels, and all three ends fall
  // on the centre.
  glyph.Unscaled = *std::max_element(glyph.Spans.begin(), glyph.Spans.end()) <= kShortest;
  glyph.Centre = {w - 50, h - 50};
  glyph.Ends = DrawVectorGlyph(canvas, glyph.Centre, vectors, kShortest);
}

// The solid model's origin and its P, H and V in red, as long as the car's axis markers.
void DrawSolidModelMarks(platform::Canvas& canvas, const tCoordsState& state, const tSolidModelMarks& marks,
                         const std::function<CanvasPoint(const t3Dpoint&)>& pixel, std::array<CanvasPoint, 4>& pixels) {
  // Gives 0.25 in metric and 0.01 otherwise. The loop below starts at 1, so the origin in entry 0
  // is not scaled.
  const double length = (state.Metric ? 25.0 : 1.0) / 100.0;
  std::array<t3Dpoint, 4> points = marks.Points;
  for (std::size_t k = 1; k < 4; ++k)
    points[k] = VectorToPoint(points[k].X * length, points[k].Y * length, points[k].Z * length);
  const std::array<t3Dpoint, 4> placed = PlaceCarPoints(state, points);
  for (std::size_t k = 0; k < 4; ++k) pixels[k] = pixel(placed[k]);
  canvas.pen = {{255, 0, 0}, 3};
  // A clear brush leaves the lines under the circles visible.
  canvas.brush = {platform::colors::White, platform::BrushStyle::Clear};
  canvas.font.color = {255, 0, 0};
  static constexpr const char* kNames[3] = {"P", "H", "V"};
  for (std::size_t k = 0; k < 4; ++k) {
    // The origin gets the larger circle and then skips the line and the name, which belong to the
    // three ends.
    const int r = k == 0 ? 5 : 3;
    canvas.Ellipse({pixels[k].x - r, pixels[k].y - r, pixels[k].x + r, pixels[k].y + r});
    if (k == 0) continue;
    Line(canvas, pixels[0], pixels[k]);
    canvas.TextOut(pixels[k].x + 3, pixels[k].y + 3, kNames[k - 1]);
  }
}

}  // namespace

tCoordsPicture DrawCoordsView(platform::Canvas& canvas, const tCoordsState& state, const tViewAngles& view,
                              const tSolidModelMarks* solidModel) {
  tCoordsPicture picture;
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {platform::colors::White};
  canvas.FillRect({0, 0, w, h});
  canvas.brush = {platform::colors::Black};
  canvas.FrameRect({0, 0, w, h});

  tBox box;
  // Slots 1 and 2 always count, the others only within PointCount, so an unlisted slot does not
  // shrink the picture.
  for (int k = 0; k < kCoordsSlots; ++k)
    if (k < 2 || k < state.PointCount) box.Extend(state.PlacedPoint[static_cast<std::size_t>(k)]);
  for (const t3Dpoint& p : state.PlacedExtras) box.Extend(p);
  const double span = box.Span();
  // A span of 90 gives 0.01, and on a canvas 500 wide that becomes 5 pixels per length, so the
  // longest side takes 450 pixels, nine tenths of the width. Points that nearly coincide use scale
  // 1 instead of a huge or infinite one.
  picture.Scale = span > 0.001 ? 0.9 / span : 1.0;
  tProjection projection;
  projection.angles = view;
  projection.centre = {(box.low[0] + box.high[0]) / 2, (box.low[1] + box.high[1]) / 2, (box.low[2] + box.high[2]) / 2};
  projection.width = w;
  projection.height = h;
  projection.factor = w * picture.Scale;

  // The lines of the part: the wireframe of the truck, or every pair of the listed slots.
  const auto point = [&](int n) {
    if (n >= 8) return state.PlacedExtras[static_cast<std::size_t>(n - 8)];
    // Line ends 0 to 7 stand for slots, with the first two slots listed twice; from 8 on they are
    // extra points. End 3 is slot index 1 and end 9 is extra 1.
    static constexpr int kSlotOf[8] = {0, 0, 1, 1, 2, 3, 4, 5};
    return state.PlacedPoint[static_cast<std::size_t>(kSlotOf[n])];
  };
  canvas.pen = {platform::colors::Black, 1};
  const int extras = static_cast<int>(state.PlacedExtras.size());
  // A truck line is drawn only if its extra points exist. An end below 8 gives a negative number
  // and always passes, so with no extras the lines between slots remain.
  if (state.TruckLines) {
    for (const auto& line : PickupTruckLines())
      if (line[0] - 8 < extras && line[1] - 8 < extras)
        Line(canvas, projection.Pixel(point(line[0])), projection.Pixel(point(line[1])));
  } else {
    // Starting j after i draws each pair once: four listed slots give six lines.
    for (int i = 0; i < state.PointCount; ++i)
      for (int j = i + 1; j < state.PointCount; ++j)
        Line(canvas, projection.Pixel(state.PlacedPoint[static_cast<std::size_t>(i)]),
             projection.Pixel(state.PlacedPoint[static_cast<std::size_t>(j)]));
  }

  for (std::size_t k = 0; k < kCoordsSlots; ++k) picture.SlotPixels[k] = projection.Pixel(state.PlacedPoint[k]);
  static constexpr platform::Color kPath[3] = {{255, 0, 0}, {0, 128, 0}, {0, 0, 255}};
  // Joins slots 1 to 4 in red, green and blue, after the black lines so that the colours lie on
  // top.
  for (std::size_t k = 0; k < 3; ++k) {
    canvas.pen = {kPath[k], 3};
    Line(canvas, picture.SlotPixels[k], picture.SlotPixels[k + 1]);
  }
  canvas.font.color = platform::colors::Black;
  // Slots that stand on one place are named there together ("1,2,3"), as the letters of
  // points on one place are elsewhere; names near each other stand side by side.
  platform::LabelPlaces slotNames;
  // Places are compared as rounded pixels, so slots a little apart can share a name as well. If
  // slots 1 and 3 meet, the first pass writes "1,3" and the pass for slot 3 finds the earlier
  // match and writes nothing.
  for (std::size_t k = 0; k < kCoordsSlots; ++k) {
    const platform::CanvasPoint at = picture.SlotPixels[k];
    bool named = false;
    for (std::size_t j = 0; j < k && !named; ++j) named = picture.SlotPixels[j] == at;
    if (named) continue;
    std::string name = std::to_string(k + 1);
    for (std::size_t j = k + 1; j < kCoordsSlots; ++j)
      if (picture.SlotPixels[j] == at) name += "," + std::to_string(j + 1);
    slotNames.TextOut(canvas, at.x + 2, at.y + 2, name);
  }

  // The car's axes in the frame: drawn, and measured as the screen shows them.
  const std::array<t3Dpoint, 4> axes = PlaceGlobalAxes(state);
  // The direction angles are measured from unrounded view coordinates; the axes may be only a few
  // pixels long, and rounding would turn them noticeably.
  const tViewCoordinates origin = projection.View(axes[0]);
  for (std::size_t k = 0; k < 4; ++k) picture.AxisPixels[k] = projection.Pixel(axes[k]);
  canvas.pen = {platform::colors::Black, 1};
  for (std::size_t k = 1; k < 4; ++k) {
    Line(canvas, picture.AxisPixels[0], picture.AxisPixels[k]);
    const tViewCoordinates end = projection.View(axes[k]);
    ProjectedDirectionAngles(end.Horizontal - origin.Horizontal, end.Vertical - origin.Vertical,
                             picture.AxisDirectionAngles.First[k - 1], picture.AxisDirectionAngles.Second[k - 1]);
  }
  DrawAxisGlyph(canvas, picture.AxisPixels);
  // Without a solid model neither the red marks nor the derivative glyph is drawn, and the
  // picture's fields for them keep their initial values.
  if (solidModel) {
    DrawSolidModelMarks(
        canvas, state, *solidModel, [&](const t3Dpoint& p) { return projection.Pixel(p); }, picture.SolidModelPixels);
    DrawDerivativeGlyph(canvas, solidModel->ViewCoefficients, picture.Derivatives);
  }
  return picture;
}

// Returns text only for a glyph that was drawn at scale 1, where the lines are too short to see
// and the numbers tell what they were; otherwise the string is empty.
std::string DerivativeGlyphNote(const tCoordsPicture& picture) {
  const auto& g = picture.Derivatives;
  if (!g.Drawn || !g.Unscaled) return {};
  const auto pixel = [](CanvasPoint p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
  return platform::Lines({"BoxSize is 100", "Orig " + pixel(g.Centre), "X-ax " + pixel(g.Ends[0]),
                          "Y-ax " + pixel(g.Ends[1]), "Z-ax " + pixel(g.Ends[2]), "SpanX = " + RealToText15(g.Spans[0]),
                          "SpanY = " + RealToText15(g.Spans[1]), "SpanZ = " + RealToText15(g.Spans[2]),
                          "Span is " + RealToText15(*std::max_element(g.Spans.begin(), g.Spans.end()))});
}
