/*
 * Converts a variable's plot settings between their codes and display texts, and keeps the limits
 * of variables in one group in step. The Name functions turn a code into text and the OfText
 * functions turn a chosen or typed text back into a code, with nullopt for one they do not
 * recognise. RelabelGroups, JoinGroup and DefaultVariable work on the records in
 * AnalysisState.Variables. VariableStatisticsLines reads the feature file and takes its figures
 * from RangeStatistics, the same source as the statistics list.
 */
#include "dataanalysis/zep_variable_dialog.h"

#include <array>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_value_lists.h"

namespace {

// In these tables the position is the code, so moving an entry changes what an existing code reads
// as.
constexpr std::array<const char*, 12> kBands = {"Not shown",    "Full",         "Upper half",
                                                "Lower half",   "Top third",    "Middle third",
                                                "Bottom third", "1st quarter (top)", "2nd quarter",
                                                "3rd quarter",  "4th quarter (bottom)", "5th quarter"};
// Position 0 is a filler: colour codes start at 1, and ColorName passes that as its lower bound.
constexpr std::array<const char*, 16> kColors = {"",     "Blue",   "Green",  "Aqua",   "Red",    "Purple",
                                                 "Navy", "Gray",   "DkGray", "Teal",   "Lime",   "Silver",
                                                 "Maroon", "Fuchsia", "Yellow", "Black"};
// Read in both directions, by FormatName and by FormatOfText.
constexpr std::array<const char*, 6> kFormats = {"XXXXX.", "XXXX.X", "XXX.XX", "XX.XXX", "X.XXXX", ".XXXXX"};
constexpr std::array<const char*, 5> kStyles = {"Lines", "Points only", "X cross", "Box with X", "Line-Box"};
// Lies outside the ranges 0 to 5 and 10 to 15, so it cannot be mistaken for a format with a fixed
// decimal place.
constexpr std::int32_t kAutoFormat = 20;

std::string Invalid(std::int32_t value) { return std::to_string(value) + " is invalid"; }

template <std::size_t N>
std::string NameIn(const std::array<const char*, N>& names, std::int32_t value, std::int32_t first = 0) {
  // The table size is cast to a signed type, so a negative code is compared correctly. Band 12
  // gives "12 is invalid", as the last band is 11.
  if (value < first || value >= static_cast<std::int32_t>(N)) return Invalid(value);
  return names[static_cast<std::size_t>(value)];
}

// A value in 8 characters with 3 decimals, N/A for one that was not computed.
std::string Eight(double value) { return ResultText(value, 8, 3).substr(0, 8); }
// The point of an extreme of the statistics; N/A when the range has no computed value.
std::string PointText(std::int32_t point) {
  return point >= 0 ? IntegerText(point, 5) : ResultText(tRealDataArray::MissingValue, 5, 0);
}

// The index of the first of the prefixes that the text begins with.
template <std::size_t N>
std::optional<std::int32_t> PrefixIndex(const std::string& text, const std::array<const char*, N>& prefixes) {
  // The first match wins, so a prefix that begins another one would have to stand after it.
  for (std::size_t i = 0; i < N; ++i)
    if (text.rfind(prefixes[i], 0) == 0) return static_cast<std::int32_t>(i);
  return std::nullopt;
}

}  // namespace

std::string BandName(std::int32_t band) { return NameIn(kBands, band); }
std::string ColorName(std::int32_t code) { return NameIn(kColors, code, 1); }
std::string FormatName(std::int32_t format) {
  if (format == kAutoFormat) return "Auto-format";
  if (format >= 0 && format <= 5) return kFormats[static_cast<std::size_t>(format)];
  // Codes 10 to 15 share the texts of 0 to 5: 2 and 12 both read "XXX.XX".
  if (format >= 10 && format <= 15) return kFormats[static_cast<std::size_t>(format - 10)];
  return Invalid(format);
}
std::string LineStyleName(std::int32_t style) { return NameIn(kStyles, style); }

std::optional<std::int32_t> GroupOfText(const std::string& text) {
  // substr shortens itself to the text's length, so an empty or one-character text is accepted and
  // ends in nullopt.
  const std::string two = text.substr(0, 2);
  if (two == "No") return 0;
  // Reads one digit: "#3" followed by anything is group 3, while "#0" is not a group.
  if (two.size() == 2 && two[0] == '#' && two[1] >= '1' && two[1] <= '9') return two[1] - '0';
  return std::nullopt;
}

std::optional<std::int32_t> SmoothingOfText(const std::string& text) {
  // The position found is the smoothing code: a text starting with "9-p" gives 4 and one starting
  // with "11-" gives 5. The blank in "No " is part of the prefix, so "No" alone is not matched.
  static constexpr std::array<const char*, 11> prefixes = {"No ", "3-p", "5-p", "7-p", "9-p", "11-",
                                                           "13-", "15-", "17-", "19-", "21-"};
  return PrefixIndex(text.substr(0, 3), prefixes);
}

std::optional<std::int32_t> FormatOfText(const std::string& text) {
  // A format is accepted as sample digits or as the X pattern: "123.45" and "XXX.XX" both give 2.
  // Codes 10 to 15 are not returned, so the name of format 12 reads back as 2.
  static constexpr std::array<const char*, 6> digits = {"12345.", "1234.5", "123.45", "12.345", "1.2345", ".12345"};
  const std::string six = text.substr(0, 6);
  if (six == "Auto-f") return kAutoFormat;
  for (std::size_t i = 0; i < 6; ++i)
    if (six == digits[i] || six == kFormats[i]) return static_cast<std::int32_t>(i);
  return std::nullopt;
}

