#include "dataanalysis/track_map_window_map.h"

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
