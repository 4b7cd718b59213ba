#pragma once
// The geometry control dialog's start-up run: once, at the program's start, the dialog
// applies the stored current option strings without being shown
// (RunControlDialogStartUp, the run in force until another is installed).

#include <array>
#include <functional>
#include <string>

#include "mainwindow/state/main_window_hooks.h"

// What the dialog is given in its start-up mode.
struct tControlDialogStart {
  std::array<std::string, 5> FileNames;  // the open front files, shortened to 26 characters
  bool Mark = false;
  int TraceKind = 0;
  int nFiles = 0;
  int TracedPoint = -1;  // -1 without files
  bool SecondStartUp = false;
};
// What the window reads back from it.
struct tControlDialogAnswer {
  bool Mark = false;
  int TraceKind = 0;
};

using tControlDialogStartUp = std::function<tControlDialogAnswer(const tControlDialogStart&)>;
// Installs the dialog's start-up run and returns the one before it.
tControlDialogStartUp InstallControlDialogStartUp(tControlDialogStartUp run);

// The file-name table the control dialogs are given.
std::array<std::string, 5> ControlDialogFileNames();
// Runs the dialog in its start-up mode and applies its marks and traces to the open files;
// DudiRcOn, TraceKind and TracedPoint stay as they are.
void DoGeometry2init(bool secondStartUp, tMainWindowHooks& hooks);
