#pragma once
// The data array: the store of sampled real vectors behind every computed result
// set, map channel and analysis series. A point is a vector of up to 101 reals (its
// elements); points lie in fixed-size pages that are allocated when the first point
// falls into them, so an array grows to hundreds of thousands of reals without
// moving data and the data file can write whole pages.
//
// The array is a plain record of fields with operations. Copying it copies the
// block pointers: a copy reads and writes the same pages, statistics, factors and
// names as the array it came from (the data-analysis window works on such copies).
// The blocks are shared and reference-counted, so forgetting Done2 leaks nothing
// and releasing one copy never leaves another dangling.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/allocation_account.h"

namespace platform {
class Canvas;
}

inline constexpr std::int32_t MaximumLinkLimit = 500;
inline constexpr std::int32_t MaximumLaps = 200;
// The element of a ride x roll grid that holds the roll value; element 0 holds the ride.
inline constexpr std::int32_t RollElement = 1;

// Per-element statistics, each vector VectorLength + 1 long, then the flags of element 0.
struct tMinMaxInfo {
  std::vector<double> pMinimumValue, pMaximumValue;
  std::vector<std::int32_t> pMinimumPoint, pMaximumPoint;
  std::vector<double> pMissingValue;  // the value that marks "no data" in the element
  std::vector<double> pSumValidValues, pSumSqValidValues;
  std::vector<std::int32_t> pCountValidValues;
  std::vector<double> pPreviousValue;
  std::vector<std::int32_t> pIncreasingPoint;  // last point at which the element did not increase
  bool IncreasingValues = true;
  bool DecreasingValues = true;
  std::int32_t SearchCounter = 0;
  std::int32_t SearchMaximum = 0;
  double Previous_Value = 0.0;  // element 0 of the last stored point
  std::int32_t IncreasingPoint = -1;
};

// Colours of the plot settings are colour values: red in the low byte, then green, then blue.
using tColorValue = std::int32_t;

// Plot settings and element names.
struct tZepPlotInfo {
  double MinXValue = 0.0, MaxXValue = 100.0;
  double MinPlotValue = 0.0, MaxPlotValue = 100.0;
  std::int32_t YaxisVariable = -2;
  double YpixelMultiple = 1.0, YpixelAdditive = 0.0;
  std::int32_t FilterFactor = 0;
  std::int32_t XaxisVariable = -2;  // an element, -1 time, any other negative value the point index
  double XpixelMultiple = 1.0, XpixelAdditive = 0.0;
  std::int32_t SieveVariable = -1;
  std::int32_t SieveSign = 1;
  double SieveValue = 0.0;
  tColorValue PlotColor = 0;
  std::vector<std::string> pVarName;  // 8 characters at most each
  std::uint16_t ConnectDotsOpt = 0;   // 0 line, 1 dot, 2 plus, 3 cross, 4 line and cross
  double TimeInterval = 1.0;
  bool SwapAxes = false;
  std::int32_t ClampMode = 0;
  std::int32_t WidthMode = 0;
  std::int32_t PlotColumns = 0;  // pixel columns (rows with swapped axes) of the plot
  std::int32_t ColorVariable = -1;
  double ColorThreshold = 0.0;
  tColorValue HighColor = 255;
  tColorValue LowColor = 32768;
  bool ColorByValue = false;
};

// What SetZepPlot is given for one element: the pixel rectangle from (X1, Y1) top left to
// (X2, Y2) bottom right; the horizontal axis (XaxisVariable as in tZepPlotInfo) over
// XMin to XMax shifted by XOffset; the element YaxisVariable over MinPlotValue to
// MaxPlotValue; the filter; the sieve; the points StartPoint to FinishPoint; the pen
// colour and how points are drawn; the reference line at RefValue (LineWidthCode 1 thin,
// 2 or more thick, 0 none); a white brush; swapped axes; clamping and width modes.
struct tZepPlotRequest {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::int32_t XaxisVariable = -2;
  double XMin = 0.0, XMax = 0.0, XOffset = 0.0;
  std::int32_t YaxisVariable = 0;
  double MinPlotValue = 0.0, MaxPlotValue = 0.0;
  std::int32_t FilterFactor = 0;
  std::int32_t SieveVariable = -1, SieveSign = 1;
  double SieveValue = 0.0;
  std::int32_t StartPoint = 0, FinishPoint = 0;
  tColorValue PlotColor = 0;
  std::uint16_t ConnectDotsOpt = 0;
  std::int32_t LineWidthCode = 0;
  double RefValue = 0.0;
  bool ClearBrush = false;
  bool SwapAxes = false;
  std::int32_t ClampMode = 0;
  std::int32_t WidthMode = 0;
};

