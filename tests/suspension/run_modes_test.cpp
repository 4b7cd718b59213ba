// The runs of a computation on the double A-arm test car: how many positions each run
// mode stores and in which order (sweep direction, zero crossing, zero-out and retrace
// orders, grids, rate positions, paths), what the compute cases of the loaded-file
// object run, and when the model is kept, built anew and released.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "core/program_options.h"
#include "geometry/path_data.h"
#include "platform/progress_sink.h"
#include "solver_fixture.h"
#include "suspension/run_positions.h"
#include "suspension/solver_state.h"

using namespace solver_testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

constexpr const char* kCar = "double_aarm_front.gem";
// Slots of a stored position that hold its own ride, roll and steer. The tests read them back to
// see which positions were run and in what order.
enum : std::size_t { kRide = 0, kRoll = 1, kSteer = 2 };

// Stored value `index` of every position of the run.
std::vector<double> StoredValues(tSolvedCar& car, std::size_t index) {
  // Values come back in storage order, so a matcher on the result checks the order of the run as
  // well as its values. A run that stored nothing gives an empty vector.
  std::vector<double> values;
  for (int i = 0; i < car.StoredPositions(); ++i) values.push_back(car.Stored(i)[index]);
  return values;
}

// Writes through references, so the one helper serves the ride, roll and steer fields. The delta
// goes in with the sign given; any change of sign is left to the run.
void SetRange(double& start, double& finish, double& delta, double s, double f, double d) {
  start = s, finish = f, delta = d;
}

}  // namespace

// From -2 to 2 by 1 the zero-out order solves 0, goes down to -2 and then continues at 1, which
// makes 5 positions with 0 solved once. Retrace comes back up through -1 and 0 before going on,
// which makes 7.
TEST(RunModes, RideSweepInEachIterationOrder) {
  const struct {
    int order;
    double start, finish, delta;
    std::vector<double> rides;
  } cases[] = {
      {kOrderLinear, -2, 2, 1, {-2, -1, 0, 1, 2}},
      {kOrderZeroOut, -2, 2, 1, {0, -1, -2, 1, 2}},
      {kOrderRetrace, -2, 2, 1, {0, -1, -2, -1, 0, 1, 2}},
      {kOrderLinear, 2, -2, 1, {2, 1, 0, -1, -2}},  // the delta takes the sweep's sign
      {kOrderRetrace, 0, 1, 0.5, {0, 0.5, 1}},      // no zero crossing: linear
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "order " << c.order << " from " << c.start << " to " << c.finish);
    tSolvedCar car(kCar);
    ProgramOptions.IterationOrder = c.order;
    auto& g = car.g();
    SetRange(g.Ride_Start, g.Ride_Finish, g.Ride_Delta, c.start, c.finish, c.delta);
    // The two held variables get different nonzero values, so a run that swept, zeroed or swapped
    // them would show in the checks below.
    g.Roll_Value = 0.5, g.Steer_Value = 0.25;
    platform::RecordingProgressSink progress;
    tComputeRequest request;
    request.nCompute = 2;
    request.ProgressBar = &progress;
    car.unit.ComputeSuspension(request);
    EXPECT_THAT(StoredValues(car, kRide), ElementsAreArray(c.rides));
    // Each also matches an empty list, so it is the ride check above that proves positions were
    // stored.
    EXPECT_THAT(StoredValues(car, kRoll), testing::Each(0.5));
    EXPECT_THAT(StoredValues(car, kSteer), testing::Each(0.25));
    EXPECT_EQ(progress.Maximum, static_cast<int>(c.rides.size()));
    // Stops here if no progress was reported, because front and back on an empty vector are
    // undefined.
    ASSERT_FALSE(progress.Positions.empty());
    EXPECT_EQ(progress.Positions.front(), 0);
    EXPECT_EQ(progress.Positions.back(), progress.Maximum);
    // The run writes the signed delta back into the record: 2 to -2 with a delta of 1 leaves -1
    // there.
    EXPECT_EQ(g.Ride_Delta, c.finish > c.start ? c.delta : -c.delta);
    EXPECT_FALSE(SolverState.ProblemFlag);
  }
}

