/*
 * Builds lines of the geometry printout and appends them to the caller's list, while the label
 * width and the held-back lines live in the shared PrintoutState. Pending lines are set after a
 * section's heading and written by AddPendingLines before the next heading, because AddHeading
 * empties them.
 */
#include "views/printout_format.h"

#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/program_state.h"

tPrintoutState PrintoutState;
namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { PrintoutState.Reset(); });

constexpr std::size_t kValueWidth = 8;

std::string AttachmentName(int code) {
  switch (code) {
    case 1: return "Hub";
    case 2: return "Upper A-arm";
    case 3: return "Lower A-arm";
    case 4: return "Bell-Crank";
    case 5: return "Pivot-to-Lower A-arm";
    case 6: return "Monoshock";
    case 8: return "Truckarm";
    case 9: return "Rearaxle";
    // Code 7 and other unlisted codes give an empty name, so the line from AttachedToLine then
    // ends in a blank.
    default: return "";
  }
}
}  // namespace

std::string PrintoutValue(double value) {
  // The cut drops characters from the right: 12345.678 needs nine and becomes 12345.67, without
  // rounding again.
  return FixedPointText(value, static_cast<int>(kValueWidth), 3).substr(0, kValueWidth);
}

std::string PadToColumn(const std::string& text) { return PadToWidth(text, PrintoutState.LabelWidth); }

void AddHeading(tTextLines& lines, const std::string& text) {
  lines.emplace_back();
  lines.push_back(text);
  PrintoutState.PendingLines.fill("");
}

void AddPendingLines(tTextLines& lines) {
  // The empty line is added even when no line is pending.
  lines.emplace_back();
  for (const std::string& line : PrintoutState.PendingLines) {
    if (!line.empty()) lines.push_back(line);
  }
}

void SetPendingLine(int k, const std::string& text) {
  if (k < 1 || k > kPendingLineCount) return;
  PrintoutState.PendingLines[static_cast<std::size_t>(k - 1)] = text;
}

void SetPendingValue(int k, const std::string& text, double value) { SetPendingLine(k, text + PrintoutValue(value)); }

void AttachedToLine(int code, const std::string& text, tTextLines& lines) {
  lines.push_back(text + " attached to " + std::to_string(code) + " " + AttachmentName(code));
}
