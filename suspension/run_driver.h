#pragma once
// ComputeGeometry: the run of one computation. It prepares the model when the record
// asks for it, then steps the vehicle through the positions of the run mode (one
// position, a ride, roll or steering sweep, a factor on the part positions, a grid of two
// variables, three positions for rates, the items of a path or the points of a track map)
// and solves each, storing one results vector per position in tResults (a sweep or grid
// empties it first; a single position appends). With a solve case it wraps the position
// solver in the external goal solver, which moves ride and roll (and steering or pitch)
// until measured quantities reach the record's goals, with the iterative tire deflection.
//
// The positions of a sweep or grid are solved by the sweep engine (sweep_engine.h), on
// as many workers as the machine and the program option allow, and stored in the run's
// order once the run has ended. A position whose solution fails is still stored, flagged,
// with no value (-99) in the results of what did not close. Its problem list is shown
// after it (in the run's order); in a run with more to come that message asks whether to
// stop, and after "go on" the rest are listed without one. The diagnostics of a position
// go to its problem list, and each question of the goal solvers is asked once a run. A
// run larger than the results store holds is refused before anything is touched; a long
// one shows its progress and may be cancelled, which keeps the results of the run before
// (as does a run that could not be solved, said once). The model stays in the record for
// the views and reports afterwards. Only the last position of a run is listed (its
// listings are the ones left behind).

#include <vector>

#include "geometry/compute_request.h"
#include "suspension/solver_hooks.h"
#include "suspension/sweep_engine.h"

struct TSuspensionGeometryRecord;

// Run modes (Iter_Mode).
inline constexpr int kRunSingle = 0;
inline constexpr int kRunRide = 1, kRunRoll = 2, kRunSteer = 3, kRunFactor = 4;
inline constexpr int kRunRollSteer = 7, kRunRideSteer = 8, kRunRideRoll = 9;
inline constexpr int kRunRates = 31, kRunPath = 32, kRunMap = 33;

// Solve cases (Solve_Case) of the external goal solver, by what it drives to the goals.
enum tSolveCase : int {
  kSolvePositions = 0,  // plain positions, no external solve
  kSolveSpring = 1,
  kSolveShock = 2,
  kSolveDataPot = 3,
  kSolveClearance = 4,
  kSolveLoads = 5,
  kSolveShockAndSteer = 6,
  kSolveRideRollTire = 7,   // the position itself, iterating the tire deflection
  kSolveRideRollWatts = 8,  // the position itself, iterating the Watt's-link adjustment
  kSolveVehicleDynamics = 9,
  kSolveClearanceLeft = 13,     // first clearances and the left second clearance, by pitch
  kSolveClearanceRight = 14,    // first clearances and the right second clearance, by pitch
  kSolveTravelAndSteer = 16,
};
// The first solve case of the setup tools: from it on a failed position also shows the
// upright's zero point; the debugging messages of an external trial cover the cases up to it.
inline constexpr int kFirstSetupSolveCase = 10;

struct tComputeRun {
  bool DoMotionRatio = false;  // base pass at ride less the derivative step before each position
  int Iter_Mode = kRunSingle;
  bool SingleCompute = true;   // with Draw3dWhenDone: draw the solid model at the end
  bool Final = false;          // handed to the position solver
  int Solve_Case = 0;          // 0 plain positions; see the solve cases of the external goal solver
  bool StoreResults = true;
  bool Draw3dWhenDone = false;
  tPaintBox PaintBox;
  platform::ProgressSink* ProgressBar = nullptr;  // none: the installed sink, if any, shows the progress
  tPathData* Path = nullptr;                      // the open path of run mode 32; none: no path is open
  const tTrackMapSource* Map = nullptr;           // the open track map of run mode 33; none: no map is open
};

void ComputeGeometry(TSuspensionGeometryRecord& Geo, const tComputeRun& run);

// An analysis's own sweep (a slider that moves a design and sweeps again): the positions
// solved as a run's are, on the record's model (prepared when the record asks for it, as a
// run prepares it), one results vector of kResultsVectorLast + 1 values a position, in
// their order (-99 in what did not close). Nothing is said of a failed position, and the
// record's results store is not touched. Empty when the run could not be solved (said once).
std::vector<double> SweepPositions(TSuspensionGeometryRecord& Geo, const std::vector<tRunPosition>& positions,
                                   bool motionRatio);