// Unlike the ride sweep, a roll sweep does not turn its delta round: 2 to -2 by +1 has no
// positions. The run still clears what was stored before.
TEST(RunModes, RollSweepAgainstItsDeltaSolvesNothingAndEmptiesTheResults) {
  tSolvedCar car(kCar);
  // Stores one position first, so that the count of 0 at the end shows a clearing and not a list
  // that was empty all along.
  car.Compute(1);
  ASSERT_EQ(car.StoredPositions(), 1);
  SetRange(car.g().Roll_Start, car.g().Roll_Finish, car.g().Roll_Delta, 2, -2, 1);
  car.Compute(3);
  EXPECT_EQ(car.StoredPositions(), 0);
}

TEST(RunModes, GridsRunTheOuterVariableSlowest) {
  const struct {
    int nCompute;
    std::size_t outer, inner;
  } grids[] = {{7, kRoll, kSteer}, {8, kRide, kSteer}, {9, kRide, kRoll}};
  for (const auto& grid : grids) {
    SCOPED_TRACE(grid.nCompute);
    tSolvedCar car(kCar);
    auto& g = car.g();
    SetRange(g.Ride_Start, g.Ride_Finish, g.Ride_Delta, 0, 2, 1);
    SetRange(g.Roll_Start, g.Roll_Finish, g.Roll_Delta, 0, 2, 1);
    SetRange(g.Steer_Start, g.Steer_Finish, g.Steer_Delta, -1, 1, 1);
    g.Ride_Value = g.Roll_Value = g.Steer_Value = 0.0;
    car.Compute(grid.nCompute);
    ASSERT_EQ(car.StoredPositions(), 9);
    const std::vector<double> outer = StoredValues(car, grid.outer), inner = StoredValues(car, grid.inner);
    // The steer range starts at -1 and the other two at 0, so the expected inner values are
    // shifted when steer is the inner variable.
    const double innerStart = grid.inner == kSteer ? -1.0 : 0.0;
    for (int i = 0; i < 9; ++i) {
      // Three outer by three inner values: position 5 has outer 5 / 3 = 1 and inner start + 5 % 3
      // = start + 2, which is 1 for steer and 2 for roll.
      EXPECT_EQ(outer[static_cast<std::size_t>(i)], i / 3) << i;
      EXPECT_EQ(inner[static_cast<std::size_t>(i)], innerStart + i % 3) << i;
    }
  }
}

TEST(RunModes, RatePositionsAndSteeringWheelSweep) {
  tSolvedCar car(kCar);
  // A nonzero steer that the rate positions must ignore: case 31 stores steer 0 in its three
  // positions, a base, one with ride -1 and one with roll 1.
  car.g().Steer_Value = 0.7;
  car.Compute(31);
  EXPECT_THAT(StoredValues(car, kRide), ElementsAre(0, -1, 0));
  EXPECT_THAT(StoredValues(car, kRoll), ElementsAre(0, 0, 1));
  EXPECT_THAT(StoredValues(car, kSteer), ElementsAre(0, 0, 0));

  // A steering sweep given in steering-wheel degrees turns the rack through the box.
  ProgramOptions.SystemSteeringBox = true;
  auto& g = car.g();
  g.Steering_BoxRatio = 16;
  SetRange(g.Steer_Start, g.Steer_Finish, g.Steer_Delta, 0, 45, 22.5);
  car.Compute(4);
  // The car's tie rods lie behind the axle: the box turns the rack the other way.
  EXPECT_EQ(g.Steering_Box_Sign, -1.0);
  // The stored steer is the rack's and not the wheel's: each 22.5 degree step at the wheel gives
  // -1 here, with the sign from the box. Steer_Angle keeps the wheel angle, 45 at the end of the
  // sweep.
  EXPECT_THAT(StoredValues(car, kSteer), ElementsAre(0, -1, -2));
  EXPECT_EQ(g.Steer_Angle, 45);
}

TEST(RunModes, PartPositionFactorIsSweptAndPutBack) {
  tSolvedCar car(kCar);
  auto& g = car.g();
  g.PartPositionRight.Values[0] = 0.5;
  // Taken before the run, because the sweep changes the factor while it works and must leave the
  // record as it found it.
  const tPartPosition saved = g.PartPositionRight;
  // 0 to 1 by 0.5 gives the factors 0, 0.5 and 1, hence the three positions expected below.
  SetRange(g.Ride_Start, g.Ride_Finish, g.Ride_Delta, 0, 1, 0.5);
  car.Compute(5);
  EXPECT_EQ(car.StoredPositions(), 3);
  EXPECT_EQ(g.PartPositionRight.Values, saved.Values);
}

