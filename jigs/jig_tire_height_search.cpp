// The tire-height search of the jig-built corner: a secant search on the lower-arm
// angle for the tire contact on a ground line, with steps limited to 10 degrees
// beyond what was tried, a half-way retreat from angles the linkage cannot reach, and
// a stop short of over-centre arms. Every estimate is listed in the corner's Results.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/numeric_text.h"
#include "jigs/jig_aarm_suspension.h"

namespace {

constexpr double kConverged = 1e-6;
constexpr int kMaximumEstimates = 20;
constexpr double kStepLimit = 10.0;
constexpr double kOverCenter = 95.0;

// One estimate of the search.
struct tEstimate {
  double Angle = 0.0;
  double Error = 0.0;  // of the ground line, or of the over-centre limit
  double LowerPercent = 0.0, UpperPercent = 0.0;
};

bool LinkageFailed(std::int32_t code) { return code >= 1 && code <= 4; }

// False for an error that is not a number, which meets no ground line.
bool Converged(double error) { return std::fabs(error) < kConverged; }

constexpr const char* kErrorNotANumber = "Ground error is not a number";

// A value near zero as a mantissa and a power of ten ("0.32E-6"), padded to width.
std::string SmallNumberText(double value, int width, int decimals) {
  std::string text;
  if (value != 0.0 && std::fabs(value) < 0.001) {
    int powers = 0;
    while (std::fabs(value) < 0.1 && powers < 9) {
      value *= 10.0;
      ++powers;
    }
    text = FixedPointText(value, std::min(width, 14) - 3, decimals - 3) + "E-" + std::to_string(powers);
  } else {
    text = FixedPointText(value, width, decimals);
  }
  if (text.size() < static_cast<std::size_t>(width)) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

class tTireHeightSearch {
public:
  tTireHeightSearch(tJigAarmSuspension& corner, double groundHeight, double groundAngle)
      : corner_(corner), height_(groundHeight), slope_(std::tan(groundAngle * std::numbers::pi / 180.0)) {}

  std::int32_t Run(double& Angle) {
    std::string solveText = "OK";
    corner_.Results.clear();
    corner_.Results.push_back("Jig A-arm suspension solution:");
    tEstimate current = Estimate(0.0);
    Add("Estimate   1      ", current);
    int count = 1;
    if (!Converged(current.Error) && Measurable(current, solveText)) {
      tEstimate previous = current;
      current = Estimate(current.Error > 0.0 ? kStepLimit : -kStepLimit);
      Add("Estimate   2      ", current);
      count = 2;
      tEstimate last = current;
      // The secant runs at least once after the second estimate, as far as it can.
      for (bool going = Measurable(current, solveText); going;) {
        ++count;
        current = Next(previous, last, count);
        current = OverCenter(current, previous, last, count, solveText);
        corner_.Results.push_back("Estimate " + Count(count) + "      " + RealToText15(current.Angle) +
                                  (LinkageFailed(code_) ? "      Not Avail" : RealToText15(current.Error)) + "  " +
                                  std::to_string(code_) + "  " + Percentages(current));
        previous = last;
        last = current;
        if (!Measurable(current, solveText)) break;
        if (count >= kMaximumEstimates && !Converged(current.Error)) {
          code_ = kJigNoSolution;
          solveText = "20 iterations without solution";
        }
        going = !Converged(current.Error) && count < kMaximumEstimates;
      }
    }
    Angle = current.Angle;
    corner_.ProblemCode = code_;
    corner_.SolveText = solveText;
    const double f = current.Error;
    corner_.Results.push_back("Solution:" + Count(count) + " iterations;    error" +
                              (Converged(f) ? SmallNumberText(f, 12, 5) : RealToText15(f)) + "  " +
                              std::to_string(code_) + " Right");
    corner_.Results.push_back(" ");
    return code_;
  }

private:
  // A secant cannot go on from an error that is not a number (a ground line given as
  // none, or a contact that was not solved): the search stops with no solution.
  bool Measurable(const tEstimate& e, std::string& solveText) {
    if (std::isfinite(e.Error)) return true;
    code_ = kJigNoSolution;
    solveText = kErrorNotANumber;
    return false;
  }

  void Solve(double angle) {
    tJigCornerSolve solve;
    code_ = ProcessLowerAngle(corner_, angle, solve);
  }

  double GroundError() const { return slope_ * corner_.TireContact.Y - height_ - corner_.TireContact.Z; }

  tEstimate Measured(double angle) const {
    tEstimate e{angle, GroundError()};
    GetOverCenter(corner_, e.LowerPercent, e.UpperPercent);
    return e;
  }

  tEstimate Estimate(double angle) {
    Solve(angle);
    return Measured(angle);
  }

  // The secant step, limited to 10 degrees beyond both earlier estimates; an angle the
  // linkage cannot reach is retried once half-way back toward them.
  tEstimate Next(const tEstimate& previous, const tEstimate& last, int count) {
    const double high = std::max(previous.Angle, last.Angle), low = std::min(previous.Angle, last.Angle);
    double x = GeoMath::InterpolateLinear(previous.Error, previous.Angle, last.Error, last.Angle, 0.0);
    if (x > high + kStepLimit) x = high + kStepLimit;
    if (x < low - kStepLimit) x = low - kStepLimit;
    Solve(x);
    if (LinkageFailed(code_)) {
      corner_.Results.push_back("Est/redo " + Count(count) + "      " + RealToText15(x) + "      Not Avail  " +
                                std::to_string(code_));
      if (x > high)
        x = (x + high) / 2.0;
      else if (x < low)
        x = (x + low) / 2.0;
      Solve(x);
    }
    return Measured(x);
  }

  // An arm at 95 percent or more of over-centre: the search turns to the angle at which
  // that arm is at 95 percent, and its error becomes the distance from that limit.
  tEstimate OverCenter(tEstimate current, const tEstimate& previous, const tEstimate& last, int count,
                       std::string& solveText) {
    struct tArm {
      double tEstimate::*percent;
      std::int32_t code;
      const char* text;
      const char* label;
    };
    for (const tArm& arm : {tArm{&tEstimate::UpperPercent, kJigUpperOverCenter, "Upper Over-Center ", "OverUpper"},
                            tArm{&tEstimate::LowerPercent, kJigLowerOverCenter, "Lower Over-Center ", "OverLower"}}) {
      if (current.*arm.percent < kOverCenter) continue;
      code_ = arm.code;
      solveText = arm.text + RealToText10(current.*arm.percent);
      const double x = GeoMath::InterpolateLinear(previous.*arm.percent, previous.Angle, last.*arm.percent,
                                                  last.Angle, kOverCenter);
      Solve(x);
      code_ = arm.code;
      current = Measured(x);
      current.Error = current.*arm.percent - kOverCenter;
      corner_.Results.push_back(arm.label + Count(count) + "      " + RealToText15(x) + RealToText15(current.Error) +
                                "  " + std::to_string(arm.code) + "  " + Percentages(current));
    }
    return current;
  }

  void Add(const std::string& head, const tEstimate& e) {
    corner_.Results.push_back(head + RealToText15(e.Angle) + RealToText15(e.Error) + "  " + std::to_string(code_));
  }

  static std::string Count(int count) { return IntegerText(count, 3); }
  static std::string Percentages(const tEstimate& e) { return RealToText15(e.LowerPercent) + RealToText15(e.UpperPercent); }

  tJigAarmSuspension& corner_;
  double height_, slope_;
  std::int32_t code_ = kJigOK;
};

}  // namespace

std::int32_t SolveForTireZ(tJigAarmSuspension& corner, double& Angle, double GroundHeight, double GroundAngle) {
  return tTireHeightSearch(corner, GroundHeight, GroundAngle).Run(Angle);
}
