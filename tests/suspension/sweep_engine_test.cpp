// The sweep engine: a run solved on many workers stores what one worker solving its
// positions in turn stores (every value to 1e-9 of its size, the same positions without
// a value, the same messages), a drag's steps started from the step before equal runs
// started afresh, and a run that is cancelled or whose worker throws leaves the results
// of the run before. The worker count comes from the program option, clamped to the
// machine and said once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/sweep_options.h"
#include "platform/progress_sink.h"
#include "solver_fixture.h"
#include "suspension/solver_hooks.h"
#include "suspension/sweep_engine.h"

using solver_testing::tSolvedCar;
using ::testing::HasSubstr;

namespace {

// The machine the tests count on, whatever the one they run on has.
constexpr int kMachine = 8;

const std::string kSamples = ZARIRIZ_SAMPLES_SOURCE;
const std::string kTestCars = std::string(ZARIRIZ_TEST_DATA) + "/geometry";

// A kind of run over a range, forwards or taken the other way round.
struct tRunKind {
  const char* name;
  int nCompute;
  void (*range)(TSuspensionGeometryRecord&, bool reversed);
};

template <class T>
void Range(T& start, T& finish, T& delta, double from, double to, double step, bool reversed) {
  start = reversed ? to : from, finish = reversed ? from : to, delta = reversed ? -step : step;
}

const tRunKind kRideSweep{"ride", 2, [](TSuspensionGeometryRecord& g, bool reversed) {
                            Range(g.Ride_Start, g.Ride_Finish, g.Ride_Delta, -3.0, 3.0, 0.05, reversed);
                          }};
const tRunKind kRunKinds[] = {
    kRideSweep,
    {"roll", 3,
     [](TSuspensionGeometryRecord& g, bool reversed) {
       Range(g.Roll_Start, g.Roll_Finish, g.Roll_Delta, -3.0, 3.0, 0.05, reversed);
     }},
    // Past the steering's reach of some of the cars.
    {"steer", 4,
     [](TSuspensionGeometryRecord& g, bool reversed) {
       Range(g.Steer_Start, g.Steer_Finish, g.Steer_Delta, -6.0, 6.0, 0.1, reversed);
     }},
    {"ride by steer", 8,
     [](TSuspensionGeometryRecord& g, bool reversed) {
       Range(g.Ride_Start, g.Ride_Finish, g.Ride_Delta, -2.0, 2.0, 0.25, reversed);
       Range(g.Steer_Start, g.Steer_Finish, g.Steer_Delta, -2.0, 2.0, 0.25, reversed);
     }},
};

// What a run stored, and what it said.
struct tStoredRun {
  std::vector<std::vector<double>> vectors;
  std::vector<platform::RecordedMessage> said;
};

tStoredRun Stored(tSolvedCar& car) {
  tStoredRun run;
  for (int p = 0; p < car.StoredPositions(); ++p) run.vectors.push_back(car.Stored(p));
  run.said = car.script->log;
  return run;
}

tStoredRun RunOn(int workers, const std::string& folder, const char* file, const tRunKind& kind, bool reversed = false) {
  SweepOptions.Workers = workers;
  tSolvedCar car(file, folder);
  kind.range(car.g(), reversed);
  car.script->answers = {platform::Answer::No};  // go on past a failed position
  car.Compute(kind.nCompute);
  return Stored(car);
}

int NoValues(const tStoredRun& run) {
  int count = 0;
  for (const auto& v : run.vectors) count += static_cast<int>(std::count(v.begin(), v.end(), -99.0));
  return count;
}

// How far one worker's run itself tells each value apart: the largest difference
// between it and the same run taken the other way round (each position from its other
// neighbour). Rates, the forces they give and the Ackermann percentage of nearly straight
// wheels magnify the last digits of a pose, so that no order of solving fixes them.
std::vector<double> Reproducible(const tStoredRun& forwards, const tStoredRun& backwards) {
  std::vector<double> floor(kResultsVectorLast + 1, 0.0);
  EXPECT_EQ(forwards.vectors.size(), backwards.vectors.size());
  const std::size_t n = std::min(forwards.vectors.size(), backwards.vectors.size());
  for (std::size_t p = 0; p < n; ++p)
    for (std::size_t i = 0; i < floor.size(); ++i) {
      const double a = forwards.vectors[p][i], b = backwards.vectors[n - 1 - p][i];
      if (a != -99.0 && b != -99.0) floor[i] = std::max(floor[i], std::fabs(a - b));
    }
  return floor;
}

// The floor of a kind of run of a car, on one worker.
std::vector<double> ReproducibleRun(const std::string& folder, const char* file, const tRunKind& kind) {
  return Reproducible(RunOn(1, folder, file, kind), RunOn(1, folder, file, kind, true));
}

// The same results: every value to 1e-9 of its size (beyond 1), or within what the run
// in turn itself reproduces it to (with room for ten times that); no value where the other
// has none; the same texts said, once each.
void ExpectSameRun(const tStoredRun& run, const tStoredRun& inTurn, const std::vector<double>& floor = {}) {
  ASSERT_EQ(run.vectors.size(), inTurn.vectors.size());
  int differing = 0;
  for (std::size_t p = 0; p < run.vectors.size(); ++p)
    for (std::size_t i = 0; i < run.vectors[p].size(); ++i) {
      const double a = run.vectors[p][i], b = inTurn.vectors[p][i];
      const double tolerance = std::max(1e-9 * std::max(1.0, std::fabs(b)), floor.empty() ? 0.0 : 10.0 * floor[i]);
      const bool same = (a == -99.0 || b == -99.0) ? a == b : std::fabs(a - b) <= tolerance;
      if (!same && ++differing <= 5) ADD_FAILURE() << "position " << p << ", value " << i << ": " << a << " and " << b;
    }
  EXPECT_EQ(differing, 0);
  ASSERT_EQ(run.said.size(), inTurn.said.size());
  for (std::size_t k = 0; k < run.said.size(); ++k) {
    EXPECT_EQ(run.said[k].text, inTurn.said[k].text);
    EXPECT_EQ(run.said[k].isQuestion, inTurn.said[k].isQuestion);
  }
}

class SweepEngine : public ::testing::Test {
protected:
  void SetUp() override { SweepSettings.Machine = kMachine; }
};

}  // namespace

