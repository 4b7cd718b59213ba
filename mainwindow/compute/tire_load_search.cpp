/*
 * Finds the ride and roll at which the two tire loads reach given targets, and lists how the loads
 * change with ride and roll. The search class does no solving: SolveCompoundTireLoads solves at
 * the position it proposes, hands it the loads, and repeats until Step says stop. The derivative
 * listing sets the file's own model beside finite differences made by solving at slightly shifted
 * positions. Both go through SolveAt, which changes the keyboard position in the shared state.
 */
#include "mainwindow/compute/tire_load_search.h"

#include <chrono>
#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "geometry/tire_load_derivatives.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "platform/messages.h"

namespace {

// Used for ride and roll alike, so both sets of differences share one divisor.
constexpr double kDerivativeStep = 0.01;
constexpr int kRollbarTwist = 23;  // the results vector's "Rollbar Twist"
// Indexes of the measured arrays; the base array in CompureLoadDerivs must keep the same order.
constexpr std::size_t kRight = 0, kLeft = 1;

tGeometryUnit& CurrentFile() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature); }

// Solves every shown file at (ride, roll) from the keyboard panel.
void SolveAt(double ride, double roll, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.Compute.Ride = ride;
  st.Compute.Roll = roll;
  // Off while the panel is refilled from the state, so the refill can be told from the user's
  // typing; on again before the values are verified and solved.
  st.EditsLive = false;
  hooks.ShowKeyboardValues();
  st.EditsLive = true;
  DoComputeVerify();
  DoComputeButton(hooks);
}

// Left goes before right here, although the measured arrays hold the right side first.
tTireLoadReading ReadingOf(const TSuspensionGeometryRecord& g) {
  const tPositionMeasures& m = g.Measured;
  return {m.TireLoad[kLeft], m.TireLoad[kRight], m.SegmentCode[kLeft], m.SegmentCode[kRight]};
}

// The loads of one side that the derivative report differences.
struct tSideLoads {
  double SpringForce, SpringLoad, ThirdLoad, BarLoad, TireLoad;
};
tSideLoads SideLoads(const TSuspensionGeometryRecord& g, std::size_t side) {
  const tPositionMeasures& m = g.Measured;
  const tWheelLoadParts& parts = m.WheelLoads[side];
  return {m.SpringForce[side], parts.Spring, parts.ThirdLoad, parts.BarLoad, m.TireLoad[side]};
}

// The ten lines of differences, right side then left, over step h.
void ListDifferences(const TSuspensionGeometryRecord& g, const std::array<tSideLoads, 2>& base, double h,
                     std::vector<std::string>& log) {
  struct tLabels {
    std::size_t side;
    const char* labels[5];
  };
  static const tLabels kSides[] = {
      {kRight,
       {"Right Spring Force deriv", "Right Spring Load deriv ", "Right 3rd Sp Load deriv ", "Right Bar Load deriv    ",
        "Right Tire Load deriv   "}},
      {kLeft,
       {"Left Spring Force deriv ", "Left Spring Load deriv  ", "Left 3rd Sp Load deriv  ", "Left Bar Load deriv     ",
        "Left Tire Load deriv    "}}};
  for (const tLabels& side : kSides) {
    const tSideLoads now = SideLoads(g, side.side), was = base[side.side];
    const double values[] = {now.SpringForce - was.SpringForce, now.SpringLoad - was.SpringLoad,
                             now.ThirdLoad - was.ThirdLoad, now.BarLoad - was.BarLoad, now.TireLoad - was.TireLoad};
    // Dividing by the step turns a difference into a rate: a load that grows by 0.8 over 0.01 is
    // listed as 80.
    for (int i = 0; i < 5; ++i) log.push_back(side.labels[i] + R15(values[i] / h));
    if (side.side == kRight) log.push_back("");
  }
}

// Both inverse listings pair their values with these labels by index, so the arrays there must
// follow this order.
const char* const kInverseLabels[] = {"Ride per Left error ", "Ride per Right error", "Roll per Left error ",
                                      "Roll per Right error"};

