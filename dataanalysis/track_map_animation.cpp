// The displays the main window shows beside the map while a lap is replayed: the
// driver's view along the road ahead, the channel bars of the current point and the G
// box, the car's four corners moved by their travels.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/trace.h"
#include "dataanalysis/track_map.h"

namespace {

using tChannels = std::array<double, map_channel::FullLast + 1>;
using platform::Canvas;
using platform::CanvasPoint;
using platform::CanvasRect;
using platform::Color;

// Radians in one degree: multiplying turns degrees into radians, and dividing, as Degrees does,
// turns them back.
constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr Color kGray{128, 128, 128}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kLime{0, 255, 0};
constexpr Color kGreen{0, 128, 0}, kNavy{0, 0, 128};

// The driver's view: the eye 6 above the road, post tops 2 below eye level, a road 12
// either side of the line, 4 pixels a degree, the horizon 10 pixels down.
constexpr double kEyeHeight = 6.0, kPostTop = 2.0, kHalfRoad = 12.0, kPixelsPerDegree = 4.0;
constexpr int kHorizon = 10;
// These count points, not distance. The marked point counts from 1, so 9 is index 8 of the road
// vector.
constexpr int kPointsAhead = 50, kPointsWithCrossLines = 15, kMarkedPoint = 9;

double Degrees(double radians) { return radians / kDegrees; }

// A rectangle from two corners in any order.
CanvasRect Corners(int x1, int y1, int x2, int y2) {
  // The bars grow to either side of a base line as their value changes sign, so callers pass base
  // and end unsorted. Corners(50, 100, 2, 60) gives left 2, top 60, right 50, bottom 100.
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void Line(Canvas& canvas, CanvasPoint a, CanvasPoint b) {
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
}

void Outline(Canvas& canvas, const std::array<CanvasPoint, 4>& corners) {
  canvas.MoveTo(corners[0].x, corners[0].y);
  // The index runs one past the last corner and wraps: at i = 4 the remainder is 0, which draws
  // the closing side.
  for (std::size_t i = 1; i <= corners.size(); ++i) canvas.LineTo(corners[i % 4].x, corners[i % 4].y);
}

// One road point as the driver sees it, in pixels of the animation area.
struct tRoadPoint {
  // Offsets from the area's top left corner, ground and postTop downwards and the other three
  // across. AnimLeft and AnimTop are added when a point is drawn.
  int ground = 0, postTop = 0, centre = 0, left = 0, right = 0;
  bool drawn = false;  // its ground lies within the area's height
};

std::string Value(double value) { return RealToTrimmedText10(value); }

}  // namespace

// Must run before DrawAnimationFrame, which places everything by these fields. The margin comes
// off each size once: Left 10, Right 210 and Margin 4 give a width of 196.
void TDrawMap::SetAnimationArea(std::uint16_t Left, std::uint16_t Top, std::uint16_t Right, std::uint16_t Bottom,
                                std::uint16_t Margin) {
  AnimLeft = Left;
  AnimTop = Top;
  AnimRight = Right;
  AnimBottom = Bottom;
  AnimMargin = Margin;
  AnimWidth = std::abs(AnimRight - AnimLeft) - AnimMargin;
  AnimHeight = std::abs(AnimBottom - AnimTop) - AnimMargin;
}

void TDrawMap::DrawAnimationFrame(Canvas& canvas, double Distance) {
  Trace("OOP_MAPS TDrawMap.DrawAnimationFrame");
  std::int32_t p0 = HasDistance ? MapData.LocateVectorPoint(false, Distance) : 0;
  // A distance with no matching point is shown as the first point, the same as a map without
  // distances.
  if (p0 < 0) p0 = 0;
  const int half = AnimWidth / 2;
  const int bottom = AnimBottom - AnimMargin;

  canvas.brush = {kGray, platform::BrushStyle::Solid};
  canvas.pen = {kRed, 1};
  canvas.Rectangle({AnimLeft, AnimTop, AnimRight, AnimBottom});
  canvas.brush.color = ColorOfNumber(1);
  canvas.Rectangle({AnimLeft + 1, AnimTop + 1, AnimRight - 1, AnimTop + 10});
  canvas.pen.color = ColorOfNumber(3);
  Line(canvas, {AnimLeft + half - 10, bottom}, {AnimLeft + half, AnimBottom - 20});
  Line(canvas, {AnimLeft + half + 10, bottom}, {AnimLeft + half, AnimBottom - 20});

  tChannels v{};
  // The frame, the sky strip and the two fixed lines are already drawn, so a point that can't be
  // read still leaves a clean empty view.
  if (!PointChannels(p0, v)) return;
  const double x0 = v[map_channel::X], y0 = v[map_channel::Y], steer = v[map_channel::Steering];
  // The heading looks five points ahead, which smooths the view through a corner; near
  // the end of the map the current point's own heading serves.
  tChannels ahead{};
  // Map_Points is the last valid index, and the test before && stops a read beyond it. With
  // Map_Points 100 and p0 96, point 101 doesn't exist and v serves instead.
  const bool lookAhead = p0 + 5 <= Map_Points && PointChannels(p0 + 5, ahead);
  // Angle counts from the x axis towards y, while this heading counts from the y axis towards x. A
  // car driving along x has Angle 0 and heading 90.
  const double heading = 90.0 - (lookAhead ? ahead : v)[map_channel::Angle];
  const double c = std::cos(heading * kDegrees), s = std::sin(heading * kDegrees);

  // The skyline turns with the heading.
  canvas.pen.color = ColorOfNumber(16);
  // Sixty-one strokes, each 2 pixels wide, one per degree of heading. The two waves add up to at
  // most 4 pixels either way, so around row 5 the line stays in the strip drawn above.
  for (int k = -30; k <= 30; ++k) {
    int a = RoundPixel(heading) + k;
    if (a < 0) a += 360;
    if (a > 360) a -= 360;
    // The factors 9 and 13 are whole numbers, so the curve repeats exactly after 360 degrees and
    // the skyline has no jump where the angle wraps.
    const int h = RoundPixel(2.0 * std::sin(9.0 * a * kDegrees) + 2.0 * std::cos(13.0 * a * kDegrees));
    Line(canvas, {AnimLeft + half + 2 * k, AnimTop + 5 + h}, {AnimLeft + half + 2 * k + 2, AnimTop + 5 + h});
  }
  // The front wheels lean by the steering.
  canvas.pen.color = kBlue;
  // One pixel of lean per unit of steering. The foot stays put and the top moves left for a
  // positive value: steering 5 moves a top from half - 20 to half - 25.
  const int lean = RoundPixel(steer);
  Line(canvas, {AnimLeft + half - 20, bottom}, {AnimLeft + half - 20 - lean, AnimBottom - 20});
  Line(canvas, {AnimLeft + half + 20, bottom}, {AnimLeft + half + 20 - lean, AnimBottom - 20});

  const std::int32_t last = std::min(p0 + kPointsAhead, Map_Points);
  std::vector<tRoadPoint> road;
  // Starts after the car's own point, so road[i] is map point p0 + 1 + i. At the end of the map
  // the vector stays empty and the loops below draw nothing.
  for (std::int32_t k = p0 + 1; k <= last; ++k) {
    tChannels w{};
    if (!PointChannels(k, w)) break;
    const double ex = w[map_channel::X] - x0, ey = w[map_channel::Y] - y0;
    // Turns the offset from the car into the driver's frame, dx to the right and dy ahead. With
    // heading 90, a point 10 further along x gives dx 0 and dy 10.
    const double dx = ex * c - ey * s, dy = ex * s + ey * c;
    const double dh = (90.0 - w[map_channel::Angle]) - heading;
    const double d = std::sqrt(dx * dx + dy * dy);
    // A road turned by dh against the view looks narrower: 12 to each side at 0 degrees, 6 at 60.
    // Past 90 degrees the cosine changes sign and the edges swap sides, so later code sorts them
    // with min and max.
    const double lx = dx + kHalfRoad * std::cos(dh * kDegrees), rx = dx - kHalfRoad * std::cos(dh * kDegrees);
    // atan2 with a positive range is the angle of the quotient, and stays defined at range 0.
    const auto pixels = [](double across, double range) {
      // Things shrink with range: the eye height of 6 seen at range 6 is 45 degrees or 180 pixels,
      // at range 60 about 5.7 degrees or 23 pixels. With the horizon added, that ground lies 33
      // pixels down.
      return RoundPixel(kPixelsPerDegree * Degrees(std::atan2(across, range)));
    };
    tRoadPoint r;
    r.ground = pixels(kEyeHeight, d) + kHorizon;
    r.postTop = pixels(kPostTop, d) + kHorizon;
    r.centre = pixels(dx, d) + half;
    r.left = pixels(lx, d) + half;
    r.right = pixels(rx, d) + half;
    // Very near points fall below the bottom edge. They stay in the vector so that indexes still
    // match map points, and the flag makes the loops skip them.
    r.drawn = r.ground >= 0 && r.ground <= AnimHeight;
    road.push_back(r);
  }

  const auto at = [&](int x, int y) { return CanvasPoint{AnimLeft + x, AnimTop + y}; };
  const auto insideX = [&](int x) { return x >= 0 && x <= AnimWidth; };
  const auto inside = [&](int x, int y) { return insideX(x) && y >= 0 && y <= AnimHeight; };
  const int crossLines = std::min(static_cast<int>(road.size()), kPointsWithCrossLines);

  // Cross lines of the road, and the verges filled between two drawn ones.
  for (int i = 0; i < crossLines; ++i) {
    const tRoadPoint& r = road[static_cast<std::size_t>(i)];
    if (!r.drawn) continue;
    const bool marked = i + 1 == kMarkedPoint;
    // Clamping keeps the cross line and both verges within the area. If both edges lie left of it,
    // lo and hi are both 0 and the right verge takes the full width. std::clamp needs AnimWidth to
    // be 0 or more.
    const int lo = std::clamp(std::min(r.left, r.right), 0, AnimWidth);
    const int hi = std::clamp(std::max(r.left, r.right), 0, AnimWidth);
    canvas.pen.color = ColorOfNumber(marked ? 1 : 4);
    Line(canvas, at(lo, r.ground), at(hi, r.ground));
    // A verge needs the point before it as its nearer side. The first two points get a cross line
    // but no fill.
    if (i < 2 || !road[static_cast<std::size_t>(i - 1)].drawn) continue;
    const tRoadPoint& q = road[static_cast<std::size_t>(i - 1)];
    const int qlo = std::clamp(std::min(q.left, q.right), 0, AnimWidth);
    const int qhi = std::clamp(std::max(q.left, q.right), 0, AnimWidth);
    canvas.pen.color = kLime;
    canvas.brush.color = kLime;
    const std::array<CanvasPoint, 4> leftVerge{at(0, q.ground), at(qlo, q.ground), at(lo, r.ground), at(0, r.ground)};
    const std::array<CanvasPoint, 4> rightVerge{at(qhi, q.ground), at(AnimWidth, q.ground), at(AnimWidth, r.ground),
                                                at(hi, r.ground)};
    canvas.Polygon(leftVerge);
    canvas.Polygon(rightVerge);
  }

  // Posts at the road's edges, the edges and post tops joined, the centre line.
  for (std::size_t i = 0; i < road.size(); ++i) {
    const tRoadPoint& r = road[i];
    if (!r.drawn) continue;
    const bool marked = i + 1 == kMarkedPoint;
    const Color edge = ColorOfNumber(marked ? 1 : 16);
    canvas.pen.color = edge;
    // Each edge is tested on its own, so in a sharp bend one post can show while its partner is
    // out of view.
    for (int x : {r.left, r.right})
      if (insideX(x)) Line(canvas, at(x, r.postTop), at(x, r.ground));
    if (i == 0 || !road[i - 1].drawn) continue;
    const tRoadPoint& q = road[i - 1];
    const auto join = [&](int qx, int qy, int x, int y) {
      // A segment with one end outside the area is left out whole, not cut at the border.
      if (inside(qx, qy) && inside(x, y)) Line(canvas, at(qx, qy), at(x, y));
    };
    join(q.left, q.ground, r.left, r.ground);
    join(q.right, q.ground, r.right, r.ground);
    join(q.left, q.postTop, r.left, r.postTop);
    join(q.right, q.postTop, r.right, r.postTop);
    // The centre line comes last because it changes the pen; the next pass sets the edge colour
    // again.
    canvas.pen.color = ColorOfNumber(marked ? 1 : 14);
    join(q.centre, q.ground, r.centre, r.ground);
  }

  // The gate at the marked point.
  if (road.size() >= static_cast<std::size_t>(kMarkedPoint) && road[kMarkedPoint - 1].drawn) {
    const tRoadPoint& r = road[kMarkedPoint - 1];
    canvas.brush.color = ColorOfNumber(1);
    canvas.pen.color = ColorOfNumber(1);
    canvas.FillRect(Corners(AnimLeft + r.right, AnimTop + r.postTop, AnimLeft + r.left, AnimTop + r.ground));
    for (int x : {r.left, r.right})
      if (insideX(x)) Line(canvas, at(x, r.postTop), at(x, r.ground));
  }
}

// Draws in the canvas's own coordinates from 0, 0. The texts come before the bars, while the brush
// is still white.
void TDrawMap::DrawChannelBars(std::int32_t Point, std::int32_t Width, const tMapCornerScales& corners,
                               double Scale, std::int32_t Height, Canvas& canvas) {
  Trace("OOP_MAPS TDrawMap.DrawChannelBars");
  tChannels v{};
  if (Point < 0 || Point > Map_Points || !PointChannels(Point, v)) return;
  using namespace map_channel;
  const int th = canvas.TextHeight("X");
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.Rectangle({0, 0, Width, Height});

  // Travel is measured from the corner's offset. Scale 2, factor 1.5, offset 0.4 and travel 1.4
  // show as 3.
  const auto shown = [&](double factor, double offset, double travel) { return Scale * factor * (travel - offset); };
  const auto right = [&](int y, const std::string& text) { canvas.TextOut(Width - canvas.TextWidth(text) - 2, y, text); };
  canvas.TextOut(2, 2, "LF " + Value(shown(corners.LFfactor, corners.LFoffset, v[LFTravel])));
  right(2, Value(shown(corners.RFfactor, corners.RFoffset, v[RFTravel])) + " RF");
  canvas.TextOut(2, Height - th - 2, "LR " + Value(shown(corners.LRfactor, corners.LRoffset, v[LRTravel])));
  right(Height - th - 2, Value(shown(corners.RRfactor, corners.RRoffset, v[RRTravel])) + " RR");
  right(42, "Speed " + Value(v[Speed]));
  right(62, "RPM " + std::to_string(RoundPixel(v[RPM])));
  right(82, "Throt " + Value(v[Throttle]));
  right(102, "Steer " + Value(v[Steering]));
  canvas.TextOut(Width / 10 + 2, Height / 2 - th / 2, "LongG " + Value(v[LongG]));
  right(Height - Height / 10 - th - 4 - th - 2, "LatG " + Value(v[LateralG]));

  const Color longColor = v[LongG] >= 0.0 ? kRed : kGreen;
  canvas.pen.color = longColor;
  canvas.brush.color = longColor;
  // A quarter of the height per unit of LongG, down for positive and up for negative. With Height
  // 200 the base is 100: 1.2 reaches 160 and -0.8 reaches 60.
  canvas.Rectangle(Corners(Width / 10, Height / 2, 2, Height / 2 + RoundPixel(Height * v[LongG] * 0.25)));

  // Equal limits would divide by zero in the share below, so without a throttle range the bar and
  // its frame are left out.
  if (ThrottleMax > ThrottleMin) {
    const int base = 3 * Height / 4;
    canvas.pen.color = kGreen;
    canvas.brush.color = platform::colors::White;
    canvas.Rectangle(Corners(Width - Width / 10, base, Width - 2, base - Height / 2));
    canvas.brush.color = kGreen;
    const double share = (v[Throttle] - ThrottleMin) / (ThrottleMax - ThrottleMin);
    // The frame is half the height tall and stands on base. With Height 200 and limits 20 and 100,
    // throttle 60 is a share of 0.5, and the bar runs from 150 up to 100.
    canvas.Rectangle(Corners(Width - Width / 10, base, Width - 2, base - RoundPixel(share * Height * 0.5)));
  }

  canvas.pen.color = kNavy;
  canvas.brush.color = kNavy;
  // Grows right from the middle for positive LatG and left for negative: Width 400 and 0.5 give
  // 200 to 250.
  canvas.Rectangle(Corners(Width / 2, Height - Height / 10 - th - 4, Width / 2 + RoundPixel(Width * v[LateralG] * 0.25),
                           Height - th - 4));
}

void TDrawMap::DrawVehicleGBox(Canvas& canvas, std::int32_t Left, std::int32_t Top, std::int32_t Right,
                               std::int32_t Bottom, std::int32_t Point, const tMapCornerScales& corners, double Scale,
                               bool ShowPrediction, Color background, Color travelColor) {
  Trace("OOP_MAPS TDrawMap.DrawVehicleGBox");
  const int w = Right - Left, hh = Bottom - Top, m = (Bottom + Top) / 2;
  canvas.pen = {platform::colors::Black, 1};
  canvas.font.color = platform::colors::Black;
  canvas.brush = {background, platform::BrushStyle::Solid};
  canvas.Rectangle({Left, Top, Right, Bottom});

  // The car from above, in the order LF, RF, RR, LR.
  const std::array<CanvasPoint, 4> car{CanvasPoint{Right - w / 4, m - hh / 8}, CanvasPoint{Right - w / 6, m},
                                       CanvasPoint{Left + w / 4, m + hh / 8}, CanvasPoint{Left + w / 6, m}};
  canvas.pen = {kLime, 3};
  Outline(canvas, car);
  canvas.TextOut(car[1].x + 4, car[1].y - 6, "RF");
  canvas.TextOut(car[3].x - 4 - canvas.TextWidth("LR"), car[3].y - 6, "LR");

  tChannels v{};
  // A point that can't be read leaves the box with the car at rest and no numbers.
  if (!PointChannels(Point, v)) return;
  const double latG = v[map_channel::LateralG], longG = v[map_channel::LongG];
  canvas.pen = {platform::colors::Black, 1};
  const std::string latText = Value(latG) + " LatG";
  canvas.TextOut((Left + Right) / 2 - canvas.TextWidth(latText), Bottom - hh / 20 - canvas.TextHeight(latText) - 2,
                 latText);
  canvas.pen.color = kNavy;
  canvas.brush.color = kNavy;
  canvas.Rectangle(Corners((Left + Right) / 2, Bottom - hh / 20, Left + w / 2 + RoundPixel(w * latG * 0.25), Bottom - 2));
  // The LatG bar left the brush navy; the background colour goes back before the next text.
  canvas.brush.color = background;
  canvas.TextOut(Left + w / 20 + 2, 2, Value(longG) + " LongG");
  const Color longColor = longG >= 0.0 ? kRed : kGreen;
  canvas.pen.color = longColor;
  canvas.brush.color = longColor;
  canvas.Rectangle(Corners(Left + w / 20, m, Left + 2, Top + hh / 2 + RoundPixel(hh * longG * 0.25)));

  // Travel is scaled by the height of the map window, not of this box, so DisplayMap must have set
  // MapHeight first.
  const double pixels = MapHeight * 0.25;
  // Factors in the order of the car's corners: LF, RF, RR, LR.
  const std::array<double, 4> factor{corners.LFfactor, corners.RFfactor, corners.RRfactor, corners.LRfactor};
  const auto moved = [&](const std::array<double, 4>& down) {
    std::array<CanvasPoint, 4> p = car;
    // Corners move straight up or down, and positive is down because pixel rows grow downwards.
    // With MapHeight 400, a value of 0.2 at factor 1 and Scale 1 moves a corner 20 pixels.
    for (std::size_t i = 0; i < 4; ++i) p[i].y += RoundPixel(down[i] * factor[i] * Scale * pixels);
    return p;
  };
  if (ShowPrediction) {
    // Each corner is a constant plus a share of both accelerations. Positive longG raises the
    // front pair and lowers the rear pair. No offset is taken off here, unlike the measured travel
    // below.
    const std::array<double, 4> predicted{0.164 - 0.542 * longG - 0.338 * latG, 0.234 - 0.544 * longG + 0.265 * latG,
                                          0.199 + 0.484 * longG + 0.423 * latG, 0.213 + 0.533 * longG - 0.37 * latG};
    canvas.pen = {kNavy, 1};
    Outline(canvas, moved(predicted));
  }
  const std::array<double, 4> actual{v[map_channel::LFTravel] - corners.LFoffset,
                                     v[map_channel::RFTravel] - corners.RFoffset,
                                     v[map_channel::RRTravel] - corners.RRoffset,
                                     v[map_channel::LRTravel] - corners.LRoffset};
  const std::array<CanvasPoint, 4> travelled = moved(actual);
  canvas.pen = {travelColor, 3};
  Outline(canvas, travelled);
  canvas.pen.width = 1;
  // Thin lines tie each resting corner to its moved one, so the travel can be read as a length.
  for (std::size_t i = 0; i < 4; ++i) Line(canvas, car[i], travelled[i]);
}
