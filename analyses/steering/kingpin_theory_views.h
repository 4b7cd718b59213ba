#pragma once
// The kingpin analysis drawn: a rear and a side view of the corner with the analysed and
// the adjusted steering axis and the steered tire's outline at the cursor (the side view
// with the paths of the hub and locked-wheel point over the sweep and the estimate), and
// the graph of the sweep's heights against the steer angle. Drawn on any canvas at the
// drawing scale in per cent (Multiple).

#include "analyses/steering/kingpin_theory.h"
#include "platform/canvas.h"

namespace steering {

void DrawKingpinRear(const tKingpinTheory& k, bool metric, double multiple, platform::Canvas& canvas);
void DrawKingpinSide(const tKingpinTheory& k, bool metric, double multiple, platform::Canvas& canvas);
// Draws nothing before a sweep is complete.
void DrawKingpinData(const tKingpinTheory& k, bool metric, platform::Canvas& canvas);

}  // namespace steering
