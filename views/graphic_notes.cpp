#include "views/graphic_notes.h"

#include <algorithm>
#include <cmath>

#include "platform/program_state.h"

tGraphicNotes GraphicNotes;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { GraphicNotes.Reset(); });

struct tScaling {
  double X = 1.0, Y = 1.0;
  int Px(int x) const { return static_cast<int>(std::lround(x * X)); }
  int Py(int y) const { return static_cast<int>(std::lround(y * Y)); }
};

// The text written inside the rectangle from (left + 2, top + 2): whole when it fits,
// otherwise line by line, broken at blanks, until a line would start at the bottom edge.
// A word wider than the rectangle stands on a line of its own and runs over its right side.
void WriteNoteText(platform::Canvas& canvas, const std::string& text, int L, int T, int R, int B) {
  const int available = R - L - 4;
  if (canvas.TextWidth(text) <= available) {
    canvas.TextOut(L + 2, T + 2, text);
    return;
  }
  const int step = canvas.TextHeight("X") + 2;
  int y = T;
  std::string line;
  const auto write = [&](const std::string& words) {
    if (!words.empty()) canvas.TextOut(L + 2, y + 2, words);
  };
  // A new line; false once it would start at the bottom edge.
  const auto nextLine = [&] {
    y += step;
    return y < B;
  };
  std::string rest = text;
  for (;;) {
    const std::size_t blank = rest.find(' ');
    if (blank == std::string::npos || blank == 0) {
      // The rest of the text has no blank left to break at: it goes whole.
      if (canvas.TextWidth(line + rest) <= available) {
        write(line + rest);
      } else {
        write(line);
        if (nextLine()) write(rest);
      }
      return;
    }
    const std::string word = rest.substr(0, blank);
    rest.erase(0, blank + 1);
    if (canvas.TextWidth(line + word + " ") <= available) {
      line += word + " ";
      continue;
    }
    write(line);
    if (!nextLine()) return;
    line = word + " ";
  }
}

}  // namespace

void ClearNotes() {
  GraphicNotes.DaxnumberNotes = 0;
  GraphicNotes.DaxcurrentNotes = 0;
}

void DrawNotes(platform::Canvas& canvas, int width, int height, bool scale, int referenceWidth, int referenceHeight) {
  tScaling s;
  // A drawing of no size gives no factor: its notes stay as stored.
  if (scale && referenceWidth > 0 && referenceHeight > 0) {
    s.X = static_cast<double>(width) / referenceWidth;
    s.Y = static_cast<double>(height) / referenceHeight;
  }
  const platform::Color fontColor = canvas.font.color;
  const platform::Pen pen = canvas.pen;
  const int count = std::clamp(GraphicNotes.DaxnumberNotes, 0, MaxGraphicNotes);
  for (int n = 1; n <= count; ++n) {
    const NoteRecord& note = *GraphicNotes.Note(n);
    if (!note.Draw) continue;
    const platform::Color color = platform::ColorFromValue(note.Color);
    canvas.pen = {color, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    const int L = std::min(note.X1, note.X2), R = std::max(note.X1, note.X2);
    const int T = std::min(note.Y1, note.Y2), B = std::max(note.Y1, note.Y2);
    const auto outline = [&](int l, int t, int r, int b) {
      canvas.MoveTo(l, t);
      canvas.LineTo(l, b);
      canvas.LineTo(r, b);
      canvas.LineTo(r, t);
      canvas.LineTo(l, t);
    };
    // The outline goes where the text goes: scaled with the rest of the note.
    if (note.Box) outline(s.Px(L), s.Py(T), s.Px(R), s.Py(B));
    if (note.Line) {
      canvas.MoveTo(s.Px(note.LineX1), s.Py(note.LineY1));
      canvas.LineTo(s.Px(note.LineX2), s.Py(note.LineY2));
    }
    canvas.font.color = color;
    if (L >= 0 && T >= 0 && L < R && T < B && !note.Text.empty())
      WriteNoteText(canvas, note.Text, s.Px(L), s.Py(T), s.Px(R), s.Py(B));
  }
  canvas.font.color = fontColor;
  canvas.pen = pen;
}

int AddNote(const tNoteDrag& drag, bool fromDrag) {
  tGraphicNotes& g = GraphicNotes;
  if (g.DaxnumberNotes < MaxGraphicNotes) ++g.DaxnumberNotes;
  g.DaxnumberNotes = std::clamp(g.DaxnumberNotes, 1, MaxGraphicNotes);
  g.DaxcurrentNotes = g.DaxnumberNotes;
  NoteRecord& note = *g.Note(g.DaxcurrentNotes);
  note.X1 = drag.X1;
  note.Y1 = drag.Y1;
  note.X2 = drag.X2;
  note.Y2 = drag.Y2;
  note.Draw = note.Box = true;
  note.Color = 0;
  if (fromDrag) {
    note.Text.clear();
    note.LineX1 = note.LineY1 = note.LineX2 = note.LineY2 = -1;
    note.Line = false;
  }
  return g.DaxcurrentNotes;
}

void RemoveCurrentNote() {
  tGraphicNotes& g = GraphicNotes;
  // Without a current note there is nothing chosen to remove.
  if (g.DaxnumberNotes <= 0 || g.DaxcurrentNotes < 1) return;
  const int count = std::min(g.DaxnumberNotes, MaxGraphicNotes);
  if (g.DaxcurrentNotes >= count) {
    g.DaxnumberNotes = count - 1;
    g.DaxcurrentNotes = g.DaxnumberNotes;
    return;
  }
  for (int n = g.DaxcurrentNotes; n < count; ++n) *g.Note(n) = *g.Note(n + 1);
  g.DaxnumberNotes = count - 1;
}

namespace {
// The drag's note is dropped once it has served another note; the current note stays
// on a note that still exists.
void DropDragNote(int n) {
  tGraphicNotes& g = GraphicNotes;
  --g.DaxnumberNotes;
  if (g.DaxcurrentNotes > g.DaxnumberNotes) g.DaxcurrentNotes = n;
}
}  // namespace

bool MoveNoteTo(int n, const tNoteDrag& drag) {
  tGraphicNotes& g = GraphicNotes;
  if (n < 1 || n > g.DaxnumberNotes - 1 || n > MaxGraphicNotes) return false;
  NoteRecord& note = *g.Note(n);
  note.X1 = drag.X1;
  note.Y1 = drag.Y1;
  note.X2 = drag.X2;
  note.Y2 = drag.Y2;
  DropDragNote(n);
  return true;
}

bool AddLineToNote(int n, const tNoteDrag& drag) {
  tGraphicNotes& g = GraphicNotes;
  if (n < 1 || n > g.DaxnumberNotes - 1 || n > MaxGraphicNotes) return false;
  NoteRecord& note = *g.Note(n);
  note.LineX1 = drag.X1;
  note.LineY1 = drag.Y1;
  note.LineX2 = drag.X2;
  note.LineY2 = drag.Y2;
  note.Line = true;
  DropDragNote(n);
  return true;
}