std::optional<std::int32_t> LineStyleOfText(const std::string& text) {
  // Five characters are needed to tell "Lines" (0) from "Line-Box" (4).
  static constexpr std::array<const char*, 5> prefixes = {"Lines", "Point", "X cro", "Box w", "Line-"};
  const std::string five = text.substr(0, 5);
  for (std::size_t i = 0; i < prefixes.size(); ++i)
    if (five == prefixes[i]) return static_cast<std::int32_t>(i);
  return std::nullopt;
}

// Works on a copy of GroupItems, so the standard texts stay unchanged. A group without members
// keeps its standard text, and Text stays empty when var has no record.
tGroupItems RelabelGroups(std::int32_t var) {
  const tAnalysisVariables& variables = AnalysisState.Variables;
  tGroupItems result{GroupItems, ""};
  for (std::int32_t g = 1; g <= 9; ++g)
    for (std::int32_t j = 0; j < variables.Count(); ++j) {
      const tPlotControlRecord& r = *variables.Record(j);
      if (r.MinMax_Group != g) continue;
      // The first member's limits stand for the whole group, and the break below ends the search.
      // The first three characters of the standard text are kept in front of them.
      result.Items[static_cast<std::size_t>(g)] =
          GroupItems[static_cast<std::size_t>(g)].substr(0, 3) + Eight(r.Custom_Min) + " to " + Eight(r.Custom_Max);
      break;
    }
  const tPlotControlRecord* own = variables.Record(var);
  if (own && own->MinMax_Group >= 0 && own->MinMax_Group <= 9)
    result.Text = result.Items[static_cast<std::size_t>(own->MinMax_Group)];
  return result;
}

// The caller sets the variable's group first; this then copies the limits of the first other
// member found. False means that there is no group or no other member, and the limits are then
// unchanged.
bool JoinGroup(std::int32_t var) {
  tAnalysisVariables& variables = AnalysisState.Variables;
  tPlotControlRecord* own = variables.Record(var);
  if (!own || own->MinMax_Group <= 0) return false;
  for (std::int32_t i = 0; i < variables.Count(); ++i) {
    tPlotControlRecord& other = *variables.Record(i);
    if (i == var || other.MinMax_Group != own->MinMax_Group) continue;
    own->Custom_Min = other.Custom_Min;
    own->Custom_Max = other.Custom_Max;
    // Set on both records, so that the variable and the member it copied from use their equal
    // custom limits. Further members are not touched.
    own->Use_Custom = other.Use_Custom = true;
    return true;
  }
  return false;
}

void DefaultVariable(std::int32_t var) {
  tPlotControlRecord* r = AnalysisState.Variables.Record(var);
  if (r) {
    // Supplies the colour alone; the other settings are written out below. The name, the group and
    // the file indexes are left as they are.
    const tPlotControlRecord defaults = DefaultPlotControlRecord(var, r->Name);
    r->Plot_Selection = 0;
    r->Plot_Color = defaults.Plot_Color;
    r->Filter_Factor = 0;
    r->Use_Custom = false;
    // The custom limits start from the variable's own data limits, ready for when they are
    // switched on.
    r->Custom_Min = r->Value_Min;
    r->Custom_Max = r->Value_Max;
    r->Line_Style = 0;
    r->Line_Width = 0;
    r->Size_Param = kAutoFormat;
    r->Draw_Marker = 0;
    r->Marker = 0.0;
    r->Plot_OutOfRange = 0;
    r->Show_Cursor = true;
  }
  // Runs even when var has no record.
  ClearColorExclusions();
}

std::vector<std::string> VariableStatisticsLines(std::int32_t var) {
  tAnalysisState& st = AnalysisState;
  const tAnalysisRange& range = st.Range;
  std::vector<std::string> lines;
  const tPlotControlRecord* record = st.Variables.Record(var);
  tZepRealDataArray* data = st.Files.Feature();
  // FileVarIndex is read only when both the record and the feature file exist; -1 makes the check
  // below fail.
  const std::int32_t e = record && data ? record->FileVarIndex[st.Files.FeatureFile] : -1;
  const bool has = data && e >= 0 && e <= data->GetVectorLength();
  // Gives an empty text without an element, so the first eight lines keep their places either way.
  const auto value = [&](std::int32_t p) { return has ? "    value " + Eight(data->GetVectorValue(p, e)) : std::string(); };
  lines = {"Cursor is " + std::to_string(range.CursorPoint), value(range.CursorPoint), "",
           "Range is  " + std::to_string(range.RangeStart), value(range.RangeStart),
           "      to  " + std::to_string(range.RangeFinish), value(range.RangeFinish), ""};
  // A range of one point, or a reversed one, gets no statistics and ends after these eight lines.
  if (!has || range.RangeFinish <= range.RangeStart) return lines;
  // Over the computed values of the range only (RangeStatistics): a position that was not
  // computed pulls no statistic towards the mark.
  const tRangeStatistics s = RangeStatistics(*data, e, range.RangeStart, range.RangeFinish);
  lines.push_back("Minimum   " + Eight(s.Minimum));
  lines.push_back("     at   " + PointText(s.MinimumPoint));
  lines.push_back("Maximum   " + Eight(s.Maximum));
  lines.push_back("     at   " + PointText(s.MaximumPoint));
  lines.push_back("Average   " + Eight(s.Mean));
  lines.push_back("Std.Devia." + Eight(s.Deviation));
  lines.push_back("Correl time " + ResultText(s.Correlation, 6, 3));
  // Left out when there is no regression, so the number of lines varies by one.
  if (s.HasRegression) lines.push_back("Regression" + Eight(s.Regression));
  return lines;
}
