#pragma once
// Notes over the graphics: up to nine boxed texts, each optionally framed and joined to
// a point of the drawing by a line, kept for the whole run (never in a file) and drawn
// by the main window and the data-analysis window over their pictures. The list is
// addressed 1 to 9; no operation reads or writes outside that, whatever it is given.

#include <array>
#include <cstdint>
#include <string>

#include "platform/canvas.h"

constexpr int MaxGraphicNotes = 9;

struct NoteRecord {
  std::string Text;
  // The note's rectangle in pixels of the drawing it was made on, corners as dragged.
  std::int32_t X1 = -1, Y1 = -1, X2 = -1, Y2 = -1;
  bool Draw = false;
  bool Box = false;
  std::int32_t Color = 0;  // 0x00BBGGRR: outline, line and text
  // A line from a point of the drawing to the note; -1 when none.
  std::int32_t LineX1 = -1, LineY1 = -1, LineX2 = -1, LineY2 = -1;
  bool Line = false;
};

// A rectangle dragged on a drawing: start and end corners, -1 each when none.
struct tNoteDrag {
  std::int32_t X1 = -1, Y1 = -1, X2 = -1, Y2 = -1;
};

struct tGraphicNotes {
  std::array<NoteRecord, MaxGraphicNotes + 1> Records{};  // 1 to 9; slot 0 unused
  std::int32_t DaxnumberNotes = 0;   // notes in use
  std::int32_t DaxcurrentNotes = 0;  // the note being edited, 0 when none

  // Note n (1 to 9); null outside.
  NoteRecord* Note(int n) { return n >= 1 && n <= MaxGraphicNotes ? &Records[static_cast<std::size_t>(n)] : nullptr; }
  void Reset() { *this = tGraphicNotes{}; }
};

extern tGraphicNotes GraphicNotes;

// Empties the list (the records keep what they held).
void ClearNotes();

// Draws every note that is to be drawn. With scale, the stored pixels are taken from a
// drawing of referenceWidth by referenceHeight to one of width by height; unscaled (or
// without a reference size) they are drawn as stored. The canvas's pen and font colour
// are as they were afterwards.
void DrawNotes(platform::Canvas& canvas, int width, int height, bool scale, int referenceWidth, int referenceHeight);

// ---- the editor's changes to the list ----
// Adds a note on the rectangle (the ninth is reused once nine are in use), drawn and
// boxed in black, and makes it current. Opened after a drag (fromDrag) the note starts
// empty with no line; from a menu it keeps the text and line its slot held. Returns its
// number.
int AddNote(const tNoteDrag& drag, bool fromDrag);
// Removes the current note; the later ones move down a place. The last note removed
// makes the new last one current. Nothing happens while the list is empty.
void RemoveCurrentNote();
// Note n (1 to count - 1) takes the rectangle of the last note, which the drag just
// made and which is then dropped. False (nothing changes) for another n.
bool MoveNoteTo(int n, const tNoteDrag& drag);
// Note n (1 to count - 1) is joined by a line along the drag; the drag's own note is
// dropped. False (nothing changes) for another n.
bool AddLineToNote(int n, const tNoteDrag& drag);
