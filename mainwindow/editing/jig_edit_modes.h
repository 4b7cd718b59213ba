#pragma once
// The jig edit modes of the edit panel (edit numbers 201 to 299): preparing the jigs of
// the part when a mode is entered, the jig edit state EditJigMode (0 none, 1 open and
// unchanged, 2 changed and not computed, 3 computed and waiting for acceptance) with
// the colour of the panel that shows it, the jig side change, and the two jig drawings
// that stand in the main window's paint boxes while a jig is edited. The jigs live in
// the current file's record; a mode whose jig is missing says so once and draws
// nothing.

#include "mainwindow/state/main_window_hooks.h"

namespace platform {
class Canvas;
}

// The colour of a jig panel's "need" panel: the panel's own, red while changed data waits
// for a compute, yellow while a computed assembly waits for acceptance.
enum class tNeedColor { Panel, Red, Yellow };

struct tJigEditModeValues {
  tNeedColor AssembleNeed = tNeedColor::Panel, JigAcceptNeed = tNeedColor::Panel, AssembleRearNeed = tNeedColor::Panel;
  // The drawing of each jig paint box asks for a redraw; the window repaints.
  int JigPanelsDrawn = 0;
  // Changes of the edited side while a jig was edited.
  int JigChangeCount = 0;
};
struct tJigEditModeState : tJigEditModeValues {
  void Reset() { static_cast<tJigEditModeValues&>(*this) = tJigEditModeValues{}; }
};
extern tJigEditModeState JigEditModeState;

// Makes the jigs of jig edit mode n when the file misses one (after a backup of its
// points) and opens the jig edit; false, with a message, for a number without jigs.
bool PrepareJigEditMode(int n, tMainWindowHooks& hooks);
void SetEditJigMode(int mode, tMainWindowHooks& hooks);
void ColorJigPanels(tMainWindowHooks& hooks);
// The colour of the need panel alone, as EditJigMode says (ColorJigPanels also redraws).
void ColorJigNeedPanel();
// Asks the window to draw the two jig paint boxes again.
void DrawJigPanels(tMainWindowHooks& hooks);
// Whether the paint boxes show the edited jig: a jig edit is open on a number that has a
// jig drawing. The assemble dialogs draw the jigs in their own form, so the car stays in
// view behind them.
bool JigDrawingShown();
// The jig drawing of paint box 1 or 2 for the edit number and side.
void DrawJigPanel(int box, platform::Canvas& canvas, int width, int height);
// The edited side changed in a jig edit mode: the new side's jigs are made and drawn.
void ChangeSide(tMainWindowHooks& hooks);
