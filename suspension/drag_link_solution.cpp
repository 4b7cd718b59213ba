/*
 * Finds the position of the drag link by adjusting six offsets and turns until six distances to
 * the steering parts match those measured at the design position. SetDragLinkGoals has to run
 * first, with the parts at design, because it stores the distances that SolveDragLink aims for.
 * Both measure through EvalDragLink, which moves the link in the model itself, so the link stays
 * where the last evaluation put it.
 */
#include "suspension/drag_link_solution.h"

#include <cmath>
#include <string>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "core/gauss_jordan.h"
#include "geometry/geometry_record.h"
#include "suspension/problem_list.h"
#include "suspension/solver_outcome.h"

namespace {

// Counted after the first try, so a solution gets at most seven attempts.
constexpr int kRestarts = 6;
constexpr double kRestartStep = 0.02;
constexpr int kArmP = 0, kArmQ = 1;  // the pitman and idler arms' axis points

t3Dpoint PointOf(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

}  // namespace

bool HaveDragLinkParts(const tKinematicModel& model) {
  return model.pDraglink && model.pSteerR && model.pSteerL && model.pSteeringRackR;
}

void EvalDragLink(tSolverArray& Values, tSolverArray& Output, const tKinematicModel& model, bool initial,
                  double startZ, double startYZ) {
  // The initial mode overwrites all six Values, leaving just the height and the YZ turn to the
  // caller; otherwise the solver's own Values are used.
  if (initial) Values[0] = Values[1] = Values[3] = Values[4] = 0.0, Values[2] = startZ, Values[5] = startYZ;
  t3Dpart& link = *model.pDraglink;
  // The link must be moved before its points are read, or the distances would belong to the
  // previous trial.
  link.MovePart({Values[0], Values[1], Values[2], Values[3], Values[4], Values[5]});
  const t3Dpart &idler = *model.pSteerR, &pitman = *model.pSteerL;
  const t3Dpoint pitmanP = PointOf(pitman, kArmP), idlerP = PointOf(idler, kArmP), idlerQ = PointOf(idler, kArmQ);
  const t3Dpoint pitmanEnd = PointOf(link, 2), idlerEnd = PointOf(link, 0);
  // Results and goals are matched by index, and both come from here, so a change of order applies
  // to both alike.
  Output[0] = Distance(pitmanP, PointOf(link, 1));
  Output[1] = Distance(pitmanP, pitmanEnd);
  Output[2] = Distance(PointOf(pitman, kArmQ), pitmanEnd);
  Output[3] = Distance(PointOf(*model.pSteeringRackR, 0), pitmanEnd);
  Output[4] = Distance(idlerP, idlerEnd);
  Output[5] = Distance(idlerQ, idlerEnd);
}

void SetDragLinkGoals(TSuspensionGeometryRecord& Geo, tKinematicModel& model) {
  if (!HaveDragLinkParts(model)) return;
  tDifferenceMatrix& solver = Geo.tSolverDraglink;
  // Zero offsets keep the link at design, and the distances go straight into Goals.
  EvalDragLink(solver.Values, solver.Goals, model, true, 0.0, 0.0);
}

bool SolveDragLink(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tProblemLog& log) {
  auto& g = Geo;
  if (!HaveDragLinkParts(model)) {
    // Missing parts count as a failure, hence the true.
    log.AddProblem("tSolverDraglink the model has no drag link, pitman arm, idler arm or steering input to solve");
    return true;
  }
  tDifferenceMatrix& solver = g.tSolverDraglink;
  solver.ClearHistory();
  // The search starts from the design drag link carried up by the ride and tilted with the roll.
  EvalDragLink(solver.Values, solver.Results, model, true, g.Current_Ride, -g.Current_Roll);
  for (int attempt = 1;; ++attempt) {
    solver.Reset();
    solver.SetAskToAccept(false);
    do {
      // Process alters the Values, so the link is measured again before Completion judges the
      // error.
      solver.Process();
      EvalDragLink(solver.Values, solver.Results, model, false, 0.0, 0.0);
    } while (!solver.Completion());
    // Finishing is not enough: a result that is not a number is refused even when the solver
    // reports no failure.
    if (!solver.Failed() && !solver.Terminated() && SolutionIsNumber(solver)) {
      log.AddSuccess("tSolverDraglink success Accuracy is ", solver.MaximumError());
      return false;
    }
    // A singular matrix or an overflow will not come right by a restart; it is listed
    // like any other failure, so that a link that cannot close never passes unseen.
    if (attempt > kRestarts || solver.Terminated() || !SolutionIsNumber(solver)) {
      log.AddProblem("tSolverDraglink " + (SolutionIsNumber(solver) ? solver.ResultMessage()
                                                                    : std::string("the solution is not a number")));
      return true;
    }
    // Set before Restart so that the next attempt moves in small steps.
    for (int i = 0; i < solver.NumberOfVariables(); ++i) solver.StepSizes[static_cast<std::size_t>(i)] = kRestartStep;
    solver.Restart();
  }
}
