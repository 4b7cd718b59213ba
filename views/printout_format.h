#pragma once
// The layout of the formatted geometry printout: its program-wide state (the form line of
// the last value line, the label column and nine lines kept back to the end of a section),
// the eight-character value field, headings and the attached-to lines. Every routine
// appends to the caller's list of lines; none touches the geometry record.

#include <array>
#include <string>
#include <vector>

using tTextLines = std::vector<std::string>;

inline constexpr int kPendingLineCount = 9;
inline constexpr int kPrintoutLabelWidth = 36;
inline constexpr const char* kBlankValueField = "________";

struct tPrintoutState {
  int LastFormLine = -9;
  int LabelWidth = kPrintoutLabelWidth;
  std::array<std::string, kPendingLineCount> PendingLines{};  // numbered 1 to 9
  // The start of every printout.
  void Start() {
    LastFormLine = -9;
    LabelWidth = kPrintoutLabelWidth;
  }
  void Reset() { *this = tPrintoutState{}; }
};
extern tPrintoutState PrintoutState;

// The number right-aligned in eight characters with three decimals, cut to its first
// eight characters when it needs more (the field never widens).
std::string PrintoutValue(double value);
// The text followed by blanks up to the label column; a longer text is unchanged.
std::string PadToColumn(const std::string& text);

// An empty line and the text; empties the pending lines.
void AddHeading(tTextLines& lines, const std::string& text);
// An empty line and every pending line that is not empty, in order; keeps them.
void AddPendingLines(tTextLines& lines);
// k from 1 to 9; other k are ignored.
void SetPendingLine(int k, const std::string& text);
void SetPendingValue(int k, const std::string& text, double value);
// text + " attached to " + the code + " " + the name of the code (empty for unknown codes).
void AttachedToLine(int code, const std::string& text, tTextLines& lines);
