#pragma once
// The named colours the steering analyses' pictures draw in, and the pen set in one call.

#include "platform/canvas.h"

namespace steering_pens {

using platform::Color;
inline constexpr Color kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 128, 0}, kBlue{0, 0, 255};
inline constexpr Color kLime{0, 255, 0}, kMaroon{128, 0, 0}, kNavy{0, 0, 128}, kPurple{128, 0, 128};
inline constexpr Color kFuchsia{255, 0, 255}, kSilver{192, 192, 192}, kAqua{0, 255, 255}, kYellow{255, 255, 0};

inline void Pen(platform::Canvas& canvas, Color color, int width,
                platform::PenStyle style = platform::PenStyle::Solid) {
  canvas.pen = {color, width, style};
}

}  // namespace steering_pens
