#pragma once
// The program-wide state of the data analysis: the attached files, the master variables
// with their plot records, what the plot is graphed by, sieved and coloured by, the
// standard channel roles and the settings that follow them, the special band layout, the
// lap state, and the analysis window's own groups (cursor and range, look, hand-over and
// life, prepared plots; analysis_window_state.h). The analysis window, its dialogs, the
// track map and the map analysis all read and change this one object; Reset() gives the
// values the program starts with.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/one_based.h"
#include "dataanalysis/analysis_window_state.h"
#include "dataanalysis/zep_gear_state.h"

// Variable names are kept to 8 characters, short file names to 20.
inline constexpr std::size_t AnalysisNameLength = 8;
inline constexpr std::size_t MasterFileNameLength = 20;
// The plot record table holds at least this many records.
inline constexpr std::int32_t MinimumPlotControlCapacity = 40;
// Colour codes 0 (white) to 15 (black).
inline constexpr std::int32_t AnalysisColorCodes = 16;

// The plot settings of one master variable.
struct tPlotControlRecord {
  std::string Name;  // 8 characters at most
  // Band: 0 not shown, 1 full plot, 2 and 3 halves, 4 to 6 thirds, 7 to 10 quarters, 11 the special band.
  std::int32_t Plot_Selection = 0;
  tPerFile<std::int32_t> Plot_Color{};  // colour code in files 1 to 5
  std::int32_t Filter_Factor = 0;       // 0 none, k: moving average over 2k + 1 points
  bool Use_Custom = false;
  double Custom_Min = 0.0, Custom_Max = 1.0;
  double Value_Min = 0.0, Value_Max = 1.0;
  std::int32_t Line_Style = 0;   // 0 lines, 1 points, 2 cross, 3 box with cross, 4 line with box
  std::int32_t Line_Width = 0;   // 1 or more: wide
  std::int32_t Size_Param = 20;  // 0 to 5 decimals; 10 to 15 by the value range; 20 not chosen yet
  std::int32_t MinMax_Group = 0;
  std::int32_t Draw_Marker = 0;
  double Marker = 0.0;
  std::int32_t Plot_OutOfRange = 0;
  bool Show_Cursor = true;
  tPerFile<std::int32_t> FileVarIndex{{{-1, -1, -1, -1, -1}}};  // element in files 1 to 5; -1 absent

  friend bool operator==(const tPlotControlRecord&, const tPlotControlRecord&) = default;
};

// The record of variable `index` with every default: its colours are index + 1, + 9, + 5,
// + 13 and + 3, brought into 1 to 15.
tPlotControlRecord DefaultPlotControlRecord(std::int32_t index, const std::string& name);

// The standard channel roles, in the order they are identified.
enum tChannelRole : std::size_t {
  DistanceChan,
  SpeedChan,
  RPMChan,
  ThrottleChan,
  SteeringChan,
  NSteerChan,
  BrakeChan,
  InGearChan,
  LateralGChan,
  LongGChan,
  VertGChan,
  FrontLeftChan,
  FrontRightChan,
  RearLeftChan,
  RearRightChan,
  FrontLeftShockChan,
  FrontRightShockChan,
  RearLeftShockChan,
  RearRightShockChan,
  StandardChannelCount
};
// A variable index per role; -1 where no variable has the role.
using tStandardChannels = std::array<std::int32_t, StandardChannelCount>;
inline constexpr tStandardChannels NoStandardChannels = [] {
  tStandardChannels roles{};
  roles.fill(-1);
  return roles;
}();

// The settings that IdentifyStandardChannels gives their defaults: signs and scales of the
// sub-plots, the colour codes and thresholds of the track map, the driver activity map
// and the gears. The channel-role names dialog edits them until the next identification.
struct tChannelSettings {
  double RevLimit = 8000.0;
  double LeftLateralSign = 1.0, LongGBrakingSign = 1.0, LeftSteerSign = 1.0, SteeringScale = 1.0, BumpSign = 1.0;
  double MinimumTireTemp = 120.0, MaximumTireTemp = 220.0;
  std::int32_t SteeringWheelColor = 1, ThrottlePedalColor = 2, BrakePedalColor = 4, RPMColor = 15;
  std::int32_t TractionDrawColor = 4, TractionCircleColor = 1;
  double TractionCircle1 = 1.0, TractionCircle2 = 2.0, TractionMaxG = 3.0;
  std::int32_t TractionSmoothing = 0;
  std::int32_t MapColorAccelerate = 10, MapColorBraking = 4, MapColorCursor = 5, MapColorBorders = 1;
  std::int32_t DampAccelHardColor = 2, DampAccelSoftColor = 10;
  double DampAccelValue = 0.2;
  std::int32_t DampBrakeHardColor = 12, DampBrakeSoftColor = 4;
  double DampBrakeValue = 0.5;
  std::int32_t DampCoastColor = 3, DampCoastOtherColor = 11;
  double DampCoastValue = 0.1;
  std::int32_t DampSteeringColor = 1, DampThrottleColor = 5, DampTireSpinColor = 12;
  std::int32_t DampNsteerColor = 4, DampLateralColor = 2;
  double DampTireSpinValue = 1.2;
  OneBased<std::int32_t, 9> GearColor{{{6, 3, 13, 9, 10, 15, 12, 11, 14}}};
  std::int32_t GearColorNone = 8;
  double DampSteerSign = 1.0;
  bool ConnectForward = false;
  bool LabelCursorValues = false;
  std::int32_t SidewaysLabel = 1;  // 1 sideways, 2 vertical, 0 no variable label
  // Drawing a curve by the value of another variable: above the value in the high colour.
  std::int32_t ColorByVariable = -1;
  double ColorByValue = 0.0;
  bool ColorByOn = false;
  std::int32_t ColorByHighColor = 4, ColorByLowColor = 2;
};

