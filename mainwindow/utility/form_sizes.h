#pragma once
// Utility > "Form si&ze": the fixed window sizes for screen shots and picture series,
// each checked while the window is about that size, the doubled paint box that reaches
// beyond the screen, and the size messages.

#include <span>
#include <string>
#include <vector>

struct tFixedFormSize {
  const char* Item;
  int Width, Height;
  // The window counts as this size within these bounds (inclusive).
  int MinWidth, MaxWidth, MinHeight, MaxHeight;
};

// The fixed sizes, in menu order.
std::span<const tFixedFormSize> FixedFormSizes();
bool FixedSizeChecked(const tFixedFormSize& size, int width, int height);

struct tPixelSize {
  int Width = 0, Height = 0;
};
// "&Double Maximum": the paint box 1.9 times as wide (whole pixels, cut) and twice as high.
tPixelSize DoubledPaintBox(tPixelSize original);
std::vector<std::string> DoubleMaximumLines(tPixelSize window, tPixelSize original, tPixelSize paintBox);
// "&Show size".
std::vector<std::string> ShowSizeLines(tPixelSize window, tPixelSize paintBox);
