#pragma once
// The data panel's own controls: the X chooser (ride, roll or steer), the six Y
// choosers of the graphs, "Update" and "Width". Choosing a variable runs the data
// graphs' sweep at once, so that the graphs show it; a text that names no item changes
// nothing. Every handler does nothing while the window fills its controls (EditsLive off).

#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// The X chooser's items, in the order of the sweep kinds 0, 1 and 2.
inline const std::vector<std::string> kDataXvarItems{"Ride", "Roll", "Steer"};

// The X chooser's text: "Ride...", "Roll..." or "Stee..." sets the kind and sweeps.
void DataXvarChosen(const std::string& text, tMainWindowHooks& hooks);
// Graph n's chooser (1 to 6) shows `text` over `items`: the last item that begins with
// the text's first eight characters becomes the graph's variable and the graphs sweep.
// The index taken, or -1 when no item matched (nothing changed then).
int SelectDataVariable(int n, const std::string& text, const std::vector<std::string>& items, tMainWindowHooks& hooks);
// "Width": very wide graphs, or narrow ones when they are very wide already.
void DataWideButtonClick(tMainWindowHooks& hooks);
// "Update": the sweep run again.
void DataUpdateButtonClick(tMainWindowHooks& hooks);
