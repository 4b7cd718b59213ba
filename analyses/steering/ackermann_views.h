#pragma once
// The Ackermann analysis drawn: the plan view of the four wheels with each front
// wheel's steering linkage, axle line, Jeantaud construction, turn centre and turn
// radius; and the close-up of one steering arm with its enhanced Jeantaud construction.
// Each draws on any canvas at the drawing scale in per cent (Multiple).

#include "analyses/steering/ackermann_analysis.h"
#include "platform/canvas.h"

void DrawAckermannPlanView(const tAckermannAnalysis& analysis, double multiple, platform::Canvas& canvas);
void DrawJeantaudBox(const tAckermannAnalysis& analysis, bool right, double multiple, platform::Canvas& canvas);
