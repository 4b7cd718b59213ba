#pragma once
// A whole plot set-up as one line of text: what the horizontal axis is, the sieve, how
// curves are coloured, whether the axes are swapped, and for each shown variable its
// band, its five colours, its smoothing and its custom scale. The current plot and the
// prepared plots are kept as such texts (a title and "|" in front of what is written
// here) and read back to restore a plot.
//
//   Xaxis=-2|Sieve=-1|ClrBy=0|SwapX=0|Vars=|SPEED/Loc=1/Color=2,10,6,14,4/Filter=0/Use=0/Min=     0.000/Max=   100.000|
//
// Numbers are written whole, so that every index, band and colour reads back as it was.

#include <string>

// The text of the current plot (AnalysisState), without a title.
std::string EncodePlotSettings();

// Applies a text with its title to the current plot: first every variable leaves the
// plot, then the head items and the variables the text names are taken. Bad values and
// items are skipped and said together in one message when the text has been read; a
// text without "|" changes nothing but the bands and says so.
void DecodePlotSettings(const std::string& text);
