/*
 * Builds text lines about the feature variable, either its values around a point or its statistics
 * over the viewed range, and paints them in a plot box. ShowValuesList and ShowStatistics record
 * in ValueListArea what is wanted, and DrawValueListArea paints it when the plot is drawn. The
 * value list is built anew at every drawing, because its length depends on the box's height; the
 * statistics lines are computed once, when asked for, and kept. RangeStatistics does the
 * arithmetic and touches no shared state, so other code can call it for any data array.
 */
#include "dataanalysis/zep_value_lists.h"

#include <algorithm>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/general_text.h"
#include "core/numeric_text.h"
#include "core/regression.h"
#include "core/text_routines.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_range.h"
#include "platform/program_state.h"

tValueListArea ValueListArea;

namespace {

// The variable exists so that the registration runs during static initialisation; nothing reads
// it, hence maybe_unused.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { ValueListArea.Reset(); });

// Shortens the path in a statistics block; the value list writes the path in full.
constexpr std::int32_t kStatisticsPathLength = 23;

// A value in 8 characters with 3 decimals, N/A for one that was not computed.
std::string Eight(double value) { return ResultText(value, 8, 3).substr(0, 8); }
std::string Width(std::int32_t n, int width) { return IntegerText(n, width); }
// The point of an extreme; N/A when there is none (no computed value).
std::string PointText(std::int32_t point, int width) {
  return point >= 0 ? IntegerText(point, width) : ResultText(tRealDataArray::MissingValue, width, 0);
}

// The element of the feature variable in file f; element 0 without a feature variable.
std::int32_t FeatureElement(std::int32_t f) {
  // The index is returned unchecked, so callers compare it with 0 and GetVectorLength before they
  // read values with it.
  const tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = st.Variables.Record(st.Variables.FeatureVar);
  return record ? record->FileVarIndex[f] : 0;
}

// Element numbers run from 0 to GetVectorLength inclusive, which is why the upper test is <= here
// and elsewhere.
std::string ElementName(const tZepRealDataArray& data, std::int32_t element) {
  return element >= 0 && element <= data.GetVectorLength() ? data.GetVariableName(element) : "none";
}

// A value as the list writes it by the variable's format.
std::string ListValue(double value, std::int32_t format) {
  // The mark is tested first so that no format below can print it as a number. Formats 0 to 3 are
  // the count of decimals, 4 gives 3 decimals, and the rest, such as 20, take the general form.
  // That form is cut or padded on the left to 8 characters to keep the column aligned: "12.5" gets
  // four leading blanks.
  if (IsNoValue(value)) return Eight(value);
  if (format >= 0 && format <= 3) return FixedPointText(value, 8, format).substr(0, 8);
  if (format == 4) return Eight(value);
  const std::string text = GeneralText(value);
  return text.size() >= 8 ? text.substr(0, 8) : std::string(8 - text.size(), ' ') + text;
}

// The heading lines are written even when the element does not exist, so the block then ends after
// the name "none". The range is printed as it was passed in, while the point count covers computed
// values inside the file and can be smaller than the span.
void AddBlock(std::vector<tListLine>& lines, tZepRealDataArray& data, std::int32_t element, std::int32_t first,
              std::int32_t last) {
  lines.push_back({ShortenPathName(data.GetDataName1(), kStatisticsPathLength)});
  lines.push_back({data.GetDataName2()});
  lines.push_back({ElementName(data, element)});
  lines.push_back({""});
  if (element < 0 || element > data.GetVectorLength()) return;
  const tRangeStatistics s = RangeStatistics(data, element, first, last);
  lines.push_back({"Points " + std::to_string(s.Count)});
  lines.push_back({Width(first, 5) + " to " + Width(last, 5)});
  lines.push_back({"Minimum     " + Eight(s.Minimum)});
  lines.push_back({"   at point " + PointText(s.MinimumPoint, 8)});
  lines.push_back({"Maximum     " + Eight(s.Maximum)});
  lines.push_back({"   at point " + PointText(s.MaximumPoint, 8)});
  lines.push_back({"Mean is     " + Eight(s.Mean)});
  lines.push_back({"St. Deviat. " + Eight(s.Deviation)});
  lines.push_back({"Correl time " + Eight(s.Correlation)});
  if (s.HasRegression) lines.push_back({"Regression  " + Eight(s.Regression)});
}

}  // namespace

