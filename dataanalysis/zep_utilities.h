#pragma once
// The analysis window's small reports: what the attached files hold and how much memory
// they take, the size of the window's font, the program's file and date and the features
// this build carries, and the listing of the prepared plots over the graph. Each builds
// its text from the analysis state; the window shows it.

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

// Utility > "Memory usage check": the header, a block for each attached file, the map's
// line and the gear set's line, each block after an empty line. `gearFile` is the loaded
// gear set's file name, nothing without gears.
std::vector<std::string> MemoryUsageLines(const std::optional<std::string>& gearFile);

// Utility > "Font size ...": the height of "X" in the window's font and the advice.
std::string FontSizeMessage(int textHeight);

// Junk > "&Program date": the program's path, then its date and time (the texts of the
// system's short formats), or why they are not known (nothing in `dateText`); one message.
std::string ProgramDateMessage(const std::string& programPath, const std::optional<std::string>& dateText,
                               const std::string& timeText);

// Junk > "Program &Options": the optional features this build holds, one a line.
std::string ProgramOptionsMessage();

// Plots > "S&how plots": the nine prepared plots, the current and the default plot
// written in black at x 10 over the graph as it stands.
void ShowPreparedPlots(platform::Canvas& canvas);
