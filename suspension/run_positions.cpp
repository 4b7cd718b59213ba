/*
 * Turns a range into a step count and computes the value of a step from its number, with no stored
 * list. SweepValue needs the plan PlanSweep made from the same range and order.
 */
#include "suspension/run_positions.h"

#include <algorithm>
#include <cmath>

std::int64_t RoundHalfEven(double x) {
  // A zero Delta gives an infinite or NaN quotient, taken as 0 here, so the range counts one step.
  if (!std::isfinite(x)) return 0;
  const double most = static_cast<double>(kMostRunSteps);
  if (std::fabs(x) > most) return x > 0 ? kMostRunSteps : -kMostRunSteps;
  const double floor = std::floor(x);
  const double fraction = x - floor;
  double rounded = fraction < 0.5 ? floor : floor + 1.0;
  if (fraction == 0.5 && std::fmod(floor, 2.0) == 0.0) rounded = floor;
  return static_cast<std::int64_t>(rounded);
}

tSweepPlan PlanSweep(const tRunRange& r, bool absolute, int order) {
  const double span = absolute ? std::fabs(r.Finish - r.Start) / std::fabs(r.Delta) : (r.Finish - r.Start) / r.Delta;
  tSweepPlan plan;
  if (order == kOrderLinear || r.Start >= 0.0) {
    plan.Count = RoundHalfEven(span) + 1;
  } else if (order == kOrderZeroOut) {
    plan.Count = RoundHalfEven(span) + 1;
    plan.Zero = RoundHalfEven(-r.Start / r.Delta) + 1;
  } else {
    plan.Zero = RoundHalfEven(-r.Start / r.Delta) + 1;
    // Start -2, Finish 3, Delta 1: Zero is 3 and Count 5 + 3 = 8, giving 0, -1, -2, -1, 0, 1, 2,
    // 3; zero-out skips the way back with 6.
    plan.Count = RoundHalfEven((r.Finish - r.Start) / r.Delta) + plan.Zero;
  }
  return plan;
}

double SweepValue(const tRunRange& r, const tSweepPlan& plan, std::int64_t k, int order) {
  const auto i = static_cast<double>(k - 1);
  if (plan.Zero < 0 || order == kOrderLinear) return r.Start + i * r.Delta;
  if (k <= plan.Zero) return -i * r.Delta;
  return order == kOrderZeroOut ? r.Start + i * r.Delta : r.Start + static_cast<double>(k - plan.Zero) * r.Delta;
}

std::int64_t GridCount(const tRunRange& r) { return RoundHalfEven((r.Finish - r.Start) / r.Delta) + 1; }

std::int64_t GridSteps(std::int64_t outer, std::int64_t inner) {
  if (outer <= 0 || inner <= 0) return std::min(outer, inner);
  // Dividing tests the limit without forming a product that could overflow.
  return outer > kMostRunSteps / inner ? kMostRunSteps : outer * inner;
}
