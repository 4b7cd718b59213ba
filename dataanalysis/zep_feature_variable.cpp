/*
 * Holds the choice of the feature variable, its name in the status panel and the changes to its
 * plot record. The setters fetch that record through Feature() and do nothing when there is none.
 * SetAutoLocate is the involved path: FreeBand surveys the bands used by the variables and, when a
 * division is full, renumbers their Plot_Selection to the next finer one before giving out the new
 * band. The user is asked there only when the finest division is full as well.
 */
#include "dataanalysis/zep_feature_variable.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_plot_control.h"
#include "platform/messages.h"

namespace {

tLocationChooser& InstalledChooser() {
  static tLocationChooser chooser;
  return chooser;
}

tPlotControlRecord* Feature() { return AnalysisState.Variables.Record(AnalysisState.Variables.FeatureVar); }

void NameFeatureInStatus() {
  const tAnalysisVariables& variables = AnalysisState.Variables;
  const tPlotControlRecord* record = variables.Record(variables.FeatureVar);
  // A variable that has no record but stands in MasterList is named from the list; a number
  // outside both leaves the name empty.
  const std::string name = record ? record->Name
                                  : (variables.FeatureVar >= 0 &&
                                             variables.FeatureVar < static_cast<std::int32_t>(variables.MasterList.size())
                                         ? variables.MasterList[static_cast<std::size_t>(variables.FeatureVar)]
                                         : std::string());
  AnalysisState.Window.StatusPanels[2] = "#" + std::to_string(variables.FeatureVar) + " " + name;
}

// Which bands some variable uses, by location code 0 to 11.
std::array<bool, 12> UsedBands() {
  std::array<bool, 12> used{};
  const tAnalysisVariables& variables = AnalysisState.Variables;
  for (std::int32_t v = 0; v < variables.Count(); ++v) {
    const std::int32_t band = variables.Record(v)->Plot_Selection;
    // Band 0 means off the plot and takes no room; 12 has no slot in the array and must not be
    // used as an index.
    if (band >= 1 && band <= 11) used[static_cast<std::size_t>(band)] = true;
  }
  return used;
}

// Every variable in a band above `above` moves `by` bands down the division.
void RaiseBands(std::int32_t above, std::int32_t by) {
  tAnalysisVariables& variables = AnalysisState.Variables;
  for (std::int32_t v = 0; v < variables.Count(); ++v) {
    std::int32_t& band = variables.Record(v)->Plot_Selection;
    // With above 3 and by 3, bands 4, 5, 6 become 7, 8, 9. The callers pass 0 or more, so a
    // variable at 0 stays off the plot.
    if (band > above) band += by;
  }
}

std::int32_t FirstFree(const std::array<bool, 12>& used, std::initializer_list<std::int32_t> bands) {
  for (std::int32_t band : bands)
    if (!used[static_cast<std::size_t>(band)]) return band;
  return -1;
}

// The band the feature variable gets, dividing the plot further as bands fill.
std::int32_t FreeBand(std::int32_t presentBand) {
  tAnalysisBands& bands = AnalysisState.Bands;
  // Taken before any renumbering and not updated by it. The feature variable's own present band
  // counts as used too.
  const std::array<bool, 12> used = UsedBands();
  const auto any = [&](std::int32_t first, std::int32_t last) {
    return std::any_of(used.begin() + first, used.begin() + last + 1, [](bool b) { return b; });
  };
  if (!any(1, 11)) return 1;
  // The finest division is tested first: a single variable in 7 to 11 settles the division, even
  // if coarser bands are in use as well.
  if (any(7, 11)) {
    std::int32_t band = FirstFree(used, {7, 8, 9, 10});
    if (band < 0 && !used[11]) {
      band = 11;
      bands.SpecialLocationUsed = true;
    } else if (band < 0) {
      // Every band is taken: the user chooses, and an answer that is no band keeps it where it is.
      band = AskLocation(presentBand);
      // Also the way out when no chooser is installed, since AskLocation then answers -1.
      if (band < 0) band = presentBand;
    }
    // The fifth band is given up once no variable uses it; the second test is needed because
    // `used` does not show a band 11 given just above.
    if (!used[11] && band != 11) bands.SpecialLocationUsed = false;
    return band;
  }
  if (any(4, 6)) {
    const std::int32_t band = FirstFree(used, {4, 5});
    if (band >= 0) return band;
    if (used[6]) {
      RaiseBands(3, 3);
      return 10;
    }
    return 6;
  }
  if (any(2, 3)) {
    if (!used[2]) return 2;
    if (used[3]) {
      RaiseBands(1, 2);
      return 6;
    }
    return 3;
  }
  RaiseBands(0, 1);  // the full band becomes the upper half
  return 3;
}

}  // namespace

