/*
 * Copies a fixed set of global settings by value into one struct and writes them back, the two
 * functions mirroring each other.
 */
#include "mainwindow/controls/control_dialog_snapshot.h"

tControlDialogSnapshot TakeControlDialogSnapshot() {
  const auto& st = MainWindowState;
  // Values meet the struct's fields by position, so this order must follow the declarations in
  // tControlDialogSnapshot.
  return {DisplayOptions,       ProgramOptions.ShowForces_Sides,
          TableLayouts,         PartDisplayOptions,
          SketchSettings,       ControlDialogState,
          GeometryDialogState,  st.Iteration,
          st.SpecialDisplaysOn, st.Redraw.SpecialDisplay};
}

void RestoreControlDialogSnapshot(const tControlDialogSnapshot& snapshot) {
  auto& st = MainWindowState;
  DisplayOptions = snapshot.Display;
  ProgramOptions.ShowForces_Sides = snapshot.ForceSides;
  TableLayouts = snapshot.Tables;
  PartDisplayOptions = snapshot.Parts;
  SketchSettings = snapshot.Sketch;
  // Read first, because the next assignment overwrites the whole dialog state.
  const int lastPage = ControlDialogState.LastPage;
  ControlDialogState = snapshot.Dialog;
  ControlDialogState.LastPage = lastPage;
  GeometryDialogState = snapshot.OlderDialog;
  st.Iteration = snapshot.Iteration;
  st.SpecialDisplaysOn = snapshot.SpecialDisplaysOn;
  st.Redraw.SpecialDisplay = snapshot.SpecialDisplay;
}
