#pragma once
// Computing and redrawing the open front files: each shown file solves itself for the
// compute code, the run is timed on the status line, and the main paint box, the edit
// views and the special-display boxes are redrawn. Painting is the window's: the redraw
// asks it to paint now, and its paint boxes draw through the Draw... routines here,
// which only read the files. No file is drawn while PermitAutoPaint is false, that is
// from the start of a computation until its redraw.

#include <array>
#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

namespace platform {
class Canvas;
}

// Solves every shown front file for code c and, except for the sweeps 2 to 9, redraws.
// The caller names the command that asked (kept for the reader of the code only).
void GEOcomputeSuspension(int c, const std::string& caller, tMainWindowHooks& hooks);
// GEOcomputeSuspension without its question: true when a file reported a problem, for
// the caller to ask AskAfterProblem once it has said what went wrong.
bool SolveFrontFiles(int c, const std::string& caller, tMainWindowHooks& hooks);
// After a problem during a path run, map replay or animation: whether to go on with it,
// below what was said of the problem. Nothing outside a run.
void AskAfterProblem(const std::vector<std::string>& said = {});

// Redraws the open files: all of them, or (all false) only the current one plainly.
void GEOdisplaySuspension(bool all, tMainWindowHooks& hooks);

// Prepares and computes the mode in force from the keyboard panel.
void GEOkeyboardCompute(tMainWindowHooks& hooks);

// The iteration limits dialog for `mode` on a copy of file 1's record; accepted, the
// copy's limits become file 1's and the program's. True when accepted.
bool AskIterationLimits(int mode, tMainWindowHooks& hooks);

// Runs the sweep of CurrentCompute and returns to the mode before it.
void GEOiterateCompute(bool interactive, tMainWindowHooks& hooks);

// The seven 3-D view values every file is given before it is computed or drawn: the
// main window's view, turned and raised by the offsets that follow the position.
std::array<double, 7> MainViewValues();

// Every open file prepares its solver model again at its next computation.
void DudiAllFilesForRecompute();

// Empties the results of every open front file without asking.
void ClearResultArrays();

// The member forces of the current file, listed and drawn on the canvas.
void DisplayForces(platform::Canvas& canvas);

// ---- what the paint boxes draw ----
// The files in the order the redraw draws them (the current file first while a single
// file is edited).
std::vector<int> DrawingOrder();
// The main paint box: the shown files solved, or at their design positions before any
// of them is solved.
void DrawMainPicture(platform::Canvas& canvas);
// The plan (true) or side edit view, drawn while a file is edited with the extra views.
void DrawEditView(bool plan, platform::Canvas& canvas);
// Special-display box k (1 MapPaintBox, 2 SubPaintBox, 3 DampPaintBox).
void DrawSpecialDisplayBox(int k, platform::Canvas& canvas);
