#pragma once
// The positions of a run: how many steps a range gives and the value of each step, in
// the order the program's iteration order asks for. Pure arithmetic on the sweep ranges.
//
// A range runs from Start to Finish by Delta. Counts round half to even and are taken in
// 64 bits, so that a range of absurdly many steps is counted as such and refused by the
// run rather than wrapping into a small or negative count. A sweep whose start lies
// below zero may run linearly, from zero out to the start and then on from zero to the
// finish ("zero out"), or from zero out to the start and back through zero to the finish
// ("retrace").

#include <cstdint>

inline constexpr int kOrderLinear = 0, kOrderZeroOut = 1, kOrderRetrace = 2;

// The most steps a count takes (about 4.6e18, far beyond any store): a count beyond it,
// or a grid whose product is, is this.
inline constexpr std::int64_t kMostRunSteps = INT64_C(1) << 62;

struct tRunRange {
  double Start = 0.0, Finish = 0.0, Delta = 0.0;
};

// Round to the nearest integer, a half to the even one; a value that is not finite is
// taken as 0, one beyond kMostRunSteps as that limit with its sign.
std::int64_t RoundHalfEven(double x);

// Step count N and zero index Z (-1 when the run has no zero crossing) of a sweep.
// `absolute`: the count of a linear or zero-out run is taken on |Finish - Start| / |Delta|
// (the ride sweep, whose Delta has been given the sweep's sign).
struct tSweepPlan {
  std::int64_t Count = 0;
  std::int64_t Zero = -1;
};
tSweepPlan PlanSweep(const tRunRange& range, bool absolute, int order);

// The swept value of step k (1 to Count).
double SweepValue(const tRunRange& range, const tSweepPlan& plan, std::int64_t k, int order);

// The count of one variable of a grid: Round((Finish - Start) / Delta) + 1.
std::int64_t GridCount(const tRunRange& range);
// The steps of a grid of two counts: their product when both are positive (at most
// kMostRunSteps), else the smaller, which solves nothing.
std::int64_t GridSteps(std::int64_t outer, std::int64_t inner);
