#pragma once
// What the results' panels ask of the rooms above them: the data graphs' own sweep
// (computing), giving up the special displays before data graphs take their place (the
// screen's shell), the refresh after a point was moved (editing) and the iteration limits
// of file 1 (computing). The main window installs them when it is made; until then a
// sweep computes nothing, the special displays are given up without a question, a moved point
// is only stored, and the iteration limits are not asked for.

#include <functional>

#include "mainwindow/state/main_window_hooks.h"

struct tResultsServices {
  std::function<void(tMainWindowHooks&)> ComputeDataIteration;
  std::function<bool(tMainWindowHooks&)> AskCancelSpecialDisplays;
  std::function<void(tMainWindowHooks&)> RefreshAfterPointEdit;
  std::function<bool(int mode, tMainWindowHooks&)> AskIterationLimits;
};

// Installs the services and returns those they replace.
tResultsServices InstallResultsServices(tResultsServices services);

// The installed services, each left out while not installed.
void RunDataIteration(tMainWindowHooks& hooks);
bool GiveUpSpecialDisplays(tMainWindowHooks& hooks);
void RefreshAfterMovedPoint(tMainWindowHooks& hooks);
// False when not installed, as if the dialog was cancelled.
bool AskFileOneIterationLimits(int mode, tMainWindowHooks& hooks);
