#pragma once
// Utility > "&Units": converting every open file between inches and millimetres,
// scaling every open file by a percentage, the numeric display of lengths and the
// eighth-inch up-down steps. The keyboard position, the 3-D view and the up-down steps
// follow the lengths, and the files are computed again. A file that already has the
// units asked for is never converted a second time; a refused percentage changes nothing.

#include <span>
#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// Millimetres per inch, the one factor of every conversion between the units.
inline constexpr double LengthFactor = kMillimetresPerInch;

// "&Standard" (toMetric false) and "&Metric".
void ConvertUnitsClick(bool toMetric, tMainWindowHooks& hooks);
// "Scale file": asks the percentage (above 0) and scales every open file by it.
void ScaleFileClick(tMainWindowHooks& hooks);

// The numeric display items with the mode each chooses, in menu order.
struct tNumericDisplayItem {
  const char* Item;
  int Mode;
};
std::span<const tNumericDisplayItem> NumericDisplayItems();

// A numeric display item of mode `mode` (0, 1, 10, 11, 20, 21, 30 or 31): the mode in
// force does nothing; a fraction mode shows the fraction test.
void NumericDisplayClick(int mode, tMainWindowHooks& hooks);
// The fraction test's lines: the mode, then ten numbers as the mode writes them.
std::vector<std::string> FractionTestLines(int mode);

// "1 / &Eighth up-down buttons": toggles the eighth-inch step (standard units only).
void UpDownEighthClick(tMainWindowHooks& hooks);

// The 3-D view's scale as its edit shows it: 8 characters, more decimals as it shrinks.
std::string ViewScaleText(double scale);
