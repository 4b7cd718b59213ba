#pragma once
// The colours of the analysis window: colour codes 0 (white) to 15 (black), the colour a
// variable is drawn in a file (by variable or by file, never the background's, kept to
// the allowed codes when the automatic colours are restricted).

#include <cstdint>

#include "platform/canvas.h"

// The colour of a code; any other code is said and gives black.
platform::Color ColorCode(std::int32_t code);
// The code to draw variable `var` in file `file` (1 to 5). A code outside 1 to 15 is
// said and taken as 1.
std::int32_t GetColorChoice(std::int32_t file, std::int32_t var);
// The code itself when allowed; else the next allowed code after it that is not the
// background's (after 15 comes 1), or the code itself when none is.
std::int32_t NextAllowedColor(std::int32_t code);