tLocationChooser InstallLocationChooser(tLocationChooser chooser) {
  std::swap(InstalledChooser(), chooser);
  return chooser;
}

std::int32_t AskLocation(std::int32_t band) { return InstalledChooser() ? InstalledChooser()(band) : -1; }

void SetFeatureVar(std::int32_t var) {
  const tAnalysisVariables& variables = AnalysisState.Variables;
  const auto listed = static_cast<std::int32_t>(variables.MasterList.size());
  // The higher of the two bounds counts: with VarLast 9 and 15 listed names, 14 is accepted. The
  // size is made signed first, so that an empty list gives -1 and does not wrap round.
  if (var < 0 || var > std::max(variables.VarLast, listed - 1)) return;
  AnalysisState.Variables.FeatureVar = var;
  NameFeatureInStatus();
}

bool FeatureFileHolds(std::int32_t var) {
  const tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = st.Variables.Record(var);
  const std::int32_t f = st.Files.FeatureFile;
  // The file number is checked before it indexes FileVarIndex, where a negative entry means that
  // the file lacks the variable.
  return record && f >= 1 && f <= st.Files.FileCount && record->FileVarIndex[f] >= 0;
}

void KeepFeatureVarInFeatureFile() {
  const tAnalysisVariables& variables = AnalysisState.Variables;
  // A feature variable the file holds is kept; otherwise the lowest held one takes over, and if
  // none is held nothing changes.
  if (FeatureFileHolds(variables.FeatureVar)) return;
  for (std::int32_t v = 0; v <= variables.VarLast; ++v)
    if (FeatureFileHolds(v)) return SetFeatureVar(v);
}

void SetAutoLocate(std::int32_t var) {
  tAnalysisVariables& variables = AnalysisState.Variables;
  if (!variables.Record(var)) {
    platform::ShowMessage("DERuvir error 002: SetAutoLocate has invalid Var=" + std::to_string(var),
                          platform::MessageKind::Error);
    return;
  }
  if (!AnalysisState.View.AutoLocate) return;
  variables.FeatureVar = var;
  tPlotControlRecord& record = *variables.Record(var);
  // FreeBand may renumber this very record along with the others; the assignment comes after that
  // and settles its band.
  record.Plot_Selection = FreeBand(record.Plot_Selection);
  NameFeatureInStatus();
}

void RemoveFeatureVar() {
  if (tPlotControlRecord* record = Feature()) record->Plot_Selection = 0;
}

void SetFeatureLocation(std::int32_t band) {
  if (tPlotControlRecord* record = Feature()) {
    // Unlike ApplyLocationChoice this leaves SpecialLocationUsed and SpecialLayoutOn as they are,
    // also for bands 11 and 12.
    record->Plot_Selection = band;
    NameFeatureInStatus();
  }
}

std::int32_t GetFeatureFilter() {
  const tPlotControlRecord* record = Feature();
  return record ? record->Filter_Factor : 0;
}

void SetFeatureFilter(std::int32_t factor) {
  if (tPlotControlRecord* record = Feature()) record->Filter_Factor = factor;
}

void SetGlobalFilter(std::int32_t factor) {
  tAnalysisVariables& variables = AnalysisState.Variables;
  for (std::int32_t v = 0; v < variables.Count(); ++v) variables.Record(v)->Filter_Factor = factor;
}

void SetFeatureLineStyle(std::int32_t style) {
  if (tPlotControlRecord* record = Feature()) record->Line_Style = style;
}

void SetFeatureFormat(std::int32_t format) {
  tPlotControlRecord* record = Feature();
  if (!record) return;
  // From 10 on the number itself is not stored; the variable goes to AutoFormat instead.
  if (format < 10) record->Size_Param = format;
  else AutoFormat(AnalysisState.Variables.FeatureVar);
}

void SetFeatureColor(std::int32_t code) {
  // Plot_Color is indexed by file number, so only the colour for file 1 changes.
  if (tPlotControlRecord* record = Feature()) record->Plot_Color[1] = code;
}