TEST(RunModes, PathRunNeedsAnOpenPath) {
  tSolvedCar car(kCar);
  car.Compute(32);
  EXPECT_THAT(car.script->Messages(),
              testing::Contains("O_RivUze  You must open a Path file before doing Path analysis."));
  EXPECT_EQ(car.StoredPositions(), 0);

  // The request holds a plain pointer to the path, so the path has to live until the computation
  // returns. The refused run before it leaves the car fit for use.
  tPathData path;
  path.PrepareRidePath(-1, 1, 1);
  tComputeRequest request;
  request.nCompute = 32;
  request.Path = &path;
  car.unit.ComputeSuspension(request);
  EXPECT_THAT(StoredValues(car, kRide), ElementsAre(-1, 0, 1));
}

namespace {

// Each position starts from the pose before it, so a repeated one ends on the same pose
// by another last step: the values agree to the last digits a pose holds.
void ExpectSameValues(const std::vector<double>& a, const std::vector<double>& b) {
  // A size mismatch ends this helper before b is read past its end, but the calling test goes on.
  ASSERT_EQ(a.size(), b.size());
  // The tolerance is relative above 1 and absolute below: a value of 250 may differ by 2.5e-7, a
  // value of 0.01 by 1e-9.
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-9 * std::max(1.0, std::fabs(b[i]))) << i;
}

}  // namespace

TEST(RunModes, SinglePositionsAppendToTheResults) {
  tSolvedCar car(kCar);
  car.Compute(1);
  car.Compute(1);
  // Case 1 adds its position to those already stored, where the roll sweep above empties them.
  EXPECT_EQ(car.StoredPositions(), 2);
  ExpectSameValues(car.Stored(0), car.Stored(1));
}

TEST(RunModes, ComputeCasesMapToRunModesAndSolveCases) {
  const struct {
    int nCompute;
    bool valid;
    int mode, solveCase;
  } cases[] = {
      {0, true, 0, 0},   {1, true, 0, 0},   {2, true, 1, 0},   {3, true, 2, 0},   {4, true, 3, 0},
      {5, true, 4, 0},   {7, true, 7, 0},   {8, true, 8, 0},   {9, true, 9, 0},   {10, true, 0, 0},
      {11, true, 0, 1},  {12, true, 0, 2},  {13, true, 0, 3},  {14, true, 0, 4},  {15, true, 0, 5},
      {16, true, 0, 0},  {17, true, 0, 6},  {18, true, 0, 7},  {19, true, 0, 8},  {20, true, 0, 9},
      {21, true, 0, 16}, {31, true, 31, 0}, {32, true, 32, 0}, {33, true, 33, 0}, {41, true, 0, 13},
      {42, true, 0, 14}, {43, true, 0, 14}, {6, false, 0, 0},  {22, false, 0, 0}, {99, false, 0, 0},
  };
  for (const auto& c : cases) {
    const tComputeCase computed = ComputeCaseOf(c.nCompute, false);
    EXPECT_EQ(computed.Valid, c.valid) << c.nCompute;
    // The zeros in the invalid rows are fillers; mode and solve case are compared for valid cases
    // alone.
    if (!c.valid) continue;
    // The solve case has its own numbering: compute case 13 gives solve case 3, while solve case
    // 13 belongs to compute case 41.
    EXPECT_EQ(std::tie(computed.Iter_Mode, computed.Solve_Case), std::tie(c.mode, c.solveCase)) << c.nCompute;
  }
  // Without steering the steering goals fall away.
  EXPECT_EQ(ComputeCaseOf(17, true).Solve_Case, 2);
  // With steering, case 17 has solve case 6 and case 21 has 16. Without it, 17 falls back to the
  // solve case of 12, and 21 to a plain position.
  EXPECT_EQ(ComputeCaseOf(21, true).Solve_Case, 0);
}

