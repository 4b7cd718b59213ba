/*
 * Builds and maintains the table of plot records in AnalysisState.Variables, one record for each
 * master variable plus spare ones. Allocation sizes the table and fills it with defaults; linking
 * then finds each variable's element in the attached files, and the value range is read through
 * those links, so the links must be up to date first. AutoFormat in turn works from the stored
 * value range. ResetPlotState sets the choices of file, axis and look, and ends by mapping the
 * range into the files.
 */
#include "dataanalysis/zep_plot_control.h"

#include <algorithm>
#include <string>

#include "core/text_routines.h"
#include "core/trace.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/standard_channels.h"
#include "dataanalysis/zep_feature_variable.h"
#include "dataanalysis/zep_range.h"
#include "platform/messages.h"

void AllocatePlotControlData() {
  Trace("DERuvir  TMultiZep.AllocatePlotControlData");
  tAnalysisVariables& variables = AnalysisState.Variables;
  // The message does not end the call: the table is made afresh below, and the records held before
  // are lost.
  if (variables.PlotControlAllocated)
    platform::ShowMessage("DERuvir  AllocatePlotControlData  already allocated.", platform::MessageKind::Warning);
  const auto count = static_cast<std::int32_t>(variables.MasterList.size());
  // VarLast is the index of the last named variable, not a count: 12 names give 11, and an empty
  // list gives -1, so loops up to VarLast do nothing.
  variables.VarLast = count - 1;
  variables.PlotControlCapacity = std::max(count, MinimumPlotControlCapacity);
  const auto capacity = static_cast<std::size_t>(variables.PlotControlCapacity);
  variables.PlotControlData.assign(capacity, tPlotControlRecord{});
  variables.VarMinimums.assign(capacity, 0.0);
  variables.VarMaximums.assign(capacity, 0.0);
  // The flag has to be set before InitPlotControlData, which fills the records only when it finds
  // it set.
  variables.PlotControlAllocated = true;
  InitPlotControlData();
}

void InitPlotControlData() {
  tAnalysisState& st = AnalysisState;
  tAnalysisVariables& variables = st.Variables;
  if (variables.PlotControlAllocated && st.Files.FileCount > 0) {
    tZepRealDataArray& first = st.Files.DataFiles[1];
    tAnalysisRange& range = st.Range;
    range.MaxPoint = first.GetNumberPoints();
    range.RangeStart = 0;
    range.RangeFinish = range.MaxPoint;
    // The cursor starts halfway: with MaxPoint 1000 it stands at 500. PreviousCursor gets the same
    // value, so no earlier position is left over from another file.
    range.CursorPoint = (range.RangeStart + range.RangeFinish) / 2;
    range.PreviousCursor = range.CursorPoint;
    for (std::int32_t i = 0; i < variables.PlotControlCapacity; ++i) {
      // Records above VarLast are spare. They get defaults too, with an empty name, and the index
      // test keeps MasterList from being read past its end.
      const std::string name = i <= variables.VarLast ? variables.MasterList[static_cast<std::size_t>(i)] : "";
      variables.PlotControlData[static_cast<std::size_t>(i)] = DefaultPlotControlRecord(i, name);
    }
    st.Plot.Color_Option = false;
    st.Plot.FileColor = tAnalysisPlot{}.FileColor;
    st.Bands.SpecialLocationUsed = st.Bands.SpecialLayoutOn = false;
    st.Bands.SpecialLayout = 0;
    variables.HasDistanceChannel = UpperCaseText(first.GetVariableName(0)).find("DISTANCE") != std::string::npos;
  }
  // From here on the steps need neither table nor file, so old lap state does not outlive a call
  // that had nothing to fill.
  st.Laps = tAnalysisLaps{};
  IdentifyStandardChannels();
}

void ReleaseWorkArrays() {
  tAnalysisVariables& variables = AnalysisState.Variables;
  // Painting is switched off before the records are emptied. The allocated flag is cleared with
  // them, and LinkAllVariables and InitPlotControlData go by that flag.
  AnalysisState.Window.PaintEnabled = false;
  variables.PlotControlData.clear();
  variables.VarMinimums.clear();
  variables.VarMaximums.clear();
  variables.PlotControlAllocated = false;
}

void LinkVariable(std::int32_t var) {
  tPlotControlRecord* record = AnalysisState.Variables.Record(var);
  if (!record) return;
  tAnalysisFiles& files = AnalysisState.Files;
  const std::string key = VariableNameKey(record->Name);
  // The loop covers all file slots, not just the attached files, so a slot above FileCount gets -1
  // and no link to a detached file remains.
  for (std::int32_t f = 1; f <= MaxAnalysisFiles; ++f) {
    std::int32_t found = -1;
    if (f <= files.FileCount) {
      const tZepRealDataArray& file = files.DataFiles[f];
      // GetVectorLength is the index of the last element, so it is included. The search does not
      // stop at a match, which is how the last of several equal names wins.
      for (std::int32_t k = 0; k <= file.GetVectorLength(); ++k)
        if (VariableNameKey(file.GetVariableName(k)) == key) found = k;
    }
    record->FileVarIndex[f] = found;
  }
}

void LinkAllVariables() {
  tAnalysisVariables& variables = AnalysisState.Variables;
  if (!variables.PlotControlAllocated) return;
  for (std::int32_t v = 0; v <= variables.VarLast; ++v) {
    LinkVariable(v);
    // The range is read through FileVarIndex, so it can only follow LinkVariable for the same
    // variable.
    DetermineVariableMinMax(v);
  }
}

