#pragma once
// The Graph menu's commands on the data graphs: how many are shown, the X-axis marker
// of all six, the settings of one graph in the graph data dialog, and the zoom of one
// graph to a single very wide graph (a right or middle click) and back. Each command
// changes the data-graph state in MainWindowState, then lays the window out again and
// redraws through the hooks. A zoom keeps what it changed until the next unzoom.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// What a zoom put aside: the number of graphs, their variables and their width.
struct tGraphZoomState {
  bool Saved = false;
  std::int32_t GraphCount = 0, WidthMode = 0;
  std::array<std::int32_t, 6> Variables{-1, -1, -1, -1, -1, -1};

  void Reset() { *this = tGraphZoomState{}; }
};
extern tGraphZoomState GraphZoom;

// Graph > "Graph 1 variable" ... "Graph &6 variables": n graphs once the special
// displays are given up; "&No graphs": none, and spot editing ends with them.
void ShowDataGraphs(int n, tMainWindowHooks& hooks);
void HideDataGraphs(tMainWindowHooks& hooks);

// Graph > "Data &marker ..." > "&Set and show marker" and its View twin: graph 1's marker
// value asked for, then every graph marks that value (a cancel changes nothing);
// "&No marker": none marks.
void SetDataMarker(tMainWindowHooks& hooks);
void ClearDataMarker(tMainWindowHooks& hooks);

// The graph data dialog on graph n's settings (1 to 6); true when they were accepted.
bool EditDataGraphSettings(int n);
// Graph > "Graph #n dialog": the dialog, then the graphs drawn with the new settings.
void GraphDialog(int n, tMainWindowHooks& hooks);

enum class tGraphButton { Left, Other };
// A mouse button released over graph n: the left button opens its dialog, another
// zooms it, or unzooms while the graphs are very wide. Nothing for a graph not shown.
void DataGraphMouseUp(int n, tGraphButton button, tMainWindowHooks& hooks);
// Graph n alone, very wide; the graphs as they were.
void ZoomDataGraph(int n, tMainWindowHooks& hooks);
void UnzoomDataGraphs(tMainWindowHooks& hooks);

// Graph > "Save Text or &CSV file" and "Curve &Fit" work on the memo screen's lines:
// true when there are at least two, else the refusal is said.
bool MemoHoldsEnoughToSave(const std::vector<std::string>& lines);
bool MemoHoldsEnoughToFit(const std::vector<std::string>& lines);
