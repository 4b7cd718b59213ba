#pragma once
// The Utility menu's colours of the main picture, its two status messages and the solid
// model's trace switch. Label colour and background are colour numbers: 0 white, 15 black,
// 1 to 14 the palette's; a plain background takes labels of the other plain colour, so
// that they stay readable. A cancelled palette changes nothing and draws nothing.

#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// "&Color labels ..." > "&Black" (15) and "&White" (0).
void LabelColorClick(int colorNumber, tMainWindowHooks& hooks);
// "&Color labels ..." > "&Color": the palette on the background.
void LabelColorPaletteClick(tMainWindowHooks& hooks);
// "Color &Background ..." > "&White background" (0) and "&Black background" (15).
void PlainBackgroundClick(int colorNumber, tMainWindowHooks& hooks);
// "Color &Background ..." > "&Color background".
void BackgroundPaletteClick(tMainWindowHooks& hooks);

// "Solid Model graphics ..." > "&Trace operations": with a front file open whose solid model
// has its surface store, the store's counts in one box; in every case the solid model's
// trace messages are switched over (off at start), and the menu's check follows.
void SolidModelTraceClick(tMainWindowHooks& hooks);

// "EditWithoutSave": whether file 1 has unsaved changes, and the compute modes and
// sketch system in force.
std::vector<std::string> EditWithoutSaveLines();

// Where the main window has placed a control, in pixels.
struct tControlPlace {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};
// "Resize form": the screen mode and where the main paint box and the 3-D panel stand.
std::vector<std::string> FormLayoutLines(int currentForm, const tControlPlace& paintBox, const tControlPlace& view3d);
