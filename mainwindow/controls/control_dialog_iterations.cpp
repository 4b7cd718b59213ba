/*
 * Counts the positions of the ride, roll and steer sweeps and turns the switched-on axes into a
 * result text and a compute mode. SummarizeIterations counts all three axes through SweepCount, on
 * or off, then picks one case from the active flags.
 */
#include "mainwindow/controls/control_dialog_iterations.h"

#include <cmath>

namespace {

// Indices of a sweep's start, finish and step.
constexpr std::size_t kStart = 0, kFinish = 1, kStep = 2;

int Count(const std::array<double, 4>& axis) { return SweepCount(axis[kStart], axis[kFinish], axis[kStep]); }

std::string CountText(int count, double step, const std::string& axis) {
  // Decided by the step, not the count: a sweep refused for having too many positions still reads
  // "0 Ride iterations".
  if (step < kSmallestSweepStep) return axis + " iterations N/A";
  return std::to_string(count) + " " + axis + " iterations";
}

// Two long sweeps can give more positions than an int holds.
std::string Iterations(const std::string& what, long long count) {
  return what + " iteration with " + std::to_string(count) + " iterations.";
}

}  // namespace

int SweepCount(double start, double finish, double step) {
  // Written as a negation so that a NaN step, which fails every comparison, also gives 0.
  if (!(step >= kSmallestSweepStep)) return 0;
  // Direction does not matter: 3 down to -1 by 0.5 is 8 steps, hence 9 positions.
  const double steps = std::fabs(finish - start) / step;
  // The limit keeps the conversion to int, and the 1 added to it, within range.
  if (!std::isfinite(steps) || steps > 1e9) return 0;
  // rint rounds a half to the even whole number in the default rounding mode.
  return static_cast<int>(std::rint(steps)) + 1;
}

tIterationSummary SummarizeIterations(const tIterationSettings& s) {
  tIterationSummary out;
  out.Ride = Count(s.Ride);
  out.Roll = Count(s.Roll);
  out.Steer = Count(s.Steer);
  out.RideText = CountText(out.Ride, s.Ride[kStep], "Ride");
  out.RollText = CountText(out.Roll, s.Roll[kStep], "Roll");
  out.SteerText = CountText(out.Steer, s.Steer[kStep], "Steer");
  const bool ride = s.RideActive, roll = s.RollActive, steer = s.SteerActive;
  // Tested from three axes down to one, since a single-axis test placed earlier would catch the
  // pairs too. With all three on, Mode keeps its -1.
  if (ride && roll && steer) {
    out.Result = "Can NOT do Ride, Roll and Steer iteration.";
  } else if (ride && roll) {
    // 1LL widens the product before it is formed; 100000 by 100000 positions would overflow an
    // int.
    out.Result = Iterations("Ride and Roll", 1LL * out.Ride * out.Roll), out.Mode = 9;
  } else if (ride && steer) {
    out.Result = Iterations("Ride and Steer", 1LL * out.Ride * out.Steer), out.Mode = 8;
  } else if (roll && steer) {
    out.Result = Iterations("Roll and Steer", 1LL * out.Roll * out.Steer), out.Mode = 7;
  } else if (ride) {
    out.Result = Iterations("Ride", out.Ride), out.Mode = 2;
  } else if (roll) {
    out.Result = Iterations("Roll", out.Roll), out.Mode = 3;
  } else if (steer) {
    out.Result = Iterations("Steer", out.Steer), out.Mode = 4;
  } else {
    out.Result = "No iterations selected.";
  }
  return out;
}
