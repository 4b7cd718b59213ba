#pragma once
// The geometry control dialog's working copy of the display options and what moves
// it: LoadOptions fills the copy from the program's options when the dialog opens,
// UpdateOptions puts it back when the dialog is accepted and renews the current pair
// of option strings that the settings file keeps; the combinations recall and save
// pairs of strings; the start-up run applies the stored current pair once, when the
// program starts. A string that cannot be read whole is reported in one message and
// its readable items still apply.
//
// The working copy outlives each opening, as does the page the dialog showed last. The
// special displays and the solid model's rendering switches have no working copy: the
// strings read and write the program's. What neither string carries is kept beside
// them (control_dialog_more.h), so that every accepted choice is in force again at the
// next start.

#include <optional>
#include <string>

#include "geometry/display_options.h"
#include "geometry/sketch_parameters.h"
#include "mainwindow/controls/control_dialog_start.h"
#include "mainwindow/state/main_window_hooks.h"
#include "platform/canvas.h"

struct tControlDialogState {
  tDisplayOptionSet Working;
  // The sweeps of the iteration command, loaded and applied with the working copy.
  tIterationSettings Iteration;
  // The solid-model sizes the dialog edits in place: the current file's when the
  // dialog opens, every open file's when it is accepted.
  tSketchTable SolidModelSizes{};
  // The drawings' text font last accepted; none while the user has chosen none.
  std::optional<platform::Font> DrawingFont;
  int LastPage = 1;  // the Files page on the first opening

  void Reset() { *this = tControlDialogState{}; }
};

extern tControlDialogState ControlDialogState;

// The program's options into the working copy, and back (with the current strings
// encoded afresh).
void LoadOptions();
void UpdateOptions();
// The current pair of option strings and the choices beside them, encoded from the
// program's options as they stand.
void RenewCurrentStrings();
// The display options and the views' sketch and part display that follow from them.
void ApplyDisplayOptions();

// The Default buttons: the display options of suspension type 0. The result tables,
// which the same defaults would empty, are the user's work and stay as they are.
void DefaultDisplayOptions();

// The pairs of option strings: 1 to 9 the named combinations, then the default and
// the current pair.
inline constexpr int kDefaultCombination = 10;
inline constexpr int kCurrentCombination = 11;

// Decodes the first and then the second string of pair n into the working copy;
// false when neither holds anything to read. A first string the older dialog saved is
// read by its own rules, after the pair's second string, which it does not replace.
bool RecallCombination(int n);
// Asks for a name and stores the working copy as combination n (1 to 9); false when
// the user cancels, and then nothing changes.
bool SaveCombination(int n);

// How the menu items of combination n (1 to 9) show it: hidden while the pair is
// empty; a stored name becomes "&n name" on the recall and the replace item.
struct tCombinationItem {
  bool Visible = false;
  std::optional<std::string> Caption;  // none: the items keep their captions
};
tCombinationItem CombinationItem(int n);

// The start-up run of the dialog: the stored current pair decoded into the options
// the program starts with and applied. Marks and traces are not asked for.
tControlDialogAnswer RunControlDialogStartUp(const tControlDialogStart& start);

// What the interactive dialog hands back to the main window; a dialog left without
// Accept hands back what it was given.
struct tControlDialogOutcome {
  bool DudiRC = false;  // mark every file's roll centre
  int DudiInsCen = 0;   // 0 none, 1 and 2 the right and left instant centre, 3 and 4 the SVSA
  // The traced point (0 or below none), given to every file when TraceOn is set.
  int TracePoint = 0;
  bool TraceOn = false;
  bool SpecialDisplayChanged = false;
  bool SolidModelChanged = false;
  bool Accepted = false;
  int DefinitionNumber = 0;  // the explanation to show afterwards, 0 none
  // The sketch system of the options when the dialog opened: the files take the
  // options' sketch system only when the dialog changed it.
  int SketchWhenOpened = 0, VehicleWhenOpened = 0;
};
// The main window's part after the dialog was accepted: marks and traces, the special
// displays, the sketch and the layout, the explanation chosen, the force-vector
// switch, the files' sketch system and solid-model sizes and their recomputation; then
// the open files are computed again. Left without Accept, the dialog changed nothing
// and nothing is done but allowing repaints again.
void FinishGeometry2dialog(const tControlDialogOutcome& outcome, tMainWindowHooks& hooks);
