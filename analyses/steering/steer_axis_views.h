#pragma once
// The steering-axis picture of one side: plan (top left), front (bottom left) and side
// (bottom right) views at one scale, two four-times magnified views of the contact
// patch (top right, beside the results), the members, the steering axis and its ground
// point, the tire, the tie-rod force arrows, the Ackermann line and the locked-wheel
// paths; and over it the steered wheel of the last steer solve with its changes against
// the estimates. Drawn on any canvas; nothing here changes the analysis.

#include "analyses/steering/steer_axis_analysis.h"
#include "platform/canvas.h"

struct tSteerViewFlags {
  bool RightSide = true;
  bool TierodOn = false;    // the force triangle and arrows, and their ratios
  bool AckermanOn = false;  // the Ackermann line and its values
};

// Where the views stand in a box W x H: the quadrants' dividers, the origin and scale of
// the three views, the magnified panels and the ground's row in the lower views.
struct tSteerView {
  bool Right = true;
  int W = 0, H = 0, cx = 0, cy = 0;
  t3Dpoint Origin, MagOrigin;
  double s = 1.0, s4 = 4.0;  // pixels per length unit
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0, xa = 0, xb = 0, ya = 0;
  int Horizon = 0;
  int TextHeight = 13;
};

// The view values of a side in a box W x H.
tSteerView SteerViewOf(const tSteerAxisAnalysis& analysis, bool right, int W, int H);

// A 3-D segment in the plan, front and side quadrants, and in the two magnified panels.
// Neither clips: a line beyond its quadrant runs into the next.
void DrawSteerLine(const tSteerView& view, platform::Canvas& canvas, const t3Dpoint& P1, const t3Dpoint& P2);
void DrawSteerLineMagnified(const tSteerView& view, platform::Canvas& canvas, const t3Dpoint& P1, const t3Dpoint& P2);

// The static picture of the side the flags choose; returns its view values, which the
// steered wheel is drawn over.
tSteerView DrawSteerViews(const tSteerAxisAnalysis& analysis, platform::Canvas& canvas, const tSteerViewFlags& flags);

// The wheel of the last steer solve over the picture of the view's side (nothing when the
// solve was of the other side): its outline and lines, and its values against the
// estimates; a solve that did not converge shows its values as -99 and no wheel.
void DrawSteeredWheel(const tSteerAxisAnalysis& analysis, const tSteerView& view, platform::Canvas& canvas);
