#pragma once
// The loaded-file object's computation: the one door through which a loaded geometry is
// solved. ComputeSuspension turns the main window's compute case (nCompute) into a run
// mode and a solve case, decides whether the model is kept or rebuilt, processes the
// steering input and runs the solver. These are free procedures over tGeometryUnit
// because the unit's layer lies below the solver's; the parts of the computation that
// need no solver (Set3d, Get3d, EditRideIteration, CheckSpringForces) are the unit's own.
//
// The model of a file is kept from one computation to the next when the case is the same
// and is 1 to 10 or 16; any other case rebuilds it. A solve-for case whose member the
// file lacks is refused with its message and leaves the results and the model as they were.

#include "suspension/run_driver.h"

class tGeometryUnit;

struct tComputeRequest {
  int nCompute = 1;
  bool MotionRatio = true;  // the program's motion-ratio switch (case 0 runs without it)
  bool StoreResults = true;
  bool DrawAtEnd = false;   // draw the solved vehicle on the paint box after a single position
  bool FirstLoadMessage = false;
  tPaintBox PaintBox;
  platform::ProgressSink* ProgressBar = nullptr;
  tPathData* Path = nullptr;             // the open path (case 32)
  const tTrackMapSource* Map = nullptr;  // the open track map (case 33)
};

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
