// The steer sweep of the total bump steer: toe and the tie-rod ends' heights over the
// steering input at the static lower-arm angle, toe's first and second derivatives, and
// the regressions of both heights on the steering input.

#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/steering/bump_steer.h"
#include "core/formatting.h"
#include "platform/messages.h"

namespace {

std::string R10Text(double v) { return RealToText10(v); }

}  // namespace

// The deviations divide by n, not by n - 1. For y = 4, 6, 8 at x = -1, 0, 1 the averages are 0 and
// 6, the deviations 0.816 and 1.633 and the correlation 1, which makes Factor 1.633 / 0.816 = 2
// and Constant 6.
tRegression RegressionOf(const tSums& s) {
  tRegression r;
  const double n = s.n;
  r.Count = static_cast<int>(n);
  // Fewer than two pairs leave everything but Count at its default, so Computed stays false and
  // Correlation -9.
  if (!(n >= 2)) return r;
  r.AverageX = s.x / n;
  const double varX = s.xx / n - r.AverageX * r.AverageX;
  r.DeviationX = varX < 0.0 ? 1.0 : std::sqrt(varX);
  r.AverageY = s.y / n;
  const double varY = s.yy / n - r.AverageY * r.AverageY;
  r.DeviationY = varY < 0.0 ? 0.0 : std::sqrt(varY);
  // Rounding leaves a constant's variance a hair above zero: no variation then.
  if (r.DeviationY <= 1e-9 * std::max(1.0, std::fabs(r.AverageY))) r.DeviationY = 0.0;
  r.Computed = r.DeviationX > 0.0 && r.DeviationY > 0.0;
  r.Correlation = r.Computed ? (s.xy / n - r.AverageX * r.AverageY) / (r.DeviationX * r.DeviationY) : -9.0;
  r.Factor = r.DeviationY * r.Correlation / r.DeviationX;
  r.Constant = r.AverageY - r.Factor * r.AverageX;
  return r;
}

// Expects Now to be solved at the current SteerAngle. Both sums receive the same x, which is why
// the panel's texts can take the average and deviation of x from S alone.
void tBumpSteer::AddHeights(int i) {
  const std::size_t k = Sweep(i);
  Steer[k] = SteerAngle;
  SteerToe[k] = Now.Toe;
  HeightS[k] = Now.S.Z;
  HeightT[k] = Now.T.Z;
  SteerToeRange.Add(Now.Toe);
  HeightRange.Add(Now.S.Z);
  HeightRange.Add(Now.T.Z);
  const double x = SteerAngle;
  for (const auto& [sums, y] : {std::pair{&sumsS_, Now.S.Z}, {&sumsT_, Now.T.Z}}) {
    sums->n += 1, sums->x += x, sums->xx += x * x, sums->y += y, sums->yy += y * y, sums->xy += x * y;
  }
  if (Now.RackBelowGround) lowRackSteps_.push_back(RealToTrimmedText10(SteerAngle));
}