// Lap tables are indexed 1 to MaximumLaps; entry 0 is unused.
using tLapTimeTable = std::array<double, MaximumLaps + 1>;

// The laps a lap table lost and why: laps First to Last (First 0 when none was lost),
// Why naming what was wrong with lap First ("lap 3 lasts -1 s").
struct tDroppedLaps {
  std::int32_t First = 0, Last = 0;
  std::string Why;
};

// The working vector: the point last loaded by GetVectorValue. Remembering which
// point it holds lets element-by-element reads of one point copy the point once.
struct tCurrentVector {
  std::vector<double> values;
  std::int32_t loadedPoint = -1;  // -1: the content belongs to no stored point
};

// A page of reals, zero-filled when made. Pages come from calloc: memory fresh from
// the system is already zero, so a new page costs no separate zeroing pass.
struct tPageRelease {
  void operator()(double* page) const;
};
using tDataPage = std::unique_ptr<double[], tPageRelease>;
// A zero-filled page of `reals` reals; empty when the memory is not there.
tDataPage NewDataPage(std::int32_t reals);

// The extremes of every element over blocks of points, for plots of long runs: a pixel
// column of many points is drawn from the extremes of the blocks it covers instead of
// their points. A block of the first level is 32 points, a block of each next level 4
// blocks of the one before, up to blocks of 2,048 points. A first-level block is taken
// when its last point is appended or read from a data file; one still filling, or whose
// points are written over, is taken again when a plot asks for the extremes
// (FreshBlockExtremes). A block that holds an element's "no value" mark, or a value that
// is not a number, keeps no extremes of that element (its range is not a number), so
// that a plot reads those points one by one.
struct tBlockExtremes {
  static constexpr int kLevels = 4;
  static constexpr int kFirstShift = 5;
  static constexpr int kLevelShift = 2;
  static constexpr int Shift(int level) { return kFirstShift + level * kLevelShift; }
  struct tRange {
    double low = 0.0, high = 0.0;
  };

  std::int32_t elements = 0;
  std::vector<double> missing;  // each element's "no value" mark when the extremes were taken
  // The ranges of a block's elements lie side by side, block after block: the curves of
  // one array, drawn side by side, read the same few cache lines.
  std::array<std::vector<tRange>, kLevels> ranges;  // block b's element k at b x elements + k
  // Whether element k rises over first-level block b: each of its points a value above
  // the one of the point before it (the first point of the array has none before it), at
  // b x elements + k. Along a rising channel (the distance) a column's points follow one
  // another.
  std::vector<std::uint8_t> rising;
  std::vector<std::uint8_t> stale;       // first-level blocks written over
  std::int32_t changedFrom = INT32_MAX;  // first first-level block whose levels above lag

  // Whether element k rises over every first-level block from `first` to `last`.
  bool Rises(std::int32_t element, std::int32_t first, std::int32_t last) const;

  std::int32_t Blocks(int level) const {
    return elements > 0 ? static_cast<std::int32_t>(ranges[static_cast<std::size_t>(level)].size() /
                                                     static_cast<std::size_t>(elements))
                        : 0;
  }
  const tRange* Ranges(int level, std::int32_t block) const {
    return ranges[static_cast<std::size_t>(level)].data() + static_cast<std::size_t>(block) * elements;
  }
  const tRange& Range(int level, std::int32_t block, std::int32_t element) const {
    return Ranges(level, block)[element];
  }
};

