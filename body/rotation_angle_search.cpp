#include "body/rotation_angle_search.h"

#include <numbers>
#include <string>

#include "body/attach_points.h"
#include "body/attach_rotate_state.h"
#include "body/rotation_axis.h"
#include "core/formatting.h"
#include "platform/messages.h"

using namespace attach_points;

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kReached = 0.001;
constexpr double kRefined = 0.00001;
constexpr int kLastPass = 8;

// Point 2 carried onto the new axis and turned by G. The part has not moved yet, so
// every trial starts from point 2 as it stood on entry.
t3Dpoint Place(const tARPstate& s, double G) {
  const t3Dpoint d = s.P2 - s.P0;
  t3Dpoint p;
  CounterRotate(s.MaxDim, s.MinDim, s.AlphaA, s.BetaA, d.X, d.Y, d.Z, p.X, p.Y, p.Z);
  Rotate(s.MaxDim, s.MinDim, G, s.Alpha, s.Beta, p.X, p.Y, p.Z);
  return p + s.Apoint;
}

double ErrorOf(const tARPstate& s, double G) { return Distance(Place(s, G), s.Goal2); }

std::string Triple(const t3Dpoint& p) { return VectorToText10(p); }

}  // namespace

double GammaBruteForce(const tARPstate& state) {
  double start = -180.0, end = 180.0, step = 10.0;
  int iterations = 0, loop = 1;
  double bestGamma = 0.0, bestError = 0.0;
  do {
    bool first = true;
    for (double g = start; g <= end; g += step) {
      ++iterations;
      const double error = ErrorOf(state, g / kDegrees);
      if (first || error < bestError) {
        bestGamma = g / kDegrees;
        bestError = error;
      }
      first = false;
    }
    start = bestGamma * kDegrees - step;
    end = bestGamma * kDegrees + step;
    step *= 0.1;
    ++loop;
  } while (loop <= kLastPass && bestError >= kRefined);
  if (bestError > kReached) {
    platform::ShowMessage(
        platform::Lines({"GammaBruteForce FAILS " + std::to_string(loop),
                         "Best Gamma" + RealToText15(bestGamma * kDegrees), "BestError" + RealToText15(bestError),
                         "Next Loop " + RealToText10(start) + RealToText10(end) + RealToText10(step),
                         "Iterations " + std::to_string(iterations)}));
  }
  return bestGamma;
}

bool SelectGammaSolution(const tARPstate& state, double& Gamma, std::int32_t& Code) {
  const double errorRaw = ErrorOf(state, state.GammaRaw);
  const double errorNeg = ErrorOf(state, -state.GammaRaw);
  const double errorAdj = ErrorOf(state, state.GammaAdj);
  Code = -1;
  bool result = false;
  if (errorRaw < kReached && errorAdj > kReached) {
    result = true;
    Code = 1;
  }
  Gamma = state.GammaRaw;
  if (errorRaw > kReached && errorAdj > kReached) {
    const double searched = GammaBruteForce(state);
    const double errorBru = ErrorOf(state, searched);
    if (errorBru < kReached) {
      result = true;
      Gamma = searched;
      Code = 2;
    } else {
      const t3Dpoint zero{};
      platform::ShowMessage(platform::Lines(
          {"SelectGammaSolution FAILS " + state.Description->Text(),
           "GammaRaw" + RealToText10(state.GammaRaw) + RealToText10(state.GammaRaw * kDegrees),
           "OneRaw  " + Triple(state.Apoint), "TwoRaw  " + Triple(zero),
           "TryRaw  " + Triple(Place(state, state.GammaRaw)), "ErrorRaw" + RealToText10(errorRaw),
           "ErrorNeg" + RealToText10(errorNeg), "ErrorBru" + RealToText10(errorBru),
           "GammaAdj" + RealToText10(state.GammaAdj) + RealToText10(state.GammaAdj * kDegrees),
           "OneAdj  " + Triple(zero), "TwoAdj  " + Triple(zero), "TryAdj  " + Triple(Place(state, state.GammaAdj)),
           "ErrorAdj" + RealToText10(errorAdj), "B point " + Triple(state.Goal2)}));
    }
  }
  return result;
}
