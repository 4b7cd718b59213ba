#pragma once
// The live axle in plan, rear and side view: both tires, the lower links, the lateral
// locator (or the upper links) and the third link, the lines to the instant centres, and
// markers at the centre of gravity, the centres, the roll centre and where the force
// acts. One scale serves the three views, chosen from the rear view's size; with SAE
// units the rows (and the side view's columns) run the other way. Every pixel is
// range-checked.

#include "analyses/forces/live_axle_forces.h"
#include "platform/canvas.h"

struct tLiveAxleDrawing {
  const tLiveAxleGeometry& Geometry;
  t3Dpoint ForceLocalePoint;
  bool SAEUnits = false;
  int ScalePercent = 100;
  double RightDiameter = 0, RightRim = 0, RightTrack = 0;  // loaded
  double LeftDiameter = 0, LeftRim = 0;                    // unloaded
};
tLiveAxleDrawing LiveAxleDrawingOf(const TSuspensionGeometryRecord& g, const tLiveAxleGeometry& geometry);

void DrawLiveAxleViews(const tLiveAxleDrawing& d, platform::Canvas& plan, platform::Canvas& rear,
                       platform::Canvas& side);