struct tRealDataArray {
  // ---- fields ----
  std::shared_ptr<std::vector<tDataPage>> pDataArray;  // MaximumLink + 1 pages, absent until used
  std::shared_ptr<tCurrentVector> pCurrentVector;
  std::int32_t FirstPoint = -1;
  std::int32_t NumberPoints = -1;  // index of the last stored point
  std::int32_t MaximumPoints = -1;
  std::int32_t FailToSave = 0;
  std::int32_t VectorLength = 0;  // index of the last element
  std::int32_t PointsPerPage = 0;
  std::int32_t PageSize = 0;  // reals a page
  std::int32_t MemoryUsed = 0;
  std::int32_t StartPoint = 0, FinishPoint = 100;
  std::string FileName;
  std::string DataName1, DataName2, DataSource, FileDateTime;
  bool NextAvailable = false;
  std::shared_ptr<std::vector<double>> pRescaleMult, pRescaleAdd;
  std::shared_ptr<std::vector<std::int32_t>> pUnitsNumber;
  bool bDrawForward = false;
  bool RideRollLabels = false;
  double StaticRide = 0.0, StaticRoll = 0.0;
  double InterpolateVectorPoint = 0.0;
  bool SuppressSearchMessage = false;
  bool LargeFileWarning = true;
  // A plain line of many more points than the plot has pixel columns is drawn as each
  // column's first, lowest, highest and last point, the lowest and highest taken from the
  // extremes of the blocks of points that lie in the column: the same pixels, a fraction
  // of the segments and of the reading. Off: every point is drawn (the tests compare the two).
  bool ColumnExtremes = true;
  std::int32_t MaximumLink = 0;  // index of the last page
  bool LinkArrays = false;
  std::shared_ptr<tMinMaxInfo> pMinMaxInfo;
  bool bMinMaxInfo = false;
  std::shared_ptr<tZepPlotInfo> pZepPlotInfo;
  bool bZepPlotInfo = false;
  // The extremes of the blocks of points, shared by copies as the pages are.
  std::shared_ptr<tBlockExtremes> pBlockExtremes;
  std::shared_ptr<tLapTimeTable> pLap_Times, pCumulative_Times;
  std::int32_t Number_Lap_Times = 0;
  double Reference_Time = 0.0, LapStartTime = 0.0, LapFinishTime = 0.0, ExtraTime1 = 0.0, ExtraTime2 = 0.0;
  // Every block the array allocates or frees, for the allocation account.
  std::shared_ptr<tAllocList> pAlloc;

  static constexpr double MissingValue = -99.0;

  // Shows "OOP_DATA Assert: <number>  <message>" when the condition fails; returns it.
  static bool Assert(bool condition, std::int32_t number, const char* message);
  static bool Assert(bool condition, std::int32_t number, const std::string& message);

  // ---- building and emptying ----
  // Builds with the sizes already in VectorLength, PageSize and MaximumLink, correcting bad ones.
  void InitDataArray();
  void InitMinMaxInfo(bool wanted);
  // Empties the array. Copies that shared its pages keep their points and statistics.
  void ClearData();

  // ---- storing ----
  // Appends a point; values missing from a short vector are stored as missing (-99).
  // Returns NextAvailable as it was on entry.
  bool StoreNextVector(std::span<const double> vector);
  void StoreVector(std::int32_t point, std::span<const double> vector);
  void StoreVectorValue(std::int32_t point, std::int32_t element, double value);

  // ---- reading ----
  // Copies the point's elements (as many as the destination holds); false for a point not stored.
  bool GetVector(std::int32_t point, std::span<double> destination) const;
  // Element by element reads of one point copy the point once.
  double GetVectorValue(std::int32_t point, std::int32_t element) {
    if (pCurrentVector && point >= 0 && pCurrentVector->loadedPoint == point && ElementInRange(element))
      return pCurrentVector->values[static_cast<std::size_t>(element)];
    return LoadVectorValue(point, element);
  }
  double GetValue(std::int32_t point) const;
  std::int32_t GetFirstPoint() const { return FirstPoint; }
  std::int32_t GetNumberPoints() const { return NumberPoints; }
  std::int32_t GetVectorLength() const { return VectorLength; }
  std::int32_t GetPointCapacity() const { return (MaximumLink + 1) * PointsPerPage; }
  std::int32_t GetMemoryUsed() const { return MemoryUsed; }
  double GetReferenceTime() const { return Reference_Time; }
  std::int32_t GetMinimumPoint(std::int32_t element) const;
  std::int32_t GetMaximumPoint(std::int32_t element) const;
  double GetAverage(std::int32_t element) const;
  // Without statistics the destination is filled with -99.
  void GetMinimumValues(std::span<double> destination) const;
  void GetMaximumValues(std::span<double> destination) const;
  void GetRescale(std::int32_t element, double& multiplier, double& adder) const;
  void SetDataNames(const std::string& dataName1, const std::string& dataName2, const std::string& dataSource,
                    const std::string& fileDateTime);
  std::string GetDataName1() const { return DataName1; }
  std::string GetDataName2() const { return DataName2; }
  void SetFileName(const std::string& name);
  std::string GetFileLabel() const;

