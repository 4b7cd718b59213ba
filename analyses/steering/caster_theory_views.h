#pragma once
// The caster analysis drawn: a plan and a side view of the steering axis re-posed in the
// tire plane (black) and of the steered upright (red), with the paths of its hub centre
// and contact over the steer sweep, and the graph of the sweep: the un-steered caster,
// its sine and the camber rate against the steer offset. Drawn on any canvas at the
// drawing scale in per cent (Multiple).

#include "analyses/steering/caster_theory.h"
#include "platform/canvas.h"

namespace steering {

void DrawCasterPlan(const tCasterTheory& c, bool right, bool metric, double multiple, platform::Canvas& canvas);
void DrawCasterSide(const tCasterTheory& c, bool metric, double multiple, platform::Canvas& canvas);
// Draws nothing before the sweep has been made.
void DrawCasterSweep(const tCasterTheory& c, bool metric, platform::Canvas& canvas);

}  // namespace steering
