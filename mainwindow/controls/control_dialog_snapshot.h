#pragma once
// Cancel changes nothing: what the geometry control dialogs may change in the program
// while they are open (the display and force options, which some controls set at once,
// the defaults, the special displays, the iteration mode and sweeps, the solid-model
// sizes, the dialogs' own working copies, the views' sketch and part display), taken
// when a dialog opens and put back when it is left by Cancel or its close box. The page
// shown last is no choice and stays as it is.

#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/part_display.h"
#include "geometry/sketch_parameters.h"
#include "geometry/table_layouts.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/geometry_dialog_options.h"
#include "mainwindow/state/main_window_state.h"
#include "views/sketch_settings.h"

struct tControlDialogSnapshot {
  tDisplayOptions Display;
  int ForceSides = 0;  // kept with the program's options
  tTableLayouts Tables;
  tPartDisplayOptions Parts;
  tSketchSettings Sketch;
  tControlDialogState Dialog;
  tGeometryDialogState OlderDialog;
  tIterationSettings Iteration;
  bool SpecialDisplaysOn = false;
  std::array<std::int32_t, 3> SpecialDisplay{};
};

tControlDialogSnapshot TakeControlDialogSnapshot();
void RestoreControlDialogSnapshot(const tControlDialogSnapshot& snapshot);
