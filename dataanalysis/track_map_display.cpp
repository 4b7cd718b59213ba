// Drawing the track map, its cursor and start flag, and picking points and stretches of
// track with the mouse. The map window shows the whole track with equal scales; the
// sub-map shows five times as much detail around the cursor point.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/color_of_number.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/track_map.h"
#include "platform/messages.h"

namespace {

using tChannels = std::array<double, map_channel::FullLast + 1>;
using platform::Canvas;
using platform::CanvasPoint;

constexpr platform::Color kMaroon{128, 0, 0};
constexpr platform::Color kGreen{0, 128, 0};
constexpr platform::Color kRed{255, 0, 0};
constexpr double kDegrees = std::numbers::pi / 180.0;

bool Inside(CanvasPoint p, int left, int top, int right, int bottom) {
  // All four edges count as inside, so a pixel equal to the width or height still passes.
  return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
}

// The 12-pixel cursor box with its top-left corner at `corner` lies wholly in a window.
bool BoxFits(CanvasPoint corner, int box, int width, int height) {
  // With a box of 12 and a width of 400, a corner at x = 388 fits and one at 389 doesn't.
  return corner.x >= 0 && corner.y >= 0 && corner.x + box <= width && corner.y + box <= height;
}

// The cursor cross with the inverting pen: the same cross drawn again removes it.
void DrawCross(Canvas& canvas, CanvasPoint corner, int box) {
  canvas.pen.color = ColorOfNumber(AnalysisState.Settings.MapColorCursor);
  canvas.pen.width = 3;
  canvas.pen.mode = platform::PenMode::Not;
  canvas.MoveTo(corner.x, corner.y);
  canvas.LineTo(corner.x + box, corner.y + box);
  canvas.MoveTo(corner.x + box, corner.y);
  canvas.LineTo(corner.x, corner.y + box);
  // Back to plain drawing, or whatever is drawn next would invert the picture too. The width stays
  // at 3, so the callers set it back to 1.
  canvas.pen.mode = platform::PenMode::Copy;
}

// A red mark across the track through the box centre, at the point's heading.
void DrawAcrossMark(Canvas& canvas, CanvasPoint corner, int half, double headingDegrees) {
  const int cx = corner.x + half, cy = corner.y + half;
  const int dx = RoundPixel(half * std::sin(headingDegrees * kDegrees));
  const int dy = RoundPixel(half * std::cos(headingDegrees * kDegrees));
  canvas.pen.color = kRed;
  canvas.pen.width = 2;
  canvas.MoveTo(cx + dx, cy + dy);
  canvas.LineTo(cx - dx, cy - dy);
}

}  // namespace

CanvasPoint TDrawMap::MapPixel(double x, double y) const {
  // Pixels count from the map box's own corner, not the window's. Rows grow downwards while y
  // grows upwards, hence YvalueMax - y. With XvalueMin -100, MapScale 0.5 and no offset, x = 300
  // lands on pixel 200.
  return {RoundPixel((x - XvalueMin) * MapScale) + MapOffsetX, RoundPixel((YvalueMax - y) * MapScale) + MapOffsetY};
}

CanvasPoint TDrawMap::SubMapPixel(double x, double y) const {
  // The centre point falls in the middle of the sub-map box, so moving SubCenterX or SubCenterY
  // shifts the whole picture.
  return {RoundPixel(SubScale * (x - SubCenterX)) + SubWidth / 2, RoundPixel(SubScale * (SubCenterY - y)) + SubHeight / 2};
}

