/*
 * Picks the colour code a variable is drawn with and turns codes into canvas colours.
 * GetColorChoice starts from the file's or the variable's setting, replaces an invalid code and
 * then the background's, and lets NextAllowedColor apply the restriction last. The settings are
 * read from the shared AnalysisState at each call.
 */
#include "dataanalysis/zep_colors.h"

#include <array>
#include <string>

#include "core/color_of_number.h"
#include "dataanalysis/analysis_state.h"
#include "platform/messages.h"

namespace {

// Slot 0 switches the restriction on; while it is off, any code passes. While it is on, a true
// slot marks its code as allowed.
bool Allowed(std::int32_t code) {
  const auto& exclusions = AnalysisState.Plot.ColorExclusions;
  return !exclusions[0] || (code >= 1 && code <= 15 && exclusions[static_cast<std::size_t>(code)]);
}

}  // namespace

platform::Color ColorCode(std::int32_t code) {
  // The window's codes are the program's colour numbers 0 (white) to 15 (black).
  if (code >= 0 && code <= 15) return code == 0 ? platform::colors::White : ColorOfNumber(code);
  platform::ShowMessage("DERuvir has ColorCode( " + std::to_string(code), platform::MessageKind::Warning);
  return platform::colors::Black;
}

std::int32_t GetColorChoice(std::int32_t file, std::int32_t var) {
  const tAnalysisPlot& plot = AnalysisState.Plot;
  const tPlotControlRecord* record = AnalysisState.Variables.Record(var);
  const bool byFile = plot.Color_Option;
  const bool fileNumber = file >= 1 && file <= MaxAnalysisFiles;
  std::int32_t c = 0;
  if (fileNumber) c = byFile ? plot.FileColor[file] : (record ? record->Plot_Color[file] : 0);
  if (c < 1 || c > 15) {
    const std::string n = std::to_string(file), code = std::to_string(c);
    platform::ShowMessage(byFile ? "DERuvir  GetColorChoice with Color_Option=True has nFile=" + n +
                                       " and nFile=" + n + " PlotColor=" + code
                                 : "DERuvir  GetColorChoice with Color_Option=FALSE has nVar=" +
                                       std::to_string(var) + " and PlotColor=" + code,
                          platform::MessageKind::Warning);
    c = 1;
  }
  if (c == plot.BackgroundColor) c = plot.ForegroundColor;
  if (!Allowed(c)) c = NextAllowedColor(c);
  return c;
}

std::int32_t NextAllowedColor(std::int32_t code) {
  if (Allowed(code)) return code;
  std::int32_t c = code;
  // Fifteen steps go once round the codes: from 14 the order is 15, 1, 2 and on to 13, and the
  // return to 14 ends the search.
  for (int step = 0; step < 15; ++step) {
    c = c >= 15 || c < 1 ? 1 : c + 1;
    if (c == code) break;
    if (Allowed(c) && c != AnalysisState.Plot.BackgroundColor) return c;
  }
  return code;
}
