#pragma once
// The cursor of the analysis window on the plot, the track map and the data box, and what
// the mouse does on the plot and the maps. The cursor and the selection rectangles are
// drawn with the inverting pen over the picture as it stands: drawing the same lines again
// removes them, so a cursor step never redraws the plot. The marks remember exactly what
// they drew; a full drawing paints over them and forgets them. A mouse action outside the
// plot, or a map click that finds no point, changes nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "dataanalysis/analysis_window_state.h"
#include "platform/canvas.h"

// What is on the screen of the cursor and the selection rectangle, and the mouse state.
struct tZepCursorMarks {
  bool CursorDrawn = false;
  int CursorX = 0, LevelY = 0;
  bool LevelDrawn = false;
  int TopY = 0, BottomY = 0, LeftX = 0, RightX = 0;  // extents of the lines last drawn
  bool MapCursorDrawn = false;
  bool MouseButtonDown = false;
  bool SelectionActive = false, SelectionDrawn = false;
  int SelectionX1 = -1, SelectionY1 = -1, SelectionX2 = -1, SelectionY2 = -1;  // -1: no box dragged yet
  void Reset() { *this = tZepCursorMarks{}; }
  // A box begins at the pressed point; it is drawn once the mouse moves.
  void StartSelection(int x, int y) {
    SelectionActive = true;
    SelectionX1 = SelectionX2 = x;
    SelectionY1 = SelectionY2 = y;
    SelectionDrawn = false;
  }
};
extern tZepCursorMarks ZepCursor;

// The surfaces the cursor shows on; any may be missing (nothing is drawn there).
struct tCursorSurfaces {
  platform::Canvas* Plot = nullptr;
  platform::Canvas* Data = nullptr;  // the data box
  platform::Canvas* Map = nullptr;
  platform::Canvas* SubMap = nullptr;
};

// Draws the cursor at CursorPoint (nothing on the plot with cursor width -1), carries it
// into every file, names it in the cursor panel, marks it on the map and fills the data box.
void DrawCursor(const tCursorSurfaces& surfaces);
// Removes the lines DrawCursor drew, and the map's cursor.
void EraseCursor(const tCursorSurfaces& surfaces);
// A full drawing painted over the cursor's lines: they are no longer there to remove.
void ForgetDrawnCursor();
// A permanent red line where the cursor last was, while the cursor is not drawn.
void DudiCursorLine(platform::Canvas& plot);
// Erases the cursor, sets CursorPoint (within the range) and draws it again.
void MoveCursorTo(std::int32_t point, const tCursorSurfaces& surfaces);
// A cursor step or range command: erases the cursor, runs the step, draws the cursor.
void StepCursor(const std::function<void()>& step, const tCursorSurfaces& surfaces);

// Range > Start range and Finish range: the marker at the cursor, a red line left there;
// with both markers set, asks whether they are to be the range.
void RangeStartFromCursor(const tCursorSurfaces& surfaces);
void RangeFinishFromCursor(const tCursorSurfaces& surfaces);

// ---- the mouse ----
enum class tMouseButton { Left, Right, Other };

// The point of the feature file under the mouse on the plot; -1 outside the plot or when
// nothing is found. With a variable on the horizontal axis only a press places.
std::int32_t PointUnderMouse(int x, int y, bool press);

// What the user chose to do with a rectangle dragged on the plot.
struct tMouseActionChoice {
  bool XaxisRange = false, YaxisRange = false;
  tPerFile<bool> FileAdjust{};
  bool Note = false;
};
// The rectangle's two ends as points of the feature file and their distances (-1 where an
// end lies outside the plot or the axis is a variable), and the feature variable's name.
struct tMouseActionRequest {
  std::int32_t Point1 = -1, Point2 = -1;
  double Distance1 = 0.0, Distance2 = 0.0;
  std::string Name;
};
// The mouse action dialog, installed by its form: false on Cancel. Without one a dragged
// rectangle says in the message panel that the choice is not available yet.
using tMouseActionChooser = std::function<bool(const tMouseActionRequest&, tMouseActionChoice&)>;
tMouseActionChooser InstallMouseActionChooser(tMouseActionChooser chooser);
// The choices applied: the range between the ends, the feature variable's vertical limits
// between the rectangle's two heights, the files' X-axis adjustments by the drag.
void ApplyMouseAction(const tMouseActionRequest& request, const tMouseActionChoice& choice,
                      const tCursorSurfaces& surfaces);

// The plot's mouse events. True when the window is to be drawn again whole.
bool PlotMouseDown(tMouseButton button, int x, int y, const tCursorSurfaces& surfaces);
void PlotMouseMove(int x, int y, const tCursorSurfaces& surfaces);
bool PlotMouseUp(tMouseButton button, int x, int y, const tCursorSurfaces& surfaces);

// The map's and the sub-map's mouse events (coordinates of their own boxes); `canvas` is
// the box the selection rectangle is drawn on.
void MapMouseDown(bool subMap, tMouseButton button, int x, int y, const tCursorSurfaces& surfaces);
void MapMouseMove(bool subMap, int x, int y, platform::Canvas& box, const tCursorSurfaces& surfaces);
// True when the range changed and the window is to be drawn again.
bool MapMouseUp(bool subMap, tMouseButton button, int x, int y, platform::Canvas& box);

// The driver activity map's mouse events (coordinates of its box), once it is shown: a
// left press places the cursor at the map point under the mouse when that lies in the
// range; a right press starts the selection box that a move drags on `box` and a release
// leaves there.
void DampMapMouseDown(tMouseButton button, int x, int y, const tCursorSurfaces& surfaces);
void DampMapMouseMove(int x, int y, platform::Canvas& box);
void DampMapMouseUp(tMouseButton button, int x, int y);

// The selection rectangle on a box, in blue with the inverting pen: drawn twice it is gone.
void DrawSelectionRectangle(platform::Canvas& canvas);
