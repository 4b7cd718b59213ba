#pragma once
// The point being edited, shown on the main picture while "Show Point being edited" is
// on: only the current file is drawn, and its edited point gets a square marker with a
// leader line to its coordinates, written in a column at the picture's right (right-side
// points) or left (left-side twins). The marks are kept here and drawn over the picture
// each time it is painted, so a redraw never leaves a stale mark behind.

#include <array>
#include <string>

#include "mainwindow/state/main_window_hooks.h"

namespace platform {
class Canvas;
}

// What one column shows: a point (numbers 0 to 199) or the half-track (303), with the
// marker on the point's pixel for a point; nothing when not shown.
struct tPointColumn {
  bool Shown = false;
  int Number = -1;
  double X = 0.0, Y = 0.0, Z = 0.0, Track = 0.0;
  bool Marker = false;  // the square and its leader on (PixelX, PixelY)
  int PixelX = 0, PixelY = 0;
};

struct tEditedPointDisplay {
  // The display options put aside by the single-file display.
  bool SavedSolidHighlight = false;
  std::array<bool, 5> SavedFileShown{};
  tPointColumn Right, Left;  // RightPointDudi, LeftPointDudi

  void Reset() { *this = tEditedPointDisplay{}; }
};

extern tEditedPointDisplay EditedPointDisplay;

// The edit panel is prepared: with the option on, only the current file is shown and
// highlighting is put aside; both marks are forgotten.
void StartSingleFileDisplay();
// Every file shown again with the highlighting as it was (the option on and the
// single-file display active; otherwise nothing).
void RestoreAllFilesDisplay();

// Marks the point of the edited row, `rowVariable` being that row's variable code (0
// to 199 a point, 300 and 303 the track rows, anything else clears both columns). Only
// with the option on and no jig edit; `editSides` is 0 both, 1 right only, 2 left only.
// A symmetric file whose twin differs by more than 0.001 is reported.
void GEOmarkPointUpdate(int rowVariable, tMainWindowHooks& hooks);
// The picture was redrawn: both marks forgotten, then GEOmarkPointUpdate.
void RefreshEditPointDudi(int rowVariable, tMainWindowHooks& hooks);

// Draws the columns and markers over the main picture.
void DrawEditedPoint(platform::Canvas& canvas);
// The lines of a column as DrawEditedPoint writes them, from line 5 down (for tests and
// the drawing alike).
std::array<std::string, 4> PointColumnLines(const tPointColumn& column);