void tBumpSteer::ProcessSweep() {
  const double lower = LowerAngle, steer = SteerAngle;
  sumsS_ = sumsT_ = {};
  lowRackSteps_.clear();
  SteerAngle = LowerAngle = 0.0;
  SolvePosition();
  SteerToeRange.Start(Now.Toe);
  HeightRange.Start(Now.S.Z);
  AddHeights(0);
  // Both halves reach 1.1 times their end of the range.
  for (const int half : {1, -1})
    for (int k = 1; k <= kSteerHalf; ++k) {
      // k * 0.05 passes 1 at k = 20, so a range end of 180 gives steps of 9 up to 198. Each
      // derivative loses one index at either end, and these two extra indices let the second one
      // still cover -20 to 20.
      SteerAngle = k * (half > 0 ? SweepMax : SweepMin) * 0.05;
      SolvePosition();
      AddHeights(half * k);
    }

  std::string flat;
  for (int i = -kSteerHalf + 1; i <= kSteerHalf - 1; ++i) {
    const double delta = Steer[Sweep(i + 1)] - Steer[Sweep(i - 1)];
    double& d1 = FirstDerivative[Sweep(i)];
    // A range end near 0 makes the steps this narrow: 0.008 puts the neighbours 0.0008 apart, and
    // dividing by that would blow small differences up.
    if (std::fabs(delta) <= 0.001) {
      d1 = 0.0;
      flat += " " + std::to_string(i);
    } else {
      // A central difference over two steps: toe 0.5 at input 0.05 and -0.4 at -0.05 give 0.9 /
      // 0.1 = 9 at index 0.
      d1 = (SteerToe[Sweep(i + 1)] - SteerToe[Sweep(i - 1)]) / delta;
    }
    (i == -kSteerHalf + 1 ? FirstRange.Start(d1) : FirstRange.Add(d1));
  }
  for (int i = -kSteerHalf + 2; i <= kSteerHalf - 2; ++i) {
    const double delta = Steer[Sweep(i + 1)] - Steer[Sweep(i - 1)];
    double& d2 = SecondDerivative[Sweep(i)];
    // Works on FirstDerivative, so the loop above has to be complete before this one starts.
    d2 = std::fabs(delta) <= 0.001 ? 0.0 : (FirstDerivative[Sweep(i + 1)] - FirstDerivative[Sweep(i - 1)]) / delta;
    (i == -kSteerHalf + 2 ? SecondRange.Start(d2) : SecondRange.Add(d2));
  }

  // The regressions of both heights on the steering input.
  HeightOfS = RegressionOf(sumsS_);
  HeightOfT = RegressionOf(sumsT_);
  const tRegression &S = HeightOfS, &T = HeightOfT;
  // Activate clears correlationSaid_, so repeated sweeps of one opening say this once.
  if (!S.Computed && !correlationSaid_) {
    correlationSaid_ = true;
    platform::ShowMessage(platform::Lines({"ERROR ProcessRange  nSum " + std::to_string(S.Count),
                                           "Can not do Correlation because one variable has no variation",
                                           "AvgX, StdX" + R10Text(S.AverageX) + R10Text(S.DeviationX),
                                           "AvgY, StdY" + R10Text(S.AverageY) + R10Text(S.DeviationY),
                                           "GeoIndepLimitsUnit  ProcessRange"}));
  }
  const auto correlation = [](const tRegression& r) {
    return r.Computed ? "Corr" + R10Text(r.Correlation) : std::string("Corr  N/A");
  };
  // One usable regression is enough to fill the panel; the other then shows N/A as its
  // correlation.
  if (S.Computed || T.Computed) {
    Texts = {"avg" + R10Text(S.AverageX),        "std" + R10Text(S.DeviationX),
             "avg" + R10Text(S.AverageY),        "std" + R10Text(S.DeviationY),
             "count " + std::to_string(S.Count), correlation(S),
             "Fact" + R10Text(S.Factor),         "Coef" + R10Text(S.Constant),
             "std" + R10Text(T.DeviationY),      correlation(T),
             "Fact" + R10Text(T.Factor),         "Coef" + R10Text(T.Constant)};
  } else {
    Texts = {};
    Texts.Correlation = Texts.ShortCorrelation = "Corr  N/A";
  }

  // The sweep changed the two inputs but none of the steering options, so a solve without
  // SetOptions is enough to bring Now back.
  LowerAngle = lower, SteerAngle = steer;
  SolvePosition();
  SteerSwept = true;
  if (!flat.empty())
    platform::ShowMessage("ProcessSweep ERROR: the steering interval is 0.001 or less at indices" + flat +
                          "; their toe derivatives are 0.");
  if (!lowRackSteps_.empty()) {
    std::string steps;
    for (const std::string& s : lowRackSteps_) steps += " " + s;
    platform::ShowMessage("ProcessSteering returns the rack end below the ground at steer" + steps);
  }
}
