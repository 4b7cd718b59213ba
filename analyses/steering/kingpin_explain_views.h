#pragma once
// The kingpin explanation drawn: a plan, a rear and a side view of the corner on the
// adjusted axis with the steered tire, the static and steered hub centre, extension and
// locked-wheel point and their feet on the axis; with debug on, each view writes the
// values it explains. Drawn on any canvas at 100 per cent.

#include "analyses/steering/kingpin_explain.h"
#include "platform/canvas.h"

namespace steering {

enum class tExplainView { Plan, Rear, Side };

void DrawKingpinExplanation(const tKingpinExplanation& x, tExplainView view, bool debug, bool metric,
                            platform::Canvas& canvas);

}  // namespace steering
