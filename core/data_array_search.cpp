// Searches of the data array by value: the point at which element 0 reaches a
// value, the nearest point of an increasing element, and the increasing tests.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/data_array.h"
#include "core/formatting.h"
#include "core/general_text.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

// Finds points by value through interpolation: two bracketing points are held, the position of x
// between their values picks the next point to read, and that point replaces one end until the
// ends are neighbours. LocateVectorPoint brackets with the first and last points of element 0,
// GetNearestValue with the extremes kept in the statistics. Both depend on values that rise with
// the point number. The increasing tests only read what the statistics recorded.
constexpr double kSearchTolerance = 0.00001;
constexpr int kStepsBeforeQuestion = 30;
constexpr int kMaximumSteps = 500;

// Nearest integer, halves to even, held inside the 32-bit range.
std::int32_t RoundToPoint(double value) {
  // NaN has no defined conversion to an integer, and 2.0e9 fits in 32 bits, so the cast below
  // stays defined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::nearbyint(std::clamp(value, -2.0e9, 2.0e9)));
}

}  // namespace

std::int32_t tRealDataArray::LocateVectorPoint(bool trace, double x) {
  Trace("OOP_DATA tRealDataArray.LocateVectorPoint");
  InterpolateVectorPoint = -1.0;
  if (FirstPoint < 0) return -1;
  std::int32_t p1 = FirstPoint, p2 = NumberPoints;
  double v1 = GetVectorValue(p1, 0), v2 = GetVectorValue(p2, 0);
  // Written as a negation so that a NaN in x or either end value also returns -1. From here on v1
  // <= x <= v2 holds.
  if (!(x >= v1 && x <= v2)) return -1;
  if (p1 == p2) {  // one point, and x is its value
    InterpolateVectorPoint = p1;
    return p1;
  }
  double f = 0.5;
  for (;;) {
    if (std::fabs(v2 - v1) <= 0.0001)
      Assert(false, p1,
             platform::Lines({"tRealDataArray.LocateVectorPoint has small denom",
                              "Point 0 Value1 is " + RealToText15(v1),
                              "Last point " + std::to_string(NumberPoints) + " is " + RealToText15(v2), FileName}));
    f = std::fabs(v2 - v1) < 0.0001 ? 0.5 : (x - v1) / (v2 - v1);
    std::int32_t middle = RoundToPoint(p1 + f * (p2 - p1));
    // While there is room, middle is held strictly inside the bracket, so each step shortens it
    // and the loop ends. For neighbours it becomes p2, still a stored point.
    if (middle >= p2) middle = p2 - 1;
    if (middle <= p1) middle = p1 + 1;
    const double vm = GetVectorValue(middle, 0);
    if (trace)
      std::cerr << "LocateVectorPoint " << GeneralText(x) << ": " << p1 << " " << middle << " " << p2 << " f="
                << GeneralText(f) << "\n";
    // Tested after f is set, so f is the fraction between neighbours. With values 0, 1, 4, 9, 16
    // and x = 6 the bracket goes 0-4, 2-4, 2-3; f ends at 0.4, the position is 2.4 and point 2 is
    // returned.
    if (p2 == p1 + 1) break;
    if (x > vm) {
      p1 = middle;
      v1 = vm;
    } else {
      p2 = middle;
      v2 = vm;
    }
  }
  InterpolateVectorPoint = p1 + f;
  return f > 0.5 ? p2 : p1;
}