TEST(RunModes, ModelIsKeptForTheSameCaseAndReleasedWhenBuiltAnew) {
  tSolvedCar car(kCar);
  car.g().Ride_Start = 0, car.g().Ride_Finish = 1, car.g().Ride_Delta = 1;
  car.Compute(2);
  // A weak pointer watches the model without owning it. A shared pointer here would keep the old
  // model alive and make the expiry check below fail.
  const std::weak_ptr<tKinematicModel> first = car.g().Model;
  car.Compute(2);
  EXPECT_EQ(SolverState.Preparations, 1);
  EXPECT_EQ(car.g().Model, first.lock()) << "the same case keeps its model";
  car.Compute(3);
  EXPECT_EQ(SolverState.Preparations, 2);
  EXPECT_EQ(SolverState.Disposals, 1);
  EXPECT_TRUE(first.expired()) << "a new preparation releases the old model";
  // Any number of runs on one file give the same results.
  for (int run = 0; run < 5; ++run) {
    // Runs cases 2, 1, 2, 1, 2 after the case 3 above, so the case changes at every step.
    car.Compute(run % 2 == 0 ? 2 : 1);
    EXPECT_FALSE(SolverState.ProblemFlag);
  }
  car.Compute(2);
  // Position 1 is the one at ride 1, the end of the sweep from 0 to 1.
  const std::vector<double> last = car.Stored(1);
  car.Compute(2);
  ExpectSameValues(car.Stored(1), last);
  const std::weak_ptr<tKinematicModel> model = car.g().Model;
  car.unit.Done();
  EXPECT_TRUE(model.expired()) << "closing the file releases its model";
  // Done has closed the file object, so it is set up again before the car goes out of scope.
  car.unit.Init(false);
}

TEST(RunModes, SolveForAMemberTheFileLacksIsRefused) {
  tSolvedCar car(kCar);
  car.Compute(1);
  car.g().Want_Data_Pot = false;
  car.Compute(13);
  EXPECT_THAT(car.script->Messages(), testing::Contains("O_Geomty  ComputeSuspension  Can not solve for Data Pot."));
  // The refusal comes without clearing: the position from case 1 is still stored.
  EXPECT_EQ(car.StoredPositions(), 1);
}

TEST(RunModes, FileWithoutAnInstalledSolverOnlySaysSo) {
  tSolvedCar car(kCar);
  // An empty hook takes the place of the installed solver, after the car has been set up.
  InstallSolverHook({});
  car.Compute(1);
  EXPECT_THAT(car.script->Messages(), testing::Contains("O_Geomty  ComputeSuspension  no solver is installed"));
  EXPECT_EQ(car.StoredPositions(), 0);
  EXPECT_FALSE(car.g().Model);
  // The message is the sole sign of the missing solver; the problem flag stays down.
  EXPECT_FALSE(car.unit.GetProblemFlag());
}

namespace {

// A track map of fixed front travels.
class tFrontTravelMap : public tTrackMapSource {
public:
  int GetNumberPoints() const override { return 2; }
  bool GetSuspensionTravel(int i, tMapTravel& travel) const override {
    // Both points have a mean travel of 1, so they differ in roll alone: 1.5 * (1 - 1) = 0 and 1.5
    // * (2 - 0) = 3.
    travel = i == 0 ? tMapTravel{1.0, 1.0, 0.0, 0.0, 0.0} : tMapTravel{0.0, 2.0, 0.0, 0.0, 0.0};
    return true;
  }
  tMapRunSettings Settings() const override { return {}; }
};

}  // namespace

TEST(RunModes, TrackMapBeforeAnyExternalSolveTakesTheDefaultRideAndRoll) {
  tSolvedCar car(kCar);
  const tFrontTravelMap map;
  tComputeRequest request;
  request.nCompute = 33;
  request.Map = &map;
  car.unit.ComputeSuspension(request);
  // Kept in one vector because count needs both iterators from the same container.
  const std::vector<std::string> messages = car.script->Messages();
  // The map has two points, yet the notice must appear once for the run and not once for each
  // point.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "O_RivUze  ComputeGeometry  HaveRideAndRoll is false."), 1);
  // Ride is the mean travel, roll 1.5 times right less left.
  EXPECT_THAT(StoredValues(car, kRide), ElementsAre(1, 1));
  EXPECT_THAT(StoredValues(car, kRoll), ElementsAre(0, 3));
}

TEST(RunModes, MemberForcesOfTheSolvedSidesTheOptionsSelect) {
  tSolvedCar car(kCar);
  car.Compute(1);
  // The run lists its springs' forces; the member forces come after them.
  const std::size_t springLines = car.g().tListForcces.size();
  car.unit.ComputeForces(nullptr);
  EXPECT_THAT(car.script->Messages(),
              testing::Contains("O_Geomty  ComputeForces  ShowForces_Sides=0\nSelect Forces on Geometry Control Dialog."));
  // With no sides selected the call reports that and leaves the list as the run made it.
  EXPECT_EQ(car.g().tListForcces.size(), springLines);
  ProgramOptions.ShowForces_Sides = 3;
  car.unit.ComputeForces(nullptr);
  EXPECT_GT(car.g().tListForcces.size(), springLines);
}
