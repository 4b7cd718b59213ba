#pragma once
// The end of a solved position: the rigid parts are checked for distortion, the results
// vector gets the position and the corner's unknowns and is stored, the solid model
// follows the position, and a listed position lists its current points and its results.
// What did not close is stored as no value (-99), never as the solvers' last trial: every
// result of a corner whose solution failed (and those of the whole car, which need both
// corners), and every result of a position that could not be solved at all. A result
// that is not a number is stored as -99 too.

struct TSuspensionGeometryRecord;
struct tKinematicModel;
class tProblemLog;

struct tCompletion {
  bool Listing = false;
  bool StoreResults = true;
  int Solve_Case = 0;  // an external solve stores its vector itself, once it is solved
  bool RightOpen = false, LeftOpen = false;  // the corner's solution did not close
  bool Unsolved = false;                     // the position was not solved at all
};

// Problem is set when a part was distorted (its line goes to the problem list).
void CompletePosition(TSuspensionGeometryRecord& Geo, tKinematicModel& model, const tCompletion& completion,
                      bool& Problem, tProblemLog& log);
