#pragma once
// The two sibling programs that set a car up from measurements: ZuvurOdiz for double
// A-arm corners and VuduzIdir for solid rear axles. The current file is handed over in an
// exchange geometry file, the sibling is started directly (no shell) with that file as
// its one argument, and once it has ended and the user accepts, the setup points file it
// wrote is read into the car. A points file left from an earlier run is erased before
// the start, so an old result is never read as the new one; a sibling that cannot start
// is reported once and nothing is asked. A sibling missing from its folder can be looked
// for in a folder the user picks; a folder that holds it becomes the setting.

#include <functional>
#include <string>

#include "mainwindow/state/main_window_hooks.h"

// The folder of the sibling programs is a setting kept between runs
// (MainWindowSettings.SetupProgramDir); empty, they are looked for in the program's folder.
struct tSetupProgramSettings {
  // Where the exchange files go; empty: the program's folder when it is writable, else
  // the folder of the settings file.
  std::string ExchangeFolder;
  void Reset() { *this = {}; }
};
extern tSetupProgramSettings SetupProgramSettings;

enum class tSetupProgram { Aarm, Rearaxle };

// The folder the exchange files of the siblings sit in.
std::string SetupExchangeFolder();

// The sibling program's full name.
std::string SetupProgramPath(tSetupProgram program);

// Parts > "Setup A-arm program" and "Setup Rear-axle program". `readPoints` reads
// MainWindowState.CurrentFileName into the current file as a points file.
void SetupProgramClick(tSetupProgram program, tMainWindowHooks& hooks, const std::function<void()>& readPoints);