// Works out the scales, offsets, colours and highlighted stretch that the pixel conversions,
// cursor drawing and mouse picking read later, then draws the track. It has to run before them,
// and again when a box changes size.
void TDrawMap::DisplayMap(Canvas& paintBox, const tMapDisplayRequest& request) {
  DistanceXAxis = !request.CheckXAxisName || request.XAxisName.starts_with("Distance");
  CursorBox = 12;
  CursorHalf = CursorBox / 2;

  const tChannelSettings& settings = AnalysisState.Settings;
  SubBorder = settings.MapColorBorders;
  SubBackground = AnalysisState.Plot.BackgroundColor;
  SubColorAccel = settings.MapColorAccelerate;
  // Keeps the track visible: a line in the background's colour changes to 0, or to 15 when the
  // background is itself 0.
  if (SubColorAccel == SubBackground) SubColorAccel = SubBackground == 0 ? 15 : 0;
  SubColorBrake = settings.MapColorBraking;
  // Braking must differ from the background and from the accelerating colour as it stands after
  // the change above, so the order of these two tests matters.
  if (SubColorBrake == SubBackground || SubColorBrake == SubColorAccel) SubColorBrake = 1;

  // Both start as zeros. A map without points then has no spread and takes the branch for a single
  // spot.
  std::vector<double> minimum(static_cast<std::size_t>(VectorLast + 1), 0.0), maximum(minimum);
  const bool hasPoints = VectorAllocated && Map_Points >= 0;
  if (hasPoints) {
    MapData.GetMinimumValues(minimum);
    MapData.GetMaximumValues(maximum);
  }
  const double xMin = minimum[map_channel::X], xMax = maximum[map_channel::X];
  const double yMin = minimum[map_channel::Y], yMax = maximum[map_channel::Y];
  tChannels v{};
  // If the requested point can't be read, the sub-map keeps its former centre.
  if (PointChannels(request.Point, v)) {
    SubCenterX = v[map_channel::X];
    SubCenterY = v[map_channel::Y];
  }
  // Scale and colours may have changed, so the next ShowMapPoint must repaint the sub-map even if
  // the cursor would still fit in it.
  SubRedraw = true;
  MapLeft = request.Map.left;
  MapTop = request.Map.top;
  MapRight = request.Map.right;
  MapBottom = request.Map.bottom;
  SubLeft = request.SubMap.left;
  SubTop = request.SubMap.top;
  SubRight = request.SubMap.right;
  SubBottom = request.SubMap.bottom;

  HighlightFirst = 0;
  HighlightLast = Map_Points;
  // Two negative distances mean that no stretch is chosen, and the whole track counts as
  // highlighted. With one negative, both are still looked up, and an end that isn't found falls
  // back to that end of the map.
  if (HasDistance && !(request.StartDistance < 0.0 && request.EndDistance < 0.0)) {
    const std::int32_t first = MapData.LocateVectorPoint(false, request.StartDistance);
    const std::int32_t last = MapData.LocateVectorPoint(false, request.EndDistance);
    HighlightFirst = first >= 0 ? first : 0;
    HighlightLast = last >= 0 ? last : Map_Points;
  }

  MapWidth = std::abs(MapRight - MapLeft);
  MapHeight = std::abs(MapBottom - MapTop);
  const double xSpan = xMax - xMin, ySpan = yMax - yMin;
  constexpr double kNoSpread = 0.001;
  if (xSpan > kNoSpread || ySpan > kNoSpread) {
    // Equal scales; a straight track (no spread one way) is centred across its line.
    if (xSpan * MapHeight > ySpan * MapWidth) {  // a wide track fills the width
      XvalueMax = xMax + 0.1 * xSpan;
      XvalueMin = xMin - 0.1 * xSpan;
      const double middle = (yMax + yMin) / 2.0;
      // 0.6 to each side makes the y window 1.2 times xSpan, the same as the x window with its two
      // margins of a tenth. One scale therefore serves both directions.
      YvalueMax = middle + 0.6 * xSpan;
      YvalueMin = middle - 0.6 * xSpan;
      MapScale = MapWidth / (XvalueMax - XvalueMin);
      MapOffsetX = 0;
      // Centres the square window and may be negative. For spans of 1000 and 300 in a box of 400
      // by 300, the scale is 1/3, the window is 400 pixels high and the offset is -50, which puts
      // the track's middle on row 150.
      MapOffsetY = (MapHeight - RoundPixel((YvalueMax - YvalueMin) * MapScale)) / 2;
    } else {  // a tall one fills the height
      YvalueMax = yMax + 0.1 * ySpan;
      YvalueMin = yMin - 0.1 * ySpan;
      const double middle = (xMax + xMin) / 2.0;
      XvalueMax = middle + 0.6 * ySpan;
      XvalueMin = middle - 0.6 * ySpan;
      MapScale = MapHeight / (YvalueMax - YvalueMin);
      MapOffsetX = (MapWidth - RoundPixel((XvalueMax - XvalueMin) * MapScale)) / 2;
      MapOffsetY = 0;
    }
  } else {
    // One spot (a single point, or none): a small square window around it, in the middle
    // of the box. A paint is no place for a message; the trace keeps the note.
    if (hasPoints) Trace("OOP_Maps  DisplayMap  no variation in data of " + MapFileName);
    const double xMiddle = (xMax + xMin) / 2.0, yMiddle = (yMax + yMin) / 2.0;
    XvalueMin = xMiddle - 0.1;
    XvalueMax = xMiddle + 0.1;
    YvalueMin = yMiddle - 0.1;
    YvalueMax = yMiddle + 0.1;
    // The smaller side sets the scale so that the square fits: a box of 400 by 300 gives 1500, a
    // side of 300 and offsets of 50 and 0.
    MapScale = std::min(MapWidth, MapHeight) / 0.2;
    const int side = RoundPixel(0.2 * MapScale);
    MapOffsetX = (MapWidth - side) / 2;
    MapOffsetY = (MapHeight - side) / 2;
  }
  SubWidth = std::abs(SubRight - SubLeft);
  SubHeight = std::abs(SubBottom - SubTop);
  // Depends on MapScale, so it must follow all three branches above.
  SubScale = 5.0 * MapScale;

  DrawMapTrack(paintBox, request.FillBackground);
}

