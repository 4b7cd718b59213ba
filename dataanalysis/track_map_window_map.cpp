/*
 * Adapts the TDrawMap held in map_ to the main window's map interface, supplying boxes, corners
 * and colours for its drawing calls. DisplayMap has to run first: until it sets displayed_,
 * ShowMapPoint and DrawSubMap draw nothing and both pick methods return -1. DrawSubMap records its
 * box size in subWidth_ and subHeight_, which the next DisplayMap uses and PickSubMapPoint needs.
 * The vehicle, annotated, animation and bar methods do not check displayed_.
 */
#include "dataanalysis/track_map_window_map.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"

namespace {

// Takes what is drawn and keeps nothing: the sub-map box is drawn on its own.
class tNoCanvas : public platform::Canvas {
public:
  void Polyline(std::span<const platform::CanvasPoint>) override {}
  void Polygon(std::span<const platform::CanvasPoint>) override {}
  void Rectangle(const platform::CanvasRect&) override {}
  void FillRect(const platform::CanvasRect&) override {}
  void FrameRect(const platform::CanvasRect&) override {}
  void Ellipse(const platform::CanvasRect&) override {}
  void Arc(const platform::CanvasRect&, platform::CanvasPoint, platform::CanvasPoint) override {}
  void TextOut(int, int, const std::string&) override {}
  // Measurements come back as 0, so drawing code run against this canvas must not divide by them.
  int TextWidth(const std::string&) override { return 0; }
  int TextHeight(const std::string&) override { return 0; }
  platform::Color Pixel(int, int) override { return {}; }
  void SetPixel(int, int, platform::Color) override {}
  void FloodFill(int, int) override {}
  int Width() const override { return 0; }
  int Height() const override { return 0; }

protected:
  void DrawLine(platform::CanvasPoint, platform::CanvasPoint) override {}
};

// The animation area takes 16-bit corners.
std::uint16_t Corner(int value) { return static_cast<std::uint16_t>(std::clamp(value, 0, 65535)); }

}  // namespace

bool tTrackMapWindowMap::GetSuspensionTravel(int point, tMapTravel& travel) const {
  return map_.GetSuspensionTravel(point, travel.LF, travel.LR, travel.RF, travel.RR,
                                  travel.Steering);
}

bool tTrackMapWindowMap::GetVehicleState(int point, int halfWindow, tMapVehicleState& state) const {
  return map_.GetVehicleState(point, halfWindow, state.LongG, state.LateralG, state.VerticalG, state.Speed,
                              state.Steering);
}

void tTrackMapWindowMap::DisplayMap(platform::Canvas& mapBox, int width, int height) {
  tMapDisplayRequest request;
  request.Map = {0, 0, width, height};
  // Until DrawSubMap has recorded a size, the sub-map is laid out with the main map's box.
  request.SubMap = subWidth_ > 0 ? platform::CanvasRect{0, 0, subWidth_, subHeight_} : request.Map;
  map_.DisplayMap(mapBox, request);
  displayed_ = true;
}

std::string tTrackMapWindowMap::DisplayLook() const {
  // The colours and the pen the track is drawn with.
  const tChannelSettings& s = AnalysisState.Settings;
  // Equal strings mean the same colours and pen. A further setting that affects the track's look
  // must be added here to show up as a difference.
  return std::to_string(s.MapColorAccelerate) + " " + std::to_string(s.MapColorBraking) + " " +
         std::to_string(s.MapColorBorders) + " " + std::to_string(AnalysisState.Plot.BackgroundColor) + " " +
         std::to_string(ViewPlots.BackgroundColor) + " " + (map_.WideRangePen ? "wide" : "thin");
}

void tTrackMapWindowMap::ShowMapPoint(platform::Canvas& mapBox, int point) {
  if (!displayed_) return;
  // Every paint of the map box starts from the track without a cross.
  map_.ShowMapPoint(mapBox, nullptr, point, true);
}

int tTrackMapWindowMap::PickMapPoint(int x, int y) const {
  if (!displayed_) return -1;
  std::int32_t point = -1;
  double distance = 0.0;
  return map_.GetNearestMapPoint(x, y, point, distance) ? point : -1;
}

void tTrackMapWindowMap::DrawSubMap(platform::Canvas& subBox, int width, int height, int point) {
  if (!displayed_) return;
  subWidth_ = width;
  subHeight_ = height;
  // The sub-map has a canvas of its own, so its area starts at 0,0 and its right and bottom edges
  // equal its width and height.
  map_.SubLeft = map_.SubTop = 0;
  map_.SubRight = map_.SubWidth = width;
  map_.SubBottom = map_.SubHeight = height;
  map_.SubRedraw = true;  // a paint draws the whole box
  // Only the sub-map is drawn here: the map box's cross and cursor stay as they are.
  const bool shown = map_.MapCursorShown;
  const int x = map_.MapCursorX, y = map_.MapCursorY;
  tNoCanvas mapBox;
  map_.ShowMapPoint(mapBox, &subBox, point, true);
  map_.MapCursorShown = shown;
  map_.MapCursorX = x;
  map_.MapCursorY = y;
}

int tTrackMapWindowMap::PickSubMapPoint(int x, int y) const {
  // A width of 0 means no sub-map has been drawn yet, so there is nothing to pick from.
  if (!displayed_ || subWidth_ <= 0) return -1;
  std::int32_t point = -1;
  double distance = 0.0;
  return map_.GetNearestSubMapPoint(x, y, point, distance) ? point : -1;
}

std::unique_ptr<tMainWindowMap> tTrackMapWindowMap::Copy() const {
  // The copy shares the channel pages; releasing either leaves the other's points.
  auto copy = std::make_unique<tTrackMapWindowMap>(map_, false);
  // Carrying these over lets the copy show and pick points at once, without a DisplayMap of its
  // own.
  copy->displayed_ = displayed_;
  copy->subWidth_ = subWidth_;
  copy->subHeight_ = subHeight_;
  return copy;
}

void tTrackMapWindowMap::DrawVehicleGBox(platform::Canvas& canvas, int width, int height, int point,
                                         const tMapCornerScales& corners, double scale, bool showPrediction) {
  map_.DrawVehicleGBox(canvas, 0, 0, width, height, point, corners, scale, showPrediction, {255, 0, 0},
                       platform::colors::White);
}

void tTrackMapWindowMap::DrawAnnotatedMap(platform::Canvas& canvas, int width, int height, double startDistance,
                                          double endDistance) {
  // The map's own channels give the gear and the feature.
  map_.DrawAnnotatedMap(canvas, 0, 0, width, height, startDistance, endDistance, map_.MapData,
                        map_channel::Distance, platform::colors::White);
}

void tTrackMapWindowMap::DrawAnimationFrame(platform::Canvas& canvas, int width, int height, double distance) {
  // The area is set again for each frame, so a resized canvas takes effect with the next one.
  map_.SetAnimationArea(0, 0, Corner(width), Corner(height), 0);
  map_.DrawAnimationFrame(canvas, distance);
}

void tTrackMapWindowMap::DrawChannelBars(platform::Canvas& canvas, int width, int height, int point,
                                         const tMapCornerScales& corners, double scale) {
  // The order differs from this method's own: width follows the point and height comes after the
  // scale. Both are integers, so a swap would still compile.
  map_.DrawChannelBars(point, width, corners, scale, height, canvas);
}
