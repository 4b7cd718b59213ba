#pragma once
// The end of a solved position: the rigid parts are checked for distortion, the results
// vector gets the position and the corner's unknowns and is stored, the solid model
// follows the position, and a listed position lists its current points and its results.

struct TSuspensionGeometryRecord;
struct tKinematicModel;
class tProblemLog;

struct tCompletion {
  bool Listing = false;
  bool StoreResults = true;
  int Solve_Case = 0;  // an external solve stores its vector itself, once it is solved
};

// Problem is set when a part was distorted (its line goes to the problem list).
void CompletePosition(TSuspensionGeometryRecord& Geo, tKinematicModel& model, const tCompletion& completion,
                      bool& Problem, tProblemLog& log);
