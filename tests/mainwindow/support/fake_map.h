#pragma once
// A track map for the tests of the main window's map commands: its points are given
// as channel values, its data array holds them under the channel names of a real map,
// and it records where the main window asked for the cursor. An opener scope puts a
// reader of such maps behind the map commands and takes it away again.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data_array.h"
#include "mainwindow/state/open_map.h"
#include "platform/messages.h"

namespace testing_support {

struct tFakeMapPoint {
  double LeftFront = 0.0, RightFront = 0.0, LeftRear = 0.0, RightRear = 0.0, Steering = 0.0;
  double Speed = 0.0, LateralG = 0.0, LongG = 0.0;
};

class tFakeMap : public tMainWindowMap {
public:
  static constexpr std::array<const char*, 11> kChannels = {"Distance", "X",     "Y",        "LF_Trav",
                                                            "RF_Trav",  "LR_Trav", "RR_Trav", "Steering",
                                                            "Speed",    "LateralG", "Long_G"};

  explicit tFakeMap(std::vector<tFakeMapPoint> points, std::string name = "Track.MAP")
      : points_(std::move(points)), name_(std::move(name)) {
    data_.InitVector(static_cast<std::int32_t>(kChannels.size() - 1), 1000, 20, false);
    for (std::size_t c = 0; c < kChannels.size(); ++c) data_.NameVariable(static_cast<std::int32_t>(c), kChannels[c]);
    for (std::size_t i = 0; i < points_.size(); ++i) {
      const tFakeMapPoint& p = points_[i];
      const double d = static_cast<double>(i);
      const std::vector<double> row{10.0 * d, d, -d, p.LeftFront, p.RightFront, p.LeftRear, p.RightRear,
                                    p.Steering, p.Speed, p.LateralG, p.LongG};
      data_.StoreNextVector(row);
    }
  }
  ~tFakeMap() override { data_.Done2(); }

  std::string GetMapFileName() const override { return name_; }
  int GetNumberPoints() const override { return static_cast<int>(points_.size()) - 1; }
  bool GetMapXY(int point, double& x, double& y) const override {
    if (!Inside(point)) return false;
    x = point, y = -point;
    return true;
  }
  bool GetSuspensionTravel(int point, tMapTravel& travel) const override {
    if (!Inside(point)) return false;
    const tFakeMapPoint& p = points_[static_cast<std::size_t>(point)];
    travel = {p.LeftFront, p.RightFront, p.LeftRear, p.RightRear, p.Steering};
    return true;
  }
  bool GetVehicleState(int point, int /*halfWindow*/, tMapVehicleState& state) const override {
    if (!Inside(point)) return false;
    const tFakeMapPoint& p = points_[static_cast<std::size_t>(point)];
    state = {.LongG = p.LongG, .LateralG = p.LateralG, .VerticalG = 0.0, .Speed = p.Speed, .Steering = p.Steering};
    return true;
  }
  tZepRealDataArray& MapData() override { return data_; }
  bool AnalyzeSuspensionChannels() override { return false; }
  void DisplayMap(platform::Canvas& /*mapBox*/, int /*width*/, int /*height*/) override { ++displays; }
  void ShowMapPoint(platform::Canvas& /*mapBox*/, int point) override { cursor.push_back(point); }
  int PickMapPoint(int x, int /*y*/) const override { return Inside(x / 10) ? x / 10 : -1; }
  void DrawSubMap(platform::Canvas& /*subBox*/, int width, int height, int point) override {
    drawings.push_back({"SubMap", width, height, point, 0.0, 0.0, 0.0, false, {}});
  }
  // The sub-map is five times the map: a click at x picks point x / 50.
  int PickSubMapPoint(int x, int /*y*/) const override { return Inside(x / 50) ? x / 50 : -1; }
  std::unique_ptr<tMainWindowMap> Copy() const override { return std::make_unique<tFakeMap>(points_, name_); }

  // One call of a map display: which, its box, its point or distances, its corner scales.
  struct tDrawing {
    std::string Display;
    int Width = 0, Height = 0, Point = -1;
    double Start = 0.0, End = 0.0, Scale = 0.0;
    bool Prediction = false;
    tMapCornerScales Corners;
  };
  void DrawVehicleGBox(platform::Canvas& /*canvas*/, int width, int height, int point, const tMapCornerScales& corners,
                       double scale, bool showPrediction) override {
    drawings.push_back({"GBox", width, height, point, 0.0, 0.0, scale, showPrediction, corners});
  }
  void DrawAnnotatedMap(platform::Canvas& /*canvas*/, int width, int height, double startDistance,
                        double endDistance) override {
    drawings.push_back({"Activity", width, height, -1, startDistance, endDistance, 0.0, false, {}});
  }
  void DrawAnimationFrame(platform::Canvas& /*canvas*/, int width, int height, double distance) override {
    drawings.push_back({"Cockpit", width, height, -1, distance, distance, 0.0, false, {}});
  }
  void DrawChannelBars(platform::Canvas& /*canvas*/, int width, int height, int point, const tMapCornerScales& corners,
                       double scale) override {
    drawings.push_back({"Bars", width, height, point, 0.0, 0.0, scale, false, corners});
  }

  int displays = 0;
  std::vector<int> cursor;
  std::vector<tDrawing> drawings;

private:
  bool Inside(int point) const { return point >= 0 && point < static_cast<int>(points_.size()); }

  std::vector<tFakeMapPoint> points_;
  std::string name_;
  tZepRealDataArray data_;
};

// Points whose front travels rise by 0.1 a point from 0.1 (left) and 0.05 (right).
inline std::vector<tFakeMapPoint> RisingFrontTravels(int count) {
  std::vector<tFakeMapPoint> points;
  for (int i = 0; i < count; ++i) points.push_back({0.1 * (i + 1), 0.05 * (i + 1), 0.0, 0.0, 0.0});
  return points;
}

// Opens every map file as a fake map of `points` named after the file, for the life
// of the scope; unreadable names ("bad" in them) are refused with a reader's message.
class ScopedFakeMapOpener {
public:
  explicit ScopedFakeMapOpener(std::vector<tFakeMapPoint> points)
      : previous_(InstallMapOpener({[points](const std::string& name) -> std::unique_ptr<tMainWindowMap> {
          if (name.find("bad") != std::string::npos) {
            platform::ShowMessage("The map file " + name + " can not be read.");
            return nullptr;
          }
          return std::make_unique<tFakeMap>(points, name);
        }})) {}
  ~ScopedFakeMapOpener() { InstallMapOpener(std::move(previous_)); }
  ScopedFakeMapOpener(const ScopedFakeMapOpener&) = delete;
  ScopedFakeMapOpener& operator=(const ScopedFakeMapOpener&) = delete;

private:
  tMapOpener previous_;
};

}  // namespace testing_support
