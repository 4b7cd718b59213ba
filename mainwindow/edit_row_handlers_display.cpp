#include "mainwindow/edit_row_handlers_display.h"

#include <utility>

namespace {

// Installed once by the program at start; tests that install their own put back what
// they replaced.
tEditRowDisplay& Installed() {
  static tEditRowDisplay display;
  return display;
}

}  // namespace

tEditRowDisplay InstallEditRowDisplay(tEditRowDisplay display) { return std::exchange(Installed(), std::move(display)); }

void RedrawTrackCells(int editedRow, const std::string& caller) {
  if (Installed().RefreshTrackCells) Installed().RefreshTrackCells(editedRow, caller);
}

void RedrawEditCheckSums() {
  if (Installed().UpdateEditCheckSums) Installed().UpdateEditCheckSums();
}

void RedrawOptionsPanel() {
  if (Installed().UpdateOptionsPanel) Installed().UpdateOptionsPanel();
}