namespace {

// From the feature variable `step` (1 or -1) at a time round the list to the next
// variable the feature file holds; with a file that holds none, to the next variable.
void StepFeatureVar(std::int32_t step) {
  const tAnalysisVariables& variables = AnalysisState.Variables;
  const std::int32_t count = variables.VarLast + 1;
  if (count <= 0) return;
  // The remainder keeps the sign in C++, so count is added once more: from 0 back by one with 5
  // variables, -1 becomes 4.
  const auto next = [&](std::int32_t v) { return ((v + step) % count + count) % count; };
  // The feature variable may lie beyond VarLast, as SetFeatureVar accepts listed names too. The
  // walk below ends on returning to `from`, so `from` must lie within the round.
  const std::int32_t from = std::clamp(variables.FeatureVar, 0, variables.VarLast);
  std::int32_t v = next(from);
  while (v != from && !FeatureFileHolds(v)) v = next(v);
  // Back at the start, a start the file holds is kept as the only one; otherwise the neighbour is
  // taken.
  SetFeatureVar(v == from && !FeatureFileHolds(v) ? next(from) : v);
}

}  // namespace

void NextFeatureVar() { StepFeatureVar(1); }
void PreviousFeatureVar() { StepFeatureVar(-1); }

void DefaultSettings() {
  tPlotControlRecord* record = Feature();
  if (!record) return;
  const std::int32_t var = AnalysisState.Variables.FeatureVar;
  // A full copy, because the next assignment overwrites the record and the links to the files'
  // elements and the data range must survive it.
  const tPlotControlRecord present = *record;
  *record = DefaultPlotControlRecord(var, present.Name);
  record->FileVarIndex = present.FileVarIndex;
  record->Value_Min = present.Value_Min;
  record->Value_Max = present.Value_Max;
  // The custom limits restart from the data's range, not from their former values.
  record->Custom_Min = present.Value_Min;
  record->Custom_Max = present.Value_Max;
}

std::vector<std::string> FeatureSettingsLines() {
  const tPlotControlRecord* record = Feature();
  if (!record) return {};
  const tAnalysisState& st = AnalysisState;
  const auto n = [](std::int32_t value) { return std::to_string(value); };
  const auto r8 = [](double value) { return FixedPointText(value, 8, 3); };
  std::vector<std::string> lines{record->Name, st.Files.IdenticalFiles ? "Identical Files" : "Mismatched files"};
  std::string indexes = FixedPointText(st.Variables.FeatureVar, 2, 0);
  for (std::int32_t f = 1; f <= st.Files.FileCount; ++f) indexes += " " + FixedPointText(record->FileVarIndex[f], 2, 0);
  lines.push_back(indexes);
  lines.push_back("Range1 " + n(st.Range.RangeStart));
  lines.push_back("Range2 " + n(st.Range.RangeFinish));
  lines.push_back("Plot_Selection  " + n(record->Plot_Selection));
  // Lists the colours of all possible files, while the indexes above cover just the attached ones.
  for (std::int32_t f = 1; f <= MaxAnalysisFiles; ++f)
    lines.push_back("Plot_Color" + n(f) + " is  " + n(record->Plot_Color[f]));
  lines.push_back("");
  lines.push_back("Filter_Factor   " + n(record->Filter_Factor));
  lines.push_back("Use_Custom is " + BooleanToText(record->Use_Custom));
  lines.push_back("Custom_Min & Max");
  lines.push_back(r8(record->Custom_Min) + " " + r8(record->Custom_Max));
  lines.push_back("Value_Min & Max");
  lines.push_back(r8(record->Value_Min) + " " + r8(record->Value_Max));
  lines.push_back("");
  lines.push_back("Line_Style is   " + n(record->Line_Style));
  lines.push_back("Line_Width is   " + n(record->Line_Width));
  lines.push_back("Size_Param is   " + n(record->Size_Param));
  lines.push_back("Draw_Marker is " + BooleanToText(record->Draw_Marker >= 1));
  lines.push_back("Marker  " + r8(record->Marker));
  lines.push_back("Plot_OutOfRange " + n(record->Plot_OutOfRange));
  lines.push_back("Show_Cursor is " + BooleanToText(record->Show_Cursor));
  return lines;
}
