#pragma once
// The mouse box of the main paint box and what a left-button release does with it: the
// points drawn under its two corners choose the part the edit panel works on, or the box's
// drag moves the view centre. Points are never dragged: the mouse only chooses what to
// edit. The corners stay after the drag for the clipboard and image commands, which take
// the box only while it lies inside the paint box. Messages go to the message handler;
// nothing here needs a window.

#include <optional>
#include <string>

#include "mainwindow/state/main_window_hooks.h"
#include "platform/canvas.h"
#include "views/surface_store.h"

struct t3Dbody;

// How the view looks at the car, from the 3-D view's angles (0.001 degree tolerance).
enum class tViewKind { General = -1, Rear = 1, Side = 2, Plan = 3, Front = 4 };
// With testSpin false a view turned 90 degrees counts as the side view whatever its spin.
tViewKind CurrentViewKind(bool testSpin = true);

// The box from its smaller to its larger corner when all four corners are 0 or more and
// at most the paint box's width and height (a corner may lie on the right or bottom
// edge); none otherwise, also before any box has been drawn.
std::optional<platform::CanvasRect> ValidMouseBox(int paintWidth, int paintHeight);
// Clipboard > "Si&ze of mouse box".
std::string MouseBoxSizeText();

// The left button went down at (x, y) / the mouse moved there while it is down.
void StartMouseBox(int x, int y);
void DragMouseBox(int x, int y);
// The left button came up at (x, y): the box is processed by the mouse mode of the
// settings, then the drag ends. Pixels are turned into the model by the current file's
// views as the main paint box last drew them.
void FinishMouseBox(int x, int y, tMainWindowHooks& hooks);

// The solved points drawn under the two corners of the box (PickedStartPoint,
// PickedEndPoint), in whatever view the picture is turned to, the corners in the plane
// of the rear, side or plan view and the value label under the start corner; -1 for a
// corner in empty space or without a current solved file.
void PickPoints();
// Where the main paint box draws a model point: the assembly's projection in its box,
// in pixels of the paint box before rounding; none while the box is not in use.
std::optional<tScreenPoint> DrawnOnPaintBox(const t3Dbody& body, const t3Dpoint& point);

// Runs the edit mode on the picked points (1 vehicle points, 2 parts, 3 parts in jig
// coordinates).
void ProcessEditOption(tMainWindowHooks& hooks);
// Chooses the edit number of the part that owns a picked point; true when the edit
// panel must be prepared. A part the file does not have, or no part, is said once.
bool ProcessEditCarPoints();
bool ProcessEditJigPoints(int mode, tMainWindowHooks& hooks);

// Mode 4: the view centre moved by the box's drag, once the user agrees.
void MoveCenters(tMainWindowHooks& hooks);

// With the mouse given to the solid-model point dialog: the points nearest the box's
// corners go to the dialog, whose answer zooms to the box, halves the scale, writes a
// note in the box (one of at least 11 by 11 pixels) or stops the dialog from being
// opened again.
void ProcessMouseClick(tMainWindowHooks& hooks);
