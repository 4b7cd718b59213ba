#pragma once
// The sweep engine: every run of many positions is solved here (the run driver's ride,
// roll, steering, factor, grid, rate, path and map runs, and with them the data panel's
// sweep, the graph edit step and the tables; the analyses call SweepPositions). It
// solves the positions of a run on a pool of workers, each on its own prepared copy of
// the record, and hands back one results vector a position in the run's order, as one
// worker solving them in turn gives them (to the solver's accuracy, the same -99s).
//
// A position starts from the pose its corners reached at the nearest position of the
// run solved before it on the same worker, or, during a drag (tSweepDrag), from the pose
// the step before reached at that same position. Whatever did not start where a run in
// turn would have started it is checked afterwards in the run's order: a corner that did
// not close, or whose pose lies further from its start or from its solved neighbour than
// one step of the solver's walk may take it, is solved again from that neighbour. So a
// parallel run never stores a root, or a failure, that the run in turn would not.
//
// A worker writes only its own copy and its own lists: its trace goes to its own ring,
// what its positions say to their problem lists, and a question it meets is asked on
// the program's thread (once a run, as the run's kept answers say). A run that is
// cancelled, or whose worker throws, stores nothing: the results of the run before stay.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/sweep_options.h"
#include "geometry/part_position.h"
#include "geometry/spring_forces.h"

struct TSuspensionGeometryRecord;
namespace platform {
class ProgressSink;
}

// ---- settings ----
// The workers a sweep may use come from SweepOptions.Workers (core/sweep_options.h):
// kEveryWorker, or a count (1 solves every run in turn on the program's thread). 0, a
// count below it or one beyond the machine is taken as 1 or the machine's count, and said
// once.

// The machine's hardware threads (1 when it does not say).
int MachineWorkers();

// The engine's program state: the machine it counts on, and the setting last said to be
// out of range (so that it is said once).
struct tSweepSettings {
  int Machine = MachineWorkers();
  int SaidFor = kEveryWorker;

  void Reset();
};
extern tSweepSettings SweepSettings;

// The workers a run may use by the setting and the machine; says a setting out of range
// once.
int SweepWorkers();

// ---- one run ----
// A position of a run: what the run writes into the record before solving it.
struct tRunPosition {
  double Ride = 0.0, Roll = 0.0, Steer = 0.0;
  double SteerAngle = 0.0;  // the steering wheel's, degrees
  double Factor = 1.0;      // of the part positions, in a factor run
  friend bool operator==(const tRunPosition&, const tRunPosition&) = default;
};

struct tSweepJob {
  std::vector<tRunPosition> Positions;
  // A factor run: each position scales the part positions saved at the run's start.
  bool ScalesParts = false;
  tPartPosition SavedRight, SavedLeft;
  bool Final = false;
  platform::ProgressSink* Progress = nullptr;
  // Called with the record before each position is solved (its position written): the
  // positions are then solved in turn on the record itself.
  std::function<void(const TSuspensionGeometryRecord&)> BeforeEach;
};

// A position that did not close, as the run shows it: its sentence and problem list.
struct tSweptProblem {
  std::string Sentence;
  tStringList List;
};

// What the run does with a failed position, in the run's order, once it is known; true
// to go on, false to stop the run there (the positions up to it are kept).
using tFailedPositionReport = std::function<bool(std::int64_t position, const tSweptProblem&, bool moreToCome)>;

struct tSweepOutcome {
  enum class tEnd { Solved, Stopped, Cancelled, Failed } End = tEnd::Solved;
  // The vectors of the positions kept (up to the one the run stopped at), each
  // kResultsVectorLast + 1 values, one after the other; none when cancelled or failed.
  std::vector<double> Results;
  std::int64_t Kept = 0;
};

// Solves the job's positions on the record's prepared model (its solvers set up; with
// firstTime its goals are still to be measured, as the first position of a run measures
// them). Afterwards the record stands as the last position kept leaves it, listed when it
// is the run's last. The record's results store is not touched.
tSweepOutcome RunSweep(TSuspensionGeometryRecord& Geo, const tSweepJob& job, bool& firstTime,
                       const tFailedPositionReport& report);

// While it lives, the runs of a record that repeat the positions of its run before start
// each position from the solution that run reached there: the steps of a drag, where the
// design moves a little between runs.
class tSweepDrag {
public:
  tSweepDrag();
  ~tSweepDrag();
  tSweepDrag(const tSweepDrag&) = delete;
  tSweepDrag& operator=(const tSweepDrag&) = delete;
};