void DetermineVariableMinMax(std::int32_t var) {
  tAnalysisVariables& variables = AnalysisState.Variables;
  tPlotControlRecord* record = variables.Record(var);
  if (!record) return;
  tAnalysisFiles& files = AnalysisState.Files;
  // Two separate facts: linked says that some file has the variable, found that some file also has
  // a value for it. Only the first one missing brings the message; a variable that is linked but
  // has no values keeps its old limits silently.
  bool linked = false, found = false;
  double minimum = record->Value_Min, maximum = record->Value_Max;
  for (std::int32_t f = 1; f <= files.FileCount; ++f) {
    const std::int32_t k = record->FileVarIndex[f];
    if (k < 0) continue;
    linked = true;
    tZepRealDataArray& file = files.DataFiles[f];
    // An element that holds no value at all has no extremes to give.
    if (file.GetMinimumPoint(k) < 0) continue;
    // VarMinimums and VarMaximums are scratch arrays shared by all variables and indexed by the
    // file's element, not by var. They are enlarged here when the file has more elements than the
    // table has records, and each file overwrites them.
    const auto needed = static_cast<std::size_t>(file.GetVectorLength() + 1);
    if (variables.VarMinimums.size() < needed) {
      variables.VarMinimums.resize(needed);
      variables.VarMaximums.resize(needed);
    }
    file.GetMinimumValues(variables.VarMinimums);
    file.GetMaximumValues(variables.VarMaximums);
    const double low = variables.VarMinimums[static_cast<std::size_t>(k)];
    const double high = variables.VarMaximums[static_cast<std::size_t>(k)];
    // The first file with values replaces the old limits instead of widening them, so a range can
    // also shrink. Files with 10 to 50 and 5 to 40 give 5 to 50.
    minimum = found ? std::min(minimum, low) : low;
    maximum = found ? std::max(maximum, high) : high;
    found = true;
  }
  if (!linked) {
    platform::ShowMessage("DERuvir  bug  in DetermineVariableMinMax with nVar=" + std::to_string(var),
                          platform::MessageKind::Warning);
    return;
  }
  if (!found) return;
  record->Value_Min = minimum;
  record->Value_Max = maximum;
  if (!record->Use_Custom) {
    record->Custom_Min = minimum;
    record->Custom_Max = maximum;
  }
}

void AutoFormat(std::int32_t var) {
  tPlotControlRecord* record = AnalysisState.Variables.Record(var);
  if (!record) return;
  const double max = record->Value_Max, min = record->Value_Min;
  // The first rule that holds: wider values get fewer decimals.
  struct tRule {
    double above, below;
    std::int32_t format;
  };
  constexpr tRule kRules[] = {{9999.99, -999.99, 10}, {999.99, -99.99, 11}, {99.99, -9.99, 12},
                              {9.99, -0.99, 13},      {0.99, -0.09, 14}};
  // Format 15 stays when no rule holds, as for 0 to 0.5. A range of 0 to 250 fails the first two
  // rules and gets 12; a minimum of -150 gets 11 whatever the maximum.
  record->Size_Param = 15;
  for (const tRule& rule : kRules)
    if (max > rule.above || min < rule.below) {
      record->Size_Param = rule.format;
      break;
    }
}

void ResetPlotState(bool full) {
  Trace("DERuvir  TMultiZep.ResetPlotState");
  tAnalysisState& st = AnalysisState;
  if (full) {
    tAnalysisWindow& w = st.Window;
    w.Animating = w.LiveMouse = w.DudiMouse = false;
    w.MapMouseDown = w.SubMapMouseDown = w.WindowPanelDrag = false;
    const tAnalysisView start;
    st.View.AutoLocate = true;
    st.View.DividerWidth = start.DividerWidth;
    st.View.DividerColor = start.DividerColor;
    st.View.DividerAltColor = start.DividerAltColor;
    st.View.DividerFullWidth = false;
    st.View.TurnColor = start.TurnColor;
    w.ZepMap.ThirdViewShown = false;
  }
  tAnalysisFiles& files = st.Files;
  files.FeatureFile = 1;
  // With fewer than two files the compare file is the feature file itself, a case
  // SetRangeForAllFiles handles by copying the feature range.
  files.CompareFile = files.FileCount >= 2 ? 2 : 1;
  for (std::int32_t f = 1; f <= MaxAnalysisFiles; ++f) {
    files.FileShown[f] = true;
    files.FileAdjust[f] = 0.0;
    files.FileWideLine[f] = 0;
  }
  if (full) {
    st.Variables.FeatureVar = 0;
    SetFeatureVar(0);
    tAnalysisView& view = st.View;
    view.ScreenLayout = 13;
    view.VerticalScaleOption = 1;
    view.HorizontalScaleColor = 15;
    view.ShowGridLines = true;
    view.ShowFilenames = true;
    view.CursorWidth = 0;
    view.CursorColor = 0;
    view.AnimationDelay = 1;
    view.DataBoxScroll = 0;
    tAnalysisPlot& plot = st.Plot;
    plot.BackgroundColor = 0;
    plot.ForegroundColor = 15;
    plot.SwapXYaxis = false;
    plot.GraphBy = GraphByPoints;
    plot.SieveVar = -1;
    plot.SecondSieveVar = -1;
    plot.SieveSign = 1;
    plot.SieveValue = 0.0;
    st.Range.XaxisVar = GraphByPoints;
    st.Range.ExplicitXaxis = false;
    // With MatchPoints off, graphing by variable 0 pairs the files by nearest value; with it on,
    // MatchPoint takes over the point number.
    st.Range.MatchPoints = false;
  }
  // This comes last because the mapping reads the feature and compare file, the file adjustments
  // and GraphBy, all set above.
  SetRangeForAllFiles();
  st.Window.StatusPanels[5] = "Welcome to ZEP";
}
