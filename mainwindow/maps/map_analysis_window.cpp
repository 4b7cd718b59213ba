/*
 * Keeps one replaceable dialog callback, empty until something is installed, so the main window
 * can open a dialog it does not link to by name.
 */
#include "mainwindow/maps/map_analysis_window.h"

#include <utility>

namespace {
tMapAnalysisWindow& Installed() {
  // Built on first call, so an install during static initialisation still finds it ready.
  static tMapAnalysisWindow window;
  return window;
}
}  // namespace

tMapAnalysisWindow InstallMapAnalysisWindow(tMapAnalysisWindow window) {
  return std::exchange(Installed(), std::move(window));
}

bool MapAnalysisWindowInstalled() { return static_cast<bool>(Installed()); }

bool ShowMapAnalysisWindow(tMapAnalysisDialogRequest& request) {
  if (!Installed()) return false;
  Installed()(request);
  return true;
}
