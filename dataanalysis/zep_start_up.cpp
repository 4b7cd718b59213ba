/*
 * Brings the shared analysis state from its defaults to a window that may draw.
 * StartAnalysisWindow holds WindowReady false while it builds the plot records and reads the
 * settings, and FinishAnalysisStartUp raises it last. AskWelcome needs ShowWelcome as the settings
 * left it, and ApplyStartMode replaces the axis set here, so both belong between those two steps.
 */
#include "dataanalysis/zep_start_up.h"

#include "core/trace.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/plot_settings_text.h"
#include "dataanalysis/zep_plot_control.h"
#include "dataanalysis/zep_range.h"
#include "dataanalysis/zep_settings.h"
#include "platform/messages.h"

void StartAnalysisWindow() {
  Trace("DERuvir  TMultiZep.InitializeWindow");
  tAnalysisState& st = AnalysisState;
  tAnalysisWindow& w = st.Window;
  w.WindowReady = false;
  w.FullMenu = w.MenuOption == 1 || w.MenuOption == 2;
  w.ExtraMenu = w.MenuOption == 2;
  st.Plot.GraphBy = GraphByPoints;
  st.View.DataNameWidth = 8;
  st.View.PeakResetPercent = 10.0;
  // The order matters: ReadSettings writes into the variables' records, so they must exist and be
  // reset before it, or the reset would follow the user's values.
  if (st.Files.FileCount > 0) {
    AllocatePlotControlData();
    LinkAllVariables();
    ResetPlotState(true);
    ReadSettings();
  }
  tChannelSettings& s = st.Settings;
  s.ColorByVariable = -1;
  s.ColorByValue = 0.0;
  s.ColorByHighColor = 4;
  s.ColorByLowColor = 2;
  s.ColorByOn = false;
  if (st.Files.FileCount < 1) platform::ShowMessage("DERuvir has no Attached Files in Sub-program version");
}

void AskWelcome() {
  tAnalysisWindow& w = AnalysisState.Window;
  if (!w.ShowWelcome) return;
  // Only Yes keeps the welcome; No and Cancel both turn it off, and either result is saved.
  w.ShowWelcome = platform::AskQuestion(platform::Lines({"Welcome to the Zep program",
                                                         "You can add variables to the graph by clicking (left mouse button)",
                                                         "on the variable you wish to add.",
                                                         "To cancel the Auto Locate feature, click on the Auto Locate button.",
                                                         "Continue to show this message?"}),
                                        platform::Buttons::YesNoCancel, platform::Answer::No) == platform::Answer::Yes;
  WriteWelcomeSetting();
}

void ApplyStartMode() {
  tAnalysisState& st = AnalysisState;
  const std::int32_t mode = st.Window.StartMode;
  // A negative mode leaves the axis on points.
  if (mode < 0) return;
  st.Plot.GraphBy = mode;
  st.Range.XaxisVar = mode;
  // Both axis fields are set first, since the check and the mapping work on the axis in use.
  CheckBaseIncreasing();
  SetRangeForAllFiles();
}

void FinishAnalysisStartUp() {
  tAnalysisState& st = AnalysisState;
  st.Window.WindowReady = true;
  st.Window.PaintEnabled = true;
  if (st.Files.FileCount > 0) st.PreparedPlots.DefaultPlotSettings = "Current|" + EncodePlotSettings();
}
