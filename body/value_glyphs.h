#pragma once
// The decorations of drawn values: arrows and a degree mark, either as characters
// appended to a value's text or drawn as line glyphs into one character cell (the
// width and height of "X" in the canvas font, top-left corner at x, y). The
// decoration code of a value (Arrows) chooses them from the value's sign, or from
// the sign of value times Locate Y where the side decides the direction.

#include <string>
#include <string_view>

namespace platform {
class Canvas;
}

// The decoration characters: arrows right, left, up, down and the degree mark.
inline constexpr char kRightArrowCharacter = 26;
inline constexpr char kLeftArrowCharacter = 27;
inline constexpr char kUpArrowCharacter = 24;
inline constexpr char kDownArrowCharacter = 25;

// The characters after the first or the second value of a record.
std::string DecorationCharacters(int code, double value, double locateY, bool secondValue);

// A text with decoration characters as the canvas writes it (arrows and degree mark
// as their Unicode signs).
std::string CanvasText(std::string_view text);

void DrawUpArrow(platform::Canvas& canvas, int x, int y);
void DrawDownArrow(platform::Canvas& canvas, int x, int y);
// The pen width of the horizontal arrows is the caller's.
void DrawLeftArrow(platform::Canvas& canvas, int x, int y);
void DrawRightArrow(platform::Canvas& canvas, int x, int y);
void DrawDegreeDudi(platform::Canvas& canvas, int x, int y);
// The decoration of one value as glyphs in a black pen (width 2 for fonts 16 pixels
// high and more); with motionRatio the text "MR" (or "VR" for velocity ratios).
void DrawValueArrow(int code, bool motionRatio, int x, double value, double locateY, int y,
                    platform::Canvas& canvas);
