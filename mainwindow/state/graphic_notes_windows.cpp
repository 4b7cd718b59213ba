/*
 * Holds one replaceable callback per window and forwards the show calls to it, so this layer needs
 * no knowledge of the windows themselves. An empty std::function stands for "not installed", and
 * installing one removes the window again.
 */
#include "mainwindow/state/graphic_notes_windows.h"

#include <cstdlib>
#include <utility>

#include "platform/messages.h"

namespace {
// Built on first use, so an install from another file's static initialiser still finds a
// constructed object.
tNotesEditorWindow& Editor() {
  static tNotesEditorWindow window;
  return window;
}
tNoteMakerWindow& Maker() {
  static tNoteMakerWindow window;
  return window;
}
}  // namespace

tNotesEditorWindow InstallNotesEditorWindow(tNotesEditorWindow window) {
  // Handing back the old callback lets a caller put it back later by installing it again.
  return std::exchange(Editor(), std::move(window));
}

tNoteMakerWindow InstallNoteMakerWindow(tNoteMakerWindow window) { return std::exchange(Maker(), std::move(window)); }

bool NotesEditorInstalled() { return static_cast<bool>(Editor()); }
bool NoteMakerInstalled() { return static_cast<bool>(Maker()); }

bool ShowNotesEditor(const tNotesEditorRequest& request) {
  if (!Editor()) return false;
  Editor()(request);
  return true;
}

bool ShowNoteMaker() {
  if (!Maker()) return false;
  Maker()();
  return true;
}

bool NoteRectangleWanted(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // Widened before subtracting: corners far apart must not overflow.
  const long long w = static_cast<long long>(x1) - x2, h = static_cast<long long>(y1) - y2;
  // The corners may come in either order, as the differences are taken absolute: (20, 20) to (9,
  // 9) gives 11 each way and passes, to (10, 9) gives a width of 10 and fails. Only the first
  // corner is tested for negative values.
  return x1 >= 0 && y1 >= 0 && std::llabs(w) >= 11 && std::llabs(h) >= 11;
}

bool OpenNoteOverDrag(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (!NoteRectangleWanted(x1, y1, x2, y2)) return false;
  tNotesEditorRequest notes;
  notes.NoteMode = 1;
  notes.NoteDragX1 = x1, notes.NoteDragY1 = y1;
  notes.NoteDragX2 = x2, notes.NoteDragY2 = y2;
  // The result is still true here, because the message was shown; false is kept for a rectangle
  // that is too small.
  if (!ShowNotesEditor(notes)) platform::ShowMessage("The graphic notes editor is not available in this version.");
  return true;
}