TEST_F(SweepEngine, EveryWorkerCountStoresWhatOneWorkerStores) {
  const char* const cars[] = {"CoilDemo.gem", "MacDemos.gem", "FourLinkRearDemo.gem", "PushDemo.gem", "MonoDemo.gem"};
  for (const char* car : cars) {
    for (const tRunKind& kind : kRunKinds) {
      SCOPED_TRACE(std::string(car) + ", " + kind.name);
      const tStoredRun inTurn = RunOn(1, kSamples, car, kind);
      ASSERT_GE(inTurn.vectors.size(), 100u);
      const std::vector<double> floor = Reproducible(inTurn, RunOn(1, kSamples, car, kind, true));
      for (const int workers : {2, 8}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        ExpectSameRun(RunOn(workers, kSamples, car, kind), inTurn, floor);
      }
    }
  }
}

// The test car's left tie rod stops closing at a steer of 4.3, where a solver started at
// the design pose would still find an assembly the car cannot reach (a hidden branch):
// every worker count stores no value from there, and says it once.
TEST_F(SweepEngine, ASteerSweepPastTheTieRodsReachFailsAtTheSamePositionsOnEveryWorkerCount) {
  const tRunKind past{"steer past the reach", 4, [](TSuspensionGeometryRecord& g, bool reversed) {
                        Range(g.Steer_Start, g.Steer_Finish, g.Steer_Delta, 0.0, 6.0, 0.05, reversed);
                      }};
  const tStoredRun inTurn = RunOn(1, kTestCars, "double_aarm_front.gem", past);
  const std::vector<double> floor = Reproducible(inTurn, RunOn(1, kTestCars, "double_aarm_front.gem", past, true));
  ASSERT_EQ(inTurn.vectors.size(), 121u);
  EXPECT_GT(NoValues(inTurn), 0);
  ASSERT_EQ(inTurn.said.size(), 1u);
  EXPECT_THAT(inTurn.said[0].text, HasSubstr("Left tie rod cannot reach at steer 4.300"));
  for (const int workers : {2, 8}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    const tStoredRun run = RunOn(workers, kTestCars, "double_aarm_front.gem", past);
    ExpectSameRun(run, inTurn, floor);
    ASSERT_EQ(run.said.size(), 1u);
    EXPECT_EQ(run.said[0].details, inTurn.said[0].details);
  }
}

// Twenty steps of the inner tie-rod point, each a ride sweep started from the step
// before, store what twenty sweeps started afresh store.
TEST_F(SweepEngine, ADragsStepsFromTheStepBeforeEqualRunsStartedAfresh) {
  const std::vector<double> floor = ReproducibleRun(kTestCars, "double_aarm_front.gem", kRideSweep);
  SweepOptions.Workers = kMachine;
  tSolvedCar dragged("double_aarm_front.gem");
  const tRunKind& ride = kRideSweep;
  ride.range(dragged.g(), false);
  dragged.Compute(ride.nCompute);
  const tSweepDrag drag;
  for (int step = 1; step <= 20; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    TSuspensionGeometryRecord& g = dragged.g();
    g.Points[9].Z += 0.02, g.Points[109].Z += 0.02;
    dragged.unit.DudiForRecompute();
    dragged.Compute(ride.nCompute);

    tSolvedCar afresh("double_aarm_front.gem");
    ride.range(afresh.g(), false);
    afresh.g().Points = g.Points;
    afresh.unit.DudiForRecompute();
    afresh.Compute(ride.nCompute);
    ExpectSameRun(Stored(dragged), Stored(afresh), floor);
  }
}

