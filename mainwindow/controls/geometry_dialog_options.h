#pragma once
// The older geometry control dialog's working copy and what moves it: LoadDialogOptions
// fills the copy from the program's options at every activation, StoreDialogOptions
// puts it back on Accept and renews the current option strings, so that the choice is
// in force at the next start. Both move only the fields that dialog shows, so every
// other option stays as the newer dialog left it. Its combinations are the first strings of the shared pairs, in the dialog's
// own format (geometry/combination_string.h); a string that cannot be read whole is
// reported in one message and its readable items still apply.
//
// The copy and the dialog's own values (the kingpin switch, the A-arm colours) live
// for the whole run: they start at 0 and keep their values from one opening to the next.

#include "geometry/combination_string.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/state/main_window_hooks.h"

struct tGeometryDialogState {
  tGeometryDialogOptions Working;

  void Reset() { *this = tGeometryDialogState{}; }
};

extern tGeometryDialogState GeometryDialogState;

void LoadDialogOptions();
void StoreDialogOptions();

// Decodes the first string of pair n (1 to 9, or kDefaultCombination) into the working
// copy; false when it holds nothing to read, and then nothing changed.
bool RecallComboString(int n);
// Asks for a name and stores the working copy as the first string of pair n (1 to 9);
// the pair's second string keeps its value. False when the user cancels, and then
// nothing changes.
bool SaveComboString(int n);

// A part check box of the dialog: unchecked hides the part; checked shows a hidden part
// as lines and keeps a part already shown as it is drawn.
void ApplyPartCheck(int& option, bool checked);

// What the dialog hands back to the main window.
struct tGeometryDialogOutcome {
  bool DudiRC = false;  // the "Dudi RC" switch as the dialog closed
  bool Accepted = false;
};
// The main window's part after the dialog was accepted: the roll-centre marks, the
// views' sketch and part display, the current file's sketch system, and the open files
// computed again. Left without Accept, the dialog changed nothing and nothing is done.
void FinishGeometryDialog(const tGeometryDialogOutcome& outcome, tMainWindowHooks& hooks);
