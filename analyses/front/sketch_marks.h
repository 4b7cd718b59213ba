#pragma once
// The marks the calculators' sketches share: a ring of 6 pixels radius (24 steps of 15
// degrees) round a point, and a straight line between two pixels, in the canvas's pen.

#include "platform/canvas.h"

void DrawRing(platform::Canvas& canvas, platform::CanvasPoint centre);
void DrawSegment(platform::Canvas& canvas, platform::CanvasPoint from, platform::CanvasPoint to);
