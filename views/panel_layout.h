#pragma once
// What every special-display panel shares: rows of text one per open file, the right
// and the lower value blocks, black captions written by file 1 only, the file's colour
// for its values, and the number fields. Pure placement: no state.

#include <string>

#include "platform/canvas.h"

struct TSuspensionGeometryRecord;

// Row pitch: the text height of "X" plus 2.
int RowPitch(platform::Canvas& box);
// Text height of "X": file 1's pitch once its captions are written.
int CaptionPitch(platform::Canvas& box);
// x of the right column: W - width of the template - 2.
int RightColumn(platform::Canvas& box, const std::string& widthTemplate);
// x of a text ending 2 pixels from the right edge.
int RightAligned(platform::Canvas& box, const std::string& text);
// x of a text centred across the box.
int Centred(platform::Canvas& box, const std::string& text);
// y of the lower value block: two thirds down.
int LowerBlock(const platform::Canvas& box);

// Pen and font black, for captions.
void SetCaptionColor(platform::Canvas& box);
// Pen and font in the colour of open file a (1 to 5).
void SetFileColor(platform::Canvas& box, int a);
// Every panel ends with pen width 1 and a black pen.
void EndPanel(platform::Canvas& box);

// A real in 7 characters with 1 or with 3 decimals; a value not computed shows "N/A".
std::string Fixed7x1(double value);
std::string Fixed7x3(double value);

// The row pitch of file a: file 1 writes its captions (in black) and then uses the
// text height alone; the other files use the row pitch.
template <class Captions>
int PanelPitch(platform::Canvas& box, int a, Captions captions) {
  if (a != 1) return RowPitch(box);
  SetCaptionColor(box);
  captions();
  return CaptionPitch(box);
}

// Entry k of the record's results vector; -99 (not computed) when the vector has no such entry.
double ResultEntry(const TSuspensionGeometryRecord& record, int k);

// -99 marks a value that was not computed, 999 an undefined angle: shown as they are,
// but never used as a size in a figure.
inline constexpr double kNotComputed = -99.0;
bool IsMissingValue(double value);
