#pragma once
// The total bump steer drawn from its last results: the corner in a view that turns
// (static and moved, with the loci and their local centres), the bump-toe curves over
// the lower-arm angle, one of three plots of the correlation panel, and the steering
// wheel turned by the steering input. The views never compute and never say anything:
// the plot's custom limits are checked where they are set (BumpToeLimitsUsable).

#include "analyses/steering/bump_steer.h"
#include "core/graph_data_record.h"
#include "platform/canvas.h"

struct tBumpSteerViewSettings {
  double Elevation = 0.0, Rotation = 0.0;  // degrees
  bool Plan = false, ShowLocus = false, ShowText = false;
  double Multiple = 100.0;
  bool Sweep = false, Rack = false;  // the correlation panel's plot
  TGraphDataRecord Graph;
};

void DrawVehicle(const tBumpSteer& b, const tBumpSteerViewSettings& s, platform::Canvas& canvas);
// The bump-toe plot; autoscaled, it writes the limits it took into the settings.
void DrawBumpToe(const tBumpSteer& b, tBumpSteerViewSettings& s, platform::Canvas& canvas);
// The ride angles, the steer sweep or the rack heights, by the Sweep and Rack flags.
void DrawCorrelPanel(const tBumpSteer& b, const tBumpSteerViewSettings& s, platform::Canvas& canvas);
void DrawHandWheel(const tBumpSteer& b, platform::Canvas& canvas);

// Whether custom Y limits of the graph settings are far enough apart to draw with.
bool BumpToeLimitsUsable(const TGraphDataRecord& graph);
// The lines of the bump-toe legend (the two level-rack curves only with an incline).
int BumpToeLegendLines(const tBumpSteer& b);
