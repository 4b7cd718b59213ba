/*
 * Carries out the layout, data panel and graph scale commands by changing MainWindowState or
 * DisplayOptions first and calling the hooks afterwards. The hooks receive no new value except the
 * form number, so the state has to be set before they run. Commands that alter the picture end in
 * GEOdisplaySuspension, while those for data graphs use DrawDataGraphs. Special displays and data
 * panels compete for room, and AskCancelSpecialDisplays settles that before ShowDataPanels changes
 * the panel count.
 */
#include "mainwindow/shell/screen_layout_commands.h"

#include <cstddef>

#include "core/program_options.h"
#include "geometry/display_options.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

std::string N(int value) { return std::to_string(value); }

// What every screen-layout command ends with: the menus, then the picture drawn anew
// (the trace code of the last redraw stays, it names the last command that set one).
void FinishLayoutCommand(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  hooks.PrepareMenus();
  if (st.TraceOn) st.TraceList.push_back("RedrawButton  GEOdisplaySuspension");
  GEOdisplaySuspension(true, hooks);
}

// Graph numbers start at 1 and the array at 0. A number outside 1 to 6 gives null, which callers
// must test.
TGraphDataRecord* DataGraph(int n) {
  if (n < 1 || n > 6) return nullptr;
  return &MainWindowState.Display.DataGraphs[static_cast<std::size_t>(n - 1)];
}

}  // namespace

int ScreenLayout() { return DisplayOptions.GeoDisplayOptions.Layout; }

void ChooseScreenLayout(int layout, tMainWindowHooks& hooks) {
  // Set before the redraw at the end, so the picture and the menus are prepared with the rear
  // already active. Other layouts leave RearActive as it was.
  if (layout == screen_layout::kTwoViews) MainWindowState.RearActive = true;
  DisplayOptions.GeoDisplayOptions.Layout = layout;
  FinishLayoutCommand(hooks);
}

void ToggleSubDisplays(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.SpecialDisplaysOn = !st.SpecialDisplaysOn;
  hooks.PrepareForm(st.CurrentForm);
  FinishLayoutCommand(hooks);
}

void ToggleFrontRearTogether(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.FrontRearTogether = !st.FrontRearTogether;
  // Only the picture changes: no trace line.
  hooks.PrepareMenus();
  GEOdisplaySuspension(true, hooks);
}

void ToggleSpotEditing(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.SpotEditing = !st.SpotEditing;
  // A count already chosen is kept. Turning spot editing off again does not take the three panels
  // away.
  if (st.SpotEditing && st.CurrentDataPanels < 1) st.CurrentDataPanels = 3;
  hooks.PrepareForm(st.CurrentForm);
  FinishLayoutCommand(hooks);
}

void ToggleMouseControl(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.MouseControlOn = !st.MouseControlOn;
  hooks.PrepareMenus();
  hooks.PrepareForm(st.CurrentForm);
}

void ToggleMouseLimits(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.MouseUseLimits = !st.MouseUseLimits;
  hooks.PrepareMenus();
  hooks.PrepareForm(st.CurrentForm);
}

void ShowDataPanels(int n, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  platform::ShowMessage("Please see the Graph menu for more options");
  // A refusal leaves here before the panel count is touched, so the form, menus and graphs stay as
  // they are. The hint about the Graph menu has been shown by then either way.
  if (!AskCancelSpecialDisplays(hooks)) return;
  st.CurrentDataPanels = n;
  hooks.PrepareForm(st.CurrentForm);
  hooks.PrepareMenus();
  hooks.FillDataVariableCombos();
  hooks.DrawDataGraphs();
}

void HideDataPanels(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // No question is needed here, because giving up data panels cannot conflict with the special
  // displays.
  st.CurrentDataPanels = 0;
  hooks.PrepareForm(st.CurrentForm);
  hooks.PrepareMenus();
}

bool AskCancelSpecialDisplays(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.SpecialDisplaysOn) return true;
  if (!platform::AskYesNo(platform::Lines(
          {"The Data Display conflicts with the Special Displays", "Do you want to CANCEL the Special Displays?"})))
    return false;
  st.SpecialDisplaysOn = false;
  // The stored redraw state of the special display is reset together with the switch, so nothing
  // of the cancelled display remains in it.
  st.Redraw.SpecialDisplay = {};
  hooks.PrepareForm(st.CurrentForm);
  return true;
}

bool ToggleGraphScale(int n) {
  TGraphDataRecord* graph = DataGraph(n);
  if (!graph) return false;
  // The complement of n is -n - 1, so a second call restores the mode: 1 becomes -2 and then 1
  // again. Only the step from -3 to 2 returns true and leads to the question for a scale.
  graph->YaxisScaleMode = ~graph->YaxisScaleMode;
  return graph->YaxisScaleMode == 2;
}

std::string GraphScaleCaption(int n) { return "Get Scale for #" + N(n) + " graph"; }

// Stores the limits without drawing; they show once RedrawDataGraphs is called. A graph number
// outside the range is ignored.
void SetGraphScale(int n, double minimum, double maximum) {
  if (TGraphDataRecord* graph = DataGraph(n)) {
    graph->YaxisMin = minimum;
    graph->YaxisMax = maximum;
  }
}

void RedrawDataGraphs(tMainWindowHooks& hooks) { hooks.DrawDataGraphs(); }

std::vector<std::string> RealEstateMessages(tFormControls& controls) {
  const auto& st = MainWindowState;
  const auto edges = [&controls](const char* name) {
    const tBounds b = controls.Bounds(name);
    return std::string(name) + " Top " + N(b.Top) + "  Bottom " + N(b.Bottom());
  };
  std::string panels = edges("PaintBox1") + platform::kLineBreak;
  // PaintBox2 is listed only while visible, so the first message has one line fewer when it is
  // hidden.
  if (controls.Visible("PaintBox2")) panels += edges("PaintBox2") + platform::kLineBreak;
  panels += edges("DataPanel") + platform::kLineBreak + "View3dpanel   " + N(controls.Bounds("View3dPanel").Top);
  return {panels,
          platform::Lines({"CurrentForm " + N(st.CurrentForm), "EditNumber  " + N(st.EditNumber),
                           "EditJigMode " + N(st.EditJigMode), "CurrentDataLast " + N(st.CurrentDataLast)}),
          st.Compute.ComputeForceVectors ? "ComputeForceVectors is TRUE" : "ComputeForceVectors is false"};
}
