#pragma once
// The drag link of a drag-link steering: a rigid bar held by the pitman arm on the left
// and the idler arm on the right, with the tie rods' inner ends on it. Its goal solver
// (tSolverDraglink, six variables: X, Y, Z offsets and XY, XZ, YZ turns in degrees)
// places it before the corners are solved, so that the corners take their tie rods'
// inner ends from it. Goals are measured on the design position at the first position
// of a run.

#include "suspension/corner_evaluators.h"
#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;
class tProblemLog;

// True when the model has every part the drag link is solved with: the drag link, the
// pitman and idler arms and the steering input. A preparation that did not see the
// drag-link option (or failed on its points) leaves some out.
bool HaveDragLinkParts(const tKinematicModel& model);

// Places the drag link by the six Values (in the initial mode from the start given) and
// measures (the model must have its parts): 0 and 1 the pitman arm's axis point P to the drag link's points 1 and 2,
// 2 the pitman arm's Q to point 2, 3 the steering input to point 2, 4 and 5 the idler
// arm's P and Q to point 0.
void EvalDragLink(tSolverArray& Values, tSolverArray& Output, const tKinematicModel& model, bool initial,
                  double startZ, double startYZ);

void SetDragLinkGoals(TSuspensionGeometryRecord& Geo, tKinematicModel& model);
// Solves the drag link at the present chassis and steering input, restarting a failed
// solution up to six times with small steps; its outcome is written to the log. True
// when it failed (a solution stopped on a singular matrix or an overflow at once, or a
// part it needs is missing, which is listed as the problem). The goals are measured only
// when the parts are there.
bool SolveDragLink(TSuspensionGeometryRecord& Geo, tKinematicModel& model, tProblemLog& log);
