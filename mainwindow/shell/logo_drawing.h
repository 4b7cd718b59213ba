#pragma once
// The program's logo: the emblem in a square at the top left of an area and the maker's
// identification beside it, on the button-face colour. The main window's logo panel and
// the data-analysis window draw it on their logo boxes.

#include <array>
#include <string>

#include "platform/canvas.h"

inline constexpr platform::Color kButtonFace{240, 240, 240};

// The identification lines, on text lines 0, 1, 3 and 4.
inline constexpr std::array<const char*, 4> kLogoLines{"Kestrel Motorsport", "Engineering", "Suspension geometry",
                                                       "and chassis design"};

// Draws the logo into the area from (0, 0) to (width - 1, height - 1).
void DrawLogo(platform::Canvas& canvas, int width, int height);
