#pragma once
// "Compute" of the front assemble panel: the current file's corner of the edited side
// put together from its jigs (jigs/assembly/front_assembly.h), offered for acceptance
// and, once accepted, written into the file; and the upper arm's "Slide inner mounts",
// which first asks how the arm is constrained.

#include "mainwindow/state/main_window_hooks.h"

// Runs the assembly of the current file's edited side. On acceptance the front panel
// shows the new targets, the edit panel and jig drawings follow when the edited arm was
// solved for, the jig mode becomes 3 (computed) and the status line says whether the
// parts still fit. Nothing happens while the panel's handlers are off or no file is
// current.
void AssembleComputeButtonClick(tMainWindowHooks& hooks);
// "Compute" of the rear assemble panel: the current file's solid axle put under the car
// from its two side jigs (jigs/assembly/rear_assembly.h), offered for acceptance and,
// once accepted, written into the file; the panel then shows the new targets and the
// jig mode becomes 3 (computed). A refused or impossible solve changes nothing.
void AssembleRearComputeButtonClick(tMainWindowHooks& hooks);
// Item 3 of the upper group: the constraint dialog's accepted kind, shim and slug are
// stored; Cancel (or no dialog) keeps the ones before.
void AskUpperConstraint();
