#pragma once
// The setup form's picture: one canvas in four quadrants, the plan view (top left), the
// rear view (bottom left) and the side view (bottom right) of the side's original arms and
// steering link with the setup deltas as arrows and, once solved, the solved arms and the
// tire over them; top right the in-plane dimensions of each A-arm. It reads the session
// and asks the solve for ball-joint arcs; it changes nothing else.

#include <string>

#include "platform/canvas.h"

class tSetupSession;

// Length units per pixel for a canvas of W x H; stores the ratios in the session's plot box.
double SetupPlotScale(tSetupSession& session, int width, int height);
void DrawSetupPlots(tSetupSession& session, platform::Canvas& canvas);
// The text of Help > "Show scale".
std::string SetupScaleText(const tSetupSession& session);
