#include "suspension/run_driver.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/difference_matrix.h"
#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "geometry/part_position.h"
#include "geometry/path_data.h"
#include "platform/messages.h"
#include "platform/progress_sink.h"
#include "suspension/corner_evaluators.h"
#include "suspension/corner_model.h"
#include "suspension/model_disposal.h"
#include "suspension/model_preparation.h"
#include "suspension/position_failure.h"
#include "suspension/problem_list.h"
#include "suspension/run_positions.h"
#include "suspension/solve_position.h"
#include "suspension/solver_extensions.h"
#include "suspension/solver_setup.h"
#include "suspension/solver_state.h"
#include "suspension/strut_point_correction.h"
#include "suspension/sweep_engine.h"

namespace {

constexpr double kDeflectionSettled = 5E-10;
constexpr int kFewestExternalSteps = 3, kMostExternalSteps = 15;
constexpr double kFirstWattsAdjust = 0.1;
constexpr double kReportedDeflection = 0.001;
constexpr double kUsableStiffness = 0.001;

std::string Text10(double value) { return RealToText10(value); }

bool HasThirdVariable(int solveCase) { return ExternalVariableCount(solveCase) == 3; }

// One computation: the plan of its positions, the step it is at and what the external
// solve carries from one trial to the next.
class tRun {
public:
  tRun(TSuspensionGeometryRecord& g, const tComputeRun& run) : g_(g), run_(run) {}

  void Execute();
  // An analysis's positions, solved as a sweep's are; their vectors.
  std::vector<double> SweepGiven(const std::vector<tRunPosition>& positions);

private:
  bool Sweeping() const { return run_.Iter_Mode >= 1; }
  bool External() const { return run_.Solve_Case >= kSolveSpring; }
  bool Pitched() const { return run_.Solve_Case == kSolveClearanceLeft || run_.Solve_Case == kSolveClearanceRight; }
  void PrepareWhenAsked();
  void ClearRunListings();
  std::int64_t MakePlan();
  bool RefusedAsTooLarge() const;
  void SetFixedVariables();
  void SetPosition(std::int64_t k, tRunPosition& at) const;
  void SetSweptValue(double value, std::int64_t k, tRunPosition& at) const;
  std::vector<tRunPosition> Positions() const;
  void SolveSweep(platform::ProgressSink* progress);
  bool SolvePositions(tSweepJob& job, const tFailedPositionReport& report, tSweepOutcome& outcome);
  void SolveOnePosition();
  bool ReportFailedPosition(const std::string& sentence, const tStringList& list, bool moreToCome);
  void ReportFailedPosition(bool moreToCome);
  bool CompleteExternal();
  void MeasureExternalResults();
  void IterateTireDeflection();
  bool WattsSecantStep();
  void ReportTireDeflection() const;
  void SummariseExternal();
  void ShowDebug(const std::string& text) const {
    if (ProgramOptions.DebugMode) platform::ShowMessage(text);
  }

