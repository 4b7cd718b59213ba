#pragma once
// The pictures of the travel-limits sweep, drawn from the sweep state (limits_travel.h):
// the corner in a turnable rear or plan view with the arms at both ends of the valid
// range, the steering hand wheel, the range plot of every swept value over the lower-arm
// angle and the regression plot of the correlation. They change nothing of the sweep's
// results; the vehicle view records where the analysed part lies on the screen.

#include "core/drawing_unit.h"
#include "platform/canvas.h"

namespace bars {

// The whole canvas; a box too small to lay a view out in, or a view scale of 0 or below,
// draws nothing.
void DrawLimitsVehicle(bool rightSide, platform::Canvas& canvas);
void DrawHandWheel(platform::Canvas& canvas);
void DrawRangePlot(platform::Canvas& canvas);
void DrawCorrel(platform::Canvas& canvas);

// The range plot's lower-angle axis for the slider's bounds: steps of 10, 20 from a span
// of 40, 30 from 70, one step beyond each bound.
tDataAxis RangePlotAngleAxis(int lowerMin, int lowerMax);

}  // namespace bars
