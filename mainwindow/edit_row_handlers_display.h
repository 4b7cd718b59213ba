#pragma once
// The rows' own display routines that a value handler runs after it stored a value: the
// track cells of rows 7 and 9, the check sums beside the rows and the option boxes below
// them. The unit that fills the rows installs them; until it has, a handler stores and
// recomputes as always and only these redraws are skipped.

#include <functional>
#include <string>

struct tEditRowDisplay {
  // editedRow 1: row 7 was just edited and keeps its text; 2: row 9; 0 neither.
  std::function<void(int editedRow, const std::string& caller)> RefreshTrackCells;
  std::function<void()> UpdateEditCheckSums;
  std::function<void()> UpdateOptionsPanel;
};

// Installs the display routines and returns those they replace.
tEditRowDisplay InstallEditRowDisplay(tEditRowDisplay display);

// Each runs the installed routine, or nothing.
void RedrawTrackCells(int editedRow, const std::string& caller);
void RedrawEditCheckSums();
void RedrawOptionsPanel();
