#pragma once
// The goal solvers of a freshly prepared model: the rear-axle solver, or the two corner
// solvers with the rotate arms of a toe link on an A-arm and the drag-link solver; and,
// for a computation that solves for a measured quantity, the external goal solver with
// the user's goals. All are tDifferenceMatrix objects of the record; the position
// solvers list their work only in a single-position run.

struct TSuspensionGeometryRecord;

// Solve cases 1 to 9, 13, 14 and 16 have an external goal solver; its name, or nullptr.
const char* ExternalSolutionName(int Solve_Case);
// 2 or 3 for the cases above, 0 for any other.
int ExternalVariableCount(int Solve_Case);

// DoMotionRatio becomes the record's rate-pass switch; Sweep: the run steps through a
// motion. A solve case without an external solver leaves the one there is.
void PrepareSolver(TSuspensionGeometryRecord& Geo, int Solve_Case, bool DoMotionRatio, bool Sweep);
