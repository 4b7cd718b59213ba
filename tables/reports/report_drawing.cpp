/*
 * Measures a text and paints it in a framed yellow box, placed by its left or right edge. File
 * names are first fitted to the width available, and an empty result draws nothing. All the
 * painting happens in DrawNote.
 */
#include "tables/reports/report_drawing.h"

platform::CanvasRect DrawNote(platform::Canvas& canvas, int left, int top, const std::string& text, int inset) {
  const platform::Pen pen = canvas.pen;
  const platform::Brush brush = canvas.brush;
  canvas.pen = {};
  canvas.brush = {report_colors::Yellow(), platform::BrushStyle::Solid};
  const platform::CanvasRect box{left, top, left + canvas.TextWidth(text) + 2 * inset,
                                 top + canvas.TextHeight(text) + 2 * inset};
  canvas.Rectangle(box);
  canvas.TextOut(left + inset, top + inset, text);
  canvas.pen = pen;
  canvas.brush = brush;
  return box;
}

platform::CanvasRect DrawNoteRight(platform::Canvas& canvas, int right, int top, const std::string& text, int inset) {
  // The same width sum as DrawNote's: with right 200, a text 50 wide and inset 4, the box starts
  // at 142 and ends at 200.
  return DrawNote(canvas, right - canvas.TextWidth(text) - 2 * inset, top, text, inset);
}

void DrawFileNote(platform::Canvas& canvas, int left, int top, int right, const std::string& name, int inset) {
  const std::string shown = FileNameThatFits(canvas, name, right - left, inset);
  if (!shown.empty()) DrawNote(canvas, left, top, shown, inset);
}

void DrawFileNoteRight(platform::Canvas& canvas, int left, int top, int right, const std::string& name, int inset) {
  const std::string shown = FileNameThatFits(canvas, name, right - left, inset);
  if (!shown.empty()) DrawNoteRight(canvas, right, top, shown, inset);
}
