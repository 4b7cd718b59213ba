#pragma once
// The Edit menu of the main window: the items that choose what the edit panel edits,
// the help items of "Coordinate system", "How to Measure a Car" and "Accuracy", and Dudi
// Point (the reasonableness report is a listing, mainwindow/reports/report_listings.h). Every item acts on the current front file; an
// item without an open file says so and changes nothing.

#include <optional>
#include <span>
#include <string>

#include "mainwindow/state/main_window_hooks.h"
#include "platform/canvas.h"

// An item that chooses an edit number.
struct tEditMenuChoice {
  const char* item;
  int editNumber;
  int helpContext;  // 0: none
};
// The fifteen of them, in menu order.
std::span<const tEditMenuChoice> EditMenuChoices();
// The item chooses edit number n: starts editing the current file and builds the
// panel for n; "There are no files Open" without a file.
void ChooseEditNumber(int n, tMainWindowHooks& hooks);
// "Close Edit form": recomputes and ends the editing of the file; with no edit open it
// says there is nothing to close.
void EditCloseEditClick(tMainWindowHooks& hooks);

// A help item: its status text ("" none) and its topic.
struct tEditHelpItem {
  const char* item;
  const char* status;
  int context;
};
std::span<const tEditHelpItem> EditHelpItems();

// "Dudi Point": where the arrow of the marked point stands in the main picture, or
// nothing (said when no row was marked; silent without a solid model or for a code
// that names no point). The arrow is drawn by DrawDudiArrow.
std::optional<platform::CanvasPoint> DudiPointPixel();
// A vertical stroke from the top edge ending in an arrow head on the point.
void DrawDudiArrow(platform::Canvas& canvas, platform::CanvasPoint tip);
