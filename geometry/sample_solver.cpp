/*
 * Collects (X, Y) samples of the caller's function and proposes the next X by a secant through the
 * last two. Init must start each search, since it sets the target and empties the store;
 * LastSample is the index of the newest sample, -1 when there is none.
 */
#include "geometry/sample_solver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/numeric_text.h"
#include "platform/messages.h"

namespace {

constexpr double kRepeatedX = 1e-4;
constexpr double kCoincident = 1e-5;

}  // namespace

void tSampleSolver::Init(double target, std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom) {
  LastSample = -1;
  MaxSamples = kMaxSamples;
  XValues.fill(0.0);
  YValues.fill(0.0);
  Target = target;
  Left = left, Top = top, Right = right, Bottom = bottom;
  Xmin = Xmax = Ymin = Ymax = 0.0;
}

// Once index MaxSamples is filled, further samples are dropped silently and the proposal stays the
// same.
double tSampleSolver::Solver1(bool /*Plot*/, bool Pause, double X, double Y) {
  if (LastSample < MaxSamples) {
    // Compares with the newest sample alone; an older X may return.
    if (LastSample >= 0 && std::fabs(X - XValues[LastSample]) <= kRepeatedX) {
      platform::ShowMessage("O_SOLVE  Solver1 repeats X values with X=" + GeneralRealText(X, 15));
    } else {
      ++LastSample;
      XValues[LastSample] = X;
      YValues[LastSample] = Y;
    }
  }
  Xmin = Xmax = XValues[0];
  Ymin = Ymax = Target;
  for (std::int32_t i = 0; i <= LastSample; ++i) {
    Xmin = std::min(Xmin, XValues[i]), Xmax = std::max(Xmax, XValues[i]);
    Ymin = std::min(Ymin, YValues[i]), Ymax = std::max(Ymax, YValues[i]);
  }
  double proposal = 0.0;
  if (LastSample >= 1) {
    const double x1 = XValues[LastSample], y1 = YValues[LastSample];
    const double x0 = XValues[LastSample - 1], y0 = YValues[LastSample - 1];
    // With Target 10 and samples (0, 4), (2, 8) the proposal is 2 + (0 - 2) * (10 - 8) / (4 - 8) =
    // 3.
    if (std::fabs(x1 - x0) > kCoincident) {
      proposal = std::fabs(y0 - y1) <= kCoincident ? x1 : x1 + (x0 - x1) * (Target - y1) / (y0 - y1);
      Xmin = std::min(Xmin, proposal), Xmax = std::max(Xmax, proposal);
    }
  }
  // The plot of the samples is not drawn: nothing needs the scaling it would prepare.
  if (Pause && LastSample >= 1) platform::ShowMessage("O_Solve  should do Readkey");
  return proposal;
}

void tSampleSolver::Done() { LastSample = -1; }
