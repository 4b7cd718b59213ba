#pragma once
// The tire loads of the current file: the search for the ride and roll at which the
// left and right tire loads reach targets the user types, and the report of how the
// tire, spring, third-spring and bar loads change with ride and roll. Both solve every
// shown file at keyboard positions (the Compute button's work) and read the current
// file's solved record; both end by listing their work.
//
// The search moves ride while both loads stand on the same side of their targets and
// roll while they stand on opposite sides; a step halves when the error changes sign
// under it, and with interpolation allowed it may jump to where the line through its
// last two errors reaches zero, unless a compound spring changed segment in between.
// It stops within kTireLoadTolerance of both targets or after kMostTireLoadSteps.

#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

inline constexpr double kTireLoadTolerance = 1e-4;
inline constexpr int kMostTireLoadSteps = 200;

// What one solved position gives the search.
struct tTireLoadReading {
  double LeftLoad = 0.0, RightLoad = 0.0;
  int LeftCode = -1, RightCode = -1;  // the compound-spring segment codes
};

class tTireLoadSearch {
public:
  // Kinds of step.
  enum tCase { kNone = 0, kRideDown = 1, kRideUp = 2, kRollUp = 3, kRollDown = 4 };

  tTireLoadSearch(double targetLeft, double targetRight, bool interpolate)
      : targetLeft_(targetLeft), targetRight_(targetRight), interpolate_(interpolate) {}

  // The position to solve next.
  double Ride() const { return ride_; }
  double Roll() const { return roll_; }
  // Takes what the position Ride(), Roll() gave and chooses the next; false once the
  // search stops (the position just solved is then its answer).
  bool Step(const tTireLoadReading& reading);

  double ErrorLeft() const { return errorLeft_; }
  double ErrorRight() const { return errorRight_; }
  int StepCount() const { return steps_; }
  int Case() const { return case_; }
  bool UsedInterpolation() const { return useInterpolation_; }
  double InterpolatedRide() const { return interpolatedRide_; }
  double InterpolatedRoll() const { return interpolatedRoll_; }
  int PreviousLeftCode() const { return previousLeftCode_; }
  int PreviousRightCode() const { return previousRightCode_; }
  bool Converged() const;

private:
  // One ride or roll step of kind thisCase (otherCase its opposite) in the direction
  // of sign, driven by the error measure of that motion.
  void Move(double& value, double& previous, double& step, double& interpolated, double error, int thisCase,
              int otherCase, double sign, const tTireLoadReading& reading);

  double targetLeft_, targetRight_;
  bool interpolate_;
  double ride_ = 0.0, roll_ = 0.0;
  double rideStep_ = 0.5, rollStep_ = 1.0;
  double interpolatedRide_ = -9.0, interpolatedRoll_ = -9.0;
  double previousRide_ = 0.0, previousRoll_ = 0.0, previousError_ = 0.0;
  int case_ = kNone;
  bool halved_ = false;
  int previousRightCode_ = -99, previousLeftCode_ = -99;
  int steps_ = 0;
  bool useInterpolation_ = false;
  double errorLeft_ = 0.0, errorRight_ = 0.0;
};

// Compute > "solve for Compound Spring Load" and "Show Load derivatives": the checks
// both share (a file with springs, keyboard mode), then the work.
void ComputeCompoundTireLoads(tMainWindowHooks& hooks);
void ComputeLoadDerivatives(tMainWindowHooks& hooks);

// The work itself, on the current file.
void SolveCompoundTireLoads(tMainWindowHooks& hooks);
void CompureLoadDerivs(tMainWindowHooks& hooks);
