#include "suspension/run_positions.h"

#include <cmath>

namespace {

constexpr double kMostSteps = 1.0e7;

}  // namespace

int RoundHalfEven(double x) {
  if (!std::isfinite(x)) return 0;
  if (std::fabs(x) > kMostSteps) return x > 0 ? static_cast<int>(kMostSteps) : -static_cast<int>(kMostSteps);
  const double floor = std::floor(x);
  const double fraction = x - floor;
  double rounded = fraction < 0.5 ? floor : floor + 1.0;
  if (fraction == 0.5 && std::fmod(floor, 2.0) == 0.0) rounded = floor;
  return static_cast<int>(rounded);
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
    plan.Count = RoundHalfEven((r.Finish - r.Start) / r.Delta) + plan.Zero;
  }
  return plan;
}

double SweepValue(const tRunRange& r, const tSweepPlan& plan, int k, int order) {
  const int i = k - 1;
  if (plan.Zero < 0 || order == kOrderLinear) return r.Start + i * r.Delta;
  if (k <= plan.Zero) return -i * r.Delta;
  return order == kOrderZeroOut ? r.Start + i * r.Delta : r.Start + (k - plan.Zero) * r.Delta;
}

int GridCount(const tRunRange& r) { return RoundHalfEven((r.Finish - r.Start) / r.Delta) + 1; }
