#pragma once
// Computing and drawing the open rear files, after the front files: each shown rear
// file solves itself for the compute mode, and the single positions are drawn on the
// rear paint box. A failed rear solve is the solver's to report; it leaves the front
// files' results as they stand. Painting is the window's: the redraw asks it to paint
// now, and its rear paint box draws through DrawRearPicture, which only reads the files.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

namespace platform {
class Canvas;
}

// Solves every shown rear file for mode m and, except for the sweeps 2 to 9, draws
// them. Nothing without a rear file. The caller names the command that asked. True when
// a rear file reported a problem (said, headed by the file).
bool GEOcomputeRearSuspension(int m, const std::string& caller, tMainWindowHooks& hooks);

// The mode in force for the whole car: the preparation, then the front files and the
// rear files at the position it wrote, so that every axle on the screen stands at one
// position. What the axles that could not reach it report is said in one box, and a run
// is asked once whether to go on. False (nothing computed) when the preparation declined
// or no mode is chosen.
bool ComputeCarInForce(const std::string& caller, tMainWindowHooks& hooks);
// ComputeCarInForce after a preparation the caller has made (a mode chosen).
void SolveCarInForce(const std::string& caller, tMainWindowHooks& hooks);

// After a rear load: the compute screen in keyboard mode, the rear files computed.
void ComputeRearAfterLoad(tMainWindowHooks& hooks);

// Redraws the shown rear files as they stand.
void DisplayRearSuspension(tMainWindowHooks& hooks);

// Whether the rear paint box may paint itself: painting allowed and permitted, and the
// rear files drawn since their last load.
bool RearPaintReady();

// What the rear paint box draws: every shown rear file solved, the first one clearing
// the canvas. Files not solved yet are left out.
void DrawRearPicture(platform::Canvas& canvas);

// The rear files on a printed page, drawn as the rear paint box draws them; the paint
// boxes wait meanwhile. False, and said, without a rear file.
bool PrintRearDisplay(platform::Canvas& canvas);

// The vehicle-dynamics placeholders of the Compute menu and of a map replay.
void VehicleDynamicsFrontRear();
