#pragma once
// The edit panel's computations and the compute commands beside them: the one routine
// that recomputes after editing (and, asked to, ends the editing of the file), the
// choice of the file to edit, the Iterations and Path commands of the Compute menu, the
// notes' Redraw button and the fixture panel's Compute button. A refusal says why once
// and changes nothing.

#include <functional>

#include "mainwindow/state/main_window_hooks.h"

// Recomputes the open files in the compute mode saved when editing began; with
// leaveEditing also ends the jig mode and the editing (edit number 0, every file shown).
void DoEditCompute(bool leaveEditing, tMainWindowHooks& hooks);

// The edit panel's Keyboard button, Compute button and Edit > "E&xit editing form".
inline void EditKeyboardButtonClick(tMainWindowHooks& hooks) { DoEditCompute(true, hooks); }
inline void EditComputeButtonClick(tMainWindowHooks& hooks) { DoEditCompute(false, hooks); }
inline void EditExitMenuClick(tMainWindowHooks& hooks) { DoEditCompute(true, hooks); }

// Computes every position of the open path in turn.
void ProcessPathItems(tMainWindowHooks& hooks);

// Edit > Pick File > file n (1 to 5): makes it current and edits it.
void EditPickFileClick(int n, tMainWindowHooks& hooks);
// Compute > "&Iterations": the sweep the geometry control dialog chose; without one it
// says so and opens that dialog (openControlDialog) first.
void ComputeIterationMenuClick(tMainWindowHooks& hooks, const std::function<void()>& openControlDialog);
// Compute > Path > "&Computations only" and "&Process Path".
void ComputePathMenuOnlyClick(tMainWindowHooks& hooks);
void ComputePathMenuProcessClick(tMainWindowHooks& hooks);
// The notes' "Redraw": back from a listing to the picture of every open file.
void NotesRedrawButtonClick(tMainWindowHooks& hooks);
// The fixture panel's Compute: every file computed anew at the keyboard position.
void FixComputeButtonClick(tMainWindowHooks& hooks);
