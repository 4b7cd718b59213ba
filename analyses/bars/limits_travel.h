#pragma once
// The sweep of the travel-limits analysis: one program-wide record that the dialog fills
// with the corner's static points, its options and, at every whole-degree lower-arm angle,
// the solved corner; StoreRangeStep keeps each step, finds the range of angles in which
// the corner solves and the limit variable stays between its bounds, and gathers the sums
// of a correlation of Y on X that ProcessRange turns into averages, deviations and a
// regression line. The record owns no geometry and reads or writes no file; it is reset
// with the program's state.

#include <array>
#include <cstdint>
#include <string>

#include "core/point3d.h"

namespace bars {

// Codes of the limit and correlation variables.
enum tRangeVariable : std::int32_t {
  kRangeNone = -1,
  kRangeLowerAngle = 0,
  kRangeUpperAngle = 1,
  kRangeTireHeight = 2,
  kRangeSpring = 3,
  kRangeShock = 4,
  kRangePoten = 5,
  kRangeSwaybar = 6,
  kRangeBellCrank = 7,
  kRangeZero = 8,     // Y only
  kRangeCamber = 11,  // Y only
  kRangeToe = 12,     // Y only
};
// X of the correlation: the lower angle, or the tyre contact height.
inline constexpr std::int32_t kCorrelXLowerAngle = 0, kCorrelXTireHeight = 1;

inline constexpr int kFirstStep = -180, kLastStep = 180;

// A range that starts from zero at a clear: a minimum moves only to a strictly smaller
// value and a maximum to a strictly larger one.
struct tValueRange {
  double Min = 0.0, Max = 0.0;
  void Widen(double v) {
    if (v < Min) Min = v;
    if (v > Max) Max = v;
  }
};

// What one whole-degree step of the latest sweep that reached it left.
struct tRangeStep {
  double UpperAngle = 0.0, TireHeight = 0.0, SpringDist = 0.0, ShockDist = 0.0, PotenDist = 0.0;
  double SwaybarAngle = 0.0, BellCrankAngle = 0.0, Camber = 0.0, Toe = 0.0;
  std::int32_t ErrorCode = 0;
  double CorrelX = 0.0, CorrelY = 0.0;  // of a counted step
};

struct tLimitsTravelState {
  // ---- written by the dialog ----
  double LowerAngle = 0.0, SteerAngle = 0.0;
  double RangeMin = 0.0, RangeMax = 0.0;
  std::int32_t LowerMin = 0, LowerMax = 0;
  t3Dpoint StaticA, StaticB, StaticC, StaticD, StaticE, StaticF, StaticG, StaticS, StaticT, StaticH, StaticK, StaticN;
  t3Dpoint StaticToppo;
  double TireDiameter = 0.0, TireWidth = 0.0, StaticCamber = 0.0, StaticToe = 0.0;
  double SideSign = 0.0;
  t3Dpoint StaticDragP, StaticDragQ, StaticDragX, StaticDragY, StaticDragR;
  t3Dpoint StaticIdleP, StaticIdleQ, StaticIdleX, StaticIdleR;
  double SteeringBoxRation = 0.0;
  bool HaveDragLink = false, HaveMacPherson = false;
  t3Dpoint StaticU, StaticV, StaticUshk, StaticVshk, StaticUpot, StaticVpot;
  std::int32_t SpringAttach = 0, ShockAttach = 0, PotenAttach = 0, SwaybarAttach = 0, BellCrankAttach = 0;
  bool Draw_Spring = false, Draw_Shock = false, Draw_Poten = false, Draw_Swaybar = false, Draw_BellCrank = false;
  t3Dpoint StaticX, StaticY, StaticZ, StaticR;
  t3Dpoint StaticP, StaticQ, StaticM, StaticW;
  // the solved corner of the current angle
  t3Dpoint LowerBJ, UpperBJ, SolveLowerG, SolveUprigG, SolveSteerS, SolveSteerT, SolveContact, SolveHubH, SolveHubK;
  double UpperAngle = 0.0, Camber = 0.0, Toe = 0.0, UpperOverCen = 0.0, LowerOverCen = 0.0;
  std::int32_t ErrorCode = 0, SolutionErrorCode = 0;
  std::string ErrorText, SolutionErrorText;
  double RackTravel = 0.0, HandWheelAngle = 0.0;
  t3Dpoint SolveDragP, SolveDragQ, SolveDragX, SolveDragY, SolveDragR;
  t3Dpoint SolveIdleP, SolveIdleQ, SolveIdleX, SolveIdleR;
  t3Dpoint SolveSpringV, SolveShockV, SolvePotenV;
  double SolveSpringDist = 0.0, SolveShockDist = 0.0, SolvePotenDist = 0.0;
  t3Dpoint SolveSwaybarZ, SolveSwaybarR;
  double SolveSwaybarAngle = 0.0;
  t3Dpoint SolveBellCrankM, SolveBellCrankW;
  double SolveBellCrankAngle = 0.0;
  // the options
  std::int32_t XVariable = kCorrelXLowerAngle, YVariable = kRangeUpperAngle;
  std::string XName, YName;
  std::int32_t LimitType = kRangeNone;
  double MinLimit = 0.0, MaxLimit = 0.0;
  bool CamberToeView = false, PlanView = false;
  std::int32_t numAnalysis = -1;
  double ViewingElevation = 0.0, ViewingRotation = 0.0, Multiple = 100.0;
  std::int32_t RangeOption = 0;
  bool SecondRegressValid = false;
  double SecondRegressFact = 0.0, SecondRegressCoef = 0.0;