// The attached files, numbered 1 to MaxAnalysisFiles. DataFiles are shallow copies of the
// callers' arrays: they share the callers' points, so a value the window changes changes
// the caller's array, and the window never releases the points.
struct tAnalysisFiles {
  std::int32_t FileCount = 0;
  tPerFile<std::string> MasterFileName;  // the file-name part, 20 characters at most
  tPerFile<tZepRealDataArray> DataFiles;
  std::int32_t FeatureFile = 1;  // the file whose points drive cursor and range
  std::int32_t CompareFile = 1;
  tPerFile<bool> FileShown{{{true, true, true, true, true}}};
  tPerFile<double> FileAdjust{};         // X-axis adjustment of each file
  tPerFile<std::int32_t> FileWideLine{};  // 1 or more: the file's curves are drawn wide
  bool IdenticalFiles = true;             // every file has the same names in the same order
  tPerFile<std::vector<std::string>> FileNotes;  // the notes lines of each file

  // Attached file n; nullptr outside 1 to FileCount.
  tZepRealDataArray* File(std::int32_t n) { return n >= 1 && n <= FileCount ? &DataFiles[n] : nullptr; }
  tZepRealDataArray* Feature() { return File(FeatureFile); }
};

// The master variable list: its names (file 1's, then the names only later files have)
// and one plot record per variable 0 to VarLast.
struct tAnalysisVariables {
  std::vector<std::string> MasterList;
  std::int32_t VarLast = -1;
  bool PlotControlAllocated = false;
  std::int32_t PlotControlCapacity = 0;  // records in the table: the variables, at least 40
  std::vector<tPlotControlRecord> PlotControlData;
  std::vector<double> VarMinimums, VarMaximums;  // work arrays of per-element extremes
  std::int32_t FeatureVar = 0;
  bool HasDistanceChannel = false;  // element 0 of file 1 is a distance

  // The number of variables that have a record: 0 while the table does not exist.
  std::int32_t Count() const;
  // The record of variable i; nullptr without a table or outside 0 to VarLast.
  tPlotControlRecord* Record(std::int32_t i);
  const tPlotControlRecord* Record(std::int32_t i) const;
};

// What the horizontal axis is, which points are drawn and how curves are coloured.
struct tAnalysisPlot {
  std::int32_t GraphBy = -2;   // -2 point number, -1 time, else a variable index
  std::int32_t SieveVar = -1;  // -1 no sieve
  std::int32_t SieveSign = 1;  // 1 or more: at or above SieveValue; negative: below
  double SieveValue = 0.0;
  std::int32_t SecondSieveVar = -1;
  bool Color_Option = false;  // true: colours by file, false: by variable
  bool SwapXYaxis = false;
  tPerFile<std::int32_t> FileColor{{{1, 4, 10, 9, 12}}};
  std::int32_t BackgroundColor = 0;
  std::int32_t ForegroundColor = 15;
  // Element 0 on: automatic colours keep to the codes 1 to 15 whose flag is on.
  std::array<bool, AnalysisColorCodes> ColorExclusions{};
  bool ShowDataBox = true, ShowCursorValues = true;
  std::int32_t LineWidthOption = 0;
};

// Where the plot's bands end when the special band is in use, as percentages of the plot
// height from its top: SpecialBands[b] is the end of band b (1 to 11).
using tSpecialBands = OneBased<std::int32_t, 11>;
struct tAnalysisBands {
  bool SpecialLocationUsed = false, SpecialLayoutOn = false;
  std::int32_t SpecialLayout = 0;
  tSpecialBands SpecialBands{{{100, 50, 100, 33, 67, 100, 25, 50, 75, 80, 100}}};
};

// The lap being looked at; the map reader sets LapLength from the distance it read.
struct tAnalysisLaps {
  std::int32_t LapNumber = -1, FastestLap = -1, NextFastestLap = -1, LapCount = -1;
  std::int32_t LapStartPoint = -1, LapFinishPoint = -1;
  double LapOverlap = 0.0, LapDistanceStart = 0.0, LapLength = 0.0;
};

struct tAnalysisState {
  tAnalysisFiles Files;
  tAnalysisVariables Variables;
  tAnalysisPlot Plot;
  tStandardChannels StandardChannels = NoStandardChannels;
  tChannelSettings Settings;
  tAnalysisBands Bands;
  tAnalysisLaps Laps;
  tAnalysisGears Gears;
  tAnalysisRange Range;
  tAnalysisView View;
  tAnalysisWindow Window;
  tPreparedPlots PreparedPlots;

  // Built again in place: GCC 12 at -O3 takes the strings of a moved-from temporary of
  // this size for uninitialised.
  void Reset() {
    std::destroy_at(this);
    std::construct_at(this);
  }
};

extern tAnalysisState AnalysisState;

// The short name of attached file n (1 to 5): its first 20 characters. Any other number
// is said and nothing is kept.
void SetMasterFileName(std::int32_t n, const std::string& name);
// The short name of file n; empty for a number outside 1 to 5.
std::string GetMasterFileName(std::int32_t n);

// A variable name as names are compared between files: upper case, cut or padded with
// blanks to the 8 characters the arrays keep.
std::string VariableNameKey(const std::string& name);

// Lifts the restriction of the automatic colours.
void ClearColorExclusions();

// Divides the plot for the special band by a layout number (0 standard, 1, 2; any other
// number its own division) and keeps the number.
void SetSpecialLocation(std::int32_t layout);
