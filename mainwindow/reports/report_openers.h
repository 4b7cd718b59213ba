#pragma once
// The Reports menu's items that open a dialog on the current file: the travel limits
// (double A-arm corners and struts only, its accepted record copied back without a
// recompute), the jig rotations test, the older display, the vicinity check
// (handed nothing, fitting forms left as it is) and the transform-points tool. Each runs
// the openers' common procedure (mainwindow/analysis_menu/analysis_openers.h); an item
// whose dialog is not installed stays disabled and says what it waits for. Also the two
// items that only give notice. The carpet plots open through the sorted tables'
// own hook (mainwindow/results/iteration_displays.h), which the grid runs share.

#include <span>
#include <string>
#include <string_view>

#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/main_window_hooks.h"

// The opener rows of the Reports menu, in menu order.
std::span<const tAnalysisRow> ReportOpenerRows();

// Whether the item's dialog is installed; the tip of an item that waits ("" when ready).
bool ReportOpenerReady(std::string_view item);
std::string ReportOpenerReason(std::string_view item);

// Runs the item's opener.
tOpenResult OpenReportDialog(std::string_view item, tMainWindowHooks& hooks);

// Reports > "Verify Symmetry" and "Rotate &Lower A-arm": their notices.
void ReportsVerifySymmetryClick();
void ReportsRotateLowerAarmClick();
