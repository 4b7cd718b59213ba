/*
 * Turns a steer range into a list of inputs, solves the right wheel at each one and files one
 * vector per step. The list is built first, so a bad range ends the run before the array is
 * cleared. Within a step the input is set, the solve runs, the vector is stored and only then is
 * the callback called, so it finds the wheel just solved. A failed step does not end the sweep.
 */
#include "analyses/steering/steer_sweep.h"

#include <array>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "platform/messages.h"

namespace {

constexpr int kDegrees = 5101, kMillimetres = 101, kInches = 111;
// A sweep longer than this is a typing slip, not a study: each position is a full solve.
constexpr double kMostPositions = 100000.0;

}  // namespace

void InitSteerSweepArray(tZepRealDataArray& array) { array.InitVector(kSteerSweepLastElement, 8000, 80, true); }

std::vector<double> SteerSweepInputs(const tSteerSweepRange& r) {
  // Both tests are negated so that a NaN fails them too; an increment of exactly 0.001 is refused.
  if (!(r.Finish > r.Start) || !(r.Increment > 0.001)) return {};
  // Whole multiples of the increment, the ends rounded to the nearest (halves to even).
  const double first = std::nearbyint(r.Start / r.Increment), last = std::nearbyint(r.Finish / r.Increment);
  if (!(last - first < kMostPositions)) return {};
  std::vector<double> inputs;
  // Counting whole steps and multiplying keeps rounding errors from adding up: -10 to 10 by 0.5
  // runs i from -20 to 20, 41 inputs.
  for (double i = first; i <= last; i += 1.0) inputs.push_back(i * r.Increment);
  return inputs;
}

bool RunSteerSweep(tSteerAxisAnalysis& analysis, const tSteerSweepRange& range, bool metric, tZepRealDataArray& array,
                   const std::function<void()>& afterStep) {
  const std::vector<double> inputs = SteerSweepInputs(range);
  if (inputs.empty()) {
    platform::ShowMessage("VodUravaDaze  Invalid iteration inputs.");
    return false;
  }
  array.ClearData();
  array.SetDataNames("Tarvix3 Steer Axis", "Iterative", "Tarvix3", "Now");
  const int length = metric ? kMillimetres : kInches;
  array.NameVariableWithUnits(0, kDegrees, "ToeSteer");
  array.NameVariableWithUnits(1, kDegrees, "Camber");
  array.NameVariableWithUnits(2, length, "Height");
  array.NameVariableWithUnits(3, length, "Normal");
  array.NameVariableWithUnits(4, kDegrees, "ToeInput");
  std::string failed;
  std::array<double, kSteerSweepLastElement + 1> vector{};
  for (const double input : inputs) {
    // Solve takes its toe goal from this field, which stays at the last input after the sweep.
    analysis.SteerInput = input;
    // The right wheel, whichever side the form shows.
    const bool converged = analysis.Solve(true, false);
    const tSteeredWheel& w = analysis.Wheel();
    const bool filed = converged && w.Converged;
    vector = {input,
              filed ? w.Camber : kNoValue,
              filed ? w.N.Z : kNoValue,
              filed ? w.TireBottom : kNoValue,
              filed ? w.LateralS : kNoValue,
              0.0,
              0.0};
    array.StoreNextVector(vector);
    if (!filed) failed += " " + RealToTrimmedText10(input);
    if (afterStep) afterStep();
  }
  if (!failed.empty())
    platform::ShowMessage("VodUravaDaze  The steer solve did not converge at steer" + failed +
                          "; those steps are filed as -99.");
  return true;
}