// Draws in the box's own coordinates with the scale that DisplayMap has just set. Without
// fillBackground, the border and track go over what is already there.
void TDrawMap::DrawMapTrack(Canvas& paintBox, bool fillBackground) {
  if (fillBackground) {
    paintBox.brush.color = ColorOfNumber(ViewPlots.BackgroundColor);
    paintBox.brush.style = platform::BrushStyle::Solid;
    paintBox.FillRect({0, 0, MapWidth, MapHeight});
  }
  paintBox.pen.color = ColorOfNumber(AnalysisState.Settings.MapColorBorders);
  paintBox.pen.width = 1;
  paintBox.MoveTo(0, 0);
  paintBox.LineTo(MapWidth - 1, 0);
  paintBox.LineTo(MapWidth - 1, MapHeight - 1);
  paintBox.LineTo(0, MapHeight - 1);
  paintBox.LineTo(0, 0);

  if (WideRangePen) paintBox.pen.width = 3;
  tChannels previous{}, v{};
  for (std::int32_t i = 0; i <= Map_Points; ++i) {
    if (!PointChannels(i, v)) break;
    // A segment takes its colour from where the car was at its start.
    const tChannels& from = i == 0 ? v : previous;
    const bool wide = std::fabs(from[map_channel::LateralG]) > 0.3;
    // A LongG of 0 or more counts as braking, below 0 as accelerating. Lateral values beyond 0.3
    // either way replace the chosen colour with maroon or green.
    if (from[map_channel::LongG] >= 0.0)
      paintBox.pen.color = wide ? kMaroon : ColorOfNumber(AnalysisState.Settings.MapColorBraking);
    else
      paintBox.pen.color = wide ? kGreen : ColorOfNumber(AnalysisState.Settings.MapColorAccelerate);
    if (WideRangePen) paintBox.pen.width = i >= HighlightFirst && i <= HighlightLast ? 3 : 1;
    const CanvasPoint p = MapPixel(v[map_channel::X], v[map_channel::Y]);
    if (i == 0) {
      DrawDirectionArrow(paintBox, p.x, p.y, MapWidth, MapHeight);
      // Needed after the flag, whose strokes leave the drawing position elsewhere; the first
      // segment must start at the track's first point.
      paintBox.MoveTo(p.x, p.y);
    } else {
      paintBox.LineTo(p.x, p.y);
    }
    previous = v;
  }
  paintBox.pen.width = 1;
}

// Draws a pole from the given point along MapAngle with a square flag on its outer half. At angle
// 0 and height 240, the pole runs 20 pixels down and the flag stands 10 pixels to its right. The
// caller's pen is put back at the end.
void TDrawMap::DrawDirectionArrow(Canvas& canvas, int x, int y, int width, int height) const {
  const platform::Pen kept = canvas.pen;
  if (WideRangePen) canvas.pen.width = 1;
  canvas.pen.color = platform::colors::Black;
  const int length = height / 12;
  const double s = std::sin(MapAngle * kDegrees), c = std::cos(MapAngle * kDegrees);
  const int x1 = x + RoundPixel(length * s), y1 = y + RoundPixel(length * c);
  const int xm = (x + x1) / 2, ym = (y + y1) / 2;
  const int xa = x1 + RoundPixel(length * c / 2), ya = y1 - RoundPixel(length * s / 2);
  const int xb = xm + RoundPixel(length * c / 2), yb = ym - RoundPixel(length * s / 2);
  auto within = [](int value, int limit) { return value >= 0 && value <= limit; };
  // If the foot, the tip or the flag's outer corner lies outside the box, nothing is drawn, rather
  // than part of a flag.
  if (within(x, width) && within(x1, width) && within(xa, width) && within(y, height) && within(y1, height) &&
      within(ya, height)) {
    canvas.MoveTo(x, y);
    canvas.LineTo(x1, y1);
    canvas.MoveTo(xa, ya);
    canvas.LineTo(xb, yb);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(xa, ya);
    canvas.MoveTo(xm, ym);
    canvas.LineTo(xb, yb);
  }
  canvas.pen = kept;
}

