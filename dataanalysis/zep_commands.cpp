/*
 * Turns menu choices into changes of the one global AnalysisState; nothing here draws the plot. A
 * command first checks that the file, variable or record it needs exists, then asks or computes a
 * value, and only then stores it. A new feature file or a new quantity on the horizontal axis is
 * stored first and SetRangeForAllFiles called after it, so that the range is worked out for the
 * new choice. The commands on the feature variable reach its settings through FeatureRecord and do
 * nothing without a record. Files are numbered from 1, variables and file channels from 0.
 */
#include "dataanalysis/zep_commands.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_data_box.h"
#include "dataanalysis/zep_feature_variable.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_plot_control.h"
#include "dataanalysis/zep_range.h"
#include "platform/messages.h"

namespace {

std::string N(std::int32_t n) { return std::to_string(n); }

// File numbers run from 1 to FileCount, so 0 is refused, and with no file attached so is every k.
// Commands test this before they index the per-file arrays with a number from the caller.
bool IsAttached(std::int32_t k) { return k >= 1 && k <= AnalysisState.Files.FileCount; }

// Has no range check of its own: the callers make sure beforehand that file k is attached.
std::string FileNames(std::int32_t k) {
  const tZepRealDataArray& file = AnalysisState.Files.DataFiles[k];
  return file.GetDataName1() + " | " + file.GetDataName2();
}

// Null when the feature variable has no record; each caller tests for that before using it.
tPlotControlRecord* FeatureRecord() { return AnalysisState.Variables.Record(AnalysisState.Variables.FeatureVar); }

// The feature variable's name in the feature file.
std::string FeatureNameInFile() {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = FeatureRecord();
  tZepRealDataArray* feature = st.Files.Feature();
  if (!record || !feature) return {};
  // A negative index means that the file lacks the variable; the record's general name is then
  // given instead of the file's own.
  const std::int32_t e = record->FileVarIndex[st.Files.FeatureFile];
  return e >= 0 ? feature->GetVariableName(e) : record->Name;
}

}  // namespace

// ---- files ----

bool MakeFeatureFile(std::int32_t k) {
  tAnalysisState& st = AnalysisState;
  if (!IsAttached(k)) return false;
  st.Files.FeatureFile = k;
  st.Range.MaxPoint = st.Files.DataFiles[k].GetNumberPoints();
  // A file without the graph-by variable has no X values to plot against, so the axis falls back
  // to time and the explicit range given for the old axis goes off. Codes below 1 (distance, time
  // and points) need no such test.
  if (const tPlotControlRecord* by = st.Plot.GraphBy >= 1 ? st.Variables.Record(st.Plot.GraphBy) : nullptr;
      by && by->FileVarIndex[k] < 0) {
    st.Plot.GraphBy = st.Range.XaxisVar = GraphByTime;
    st.Range.ExplicitXaxis = false;
    st.Window.StatusPanels[5] = "X-axis is time";
  }
  // The two roles are kept on different files while there are two: making file 1 the feature file
  // moves the comparison from 1 to 2, and making file 3 the feature file moves it from 3 to 1.
  // With a single file both stay 1.
  if (st.Files.CompareFile == k) st.Files.CompareFile = k == 1 && st.Files.FileCount > 1 ? 2 : 1;
  st.Window.StatusPanels[1] = "Feature File #" + N(k) + " " + st.Files.DataFiles[k].GetFileLabel();
  // The menus, keys and mouse act on one of the new feature file's own channels.
  KeepFeatureVarInFeatureFile();
  // A lap shown is a lap of the file that was the feature file.
  st.Laps.LapNumber = -1;
  return true;
}

// The range is mapped last, because MakeFeatureFile may have changed the axis and the feature
// variable as well as the file.
bool SelectFeatureFile(std::int32_t k) {
  if (!MakeFeatureFile(k)) return false;
  SetRangeForAllFiles();
  return true;
}

bool SelectCompareFile(std::int32_t k) {
  if (!IsAttached(k)) return false;
  AnalysisState.Files.CompareFile = k;
  return true;
}

bool ToggleFileSelection(std::int32_t k) {
  tAnalysisFiles& files = AnalysisState.Files;
  // With fewer than two files the toggle is refused, so a sole file cannot be hidden here.
  if (!IsAttached(k) || files.FileCount < 2) return false;
  files.FileShown[k] = !files.FileShown[k];
  return true;
}

