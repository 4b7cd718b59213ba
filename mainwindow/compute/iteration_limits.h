#pragma once
// The limits of an iteration from the Compute menu, as the iteration limits dialog
// edits them on a copy of file 1's record: for each motion the mode sweeps (ride, roll,
// steer) its start, finish and step, for each motion it holds its value. The dialog
// shows the texts kept here; every edit that reads as a number goes into the record at
// once, and one that does not changes nothing. A typed step of 0 is refused in its box; a
// file's own step of 0 shows "N/A values". The run is refused while the limits give
// no positions or more than the results store holds. The program's iteration settings
// are taken from and written back into the open files' ranges here as well.

#include <array>
#include <cstdint>
#include <string>

#include "mainwindow/state/main_window_hooks.h"

struct TSuspensionGeometryRecord;

enum class tSweepMotion { Ride = 0, Roll = 1, Steer = 2 };
enum class tLimitEdit { None, Start, Finish, Step };

inline constexpr int kIterationWarningTotal = 2500;

// The panels a mode shows: the top of each iteration row and each value row, by motion
// (-1 hidden). An unknown mode keeps the designed layout.
struct tIterationLayout {
  bool Known = false;
  std::array<int, 3> IterationTop{48, 88, 128};
  std::array<int, 3> ValueTop{168, 208, 248};
};
tIterationLayout IterationLayout(int mode);

// The number of values of each motion, kept from one use of the dialog to the next.
struct tIterationCounts {
  std::array<std::int32_t, 3> Count{1, 1, 1};
  void Reset() { *this = tIterationCounts{}; }
};
extern tIterationCounts IterationCounts;

class tIterationLimits {
public:
  tIterationLimits(int mode, TSuspensionGeometryRecord& record);

  int Mode() const { return mode_; }
  const tIterationLayout& Layout() const { return layout_; }

  // Fills the rows and values of the mode (an unknown mode is reported and fills none).
  void Activate();

  // The user typed `text` into an edit of a row, or into a motion's value edit; false
  // (the edit turns red) when it does not read as a number, which changes nothing.
  bool TypeLimit(tSweepMotion motion, tLimitEdit edit, const std::string& text);
  bool TypeValue(tSweepMotion motion, const std::string& text);
  // Why a step typed as `typed` cannot be taken, or "" when it can: a step of 0 (or within
  // 0.0001 of it) sweeps nowhere, and the count of its motion would be left standing.
  static std::string StepRefusal(tSweepMotion motion, double step, const std::string& typed);

  // The texts the dialog shows.
  std::string LimitText(tSweepMotion motion, tLimitEdit edit) const;
  std::string ValueText(tSweepMotion motion) const { return valueTexts_[Index(motion)]; }
  std::string CountText(tSweepMotion motion) const { return countTexts_[Index(motion)]; }
  // The product of the three counts, and the status line that shows it (a warning
  // above kIterationWarningTotal).
  std::int32_t Total() const;
  std::string TotalText() const;
  bool TotalWarns() const { return Total() > kIterationWarningTotal; }

  // The positions the run of the mode will solve, by the program's iteration order.
  std::int64_t Positions() const;
  // Why the run cannot be made with these limits, or "" when it can.
  std::string Refusal() const;

private:
  static std::size_t Index(tSweepMotion motion) { return static_cast<std::size_t>(motion); }
  bool Sweeps(tSweepMotion motion) const { return layout_.IterationTop[Index(motion)] >= 0; }
  void UpdateRow(tSweepMotion motion, tLimitEdit typing);
  void WriteValue(tSweepMotion motion);

  int mode_;
  TSuspensionGeometryRecord& record_;
  tIterationLayout layout_;
  std::array<std::array<std::string, 3>, 3> limitTexts_;  // start, finish, step by motion
  std::array<std::string, 3> valueTexts_, countTexts_;
};

// The iteration settings from and back into file n's ride, roll and steer ranges.
void GetIterationValues(int n);
void SetIterationValues(int n);
// The iteration settings into any open file's ranges (a rear file sweeps with them too);
// the file is marked changed exactly when its ranges were other than these.
void WriteIterationValues(tGeometryUnit& file);
