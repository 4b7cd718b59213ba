#pragma once
// The map-analysis dialog is a window of the data analysis, a layer above the main
// window; it installs itself here. Until it does, the commands that open it stay
// disabled. The dialog edits MapAnalysisSettings directly (its edits take effect at
// once, Cancel included) and answers the rest through its request, which the main
// window takes only when the dialog was accepted.

#include <functional>
#include <memory>
#include <string>

#include "mainwindow/state/open_map.h"

struct tMapAnalysisDialogRequest {
  // Handed in, and answered as the user left them.
  std::unique_ptr<tMainWindowMap> Map;  // the dialog's own copy of the open map
  int AnimationDelay = 2000;            // ms
  bool LimitToesteer = false;   // the steering input is limited by toe steer
  double ToesteerLimit = 30.0;  // degrees
  // Answered.
  bool Accepted = false;  // start the replay
  bool DudiRC = false;    // mark the roll centres
  bool JpegFiles = false;
  std::string JpegFileName;
};

using tMapAnalysisWindow = std::function<void(tMapAnalysisDialogRequest&)>;

// Installs the dialog and returns the one it replaces.
tMapAnalysisWindow InstallMapAnalysisWindow(tMapAnalysisWindow window);
bool MapAnalysisWindowInstalled();
// Shows the installed dialog; false (nothing shown) when none is installed.
bool ShowMapAnalysisWindow(tMapAnalysisDialogRequest& request);