tRangeStatistics RangeStatistics(tRealDataArray& data, std::int32_t element, std::int32_t first, std::int32_t last) {
  tRangeStatistics s;
  // Both ends are inclusive, and GetNumberPoints serves as the index of the last point. A range
  // wholly outside the file leaves first above last, so the loop does not run and Count stays 0.
  first = std::max(first, std::max(data.GetFirstPoint(), 0));
  last = std::min(last, data.GetNumberPoints());
  if (element < 0 || element > data.GetVectorLength()) return s;
  const double dt = data.GetTimeInterval();
  tSimpleCorrelation correlation;
  correlation.Init();
  for (std::int32_t p = first; p <= last; ++p) {
    const double value = data.GetVectorValue(p, element);
    // A position that was not computed holds the mark, which is no value of the channel.
    if (IsNoValue(value)) continue;
    // The Count test is needed because Minimum and Maximum start as the no-value mark, which must
    // not be compared with data. Strict comparison keeps the earliest point when an extreme occurs
    // twice.
    if (s.Count == 0 || value < s.Minimum) {
      s.Minimum = value;
      s.MinimumPoint = p;
    }
    if (s.Count == 0 || value > s.Maximum) {
      s.Maximum = value;
      s.MaximumPoint = p;
    }
    // Counted after the comparisons above, which recognise the first value by Count still being 0.
    ++s.Count;
    correlation.AddPair(p * dt, value);
  }
  if (s.Count == 0) return s;
  double meanTime = 0.0, sdTime = 0.0, slope = 0.0;
  double mean = 0.0, sd = 0.0, r = 0.0;
  if (correlation.Compute(meanTime, mean, sdTime, sd, r, slope)) {
    s.Mean = mean;
    s.Deviation = sd;
    s.Correlation = r;
    // b is the slope of time on value, so its inverse is sd / (r * sdTime). With sdTime 3, sd 6
    // and r 1, b is 0.5 and the regression 2 per second; with r 0.5 it is 4. A b of 0 has no
    // inverse and leaves HasRegression false.
    const double b = sd > 0.0 ? r * sdTime / sd : 0.0;
    s.HasRegression = b != 0.0;
    if (s.HasRegression) s.Regression = 1.0 / b;
  } else {
    // A single value, or values or times without spread: the mean of what there is, and
    // neither spread nor correlation.
    s.Mean = s.Count >= 2 ? mean : s.Minimum;
    s.Deviation = s.Correlation = 0.0;
  }
  return s;
}

std::vector<tListLine> ValueListLines(std::int32_t centre, std::int32_t rows) {
  tAnalysisState& st = AnalysisState;
  std::vector<tListLine> lines;
  tZepRealDataArray* data = st.Files.Feature();
  if (!data) return lines;
  const tPlotControlRecord* record = st.Variables.Record(st.Variables.FeatureVar);
  const std::int32_t element = FeatureElement(st.Files.FeatureFile);
  const std::int32_t format = record ? record->Size_Param : 3;
  lines.push_back({data->GetDataName1()});
  lines.push_back({data->GetDataName2()});
  lines.push_back({ElementName(*data, element)});
  lines.push_back({""});
  // The last point's index is 0 when there is a single point, so a negative one means that there
  // is nothing to list.
  if (element < 0 || element > data->GetVectorLength() || data->GetNumberPoints() < 0) return lines;
  // A low box can ask for a negative number of rows; 0 still lists one point.
  rows = std::max(rows, 0);
  const std::int32_t firstPoint = std::max(data->GetFirstPoint(), 0), lastPoint = data->GetNumberPoints();
  // Centre 100 with 20 rows gives points 90 to 110, which is 21 lines.
  std::int32_t first = centre - rows / 2, last = first + rows;
  // At the file's start the window slides instead of shrinking: centre 5 with 20 rows gives -5 to
  // 15, moved to 0 to 20, or to a shorter list if the file ends earlier.
  if (first < firstPoint) {
    first = firstPoint;
    last = std::min(first + rows, lastPoint);
  }
  // The same at the end: with last point 200, centre 195 and 20 rows, 185 to 205 becomes 180 to
  // 200.
  if (last > lastPoint) {
    last = lastPoint;
    first = std::max(last - rows, firstPoint);
  }
  const double dt = data->GetTimeInterval();
  for (std::int32_t p = first; p <= last; ++p)
    lines.push_back({Eight(p * dt) + "  " + ListValue(data->GetVectorValue(p, element), format),
                     p == centre ? tListMark::Highlight : tListMark::None});
  return lines;
}