bool AdjustFileAlignment(std::int32_t k) {
  tAnalysisFiles& files = AnalysisState.Files;
  if (k == 0) {
    // Goes through all slots up to MaxAnalysisFiles, not just the attached files, so that no old
    // adjustment is left in a slot without a file.
    for (std::int32_t i = 1; i <= MaxAnalysisFiles; ++i) files.FileAdjust[i] = 0.0;
    return true;
  }
  if (!IsAttached(k)) return false;
  if (k == files.FeatureFile &&
      !platform::AskYesNo(platform::Lines({"Adjusting the Feature File will cause problems with the cursor.",
                                           "Are you sure you want to adjust the Feature File?"})))
    return false;
  // The dialog works on a local copy, so a cancel leaves the stored adjustment as it was.
  double value = files.FileAdjust[k];
  if (!InputRealDialog("Get X-axis File Adjustment", "For file #" + N(k) + " " + FileNames(k), value)) return false;
  files.FileAdjust[k] = value;
  return true;
}

// ---- the horizontal axis ----

void GraphByAxis(std::int32_t code) {
  tAnalysisState& st = AnalysisState;
  st.Window.StatusPanels[5] =
      code == GraphByPoints ? "X-axis is points" : code == GraphByTime ? "X-axis is time" : "X-axis is distance";
  ClearXaxisDescription(code);
  st.Plot.GraphBy = st.Range.XaxisVar = code;
  // Only the negative codes drop the explicit range; distance keeps it, and only distance has its
  // base checked by CheckBaseIncreasing.
  if (code < 0) st.Range.ExplicitXaxis = false;
  if (code == 0) CheckBaseIncreasing();
  SetRangeForAllFiles();
}

bool GraphByVariable(std::int32_t n) {
  tAnalysisState& st = AnalysisState;
  // Tested before anything is written, so a wrong number leaves the status panel, the axis and the
  // range untouched.
  if (!st.Variables.Record(n)) return false;
  st.Window.StatusPanels[5] = "X-axis is Variable #" + N(n);
  ClearXaxisDescription(n);
  st.Plot.GraphBy = st.Range.XaxisVar = n;
  MakeExplicitXaxis(false);
  SetRangeForAllFiles();
  return true;
}

// Searches the mapping backwards: each record holds its channel number per file, and the first one
// whose number for the feature file equals `element` wins. If variable 7 is channel 3 there,
// element 3 gives 7. `element` must not be negative, since a variable the file lacks also carries
// a negative number and could match.
std::int32_t FeatureFileChannel(std::int32_t element) {
  const tAnalysisState& st = AnalysisState;
  const std::int32_t f = st.Files.FeatureFile;
  if (f < 1 || f > st.Files.FileCount) return -1;
  for (std::int32_t v = 0; v <= st.Variables.VarLast; ++v)
    if (const tPlotControlRecord* record = st.Variables.Record(v); record && record->FileVarIndex[f] == element) return v;
  return -1;
}

void SetSieveVariable(std::int32_t v) { AnalysisState.Plot.SieveVar = v; }

bool SetSieveSign(std::int32_t sign) {
  if (sign == AnalysisState.Plot.SieveSign) return false;
  AnalysisState.Plot.SieveSign = sign;
  return true;
}

bool AskSieveValue() {
  double value = AnalysisState.Plot.SieveValue;
  if (!InputRealDialog("Get Sieve value", "Applies to all files", value)) return false;
  AnalysisState.Plot.SieveValue = value;
  return true;
}

bool AskExplicitMinimum() {
  tAnalysisRange& r = AnalysisState.Range;
  r.ExplicitXaxis = true;
  double value = r.Xaxis_Minimum;
  if (!InputRealDialog("Get X-axis minimum value", "", value)) return false;
  r.Xaxis_Minimum = value;
  return true;
}

bool AskExplicitMaximum() {
  tAnalysisRange& r = AnalysisState.Range;
  r.ExplicitXaxis = true;
  double value = r.Xaxis_Maximum;
  if (!InputRealDialog("Get X-axis maximum value", "", value)) return false;
  r.Xaxis_Maximum = value;
  return true;
}

bool ExplicitRangeOff() {
  if (!AnalysisState.Range.ExplicitXaxis) return false;
  AnalysisState.Range.ExplicitXaxis = false;
  return true;
}

bool ExplicitCurrentRange() {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray* feature = st.Files.Feature();
  const tPlotControlRecord* record = st.Variables.Record(st.Plot.GraphBy);
  // Points and time have no variable whose extremes could be taken.
  const std::int32_t e = record && feature ? record->FileVarIndex[st.Files.FeatureFile] : -1;
  if (e < 0) return false;
  tAnalysisRange& r = st.Range;
  r.ExplicitXaxis = true;
  // GetMinimumPoint gives a point number, not a value, so the extreme is read back at that point.
  // The axis ends and the axis limits are set together and so start out equal.
  r.Xaxis_Minimum = r.XaxisLimitMin = feature->GetVectorValue(feature->GetMinimumPoint(e), e);
  r.Xaxis_Maximum = r.XaxisLimitMax = feature->GetVectorValue(feature->GetMaximumPoint(e), e);
  return true;
}

