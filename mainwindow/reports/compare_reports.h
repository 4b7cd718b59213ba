#pragma once
// The comparisons of every open file in the list screen: the last result vector of each
// file ("&Compare results") or every point file 1 uses, as loaded or as last solved
// ("Compare Points", "Compare Dynamic points"). File 1 is the reference; a quantity
// differs when another file's value is more than a millionth away from file 1's, and its
// line ends with the largest such difference (file 1's value minus the other's). The
// comparisons read the files and change nothing.

#include <span>
#include <string>

#include "mainwindow/state/main_window_hooks.h"

// Two values differ beyond this.
inline constexpr double kCompareTolerance = 1e-6;

// One comparison line: the label padded to 10 characters, file 1's value, each other
// file's value followed by a blank, then " differ" and the largest difference when the
// quantity differs. `differs` tells whether it did.
std::string ComparisonLine(const std::string& label, std::span<const double> values, bool& differs);

// "&Compare results": with one file open the results listing of the report's file.
void CompareResults(tMainWindowHooks& hooks);
// "Compare Points" (static points) and "Compare Dynamic points" (solved points): only the
// points that differ are listed, then their count or "NO differences" and "The end".
// With one file open it says there is nothing to compare.
void ComparePoints(bool dynamic, tMainWindowHooks& hooks);