// Puts the cursor on the map and, if a second canvas is given, on the sub-map, which is repainted
// around the point when needed. An old cross is not removed here: call EraseMapCursor first, while
// the stored corners still belong to it.
void TDrawMap::ShowMapPoint(Canvas& mapBox, Canvas* subMapBox, std::int32_t point, bool drawCross) {
  tChannels v{};
  if (!PointChannels(point, v)) {
    MapCursorShown = false;
    return;
  }
  const double x = v[map_channel::X], y = v[map_channel::Y], heading = v[map_channel::Angle];

  const CanvasPoint mapPixel = MapPixel(x, y);
  const CanvasPoint corner{mapPixel.x - CursorHalf, mapPixel.y - CursorHalf};
  // Kept so that EraseMapCursor can draw the same cross over exactly the same pixels.
  MapCursorX = corner.x;
  MapCursorY = corner.y;
  if (BoxFits(corner, CursorBox, MapWidth, MapHeight)) {
    if (drawCross) {
      DrawCross(mapBox, corner, CursorBox);
      MapCursorShown = true;
    } else {
      // This mark is drawn with the plain pen, and drawing it twice doesn't remove it, so it isn't
      // recorded as a shown cursor.
      DrawAcrossMark(mapBox, corner, CursorHalf, heading);
    }
  } else {
    MapCursorShown = false;
  }
  mapBox.pen.width = 1;

  if (!subMapBox) {
    SubCursorShown = false;
    return;
  }
  Canvas& sub = *subMapBox;
  const CanvasPoint subPixel = SubMapPixel(x, y);
  // The picture is kept while the cursor box fits wholly inside, the point belongs to the stretch
  // drawn last time and DisplayMap hasn't asked for a repaint. The range test matters where
  // another part of the track passes close by.
  const bool stillShown = BoxFits({subPixel.x - CursorHalf, subPixel.y - CursorHalf}, CursorBox, SubWidth, SubHeight) &&
                          point >= SubFirst && point <= SubLast && !SubRedraw;
  if (!stillShown) {
    SubRedraw = false;
    sub.brush.color = ColorOfNumber(SubBackground);
    sub.brush.style = platform::BrushStyle::Solid;
    sub.pen.color = ColorOfNumber(SubBorder);
    sub.pen.width = 1;
    sub.Rectangle({0, 0, SubWidth, SubHeight});
    if (!DistanceXAxis) {
      sub.TextOut(4, 4, "Distance value");
      sub.TextOut(4, 14, "does not exist");
      sub.TextOut(4, SubHeight - 22, "Cursor will not");
      sub.TextOut(4, SubHeight - 12, "move properly.");
    }
    // The new centre must be set before the next SubMapPixel call, since the whole stretch is
    // placed relative to it.
    SubCenterX = x;
    SubCenterY = y;
    auto inside = [&](CanvasPoint p) { return Inside(p, 0, 0, SubWidth, SubHeight); };
    auto widthAt = [&](std::int32_t i) { return i >= HighlightFirst && i <= HighlightLast ? 3 : 1; };
    const CanvasPoint start = SubMapPixel(x, y);
    tChannels w{};

    // Forward: each point coloured by its own accelerations.
    sub.MoveTo(start.x, start.y);
    SubLast = point;
    for (std::int32_t i = point + 1; i <= Map_Points && PointChannels(i, w); ++i) {
      // The limit here is 0.5, against 0.3 on the whole map, so a moderate bend can be coloured
      // differently in the two views.
      const bool hard = std::fabs(w[map_channel::LateralG]) > 0.5;
      if (w[map_channel::LongG] >= 0.0)
        sub.pen.color = hard ? kMaroon : ColorOfNumber(SubColorBrake);
      else
        sub.pen.color = hard ? kGreen : ColorOfNumber(SubColorAccel);
      sub.pen.width = WideRangePen ? widthAt(i) : 1;
      const CanvasPoint p = SubMapPixel(w[map_channel::X], w[map_channel::Y]);
      sub.LineTo(p.x, p.y);
      SubLast = i;
      // Tested after the line is drawn, so the track runs on to the border instead of stopping at
      // the last visible point. SubLast therefore includes the first point outside.
      if (!inside(p)) break;
    }
    // The forward run reached the end of the map. The flag is drawn there if that last point is in
    // view.
    if (SubLast == Map_Points && PointChannels(SubLast, w)) {
      const CanvasPoint p = SubMapPixel(w[map_channel::X], w[map_channel::Y]);
      if (inside(p)) DrawDirectionArrow(sub, p.x, p.y, SubWidth, SubHeight);
    }

    // Backward: coloured by braking or accelerating alone.
    sub.MoveTo(start.x, start.y);
    SubFirst = point;
    for (std::int32_t i = point - 1; i >= 0 && PointChannels(i, w); --i) {
      sub.pen.color = ColorOfNumber(w[map_channel::LongG] >= 0.0 ? SubColorBrake : SubColorAccel);
      sub.pen.width = WideRangePen ? widthAt(i) : 1;
      const CanvasPoint p = SubMapPixel(w[map_channel::X], w[map_channel::Y]);
      sub.LineTo(p.x, p.y);
      SubFirst = i;
      if (!inside(p)) break;
    }
    // The same for the start of the map, when the backward run got as far as point 0.
    if (SubFirst == 0 && PointChannels(0, w)) {
      const CanvasPoint p = SubMapPixel(w[map_channel::X], w[map_channel::Y]);
      if (inside(p)) DrawDirectionArrow(sub, p.x, p.y, SubWidth, SubHeight);
    }
    sub.pen.width = 1;
  }

  // Converted again because a repaint moves the centre: after one, the point lies in the middle of
  // the box, otherwise where it was found above.
  const CanvasPoint centre = SubMapPixel(x, y);
  const CanvasPoint subCorner{centre.x - CursorHalf, centre.y - CursorHalf};
  SubCursorX = subCorner.x;
  SubCursorY = subCorner.y;
  if (BoxFits(subCorner, CursorBox, SubWidth, SubHeight)) {
    if (drawCross) {
      DrawCross(sub, subCorner, CursorBox);
      SubCursorShown = true;
    } else {
      DrawAcrossMark(sub, subCorner, CursorHalf, heading);
    }
  } else {
    SubCursorShown = false;
  }
  sub.pen.width = 1;
}

