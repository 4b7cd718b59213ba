#pragma once
// The steering tie rod of one side drawn: the front view alone, or with the plan and side
// views and a magnified view, of the tire, the arms, the tie rod with its line on to the
// instant centre's lateral place, and the arms' lines to the instant centre. Drawn on
// any canvas at the drawing scale in per cent (Multiple).

#include "analyses/steering/tie_rod_analysis.h"
#include "platform/canvas.h"

void DrawTierodView(const tTieRodAnalysis& analysis, bool threeView, double multiple, platform::Canvas& canvas);
