#include "suspension/run_driver.h"

#include <cmath>
#include <string>

#include "core/data_array.h"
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
#include "suspension/problem_list.h"
#include "suspension/run_positions.h"
#include "suspension/solve_position.h"
#include "suspension/solver_extensions.h"
#include "suspension/solver_setup.h"
#include "suspension/solver_state.h"
#include "suspension/strut_point_correction.h"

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

private:
  bool Sweeping() const { return run_.Iter_Mode >= 1; }
  bool External() const { return run_.Solve_Case >= 1; }
  void PrepareWhenAsked();
  void ClearRunListings();
  int PlanPositions();
  void SetPosition(int k);
  void SetSweptValue(double value, int k);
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
  int count_ = 0;  // N
  int inner_ = 0;  // M of a grid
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

// Sets the fixed variables of the run and returns its step count (-1 for a run that
// cannot be made).
int tRun::PlanPositions() {
  auto& g = g_;
  const int order = ProgramOptions.IterationOrder;
  const auto sweep = [&](const tRunRange& range, bool absolute) {
    range_ = range;
    plan_ = PlanSweep(range_, absolute, order);
    return plan_.Count;
  };
  const auto grid = [&](const tRunRange& outer, const tRunRange& inner) {
    range_ = outer, innerRange_ = inner;
    const int outerCount = GridCount(outer);
    inner_ = GridCount(inner);
    // A grid needs steps in both variables; two empty ranges make no grid.
    return outerCount > 0 && inner_ > 0 ? outerCount * inner_ : std::min(outerCount, inner_);
  };
  const tRunRange ride{g.Ride_Start, g.Ride_Finish, g.Ride_Delta};
  const tRunRange roll{g.Roll_Start, g.Roll_Finish, g.Roll_Delta};
  const tRunRange steer{g.Steer_Start, g.Steer_Finish, g.Steer_Delta};
  switch (run_.Iter_Mode) {
    case kRunRide:
      g.Ride_Delta = g.Ride_Finish > g.Ride_Start ? std::fabs(g.Ride_Delta) : -std::fabs(g.Ride_Delta);
      g.Current_Roll = g.Roll_Value, g.Steer_Posit = g.Steer_Value;
      return sweep({g.Ride_Start, g.Ride_Finish, g.Ride_Delta}, true);
    case kRunRoll:
      g.Current_Ride = g.Ride_Value, g.Steer_Posit = g.Steer_Value;
      return sweep(roll, false);
    case kRunSteer:
      g.Current_Ride = g.Ride_Value, g.Current_Roll = g.Roll_Value;
      return sweep(steer, false);
    case kRunFactor:
      g.Current_Ride = g.Ride_Value, g.Current_Roll = g.Roll_Value, g.Steer_Posit = g.Steer_Value;
      savedRight_ = g.PartPositionRight, savedLeft_ = g.PartPositionLeft;
      return sweep(ride, false);
    case kRunRollSteer: g.Current_Ride = g.Ride_Value; return grid(roll, steer);
    case kRunRideSteer: g.Current_Roll = g.Roll_Value; return grid(ride, steer);
    case kRunRideRoll: g.Steer_Posit = g.Steer_Value; return grid(ride, roll);
    case kRunRates: g.Steer_Posit = 0.0; return 3;
    case kRunPath:
      if (!run_.Path) {
        platform::ShowMessage("O_RivUze  You must open a Path file before doing Path analysis.");
        return -1;
      }
      g.Steer_Posit = 0.0;
      return run_.Path->GetNumberPath() + 1;
    case kRunMap:
      if (!run_.Map) {
        platform::ShowMessage("O_RivUze  You must open a Map file before doing Path analysis.");
        return -1;
      }
      if (!g.HaveRideAndRoll) {
        platform::ShowMessage("O_RivUze  ComputeGeometry  HaveRideAndRoll is false.");
        // Ride is the mean travel, roll 1.5 x the difference.
        g.C11 = 0.5, g.C12 = 0.5, g.C21 = 1.5, g.C22 = -1.5;
      }
      g.Steer_Posit = 0.0;
      return run_.Map->GetNumberPoints();
    default:
      platform::ShowMessage("O_RivUze  ComputeGeometry has Iter_Mode=" + std::to_string(run_.Iter_Mode) + " NYI");
      return -1;
  }
}

void tRun::SetSweptValue(double value, int k) {
  auto& g = g_;
  switch (run_.Iter_Mode) {
    case kRunRide: g.Current_Ride = value; break;
    case kRunRoll: g.Current_Roll = value; break;
    case kRunSteer:
      // A linear sweep in steering-wheel degrees turns the wheel through the box.
      if (ProgramOptions.SystemSteeringBox && (ProgramOptions.IterationOrder == kOrderLinear || range_.Start >= 0.0)) {
        g.Steer_Angle = range_.Start + (k - 1) * range_.Delta;
        g.Steer_Posit = g.Steer_Angle * g.Steering_Box_Sign * g.Steering_BoxRatio / 360.0;
      } else {
        g.Steer_Posit = value;
      }
      break;
    case kRunFactor:
      ScalePartPosition(savedRight_, g.PartPositionRight, value);
      ScalePartPosition(savedLeft_, g.PartPositionLeft, value);
      break;
    default: break;
  }
}

