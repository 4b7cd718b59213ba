#pragma once
// What the solver reaches above its own layer: the solid model of the solved vehicle
// (its surface sets are prepared with the model, follow each solved position, lose their
// solid parts when the model is disposed, and are drawn at the end of a single
// computation). The views install the solid model; until they do, every step of it
// does nothing. A track map is handed to the run by its owner (geometry/compute_request.h).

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
  int FilesInPicture = 1;  // the files the picture draws, each on its own pass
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
