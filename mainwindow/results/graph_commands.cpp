/*
 * Changes the number, marker, settings and zoom of the data graphs in MainWindowState and has the
 * window show the result. A new number of graphs prepares the whole form again, whereas a marker
 * or a setting needs just the menus and the graphs redrawn. Zooming and unzooming pass through
 * SetDataGraphWidth, with GraphZoom holding the earlier arrangement in between.
 */
#include "mainwindow/results/graph_commands.h"

#include <cstddef>

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/results_services.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tGraphZoomState GraphZoom;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { GraphZoom.Reset(); });

// Graphs are numbered from 1 and stored from 0, so graph 6 is slot 5; callers check the range
// first.
std::size_t Slot(int n) { return static_cast<std::size_t>(n - 1); }

// The window laid out for the graphs shown, then drawn again.
void LayOutAndRedraw(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  hooks.PrepareForm(st.CurrentForm);
  hooks.PrepareMenus();
  if (st.TraceOn) st.TraceList.push_back("RedrawButton  GEOdisplaySuspension");
  hooks.DisplaySuspension(true);
}

bool MemoHoldsEnough(const std::vector<std::string>& lines, const char* refusal) {
  if (lines.size() >= 2) return true;
  platform::ShowMessage(refusal);
  return false;
}

}  // namespace

void ShowDataGraphs(int n, tMainWindowHooks& hooks) {
  // Refused here, the number of graphs stays as it was and nothing is redrawn.
  if (!GiveUpSpecialDisplays(hooks)) return;
  MainWindowState.CurrentDataPanels = n;
  LayOutAndRedraw(hooks);
}

void HideDataGraphs(tMainWindowHooks& hooks) {
  MainWindowState.SpotEditing = false;
  MainWindowState.CurrentDataPanels = 0;
  LayOutAndRedraw(hooks);
}

void SetDataMarker(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.EditsLive) return;
  auto& graphs = st.Display.DataGraphs;
  // Graph 1 supplies the value offered, and the answer comes back in the same variable.
  double value = graphs[0].XaxisDudi;
  // Cancelled, the marker stays as it was, shown or not.
  if (!InputRealDialog("Get Data Marker value", "Current Data Marker value is " + RealToText10(value), value)) return;
  for (TGraphDataRecord& graph : graphs) {
    graph.DoXaxisDudi = true;
    graph.XaxisDudi = value;
  }
  st.Display.DataMarker1 = true;
  hooks.PrepareMenus();
  hooks.DrawDataGraphs();
}

void ClearDataMarker(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.EditsLive) return;
  for (TGraphDataRecord& graph : st.Display.DataGraphs) graph.DoXaxisDudi = false;
  st.Display.DataMarker1 = false;
  hooks.PrepareMenus();
  hooks.DrawDataGraphs();
}

bool EditDataGraphSettings(int n) {
  auto& st = MainWindowState;
  if (n < 1 || n > 6) return false;
  // The dialog works on a copy, so a cancel leaves the stored settings untouched.
  TGraphDataRecord settings = st.Display.DataGraphs[Slot(n)];
  if (!GraphDataDialog("Graph #" + std::to_string(n), st.CurrentDataPanels >= n, settings)) return false;
  st.Display.DataGraphs[Slot(n)] = settings;
  return true;
}

void GraphDialog(int n, tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  // The dialog comes last in the test, so it opens only for a graph that is shown, and a cancel
  // skips the redraw.
  if (!st.EditsLive || st.CurrentDataPanels < n || !EditDataGraphSettings(n)) return;
  hooks.PrepareMenus();
  hooks.DrawDataGraphs();
}

void DataGraphMouseUp(int n, tGraphButton button, tMainWindowHooks& hooks) {
  const auto& st = MainWindowState;
  if (n < 1 || n > 6 || st.CurrentDataPanels < n) return;
  if (button == tGraphButton::Left) {
    if (!EditDataGraphSettings(n)) return;
    hooks.PrepareMenus();
    hooks.DrawDataGraphs();
  } else if (st.Display.DataGraphWidthMode == 2) {
    // Width mode 2 is what a zoom sets, so a second such click undoes the first.
    UnzoomDataGraphs(hooks);
  } else {
    ZoomDataGraph(n, hooks);
  }
}

void ZoomDataGraph(int n, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (n < 1 || n > 6) return;
  // The number, width and variables are put aside before the lines below overwrite them.
  GraphZoom.Saved = true;
  GraphZoom.GraphCount = st.CurrentDataPanels;
  GraphZoom.WidthMode = st.Display.DataGraphWidthMode;
  GraphZoom.Variables = st.DataGraphVariables;
  // The choosers show the variables when the window is laid out again.
  st.CurrentDataPanels = 1;
  // A single graph draws from slot 0, so zooming graph 4 copies the variable of slot 3 there.
  st.DataGraphVariables[0] = st.DataGraphVariables[Slot(n)];
  SetDataGraphWidth(2, hooks);
}

void UnzoomDataGraphs(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // Very wide graphs that no zoom made go back to narrow ones, as they are.
  int width = 0;
  if (GraphZoom.Saved) {
    st.CurrentDataPanels = GraphZoom.GraphCount;
    st.DataGraphVariables = GraphZoom.Variables;
    width = GraphZoom.WidthMode;
    // Cleared so that a further unzoom does not bring the same arrangement back over later
    // choices.
    GraphZoom.Saved = false;
  }
  SetDataGraphWidth(width, hooks);
}

bool MemoHoldsEnoughToSave(const std::vector<std::string>& lines) {
  return MemoHoldsEnough(lines, "Need more lines in the Package memo to save a Text or CSV file");
}

bool MemoHoldsEnoughToFit(const std::vector<std::string>& lines) {
  return MemoHoldsEnough(lines, "Need more lines in the Package memo to do Curve Fit");
}
