#pragma once
// The steer sweep of the steering-axis analysis: the right wheel turned to each steer
// input of a range, whose steered camber, locked-wheel height, tire-bottom height and
// the sideways move of the tie-rod end are filed as the five channels of a data array
// for the data-analysis window. The range is checked first: a bad one is said and the
// array keeps what it had. A step whose solve does not converge is filed with -99 in
// channels 1 to 4, and the steps that failed are named in one message at the end.

#include <functional>

#include "analyses/steering/steer_axis_analysis.h"
#include "core/data_array.h"

struct tSteerSweepRange {
  double Start = -10.0, Finish = 10.0, Increment = 0.5;
};

// The last element of a sweep's vector (elements 5 and 6 are filed as 0).
inline constexpr int kSteerSweepLastElement = 6;

// An empty array sized for the sweep.
void InitSteerSweepArray(tZepRealDataArray& array);

// The steer inputs of a range: whole multiples of the increment from the one nearest the
// start to the one nearest the finish. Empty for a bad range.
std::vector<double> SteerSweepInputs(const tSteerSweepRange& range);

// Runs the sweep into the array; afterStep runs after each step's solve (the form draws
// the steered wheel there). False, with its message, for a bad range.
bool RunSteerSweep(tSteerAxisAnalysis& analysis, const tSteerSweepRange& range, bool metric, tZepRealDataArray& array,
                   const std::function<void()>& afterStep = {});
