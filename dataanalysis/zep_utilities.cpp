/*
 * Builds report texts for the window to show, and draws one listing straight onto a canvas. The
 * memory report and the plot listing read the shared analysis state, while the font and date
 * messages use just their arguments and the options message is fixed text. Nothing here changes
 * that state.
 */
#include "dataanalysis/zep_utilities.h"

#include "dataanalysis/analysis_state.h"

namespace {

std::string N(std::int64_t n) { return std::to_string(n); }
constexpr const char* kCrLf = "\r\n";

}  // namespace

// Files are numbered from 1. Each adds seven lines, the empty one included, so two files give 1 +
// 14 + 4 = 19 lines; without files the header is followed directly by the map and gear lines.
std::vector<std::string> MemoryUsageLines(const std::optional<std::string>& gearFile) {
  tAnalysisState& st = AnalysisState;
  std::vector<std::string> lines{"ZEP Memory usage check: " + N(st.Files.FileCount) + " files."};
  for (std::int32_t n = 1; n <= st.Files.FileCount; ++n) {
    const tZepRealDataArray& file = st.Files.DataFiles[n];
    lines.push_back("");
    lines.push_back("File " + N(n) + " is " + file.GetDataName1());
    lines.push_back(std::string(10, ' ') + file.GetDataName2());
    lines.push_back("  points  " + N(file.GetNumberPoints()));
    lines.push_back("  maximum " + N(file.GetPointCapacity()));
    lines.push_back("  Memory used  " + N(file.GetMemoryUsed()));
    lines.push_back("  Memory usage " + file.DescribeMemory());
  }
  lines.push_back("");
  lines.push_back(st.Window.MapAttached ? "Map file is " + st.Window.ZepMap.GetMapFileName() : "No map file open.");
  lines.push_back("");
  lines.push_back(gearFile ? "Gear file is " + *gearFile : "No gear file open.");
  return lines;
}

std::string FontSizeMessage(int textHeight) {
  return "The ZEP font size is " + N(textHeight) + kCrLf +
         "The program is designed around font sizes of 13 and smaller." + kCrLf +
         "The default can be changed in the Control Panel: Display: Settings.";
}

std::string ProgramDateMessage(const std::string& programPath, const std::optional<std::string>& dateText,
                               const std::string& timeText) {
  std::string text = "ProgramName is " + programPath + kCrLf + "DERuvir  program name is \"" + programPath + "\"" + kCrLf;
  // Without a date the time is left out too, so timeText matters only when dateText holds a value.
  if (!dateText)
    return text + "Date and time are not available because you can not open" + kCrLf +
           "the program file while it is being executed.";
  return text + "Date is  " + *dateText + kCrLf + "Time is  " + timeText + kCrLf + "DateTime " + *dateText + " " +
         timeText;
}

std::string ProgramOptionsMessage() {
  return std::string("DERuvir  Junk: Program Options:") + kCrLf + "Track maps and the driver activity map: yes" + kCrLf +
         "Prepared plots, printing, bitmaps and the clipboard: yes" + kCrLf +
         "Exports of delimited text, MATLAB and family data files: yes" + kCrLf +
         "Imports of other loggers' data files: no" + kCrLf + "Summaries and automatic analysis: no" + kCrLf +
         "Sub-plots: no";
}

void ShowPreparedPlots(platform::Canvas& canvas) {
  const tPreparedPlots& plots = AnalysisState.PreparedPlots;
  canvas.font.color = platform::colors::Black;
  // A clear brush draws the letters without filling behind them, so the graph stays visible
  // between them.
  canvas.brush.style = platform::BrushStyle::Clear;
  // Plots 1 to 9 stand 20 pixels apart, at heights 20 to 180; the row at 200 stays empty to set
  // the current and default plots apart.
  for (int n = 1; n <= 9; ++n) canvas.TextOut(10, 20 * n, "PP#" + N(n) + ": " + plots.PreparedPlot[n]);
  canvas.TextOut(10, 220, "Curr: " + plots.CurrentPlotSettings);
  canvas.TextOut(10, 240, "Dflt: " + plots.DefaultPlotSettings);
}
