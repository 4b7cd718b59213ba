#pragma once
// The graphic notes editor and the clipboard note maker are windows of the data
// analysis, a layer above the main window; they install themselves here and both the
// main window and the analysis window open them through these calls. Until they are
// installed, the items that open them stay disabled. The editor changes the program's
// note list (views/graphic_notes.h) itself; the caller only redraws afterwards.

#include <cstdint>
#include <functional>

struct tNotesEditorRequest {
  int NoteMode = 0;  // 0 opened from a menu, 1 after a rectangle was dragged
  // The last rectangle dragged on the caller's drawing; -1 each when none.
  std::int32_t NoteDragX1 = -1, NoteDragY1 = -1, NoteDragX2 = -1, NoteDragY2 = -1;
  // The analysis window's cursor point and the feature variable's value there.
  std::int32_t NoteCursorPoint = -1;
  double NoteCursorValue = 0.0;
};

using tNotesEditorWindow = std::function<void(const tNotesEditorRequest&)>;
using tNoteMakerWindow = std::function<void()>;

// Install a window and return the one it replaces.
tNotesEditorWindow InstallNotesEditorWindow(tNotesEditorWindow window);
tNoteMakerWindow InstallNoteMakerWindow(tNoteMakerWindow window);
bool NotesEditorInstalled();
bool NoteMakerInstalled();
// Show the installed window modally; false (nothing shown) when none is installed.
bool ShowNotesEditor(const tNotesEditorRequest& request);
bool ShowNoteMaker();

// A dragged rectangle large enough for a note: both first corners on the drawing and at
// least 11 pixels each way.
bool NoteRectangleWanted(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// The editor opened for a new note over a rectangle dragged on a drawing; without an
// editor installed, says so. False, with nothing shown, when the rectangle is too small.
bool OpenNoteOverDrag(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