  // ---- the results ----
  std::array<tRangeStep, kLastStep - kFirstStep + 1> Steps{};
  tValueRange UpperAngleRange, TireRange, SpringRange, ShockRange, PotenRange, BellCrankRange, SwaybarRange,
      CamberRange, ToeRange;
  double MinLowerAngle = 0.0, MaxLowerAngle = 0.0;  // of the steps that solved
  double MinLimitAngle = 0.0, MaxLimitAngle = 0.0;  // of the counted steps
  double TireAtMinLimit = 0.0, TireAtMaxLimit = 0.0;
  t3Dpoint LowerBJAtMin, LowerBJAtMax, UpperBJAtMin, UpperBJAtMax;
  double NearestMinAngle = 0.0, NearestMaxAngle = 0.0, NearestMinDist = 99.0, NearestMaxDist = 99.0;
  double XValue = 0.0, YValue = 0.0;
  double Min_Correl_X = 0.0, Max_Correl_X = 0.0, Min_Correl_Y = 0.0, Max_Correl_Y = 0.0;
  double SumX = 0.0, SumX2 = 0.0, SumY = 0.0, SumY2 = 0.0, SumXY = 0.0;
  std::int32_t nSum = 0;
  double AvgX = 0.0, StdX = 0.0, AvgY = 0.0, StdY = 0.0, Corr = 0.0, RegressFact = 0.0, RegressCoef = 0.0;
  bool Correl_Valid = false;
  // ---- left by the latest vehicle drawing: the analysed part's two ends ----
  t3Dpoint Analysis_Attach, Analysis_Direct;
  std::int32_t PixelDX = 0, PixelDY = 0;

  tRangeStep& Step(int index) { return Steps.at(static_cast<std::size_t>(index - kFirstStep)); }
  const tRangeStep& Step(int index) const { return Steps.at(static_cast<std::size_t>(index - kFirstStep)); }
  void Reset() { *this = {}; }
};

extern tLimitsTravelState LimitsTravelState;

// Before a sweep: the limit and solving ranges, every (min, max) range, the X and Y ranges,
// the sums and the count to zero, the nearest angles to 0 and their distances to 99. The
// per-step tables, the tyre heights and ball joints at the limit angles and the regression
// stay as they were.
void ClearRangeStatistics();
// Keeps the current step at `index` (the whole-degree lower angle, -180 to 180); `first`
// is true before the first step of a sweep and false once a step has been counted.
void StoreRangeStep(int index, bool& first);
// The averages, deviations, correlation and regression line of the counted steps; nothing
// with fewer than two. A variable without variation is said once and gives Corr -9.
void ProcessRange();
// The listing of the current state under "title side": the static points, the solved
// corner and the strut's projection, then the drag link and the auxiliary parts when the
// user asks for them. Each group is one text; the caller decides how they are shown.
void DetailValues(const std::string& title, const std::string& side);
// The value of a limit or Y code at the current step (0 for the zero code and for a code
// that names nothing).
double RangeVariable(std::int32_t code);

}  // namespace bars
