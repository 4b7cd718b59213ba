#pragma once
// The solution of an independent corner: its goal solver (tSolverRight / tSolverLeft)
// finds the upright's place at which the links that hold it keep their design lengths and
// the tire touches the ground. The goals are measured once a run on the design geometry.
//
// A corner is solved only where the car can take it: it starts from the last pose it
// reached (the design pose at first) and, when the position is far from there, walks to
// it in steps. A step counts only when every member keeps its length and every joint
// closes (within the solver's accuracy), the corner stays on its design pose's assembly
// branch and the upright moves no more than a step may; a step that fails is halved, and
// a corner that cannot be walked to the position (from its last pose or, failing that,
// from the design pose) did not close. So a position gives the same answer, or the same
// failure, whichever position was solved before it.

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
// of a run), with the assembly branch of each design pose; the corners start again from
// the design pose. Goals of a rack corner that disagree with the design points are shown.
void SetCornerGoals(TSuspensionGeometryRecord& Geo, tKinematicModel& model);

// Solves one corner for the pass at `ride` (the record's roll, pitch and steering), whose
// chassis, steering and drag link stand placed; they stand so again afterwards. Writes
// its outcome to the log (and, when listing, the solver's steps at the position to
// tListProcess). True when the corner did not close: `member` then names what cannot
// reach, and the upright stands at the last pose the corner reached on the way.
// `rangeShown`: the position's flag that a trial of this corner out of range was shown.
bool SolveCorner(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tSide side, double ride, bool listing,
                 bool& rangeShown, tProblemLog& log, const char*& member);

// Whether a corner's pose lies within one step of the walk from another (as far as an
// upright may move in a step): a solution that does is the root a walk from there would
// reach. A pose that is not valid stands for the design pose.
bool WithinOneStep(const TSuspensionGeometryRecord& Geo, const tCornerPose& a, const tCornerPose& b);