// The checks both tire-load commands make; false when the command stops.
bool TireLoadCommandAllowed(const char* trace, const char* routine) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("RazOvuva  You must open a Geometry file before computing Spring position.");
    return false;
  }
  if (!CurrentFile().Geometry().Want_Spring) {
    platform::ShowMessage(platform::Lines(
        {"The suspension must have a Spring " + CurrentFile().GetFileName(), std::string("RazOvuva  ") + routine}));
    return false;
  }
  Trace(trace);
  // The search sets ride and roll through the keyboard panel, so another compute mode is refused.
  if (st.Compute.CurrentCompute != 1) {
    platform::ShowMessage("Select Compute: Keynoard or Solve for Ride and Roll");
    return false;
  }
  return true;
}

}  // namespace

// Both sides must be within tolerance separately; errors of opposite sign cannot cancel out as
// they would in a sum.
bool tTireLoadSearch::Converged() const {
  return std::fabs(errorRight_) < kTireLoadTolerance && std::fabs(errorLeft_) < kTireLoadTolerance;
}

// Makes one move along ride or roll. The caller passes that axis's own value, previous value, step
// and interpolation result, the code of this direction and of the opposite one, and the sign of
// the move. A step keeps its size until the target is overshot and then shrinks.
void tTireLoadSearch::Move(double& value, double& previous, double& step, double& interpolated, double error,
                           int thisCase, int otherCase, double sign, const tTireLoadReading& reading) {
  // True after an overshoot, and for further moves on the same axis once halving has begun: from a
  // step of 1, down then up gives 0.5, and up again gives 0.25. A move on the other axis ends the
  // halving but keeps the reduced step. Both case codes belong to one axis, so the previous error
  // and previous value used below come from the same axis too.
  if (case_ == otherCase || (case_ == thisCase && halved_)) {
    step *= 0.5;
    halved_ = true;
    // Reads off the value where the line through the last two points has zero error. If ride 0
    // gave an error of 100 and ride -1 gives -50, the result is about -0.667, while plain halving
    // from a step of 1 would give -0.5.
    interpolated = GeoMath::InterpolateLinear(previousError_, previous, error, value, 0.0);
    // Across a change of spring segment the line means nothing; with equal errors
    // there is no line at all.
    useInterpolation_ = interpolate_ && reading.RightCode == previousRightCode_ &&
                        reading.LeftCode == previousLeftCode_ && error != previousError_;
  } else {
    halved_ = false;
  }
  // The old value and its error are saved as a pair before the value moves; the next interpolation
  // needs both from the same position.
  previous = value;
  previousError_ = error;
  value = useInterpolation_ ? interpolated : value + sign * step;
  case_ = thisCase;
}

// Takes the loads solved at the present position, moves to the next one and tells whether to solve
// again. An error is target minus load, so a positive one means the wheel carries too little. The
// move is made even on the last step, which leaves Ride and Roll past the position these errors
// belong to.
bool tTireLoadSearch::Step(const tTireLoadReading& reading) {
  errorLeft_ = targetLeft_ - reading.LeftLoad;
  errorRight_ = targetRight_ - reading.RightLoad;
  useInterpolation_ = false;
  const double eL = errorLeft_, eR = errorRight_;
  // Zero errors count with either sign here and in the next test, so the roll branches are reached
  // with errors of truly opposite sign. Errors of 30 and 10 move ride on their sum, 40; -40 on the
  // left and 60 on the right move roll on their difference, 100. Each measure changes sign where
  // its direction reverses, which is what the interpolation needs.
  if (eL >= 0.0 && eR >= 0.0) {
    // Both loads at or below their targets: the car comes down.
    Move(ride_, previousRide_, rideStep_, interpolatedRide_, eL + eR, kRideDown, kRideUp, -1.0, reading);
  } else if (eL <= 0.0 && eR <= 0.0) {
    Move(ride_, previousRide_, rideStep_, interpolatedRide_, eL + eR, kRideUp, kRideDown, 1.0, reading);
  } else if (eL <= 0.0 && eR >= 0.0) {
    // The left wheel carries too much and the right too little: roll onto the right.
    Move(roll_, previousRoll_, rollStep_, interpolatedRoll_, eR - eL, kRollUp, kRollDown, 1.0, reading);
  } else {
    Move(roll_, previousRoll_, rollStep_, interpolatedRoll_, eR - eL, kRollDown, kRollUp, -1.0, reading);
  }
  // Updated after the move, because Move compares the new codes with those of the step before.
  previousRightCode_ = reading.RightCode;
  previousLeftCode_ = reading.LeftCode;
  ++steps_;
  // Stops at the step limit even without convergence; the caller still reports the remaining
  // errors.
  return steps_ < kMostTireLoadSteps && !Converged();
}

