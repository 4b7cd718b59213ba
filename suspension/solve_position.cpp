#include "suspension/solve_position.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "body/part_procedures.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "core/vector_state.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/corner_model.h"
#include "suspension/corner_solution.h"
#include "suspension/current_points.h"
#include "suspension/pass_placement.h"
#include "suspension/position_failure.h"
#include "suspension/position_completion.h"
#include "suspension/position_results.h"
#include "suspension/problem_list.h"
#include "suspension/run_driver.h"
#include "suspension/solver_extensions.h"
#include "suspension/solver_outcome.h"
#include "suspension/solver_state.h"

namespace {

constexpr double kLinearStep = 0.1, kAngularStep = 0.5;
constexpr int kWattsRepetitions = 6;

// Every solution of the call starts from the design position.
void StartSolvers(TSuspensionGeometryRecord& g) {
  if (g.RearAxle_Type) {
    const int last = RearAxleLastUnknown(g);
    for (int i = 0; i <= last; ++i) g.tSolverRearaxle.Values[i] = 0.0, g.tSolverRearaxle.StepSizes[i] = kLinearStep;
    return;
  }
  const bool dragLink = HasDragLinkSolver(g);
  for (tDifferenceMatrix* solver : {&g.tSolverRight, &g.tSolverLeft, dragLink ? &g.tSolverDraglink : nullptr}) {
    if (!solver) continue;
    for (int i = 0; i < solver->NumberOfVariables(); ++i) {
      solver->Values[i] = 0.0;
      solver->StepSizes[i] = i < 3 ? kLinearStep : kAngularStep;
    }
  }
}

void SetGoals(TSuspensionGeometryRecord& g, tKinematicModel& model) {
  if (g.RearAxle_Type) {
    SetRearAxleGoals(g, model);
    return;
  }
  if (HasDragLinkSolver(g)) SetDragLinkGoals(g, model);
  SetCornerGoals(g, model);
}

// A corner that did not close: its code, and the line the picture shows for it.
void SetCornerError(TSuspensionGeometryRecord& g, const tPositionFailure& failure, bool right) {
  (right ? g.ErrorCodeRight : g.ErrorCodeLeft) = 1;
  (right ? g.ErrorMessageRight : g.ErrorMessageLeft) = CornerFailureLine(failure, right ? 0 : 1);
}

void ShowUprightZeroPoint(const tKinematicModel& model) {
  platform::ShowMessage(platform::Lines({"O_RIVUZE pointA finished iterative solution with Problem=",
                                         "Show Zero point to debug SETUP solution: not relevant to others"}));
  t3Dpoint p;
  if (model.pUprightR) model.pUprightR->GetPointLocation3(0, p);
  platform::ShowMessage("O_RIVUZE  pUprightR 0_point " + GeneralRealText(p.X, 15) + "  " + GeneralRealText(p.Y, 15) +
                        "  " + GeneralRealText(p.Z, 15));
}

bool PositionIsNumber(const TSuspensionGeometryRecord& g) {
  return std::isfinite(g.Current_Ride) && std::isfinite(g.Current_Roll) && std::isfinite(g.Current_Pitch) &&
         std::isfinite(g.Steer_Posit);
}

}  // namespace

int RearAxleLastUnknown(const TSuspensionGeometryRecord& g) {
  // The axle's place and turn, its twist or the Watt's link, and the two angles that
  // align its halves.
  return (g.WattsPivot_Type || g.TwistAxle_Type || g.TorqueArm_Type ? 6 : 5) + 2;
}

void MeasureGoals(TSuspensionGeometryRecord& Geo) {
  if (!Geo.Model) return;
  StartSolvers(Geo);
  SetGoals(Geo, *Geo.Model);
}

void NoteSolutionForReports(const TSuspensionGeometryRecord& g) {
  SolverState.SystemAlignRearaxle = true;
  if (g.RearAxle_Type) SolverState.SystemRearaxleNsolve = RearAxleLastUnknown(g);
}