std::vector<tListLine> StatisticsLines() {
  tAnalysisState& st = AnalysisState;
  std::vector<tListLine> lines;
  tZepRealDataArray* feature = st.Files.Feature();
  if (!feature) return lines;
  AddBlock(lines, *feature, FeatureElement(st.Files.FeatureFile), st.Range.RangeStart, st.Range.RangeFinish);
  const std::int32_t c = st.Files.CompareFile;
  tZepRealDataArray* compare = st.Files.File(c);
  // Comparing a file with itself would repeat the block above. The file is looked up before
  // FeatureElement uses its number as an index.
  if (!compare || c == st.Files.FeatureFile) return lines;
  const std::int32_t element = FeatureElement(c);
  if (element < 0) return lines;
  lines.push_back({"", tListMark::Band});
  // The range is in the feature file's points, so both ends are translated to the matching points
  // of the compare file.
  AddBlock(lines, *compare, element, MatchPoint(c, st.Range.RangeStart), MatchPoint(c, st.Range.RangeFinish));
  return lines;
}

namespace {
// The tall layout's list area is asked for; the window lays the plot out again.
void UseListArea() {
  tAnalysisView& view = AnalysisState.View;
  // The layout number changes only when box 9 is absent or not in use; a layout that already uses
  // it is kept.
  const tPlotBox* box = ViewPlots.Box(9);
  if (!box || !box->InUse) view.ScreenLayout = 14;
  view.ShowListArea = true;
}
}  // namespace

void ShowValuesList() {
  UseListArea();
  ValueListArea.Shown = true;
  ValueListArea.Values = true;
  // The cursor is copied here, so later drawings keep this centre until CentrePoint is set again.
  ValueListArea.CentrePoint = AnalysisState.Range.CursorPoint;
  ValueListArea.Lines.clear();
}

void ShowStatistics() {
  UseListArea();
  ValueListArea.Shown = true;
  ValueListArea.Values = false;
  // Computed now and stored; a later change of range or data does not alter these lines until this
  // runs again.
  ValueListArea.Lines = StatisticsLines();
}

bool DrawValueListArea(const platform::CanvasRect& area, std::int32_t backgroundColor, std::int32_t foregroundColor,
                       platform::Canvas& canvas) {
  // Returning before anything is painted leaves the canvas as it was, so the caller can draw
  // something else in the box.
  if (!ValueListArea.Shown) return false;
  const platform::Color background = ColorOfNumber(backgroundColor), foreground = ColorOfNumber(foregroundColor);
  canvas.brush = {background, platform::BrushStyle::Solid};
  canvas.pen.color = foreground;
  canvas.Rectangle(area);
  // The columns are aligned with blanks, which needs a fixed-pitch font.
  canvas.font.name = canvas.FixedPitchFamily();
  canvas.font.color = foreground;
  // At least 1, since the height is divided by it below.
  const int line = std::max(canvas.TextHeight("X"), 1);
  // A height of 300 with 15 per line gives 20 - 6 = 14 rows, so 15 points under 4 heading lines.
  const std::vector<tListLine> lines =
      ValueListArea.Values ? ValueListLines(ValueListArea.CentrePoint, area.Height() / line - 6) : ValueListArea.Lines;
  const int x = area.left + 4;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int y = area.top + 2 + static_cast<int>(k) * line;
    // Stops at the first line that would not fit whole, so no text crosses the lower edge.
    if (y + line > area.bottom) break;
    switch (lines[k].Mark) {
      case tListMark::Highlight:
        canvas.brush = {platform::Color{255, 255, 0}, platform::BrushStyle::Solid};
        canvas.FillRect({x, y, x + canvas.TextWidth(lines[k].Text), y + line});
        break;
      case tListMark::Band:
        canvas.brush = {ColorOfNumber(11), platform::BrushStyle::Solid};  // silver
        canvas.FillRect({area.left + 1, y + 1, area.right - 1, y + line - 1});
        break;
      case tListMark::None: break;
    }
    // A clear brush lets the text stand on the yellow or silver just filled; the solid background
    // brush is put back after it.
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.TextOut(x, y, lines[k].Text);
    canvas.brush = {background, platform::BrushStyle::Solid};
  }
  return true;
}