void ToggleMatchPoints() {
  AnalysisState.Range.MatchPoints = !AnalysisState.Range.MatchPoints;
  SetRangeForAllFiles();
}

bool AskXaxisDescription() {
  std::string text = AnalysisState.Range.XaxisDescription;
  if (!InputNameDialog("Describe X-axis", "", text)) return false;
  AnalysisState.Range.XaxisDescription = text;
  return true;
}

// ---- the feature variable ----

bool AskMarkerValue(std::int32_t style) {
  tPlotControlRecord* record = FeatureRecord();
  if (!record) return false;
  double value = record->Marker;
  if (!InputRealDialog("Get Marker value",
                       "For variable #" + N(AnalysisState.Variables.FeatureVar) + " " + FeatureNameInFile(), value))
    return false;
  // Value and style are stored together after the dialog is accepted; a cancel keeps the old
  // marker line, its style included.
  record->Marker = value;
  record->Draw_Marker = style;
  return true;
}

bool MarkerNone() {
  tPlotControlRecord* record = FeatureRecord();
  if (!record) return false;
  // Only the drawing goes off. The Marker value stays in the record, and AskMarkerValue offers it
  // again.
  record->Draw_Marker = 0;
  return true;
}

bool SetOutOfRange(std::int32_t flag) {
  tPlotControlRecord* record = FeatureRecord();
  if (!record) return false;
  record->Plot_OutOfRange = flag;
  return true;
}

namespace {
// Serves both ends: `end` points to a member, so `record->*end` is Custom_Min in one call and
// Custom_Max in the other. Accepting one end switches Use_Custom on, and the other end then
// applies with the value it already held.
bool AskCustomEnd(const char* caption, double tPlotControlRecord::*end) {
  tAnalysisState& st = AnalysisState;
  tPlotControlRecord* record = FeatureRecord();
  if (!record || !st.Files.Feature()) return false;
  double value = record->*end;
  if (!InputRealDialog(caption, "For file #" + N(st.Files.FeatureFile) + " " + FileNames(st.Files.FeatureFile), value))
    return false;
  record->*end = value;
  record->Use_Custom = true;
  return true;
}
}  // namespace

bool AskCustomMinimum() { return AskCustomEnd("Get Minimum plot value", &tPlotControlRecord::Custom_Min); }
bool AskCustomMaximum() { return AskCustomEnd("Get Maximum plot value", &tPlotControlRecord::Custom_Max); }

bool UseCustomLimits(bool on) {
  tPlotControlRecord* record = FeatureRecord();
  if (!record) return false;
  // Switching off keeps Custom_Min and Custom_Max, so switching on again brings the same limits
  // back.
  record->Use_Custom = on;
  return true;
}

bool ZoomVertical(std::int32_t code) {
  tAnalysisState& st = AnalysisState;
  tPlotControlRecord* record = FeatureRecord();
  tZepRealDataArray* feature = st.Files.Feature();
  if (!record || !feature) return false;
  // Indexed by code + 1: code -1 takes 2.0 and code 3 takes 0.125.
  static constexpr double kFactors[] = {2.0, 1.0, 0.5, 0.25, 0.125};
  const bool defined = code >= -1 && code <= 3;
  // An undefined code is reported but does not end the call: it goes on with a factor of 1.0, so
  // the limits are still centred on the cursor.
  if (!defined) platform::ShowMessage("DERuvir  ZoomVertical( " + N(code) + " ) is undefined.");
  const std::int32_t e = record->FileVarIndex[st.Files.FeatureFile];
  if (e < 0) return false;
  const double centre = feature->GetVectorValue(st.Range.CursorPoint, e);
  // MissingValue is a placeholder, not a reading; used as the centre it would move the limits to a
  // place where the curve is not.
  if (centre == tRealDataArray::MissingValue) return false;
  // The span starts from the limits in force. With autoscale limits 0 to 100, a cursor value of 60
  // and code 1, it is 100 x 0.5 = 50 and the limits become 35 to 85. Use_Custom is then on, so the
  // same command again starts from 50 and gives 47.5 to 72.5.
  const double span = (record->Use_Custom ? record->Custom_Max - record->Custom_Min
                                          : record->Value_Max - record->Value_Min) *
                      (defined ? kFactors[code + 1] : 1.0);
  record->Custom_Min = centre - span / 2.0;
  record->Custom_Max = centre + span / 2.0;
  record->Use_Custom = true;
  return true;
}