  // ---- statistics of one element ----
  void ResetMinMaxInfo(std::int32_t element);
  void UpdateMinMaxInfo(std::int32_t element, std::int32_t point, double value);
  // UpdateMinMaxInfo of values[i] at point + i for each value in turn.
  void UpdateMinMaxInfoRun(std::int32_t element, std::int32_t point, std::span<const double> values);

  std::string DescribeMemory() const;
  std::int32_t AllocatedPages() const;

  // The extremes of the blocks of points, brought up to date with the points first; null
  // for an array without points.
  const tBlockExtremes* FreshBlockExtremes();

  // ---- plot settings and drawing ----
  void InitZepPlotInfo(bool wanted);
  void SetZepPlot(const tZepPlotRequest& request, platform::Canvas& canvas);
  void SetPlotStyle(std::int32_t colorVariable, tColorValue highColor, double colorThreshold, tColorValue lowColor,
                    bool colorByValue);
  void DrawZepPlot(std::int32_t element, platform::Canvas& canvas);
  // SetZepPlot and DrawZepPlot of each request in turn, the curves of many points in one
  // pass over the points (the plot window is the last request's afterwards).
  void DrawZepPlots(std::span<const tZepPlotRequest> requests, platform::Canvas& canvas);
  static void NextPlotColor(tColorValue& color);
  void SetDrawForward(bool value) { bDrawForward = value; }
  void SetRideRollLabels(bool value) { RideRollLabels = value; }
  void SetStaticRideRoll(double staticRide, double staticRoll) {
    StaticRide = staticRide;
    StaticRoll = staticRoll;
  }
  void ZepPlotLocation(std::int32_t point, int& xPixel, double value, int& yPixel) const;
  void ZepCursorLocation(std::int32_t point, std::int32_t element, int& xPixel, int& yPixel, bool& isYaxis);

  // ---- searches, element edits, time and laps ----
  std::int32_t LocateVectorPoint(bool trace, double x);
  std::int32_t GetNearestValue(std::int32_t element, double x);
  bool GetIncreasing(std::int32_t element) const;
  std::int32_t GetIncreasingPoint(std::int32_t element) const;
  void RescaleVariable(std::int32_t element, double multiplier, double adder);
  void ClipVariable(std::int32_t element, std::int32_t mode, double value);
  void SmoothVariable(std::int32_t element, std::int32_t n);
  // Element `element` of every stored point := value(the point's whole vector), in one pass
  // that rebuilds the element's statistics; the other elements stay as they are. The values
  // are written where the points lie, page by page, and counted a run of points at a time.
  template <class Value>
  void ComputeElement(std::int32_t element, Value&& value);
  void SetTimeInterval(double interval);
  double GetTimeInterval() const;
  double GetLapTimeOffset() const;
  void GetLapTimes(tLapTimeTable& destination, std::int32_t& count) const;
  double FindLapAtTime(std::int32_t& lap, double time) const;
  // Keeps the laps of the lap tables that can be placed on the run: the first lap that
  // lasts no positive time, ends no later than the lap before it, starts after the run's
  // last point or ends before its first, and every lap after it (each starts where the
  // one before ends), are dropped; with no time interval or reference time to place them
  // by, every lap is. The laps dropped and why.
  tDroppedLaps DropUnplacedLaps();

  // ---- binary data file ----
  // Writes the array; the progress listing goes into memo (one line an entry).
  void SaveVemofile(const std::string& fileName, std::vector<std::string>& memo) const;

protected:
  friend class tZepPlotDrawer;
  friend class tZepColumnSweep;
  friend class tDataFileLoader;  // builds an array's pages from a data file

