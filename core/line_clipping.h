#pragma once
// Clipping of a pixel segment to a box [0, Width] x [0, Height] (box-relative pixels,
// both edges inside). Pure integer-pixel geometry shared by every view line; the
// crossings are rounded half to even like every other pixel of the views.

#include "platform/canvas.h"

// The value of q at coordinate a on the segment (p1, q1)-(p2, q2), by linear
// interpolation; between tells whether a lies between p1 and p2 (inclusive). A segment
// with p1 = p2 gives -99 and false.
double EdgeCrossing(double a, double p1, double q1, double p2, double q2, bool& between);

// The visible part of the segment from `from` to `to` in the box; false when nothing is
// visible. An end inside stays where it is; an end outside moves to the edge crossing
// toward it; both outside, the part runs between the first two crossings in the order
// left, right, top, bottom (a line through a corner may give a part of zero length).
bool ClipLineToBox(platform::CanvasPoint from, platform::CanvasPoint to, int Width, int Height,
                   platform::CanvasPoint& clippedFrom, platform::CanvasPoint& clippedTo);

// Which edges the one-edge rule of a view line may cut itself.
enum class tEdgeRule { AllEdges, SideEdgesOnly };

// A segment with one end inside the box and the other beyond exactly one edge (its
// other coordinate within the box's range): the outside end moves to that edge along the
// segment's slope, held to about twelve significant digits. False, with nothing
// changed, for any other segment or an edge the rule does not cover.
bool ClipAtOneEdge(platform::CanvasPoint& from, platform::CanvasPoint& to, int Width, int Height, tEdgeRule rule);

// Whether the segment from `from` to `to` passes through the pixel rectangle (left and top
// inside, right and bottom outside): an end inside it, or a crossing of it.
bool SegmentMeetsRect(platform::CanvasPoint from, platform::CanvasPoint to, const platform::CanvasRect& rect);
