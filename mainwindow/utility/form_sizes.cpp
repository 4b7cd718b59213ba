/*
 * Holds the table of fixed window sizes, tests a window against it and words the size messages.
 * Nothing here resizes a window; callers pass the sizes in and act on the results.
 */
#include "mainwindow/utility/form_sizes.h"

namespace {

// The other sizes are checked within a few tens of pixels of their own; 1200 x 1024 alike.
constexpr tFixedFormSize kSizes[] = {
    {"UtilityFormSize640", 640, 480, 620, 660, 465, 495},
    {"UtilityFormSize800", 800, 600, 785, 815, 585, 615},
    {"UtilityFormSizeWebSite", 800, 720, 785, 815, 705, 735},
    {"UtilityFormSizeRunJpeg", 1270, 980, 1260, 1290, 960, 1010},
    {"UtilityFormSize1024", 1024, 768, 1000, 1040, 740, 770},
    {"UtilityFormSize1382", 1382, 744, 1360, 1400, 720, 770},
    {"UtilityFormSize1200", 1200, 1024, 1180, 1220, 1000, 1040},
    {"UtilityFormSize1400", 1400, 1024, 1380, 1495, 1000, 1040},
};

std::string By(tPixelSize size) { return std::to_string(size.Width) + " by " + std::to_string(size.Height); }

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const tFixedFormSize> FixedFormSizes() { return kSizes; }

// No two entries' bounds overlap in both width and height, so at most one item is checked: 800 x
// 600 and 800 x 720 differ only in height.
bool FixedSizeChecked(const tFixedFormSize& size, int width, int height) {
  return width >= size.MinWidth && width <= size.MaxWidth && height >= size.MinHeight && height <= size.MaxHeight;
}

// Multiplying before dividing keeps the fraction: 801 gives 15219 / 10 = 1521, whereas 19 / 10
// alone would be 1.
tPixelSize DoubledPaintBox(tPixelSize original) { return {original.Width * 19 / 10, original.Height * 2}; }

std::vector<std::string> DoubleMaximumLines(tPixelSize window, tPixelSize original, tPixelSize paintBox) {
  return {"Utility: Form size: Double Maximum", "Attempt to create very large PaintBox - probably larger than monitor",
          "MainForm is " + By(window), "OriginalPBx " + By(original), "PaintBox1 is " + By(paintBox)};
}

std::vector<std::string> ShowSizeLines(tPixelSize window, tPixelSize paintBox) {
  return {"RazOvuva form size " + By(window), "PaintBox1 size is  " + By(paintBox)};
}
