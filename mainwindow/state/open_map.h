#pragma once
// The track map open in the main window, as the main window sees it. The map itself (its
// file, channels, drawing and cursor) belongs to the data-analysis maps, a layer above
// the main window; they install an opener here. Until they do, the map commands have
// nothing to open and stay disabled.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "geometry/compute_request.h"  // tMapTravel: the four suspension travels and the steering of a point

namespace platform {
class Canvas;
}
struct tZepRealDataArray;

// What the map hands over of a point's vehicle state: one record that the map fills and
// the replay reads, so that the two sides never depend on an order of values.
struct tMapVehicleState {
  double LongG = 0.0, LateralG = 0.0, VerticalG = 0.0;  // accelerations in g
  double Speed = 0.0, Steering = 0.0;
};

// How the map displays turn a travel channel into a display value:
// factor x (travel - offset), per corner.
struct tMapCornerScales {
  double LFfactor = 1.0, LFoffset = 0.0, RFfactor = 1.0, RFoffset = 0.0;
  double LRfactor = 1.0, LRoffset = 0.0, RRfactor = 1.0, RRoffset = 0.0;
  friend bool operator==(const tMapCornerScales&, const tMapCornerScales&) = default;
};

class tMainWindowMap {
 public:
  virtual ~tMainWindowMap() = default;

  virtual std::string GetMapFileName() const = 0;
  // Index of the map's last point; -1 for a map without points.
  virtual int GetNumberPoints() const = 0;
  // False outside the map.
  virtual bool GetMapXY(int point, double& x, double& y) const = 0;
  virtual bool GetSuspensionTravel(int point, tMapTravel& travel) const = 0;
  // The channels of one point (halfWindow 0), or their means over that many points
  // either side; false outside the map.
  virtual bool GetVehicleState(int point, int halfWindow, tMapVehicleState& state) const = 0;
  // The map's channels, one vector per point.
  virtual tZepRealDataArray& MapData() = 0;

  // Lists the range of each travel and steering channel and returns the answer to
  // "Do you want to prepare Map Animation?".
  virtual bool AnalyzeSuspensionChannels() = 0;
  // The map display on the map box (and the sub-map box when it has one).
  virtual void DisplayMap(platform::Canvas& mapBox, int width, int height) = 0;
  // What the map display's picture depends on beyond the map and the box's size (its
  // colours, its pens): a picture drawn for the same look may be shown again.
  virtual std::string DisplayLook() const { return {}; }
  // The cursor at a map point, on the picture DisplayMap drew (or a copy of it).
  virtual void ShowMapPoint(platform::Canvas& mapBox, int point) = 0;
  // The map point nearest to a click in the map box; -1 when none is near.
  virtual int PickMapPoint(int x, int y) const = 0;
  // The sub-map: the track magnified around a point in a box of its own, and the map
  // point nearest to a click in that box (-1 when none is near).
  virtual void DrawSubMap(platform::Canvas& subBox, int width, int height, int point) = 0;
  virtual int PickSubMapPoint(int x, int y) const = 0;
  virtual std::unique_ptr<tMainWindowMap> Copy() const = 0;

  // The map displays beside the map, each drawn on a box of width x height at the
  // canvas origin: the G box of a point (the flying carpet), the driver activity map of
  // the stretch between two distances, the driver's view at a distance and the channel
  // bars of a point. A point or distance outside the map draws nothing more than the box.
  virtual void DrawVehicleGBox(platform::Canvas& canvas, int width, int height, int point,
                               const tMapCornerScales& corners, double scale, bool showPrediction) = 0;
  virtual void DrawAnnotatedMap(platform::Canvas& canvas, int width, int height, double startDistance,
                                double endDistance) = 0;
  virtual void DrawAnimationFrame(platform::Canvas& canvas, int width, int height, double distance) = 0;
  virtual void DrawChannelBars(platform::Canvas& canvas, int width, int height, int point,
                               const tMapCornerScales& corners, double scale) = 0;
};

struct tMapOpener {
  // Reads a .map file; nullptr, with the reason said once, when it cannot.
  std::function<std::unique_ptr<tMainWindowMap>(const std::string& fileName)> Open;
};

// Installs the opener and returns the one it replaces.
tMapOpener InstallMapOpener(tMapOpener opener);
bool MapOpenerInstalled();
std::unique_ptr<tMainWindowMap> OpenMapFile(const std::string& fileName);
