#pragma once
// The solution of an independent corner: its goal solver (tSolverRight / tSolverLeft)
// finds the upright's place at which the links that hold it keep their design lengths and
// the tire touches the ground. The goals are measured once a run on the design geometry;
// each solution starts from the design position, or from the previous pass's solution
// within one position.

#include "suspension/corner_evaluators.h"
#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;
class tProblemLog;

// The evaluator, parts and terms of one corner, by the record's options.
struct tCornerCase {
  tCornerEvaluator Evaluator = tCornerEvaluator::AArack;
  tCornerParts Parts;
  tCornerTerms Terms;
};
tCornerCase CornerCase(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tSide side);

// The goals of both corners from the design position of the parts (the first position
// of a run). Goals of a rack corner that disagree with the design points are shown.
void SetCornerGoals(TSuspensionGeometryRecord& Geo, tKinematicModel& model);

// Solves one corner at the present placement of the chassis and the steering, the pass
// at `ride`. Writes its outcome to the log (and, when listing, its steps to
// tListProcess); true when the solver failed. The upright is left at the last trial.
// `rangeShown`: the position's flag that a trial of this corner out of range was shown.
bool SolveCorner(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tSide side, double ride, bool listing,
                 bool& rangeShown, tProblemLog& log);
