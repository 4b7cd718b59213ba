#pragma once
// What the goal solver hands to its analysis dialog, and the hook through which model
// code opens that dialog without knowing the user interface. The forms library
// installs the dialog; without it (headless runs, most tests) nothing is shown.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Values or errors of every solver step: 9 rows of 200 entries, both counted from 1.
// Rows 1..n hold the variables' entries; row 9 the determinant (value history) or the
// error measure (error history) of each step.
class tSolverHistory {
public:
  static constexpr int Rows = 9;
  static constexpr int Entries = 200;

  void Allocate() { data_.assign(Rows * Entries, 0.0); }
  void Clear() { std::fill(data_.begin(), data_.end(), 0.0); }
  // Zeroes entries 1 to `entries` of every row (those written since the last clear).
  void ClearEntries(int entries) {
    if (data_.empty()) return;
    std::fill_n(data_.begin(), std::clamp(entries, 0, Entries) * Rows, 0.0);
  }
  void Release() { data_ = {}; }
  bool Allocated() const { return !data_.empty(); }
  // Stored entry by entry: the rows of one step lie together, and the first entries of
  // all rows, which a solution writes and the next one clears, are one block.
  double& At(int row, int entry) { return data_[(entry - 1) * Rows + (row - 1)]; }
  double At(int row, int entry) const { return data_[(entry - 1) * Rows + (row - 1)]; }

private:
  std::vector<double> data_;
};

struct tSolverAnalysisData {
  std::string Name;
  int NumberVariables = 0;
  int IterationCount = 0;  // history entries, 0 to 200
  tSolverHistory ValueHistory;
  tSolverHistory ErrorHistory;
  const std::vector<std::string>* Listing = nullptr;  // the solver's own listing, read only
  double Accuracy = 0.0;
};

using SolverAnalysisHook = std::function<void(const tSolverAnalysisData&)>;

// Installs the dialog and returns the hook it replaces (empty: nothing is shown).
SolverAnalysisHook InstallSolverAnalysisHook(SolverAnalysisHook hook);
// Shows the analysis through the installed hook.
void ShowSolverAnalysisDialog(const tSolverAnalysisData& data);