void SolveGeometry(TSuspensionGeometryRecord& Geo, bool& FirstTime, bool& Problem, const tSolveRequest& request) {
  // A run in the window meets the window's events between its positions.
  ClearWideVectorState();
  auto& g = Geo;
  Problem = false;
  if (g.Model) g.Model->Failure.Clear();
  tProblemLog log;
  // A trial of an external solve may show its list though it met no problem.
  log.Start(g.tListProblem, request.Listing, request.Solve_Case >= kSolveSpring);
  // What the routines of the position show goes to its problem list: the run decides
  // what the user sees.
  tPositionDiagnostics diagnostics(log);
  if (!g.Model) {
    log.AddProblem("O_RivUze  SolveGeometry  the model is not prepared");
    Problem = true;
    return;
  }
  tKinematicModel& model = *g.Model;
  // Every result is the position's own: one its routines do not compute here is no value,
  // never what the position before left in its slot.
  std::fill(g.Results_Vector.begin(), g.Results_Vector.end(), kNoValue);
  g.tListProcess.clear();
  g.tListResults.clear();
  if (model.pValues) model.pValues->ClearValues();
  ResetCurrentPoints(g);

  tCompletion completion{request.Listing, request.StoreResults, request.Solve_Case};
  if (model.NotANumberPoint >= 0 || !PositionIsNumber(g)) {
    log.AddProblem(model.NotANumberPoint >= 0 ? "O_RivUze  SolveGeometry  design point " +
                                                    std::to_string(model.NotANumberPoint) + " is not a number"
                                              : std::string("O_RivUze  SolveGeometry  the position is not a number"));
    Problem = true;
    completion.Unsolved = true;
    model.Failure.Other = model.NotANumberPoint >= 0 ? "A design point is not a number: no position can be solved"
                                                     : "The position is not a number";
    CompletePosition(g, model, completion, Problem, log);
    log.Finish();
    return;
  }
  StartSolvers(g);
  if (FirstTime) {
    FirstTime = false;
    SetGoals(g, model);
  }
  g.ErrorCodeRight = g.ErrorCodeLeft = 0;
  g.ErrorMessageRight.clear();
  g.ErrorMessageLeft.clear();

  // A trial thrown out of range is shown once a position for each corner.
  bool rangeShown[2] = {false, false};
  tPositionFailure& failure = model.Failure;
  // Where the position is, said with what failed there.
  const auto failed = [&](const char* other) {
    if (other) failure.Other = other;
    if (failure.Where.empty()) failure.Where = PositionWhere(g);
  };
  const double step = DisplayOptions.DerivativeStep;
  for (int pass = g.DoDerivativePass ? 1 : 2; pass <= 2; ++pass) {
    const bool finalPass = pass == 2;
    const int repetitions = finalPass && ProgramOptions.WattsCalculationSwitch ? kWattsRepetitions : 1;
    for (int bigLoop = 1; bigLoop <= repetitions; ++bigLoop) {
      const double ride = finalPass ? g.Current_Ride : g.Current_Ride - step;
      SetDerivativeStep(g.tSuspenRight, !finalPass, -step);
      SetDerivativeStep(g.tSuspenLeft, !finalPass, -step);
      log.AddPass(ride, g.Current_Roll, g.Current_Pitch);
      if (!PlaceChassisAndSteering(g, model, ride) && finalPass && bigLoop == 1) {
        log.AddProblem("O_RivUze  SolveGeometry  Have_PitmanArm is false: the steering input is not applied");
        Problem = true;
        failed("The pitman arm has no jig: the steering input is not applied");
      }
      // The corners hang on the drag link: one that did not close leaves them open too.
      bool dragLinkOpen = false;
      if (HasDragLinkSolver(g) && SolveDragLink(g, model, log)) {
        Problem = completion.RightOpen = completion.LeftOpen = dragLinkOpen = true;
        failed("The drag link cannot reach");
      }
      if (g.RearAxle_Type) {
        if (SolveRearAxle(g, model, {ride, bigLoop, pass}, request.Listing, log)) {
          Problem = completion.RightOpen = completion.LeftOpen = true;
          const tDifferenceMatrix& axle = g.tSolverRearaxle;
          failed(axle.Failed() || !SolutionIsNumber(axle) ? "The rear axle cannot reach"
                                                          : "The rear axle could not be placed as its points describe it");
        }
      } else if (!dragLinkOpen) {
        for (const tSide side : {tSide::Right, tSide::Left}) {
          const bool right = side == tSide::Right;
          bool& open = right ? completion.RightOpen : completion.LeftOpen;
          // A corner that did not close in the base pass has no rates to give: it stays open.
          if (open) continue;
          const char* member = nullptr;
          if (!SolveCorner(g, model, side, ride, request.Listing, rangeShown[right ? 0 : 1], log, member)) continue;
          Problem = open = true;
          failure.CornerMember[right ? 0 : 1] = member;
          failed(nullptr);
          SetCornerError(g, failure, right);
        }
      }
      if (Problem && request.Solve_Case >= kFirstSetupSolveCase) ShowUprightZeroPoint(model);
      if (PlaceDependentParts(g, model, log)) {
        Problem = true;
        if (!failure.Failed()) failed("A member could not be placed");
      }
      DerivePositionResults(g, model, {finalPass, request.Listing, bigLoop});
    }
  }
  CompletePosition(g, model, completion, Problem, log);
  if (Problem && !failure.Failed()) failed("A part did not keep its shape");
  log.Finish();
}
