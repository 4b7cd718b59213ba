#pragma once
// SolveGeometry: places every part of the prepared model at the position the record
// holds (Current_Ride, Current_Roll, Current_Pitch, Steer_Posit) and derives and stores its
// results. With the rate pass switched on it first solves at the ride less the
// derivative step, so that the corner models can report rates. Each call starts the
// solvers from the design position; the goals are measured on the first call of a run.
//
// A solver that fails or a part that distorts sets Problem and writes the problem list;
// the position is still completed and stored, with no value (-99) in what did not close.
// What the position's routines show while it is solved (range checks, lines that do not
// cross, attachment traces) goes to its problem list too, not to a message box: the run
// decides what the user sees. Once the model is prepared a position allocates nothing
// but the listing of a listed position and the lines of its diagnostics.

struct TSuspensionGeometryRecord;

struct tSolveRequest {
  bool Listing = true;       // list the solution (the solvers' steps, the points, the results)
  bool StoreResults = true;  // append the results vector to tResults
  bool Final = false;        // kept for the caller; no effect here
  int Solve_Case = 0;        // the run's solve case (an external solve stores its vector itself)
};

// FirstTime: in, measure the goals; out, false. The model must have been prepared and its
// solvers set up; without a model the call only reports the problem. Writes only the
// record and its model (the workers of a sweep each solve their own copy at once).
void SolveGeometry(TSuspensionGeometryRecord& Geo, bool& FirstTime, bool& Problem, const tSolveRequest& request);

// The goals as the first position of a run measures them, from the design position of a
// freshly prepared model (what that position would show meanwhile goes to the handler in
// effect).
void MeasureGoals(TSuspensionGeometryRecord& Geo);

// The highest unknown of the rear-axle solver (its halves aligned).
int RearAxleLastUnknown(const TSuspensionGeometryRecord& Geo);
// What the rear-axle report reads of the solution (program state): noted by the run on
// the program's thread once it has solved.
void NoteSolutionForReports(const TSuspensionGeometryRecord& Geo);
