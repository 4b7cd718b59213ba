/*
 * Walks a spring's force over the plot range to count the samples, find the lowest and highest
 * force and, when asked, check that each force leads back to its displacement. Sample has to run
 * before Draw, because its count decides whether the plot is drawable; the curve itself comes from
 * the spring's own graph.
 */
#include "analyses/forces/spring_sampling.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "platform/messages.h"

namespace {

// The message gives the full count but lists no more than this many displacements.
constexpr std::size_t kListedDisagreements = 5;
// How far a force's displacement may lie from the sampled one: the spring's own check.
constexpr double kAgreement = 0.001;

void SayDisagreements(const std::vector<double>& displacements) {
  if (displacements.empty()) return;
  std::string listed = "First at";
  for (std::size_t i = 0; i < std::min(displacements.size(), kListedDisagreements); ++i)
    listed += RealToText10(displacements[i]);
  platform::ShowMessage(platform::Lines({"Verify rates: " + std::to_string(displacements.size()) +
                                             " sampled displacements do not agree with their force",
                                         listed}),
                        platform::MessageKind::Warning);
}

}  // namespace

void tSpringPlot::Sample(const tSpringForces& spring, tSampleRule rule) {
  Disagreements.clear();
  int portion = -1;
  double rate = 0.0;
  const auto verify = [&](double force, double x) {
    if (VerifyRates && std::fabs(x - spring.GetSpringDisplacement(force)) > kAgreement) Disagreements.push_back(x);
  };
  verify(spring.GetSpringForce(false, CursorValue, portion, rate), CursorValue);

  // Counting starts at -1, so the first sample makes it 0 and the second makes the plot drawable.
  SampleCount = -1;
  StepsSampled = 0;
  const bool compound = rule == tSampleRule::CompoundDoubling;
  const int most = compound ? 100 : 1000;
  double h = PlotStep > 0.0 ? PlotStep : (PlotMax - PlotMin) * 0.01;
  if (h > 0.0) {
    long i0 = std::lround(PlotMin / h), i1 = std::lround(PlotMax / h);
    if (i1 - i0 > most) {
      if (compound) {
        // The doubling happens once per call and is stored. A range of 3 at 0.01 has 300 steps, so
        // this call samples 150 at 0.02; the next call starts from 0.02 and reaches 75 at 0.04.
        PlotStep = h * 2.0;
        h = PlotStep;
      } else {
        // PlotStep is left alone here: a range of 20 at 0.01 has 2000 steps and is sampled at 0.02
        // for this call.
        h = (PlotMax - PlotMin) * 0.001;
      }
      i0 = std::lround(PlotMin / h), i1 = std::lround(PlotMax / h);
    }
    for (long i = i0; i <= i1; ++i) {
      // Positions count from PlotMin itself, so the first sample lies exactly on it even when it
      // is no multiple of the step.
      const double x = static_cast<double>(i - i0) * h + PlotMin;
      const double force = spring.GetSpringForce(false, x, portion, rate);
      verify(force, x);
      ++StepsSampled;
      // The count stops at the limit while the loop goes on, so later samples still reach the
      // force range and the check.
      if (SampleCount < most) ++SampleCount;
      if (StepsSampled == 1) SampleForceLow = SampleForceHigh = force;
      SampleForceLow = std::min(SampleForceLow, force);
      SampleForceHigh = std::max(SampleForceHigh, force);
    }
  }
  // A constant force, or no samples at all, would leave a force range without height, so a fixed
  // one replaces it.
  if (StepsSampled == 0 || SampleForceLow >= SampleForceHigh) SampleForceLow = -100.0, SampleForceHigh = 100.0;
  SayDisagreements(Disagreements);
}

bool tSpringPlot::Draw(tSpringForces& spring, platform::Canvas& canvas, bool rate) const {
  if (!Drawable()) return false;
  // The graph gets a hundredth of the range as its step, whatever PlotStep is.
  spring.PrepareSpringGraph(PlotMin, PlotMax, (PlotMax - PlotMin) * 0.01);
  spring.DrawSpringGraph(canvas, canvas.Width(), canvas.Height(), rate);
  return true;
}

bool CursorAtColumn(tSpringForces& spring, int column, double& displacement) {
  if (!spring.DrawingCreated || spring.LastGraphPoint < 1 || !(spring.GraphMax > spring.GraphMin)) return false;
  displacement = spring.SetCursorPixel(column);
  return true;
}
