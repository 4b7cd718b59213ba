#pragma once
// The steering axis in the tire plane (black) and in the spinning tire (red): a plan view
// over the tire's outline at the static contact point, and a side view over the tire's
// circle. Drawn on any canvas at the drawing scale in per cent (Multiple).

#include "analyses/steering/tire_plane.h"
#include "platform/canvas.h"

namespace steering {

void DrawTirePlanePlan(const tTirePlaneResult& r, bool metric, double multiple, platform::Canvas& canvas);
void DrawTirePlaneSide(const tTirePlaneResult& r, bool metric, double multiple, platform::Canvas& canvas);

}  // namespace steering
