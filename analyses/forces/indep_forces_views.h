#pragma once
// The independent corner in plan, rear and side view: both tires, the arms and tie rod
// with their lines to the instant centres, the instant axis, the closest gap between the
// axis and the tie rod, and the centre of gravity; or, as a geometric estimate, the
// kingpin axis with its closest lines and a lever sketch of the steering arm. One scale
// serves the three views; it is chosen from the rear view's size, and the chosen side's
// points are kept inside the boxes. Every pixel is range-checked.

#include "analyses/forces/indep_forces.h"
#include "platform/canvas.h"

struct tIndepTires {
  double RightDiameter = 0, RightRim = 0, RightTrack = 0;  // loaded
  double LeftDiameter = 0, LeftRim = 0, LeftTrack = 0;     // unloaded
  t3Dpoint RightContact, LeftContact;
};
tIndepTires ReadIndepTires(const TSuspensionGeometryRecord& g);

struct tIndepDrawing {
  const tIndepPoints& Points;
  const tIndepGeometry& Geometry;
  const tTieRodShare& Share;  // the closest points of the "2d Geo" rule
  const tIndepTires& Tires;
  bool RightSide = true;
  bool GeoEstimate = false;
  int ScalePercent = 100;
};

void DrawIndepViews(const tIndepDrawing& d, platform::Canvas& plan, platform::Canvas& rear, platform::Canvas& side);
