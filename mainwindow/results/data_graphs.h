#pragma once
// The data graphs under the views: up to six graphs, each one result variable (Y) against
// the common X variable of the sweep (ride, roll or steer), one curve per open file in
// the file's colour, over points 0 to CurrentDataLast of each file's results. Scales are
// automatic (stored into the graph's record at each draw, so that freezing keeps the
// last range) or kept; a value the solver could not compute (-99) is left out of the
// curve and the scale. The same data can be listed as text, such a value as "N/A".
// Diagnostics of a draw go to the trace list, never into a box: drawing runs on paints.

#include <string>
#include <vector>

#include "core/graph_data_record.h"
#include "mainwindow/state/main_window_hooks.h"
#include "platform/canvas.h"

struct tDataGraphsState {
  bool Permitted = true;  // the graphs may be drawn (off while a data sweep computes)
  // What the smart scaling worked out at the last draw: step, limits and grid range.
  std::vector<std::string> SmartScaleTexts = std::vector<std::string>(4);
  // The diagnostics of the last draw.
  std::vector<std::string> Diagnostics;

  void Reset() { *this = tDataGraphsState{}; }
};

extern tDataGraphsState DataGraphs;

// One graph of `yVariable` in the rectangle; kind (1, 2 or 3) only names it in diagnostics.
void DrawDataVariable(int kind, int yVariable, TGraphDataRecord& graph, int left, int top, int width, int height,
                      platform::Canvas& canvas);
// An empty graph that asks for a variable.
void DrawSelectVariable(int left, int top, int width, int height, platform::Canvas& canvas);
// Data graph n (1 to 6) filling the canvas: its variable's graph, or the "Select" box
// when it has none; nothing while the graphs may not be drawn or none is shown.
void DrawDataGraph(int n, platform::Canvas& canvas);
// The width data graph n needs, at the canvas's font, for its texts to stand whole and
// apart: the X range's ends beside its name, the Y captions and the figures at the right.
int DataGraphTextsWidth(int n, platform::Canvas& canvas);

// The names the Y-variable choosers list: elements 0 to the last of the current file's
// results, 8 characters each; empty when there is no current file with results.
std::vector<std::string> DataVariableNames();

// Graph > listings: one graph's data, or every graph's, in the package memo (screen 6).
std::vector<std::string> DataPanelLines(int yVariable);
std::vector<std::string> AllDataPanelsLines();
void ListDataPanel(int yVariable, tMainWindowHooks& hooks);
void ListAllDataPanels(tMainWindowHooks& hooks);

// The graphs' width (0 narrow, 1 wide, 2 very wide), smart scaling and frozen scale:
// each stores its setting, prepares the menus and lays the screen out again.
void SetDataGraphWidth(int width, tMainWindowHooks& hooks);
void ToggleSmartScaling(tMainWindowHooks& hooks);
void ToggleFreezeScale(tMainWindowHooks& hooks);
// Whether graph n is shown to be printed; otherwise the refusal is said.
bool DataGraphPrintable(int n);
