// What a computation does with positions that do not close and runs it should not make:
// one message per failed position (with a way to stop the run or go on without more),
// no value (-99) in what did not close, a hopeless solve-for case that ends at once, a
// run too large for the results refused before anything is touched, and a long run that
// stops when its progress bar is cancelled, keeping the results of the run before.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/data_array.h"
#include "platform/progress_sink.h"
#include "solver_fixture.h"
#include "suspension/run_positions.h"
#include "suspension/solver_state.h"

using namespace solver_testing;
using platform::Answer;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

constexpr const char* kCar = "double_aarm_front.gem";
// Result indices: camber and toe steer of each side, the net steer and the roll centre
// (whole car), the right corner's first unknown.
enum : std::size_t {
  kRide = 0,
  kCamberR = 3,
  kCamberL = 4,
  kToeR = 5,
  kToeL = 6,
  kNetSteer = 7,
  kRollCentreHeight = 14,
  kRight1 = 28,
  kKingpinR = 56,
  kKingpinL = 57,
};

// The ride of the double A-arm car's sweep from -2.5 to 40 at which its arms no longer reach.
void LongRideSweep(TSuspensionGeometryRecord& g) { g.Ride_Start = -2.5, g.Ride_Finish = 40.0, g.Ride_Delta = 0.5; }

}  // namespace

TEST(FailedPositions, UnreachablePositionShowsOneMessageAndStoresNoValue) {
  tSolvedCar car(kCar);
  car.g().Current_Ride = 10.0;
  car.Compute(1);
  // One box: what cannot reach and where, with the position's list behind it.
  ASSERT_EQ(car.script->log.size(), 1u);
  EXPECT_EQ(car.script->log[0].text, "Right upper A-arm and left upper A-arm cannot reach at ride 10.000.");
  EXPECT_THAT(car.script->log[0].details, StartsWith("O_RivUze  Problems encountered:"));
  EXPECT_THAT(car.g().tListProblem, Contains(StartsWith("pSolverRight ")));
  EXPECT_THAT(car.g().tListProblem, Contains(StartsWith("pSolverLeft ")));
  // The corners were walked up to where their arms end: the trials on the way, thrown
  // out of range or not, are not the position's.
  const auto& list = car.g().tListProblem;
  EXPECT_EQ(std::count_if(list.begin(), list.end(),
                          [](const std::string& line) { return line.starts_with("O_RivUze  EvalAArack/"); }),
            0);
  const std::vector<double> stored = car.Stored(0);
  EXPECT_EQ(stored[kRide], 10.0);
  for (std::size_t k = kCamberR; k < stored.size(); ++k) EXPECT_EQ(stored[k], -99.0) << k;
  EXPECT_TRUE(SolverState.ProblemFlag);
}

TEST(FailedPositions, OnlyTheCornerThatDidNotCloseLosesItsValues) {
  tSolvedCar car(kCar);
  ASSERT_FALSE(car.Solve(0, 20.0, 0));
  const std::vector<double> reached = car.g().Results_Vector;
  // In 25 degrees of roll the left wheel hangs beyond its arms' reach; the right one is held.
  EXPECT_TRUE(car.Solve(0, 25.0, 0));
  EXPECT_EQ(car.g().ErrorCodeRight, 0);
  EXPECT_NE(car.g().ErrorCodeLeft, 0);
  const std::vector<double> stored = car.Stored(car.StoredPositions() - 1);
  for (const std::size_t k : {kCamberL, kToeL, kKingpinL, kNetSteer, kRollCentreHeight}) EXPECT_EQ(stored[k], -99.0) << k;
  for (const std::size_t k : {kCamberR, kToeR, kKingpinR, kRight1}) {
    EXPECT_NE(stored[k], -99.0) << k;
    EXPECT_TRUE(std::isfinite(stored[k])) << k;
  }
  // Further into roll, as from 20 degrees on.
  EXPECT_LT(stored[kCamberR], reached[kCamberR]);
}

TEST(FailedPositions, APositionThatIsNotANumberStoresNoValue) {
  for (const double ride : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    tSolvedCar car(kCar);
    car.g().Current_Ride = ride;
    car.Compute(1);
    ASSERT_EQ(car.StoredPositions(), 1);
    for (const double value : car.Stored(0)) EXPECT_EQ(value, -99.0);
    EXPECT_THAT(car.ProblemLines(), Contains("O_RivUze  SolveGeometry  the position is not a number"));
  }
}

TEST(FailedPositions, ASweepAsksOnceToStopOrGoOnWithoutMessages) {
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stop" : "go on");
    tSolvedCar car(kCar);
    car.script->answers = {stop ? Answer::Yes : Answer::No};
    LongRideSweep(car.g());
    car.Compute(2);
    ASSERT_EQ(car.script->log.size(), 1u) << ::testing::PrintToString(car.script->Texts());
    EXPECT_TRUE(car.script->log[0].isQuestion);
    EXPECT_THAT(car.script->log[0].text, StartsWith("Right upper A-arm and left upper A-arm cannot reach at ride 10.000."));
    EXPECT_TRUE(car.script->log[0].text.ends_with("Do you want to STOP the run?"));
    EXPECT_THAT(car.script->log[0].details, StartsWith("O_RivUze  Problems encountered:"));
    EXPECT_TRUE(SolverState.ProblemFlag);
    // Stopped, the run keeps the positions up to the first that failed; going on, it
    // stores every position, those that failed without values.
    std::vector<double> cambers;
    for (int p = 0; p < car.StoredPositions(); ++p) cambers.push_back(car.Stored(p)[kCamberR]);
    const auto failed = std::find(cambers.begin(), cambers.end(), -99.0);
    ASSERT_NE(failed, cambers.end());
    EXPECT_EQ(car.StoredPositions(), stop ? failed - cambers.begin() + 1 : 86);
    for (auto reached = cambers.begin(); reached != failed; ++reached) EXPECT_TRUE(std::isfinite(*reached));
  }
}

