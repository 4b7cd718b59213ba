#pragma once
// The colours and pens of the jig drawings (the A-arm, fixture and rear-link pictures),
// as the colour values the views store: red in the low byte, blue in the high one.

#include <string>

#include "core/formatting.h"
#include "platform/canvas.h"

namespace jig_drawing {

inline constexpr platform::Color kBlack = platform::colors::Black;
inline constexpr platform::Color kWhite = platform::colors::White;
inline constexpr platform::Color kRed = platform::ColorFromValue(0x0000FF);
inline constexpr platform::Color kMaroon = platform::ColorFromValue(0x000080);
inline constexpr platform::Color kGreen = platform::ColorFromValue(0x008000);
inline constexpr platform::Color kLime = platform::ColorFromValue(0x00FF00);
inline constexpr platform::Color kBlue = platform::ColorFromValue(0xFF0000);
inline constexpr platform::Color kTeal = platform::ColorFromValue(0x808000);
inline constexpr platform::Color kAqua = platform::ColorFromValue(0xFFFF00);
inline constexpr platform::Color kSilver = platform::ColorFromValue(0xC0C0C0);
inline constexpr platform::Color kFuchsia = platform::ColorFromValue(0xFF00FF);
inline constexpr platform::Color kDarkGrey = platform::ColorFromValue(0x606060);

// Pen and font in one colour, as every label follows the line it names.
inline void SetPen(platform::Canvas& canvas, platform::Color color, int width = 1,
                   platform::PenStyle style = platform::PenStyle::Solid) {
  canvas.pen = {color, width, style};
  canvas.font.color = color;
}

// The state every drawing leaves behind: a thin solid black pen on a white brush.
inline void EndPens(platform::Canvas& canvas) {
  SetPen(canvas, kBlack);
  canvas.brush = {kWhite, platform::BrushStyle::Solid};
}

// A length or angle as the drawings write it: ten characters without leading blanks.
inline std::string Number(double value) { return RealToTrimmedText10(value); }

}  // namespace jig_drawing
