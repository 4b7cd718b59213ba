// The main window's View > "Screen &Layout ..." and "&Mouse control" items, the Graph
// menu's scale switches and the Utility items that look into the running program. The
// work is in mainwindow/shell/screen_layout_commands.h; here the items are joined and the
// scale dialog is shown.

#include <array>
#include <utility>

#include "core/program_options.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/results/forms/graph_scale_form.h"
#include "mainwindow/shell/screen_layout_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

// Joins the View menu's screen and mouse items, the Graph menu's scale switches and the debug
// items to their commands, and runs the dialogs that some of them need. Items that differ only by
// a code or a panel count are listed in small arrays, and the number is copied into each command.
// Setting a graph's scale goes through ToggleGraphScale, which decides whether the dialog opens,
// and ends with the menus and graphs refreshed. Opening a file for debugging hands its name over
// in MainWindowState.CurrentFileName before loading.
void TMainForm::ConnectViewCommands() {
  namespace layout = screen_layout;
  const std::pair<const char*, int> layouts[] = {
      {"ViewScreenFull", layout::kFullView},        {"ViewScreen3dAbove", layout::kThreeDAbove},
      {"ViewScreen3dBelow", layout::kThreeDBelow},  {"ViewScreen3dLarge", layout::kThreeDViews},
      {"ViewScreenPersp", layout::kPerspective},    {"ViewScreenTwoView", layout::kTwoViews}};
  for (const auto& entry : layouts)
    ConnectCommand(entry.first, [this, code = entry.second] { ChooseScreenLayout(code, *this); });
  ConnectCommand("ViewScreenSubPlots", [this] { ToggleSubDisplays(*this); });
  ConnectCommand("ViewScreenFrontRear", [this] { ToggleFrontRearTogether(*this); });
  ConnectCommand("ViewScreenSpotEdit", [this] { ToggleSpotEditing(*this); });
  const std::pair<const char*, int> dataPanels[] = {{"ViewScreenData", 1}, {"ViewScreenData2", 2}, {"ViewScreenData3", 3}};
  for (const auto& entry : dataPanels)
    ConnectCommand(entry.first, [this, n = entry.second] { ShowDataPanels(n, *this); });
  ConnectCommand("ViewScreenDataNo", [this] { HideDataPanels(*this); });
  ConnectCommand("ViewMouseSelect", [this] { ToggleMouseControl(*this); });
  ConnectCommand("ViewMouseLimits", [this] { ToggleMouseLimits(*this); });
  for (int n = 1; n <= 6; ++n)
    ConnectCommand("GraphSetScale" + std::to_string(n) + "menu", [this, n] { GraphSetScaleClick(n); });
  ConnectCommand("ViewScreenRealEstate", &TMainForm::ViewScreenRealEstateClick);
  ConnectCommand("UtilityDebugOn", [] { ProgramOptions.DebugMode = true; });
  ConnectCommand("UtilityDebugOff", [] { ProgramOptions.DebugMode = false; });
  ConnectCommand("UtilityOpenDebugMenu", &TMainForm::UtilityOpenDebugMenuClick);
}

void TMainForm::GraphSetScaleClick(int n) {
  // A true result means limits are to be asked for; on false the dialog is skipped and only the
  // refresh below runs.
  if (ToggleGraphScale(n)) {
    // Graphs are numbered from 1 and stored from 0, so n = 1 is DataGraphs[0]; n must lie in the
    // range 1 to 6 that the menu items use.
    TGraphDataRecord& graph = MainWindowState.Display.DataGraphs[static_cast<std::size_t>(n - 1)];
    TGetGraphScaleForm form(this);
    form.CaptionText = GraphScaleCaption(n);
    // The dialog starts with the axis limits now in force, so the user can change just one of
    // them.
    form.Minimum = graph.YaxisMin;
    form.Maximum = graph.YaxisMax;
    platform::ShowModal(form);
    // Without acceptance the limits stay as they were, but the switch made by ToggleGraphScale is
    // not taken back here.
    if (form.Accepted) SetGraphScale(n, form.Minimum, form.Maximum);
  }
  // The item's check mark shows whether the graph keeps its own scale.
  PrepareMenus();
  RedrawDataGraphs(*this);
}

void TMainForm::ViewScreenRealEstateClick() {
  for (const std::string& message : RealEstateMessages(controls_)) platform::ShowMessage(message);
}

void TMainForm::UtilityOpenDebugMenuClick() {
  platform::ShowMessage(platform::Lines({"Utility: Open and Debug Geometry file",
                                         "This is a debugging function for files which",
                                         "generate errors when being read.",
                                         "If the Open is successful the file will be loaded in the normal manner."}));
  const std::string name = RunOpenDialog({"Open a 3-D Geometry file with DEBUGging",
                                          "*.GEM Geometry file (*.GEM *.gem)", MainWindowSettings.OpenSaveDir,
                                          "GEM", "", true});
  // With no file chosen, neither the current file name nor the loaded geometry is touched.
  if (name.empty()) return;
  MainWindowState.CurrentFileName = name;
  LoadGeometryFile(true, *this);
}
