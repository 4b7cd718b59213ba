/*
 * Writes the values at the cursor as text into the data box, and beside the plot's bands as small
 * framed boxes, with an optional legend of file names. ShowDataBoxValues walks the files in
 * DataBoxFiles order and FileBlock writes one block for each, calling VariableLine for the
 * variables that file holds. A tBoxContext passes from call to call and its y carries the current
 * line down the box. DataBoxLineVariable repeats the same walk without drawing to turn a line
 * number back into a variable, so both must agree on order and line counts. Settings, cursor and
 * files come from the shared AnalysisState.
 */
#include "dataanalysis/zep_data_box.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/text_routines.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/traced_messages.h"
#include "dataanalysis/zep_colors.h"
#include "dataanalysis/zep_layout.h"
#include "dataanalysis/zep_plot_control.h"
#include "dataanalysis/zep_range.h"

namespace {

// TimeLine and the point line pass a literal 8 for the same column; a change here alone would put
// the values out of line with them.
constexpr int kValueWidth = 8;
constexpr platform::Color kRed{255, 0, 0};

// Pads on the right and never cuts: a longer text keeps its full length and pushes what follows to
// the right.
std::string Padded(const std::string& text, std::size_t width) {
  std::string padded = text;
  padded.resize(std::max(width, text.size()), ' ');
  return padded;
}

// A MainViewPlot below 1 falls back to box 1. The result is dereferenced at once, so that box must
// exist.
const tPlotBox& MainBox() { return *ViewPlots.Box(std::max(AnalysisState.View.MainViewPlot, 1)); }

// The lines above a file's variables: its data name, short name, point and time.
constexpr std::int32_t kFileHeadLines = 4;

// Whether file `file`'s block has a line for variable `var`: the file holds it.
bool Holds(std::int32_t file, std::int32_t var) {
  tAnalysisState& st = AnalysisState;
  const tPlotControlRecord* record = st.Variables.Record(var);
  const tZepRealDataArray* array = st.Files.File(file);
  // The upper bound is inclusive because the value vectors are sized GetVectorLength() + 1.
  // VariableLine indexes its vector without a check of its own and relies on this test.
  return record && array && record->FileVarIndex[file] >= 0 && record->FileVarIndex[file] <= array->GetVectorLength();
}

// The first file of the box that holds the variable: its cursor value box is framed
// while that file's values are written, before any other file's value goes in.
std::int32_t FirstHolder(std::int32_t var) {
  for (std::int32_t file : DataBoxFiles())
    if (Holds(file, var)) return file;
  return 0;
}

// The colour of variable `var` in file `file` in the box: the foreground while it is not
// on the plot.
platform::Color ValueColor(std::int32_t file, std::int32_t var, const tPlotControlRecord& record) {
  if (record.Plot_Selection < 1) return ColorCode(AnalysisState.Plot.ForegroundColor);
  return ColorCode(GetColorChoice(file, var));
}

// What one file's block compares with: a file and its point, or none.
struct tComparison {
  std::int32_t File = 0, Point = 0;
  std::vector<double> Vector;
};

// Builds the time line in the same columns as the variable lines. With DataNameWidth 12, the first
// value takes 8 characters, then come a separator and 13 characters of padded name, so the second
// value starts at offset 22, as it does after a variable's name and blank.
std::string TimeLine(std::int32_t file, std::int32_t point, const tComparison* comparison) {
  tAnalysisState& st = AnalysisState;
  const double t1 = point * st.Files.DataFiles[file].GetTimeInterval();
  // Five blanks stand in for the difference when there is no comparison or GraphBy is negative.
  std::string difference(5, ' '), second;
  if (comparison) {
    const double t2 = comparison->Point * st.Files.DataFiles[comparison->File].GetTimeInterval();
    second = FixedPointText(t2, 8, 3);
    if (st.Plot.GraphBy >= 0) {
      // Time gained or lost at the same place: a file that follows the lap shown counts
      // its time from the lap's start.
      const double gained = t2 + LapTimeShift(comparison->File) - (t1 + LapTimeShift(file));
      difference = FixedPointText(gained, 5, 2);
      // The sign takes the place of a leading blank if there is one, otherwise it goes in front: "
      // 0.25" becomes "+0.25", while "12.50" grows to "+12.50". Positive means the compared file
      // reaches the place at a later time than this file.
      if (difference[0] == ' ') difference[0] = '+';
      else if (difference[0] != '-') difference = (gained < 0.0 ? "-" : "+") + difference;
    }
  }
  // A blank always parts the name from the compared file's time, however wide the gain.
  return FixedPointText(t1, 8, 3) + " " +
         Padded("Time" + difference, static_cast<std::size_t>(st.View.DataNameWidth) + 1) +
         (second.empty() || second[0] == ' ' ? second : " " + second);
}

struct tBoxContext {
  platform::Canvas* plot;
  platform::Canvas* data;
  int lineHeight;
  // Top of the line last written. It is advanced before a line is drawn, and also when nothing is
  // drawn, so that later lines keep their places.
  int y;
};

// Writes one file's value into the variable's box beside its band. The first holder paints the
// frame and background for all files; the later ones only add their text, so painting the frame
// again would wipe out earlier values.
void CursorValueBox(std::int32_t file, std::int32_t var, tPlotControlRecord& record, const std::string& text,
                    platform::Color color, tBoxContext& c) {
  tAnalysisState& st = AnalysisState;
  if (!c.plot || !record.Show_Cursor || !st.Plot.ShowCursorValues) return;
  const tBandArea band = BandOfLocation(record.Plot_Selection);
  const bool swap = st.Plot.SwapXYaxis;
  const int x0 = swap ? band.LeftPlot + 12 : band.RightPlot + 38;
  const int y0 = swap ? band.TopPlot + 24 : band.TopPlot;
  const bool label = st.Settings.LabelCursorValues;
  platform::Canvas& plot = *c.plot;
  if (file == FirstHolder(var)) {
    // One row per loaded file, hidden ones included, plus one for the label. With three files and
    // a label the box has 4 rows.
    const int rows = st.Files.FileCount + (label ? 1 : 0);
    plot.brush = {ColorCode(st.Plot.BackgroundColor), platform::BrushStyle::Solid};
    plot.pen = {ColorCode(st.Plot.ForegroundColor), 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    plot.Rectangle({x0, y0, x0 + 54, y0 + 4 + rows * c.lineHeight});
    if (label) {
      plot.font.color = ColorCode(st.Plot.ForegroundColor);
      plot.TextOut(x0 + 2, y0 + 2, record.Name);
    }
  }
  // Tested after the frame is drawn, so a hidden first holder still provides the box for the
  // others.
  if (!st.Files.FileShown[file]) return;
  // The row follows the file number, not the order of the blocks: without a label file 3 is in row
  // 2 even when it is the feature file and comes first.
  const int row = label ? file : file - 1;
  plot.font.color = color;
  plot.TextOut(x0 + 2, y0 + 2 + row * c.lineHeight, text);
}

void VariableLine(std::int32_t file, std::int32_t var, const std::vector<double>& vector,
                  const tComparison* comparison, tBoxContext& c) {
  tAnalysisState& st = AnalysisState;
  tPlotControlRecord& record = *st.Variables.Record(var);
  const std::int32_t e = record.FileVarIndex[file];
  const double value1 = vector[static_cast<std::size_t>(e)];
  const platform::Color color1 = ValueColor(file, var, record);
  bool second = false;
  double value2 = 0.0;
  platform::Color color2 = color1;
  if (comparison) {
    const std::int32_t e2 = record.FileVarIndex[comparison->File];
    // The compared file may lack this variable; its index is then out of bounds and the line shows
    // one value only.
    if (e2 >= 0 && static_cast<std::size_t>(e2) < comparison->Vector.size()) {
      second = true;
      value2 = comparison->Vector[static_cast<std::size_t>(e2)];
      color2 = ValueColor(comparison->File, var, record);
    }
  }
  // Done before the texts are made: record is a reference, so both calls below read Size_Param as
  // AutoFormat leaves it.
  if (record.Size_Param == 20) AutoFormat(var);
  const std::string text1 = FormatDataValue(var, record.Size_Param, value1);
  const std::string text2 = second ? FormatDataValue(var, record.Size_Param, value2) : std::string();
  // Comes before the visibility test, so a value still appears on the plot when its line in the
  // data box is scrolled out of sight.
  if (record.Plot_Selection >= 1) CursorValueBox(file, var, record, text1, color1, c);

  c.y += c.lineHeight;
  // Lines scrolled away or below the box are not seen.
  if (!c.data || c.y + c.lineHeight <= 0 || c.y >= c.data->Height()) return;
  platform::Canvas& data = *c.data;
  const bool feature = var == st.Variables.FeatureVar;
  const std::string line = text1 + (feature ? "+" : " ") +
                           Padded(record.Name, static_cast<std::size_t>(st.View.DataNameWidth));
  if (!feature && (!second || color2 == color1)) {
    // One colour for the whole line: one text.
    data.font.color = color1;
    data.TextOut(2, c.y, second ? line + " " + text2 : line);
    return;
  }
  // The second value starts where the measured first part ends, which lets the two parts have
  // different colours.
  const int x = data.TextWidth(line) + 2;
  if (!feature) {
    data.font.color = color1;
    data.TextOut(2, c.y, line);
    data.font.color = color2;
    data.TextOut(x, c.y, " " + text2);
    return;
  }
  // The feature variable's line in inverse colours.
  const platform::Color background = ColorCode(st.Plot.BackgroundColor);
  data.brush = {color1, platform::BrushStyle::Solid};
  data.FillRect({0, c.y, data.Width(), c.y + c.lineHeight});
  data.font.color = background;
  data.TextOut(2, c.y, line);
  if (second) {
    data.brush.color = color2;
    data.FillRect({x, c.y, data.Width(), c.y + c.lineHeight});
    data.TextOut(x, c.y, " " + text2);
  }
  // The other lines set no brush of their own, so the background brush has to be put back here
  // before the next one is written.
  data.brush = {background, platform::BrushStyle::Solid};
  data.font.color = color1;
}

void FileBlock(std::int32_t i, tBoxContext& c) {
  tAnalysisState& st = AnalysisState;
  tZepRealDataArray& file = st.Files.DataFiles[i];
  // The file's own point that matches the cursor. The block uses this n even when it differs from
  // the stored FileCursor, which is only reported.
  const std::int32_t n = MatchPoint(i, st.Range.CursorPoint);
  if (n != st.Range.FileCursor[i])
    platform::ShowMessage(platform::Lines({"DERuvir  ShowDataBoxValues for nFile=" + std::to_string(i),
                                           "nPoint is " + std::to_string(n) + "  KcursorArray is " +
                                               std::to_string(st.Range.FileCursor[i])}));
  const std::int32_t f = st.Files.FeatureFile, compare = st.Files.CompareFile;
  tComparison comparison;
  bool compared = false;
  // The feature file is compared with CompareFile, every other file with the feature file. With
  // feature file 1 and compare file 2, block 1 shows 1 against 2 and block 2 shows 2 against 1, so
  // the time difference changes sign. A CompareFile equal to the feature file gives no second
  // column.
  if (i == f && compare != f && st.Files.File(compare)) {
    comparison.File = compare;
    comparison.Point = MatchPoint(compare, n);
    compared = true;
  } else if (i != f && st.Files.File(f)) {
    comparison.File = f;
    comparison.Point = st.Range.CursorPoint;
    compared = true;
  }
  const platform::Color foreground = ColorCode(st.Plot.ForegroundColor);
  const std::size_t nameWidth = static_cast<std::size_t>(st.View.DataNameWidth);
  const auto text = [&](const std::string& t) {
    if (c.data) c.data->TextOut(2, c.y, t);
  };
  c.y += c.lineHeight;
  if (c.data) {
    c.data->font.color = foreground;
    text(ShortenPathName(file.GetDataName1(), 23));
    c.data->pen = {foreground, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    c.data->MoveTo(0, c.y);
    c.data->LineTo(c.data->Width(), c.y);
  }
  c.y += c.lineHeight;
  text(GetMasterFileName(i).substr(0, MasterFileNameLength));
  c.y += c.lineHeight;
  text(IntegerText(n, 8) + " " + Padded("Point   ", nameWidth) + " " +
       (compared ? IntegerText(comparison.Point, 8) : std::string()));
  c.y += c.lineHeight;
  text(TimeLine(i, n, compared ? &comparison : nullptr));
  if (c.data) {
    c.data->pen.color = kRed;
    c.data->MoveTo(0, c.y + c.lineHeight - 1);
    c.data->LineTo(c.data->Width(), c.y + c.lineHeight - 1);
  }
  // Starts out as MissingValue, so an element that GetVector does not fill is shown as blanks.
  std::vector<double> vector(static_cast<std::size_t>(file.GetVectorLength() + 1), tRealDataArray::MissingValue);
  file.GetVector(n, vector);
  if (compared) {
    tZepRealDataArray& other = st.Files.DataFiles[comparison.File];
    comparison.Vector.assign(static_cast<std::size_t>(other.GetVectorLength() + 1), tRealDataArray::MissingValue);
    other.GetVector(comparison.Point, comparison.Vector);
  }
  // DataBoxLineVariable counts in this same order with the same Holds test; change both together.
  for (std::int32_t v = 0; v <= st.Variables.VarLast; ++v)
    if (Holds(i, v)) VariableLine(i, v, vector, compared ? &comparison : nullptr, c);
}

}  // namespace

// Height of one text line plus 2 pixels of spacing.
int DataLineHeight(platform::Canvas& data) { return data.TextHeight("X") + 2; }

// The feature file comes first, then the rest by number: with three files and feature file 2 the
// order is 2, 1, 3. A feature file outside 1 to the count is left out rather than listed.
std::vector<std::int32_t> DataBoxFiles() {
  const tAnalysisFiles& files = AnalysisState.Files;
  const std::int32_t count = std::min(files.FileCount, MaxAnalysisFiles);
  std::vector<std::int32_t> order;
  if (files.FeatureFile >= 1 && files.FeatureFile <= count) order.push_back(files.FeatureFile);
  for (std::int32_t i = 1; i <= count; ++i)
    if (i != files.FeatureFile) order.push_back(i);
  return order;
}

std::int32_t DataBoxLineVariable(std::int32_t line) {
  const tAnalysisState& st = AnalysisState;
  std::int32_t first = 1;  // the line of the next block's data name
  for (std::int32_t file : DataBoxFiles()) {
    std::int32_t next = first + kFileHeadLines;
    for (std::int32_t v = 0; v <= st.Variables.VarLast; ++v) {
      if (!Holds(file, v)) continue;
      if (next == line) return v;
      ++next;
    }
    if (line < next) return -1;
    first = next;
  }
  return -1;
}

// Codes 0 to 5 and 10 to 15 give fixed decimals by their last digit, so 3 and 13 both mean three
// decimals. Other codes use exponent form, where 1234.5 becomes "1.23E+03", exactly 8 characters;
// a minus sign makes it 9, hence the cut at the end.
std::string FormatDataValue(std::int32_t var, std::int32_t code, double value) {
  if (value == tRealDataArray::MissingValue) return std::string(kValueWidth, ' ');
  if (code == 20) AutoFormat(var);
  std::string text;
  if ((code >= 0 && code <= 5) || (code >= 10 && code <= 15)) {
    text = FixedPointText(value, kValueWidth, code % 10);
  } else {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%8.2E", value);
    text = buffer;
  }
  return CutText(text, kValueWidth);
}

void DrawFileLegend(platform::Canvas& plot, int lh) {
  tAnalysisState& st = AnalysisState;
  const tPlotBox& box = MainBox();
  const std::int32_t n = st.Files.FileCount;
  // As wide as the longest name, and kept on the picture: moved left where the margin
  // beside the plot is narrower than the names.
  int width = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    width = std::max(width, plot.TextWidth(GetMasterFileName(i).substr(0, MasterFileNameLength)));
  width += 6;
  const int right = plot.Width() - 1;
  // With a picture 800 wide, InnerRight 760 and a width of 90, the left edge is the smaller of 768
  // and 709, so 709. Names wider than the picture start at 0 and the frame ends at the right edge.
  const int x0 = std::max(std::min(box.InnerRight + 8, right - width), 0), x1 = std::min(x0 + width, right);
  // Places the frame's lower edge 8 pixels above the bottom of the main box, however many files
  // there are.
  const int y0 = box.BottomY - 8 - n * lh - 4;
  plot.brush = {ColorCode(st.Plot.BackgroundColor), platform::BrushStyle::Solid};
  plot.pen = {ColorCode(st.Plot.ForegroundColor), 1, platform::PenStyle::Solid, platform::PenMode::Copy};
  plot.Rectangle({x0, y0, x1, y0 + 4 + n * lh});
  for (std::int32_t i = 1; i <= n; ++i) {
    // A hidden file leaves its row empty, so the other names do not move.
    if (!st.Files.FileShown[i]) continue;
    plot.font.color = ColorCode(NextAllowedColor(st.Plot.FileColor[i]));
    plot.TextOut(x0 + 2, y0 + 2 + (i - 1) * lh, GetMasterFileName(i).substr(0, MasterFileNameLength));
  }
}

// Either canvas may be null: the values then go to the other one alone. Does nothing until the
// plot controls are allocated.
void ShowDataBoxValues(platform::Canvas* plot, platform::Canvas* data) {
  tAnalysisState& st = AnalysisState;
  if (!st.Variables.PlotControlAllocated) return;
  tTracedMessages traced;
  // Messages shown while the box is filled, such as FileBlock's cursor mismatch, go to traced
  // until this function returns.
  const platform::ScopedMessageRoute route(traced);
  const platform::Color background = ColorCode(st.Plot.BackgroundColor);
  const platform::Color foreground = ColorCode(st.Plot.ForegroundColor);
  // The data box's font decides the line height, which the legend and the value boxes on the plot
  // use too.
  const int lh = data ? DataLineHeight(*data) : plot ? DataLineHeight(*plot) : 0;
  if (plot) {
    plot->brush = {background, platform::BrushStyle::Solid};
    if (st.View.ShowFilenames) DrawFileLegend(*plot, lh);
  }
  tBoxContext c{plot, data, lh, 0};
  int offset = 0;
  if (data) {
    data->pen = {foreground, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    data->font.color = foreground;
    data->brush = {background, platform::BrushStyle::Solid};
    data->FillRect({0, 0, data->Width(), data->Height()});
    // A stored scroll position counts only while the scroll bar is shown. The title below ignores
    // the offset and stays at the top.
    offset = st.Window.DataBoxScrollShown ? st.View.DataBoxScroll * lh : 0;
    data->TextOut(2, 2, std::to_string(data->Height()) + " Data Display Box");
  }
  c.y = 2 - offset;
  for (std::int32_t i : DataBoxFiles()) FileBlock(i, c);
}
