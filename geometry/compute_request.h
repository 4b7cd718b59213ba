#pragma once
// What the main window hands to a file's computation (tGeometryUnit::ComputeSuspension):
// the compute case and its switches, where the solved vehicle is drawn at the end, the
// progress bar, the open path and the open track map. Nothing here is owned: every
// pointer may be null (no bar, no path, no map, no drawing).

#include <array>

namespace platform {
class Canvas;
class ProgressSink;
}  // namespace platform
class tPathData;

// Where the solved vehicle is drawn at the end of a single computation.
struct tPaintBox {
  platform::Canvas* Canvas = nullptr;
  int Width = 0, Height = 0;
};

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

struct tComputeRequest {
  int nCompute = 1;
  bool MotionRatio = true;  // the program's motion-ratio switch (case 0 runs without it)
  bool StoreResults = true;
  bool DrawAtEnd = false;   // draw the solved vehicle on the paint box after a single position
  bool FirstLoadMessage = false;
  tPaintBox PaintBox;
  platform::ProgressSink* ProgressBar = nullptr;
  tPathData* Path = nullptr;             // the open path (case 32)
  const tTrackMapSource* Map = nullptr;  // the open track map (case 33)
};
