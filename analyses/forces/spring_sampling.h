#pragma once
// The plot state of the spring editors: the displacement range and step of the spring's
// plot, its cursor, and the sampling that decides whether the plot can be drawn and
// checks, when asked, that every sampled force gives its displacement back. The samples
// themselves are not kept: the spring's own graph draws the curve.

#include <vector>

#include "geometry/spring_forces.h"

// How a range of too many steps is sampled: the compound editor doubles its step for good
// once over 100 steps and counts 101 samples; the bump-rubber editor samples a range of
// over 1,000 steps at a thousandth of it for that sampling only and counts 1,001.
enum class tSampleRule { CompoundDoubling, BumpThousandth };

struct tSpringPlot {
  double PlotMin = 0.0, PlotMax = 0.0, PlotStep = 0.01;
  double CursorValue = -1.0;
  int SampleCount = -1;  // the last counted sample, -1 for none
  int StepsSampled = 0;  // forces worked out (and verified) in the last sampling
  double SampleForceLow = -100.0, SampleForceHigh = 100.0;
  bool VerifyRates = false;
  // The displacements of the last sampling whose force does not give them back.
  std::vector<double> Disagreements;

  // Samples the spring over the range. With VerifyRates the disagreements of the whole
  // sampling (the cursor's first) are said in one message. A step that is not positive
  // samples at a hundredth of the range.
  void Sample(const tSpringForces& spring, tSampleRule rule);
  // At least two samples: the graph can be drawn.
  bool Drawable() const { return SampleCount >= 1; }
  // The spring's graph over the range (a hundredth of it a point) in the canvas; false,
  // drawing nothing, when it is not drawable.
  bool Draw(tSpringForces& spring, platform::Canvas& canvas, bool rate) const;
};

// A press at a column of a spring's graph moves its cursor there; false, doing nothing,
// when no graph has been drawn to give the column a displacement.
bool CursorAtColumn(tSpringForces& spring, int column, double& displacement);