TEST(FailedPositions, HopelessSolveForGoalsEndAtTheFirstPositionThatFails) {
  const struct {
    const char* file;
    int nCompute;
    void (*change)(TSuspensionGeometryRecord&);
  } cases[] = {
      {"demo89.gem", 42, [](TSuspensionGeometryRecord& g) { g.TireBottom_Loaded = -1e15, g.Attach_Tierod = 4; }},
      {"demo88.gem", 41, [](TSuspensionGeometryRecord& g) { g.Points[42] = {}, g.Tire_Stiffness_Right = 0.0047; }},
      {kCar, 11, [](TSuspensionGeometryRecord& g) { g.Solve1 = g.Solve2 = 30.0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    tSolvedCar car(c.file);
    c.change(car.g());
    car.Compute(c.nCompute);
    EXPECT_THAT(car.ProblemLines(), Contains("tSolverExternal stopped: the position of its trial could not be solved."));
    EXPECT_LE(car.g().tSolverExternal.IterationCount, 2);
    EXPECT_EQ(car.script->log.size(), 1u) << ::testing::PrintToString(car.script->Texts());
    EXPECT_TRUE(SolverState.ProblemFlag);
  }
}

TEST(FailedPositions, RunLargerThanTheResultsIsRefusedAndNothingIsTouched) {
  const struct {
    const char* name;
    int nCompute;
    tRunRange ride, steer;
    const char* count;
  } cases[] = {
      {"65,536 by 65,536 grid", 8, {0, 65535, 1}, {-32768, 32767, 1}, "4294967296"},
      {"ride step of 1e-9", 2, {-2, 2, 1e-9}, {0, 0, 1}, "4000000001"},
      {"one beyond the store", 2, {0, 2.1, 0.001}, {0, 0, 1}, "2101"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tSolvedCar car(kCar);
    car.g().Current_Ride = 1.0;
    car.Compute(1);
    const std::vector<double> before = car.Stored(0);
    auto& g = car.g();
    g.Ride_Start = c.ride.Start, g.Ride_Finish = c.ride.Finish, g.Ride_Delta = c.ride.Delta;
    g.Steer_Start = c.steer.Start, g.Steer_Finish = c.steer.Finish, g.Steer_Delta = c.steer.Delta;
    car.script->log.clear();
    car.Compute(c.nCompute);
    ASSERT_EQ(car.script->Messages().size(), 1u);
    EXPECT_THAT(car.script->Messages()[0], HasSubstr("The run has " + std::string(c.count) + " positions."));
    EXPECT_THAT(car.script->Messages()[0], HasSubstr("at most 2100 positions"));
    ASSERT_EQ(car.StoredPositions(), 1);
    EXPECT_EQ(car.Stored(0), before);
    EXPECT_EQ(g.Current_Ride, 1.0);
  }
}

TEST(FailedPositions, RunAsLargeAsTheResultsStoresEveryPosition) {
  tSolvedCar car(kCar);
  auto& g = car.g();
  g.Ride_Start = 0, g.Ride_Finish = 2.099, g.Ride_Delta = 0.001;
  car.Compute(2, false);
  EXPECT_TRUE(car.script->log.empty());
  ASSERT_EQ(car.StoredPositions(), 2100);
  EXPECT_NEAR(car.Stored(2099)[kRide], 2.099, 1e-12);
}

TEST(FailedPositions, CancelledRunKeepsTheResultsOfTheRunBefore) {
  tSolvedCar car(kCar);
  car.g().Current_Ride = 1.0;
  car.Compute(1);
  car.g().Ride_Start = -2, car.g().Ride_Finish = 2, car.g().Ride_Delta = 0.25;
  platform::RecordingProgressSink progress;
  progress.CancelAfter = 3;
  tComputeRequest request;
  request.nCompute = 2;
  request.ProgressBar = &progress;
  car.unit.ComputeSuspension(request);
  EXPECT_EQ(car.StoredPositions(), 1);
  EXPECT_EQ(car.Stored(0)[kRide], 1.0);
  EXPECT_EQ(progress.Maximum, 17);
  EXPECT_EQ(progress.Positions.back(), 17) << "the bar is at its end";
}

TEST(FailedPositions, TheInstalledProgressSinkShowsARunGivenNone) {
  auto installed = std::make_unique<platform::RecordingProgressSink>();
  platform::RecordingProgressSink& progress = *installed;
  auto previous = platform::InstallProgressSink(std::move(installed));
  {
    tSolvedCar car(kCar);
    car.g().Ride_Start = 0, car.g().Ride_Finish = 1, car.g().Ride_Delta = 0.5;
    car.Compute(2);
    EXPECT_EQ(progress.Maximum, 3);
    EXPECT_EQ(progress.Positions, (std::vector<int>{0, 1, 2, 3}));
  }
  platform::InstallProgressSink(std::move(previous));
}

TEST(FailedPositions, AMissingDragLinkIsAListedProblem) {
  tSolvedCar car(kCar);
  ASSERT_FALSE(car.Solve(0, 0, 0));
  // The model was built without a drag link: asked for one, the solution lists it.
  car.g().DragLink_Type = true;
  EXPECT_TRUE(car.Solve(0, 0, 1));
  EXPECT_THAT(car.ProblemLines(), Contains(HasSubstr("the model has no drag link")));
  EXPECT_EQ(car.Stored(car.StoredPositions() - 1)[kCamberR], -99.0);
}