// ---- the data box ----

std::int32_t DataBoxVariableAt(int y, int lineHeight) {
  const tAnalysisState& st = AnalysisState;
  if (lineHeight <= 0) return -1;
  // The scroll counts lines and the mouse counts pixels. With a line height of 16, a scroll of 3
  // and y = 20, the sum is 20 + 48 - 2 = 66, which is row 4.
  const int offset = st.Window.DataBoxScrollShown ? st.View.DataBoxScroll * lineHeight : 0;
  const int from = y + offset - 2;
  // The sign is tested before the division, because integer division rounds toward zero: y = 1
  // without scroll gives -1, and -1 / 16 would count as row 0.
  return from < 0 ? -1 : DataBoxLineVariable(from / lineHeight);
}

// ---- the viewing angle ----

std::int32_t ViewingVariable() {
  const auto& list = AnalysisState.Variables.MasterList;
  // Both names pass through VariableNameKey, so names with the same key match even if spelled
  // differently. The first match in the master list is taken.
  const std::string key = VariableNameKey("Viewing");
  for (std::size_t v = 0; v < list.size(); ++v)
    if (VariableNameKey(list[v]) == key) return static_cast<std::int32_t>(v);
  return -1;
}

bool SetViewingAngle() {
  tAnalysisState& st = AnalysisState;
  if (st.Variables.VarLast < 10) return false;
  const std::int32_t viewing = ViewingVariable();
  if (viewing < 0) {
    platform::ShowMessage("DERuvir  Set Viewing angle: no file has the channel Viewing.");
    return false;
  }
  st.Window.StatusPanels[5] = "X-axis is Variable #" + N(viewing);
  st.Plot.GraphBy = st.Range.XaxisVar = viewing;
  MakeExplicitXaxis(false);
  SetRangeForAllFiles();
  double angle = st.View.ViewingAngle;
  tZepRealDataArray* feature = st.Files.Feature();
  const std::int32_t e = st.Variables.Record(viewing)->FileVarIndex[st.Files.FeatureFile];
  const std::string name = feature && e >= 0 ? feature->GetVariableName(e) : st.Variables.MasterList[viewing];
  // The axis has already changed by now, so a cancelled angle still answers true; the angle and
  // the channel stay as they were.
  if (!InputRealDialog("Get Viewing angle", "For variable #" + N(viewing) + " " + name, angle)) return true;
  st.View.ViewingAngle = angle;
  ProcessViewingAngle();
  return true;
}

void ProcessViewingAngle() {
  tAnalysisState& st = AnalysisState;
  const std::int32_t viewing = ViewingVariable();
  const tPlotControlRecord* record = st.Variables.Record(viewing);
  // The angle is stored in degrees, while the library functions take radians. Sine and cosine are
  // worked out once, ahead of the per-point work. At 30 degrees, channel values 10 and 4 give
  // 0.866 x 10 - 0.5 x 4 = 6.66.
  const double a = st.View.ViewingAngle * std::numbers::pi / 180.0;
  const double s = std::sin(a), c = std::cos(a);
  std::string skipped;
  for (std::int32_t i = 1; i <= st.Files.FileCount; ++i) {
    tZepRealDataArray& file = st.Files.DataFiles[i];
    // Without a record each file gets -1 and lands in the skipped list, so the user gets one
    // message for all of them.
    const std::int32_t target = record ? record->FileVarIndex[i] : -1;
    // The projection reads the first two channels; the target is never one of them.
    if (target < 2 || file.GetFirstPoint() < 0) {
      skipped += " " + N(i);
      continue;
    }
    file.ComputeElement(target, [c, s](const double* v) {
      // One missing input makes the result missing; otherwise the placeholder would enter the sum
      // as if it were a reading.
      const bool missing = v[0] == tRealDataArray::MissingValue || v[1] == tRealDataArray::MissingValue;
      return missing ? tRealDataArray::MissingValue : c * v[0] - s * v[1];
    });
    file.SetRideRollLabels(true);
  }
  if (!skipped.empty())
    platform::ShowMessage("DERuvir  The viewing angle is not written in file" + skipped +
                          ": it has no channel Viewing.");
  // The channel has new values, so the extremes kept for it are found again; autoscaling would
  // otherwise use those of the old values.
  if (record) DetermineVariableMinMax(viewing);
}
