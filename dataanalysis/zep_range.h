#pragma once
// The cursor and the viewed range of the analysis window over the feature file's points,
// the explicit horizontal range in the units of the X variable, and the mapping of the
// range and the cursor into every attached file so that all show the same stretch of
// points, time or distance. Moves never leave 0 to MaxPoint nor the explicit limits; a
// zoom near an end is cut at that end. Each operation changes state only; the window
// redraws after it.

#include <cstdint>

// ---- cursor steps: each keeps the cursor within the range ----
void CursorAdvanceOne();
void CursorRetreatOne();
// By the range's width divided by `divisor` (100, 20 or 4), at least one point.
void CursorAdvance(std::int32_t divisor);
void CursorRetreat(std::int32_t divisor);
void CursorAdvanceToEnd();
void CursorMoveToMiddle();
void CursorRetreatToBegin();
// The first point of the range where the feature variable is largest (smallest) in the
// feature file; nothing without a feature variable the feature file has.
void CursorToFeatureMax();
void CursorToFeatureMin();

// ---- range moves: in the explicit range's units while it is on, else in points ----
void RangeAdvanceHalfView();
void RangeRetreatHalfView();
void RangeAdvanceFullView();
void RangeRetreatFullView();
// A view 1/factor as wide (2, 4 or 8) about the cursor.
void RangeZoom(std::int32_t factor);
void RangeWidenView();  // twice as wide about the cursor
// The whole file; an explicit range returns to the X variable's whole value range.
void RangeFull();
// The range between the two range markers; equal markers are said and change nothing.
void RangeFromMarkers();

// ---- mapping ----
// Cuts the range to the feature file's points; a range that lies wholly outside them
// becomes the whole file, so that the range never ends before it starts.
void ClampRangeToFeatureFile();
// Keeps cursor and range in the feature file and maps the range into every file: by
// time or distance at the same time or distance, otherwise at the same points; other
// files show all their points while the whole feature file is in view. With the whole
// view graphed by a distance that does not always increase, asks whether its value
// range is to be the explicit range.
void SetRangeForAllFiles();
// The point of file `file` that matches point `point` of the feature file, clipped to
// that file's points.
std::int32_t MatchPoint(std::int32_t file, std::int32_t point);
// How far file `file`'s curves lie along the horizontal axis: the user's adjustment of
// the file, and while a lap of the feature file is shown by points or time, the lap's
// start for a file without laps of its own (the map's lap), which so runs along the lap.
double FileXOffset(std::int32_t file);
// The time by which such a file follows the lap shown: the lap's start; 0 for the others.
double LapTimeShift(std::int32_t file);
// The distance graphed by increases over the view's points: over the whole feature file,
// or over the lap shown (a logged run's distance starts again at each line).
bool DistanceIncreasesInView();
// The feature file's point nearest a distance: searched over the whole file, or within
// the lap shown when the distance starts again at each line (-1 for a distance the lap
// does not reach).
std::int32_t NearestDistancePoint(double distance);
// The cursor of every file and of the compare file.
void SyncFileCursors();

// ---- the explicit horizontal range ----
// On, over the whole value range of the variable graphed by.
void InitExplicitRange();
// Offers the value range of the variable graphed by as the explicit range when that
// variable does not always increase in the feature file (quiet: taken without asking).
void MakeExplicitXaxis(bool quiet);
// Graphed by the distance: when it does not always increase in the feature file, asks
// once per window whether to go on without saying so again. The commands that choose
// the axis ask it, never the drawing.
void CheckBaseIncreasing();
// True when the drawing may take the distance range from the points: the distance always
// increases, or the user chose to go on.
bool BaseRangeUsable();

// The value of the horizontal axis at a point of the feature file: the point, its time,
// or the variable graphed by.
double XaxisValueAt(std::int32_t point);
