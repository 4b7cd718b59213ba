/*
 * Carries out operations on the feature variable: rescaling, zeroing at the cursor, showing unit
 * equivalents and marking local extremes. Each of them fetches the variable's record with
 * FeatureRecord, then uses ElementIn to find the variable's element in a given file, and stops or
 * skips the file when either is missing. RescaleFile and ZeroVariable alter the data arrays in
 * place and finish with DetermineVariableMinMax so that the variable's limits follow the new
 * values. ApplyRescalePreset and RescaleTableLines work purely on their arguments and change no
 * data; they compute what a dialog shows before anything is applied.
 */
#include "dataanalysis/zep_variable_changes.h"

#include <cmath>

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/bookmarks.h"
#include "dataanalysis/local_extremes.h"
#include "dataanalysis/unit_conversion.h"
#include "dataanalysis/zep_plot_control.h"
#include "dataanalysis/zep_range.h"
#include "dataanalysis/zep_value_lists.h"
#include "platform/messages.h"

namespace {

// This factor and the next are separate constants and not exact reciprocals: their product is
// about 1.00000007, so converting there and back does not restore a value bit for bit.
constexpr double kMphToKmh = 1.6093472;
constexpr double kKmhToMph = 0.62137;
// 5280 feet over 3600 seconds: 60 MPH becomes 88 feet per second.
constexpr double kMphToFeetPerSecond = 1.4666666666666666;
// A kept factor of this size or less is not inverted; its inverse would be a million or more.
constexpr double kSmallestUnscale = 1e-6;
constexpr std::int32_t kExtremesPanelBox = 10;

// The feature variable's record; nullptr while FeatureVar is out of range.
const tPlotControlRecord* FeatureRecord() {
  const tAnalysisState& st = AnalysisState;
  return st.Variables.Record(st.Variables.FeatureVar);
}

// The element of the feature variable in file n; -1 where the file lacks it.
std::int32_t ElementIn(const tPlotControlRecord& record, std::int32_t n) {
  // The file is looked up first: a file number outside the attached files has no entry.
  const tZepRealDataArray* data = AnalysisState.Files.File(n);
  // The file number is checked against the index's own bounds as well, because FileVarIndex is
  // read with it next.
  if (!data || n < record.FileVarIndex.First() || n > record.FileVarIndex.Last()) return -1;
  const std::int32_t k = record.FileVarIndex[n];
  // An index beyond the file's elements counts as absent, so a result of 0 or more can be used on
  // this file without another check.
  return k >= 0 && k <= data->GetVectorLength() ? k : -1;
}

std::string FileQuestion(const char* verb, std::int32_t n, const tZepRealDataArray& data) {
  return "Do you want to " + std::string(verb) + " file " + std::to_string(n) + platform::kLineBreak +
         data.GetDataName1() + platform::kLineBreak + data.GetDataName2();
}

// No and Cancel both give false. The callers then go on to the next file, so Cancel does not end
// the series of questions.
bool Asked(const char* verb, std::int32_t n, const tZepRealDataArray& data) {
  return platform::AskQuestion(FileQuestion(verb, n, data), platform::Buttons::YesNoCancel, platform::Answer::Cancel) ==
         platform::Answer::Yes;
}

// The dialog is shown once, for file n. Other files that the user agrees to get the same factor
// and offset, not values of their own.
bool RescaleFile(std::int32_t n, bool offerOthers, const tRescaleDialog& dialog) {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = FeatureRecord();
  tZepRealDataArray* data = st.Files.File(n);
  // An empty std::function would throw when called, so it is refused here along with a missing
  // record or file.
  if (!record || !data || !dialog) return false;
  const std::int32_t element = ElementIn(*record, n);
  if (element < 0) return false;
  double multiplier = 1.0, adder = 0.0;
  // The cursor as this file has it: its point matching the feature file's cursor.
  const std::int32_t cursor = n == st.Files.FeatureFile ? st.Range.CursorPoint : MatchPoint(n, st.Range.CursorPoint);
  if (!dialog({"Get X-axis File Adjustment", data, element, cursor}, multiplier, adder))
    return false;
  data->RescaleVariable(element, multiplier, adder);
  if (offerOthers && st.Files.FileCount > 1)
    for (std::int32_t other = 1; other <= st.Files.FileCount; ++other) {
      // Looked up per file, since the same variable can be another element there. A negative
      // result also covers a file that is not attached, so DataFiles is not indexed for one.
      const std::int32_t k = ElementIn(*record, other);
      if (other == n || k < 0) continue;
      tZepRealDataArray& file = st.Files.DataFiles[other];
      if (Asked("rescale", other, file)) file.RescaleVariable(k, multiplier, adder);
    }
  // Done once, after the last file, so the limits take in all the changes. It is needed even when
  // the user declined the other files, as file n has changed by now.
  DetermineVariableMinMax(st.Variables.FeatureVar);
  return true;
}

// Searches the feature file first and then the other shown files with one search object. The
// result is true once the search has run, even if it found no extreme.
bool MarkExtremes(bool peaks, bool quiet, double value, platform::Canvas& canvas) {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = FeatureRecord();
  const std::int32_t f = st.Files.FeatureFile;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!record || !feature) return false;
  const std::int32_t k = ElementIn(*record, f);
  if (k < 0) return false;
  if (!quiet) {
    // The passed value is replaced by the one at the cursor, which the dialog offers as its
    // starting value.
    value = feature->GetVectorValue(st.Range.CursorPoint, k);
    if (!InputRealDialog(peaks ? "Get Minimum Peak value" : "Get Maximum Valley value",
                         "For variable " + feature->GetVariableName(k), value))
      return false;
  }
  // Comes after the dialog, so cancelling leaves the list that was on display.
  ValueListArea.Shown = false;  // the area shows the search's listing now
  const std::int32_t distance = st.StandardChannels[DistanceChan];
  const tPlotControlRecord* distanceRecord = st.Variables.Record(distance);
  // Settings common to all files are filled in once here; searchFile overwrites those that depend
  // on the file before each search.
  tLocalExtremesSearch search;
  search.LimitValue = value;
  search.ResetPercent = st.View.PeakResetPercent;
  search.SeekPeaks = peaks;
  search.Decimals = record->Size_Param;
  search.PanelBox = kExtremesPanelBox;
  search.BrushColor = st.Plot.BackgroundColor;
  search.PenColor = st.Plot.ForegroundColor;
  std::vector<std::string> listBox;
  // Every file is searched over its own points of the range and its own element of the variable.
  const auto searchFile = [&](std::int32_t n, bool first) {
    const std::int32_t element = ElementIn(*record, n);
    if (element < 0) return;
    search.First = first;
    search.Variable = element;
    // -1 tells the search that this file has no distance channel.
    search.DistanceVariable = distanceRecord ? ElementIn(*distanceRecord, n) : -1;
    // The feature file uses the viewed range itself, the others the range kept for them in their
    // own point numbers.
    search.StartPoint = first ? st.Range.RangeStart : st.Range.FileRangeStart[n];
    search.FinishPoint = first ? st.Range.RangeFinish : st.Range.FileRangeFinish[n];
    FindLocalMinMax(st.Files.DataFiles[n], search, listBox, canvas);
  };
  // The feature file goes first and is the one searched with First set; the loop below skips it so
  // that it is not searched twice. All searches share listBox.
  searchFile(f, true);
  for (std::int32_t n = 1; n <= st.Files.FileCount; ++n)
    if (n != f && st.Files.FileShown[n]) searchFile(n, false);
  // Without a bookmark the display setting stays as it was.
  if (Bookmarks.BookmarkCount() > 0) Bookmarks.ShowBookmarks = true;
  return true;
}

