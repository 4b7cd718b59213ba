/*
 * Gathers the results of an angle sweep into one shared state and fits a straight line through the
 * chosen X and Y variables. A sweep clears the statistics, calls StoreRangeStep after each solved
 * angle, and ends with ProcessRange, which needs only the running sums. RangeVariable is the
 * common reader that turns a variable's code into its current value, both for the limit test and
 * for Y.
 */
#include "analyses/bars/limits_travel.h"

#include <cmath>

#include "core/formatting.h"
#include "platform/messages.h"
#include "platform/program_state.h"

namespace bars {

tLimitsTravelState LimitsTravelState;
// The constant exists for the registration its initializer performs; nothing reads it.
[[maybe_unused]] const bool kLimitsTravelRegistered = platform::RegisterProgramState([] { LimitsTravelState.Reset(); });

namespace {

tLimitsTravelState& S() { return LimitsTravelState; }

bool IsLimitCode(std::int32_t code) { return code >= kRangeLowerAngle && code <= kRangeBellCrank; }

// A Y code outside the table leaves YValue as it was.
bool IsYCode(std::int32_t code) {
  return (code >= kRangeLowerAngle && code <= kRangeZero) || code == kRangeCamber || code == kRangeToe;
}

}  // namespace

double RangeVariable(std::int32_t code) {
  const tLimitsTravelState& s = S();
  switch (code) {
    case kRangeLowerAngle: return s.LowerAngle;
    case kRangeUpperAngle: return s.UpperAngle;
    case kRangeTireHeight: return s.SolveContact.Z;
    case kRangeSpring: return s.SolveSpringDist;
    case kRangeShock: return s.SolveShockDist;
    case kRangePoten: return s.SolvePotenDist;
    case kRangeSwaybar: return s.SolveSwaybarAngle;
    case kRangeBellCrank: return s.SolveBellCrankAngle;
    case kRangeCamber: return s.Camber;
    case kRangeToe: return s.Toe;
    // kRangeZero arrives here too, which gives the constant 0 its name asks for.
    default: return 0.0;
  }
}

void ClearRangeStatistics() {
  tLimitsTravelState& s = S();
  s.MinLimitAngle = s.MaxLimitAngle = s.MinLowerAngle = s.MaxLowerAngle = 0.0;
  for (tValueRange* r : {&s.UpperAngleRange, &s.TireRange, &s.SpringRange, &s.ShockRange, &s.PotenRange,
                         &s.BellCrankRange, &s.SwaybarRange, &s.CamberRange, &s.ToeRange})
    *r = {};
  s.Min_Correl_X = s.Max_Correl_X = s.Min_Correl_Y = s.Max_Correl_Y = 0.0;
  s.SumX = s.SumX2 = s.SumY = s.SumY2 = s.SumXY = 0.0;
  s.nSum = 0;
  // Any distance under 99 replaces these starting values; if none is smaller, the nearest angle
  // stays 0.
  s.NearestMinAngle = s.NearestMaxAngle = 0.0;
  s.NearestMinDist = s.NearestMaxDist = 99.0;
}

// The caller sets `first` to true before a sweep; the first accepted point clears it.
void StoreRangeStep(int index, bool& first) {
  tLimitsTravelState& s = S();
  // An index outside the table is not stored, but its results still count in the statistics below.
  const bool inTable = index >= kFirstStep && index <= kLastStep;
  if (inTable) {
    tRangeStep& step = s.Step(index);
    step.UpperAngle = s.UpperAngle;
    step.TireHeight = s.SolveContact.Z;
    step.SpringDist = s.SolveSpringDist;
    step.ShockDist = s.SolveShockDist;
    step.PotenDist = s.SolvePotenDist;
    step.SwaybarAngle = s.SolveSwaybarAngle;
    step.BellCrankAngle = s.SolveBellCrankAngle;
    step.Camber = s.Camber;
    step.Toe = s.Toe;
    step.ErrorCode = s.ErrorCode;
  }
  const bool solved = s.ErrorCode == 0;
  if (solved) {
    if (s.LowerAngle < s.MinLowerAngle) s.MinLowerAngle = s.LowerAngle;
    if (s.LowerAngle > s.MaxLowerAngle) s.MaxLowerAngle = s.LowerAngle;
  }
  // Without a limit variable the lower angle stands in, so the nearest-angle search still has a
  // value, and each solved angle counts as inside. Both bounds are inclusive.
  const double limit = IsLimitCode(s.LimitType) ? RangeVariable(s.LimitType) : s.LowerAngle;
  const bool inside = !IsLimitCode(s.LimitType) || (s.MinLimit <= limit && limit <= s.MaxLimit);
  if (inside && solved) {
    if (s.LowerAngle < s.MinLimitAngle) {
      s.MinLimitAngle = s.LowerAngle;
      s.TireAtMinLimit = s.SolveContact.Z;
      s.LowerBJAtMin = s.LowerBJ, s.UpperBJAtMin = s.UpperBJ;
    }
    if (s.LowerAngle > s.MaxLimitAngle) {
      s.MaxLimitAngle = s.LowerAngle;
      s.TireAtMaxLimit = s.SolveContact.Z;
      s.LowerBJAtMax = s.LowerBJ, s.UpperBJAtMax = s.UpperBJ;
    }
    // This remembers the angle that came closest to each bound. With MaxLimit 1.5, values of 1.0
    // at 3 degrees and 1.4 at 4 lie 0.5 and 0.1 away, so 4 is kept; on a tie the earlier angle
    // stays.
    if (const double d = std::fabs(limit - s.MinLimit); d < s.NearestMinDist)
      s.NearestMinAngle = s.LowerAngle, s.NearestMinDist = d;
    if (const double d = std::fabs(limit - s.MaxLimit); d < s.NearestMaxDist)
      s.NearestMaxAngle = s.LowerAngle, s.NearestMaxDist = d;
    if (s.XVariable == kCorrelXLowerAngle) s.XValue = index;
    if (s.XVariable == kCorrelXTireHeight) s.XValue = s.SolveContact.Z;
    if (IsYCode(s.YVariable)) s.YValue = RangeVariable(s.YVariable);
    if (inTable) s.Step(index).CorrelX = s.XValue, s.Step(index).CorrelY = s.YValue;
    const double x = s.XValue, y = s.YValue;
    // The first point sets both ends, otherwise the zeros left by the clearing would count as
    // data.
    if (first) {
      first = false;
      s.Min_Correl_X = s.Max_Correl_X = x;
      s.Min_Correl_Y = s.Max_Correl_Y = y;
    } else {
      if (x < s.Min_Correl_X) s.Min_Correl_X = x;
      if (x > s.Max_Correl_X) s.Max_Correl_X = x;
      if (y < s.Min_Correl_Y) s.Min_Correl_Y = y;
      if (y > s.Max_Correl_Y) s.Max_Correl_Y = y;
    }
    s.SumX += x, s.SumX2 += x * x, s.SumY += y, s.SumY2 += y * y, s.SumXY += x * y;
    ++s.nSum;
  }
  // These widen on each call, also for an angle that did not solve or lies outside the limits.
  s.UpperAngleRange.Widen(s.UpperAngle);
  s.TireRange.Widen(s.SolveContact.Z);
  s.SpringRange.Widen(s.SolveSpringDist);
  s.ShockRange.Widen(s.SolveShockDist);
  s.PotenRange.Widen(s.SolvePotenDist);
  s.BellCrankRange.Widen(s.SolveBellCrankAngle);
  s.SwaybarRange.Widen(s.SolveSwaybarAngle);
  s.CamberRange.Widen(s.Camber);
  s.ToeRange.Widen(s.Toe);
}

void ProcessRange() {
  tLimitsTravelState& s = S();
  const int n = s.nSum;
  // One point gives no line; the results of the previous fit stay in place.
  if (n <= 1) return;
  s.AvgX = s.SumX / n;
  s.AvgY = s.SumY / n;
  // A variance below zero is rounding of a variable that hardly varies.
  const auto deviation = [](double variance) { return variance < 0.0 ? 1.0 : std::sqrt(variance); };
  // Mean of the squares less the square of the mean: X of 1, 2, 3 gives 14/3 - 4 = 0.667, a
  // deviation of 0.816. With Y of 2, 4, 6 the correlation is 1, the slope 2 and the intercept 0.
  s.StdX = deviation(s.SumX2 / n - s.AvgX * s.AvgX);
  s.StdY = deviation(s.SumY2 / n - s.AvgY * s.AvgY);
  if (s.StdX > 0.0 && s.StdY > 0.0) {
    s.Corr = (s.SumXY / n - s.AvgX * s.AvgY) / (s.StdX * s.StdY);
  } else {
    // -9 cannot be a correlation, which lies between -1 and 1, so it marks that there is none. If
    // only Y is constant, StdY of 0 still makes the slope below 0.
    s.Corr = -9.0;
    platform::ShowMessage(platform::Lines({"ERROR ProcessRange  nSum " + std::to_string(n),
                                           "Can not do Correlation because one variable has no variation",
                                           "AvgX, StdX" + RealToText10(s.AvgX) + RealToText10(s.StdX),
                                           "AvgY, StdY" + RealToText10(s.AvgY) + RealToText10(s.StdY),
                                           "GeoIndepLimitsUnit  ProcessRange"}));
  }
  // An X that does not vary has no slope to give: the line is the mean of Y.
  s.RegressFact = s.StdX > 0.0 ? s.StdY * s.Corr / s.StdX : 0.0;
  // The line is made to pass through the two means.
  s.RegressCoef = s.AvgY - s.RegressFact * s.AvgX;
  s.Correl_Valid = true;
}

}  // namespace bars