void ComputeCompoundTireLoads(tMainWindowHooks& hooks) {
  if (TireLoadCommandAllowed("RazOvuva/Compute/Compound/Spring", "ComputeCompoundMenu")) SolveCompoundTireLoads(hooks);
}

void ComputeLoadDerivatives(tMainWindowHooks& hooks) {
  if (TireLoadCommandAllowed("RazOvuva/Compute/LoadDerivs", "ComputeCompoundMenu")) CompureLoadDerivs(hooks);
}

void SolveCompoundTireLoads(tMainWindowHooks& hooks) {
  const auto& c = MainWindowState.Compute;
  tGeometryUnit& file = CurrentFile();
  // A reference to the file's live record, so the loads read after each SolveAt are the new ones.
  const TSuspensionGeometryRecord& g = file.Geometry();
  // The loads now measured serve as the dialog's starting values, and the dialog writes the
  // targets back into the same variables.
  double targetLeft = g.Measured.TireLoad[kLeft], targetRight = g.Measured.TireLoad[kRight];
  const bool accepted = hooks.GetLeftRightValues(
      "Get Tire Loads", "Current Tire Loads are " + R10(targetLeft) + R10(targetRight), targetLeft, targetRight);
  const bool interpolate = platform::AskYesNo("Do Interpolation when appropriate?");
  if (!accepted) return;
  const auto start = std::chrono::steady_clock::now();
  // No position is passed in, so the search begins from its own starting ride and roll, not from
  // where the car stands.
  tTireLoadSearch search(targetLeft, targetRight, interpolate);
  std::vector<std::string> log = {"SolveCompoundTireLoads for " + file.GetFileName(),
                                  "Load Targets " + R10(targetLeft) + R10(targetRight),
                                  "Initial Estimate is GuessRide" + R15(search.Ride()) + "  GuessRoll" +
                                      R15(search.Roll())};
  tTireLoadReading reading;
  bool goOn = true;
  while (goOn) {
    SolveAt(search.Ride(), search.Roll(), hooks);
    reading = ReadingOf(g);
    // Read before Step raises the count, so the log entry carries the number of moves made before
    // this reading.
    const int step = search.StepCount();
    goOn = search.Step(reading);
    const tPositionMeasures& m = g.Measured;
    log.insert(log.end(),
               {"--------", "Analysis of step " + std::to_string(step) + R10(targetLeft) + R10(targetRight),
                "Master Ride, Roll" + R15(c.Ride) + R15(c.Roll),
                "Inter  Ride, Roll" + R15(search.InterpolatedRide()) + R15(search.InterpolatedRoll()) + "  " +
                    (search.UsedInterpolation() ? "True" : "False"),
                "Tire Codes: Left " + std::to_string(reading.LeftCode) + " " + std::to_string(search.PreviousLeftCode()) +
                    "  Right " + std::to_string(reading.RightCode) + " " + std::to_string(search.PreviousRightCode()),
                "Springs:" + R10(m.SpringLength[kLeft]) + "  Right" + R10(m.SpringLength[kRight]),
                "Shocks: " + R10(m.ShockLength[kLeft]) + "  Right" + R10(m.ShockLength[kRight]),
                "Swaybar Twist" + R10(g.Results_Vector[kRollbarTwist]),
                "Results" + R15(reading.LeftLoad) + R15(reading.RightLoad),
                "Errors" + R15(search.ErrorLeft()) + R15(search.ErrorRight()) + " Case " +
                    std::to_string(search.Case())});
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The solution shown comes from the keyboard state, the position last solved, because the search
  // itself has already moved on.
  const bool show = platform::AskYesNo(platform::Lines(
      {"Iteration " + std::to_string(search.StepCount()) + " Loads" + R15(reading.LeftLoad) + R15(reading.RightLoad),
       "Elapsed time" + R10(seconds) + " seconds", "Errors" + R15(search.ErrorLeft()) + R15(search.ErrorRight()),
       "Ride and Roll solution" + R15(c.Ride) + R15(c.Roll), "Do you want to see the iterative Process?"}));
  if (show) hooks.ShowListing(log);
}

void CompureLoadDerivs(tMainWindowHooks& hooks) {
  tGeometryUnit& file = CurrentFile();
  const TSuspensionGeometryRecord& g = file.Geometry();
  // Repeated from TireLoadCommandAllowed for callers that come here directly.
  if (!g.Want_Spring) {
    platform::ShowMessage(platform::Lines(
        {"The suspension must have a Spring " + file.GetFileName(), "RazOvuva  CompureLoadDerivs"}));
    return;
  }
  // Copied as plain numbers, because the solves below overwrite the record they come from.
  const double baseRide = g.Current_Ride, baseRoll = g.Current_Roll;
  std::vector<std::string> log;
  tTireLoadDerivatives model;
  // Evaluated at the loads and position now in force, before the trial solves, so that it can be
  // compared with the differences taken around the same point.
  file.ComputeTireLoadDerivatives(g.Measured.TireLoad[kLeft], g.Measured.TireLoad[kRight], model);
  log.insert(log.end(), {"Tire Load derivatives:", "dLoad Left  / dRide " + R15(model.LoadPerRideLeft),
                         "dLoad Right / dRide " + R15(model.LoadPerRideRight),
                         "dLoad Left  / dRoll " + R15(model.LoadPerRollLeft),
                         "dLoad Right / dRoll " + R15(model.LoadPerRollRight), "Inverse of derivatives:"});
  const double modelInverse[] = {model.RidePerLeftError, model.RidePerRightError, model.RollPerLeftError,
                                 model.RollPerRightError};
  for (int i = 0; i < 4; ++i) log.push_back(kInverseLabels[i] + R15(modelInverse[i]));

  // The base loads are values, not references, and stay fixed while the record changes with each
  // solve.
  const std::array<tSideLoads, 2> base = {SideLoads(g, kRight), SideLoads(g, kLeft)};
  const double baseTwist = g.Results_Vector[kRollbarTwist];
  const double h = kDerivativeStep;

  // A one-sided difference: ride is shifted by h with roll held, and the gain is measured against
  // the base loads.
  SolveAt(baseRide + h, baseRoll, hooks);
  const double leftPerRide = (g.Measured.TireLoad[kLeft] - base[kLeft].TireLoad) / h;
  const double rightPerRide = (g.Measured.TireLoad[kRight] - base[kRight].TireLoad) / h;
  log.insert(log.end(), {"", "Ride differences:"});
  ListDifferences(g, base, h, log);

  // Ride returns to its base as roll is shifted; otherwise the differences would mix both
  // movements.
  SolveAt(baseRide, baseRoll + h, hooks);
  const double leftPerRoll = (g.Measured.TireLoad[kLeft] - base[kLeft].TireLoad) / h;
  const double rightPerRoll = (g.Measured.TireLoad[kRight] - base[kRight].TireLoad) / h;
  log.insert(log.end(), {"", "Roll differences:  Bar Twist ratio" + R10((g.Results_Vector[kRollbarTwist] - baseTwist) / h)});
  ListDifferences(g, base, h, log);

  // Rows: the left and the right load; columns: ride and roll. A singular matrix is
  // reported by the inversion and leaves zeros here.
  double ridePerLeft = 0.0, rollPerLeft = 0.0, ridePerRight = 0.0, rollPerRight = 0.0;
  GeoMath::Invert2by2matrix(leftPerRide, leftPerRoll, rightPerRide, rightPerRoll, ridePerLeft, rollPerLeft,
                            ridePerRight, rollPerRight);
  log.insert(log.end(), {"", "Inverse of differences:"});
  // Rearranged from the order of the call into that of the labels: ride for left and right, then
  // roll for left and right.
  const double inverse[] = {ridePerLeft, ridePerRight, rollPerLeft, rollPerRight};
  for (int i = 0; i < 4; ++i) log.push_back(kInverseLabels[i] + R15(inverse[i]));

  // Solves at the base once more, so the keyboard values and the files do not stay at the shifted
  // roll.
  SolveAt(baseRide, baseRoll, hooks);
  hooks.ShowListing(log);
}