  TSuspensionGeometryRecord& g_;
  const tComputeRun& run_;
  bool firstTime_ = false;
  bool problem_ = false;
  bool problemPending_ = false;
  bool problemBoxes_ = true;  // the user has not asked to go on without them
  bool stopped_ = false;      // the user stopped the run
  std::int64_t count_ = 0;  // N
  std::int64_t inner_ = 0;  // M of a grid
  tRunRange range_, innerRange_;
  tSweepPlan plan_;
  tPartPosition savedRight_, savedLeft_;
  double previousAdjust_ = 0.0, previousError_ = 0.0;
};

void tRun::PrepareWhenAsked() {
  if (!g_.NeedsPrepare) return;
  if (g_.ModelPrepared) {
    DisposeGeometry(g_);
    ++SolverState.Disposals;
  }
  if (g_.MacPherson_Type) VerifyMacPhersonStrut(g_);
  PrepareGeometry(g_, Sweeping());
  ++SolverState.Preparations;
  if (SolverState.OddPrimeSurfaceError)
    platform::ShowMessage(
        platform::Lines({"O_RivUze  ComputeGeometry finished PrepareGeometry", "OddPrimeSurfaceError is TRUE"}));
  firstTime_ = true;
  PrepareSolver(g_, run_.Solve_Case, run_.DoMotionRatio, Sweeping());
}

void tRun::ClearRunListings() {
  if (g_.RearAxle_Type) {
    g_.tSolverRearaxle.ClearListing();
  } else {
    g_.tSolverRight.ClearListing();
    g_.tSolverLeft.ClearListing();
    if (g_.DragLink_Type) g_.tSolverDraglink.ClearListing();
  }
  ClearListings(g_.tSuspenRight);
  ClearListings(g_.tSuspenLeft);
  g_.Tire_Deflection_1 = g_.Tire_Deflection_2 = 0.0;
  g_.WattsAdjust = g_.WattsLengthError = 0.0;
}

// The plan of the run's positions by its ranges (the sweep's range and order, a grid's
// inner count) and its step count, -1 for a run that cannot be made. Changes nothing in
// the record, so that a run refused for its size leaves everything as it was.
std::int64_t tRun::MakePlan() {
  const auto& g = g_;
  const int order = ProgramOptions.IterationOrder;
  const auto sweep = [&](const tRunRange& range, bool absolute) {
    range_ = range;
    plan_ = PlanSweep(range_, absolute, order);
    return plan_.Count;
  };
  const auto grid = [&](const tRunRange& outer, const tRunRange& inner) {
    range_ = outer, innerRange_ = inner;
    inner_ = GridCount(inner);
    // A grid needs steps in both variables; two empty ranges make no grid.
    return GridSteps(GridCount(outer), inner_);
  };
  const tRunRange ride{g.Ride_Start, g.Ride_Finish, g.Ride_Delta};
  const tRunRange roll{g.Roll_Start, g.Roll_Finish, g.Roll_Delta};
  const tRunRange steer{g.Steer_Start, g.Steer_Finish, g.Steer_Delta};
  switch (run_.Iter_Mode) {
    case kRunRide: {
      // The ride sweep's delta takes the sweep's sign (SetFixedVariables writes it back).
      const double delta = g.Ride_Finish > g.Ride_Start ? std::fabs(g.Ride_Delta) : -std::fabs(g.Ride_Delta);
      return sweep({g.Ride_Start, g.Ride_Finish, delta}, true);
    }
    case kRunRoll: return sweep(roll, false);
    case kRunSteer: return sweep(steer, false);
    case kRunFactor: return sweep(ride, false);
    case kRunRollSteer: return grid(roll, steer);
    case kRunRideSteer: return grid(ride, steer);
    case kRunRideRoll: return grid(ride, roll);
    case kRunRates: return 3;
    case kRunPath: return run_.Path ? run_.Path->GetNumberPath() + 1 : -1;
    case kRunMap: return run_.Map ? run_.Map->GetNumberPoints() : -1;
    default: return -1;
  }
}

// A run of more positions than the results store holds is refused with the count and
// the limit: it would solve for hours and keep only its start.
bool tRun::RefusedAsTooLarge() const {
  if (!g_.tResults) return false;
  // An emptied store takes this many vectors (it keeps one slot free).
  const std::int64_t limit = g_.tResults->GetPointCapacity();
  if (count_ <= limit) return false;
  platform::ShowMessage(platform::Lines(
      {"O_RivUze  ComputeGeometry  The run has " + std::to_string(count_) + " positions.",
       "The results hold at most " + std::to_string(limit) + " positions: nothing was computed.",
       "Make the steps of the run larger or its range smaller."}));
  return true;
}

// Sets the fixed variables of the run and what a run mode keeps for its end, and shows
// what keeps a run from being made.
void tRun::SetFixedVariables() {
  auto& g = g_;
  switch (run_.Iter_Mode) {
    case kRunRide:
      g.Ride_Delta = range_.Delta;
      g.Current_Roll = g.Roll_Value, g.Steer_Posit = g.Steer_Value;
      break;
    case kRunRoll: g.Current_Ride = g.Ride_Value, g.Steer_Posit = g.Steer_Value; break;
    case kRunSteer: g.Current_Ride = g.Ride_Value, g.Current_Roll = g.Roll_Value; break;
    case kRunFactor:
      g.Current_Ride = g.Ride_Value, g.Current_Roll = g.Roll_Value, g.Steer_Posit = g.Steer_Value;
      savedRight_ = g.PartPositionRight, savedLeft_ = g.PartPositionLeft;
      break;
    case kRunRollSteer: g.Current_Ride = g.Ride_Value; break;
    case kRunRideSteer: g.Current_Roll = g.Roll_Value; break;
    case kRunRideRoll: g.Steer_Posit = g.Steer_Value; break;
    case kRunRates: g.Steer_Posit = 0.0; break;
    case kRunPath:
      if (!run_.Path) {
        platform::ShowMessage("O_RivUze  You must open a Path file before doing Path analysis.");
        break;
      }
      g.Steer_Posit = 0.0;
      break;
    case kRunMap:
      if (!run_.Map) {
        platform::ShowMessage("O_RivUze  You must open a Map file before doing Path analysis.");
        break;
      }
      if (!g.HaveRideAndRoll) {
        platform::ShowMessage("O_RivUze  ComputeGeometry  HaveRideAndRoll is false.");
        // Ride is the mean travel, roll 1.5 x the difference.
        g.C11 = 0.5, g.C12 = 0.5, g.C21 = 1.5, g.C22 = -1.5;
      }
      g.Steer_Posit = 0.0;
      break;
    default:
      platform::ShowMessage("O_RivUze  ComputeGeometry has Iter_Mode=" + std::to_string(run_.Iter_Mode) + " NYI");
      break;
  }
}

void tRun::SetSweptValue(double value, std::int64_t k, tRunPosition& at) const {
  switch (run_.Iter_Mode) {
    case kRunRide: at.Ride = value; break;
    case kRunRoll: at.Roll = value; break;
    case kRunSteer:
      // A linear sweep in steering-wheel degrees turns the wheel through the box.
      if (ProgramOptions.SystemSteeringBox && (ProgramOptions.IterationOrder == kOrderLinear || range_.Start >= 0.0)) {
        at.SteerAngle = range_.Start + static_cast<double>(k - 1) * range_.Delta;
        at.Steer = at.SteerAngle * g_.Steering_Box_Sign * g_.Steering_BoxRatio / 360.0;
      } else {
        at.Steer = value;
      }
      break;
    case kRunFactor: at.Factor = value; break;
    default: break;
  }
}

// The position of step k, from the one before it (a path item or map point that cannot
// be read leaves the position as it was).
void tRun::SetPosition(std::int64_t k, tRunPosition& at) const {
  const auto& g = g_;
  const std::int64_t i = k - 1;
  switch (run_.Iter_Mode) {
    case kRunRide:
    case kRunRoll:
    case kRunSteer:
    case kRunFactor: SetSweptValue(SweepValue(range_, plan_, k, ProgramOptions.IterationOrder), k, at); break;
    case kRunRollSteer:
    case kRunRideSteer:
    case kRunRideRoll: {
      const double outer = range_.Start + static_cast<double>(i / inner_) * range_.Delta;
      const double inner = innerRange_.Start + static_cast<double>(i % inner_) * innerRange_.Delta;
      if (run_.Iter_Mode == kRunRollSteer) at.Roll = outer, at.Steer = inner;
      if (run_.Iter_Mode == kRunRideSteer) at.Ride = outer, at.Steer = inner;
      if (run_.Iter_Mode == kRunRideRoll) at.Ride = outer, at.Roll = inner;
      break;
    }
    case kRunRates: {
      constexpr double rides[] = {0.0, -1.0, 0.0}, rolls[] = {0.0, 0.0, 1.0};
      at.Ride = rides[i], at.Roll = rolls[i];
      break;
    }
    case kRunPath: {
      tPathItem item;
      if (run_.Path->GetPathItem(static_cast<int>(i), item)) at.Ride = item.Ride, at.Roll = item.Roll, at.Steer = item.Steer;
      break;
    }
    case kRunMap: {
      tMapTravel travel;
      if (!run_.Map->GetSuspensionTravel(static_cast<int>(i), travel)) break;
      const tMapRunSettings s = run_.Map->Settings();
      enum { kLF, kRF, kLR, kRR };
      const bool front = s.SuspensionEnd == 0;
      const double a = front ? s.Multiple[kRF] * (travel.RF - s.Adjust[kRF]) : s.Multiple[kRR] * (travel.RR - s.Adjust[kRR]);
      const double b = front ? s.Multiple[kLF] * (travel.LF - s.Adjust[kLF]) : s.Multiple[kLR] * (travel.LR - s.Adjust[kLR]);
      at.Ride = g.C11 * a + g.C12 * b;
      at.Roll = g.C21 * a + g.C22 * b;
      at.Steer = s.UseSteering ? (travel.Steering - s.SteeringAdjust) * s.SteeringMultiple : 0.0;
      break;
    }
    default: break;
  }
}

// Every position of the sweep, in the run's order, from where the record stands.
std::vector<tRunPosition> tRun::Positions() const {
  std::vector<tRunPosition> positions;
  positions.reserve(static_cast<std::size_t>(count_));
  tRunPosition at{g_.Current_Ride, g_.Current_Roll, g_.Steer_Posit, g_.Steer_Angle, 1.0};
  for (std::int64_t k = 1; k <= count_; ++k) {
    SetPosition(k, at);
    positions.push_back(at);
  }
  return positions;
}

void tRun::IterateTireDeflection() {
  auto& g = g_;
  const auto iterate = [](double& deflection, double& previous, double stiffness, double load) {
    previous = deflection;
    deflection = std::fabs(stiffness) > kUsableStiffness ? (deflection - load / stiffness) * 0.5 : 0.0;
  };
  iterate(g.Tire_Deflection_1, g.Previous_Deflection_1, g.Tire_Stiffness_Right, g.Measured.TireLoad[0]);
  iterate(g.Tire_Deflection_2, g.Previous_Deflection_2, g.Tire_Stiffness_Left, g.Measured.TireLoad[1]);
}

// The secant on the Watt's-link adjustment towards a zero length error; true to go on.
bool tRun::WattsSecantStep() {
  auto& g = g_;
  const int n = g.tSolverExternal.IterationCount;
  double next = g.WattsAdjust;
  if (n >= 2) {
    const double slope = (g.WattsLengthError - previousError_) / (g.WattsAdjust - previousAdjust_);
    // A settled secant has no slope left: it stays where it is.
    if (std::isfinite(slope) && slope != 0.0) next = g.WattsAdjust - g.WattsLengthError / slope;
  }
  if (n >= 1) {
    previousAdjust_ = g.WattsAdjust;
    previousError_ = g.WattsLengthError;
    g.WattsAdjust = n <= 1 ? kFirstWattsAdjust : next;
  }
  if (n < kFewestExternalSteps) return true;
  if (std::fabs(g.WattsAdjust - previousAdjust_) < kDeflectionSettled) return false;
  return n <= kMostExternalSteps;
}

void tRun::MeasureExternalResults() {
  auto& g = g_;
  const tPositionMeasures& m = g.Measured;
  g.Result1 = g.Result2 = g.Result3 = 0.0;
  switch (run_.Solve_Case) {
    case kSolveSpring: g.Result1 = m.SpringLength[0], g.Result2 = m.SpringLength[1]; break;
    case kSolveShock:
    case kSolveShockAndSteer:
      if (g.MemberUse.Shock) g.Result1 = m.ShockLength[0], g.Result2 = m.ShockLength[1];
      if (run_.Solve_Case == kSolveShockAndSteer) g.Result3 = GetToeSteer(g.tSuspenRight);
      break;
    case kSolveDataPot:
      if (g.Want_Data_Pot) g.Result1 = m.PotenLength[0], g.Result2 = m.PotenLength[1];
      break;
    case kSolveClearance: g.Result1 = m.Clearance[0][0], g.Result2 = m.Clearance[1][0]; break;
    case kSolveLoads: g.Result1 = m.TireLoad[0], g.Result2 = m.TireLoad[1]; break;
    case kSolveRideRollTire:
    case kSolveRideRollWatts:
      g.Result1 = g.Current_Roll, g.Result2 = g.Current_Ride, g.Result3 = g.Steer_Posit;
      break;
    case kSolveVehicleDynamics:
      g.Result1 = m.VehicleDynamics[0] - m.VehicleDynamics[2];
      g.Result2 = m.VehicleDynamics[1] - m.VehicleDynamics[3];
      break;
    case kSolveClearanceLeft:
    case kSolveClearanceRight:
      g.Result1 = m.Clearance[0][0], g.Result2 = m.Clearance[1][0];
      g.Result3 = run_.Solve_Case == kSolveClearanceLeft ? m.Clearance[1][1] : m.Clearance[0][1];
      break;
    case kSolveTravelAndSteer:
      g.Result1 = m.WheelTravel[0], g.Result2 = m.WheelTravel[1];
      g.Result3 = GetToeSteer(g.tSuspenRight);
      break;
    default:
      platform::ShowMessage("O_RIVUZE  ComputeGeometry  Solve_Case=" + std::to_string(run_.Solve_Case) +
                            "  UNDEFINED");
      break;
  }
}

// The external solve after one solved position; true when it has ended.
bool tRun::CompleteExternal() {
  auto& g = g_;
  tDifferenceMatrix& solver = g.tSolverExternal;
  const int solveCase = run_.Solve_Case;
  if (problem_) {
    // A trial whose position does not close measures nothing: the goals cannot be
    // reached through it, and going on would only drive the trials further astray.
    problemPending_ = true;
    g.tListProblem.push_back("tSolverExternal stopped: the position of its trial could not be solved.");
    if (run_.StoreResults && g.HaveSolverExternal && g.tResults &&
        g.tResults->GetNumberPoints() < g.tResults->GetPointCapacity() - 1)
      g.tResults->StoreNextVector(g.Results_Vector);
    solver.Reset();
    return true;
  }
  if (solveCase <= kSolveRideRollTire && g.Tire_Deflection_Option) IterateTireDeflection();
  MeasureExternalResults();
  bool goOn = false;
  if (solveCase == kSolveRideRollTire) {
    const int n = solver.IterationCount;
    const bool settled = std::fabs(g.Tire_Deflection_1 - g.Previous_Deflection_1) < kDeflectionSettled &&
                         std::fabs(g.Tire_Deflection_2 - g.Previous_Deflection_2) < kDeflectionSettled;
    goOn = n < kFewestExternalSteps || (!settled && n <= kMostExternalSteps);
  }
  if (solveCase == kSolveRideRollWatts) goOn = WattsSecantStep();
  if (solveCase == kSolveSpring)
    ShowDebug(platform::Lines({"O_RIVUZE  pointFF  after Solution Values are " + RealToText15(g.Current_Ride) + "  " +
                                   RealToText15(g.Current_Roll),
                               "Results are  " + FormatRealWithExponent(12, 6, g.Result1 - g.Solve1) +
                                   FormatRealWithExponent(12, 6, g.Result2 - g.Solve2) + "  Problem=tSolverExternal",
                               "RightDisp=" + GeneralRealText(g.Measured.SpringLength[0], 15) +
                                   "  LeftDisp=" + GeneralRealText(g.Measured.SpringLength[1], 15)}));
  if (solveCase == kSolveShock)
    ShowDebug("O_RIVUZE after Solution Results are  " + FormatRealWithExponent(12, 5, g.Result1 - g.Solve1) +
              FormatRealWithExponent(12, 5, g.Result2 - g.Solve2) + "  Problem=");
  ShowDebug("O_RivUze  SolveGeometry  Result1=" + Text10(g.Result1) + "  Result2=" + Text10(g.Result2));

  if (HasThirdVariable(solveCase)) {
    SetExternalResults3(solver.Results, g.Result1, g.Result2, g.Result3);
  } else {
    SetExternalResults2(solver.Results, g.Result1, g.Result2);
  }
  const bool done = solver.Completion() && !goOn;
  if (done && run_.StoreResults && g.HaveSolverExternal && g.tResults &&
      g.tResults->GetNumberPoints() < g.tResults->GetPointCapacity() - 1)
    g.tResults->StoreNextVector(g.Results_Vector);
  if (solver.Failed()) {
    problemPending_ = true;
    g.tListProblem.push_back(solver.ResultMessage());
  } else {
    g.tListProblem.push_back("tSolverExternal success Accuracy is " +
                             FormatRealWithExponent(12, 7, solver.MaximumError()));
  }
  if (done) solver.Reset();
  return done;
}

void tRun::ReportTireDeflection() const {
  const auto& g = g_;
  if (!g.Tire_Deflection_Option) return;
  const double left = g.Tire_Deflection_2 - g.Previous_Deflection_2;
  const double right = g.Tire_Deflection_1 - g.Previous_Deflection_1;
  const double largest = std::fabs(left) + std::fabs(right);
  if (!(largest > kReportedDeflection)) return;
  platform::ShowMessage(platform::Lines(
      {"O_RivUze  TireDeflection FINAL results", "MaxDeflection" + Text10(largest),
       "Current  " + Text10(g.Tire_Deflection_2) + " " + Text10(g.Tire_Deflection_1),
       "Previous " + Text10(g.Previous_Deflection_2) + " " + Text10(g.Previous_Deflection_1),
       "Differen " + RealToText15(left) + RealToText15(right)}));
}

void tRun::SummariseExternal() {
  auto& g = g_;
  tDifferenceMatrix& solver = g.tSolverExternal;
  g.tListExternal.push_back("O_RIVUZE  about to show External Matrix");
  solver.ListDerivativeMatrix(true);
  solver.ListInverseMatrix(true);
  g.HaveRideAndRoll = solver.GetMatrix2x2(g.C11, g.C12, g.C21, g.C22);
  solver.CopyListing(g.tListExternal);
}

// The message of a failed position, one per position while the user wants them: in a
// run with more to come it asks whether to stop, and after "go on" the rest are only
// listed (each in its own problem list, the solver's problem flag set). True to go on.
bool tRun::ReportFailedPosition(const std::string& sentence, const tStringList& list, bool moreToCome) {
  problemPending_ = false;
  if (!problemBoxes_) {
    SolverState.ProblemFlag = true;
    return true;
  }
  if (!moreToCome) {
    ShowProblemList(sentence, list);
    return true;
  }
  if (AskToStopAfterProblems(sentence, list)) {
    stopped_ = true;
    return false;
  }
  problemBoxes_ = false;
  return true;
}

// The same for the position the record has just solved.
void tRun::ReportFailedPosition(bool moreToCome) {
  std::string sentence = g_.Model ? FailureSentence(g_.Model->Failure) : std::string();
  if (sentence.empty() && External())
    sentence = "The solve for " + g_.ExternalSolutionName + " did not reach its goals.";
  ReportFailedPosition(sentence, g_.tListProblem, moreToCome);
}

// The positions of a sweep, solved by the sweep engine; their vectors are stored once
// the run has come to its end (up to where it was stopped). A run that was cancelled, or
// that could not be solved, leaves the results of the run before.
void tRun::SolveSweep(platform::ProgressSink* progress) {
  auto& g = g_;
  tSweepJob job;
  job.Positions = Positions();
  job.ScalesParts = run_.Iter_Mode == kRunFactor;
  job.SavedRight = savedRight_, job.SavedLeft = savedLeft_;
  job.Final = run_.Final;
  job.Progress = progress;
  // The debugging message before each position needs the positions in turn, here.
  if (ProgramOptions.DebugMode)
    job.BeforeEach = [this](const TSuspensionGeometryRecord& at) {
      ShowDebug(platform::Lines({"O_RivUze  ComputeGeometry  pointDDD Solve_Case=" + std::to_string(run_.Solve_Case),
                                 "Solve1=" + Text10(at.Solve1) + "  Solve2=" + Text10(at.Solve2),
                                 "Ride_Height=" + Text10(at.Current_Ride) + "  Roll_Angle=" + Text10(at.Current_Roll)}));
    };
  const auto report = [this](std::int64_t, const tSweptProblem& problem, bool moreToCome) {
    return ReportFailedPosition(problem.Sentence, problem.List, moreToCome);
  };
  tSweepOutcome outcome;
  if (!SolvePositions(job, report, outcome) || !g.tResults) return;
  g.tResults->ClearData();
  if (!run_.StoreResults) return;
  const std::size_t stride = static_cast<std::size_t>(kResultsVectorLast) + 1;
  for (std::int64_t p = 0; p < outcome.Kept; ++p) {
    if (g.tResults->GetNumberPoints() >= g.tResults->GetPointCapacity() - 1) break;
    g.tResults->StoreNextVector(
        std::span<const double>(outcome.Results).subspan(static_cast<std::size_t>(p) * stride, stride));
  }
}

// The engine's run of the job; false when it was cancelled or could not be solved (said
// once).
bool tRun::SolvePositions(tSweepJob& job, const tFailedPositionReport& report, tSweepOutcome& outcome) {
  try {
    outcome = RunSweep(g_, job, firstTime_, report);
  } catch (const std::exception& thrown) {
    platform::ShowMessage(platform::Lines({"O_RivUze  ComputeGeometry  The run stopped: " + std::string(thrown.what()),
                                           "Nothing of it was stored; the results of the run before are kept."}));
    return false;
  }
  return outcome.End != tSweepOutcome::tEnd::Cancelled && outcome.End != tSweepOutcome::tEnd::Failed;
}

std::vector<double> tRun::SweepGiven(const std::vector<tRunPosition>& positions) {
  tSolverAnswers answers;
  const tKeepSolverAnswers keepAnswers(answers);
  PrepareWhenAsked();
  ClearRunListings();
  tSweepJob job;
  job.Positions = positions;
  job.Final = run_.Final;
  tSweepOutcome outcome;
  const bool solved = SolvePositions(job, [](std::int64_t, const tSweptProblem&, bool) { return true; }, outcome);
  NoteSolutionForReports(g_);
  return solved ? std::move(outcome.Results) : std::vector<double>{};
}

// One position, or the trials of an external solve until it ends.
void tRun::SolveOnePosition() {
  auto& g = g_;
  for (bool done = false; !done;) {
    if (External()) {
      tDifferenceMatrix& solver = g.tSolverExternal;
      solver.Process();
      g.Current_Ride = solver.Values[0];
      g.Current_Roll = solver.Values[1];
      if (run_.Solve_Case == kSolveShockAndSteer || run_.Solve_Case == kSolveTravelAndSteer)
        g.Steer_Posit = solver.Values[2];
      if (Pitched()) g.Current_Pitch = solver.Values[2];
      if (ProgramOptions.DebugMode && (Pitched() || run_.Solve_Case <= kFirstSetupSolveCase))
        ShowDebug(platform::Lines(
            {std::string(Pitched() ? "O_RivUze  ComputeGeometry  pointAA3  Solve_Case is "
                                   : "O_RivUze  ComputeGeometry  pointAA2  Solve_Case is ") +
                 std::to_string(run_.Solve_Case),
             "next iteration 0  Max_Iter is " + std::to_string(count_),
             "Ride_Height=" + Text10(g.Current_Ride) + "   Roll_Angle=" + Text10(g.Current_Roll) +
                 (Pitched() ? platform::kLineBreak + std::string("Pitch_Angle") + Text10(g.Current_Pitch)
                            : std::string())}));
    }
    if (ProgramOptions.DebugMode)
      ShowDebug(platform::Lines({"O_RivUze  ComputeGeometry  pointDDD Solve_Case=" + std::to_string(run_.Solve_Case),
                                 "Solve1=" + Text10(g.Solve1) + "  Solve2=" + Text10(g.Solve2),
                                 "Ride_Height=" + Text10(g.Current_Ride) + "  Roll_Angle=" + Text10(g.Current_Roll)}));
    SolveGeometry(g, firstTime_, problem_, {true, run_.StoreResults, run_.Final, run_.Solve_Case});
    // The trials of an external solve are one position: its list is shown once, at its end.
    if (problem_ && External()) problemPending_ = true;
    if (problem_ && !External()) ReportFailedPosition(false);
    const bool externalDone = External() && CompleteExternal();
    if (!External() || externalDone) {
      if (problemPending_) ReportFailedPosition(false);
      if (run_.SingleCompute && run_.Draw3dWhenDone && run_.PaintBox.Canvas)
        if (const auto& show = SolidModelHooks().Show3dGeometry)
          show(g, {true, true, 1, true, run_.PaintBox.Width, run_.PaintBox.Height, run_.PaintBox.Canvas});
      done = true;
      if (External()) g.tSolverExternal.Goals[0] = g.Solve2, g.tSolverExternal.Goals[1] = g.Solve1;
    }
  }
}

void tRun::Execute() {
  auto& g = g_;
  Trace("O_RIVUZE  ComputeGeometry  Start");
  if (Sweeping() && External()) {
    platform::ShowMessage("O_RivUze  ComputeGeometry has Iter_Mode=" + std::to_string(run_.Iter_Mode) +
                          " with Solve_Case=" + std::to_string(run_.Solve_Case) + " NYI");
    return;
  }
  if (Sweeping()) {
    count_ = MakePlan();
    if (RefusedAsTooLarge()) return;
  }
  // Each question of the goal solvers is asked once in the run.
  tSolverAnswers answers;
  const tKeepSolverAnswers keepAnswers(answers);
  PrepareWhenAsked();
  ClearRunListings();
  platform::ProgressSink* progress = run_.ProgressBar ? run_.ProgressBar : platform::InstalledProgressSink();
  if (Sweeping()) {
    SetFixedVariables();
    if (progress) progress->SetRange(0, static_cast<int>(count_));
  }
  Trace("O_RIVUZE  ComputeGeometry  Begin Solution");

  if (Sweeping()) {
    if (count_ > 0) {
      SolveSweep(progress);
    } else if (g.tResults) {
      g.tResults->ClearData();
    }
  } else {
    SolveOnePosition();
  }
  NoteSolutionForReports(g);

  ReportTireDeflection();
  if (Sweeping() && progress) progress->SetPosition(static_cast<int>(count_));
  if (run_.Iter_Mode == kRunFactor) g.PartPositionRight = savedRight_, g.PartPositionLeft = savedLeft_;
  if (External()) SummariseExternal();
}

}  // namespace

void ComputeGeometry(TSuspensionGeometryRecord& Geo, const tComputeRun& run) { tRun(Geo, run).Execute(); }

std::vector<double> SweepPositions(TSuspensionGeometryRecord& Geo, const std::vector<tRunPosition>& positions,
                                   bool motionRatio) {
  tComputeRun run;
  run.DoMotionRatio = motionRatio;
  run.Iter_Mode = kRunPath;  // a run of positions given one by one
  run.SingleCompute = false;
  return tRun(Geo, run).SweepGiven(positions);
}
