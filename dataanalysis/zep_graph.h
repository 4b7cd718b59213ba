#pragma once
// The analysis window's plot, drawn whole on a canvas from the analysis state: the frames
// of the plot boxes, the title, the horizontal scale, the sieve caption, every placed
// variable of every shown file in its band with its vertical axis and the divider strip
// under the band (lap strips and turns when graphed by points, time or distance), the
// lap marks, the bookmarks and the list area; and the track map with its sub-map. A
// drawing shows no box: what it has to say goes to the trace, and it asks nothing (the
// commands that choose the horizontal axis ask what the drawing needs to know).

#include <cstdint>

#include "core/data_array.h"
#include "platform/canvas.h"

// Redraws everything; nothing until the window is ready and the plot records exist.
// Ends by keeping the plot as the current plot-settings text.
void DrawGraph(platform::Canvas& canvas);

// The horizontal axis's value range for the drawing: the range's points, their times, the
// distance at the range's ends or the value range of the variable graphed by (the
// explicit range instead while it is on). AxisVar is what the curves are drawn against.
void SetXaxisValueRange(std::int32_t& axisVar, std::int32_t& sieveCopy);

// What file `file` is asked to draw of variable `var` in its band: limits, colour, width,
// sieve, the file's points of the range. False for a variable that is not placed or that
// the file lacks.
bool PlotRequest(std::int32_t file, std::int32_t var, tZepPlotRequest& request);
// Prepares the file to draw the variable by that request (nothing when there is none).
void SetupVariablePlot(std::int32_t file, std::int32_t var, platform::Canvas& canvas);
void DrawVariableCurve(std::int32_t file, std::int32_t var, platform::Canvas& canvas);
// The band's vertical axis in the file's colour, its grid, marker label and divider; only
// the first variable drawn in a band (or in an overlapping band) gets them.
void DrawVariableAxis(std::int32_t file, std::int32_t var, platform::Canvas& canvas);
// The name of the band that got the axis, with its channel's unit ("Speed (MPH)"), in the
// file's colour inside the band's top left corner; drawn over the curves.
void DrawVariableName(std::int32_t file, std::int32_t var, platform::Canvas& canvas);
// The variable in every shown file that has it, with its axis in file 1's colour.
void DrawVariable(std::int32_t var, platform::Canvas& canvas);
// Draws file 1's curve of the variable again in white over the range, to remove it.
void EraseVariableCurve(std::int32_t file, std::int32_t var, platform::Canvas& canvas);
// Forgets the user's caption of the horizontal axis when the axis changes to `var`.
void ClearXaxisDescription(std::int32_t var);

// The strip under the band of `location` (or across the plot with swapped axes).
void DrawDivider(std::int32_t viewPlot, std::int32_t location, std::int32_t divisor, bool fifth, bool swap,
                 platform::Canvas& canvas);
// One lap's part of a strip, labelled with the lap and its time where there is room; a lap
// time that is not positive is said and draws nothing.
void DrawDividerLapTime(std::int32_t lap, int x1, double lapTime, int x2, int y1, int y2, platform::Canvas& canvas);
// A dash-dot line at every lap mark of the feature file in view, with the lap's number.
void DrawLapMarks(platform::Canvas& canvas);
// A dash-dot-dot line at the top speed of each gear, at its height in the band of the speed
// channel, labelled "MPH=" and the speed; nothing unless gears are attached and the speed
// channel is placed. The feature variable's plot is set up again afterwards.
void DrawGearSpeedLines(platform::Canvas& canvas);

// The attached map over the viewed range in the map box and the sub-map around the
// cursor in the sub-map box (canvases of their boxes' sizes).
void DrawMaps(platform::Canvas& mapCanvas, platform::Canvas& subCanvas);
