#pragma once
// The A-arm as it lies in its jig, drawn in a plan view on any canvas: its pivots with
// their bushings, the ball joint, the legs, the auxiliary points and the distances
// between its points; the upper arm also with the shims and slugs that move its chassis
// mounts. The drawings read the plot record only and draw on the given canvas, ending
// with a thin solid black pen.

#include "core/point3d.h"
#include "jigs/jig_plot_records.h"
#include "platform/canvas.h"

// How an arm is drawn: a left arm's title and the plan view's reversal across, the plan
// view flipped vertically when the X axis is reversed, the zoom (100 fitted).
struct tAarmView {
  bool Left = false;
  bool SwapX = false;
  double ScalePercent = 100.0;
};

// Arm 0 the lower arm (points A, B, C), 1 the upper arm (D, E, F); any other number is
// titled as unknown and its points are drawn unnamed.
void DrawAArm(const tJigAarmPlotRecord& record, const tAarmView& view, int arm, int Width, int Height,
              platform::Canvas& canvas);
inline void DrawAArmLower(const tJigAarmPlotRecord& record, const tAarmView& view, int Width, int Height,
                          platform::Canvas& canvas) {
  DrawAArm(record, view, 0, Width, Height, canvas);
}

// The chassis mounts of an upper arm on its jig: the mounts and clamps in jig
// coordinates, the front mount's lateral move h, the rear mount's lateral move g and the
// front mount's fore-aft move f.
struct tUpperArmMounts {
  t3Dpoint FrontMount, RearMount, FrontClamp, RearClamp;
  double MoveH = 0.0, MoveG = 0.0, MoveF = 0.0;
};
// The mounts as the jig views place them: the clamps at 0.6 of the front and rear pivots,
// the mounts 2 beside them in Y, and the moves of the arm's front and rear pivots when
// asked (a left arm and the steering links show none).
tUpperArmMounts UpperArmMounts(const tJigAarmPlotRecord& record, bool withMoves);

// Mode is 1 from every view: the arm from the record, the mounts from the parameters; a
// jig narrower than 1 in X says so with the mode.
void DrawAArmUpper(const tJigAarmPlotRecord& record, const tUpperArmMounts& mounts, const tAarmView& view,
                   int mode, int Width, int Height, platform::Canvas& canvas);