// A value not computed stays N/A both before and after: rescaled, the mark would pass for
// a number.
std::string TableLine(const char* label, const std::string& point, double before, double multiplier, double adder) {
  // The factor is applied before the offset: 10 with factor 1.5 and offset -2 gives 13.000.
  const std::string after = IsNoValue(before) ? ResultText(before, 8, 3) : FixedPointText(before * multiplier + adder, 8, 3);
  return std::string(label) + point + "  " + ResultText(before, 8, 3) + "  " + after;
}

}  // namespace

bool RescaleVariable(const tRescaleDialog& dialog) { return RescaleFile(AnalysisState.Files.FeatureFile, true, dialog); }

bool RescaleCompareVariable(std::int32_t n, const tRescaleDialog& dialog) { return RescaleFile(n, false, dialog); }

bool ZeroVariable() {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = FeatureRecord();
  const std::int32_t f = st.Files.FeatureFile;
  if (!record || !st.Files.Feature()) return false;
  // Collects the files that could not be zeroed, so that one message names them all after the
  // questions are over.
  std::vector<std::string> missing;
  // Each file subtracts its own value at its own point: 12.5 in one and 11.9 in another both
  // become 0 there. The value is read before the rescaling changes it.
  const auto zero = [&](std::int32_t n, std::int32_t point) {
    const std::int32_t k = ElementIn(*record, n);
    tZepRealDataArray& data = st.Files.DataFiles[n];
    const double v = data.GetVectorValue(point, k);
    // Subtracting the missing-value mark would move every value by a number that is no value.
    if (v == tRealDataArray::MissingValue) {
      missing.push_back(std::to_string(n));
      return;
    }
    data.RescaleVariable(k, 1.0, -v);
  };
  // The feature file is zeroed without a question. If it has no value at the cursor, the other
  // files are still offered.
  if (ElementIn(*record, f) >= 0) zero(f, st.Range.CursorPoint);
  if (st.Files.FileCount > 1)
    for (std::int32_t n = 1; n <= st.Files.FileCount; ++n) {
      if (n == f || ElementIn(*record, n) < 0) continue;
      if (Asked("zero", n, st.Files.DataFiles[n])) zero(n, MatchPoint(n, st.Range.CursorPoint));
    }
  if (!missing.empty()) {
    std::string files;
    for (const std::string& n : missing) files += (files.empty() ? "" : ", ") + n;
    platform::ShowMessage(record->Name + " has no value at the cursor in file " + files + ": that file is not zeroed.");
  }
  // Reached even when no file was zeroed; the result is then true as well.
  DetermineVariableMinMax(st.Variables.FeatureVar);
  return true;
}

