#pragma once
// The loaded-file object's computation: the one door through which a loaded geometry is
// solved. ComputeSuspension turns the main window's compute case (nCompute) into a run
// mode and a solve case, decides whether the model is kept or rebuilt, processes the
// steering input and runs the solver. The unit's layer lies below the solver's, so
// tGeometryUnit::ComputeSuspension reaches these through the hook InstallSolver puts in
// place (the program and the solver's tests install it at their start).
//
// The model of a file is kept from one computation to the next when the case is the same
// and is 1 to 10 or 16; any other case rebuilds it. A solve-for case whose member the
// file lacks is refused with its message and leaves the results and the model as they were.

#include "suspension/run_driver.h"

class tGeometryUnit;

// What a compute case runs; Valid false for a case that runs nothing.
struct tComputeCase {
  bool Valid = false;
  int Iter_Mode = kRunSingle;
  int Solve_Case = 0;
  bool SingleCompute = false;  // draw at the end when asked
  bool Final = false;
};
// The run of a case by the table of compute cases alone (before the file's checks).
tComputeCase ComputeCaseOf(int nCompute, bool noSteering);

void ComputeSuspension(tGeometryUnit& unit, const tComputeRequest& request);

// True when the last computation listed a problem.
bool GetProblemFlag(const tGeometryUnit& unit);

// The member forces of the solved model, of the sides the force options select, listed
// in tListForcces and drawn on the canvas (none: not drawn).
void ComputeForces(tGeometryUnit& unit, platform::Canvas* canvas);

// Puts the solver behind tGeometryUnit::ComputeSuspension and GetProblemFlag.
void InstallSolver();
