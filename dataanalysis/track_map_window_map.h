#pragma once
// The track map as the main window sees it: an adapter over TDrawMap behind the main
// window's map interface.

#include <memory>
#include <string>

#include "dataanalysis/track_map.h"
#include "mainwindow/state/open_map.h"

class tTrackMapWindowMap : public tMainWindowMap {
 public:
  // Takes a map that has read its file. The owner calls its Done; a copy shares the
  // channel pages and lets them go with its last reference.
  explicit tTrackMapWindowMap(const TDrawMap& map, bool owner = true) : map_(map), owner_(owner) {}
  ~tTrackMapWindowMap() override {
    if (owner_) map_.Done();
  }
  tTrackMapWindowMap(const tTrackMapWindowMap&) = delete;
  tTrackMapWindowMap& operator=(const tTrackMapWindowMap&) = delete;

  std::string GetMapFileName() const override { return map_.GetMapFileName(); }
  int GetNumberPoints() const override { return map_.GetNumberPoints(); }
  bool GetMapXY(int point, double& x, double& y) const override { return map_.GetMapXY(point, x, y); }
  bool GetSuspensionTravel(int point, tMapTravel& travel) const override;
  bool GetVehicleState(int point, int halfWindow, tMapVehicleState& state) const override;
  tZepRealDataArray& MapData() override { return map_.MapData; }
  bool AnalyzeSuspensionChannels() override { return map_.AnalyzeSuspensionChannels(); }
  void DisplayMap(platform::Canvas& mapBox, int width, int height) override;
  std::string DisplayLook() const override;
  void ShowMapPoint(platform::Canvas& mapBox, int point) override;
  int PickMapPoint(int x, int y) const override;
  void DrawSubMap(platform::Canvas& subBox, int width, int height, int point) override;
  int PickSubMapPoint(int x, int y) const override;
  std::unique_ptr<tMainWindowMap> Copy() const override;
  void DrawVehicleGBox(platform::Canvas& canvas, int width, int height, int point, const tMapCornerScales& corners,
                       double scale, bool showPrediction) override;
  void DrawAnnotatedMap(platform::Canvas& canvas, int width, int height, double startDistance,
                        double endDistance) override;
  void DrawAnimationFrame(platform::Canvas& canvas, int width, int height, double distance) override;
  void DrawChannelBars(platform::Canvas& canvas, int width, int height, int point, const tMapCornerScales& corners,
                       double scale) override;

  TDrawMap& Map() { return map_; }
  const TDrawMap& Map() const { return map_; }

 private:
  TDrawMap map_;
  bool owner_ = true;
  bool displayed_ = false;
  int subWidth_ = 0, subHeight_ = 0;  // the sub-map box, once drawn
};