// Cancelled halfway, on one worker or many, a run stores nothing of its own.
TEST_F(SweepEngine, ACancelledRunLeavesTheResultsOfTheRunBefore) {
  for (const int workers : {1, kMachine}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    SweepOptions.Workers = workers;
    tSolvedCar car("double_aarm_front.gem");
    kRideSweep.range(car.g(), false);
    car.Compute(kRideSweep.nCompute);
    const tStoredRun before = Stored(car);

    car.g().Ride_Start = -1.0;
    struct tCancelHalfway : platform::ProgressSink {
      int maximum = 0, shown = 0;
      void SetRange(int, int top) override { maximum = top; }
      void SetPosition(int position) override { shown = position; }
      bool CancelRequested() override { return shown >= maximum / 2; }
    } progress;
    tComputeRequest request;
    request.nCompute = kRideSweep.nCompute;
    request.MotionRatio = true;
    request.ProgressBar = &progress;
    car.unit.ComputeSuspension(request);
    EXPECT_EQ(Stored(car).vectors, before.vectors);
    EXPECT_TRUE(car.script->log.empty());
  }
}

// A position whose solution throws (here the solid model that follows it) stops the run;
// it is said once, and the results of the run before stay.
TEST_F(SweepEngine, AWorkerThatThrowsStopsTheRunSaysSoOnceAndKeepsTheResultsBefore) {
  tSolidModelHooks throwing;
  throwing.FollowPosition = [](TSuspensionGeometryRecord& g) {
    if (g.Current_Ride > 1.0) throw std::runtime_error("no room for the solid model");
  };
  for (const int workers : {1, kMachine}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    SweepOptions.Workers = workers;
    tSolvedCar car("double_aarm_front.gem");
    car.g().Ride_Start = -1.0, car.g().Ride_Finish = 1.0, car.g().Ride_Delta = 0.02;
    car.Compute(kRideSweep.nCompute);
    const tStoredRun before = Stored(car);
    ASSERT_EQ(before.vectors.size(), 101u);

    kRideSweep.range(car.g(), false);
    const tSolidModelHooks kept = InstallSolidModelHooks(throwing);
    car.Compute(kRideSweep.nCompute);
    InstallSolidModelHooks(kept);
    ASSERT_EQ(car.script->log.size(), 1u) << ::testing::PrintToString(car.script->Texts());
    EXPECT_THAT(car.script->log[0].text, HasSubstr("The run stopped: no room for the solid model"));
    EXPECT_EQ(Stored(car).vectors, before.vectors);
  }
}

// 0 workers is taken as 1, more than the machine has as its count: said once, at the
// first run, however many runs follow.
TEST_F(SweepEngine, AWorkerSettingOutOfRangeIsClampedAndSaidOnce) {
  const struct {
    int setting, taken;
  } cases[] = {{0, 1}, {-3, 1}, {64, kMachine}};
  const tStoredRun inTurn = RunOn(1, kTestCars, "double_aarm_front.gem", kRideSweep);
  const std::vector<double> floor = ReproducibleRun(kTestCars, "double_aarm_front.gem", kRideSweep);
  for (const auto& c : cases) {
    SCOPED_TRACE("setting " + std::to_string(c.setting));
    SweepOptions.Workers = c.setting;
    tSolvedCar car("double_aarm_front.gem");
    kRideSweep.range(car.g(), false);
    car.Compute(kRideSweep.nCompute);
    car.Compute(kRideSweep.nCompute);
    EXPECT_EQ(SweepWorkers(), c.taken);
    ASSERT_EQ(car.script->Messages().size(), 1u);
    EXPECT_THAT(car.script->Messages()[0], HasSubstr("this machine has 8"));
    car.script->log.clear();
    ExpectSameRun(Stored(car), inTurn, floor);
  }
}

// An analysis's own positions are solved as the run driver's sweep solves them, and leave
// the file's results as they were.
TEST_F(SweepEngine, AnAnalysisSweepsItsOwnPositionsAsARunDoes) {
  const tStoredRun inTurn = RunOn(kMachine, kTestCars, "double_aarm_front.gem", kRideSweep);
  const std::vector<double> floor = ReproducibleRun(kTestCars, "double_aarm_front.gem", kRideSweep);
  tSolvedCar car("double_aarm_front.gem");
  car.Solve(1.0, 0.0, 0.0);
  const tStoredRun before = Stored(car);
  std::vector<tRunPosition> positions;
  for (int k = 0; k <= 120; ++k) positions.push_back({-3.0 + k * 0.05, 0.0, 0.0, 0.0, 1.0});
  const std::vector<double> swept = SweepPositions(car.g(), positions, true);
  tStoredRun analysed;
  for (std::size_t k = 0; k < positions.size(); ++k)
    analysed.vectors.emplace_back(swept.begin() + static_cast<std::ptrdiff_t>(k * (kResultsVectorLast + 1)),
                                  swept.begin() + static_cast<std::ptrdiff_t>((k + 1) * (kResultsVectorLast + 1)));
  analysed.said = inTurn.said;
  ExpectSameRun(analysed, inTurn, floor);
  EXPECT_EQ(Stored(car).vectors, before.vectors);
}
