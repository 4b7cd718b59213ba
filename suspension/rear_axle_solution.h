#pragma once
// The solution of a solid axle at one pass of a position: its goal solver
// (tSolverRearaxle, eight or nine variables) places the axle halves, and with a steered
// axle the knuckles, where the links keep their design lengths, the tires touch the
// ground and the halves stay in line. The goals are measured on the design position at
// the first position of a run; each position's solution starts from the design position.

#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;
class tProblemLog;

// The pass being solved: its ride height and, for the Watt's-link diagnostics, the
// repetition of the final pass and the pass number (1 base, 2 final).
struct tAxlePass {
  double Ride = 0.0;
  int BigLoop = 1;
  int Pass = 2;
};

// Goals of the axle's solver (and the Watt's linkage's measures, the knuckles' jigs).
void SetRearAxleGoals(TSuspensionGeometryRecord& Geo, tKinematicModel& model);
// Solves the axle; writes its outcome to the log (and, when listing, its steps to
// tListProcess). True when the solution failed or met a problem, whose lines are listed.
bool SolveRearAxle(TSuspensionGeometryRecord& Geo, tKinematicModel& model, const tAxlePass& pass, bool listing,
                   tProblemLog& log);

// The lengths of a steered axle's links by Attach_CrossTie, from the design points.
struct tCrossTieLengths {
  double Right = 0.0, Left = 0.0, Third = 0.0;
};
tCrossTieLengths CrossTieLengths(const TSuspensionGeometryRecord& Geo, bool initial);