std::int32_t tRealDataArray::GetNearestValue(std::int32_t element, double x) {
  Trace("OOP_DATA tRealDataArray.GetNearestValue");
  if (!bMinMaxInfo || !pMinMaxInfo || !ElementInRange(element) || FirstPoint < 0) return -1;
  tMinMaxInfo& info = *pMinMaxInfo;
  const auto k = static_cast<std::size_t>(element);
  double minValue = info.pMinimumValue[k], maxValue = info.pMaximumValue[k];
  std::int32_t minPoint = info.pMinimumPoint[k], maxPoint = info.pMaximumPoint[k];
  // An element without a counted value has no extremes to search between.
  if (!PointStored(minPoint) || !PointStored(maxPoint)) return -1;

  std::int32_t r = minPoint;
  const bool atMaximum = std::fabs(x - maxValue) < kSearchTolerance;
  const bool atMinimum = std::fabs(x - minValue) < kSearchTolerance;
  if (atMaximum || atMinimum) return atMinimum ? minPoint : maxPoint;
  if (maxValue <= minValue) return minPoint;

  int steps = 0;
  for (;;) {
    bool done = false;
    if (maxValue > minValue) {
      r = RoundToPoint((x - minValue) * (maxPoint - minPoint) / (maxValue - minValue) + minPoint);
      // x may lie outside the extremes: below the minimum the search closes on minPoint, above the
      // maximum on maxPoint.
      if (r <= minPoint) r = minPoint + 1;
      if (r >= maxPoint) r = maxPoint - 1;
      r = std::clamp(r, FirstPoint, NumberPoints);
      const double v = GetVectorValue(r, element);
      if (x <= v) {
        maxPoint = r;
        maxValue = v;
      } else {
        minPoint = r;
        minValue = v;
      }
      done = std::fabs(x - v) < kSearchTolerance || !(maxValue > minValue);
    }
    if (!done && std::abs(maxPoint - minPoint) <= 1) {
      // A tie goes to maxPoint: between 4 at point 2 and 9 at point 3, x = 6.5 gives 3, where
      // LocateVectorPoint would give the lower point.
      r = std::fabs(x - minValue) >= std::fabs(x - maxValue) ? maxPoint : minPoint;
      done = true;
    }
    ++steps;
    ++info.SearchCounter;
    if (done) break;
    // Either answer ends this search with the last point read. Once the message is suppressed,
    // searches may run on to kMaximumSteps.
    if (!SuppressSearchMessage && steps > kStepsBeforeQuestion) {
      SuppressSearchMessage = platform::AskYesNo(
          platform::Lines({"OOP_Data GetNearestValue has an iterative failure " + GeneralText(x),
                           "This is probably due to Speed=0 in calculating Distance",
                           "Do you want to eliminate this message?"}),
          false);
      break;
    }
    if (steps >= kMaximumSteps) break;
  }
  info.SearchMaximum = std::max(info.SearchMaximum, steps);
  return r;
}

bool tRealDataArray::GetIncreasing(std::int32_t element) const {
  if (!bMinMaxInfo || !pMinMaxInfo || !ElementInRange(element)) return false;
  const tMinMaxInfo& info = *pMinMaxInfo;
  const bool neverFailed = info.pIncreasingPoint[static_cast<std::size_t>(element)] < 0;
  if (element != 0) return neverFailed;
  if (info.IncreasingValues != neverFailed)
    platform::ShowMessage("OOP_Data  GetIncreasing  Boo disagrees with BooX", platform::MessageKind::Warning);
  return info.IncreasingValues;
}

std::int32_t tRealDataArray::GetIncreasingPoint(std::int32_t element) const {
  // -2 means no statistics or a bad element, -1 that no failure is recorded, and another result is
  // the latest point whose value did not rise.
  if (!bMinMaxInfo || !pMinMaxInfo || !ElementInRange(element)) return -2;
  const tMinMaxInfo& info = *pMinMaxInfo;
  const std::int32_t own = info.pIncreasingPoint[static_cast<std::size_t>(element)];
  if (element != 0) return own;
  if (info.IncreasingPoint != own)
    platform::ShowMessage(platform::Lines({"OOP_Data  GetIncreasingPoint( " + std::to_string(element) + " )",
                                           "Original=" + std::to_string(info.IncreasingPoint) +
                                               "  New=" + std::to_string(own)}),
                          platform::MessageKind::Warning);
  return info.IncreasingPoint;
}
