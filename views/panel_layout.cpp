/*
 * Turns canvas measurements into text positions, chooses pens and fonts, and reads colours and
 * results with a fallback for numbers out of range. Heights and columns come from the canvas's own
 * text size, so they follow its font. The colour setters and EndPanel change the caller's canvas
 * and restore nothing, so their order decides how later drawing looks.
 */
#include "views/panel_layout.h"

#include <cmath>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"

int RowPitch(platform::Canvas& box) { return CaptionPitch(box) + 2; }
int CaptionPitch(platform::Canvas& box) { return box.TextHeight("X"); }
int RightColumn(platform::Canvas& box, const std::string& widthTemplate) {
  return box.Width() - box.TextWidth(widthTemplate) - 2;
}
int RightAligned(platform::Canvas& box, const std::string& text) { return RightColumn(box, text); }
int Centred(platform::Canvas& box, const std::string& text) { return (box.Width() - box.TextWidth(text)) / 2; }
// Multiplying before dividing keeps the integer result close: a height of 100 gives 66.
int LowerBlock(const platform::Canvas& box) { return box.Height() * 2 / 3; }

void SetCaptionColor(platform::Canvas& box) {
  box.pen.color = platform::colors::Black;
  box.font.color = platform::colors::Black;
}

void SetFileColor(platform::Canvas& box, int a) {
  const auto& files = DisplayOptions.GeoDisplayOptions.Data;
  // File numbers start at 1 and the list at 0, so a = 1 reads entry 0; a number outside the list
  // takes colour 15.
  const int number = a >= 1 && a <= static_cast<int>(files.size()) ? files[static_cast<std::size_t>(a - 1)].Color : 15;
  SetViewPlotColor(number, box);
}

void EndPanel(platform::Canvas& box) {
  box.pen.width = 1;
  box.pen.color = platform::colors::Black;
}

std::string Fixed7x1(double value) { return ResultText(value, 7, 1); }
std::string Fixed7x3(double value) { return ResultText(value, 7, 3); }

double ResultEntry(const TSuspensionGeometryRecord& record, int k) {
  const auto& results = record.Results_Vector;
  return k >= 0 && static_cast<std::size_t>(k) < results.size() ? results[static_cast<std::size_t>(k)] : -99.0;
}

bool IsMissingValue(double value) { return !std::isfinite(value) || value == -99.0 || value == 999.0; }
