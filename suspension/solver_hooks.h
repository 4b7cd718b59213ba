#pragma once
// What the solver reaches above its own layer: the solid model of the solved vehicle
// (its surface sets are prepared with the model, follow each solved position, lose their
// solid parts when the model is disposed, and are drawn at the end of a single
// computation) and the open track map of a map run. The views install the solid model;
// until they do, every step of it does nothing. A track map is handed to the run by
// its owner through tTrackMapSource.

#include <array>
#include <functional>

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

// Where and how the solved vehicle is drawn at the end of a single computation.
struct tSolidModelDrawing {
  bool ShowValues = true;
  bool ClearBox = true;
  int FileNumber = 1;
  bool Primary = true;
  int Width = 0, Height = 0;
  platform::Canvas* Canvas = nullptr;
};

struct tSolidModelHooks {
  std::function<void(TSuspensionGeometryRecord&)> PrepareSurfaceSets;  // with the model
  std::function<void(TSuspensionGeometryRecord&)> FollowPosition;      // after each solved position
  std::function<void(TSuspensionGeometryRecord&)> ReleaseSolids;       // when the model is disposed
  std::function<void(TSuspensionGeometryRecord&, const tSolidModelDrawing&)> Show3dGeometry;
};

// Installs the hooks and returns those they replace (all empty at start).
tSolidModelHooks InstallSolidModelHooks(tSolidModelHooks hooks);
const tSolidModelHooks& SolidModelHooks();

// The map channels of one point of a track map: the four suspension travels and the steering.
struct tMapTravel {
  double LF = 0.0, RF = 0.0, LR = 0.0, RR = 0.0, Steering = 0.0;
};

// The map settings that turn travels into a position. Corners in the order LF, RF, LR, RR.
struct tMapRunSettings {
  int SuspensionEnd = 0;  // 0 front, 1 rear, 2 front and rear (the rear travels are used)
  std::array<double, 4> Adjust{}, Multiple{1.0, 1.0, 1.0, 1.0};
  double SteeringAdjust = 0.0, SteeringMultiple = 1.0;
  bool UseSteering = false;
};

// An open track map as a run reads it.
class tTrackMapSource {
public:
  virtual ~tTrackMapSource() = default;
  virtual int GetNumberPoints() const = 0;
  // False when point i has no travels.
  virtual bool GetSuspensionTravel(int i, tMapTravel& travel) const = 0;
  virtual tMapRunSettings Settings() const = 0;
};