  // Records a block in the allocation list. The account exists once the program has
  // started it; arrays made before that (tools, tests) keep no account.
  void RecordBlock(std::int32_t size, const void* pointer, std::string_view name) const;
  void RecordPage(std::int32_t page, bool released) const;
  bool ElementInRange(std::int32_t element) const { return element >= 0 && element <= VectorLength; }
  bool PointStored(std::int32_t point) const {
    return FirstPoint >= 0 && point >= FirstPoint && point <= NumberPoints;
  }
  // The slot of a stored point's element 0 (no range check).
  const double* PointSlot(std::int32_t point) const {
    return (*pDataArray)[point / PointsPerPage].get() + (point % PointsPerPage) * (VectorLength + 1);
  }
  double* PointSlot(std::int32_t point) {
    return (*pDataArray)[point / PointsPerPage].get() + (point % PointsPerPage) * (VectorLength + 1);
  }
  double LoadVectorValue(std::int32_t point, std::int32_t element);
  static void TraceComputeElement();
  // Loads a stored point into the working vector; false (content kept) for any other point.
  bool LoadCurrentVector(std::int32_t point);
  // Any write to a page may change the loaded point.
  void ForgetCurrentVector() {
    if (pCurrentVector) pCurrentVector->loadedPoint = -1;
  }
  void RefusePoint(std::int32_t kpage, std::int32_t point, bool full);
  // Gives this array pages, a working vector and statistics of its own (empty pages
  // but page 0), leaving the copies it shared them with as they are.
  void DetachFromCopies();
  void StartStatistics(std::int32_t point, const double* values);
  void AccumulateStatistics(std::int32_t point, const double* values);
  void StartElement(std::int32_t element, std::int32_t point, double value);
  void AccumulateElement(std::int32_t element, std::int32_t point, double value);
  void UpdateExtremes(std::int32_t point, const double* values, std::int32_t first, std::int32_t last);
  // The block extremes: started empty, taking an appended point, told of points written over.
  void ResetBlockExtremes();
  void AppendToBlockExtremes(std::int32_t point);
  void BlockPointsChanged(std::int32_t first, std::int32_t last);
  void TakeFirstLevelBlock(std::int32_t block);
  // The X of the loaded point by the plot's X axis.
  double PlotXValue(std::int32_t point) const;
};

template <class Value>
void tRealDataArray::ComputeElement(std::int32_t element, Value&& value) {
  TraceComputeElement();
  if (!ElementInRange(element) || FirstPoint < 0) return;
  constexpr std::int32_t kRun = 64;
  double run[kRun];
  const std::int32_t stride = VectorLength + 1;
  for (std::int32_t p = FirstPoint; p <= NumberPoints;) {
    // A run of points never leaves its page: the points of a page lie one vector after the other.
    const std::int32_t pageEnd = (p / PointsPerPage + 1) * PointsPerPage - 1;
    const std::int32_t count = std::min({NumberPoints, pageEnd, p + kRun - 1}) - p + 1;
    double* slot = PointSlot(p);
    for (std::int32_t i = 0; i < count; ++i, slot += stride)
      slot[element] = run[i] = value(static_cast<const double*>(slot));
    UpdateMinMaxInfoRun(element, p, std::span<const double>(run, static_cast<std::size_t>(count)));
    p += count;
  }
  ForgetCurrentVector();
  BlockPointsChanged(FirstPoint, NumberPoints);
}

// The data array as callers declare it: the constructor, variable names, the file
// comparison and the release.
struct tZepRealDataArray : tRealDataArray {
  // Callers use, for example, 79 / 8000 / 20 / true for a geometry file's results.
  void InitVector(std::int32_t vectorLast, std::int32_t pageSize, std::int32_t maximumLink, bool withMinMax);
  // Releases every block; the array is empty and refuses points until built again.
  void Done2();

  void NameVariable(std::int32_t element, const std::string& name);
  void NameVariableWithUnits(std::int32_t element, std::int32_t unitCode, const std::string& name);
  std::string GetVariableName(std::int32_t element) const;
  void GetVariableNameAndUnits(std::int32_t element, std::int32_t& unitCode, std::string& name) const;

  // Lists in memo every difference between the file and the array, ending with their number.
  void CompareFile(const std::string& fileName, std::vector<std::string>& memo) const;
};
