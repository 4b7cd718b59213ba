#pragma once
// Small pieces the linkage reports draw with: the colours they name, and a note in a
// yellow box with a black frame (a file name, a position, a view's name).

#include <string>

#include "core/color_of_number.h"
#include "core/fitted_texts.h"
#include "platform/canvas.h"

namespace report_colors {
inline platform::Color Blue() { return ColorOfNumber(1); }
inline platform::Color Green() { return ColorOfNumber(2); }
inline platform::Color Red() { return ColorOfNumber(4); }
inline platform::Color Purple() { return ColorOfNumber(5); }
inline platform::Color Navy() { return ColorOfNumber(6); }
inline platform::Color Lime() { return ColorOfNumber(10); }
inline platform::Color Yellow() { return ColorOfNumber(14); }
}  // namespace report_colors

// The note with its box's top-left corner at (left, top), the text `inset` pixels in;
// the pen and brush are left as they were. Returns the box.
platform::CanvasRect DrawNote(platform::Canvas& canvas, int left, int top, const std::string& text, int inset);
// The same with the box's right edge at `right`.
platform::CanvasRect DrawNoteRight(platform::Canvas& canvas, int right, int top, const std::string& text, int inset);

// The file name's note at the top left, within `right`; nothing where no name fits.
void DrawFileNote(platform::Canvas& canvas, int left, int top, int right, const std::string& name, int inset);
// The file name's note with its right edge at `right`, starting no further left than
// `left`; nothing where no name fits.
void DrawFileNoteRight(platform::Canvas& canvas, int left, int top, int right, const std::string& name, int inset);