// Hands the channel's name, its unit code and the value at the cursor to the conversion display.
// Without a feature variable, or without its element in the feature file, it returns silently.
void ShowVariableUnits() {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = FeatureRecord();
  tZepRealDataArray* feature = st.Files.Feature();
  if (!record || !feature) return;
  const std::int32_t k = ElementIn(*record, st.Files.FeatureFile);
  if (k < 0) return;
  const double v = feature->GetVectorValue(st.Range.CursorPoint, k);
  std::int32_t code = -1;
  std::string name;
  feature->GetVariableNameAndUnits(k, code, name);
  tUnitConversion conversion;
  conversion.Init();
  conversion.ShowEquivalentUnits(name, code, true, v);
}

bool DudiPeaks(bool quiet, double value, platform::Canvas& canvas) { return MarkExtremes(true, quiet, value, canvas); }
bool DudiValleys(bool quiet, double value, platform::Canvas& canvas) { return MarkExtremes(false, quiet, value, canvas); }

bool ApplyRescalePreset(const std::string& text, tRealDataArray& data, std::int32_t element, std::int32_t cursorPoint,
                        double& multiplier, double& adder) {
  // True when the text starts with the prefix. Case counts, and whatever follows the prefix is
  // ignored.
  const auto begins = [&](const char* prefix) { return text.rfind(prefix, 0) == 0; };
  const bool valid = element >= 0 && element <= data.GetVectorLength();
  if (begins("Change")) {
    multiplier = -1.0;
    adder = 0.0;
  } else if (begins("Zero")) {
    multiplier = 1.0;
    // An element outside the data gives offset 0, which with factor 1 changes nothing.
    adder = valid ? -data.GetVectorValue(cursorPoint, element) : 0.0;
  } else if (begins("MPH to Km")) {
    multiplier = kMphToKmh;
    adder = 0.0;
  } else if (begins("Km/Hr to")) {
    multiplier = kKmhToMph;
    adder = 0.0;
  } else if (begins("MPH to Feet")) {
    multiplier = kMphToFeetPerSecond;
    adder = 0.0;
  } else if (begins("Unscale")) {
    // Factor 1 and offset 0 stand for an element outside the data, so unscaling it is the
    // identity.
    double m = 1.0, a = 0.0;
    if (valid) data.GetRescale(element, m, a);
    if (std::fabs(m) <= kSmallestUnscale) return false;
    // Inverts y = m * x + a as x = y / m - a / m. With m 2 and a 3, a value of 5 had become 13;
    // factor 0.5 and offset -1.5 turn 13 back into 5.
    multiplier = 1.0 / m;
    adder = -a / m;
  } else {
    return false;
  }
  return true;
}

std::vector<std::string> RescaleTableLines(tRealDataArray& data, std::int32_t element, std::int32_t cursorPoint,
                                           double multiplier, double adder) {
  // The heading is returned by itself when the element does not exist.
  std::vector<std::string> lines{"Point      Number  Original   Rescale"};
  if (element < 0 || element > data.GetVectorLength()) return lines;
  // A point outside the file yields the mark, so its row reads N/A and the array is not read out
  // of bounds.
  const auto at = [&](std::int32_t point) {
    return point >= data.GetFirstPoint() && point <= data.GetNumberPoints() && point >= 0
               ? data.GetVectorValue(point, element)
               : tRealDataArray::MissingValue;
  };
  const auto row = [&](const char* label, std::int32_t point) {
    // An element without a computed value has no point of its minimum or maximum.
    const std::string number = point >= 0 ? FixedPointText(point, 5, 0) : ResultText(tRealDataArray::MissingValue, 5, 0);
    lines.push_back(TableLine(label, number, at(point), multiplier, adder));
  };
  row("First point ", 0);
  row("Cursor      ", cursorPoint);
  row("Last point  ", data.GetNumberPoints());
  lines.push_back("");
  // The rows follow the data as it is now. With a negative factor their order turns round: minimum
  // 2 and maximum 10 with factor -1 show -2 and -10 after rescaling.
  row("Minimum     ", data.GetMinimumPoint(element));
  // The average belongs to no point, so five blanks fill the number column. Rescaling it directly
  // is valid because the change is linear.
  lines.push_back(TableLine("Average     ", "     ", data.GetAverage(element), multiplier, adder));
  row("Maximum     ", data.GetMaximumPoint(element));
  return lines;
}
