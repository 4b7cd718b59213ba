#pragma once
// The wheel values of one corner from its hub centre H, hub extension K and tire contact
// N (camber, toe, toe span, track, tire diameter, radius and rollout), and H and K built
// again from typed wheel values. Works on its own copies of the three points; the file is
// never written. Each of the computation's messages is said once while its cause lasts.

#include <string>

#include "analyses/front/said_once.h"
#include "core/point3d.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

struct tHubWheelValues {
  double Camber = 0.0, Toe = 0.0, ToeSpan = 0.0, Track = 0.0;
  double Diameter = 0.0, Radius = 0.0, Rollout = 0.0;
};

class tHubCentre {
public:
  t3Dpoint H, K, N;
  double Radius = 0.0;
  double Camber = 0.0, Toe = 0.0;  // degrees
  double TireWidth = 0.0;
  double ToeSpanLength = 0.0;  // the length over which a toe angle is a span
  bool Metric = false;
  bool Left = false;

  // The chosen side's points 10, 11, 12 (or 110, 111, 112) as stored, its tire width,
  // and the wheel values computed from them.
  void LoadSide(const TSuspensionGeometryRecord& record, bool left, bool useNewSteer);
  // Radius, camber and toe from H, K and N. With useNewSteer the toe is taken over the
  // plan-view spread of H-K; where that spread is nil the toe is not defined (-99).
  void ComputeFromPoints(bool useNewSteer);
  // H and K again from the wheel values, the contact on the ground under N.
  void Rebuild(bool useNewSteer);

  // The typed wheel values; each rebuilds H and K. A span over a toe-span length of 0 or
  // less, and sizes of 0 or less, are refused (false, nothing changed).
  bool SetToeSpan(double span, bool useNewSteer);
  // The track puts N at half of it on the same side of the centre line.
  void SetTrack(double track, bool useNewSteer);
  bool SetRadius(double radius, bool useNewSteer);

  tHubWheelValues Values() const;

  // The tire at N in four views, titled with the file name, with camber and toe written
  // beside the magnified view.
  void Draw(const std::string& fileName, platform::Canvas& canvas) const;

private:
  tSaidOnce planMessage_, contactMessage_, extendMessage_;
};
