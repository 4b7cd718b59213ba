#pragma once
// The data box of the analysis window: for every attached file its names, the cursor's
// point and time and the value at the cursor of each of its variables, in their plot
// colours, beside the value of the file it is compared with; and on the plot the small
// boxes of cursor values beside the bands and the legend of file names. Everything is
// drawn again whole from the analysis state. A value stored as "no value" shows no
// number. A drawing shows no box: a disagreement it finds goes to the trace.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

// Draws the data box on `data` and the legend and cursor-value boxes on `plot`; either
// may be missing.
void ShowDataBoxValues(platform::Canvas* plot, platform::Canvas* data);
// Eight characters of a value by a format code: 0 to 5 and 10 to 15 fixed-point with
// (code mod 10) decimals; 20 first lets the variable's range choose its code; any other
// code the exponent text. A "no value" gives eight blanks.
std::string FormatDataValue(std::int32_t var, std::int32_t code, double value);
// The legend of the shown files' short names in their colours, below the plot's right edge.
void DrawFileLegend(platform::Canvas& plot, int lineHeight);
// The height of one line of the data box on its canvas.
int DataLineHeight(platform::Canvas& data);

// The attached files in the order the data box lists them: the feature file first, so
// that the column opens on its own channels, then the others by number.
std::vector<std::int32_t> DataBoxFiles();
// The variable named on line `line` of the data box (0 its title; then each file's four
// lines of names, point and time, and a line for every variable the file holds); -1 on
// any other line.
std::int32_t DataBoxLineVariable(std::int32_t line);
