#pragma once
// The drawing of the side-view swing-arm analysis on a canvas of the given size (the
// form's paint box or a printer page): for a double A-arm plan, rear and side views with
// the text rows in the fourth quadrant; for a solid axle the plan view above the side
// view. The views show the tire, the links and their side-view projections, the lines to
// the instant centre, the swing arm from the reference point, the legend of the slopes,
// the centre of gravity with the force application point and the pitch centre, the inner
// pivot lines ("Vida Vire") and the swing arm in a chosen lateral plane. Every line goes
// through the drawing object's view boxes, clipped to its quadrant. Whatever the drawing
// has to say goes to the trace: a paint shows no box.

#include "platform/canvas.h"
#include "tables/reports/svsa_analysis.h"

// Draws nothing when the analysis is not valid.
void DrawSVSAViews(const tSvsaAnalysis& analysis, platform::Canvas& canvas, int width, int height);

// The pixel of a model point in the side view of the drawing at that size, as the
// drawing maps it: where a point of the side view was drawn.
platform::CanvasPoint SvsaSidePixel(const tSvsaAnalysis& analysis, int width, int height, const t3Dpoint& point);
