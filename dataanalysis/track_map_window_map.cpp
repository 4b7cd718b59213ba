#include "dataanalysis/track_map_window_map.h"

#include <algorithm>

namespace {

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
  request.SubMap = request.Map;
  map_.DisplayMap(mapBox, request);
  displayed_ = true;
  cursorShown_ = false;
}

void tTrackMapWindowMap::ShowMapPoint(platform::Canvas& mapBox, int point) {
  if (!displayed_) return;
  // Our canvases keep no inverting pen, so the old cross goes with a fresh track.
  if (cursorShown_) map_.DrawMapTrack(mapBox, true);
  map_.ShowMapPoint(mapBox, nullptr, point, true);
  cursorShown_ = map_.MapCursorShown;
}

int tTrackMapWindowMap::PickMapPoint(int x, int y) const {
  if (!displayed_) return -1;
  std::int32_t point = -1;
  double distance = 0.0;
  return map_.GetNearestMapPoint(x, y, point, distance) ? point : -1;
}

std::unique_ptr<tMainWindowMap> tTrackMapWindowMap::Copy() const {
  // The copy shares the channel pages; releasing either leaves the other's points.
  auto copy = std::make_unique<tTrackMapWindowMap>(map_, false);
  copy->displayed_ = displayed_;
  copy->cursorShown_ = cursorShown_;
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
  map_.SetAnimationArea(0, 0, Corner(width), Corner(height), 0);
  map_.DrawAnimationFrame(canvas, distance);
}

void tTrackMapWindowMap::DrawChannelBars(platform::Canvas& canvas, int width, int height, int point,
                                         const tMapCornerScales& corners, double scale) {
  map_.DrawChannelBars(point, width, corners, scale, height, canvas);
}
