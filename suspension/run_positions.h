#pragma once
// The positions of a run: how many steps a range gives and the value of each step, in
// the order the program's iteration order asks for. Pure arithmetic on the sweep ranges.
//
// A range runs from Start to Finish by Delta. Counts round half to even. A sweep whose
// start lies below zero may run linearly, from zero out to the start and then on from
// zero to the finish ("zero out"), or from zero out to the start and back through zero
// to the finish ("retrace").

inline constexpr int kOrderLinear = 0, kOrderZeroOut = 1, kOrderRetrace = 2;

struct tRunRange {
  double Start = 0.0, Finish = 0.0, Delta = 0.0;
};

// Round to the nearest integer, a half to the even one; a value that is not finite, or
// beyond ten million steps, is taken as 0 or the limit with its sign.
int RoundHalfEven(double x);

// Step count N and zero index Z (-1 when the run has no zero crossing) of a sweep.
// `absolute`: the count of a linear or zero-out run is taken on |Finish - Start| / |Delta|
// (the ride sweep, whose Delta has been given the sweep's sign).
struct tSweepPlan {
  int Count = 0;
  int Zero = -1;
};
tSweepPlan PlanSweep(const tRunRange& range, bool absolute, int order);

// The swept value of step k (1 to Count).
double SweepValue(const tRunRange& range, const tSweepPlan& plan, int k, int order);

// The count of one variable of a grid: Round((Finish - Start) / Delta) + 1.
int GridCount(const tRunRange& range);
