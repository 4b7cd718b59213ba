#pragma once
// The design panel of the edit panel: which of its lines a design shows, the values it
// computes from the current file's points (steering axis, track, arm lengths and the
// quantities of the design in progress), the typed targets, Implement and Cancel, and
// the start of a design from the Design and Build menus. Everything works on the
// current file; without one the edit guard says why and nothing changes. A design
// that is declined or cannot reach its target leaves the file as it was.

#include "mainwindow/state/main_window_hooks.h"

// Shows and hides the panel's captions, boxes, spin buttons and start values for
// DesignNumber; an unknown number is reported and changes nothing.
void PrepareDesignPanel();
// Computes and writes the panel's values for the current file and edit side.
void UpdateDesignPanel();
// Starts design `designNumber` on the current file: edit number `editNumber`, slider
// `sliderNumber`, the panel filled with the design's start values. False (nothing
// started) when no file is open or the file's type has no such design.
bool StartDesign(int designNumber, int sliderNumber, int editNumber, tMainWindowHooks& hooks);

// Whether the box of line k holds a wheel's camber in the design in progress.
bool DesignLineHoldsCamber(int k);
// Design1EditChange .. Design6EditChange: the typed text of line k.
void DesignEditChange(int k);
// Design1UpDownClick .. Design6UpDownClick: up adds the row step, down subtracts it.
void DesignUpDownClick(int k, bool up);
void ImplementButtonClick(tMainWindowHooks& hooks);
void CancelDesignButtonClick(tMainWindowHooks& hooks);

// Rebuilds the edit panel with the change handlers off, as a design's own rebuild.
void RefreshEditPanelQuietly(tMainWindowHooks& hooks);
