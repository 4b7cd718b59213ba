#include "suspension/solve_position.h"

#include <cmath>
#include <string>

#include "body/part_procedures.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "suspension/corner_model.h"
#include "suspension/corner_solution.h"
#include "suspension/current_points.h"
#include "suspension/position_completion.h"
#include "suspension/position_results.h"
#include "suspension/problem_list.h"
#include "suspension/run_driver.h"
#include "suspension/solver_extensions.h"
#include "suspension/solver_state.h"

namespace {

constexpr double kLinearStep = 0.1, kAngularStep = 0.5;
constexpr int kWattsRepetitions = 6;
constexpr int kRightSide = 1, kLeftSide = 2;

// The shifts of local points 0 to 4 that a part-position record gives.
PartShiftTable Shifts(const tPartPosition& position) {
  PartShiftTable table;
  for (std::size_t i = 0; i < table.Shift.size(); ++i) {
    const std::size_t k = kPartPositionShifts + 3 * i;
    table.Shift[i] = {position.Values[k], position.Values[k + 1], position.Values[k + 2]};
  }
  return table;
}

// Every solution of the call starts from the design position.
void StartSolvers(TSuspensionGeometryRecord& g) {
  if (g.RearAxle_Type) {
    const int last = (g.WattsPivot_Type || g.TwistAxle_Type || g.TorqueArm_Type ? 6 : 5) + 2;
    SolverState.SystemRearaxleNsolve = last;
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

// A pitman arm turns about its axis (rack points 2 and 3, carried with the chassis) by
// the steering input, and its two tie-rod ends become the rack parts' points 0. Without
// its jig (the preparation said why) the tie-rod ends ride with the chassis unturned:
// false.
bool TurnPitmanArm(TSuspensionGeometryRecord& g, tKinematicModel& model, const tPartPlacement& body) {
  const PartShiftTable shifts = Shifts(g.PartPositionRight);
  model.pSteeringRackR->MovePart(body, kRightSide, shifts);
  model.pSteeringRackL->MovePart(body, kRightSide, shifts);
  if (!g.Have_PitmanArm) return false;
  TurnPitmanArmJig(g, *model.pSteeringRackR, *model.pSteeringRackL);
  return true;
}

// The chassis at the pass's ride, rolled and pitched, and the steering input on it;
// false when the input could not be applied.
bool PlaceChassisAndSteering(TSuspensionGeometryRecord& g, tKinematicModel& model, double ride) {
  const tPartPlacement body{0.0, 0.0, ride, 0.0, -g.Current_Pitch, -g.Current_Roll};
  model.pChassisR->MovePart(body, kRightSide, Shifts(g.PartPositionRight));
  model.pChassisL->MovePart(body, kLeftSide, Shifts(g.PartPositionLeft));
  bool steered = true;
  if (g.PitmanArm_Type) {
    steered = TurnPitmanArm(g, model, body);
  } else {
    // The rack slides along the line through its inner end and the point outboard of it.
    const int inner = g.SolidAxle_Steer ? 15 : 4;
    PlacePointAlongLine(*model.pChassisR, inner, 5, *model.pSteeringRackR, g.Steer_Posit);
    PlacePointAlongLine(*model.pChassisL, inner, 5, *model.pSteeringRackL, -g.Steer_Posit);
  }
  JoinPartsAtMidpoint(*model.pSteeringRackR, *model.pSteeringRackL);
  // Parts that ride with the chassis (without its pitch) start where it puts them.
  const tPartPlacement riding{0.0, 0.0, ride, 0.0, 0.0, -g.Current_Roll};
  const bool dragLink = HasDragLinkSolver(g);
  for (t3Dpart* part : {model.pRearaxleR.get(), model.pRearaxleL.get(), model.pSteerL.get(), model.pSteerR.get(),
                        dragLink ? model.pDraglink.get() : nullptr})
    if (part) part->MovePart(riding);
  return steered || g.Steer_Posit == 0.0;
}

void SetCornerError(TSuspensionGeometryRecord& g, bool right) {
  const tDifferenceMatrix& solver = right ? g.tSolverRight : g.tSolverLeft;
  (right ? g.ErrorCodeRight : g.ErrorCodeLeft) = 1;
  (right ? g.ErrorMessageRight : g.ErrorMessageLeft) = solver.ResultMessage();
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

void SolveGeometry(TSuspensionGeometryRecord& Geo, bool& FirstTime, bool& Problem, const tSolveRequest& request) {
  auto& g = Geo;
  Problem = false;
  tProblemLog log;
  log.Start(g.tListProblem, request.Listing);
  // What the routines of the position show goes to its problem list: the run decides
  // what the user sees.
  tPositionDiagnostics diagnostics(log);
  if (!g.Model) {
    log.AddProblem("O_RivUze  SolveGeometry  the model is not prepared");
    Problem = true;
    return;
  }
  tKinematicModel& model = *g.Model;
  g.tListProcess.clear();
  g.tListResults.clear();
  if (model.pValues) model.pValues->ClearValues();
  ResetCurrentPoints(g);
  SolverState.SystemAlignRearaxle = true;

  tCompletion completion{request.Listing, request.StoreResults, request.Solve_Case};
  if (model.NotANumberPoint >= 0 || !PositionIsNumber(g)) {
    log.AddProblem(model.NotANumberPoint >= 0 ? "O_RivUze  SolveGeometry  design point " +
                                                    std::to_string(model.NotANumberPoint) + " is not a number"
                                              : std::string("O_RivUze  SolveGeometry  the position is not a number"));
    Problem = true;
    completion.Unsolved = true;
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
      }
      // The corners hang on the drag link: one that did not close leaves them open too.
      if (HasDragLinkSolver(g) && SolveDragLink(g, model, log))
        Problem = completion.RightOpen = completion.LeftOpen = true;
      if (g.RearAxle_Type) {
        if (SolveRearAxle(g, model, {ride, bigLoop, pass}, request.Listing, log))
          Problem = completion.RightOpen = completion.LeftOpen = true;
      } else {
        for (const tSide side : {tSide::Right, tSide::Left}) {
          const bool right = side == tSide::Right;
          if (!SolveCorner(g, model, side, ride, request.Listing, rangeShown[right ? 0 : 1], log)) continue;
          Problem = true;
          (right ? completion.RightOpen : completion.LeftOpen) = true;
          SetCornerError(g, right);
        }
      }
      if (Problem && request.Solve_Case >= kFirstSetupSolveCase) ShowUprightZeroPoint(model);
      if (PlaceDependentParts(g, model, log)) Problem = true;
      DerivePositionResults(g, model, {finalPass, request.Listing, bigLoop});
    }
  }
  CompletePosition(g, model, completion, Problem, log);
  log.Finish();
}