// Removes the crosses by inverting the same pixels again. The shown flags stay set, so a second
// call in a row would bring the crosses back; each call has to be paired with one drawing.
void TDrawMap::EraseMapCursor(Canvas& mapBox, Canvas* subMapBox) const {
  if (MapCursorShown) DrawCross(mapBox, {MapCursorX, MapCursorY}, CursorBox);
  if (SubCursorShown && subMapBox) DrawCross(*subMapBox, {SubCursorX, SubCursorY}, CursorBox);
  mapBox.pen.width = 1;
  if (subMapBox) subMapBox->pen.width = 1;
}

void TDrawMap::ShowMapDistance(Canvas& mapBox, Canvas* subMapBox, double distance, bool drawCross) {
  if (!HasDistance) {
    platform::ShowMessage(
        platform::Lines({"The Map does not have valid a Distance variable.", "OOP_Maps  ShowMapDistance"}));
    // Without distances there is nothing to look up, so the cursor goes to the first point after
    // the message.
    ShowMapPoint(mapBox, subMapBox, 0, drawCross);
    return;
  }
  std::int32_t point = MapData.LocateVectorPoint(false, distance);
  // No point was found. A distance before the first point goes to the first, one past the last
  // goes to the last: on a map from 5 to 2400, 3 gives point 0 and 2500 gives Map_Points. A
  // negative distance doesn't count as before the start.
  if (point < 0) {
    tChannels first{}, last{};
    if (distance >= 0.0 && PointChannels(0, first) && first[map_channel::Distance] >= distance) point = 0;
    if (PointChannels(Map_Points, last) && last[map_channel::Distance] <= distance) point = Map_Points;
  }
  // If still no point fits, nothing is drawn and the stored cursor state stays as it was.
  if (point >= 0) ShowMapPoint(mapBox, subMapBox, point, drawCross);
}

