#pragma once
// The results of a computed sweep as character-mode tables: one row per solved position
// that the sort operation picks (one of ride, roll or steer runs down the table while the
// other two keep chosen values) and, with a multiple, only where the running variable is
// a whole multiple of it; up to ten tables of fixed columns. It only reads the results.
// What a scan found and the choices of the last opening stay in SweepDisplayState.

#include <array>
#include <string>
#include <vector>

#include "core/data_array.h"

inline constexpr int kSweepTables = 10;
inline constexpr int kItersTable = 5;  // index of the "Iters" table

struct tSweepDisplayState {
  int SortOperation = -1;  // -1 none, 0 ride, 1 roll, 2 steer runs down the table
  double Multiple = 0.0;   // 0: every position
  double Ride = 0.0, Roll = 0.0, Steer = 0.0;  // the values the other two keep
  int N = -1;              // last point index of the results
  double RideMin = 0, RideMax = 0, RollMin = 0, RollMax = 0, SteerMin = 0, SteerMax = 0;
  std::array<bool, kSweepTables> Tables{true, true};
  std::string FormState;  // the window's state and bounds
  void Reset() { *this = tSweepDisplayState{}; }
};
extern tSweepDisplayState SweepDisplayState;

// The check boxes of the ten tables, in report order: object name and caption.
struct tSweepTableBox {
  const char* Name;
  const char* Caption;
};
const std::array<tSweepTableBox, kSweepTables>& SweepTableBoxes();

class tSweepDisplay {
public:
  // `results` may be null (nothing computed); it is read, never changed.
  tSweepDisplay(std::string fileName, bool metric, tZepRealDataArray* results)
      : fileName_(std::move(fileName)), metric_(metric), results_(results) {}

  bool Ready = false;
  // The labels of the scan.
  std::string PointsText, RideRangeText, RollRangeText, SteerRangeText;

  // Opening with the compute mode of the run (-1 from the menu). True when the sort
  // operation is fixed by a sweep and may not be changed.
  bool Activate(int computeMode);
  std::string Caption() const { return "Display " + fileName_; }
  // Reads the ranges and, unless ready, the chosen values; returns the memo's lines.
  std::vector<std::string> ScanSweepResults();
  bool SelectReportPoint(int i) const;
  std::vector<std::string> ProduceReport() const;

private:
  double Value(int point, int element) const;
  std::string fileName_;
  bool metric_;
  tZepRealDataArray* results_;
};
