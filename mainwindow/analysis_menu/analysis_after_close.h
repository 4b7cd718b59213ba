#pragma once
// What follows an analysis dialog that handed a changed geometry back: the tie rod's
// recompute with its offer of the bump-steer graphs, the stable roll-centre solvers'
// report of the moved pivots, the bell-crank axis report, the plain recompute, the
// solid-axle steering's marks and the part editors' solve through the edit panel.

#include "geometry/geometry_record.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/main_window_hooks.h"

// The points of the current record that a report compares before and after: the upper
// A-arm inner pivots D and F.
struct tKeptPoints {
  tGeoPoint D, F;
};
tKeptPoints KeepPoints(const TSuspensionGeometryRecord& record);

// Runs the row's action; the accepted record is already in the current file.
void RunAfterClose(const tAnalysisRow& row, const tKeptPoints& kept, tMainWindowHooks& hooks);

// The data graphs' variables that the bump-steer view shows: toe steer right and left.
inline constexpr int kToeSteerRight = 5, kToeSteerLeft = 6;