bool TDrawMap::GetNearestMapPoint(int x, int y, std::int32_t& point, double& distance) const {
  // x and y belong to the window that holds both boxes. Outside the map box the sub-map gets its
  // turn, so callers need a single call for either.
  if (!Inside({x, y}, MapLeft, MapTop, MapRight, MapBottom)) return GetNearestSubMapPoint(x, y, point, distance);
  tChannels v{};
  // -1 means that no point has been seen yet. If that holds to the end, the result is false and
  // point and distance are untouched.
  long long best = -1;
  for (std::int32_t i = 0; i <= Map_Points && PointChannels(i, v); ++i) {
    const CanvasPoint p = MapPixel(v[map_channel::X], v[map_channel::Y]);
    // MapPixel counts from the box's corner, so MapLeft and MapTop are added to compare with the
    // mouse position.
    const long long dx = p.x + MapLeft - x, dy = p.y + MapTop - y;
    const long long squared = dx * dx + dy * dy;
    if (best < 0 || squared < best) {  // an equal distance keeps the earlier point
      best = squared;
      point = i;
      distance = v[map_channel::Distance];
    }
  }
  return best >= 0;
}

bool TDrawMap::GetNearestSubMapPoint(int x, int y, std::int32_t& point, double& distance) const {
  if (!Inside({x, y}, SubLeft, SubTop, SubRight, SubBottom)) return false;
  tChannels v{};
  long long best = -1;
  // Searches the stretch that ShowMapPoint last drew, so a click can't pick a part of the track
  // that isn't on the sub-map.
  for (std::int32_t i = std::max(0, SubFirst); i <= std::min(SubLast, Map_Points) && PointChannels(i, v); ++i) {
    const CanvasPoint p = SubMapPixel(v[map_channel::X], v[map_channel::Y]);
    // The runs can end on a point just outside the box, and such a point must not be picked.
    if (!Inside(p, 0, 0, SubWidth, SubHeight)) continue;
    const long long dx = p.x - (x - SubLeft), dy = p.y - (y - SubTop);
    const long long squared = dx * dx + dy * dy;
    if (best < 0 || squared < best) {
      best = squared;
      point = i;
      distance = v[map_channel::Distance];
    }
  }
  return best >= 0;
}

namespace {

// Where the track enters a rectangle of pixels and where it leaves it again.
template <class PixelOf>
bool TrackRange(const TDrawMap& map, int x1, int y1, int x2, int y2, PixelOf pixelOf, double& startDistance,
                double& endDistance) {
  // The corners may come in any order, as a mouse drag can go in any direction. Only the first
  // visit to the rectangle counts, and a track that is still inside at its last point gives false.
  const int left = std::min(x1, x2), right = std::max(x1, x2), top = std::min(y1, y2), bottom = std::max(y1, y2);
  bool entered = false;
  double start = 0.0;
  tChannels v{};
  for (std::int32_t i = 0; i <= map.Map_Points && map.PointChannels(i, v); ++i) {
    // Points are tested, not the lines between them, so a small rectangle lying between two
    // neighbouring points finds nothing.
    const bool inside = Inside(pixelOf(v[map_channel::X], v[map_channel::Y]), left, top, right, bottom);
    if (!entered && inside) {
      entered = true;
      start = v[map_channel::Distance];
    } else if (entered && !inside) {
      startDistance = start;
      // The end is the first point outside, not the last inside. With points at 0, 10, 20 and 30,
      // of which 10 and 20 are inside, the range is 10 to 30.
      endDistance = v[map_channel::Distance];
      return true;
    }
  }
  return false;  // the distances stay as they were
}

}  // namespace

bool TDrawMap::GetMapRange(int x1, int y1, int x2, int y2, double& startDistance, double& endDistance) const {
  // The rectangle is in the map box's own pixels, unlike the window coordinates that
  // GetNearestMapPoint takes.
  return TrackRange(*this, x1, y1, x2, y2, [this](double x, double y) { return MapPixel(x, y); }, startDistance,
                    endDistance);
}

bool TDrawMap::GetSubMapRange(int x1, int y1, int x2, int y2, double& startDistance, double& endDistance) const {
  // Uses the current sub-map centre and scale, and walks the map from point 0, not just from
  // SubFirst to SubLast.
  return TrackRange(*this, x1, y1, x2, y2, [this](double x, double y) { return SubMapPixel(x, y); }, startDistance,
                    endDistance);
}
