#pragma once
// The screen modes of the main window: which panels each of modes 0 to 10 shows and
// where it places them for a window W by H pixels. Only the controls a mode names
// change; the others keep their state. The window copies the result onto its widgets.

#include <vector>

#include "mainwindow/state/form_controls.h"
#include "mainwindow/state/main_window_hooks.h"

// The edit screen's editor keeps a row of part buttons at its foot, this many pixels
// high with the margin under it.
inline constexpr int kPartButtonRow = 31;
// The width of the design panel that holds a design's caption, value box, spin button and
// start value on one line; a narrower one stacks each caption over its boxes.
inline constexpr int kDesignLineWidth = 476;
// A window this wide or wider lays the editor out wide: the side buttons (Left, Right,
// Both) and the command buttons in a column left of the rows. A narrower one puts them in
// a row above the rows, which leaves the design panel beside the rows room for its texts.
inline constexpr int kWideEditWindow = 1000;
inline constexpr int kSideButtonsHeight = 3 * 29;
inline constexpr int kEditButtonRow = 29;

// The keyboard panel and the 3-D panel lay their controls out in one line this high in a
// window wider than the narrow layouts' where the line finds its least width (LeastWidth,
// which the window measures on a one-line layout), else in two lines.
inline constexpr int kPanelLine = 25;

// The edit screen's mode number.
inline constexpr int kEditScreen = 7;

// Lays out screen mode `mode` (CurrentForm takes the number first, also a refused one).
void LayoutScreenMode(tFormControls& controls, int mode, int W, int H, tMainWindowHooks& hooks);

// The screen a user meets with no file open: the welcome screen (mode 1) while the
// welcome is on, else the start screen (mode 2).
int StartScreenMode();

// With show, parks the eight paint boxes as small squares in the top-left corner;
// without, hides all but PaintBox1 and PaintBox2.
void ParkPaintBoxes(tFormControls& controls, bool show);
// Hides the four rotation panels around PaintBox1.
void HideView3dPanels(tFormControls& controls);
// The bars and buttons inside the four rotation panels where those panels stand now: each
// bar between its panel's buttons, the scale bar before the readout of the last turn (when
// it shows) and the "Left mouse" choice.
void LayoutRotationBars(tFormControls& controls);

// The graphics area from (left, top) of width by height: the main paint boxes, the data
// graphs and the mouse and view control panels. True when the data area is in use.
struct tGraphicsArea {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Split = false;
};
bool LayoutDataPanels(tFormControls& controls, const tGraphicsArea& area, tMainWindowHooks& hooks);

// The panels beside (or under) the editor's rows: each takes at least its least height,
// and the editor grows to hold it above the part buttons.
extern const std::vector<const char*> kEditorSidePanels;
// The eight paint boxes in the order they are parked.
extern const std::vector<const char*> kMainPaintBoxes;
