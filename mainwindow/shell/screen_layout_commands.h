#pragma once
// The View menu's screen layouts and switches, the Graph menu's scale switches and the
// Utility menu's looks into the running program. Each command changes the state it
// names, lays the window out again where the panels change, prepares the menus and
// redraws; the window only runs them (and shows the scale dialog the Graph items ask for).

#include <string>
#include <vector>

#include "mainwindow/state/form_controls.h"
#include "mainwindow/state/main_window_hooks.h"

// The layout codes of the main paint box (the plot boxes of the views follow them).
namespace screen_layout {
inline constexpr int kFullView = 13;
inline constexpr int kThreeDAbove = 111;
inline constexpr int kThreeDBelow = 112;
inline constexpr int kThreeDViews = 113;
inline constexpr int kPerspective = 114;
inline constexpr int kTwoViews = 121;
}  // namespace screen_layout

// The layout code now in force.
int ScreenLayout();
// View > Screen Layout > a layout: the two-views layout also puts the rear values of
// the keyboard panel in use.
void ChooseScreenLayout(int layout, tMainWindowHooks& hooks);
// View > Screen Layout > "&Sub-displays", "Front and Rear together" and "Spot &Editing".
void ToggleSubDisplays(tMainWindowHooks& hooks);
void ToggleFrontRearTogether(tMainWindowHooks& hooks);
// Spot editing turned on with no data graph shows three.
void ToggleSpotEditing(tMainWindowHooks& hooks);
// View > "&Mouse control" > "&Mouse control" and "use &Limits".
void ToggleMouseControl(tMainWindowHooks& hooks);
void ToggleMouseLimits(tMainWindowHooks& hooks);

// View > Screen Layout > "&Data", "Data &2", "Data 3": n data graphs beside the views,
// once the special displays are given up; "&No data": none.
void ShowDataPanels(int n, tMainWindowHooks& hooks);
void HideDataPanels(tMainWindowHooks& hooks);

// Asked before data graphs take the place of the special displays: true when there are
// none or the user gives them up (they are then switched off and the window laid out
// again); false when the user keeps them, and nothing changes.
bool AskCancelSpecialDisplays(tMainWindowHooks& hooks);

// Graph > "Set graph scale ..." > "Graph n" (1 to 6): the graph's scale mode becomes its
// bitwise complement, so a graph on its own scale (2) alternates with -3, and the other
// modes with their complements. True when the graph is now drawn between a minimum and
// maximum the user must be asked for.
bool ToggleGraphScale(int n);
// The caption of the scale dialog of graph n.
std::string GraphScaleCaption(int n);
// The scale the user accepted for graph n; then the data graphs are drawn again.
void SetGraphScale(int n, double minimum, double maximum);
void RedrawDataGraphs(tMainWindowHooks& hooks);

// Utility > "Real estate": three messages about where the panels are and the state of
// the screen and of the computation. The bounds are those of the visible controls.
std::vector<std::string> RealEstateMessages(tFormControls& controls);