void tRun::SetPosition(int k) {
  auto& g = g_;
  const int i = k - 1;
  switch (run_.Iter_Mode) {
    case kRunRide:
    case kRunRoll:
    case kRunSteer:
    case kRunFactor: SetSweptValue(SweepValue(range_, plan_, k, ProgramOptions.IterationOrder), k); break;
    case kRunRollSteer:
    case kRunRideSteer:
    case kRunRideRoll: {
      const double outer = range_.Start + (i / inner_) * range_.Delta;
      const double inner = innerRange_.Start + (i % inner_) * innerRange_.Delta;
      if (run_.Iter_Mode == kRunRollSteer) g.Current_Roll = outer, g.Steer_Posit = inner;
      if (run_.Iter_Mode == kRunRideSteer) g.Current_Ride = outer, g.Steer_Posit = inner;
      if (run_.Iter_Mode == kRunRideRoll) g.Current_Ride = outer, g.Current_Roll = inner;
      break;
    }
    case kRunRates: {
      constexpr double rides[] = {0.0, -1.0, 0.0}, rolls[] = {0.0, 0.0, 1.0};
      g.Current_Ride = rides[i], g.Current_Roll = rolls[i];
      break;
    }
    case kRunPath: {
      tPathItem item;
      if (run_.Path->GetPathItem(i, item)) g.Current_Ride = item.Ride, g.Current_Roll = item.Roll, g.Steer_Posit = item.Steer;
      break;
    }
    case kRunMap: {
      tMapTravel travel;
      if (!run_.Map->GetSuspensionTravel(i, travel)) break;
      const tMapRunSettings s = run_.Map->Settings();
      enum { kLF, kRF, kLR, kRR };
      const bool front = s.SuspensionEnd == 0;
      const double a = front ? s.Multiple[kRF] * (travel.RF - s.Adjust[kRF]) : s.Multiple[kRR] * (travel.RR - s.Adjust[kRR]);
      const double b = front ? s.Multiple[kLF] * (travel.LF - s.Adjust[kLF]) : s.Multiple[kLR] * (travel.LR - s.Adjust[kLR]);
      g.Current_Ride = g.C11 * a + g.C12 * b;
      g.Current_Roll = g.C21 * a + g.C22 * b;
      g.Steer_Posit = s.UseSteering ? (travel.Steering - s.SteeringAdjust) * s.SteeringMultiple : 0.0;
      break;
    }
    default: break;
  }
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
    case 1: g.Result1 = m.SpringLength[0], g.Result2 = m.SpringLength[1]; break;
    case 2:
    case 6:
      if (g.MemberUse.Shock) g.Result1 = m.ShockLength[0], g.Result2 = m.ShockLength[1];
      if (run_.Solve_Case == 6) g.Result3 = GetToeSteer(g.tSuspenRight);
      break;
    case 3:
      if (g.Want_Data_Pot) g.Result1 = m.PotenLength[0], g.Result2 = m.PotenLength[1];
      break;
    case 4: g.Result1 = m.Clearance[0][0], g.Result2 = m.Clearance[1][0]; break;
    case 5: g.Result1 = m.TireLoad[0], g.Result2 = m.TireLoad[1]; break;
    case 7:
    case 8: g.Result1 = g.Current_Roll, g.Result2 = g.Current_Ride, g.Result3 = g.Steer_Posit; break;
    case 9:
      g.Result1 = m.VehicleDynamics[0] - m.VehicleDynamics[2];
      g.Result2 = m.VehicleDynamics[1] - m.VehicleDynamics[3];
      break;
    case 13:
    case 14:
      g.Result1 = m.Clearance[0][0], g.Result2 = m.Clearance[1][0];
      g.Result3 = run_.Solve_Case == 13 ? m.Clearance[1][1] : m.Clearance[0][1];
      break;
    case 16:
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
  if (solveCase <= 7 && g.Tire_Deflection_Option) IterateTireDeflection();
  MeasureExternalResults();
  bool goOn = false;
  if (solveCase == 7) {
    const int n = solver.IterationCount;
    const bool settled = std::fabs(g.Tire_Deflection_1 - g.Previous_Deflection_1) < kDeflectionSettled &&
                         std::fabs(g.Tire_Deflection_2 - g.Previous_Deflection_2) < kDeflectionSettled;
    goOn = n < kFewestExternalSteps || (!settled && n <= kMostExternalSteps);
  }
  if (solveCase == 8) goOn = WattsSecantStep();
  if (solveCase == 1)
    ShowDebug(platform::Lines({"O_RIVUZE  pointFF  after Solution Values are " + RealToText15(g.Current_Ride) + "  " +
                                   RealToText15(g.Current_Roll),
                               "Results are  " + FormatRealWithExponent(12, 6, g.Result1 - g.Solve1) +
                                   FormatRealWithExponent(12, 6, g.Result2 - g.Solve2) + "  Problem=tSolverExternal",
                               "RightDisp=" + GeneralRealText(g.Measured.SpringLength[0], 15) +
                                   "  LeftDisp=" + GeneralRealText(g.Measured.SpringLength[1], 15)}));
  if (solveCase == 2)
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
    problem_ = problemPending_ = true;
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

void tRun::Execute() {
  auto& g = g_;
  Trace("O_RIVUZE  ComputeGeometry  Start");
  if (Sweeping() && External()) {
    platform::ShowMessage("O_RivUze  ComputeGeometry has Iter_Mode=" + std::to_string(run_.Iter_Mode) +
                          " with Solve_Case=" + std::to_string(run_.Solve_Case) + " NYI");
    return;
  }
  PrepareWhenAsked();
  ClearRunListings();
  if (Sweeping()) {
    count_ = PlanPositions();
    if (run_.ProgressBar) run_.ProgressBar->SetRange(0, count_);
    if (g.tResults) g.tResults->ClearData();
  }
  Trace("O_RIVUZE  ComputeGeometry  Begin Solution");

  int k = 0;
  bool done = !Sweeping() ? false : count_ <= 0;
  while (!done) {
    if (External()) {
      tDifferenceMatrix& solver = g.tSolverExternal;
      solver.Process();
      g.Current_Ride = solver.Values[0];
      g.Current_Roll = solver.Values[1];
      if (run_.Solve_Case == 6 || run_.Solve_Case == 16) g.Steer_Posit = solver.Values[2];
      if (run_.Solve_Case == 13 || run_.Solve_Case == 14) g.Current_Pitch = solver.Values[2];
      const bool pitched = run_.Solve_Case == 13 || run_.Solve_Case == 14;
      if (ProgramOptions.DebugMode && (pitched || run_.Solve_Case <= 10))
        ShowDebug(platform::Lines(
            {std::string(pitched ? "O_RivUze  ComputeGeometry  pointAA3  Solve_Case is "
                                 : "O_RivUze  ComputeGeometry  pointAA2  Solve_Case is ") +
                 std::to_string(run_.Solve_Case),
             "next iteration " + std::to_string(k) + "  Max_Iter is " + std::to_string(count_),
             "Ride_Height=" + Text10(g.Current_Ride) + "   Roll_Angle=" + Text10(g.Current_Roll) +
                 (pitched ? platform::kLineBreak + std::string("Pitch_Angle") + Text10(g.Current_Pitch)
                          : std::string())}));
    }
    if (Sweeping()) {
      if (k >= count_) break;
      ++k;
      SetPosition(k);
      if (run_.ProgressBar) run_.ProgressBar->SetPosition(k - 1);
    }
    if (ProgramOptions.DebugMode)
      ShowDebug(platform::Lines({"O_RivUze  ComputeGeometry  pointDDD Solve_Case=" + std::to_string(run_.Solve_Case),
                                 "Solve1=" + Text10(g.Solve1) + "  Solve2=" + Text10(g.Solve2),
                                 "Ride_Height=" + Text10(g.Current_Ride) + "  Roll_Angle=" + Text10(g.Current_Roll)}));
    // Only the last position of a run is listed: its listings are the ones the run leaves.
    const bool listing = !Sweeping() || k == count_;
    SolveGeometry(g, firstTime_, problem_, {listing, run_.StoreResults, run_.Final, run_.Solve_Case});
    if (problem_) {
      ShowProblemList(g.tListProblem);
      problemPending_ = false;
    }
    const bool externalDone = External() && CompleteExternal();
    if (!Sweeping() && (!External() || externalDone)) {
      if (problem_ && problemPending_) ShowProblemList(g.tListProblem);
      if (run_.SingleCompute && run_.Draw3dWhenDone && run_.PaintBox.Canvas)
        if (const auto& show = SolidModelHooks().Show3dGeometry)
          show(g, {true, true, 1, true, run_.PaintBox.Width, run_.PaintBox.Height, run_.PaintBox.Canvas});
      done = true;
      if (External()) g.tSolverExternal.Goals[0] = g.Solve2, g.tSolverExternal.Goals[1] = g.Solve1;
    }
  }

  ReportTireDeflection();
  if (Sweeping() && run_.ProgressBar) run_.ProgressBar->SetPosition(count_);
  if (run_.Iter_Mode == kRunFactor) g.PartPositionRight = savedRight_, g.PartPositionLeft = savedLeft_;
  if (External()) SummariseExternal();
}

}  // namespace

void ComputeGeometry(TSuspensionGeometryRecord& Geo, const tComputeRun& run) { tRun(Geo, run).Execute(); }
