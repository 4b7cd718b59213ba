/*
 * Turns the panel's chooser texts into numbers stored in MainWindowState, then runs the sweep that
 * the graphs draw from. Each chooser checks its input before it stores anything, so a rejected
 * choice starts no sweep.
 */
#include "mainwindow/results/data_panel.h"

#include <cstddef>

#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/results_services.h"
#include "mainwindow/state/main_window_state.h"

void DataXvarChosen(const std::string& text, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.EditsLive) return;
  int kind = -1;
  if (text.starts_with("Ride")) kind = 0;
  else if (text.starts_with("Roll")) kind = 1;
  else if (text.starts_with("Stee")) kind = 2;
  if (kind < 0) return;
  st.DataGraphXVariable = kind;
  RunDataIteration(hooks);
}

int SelectDataVariable(int n, const std::string& text, const std::vector<std::string>& items, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.EditsLive || n < 1 || n > 6) return -1;
  const std::string prefix = text.substr(0, 8);
  // An emptied chooser names nothing (every item would begin with an empty text).
  if (prefix.empty()) return -1;
  // The loop has no break, so a later match wins: "Toe" over {"Toe", "Toe in"} gives 1.
  int found = -1;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (items[k].starts_with(prefix)) found = static_cast<int>(k);
  if (found < 0) return -1;
  st.DataGraphVariables[static_cast<std::size_t>(n - 1)] = found;
  RunDataIteration(hooks);
  return found;
}

void DataWideButtonClick(tMainWindowHooks& hooks) {
  // Modes 0 and 1 both go to 2, and 2 goes to 0, so this button never picks 1.
  SetDataGraphWidth(MainWindowState.Display.DataGraphWidthMode < 2 ? 2 : 0, hooks);
}

void DataUpdateButtonClick(tMainWindowHooks& hooks) { RunDataIteration(hooks); }
