// A corner that cannot reach is never shown as solved, and a position gives the same
// answer, or the same failure, whichever position came before it.
//
// The car of these tests is the double A-arm test car with steering arms short for their
// tie rods, its kingpin axes upright and its wheels square (no camber): steering then
// turns each upright about its kingpin alone, at its design height, and the tie rods
// stop closing where plane geometry says. Tie rod L, steering arm r, the rack in line
// with the tie rods at the design and square to the arms: a rack travel s takes the tie
// rod's inner end to sqrt(r^2 + (L -+ s)^2) from the kingpin, which the tie rod reaches
// while that lies between L - r and L + r.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/geometry_math.h"
#include "geometry/path_data.h"
#include "solver_fixture.h"

using solver_testing::tSolvedCar;
using ::testing::StartsWith;

namespace {

constexpr double kTieRod = 14.0, kSteeringArm = 4.0;
// Positive steering pulls the left tie rod's inner end inboard, away from the kingpin...
const double kLeftReach = std::sqrt(kTieRod * kTieRod + 2.0 * kTieRod * kSteeringArm) - kTieRod;  // 3.5498
// ... and pushes the right one's outboard, towards it.
const double kRightReach = kTieRod - std::sqrt(kTieRod * kTieRod - 2.0 * kTieRod * kSteeringArm);  // 4.8348

enum : std::size_t { kCamberR = 3, kCamberL = 4, kSteerR = 5, kSteerL = 6, kNetSteer = 7, kRight1 = 28 };

// The points of the short-armed car, right side (its left twins hold the same values).
void ShortSteeringArms(tSolvedCar& car) {
  TSuspensionGeometryRecord& g = car.g();
  const auto set = [&](int n, tGeoPoint p) { g.Points[static_cast<std::size_t>(n)] = g.Points[static_cast<std::size_t>(n + 100)] = p; };
  set(2, {0.0, 25.5, 5.5});    // lower ball joint
  set(5, {0.0, 25.5, 16.0});   // upper ball joint, straight above it
  set(8, {-kSteeringArm, 25.5, 8.0});            // tie rod's outer end, the arm ahead of the kingpin
  set(9, {-kSteeringArm, 25.5 - kTieRod, 8.0});  // its inner end on the rack
  g.Camber_Setting_Loaded = g.Camber_Setting_Unload = 0.0;
  car.unit.UpdateHubPoints();
}

double TieRodLength(tSolvedCar& car, bool right) {
  const tKinematicModel& m = *car.g().Model;
  return GeoMath::PointDistance(tSolvedCar::At(right ? *m.pUprightR : *m.pUprightL, 4),
                                tSolvedCar::At(right ? *m.pSteeringRackR : *m.pSteeringRackL, 0));
}

bool Closed(const std::vector<double>& results, bool right) { return results[right ? kCamberR : kCamberL] != -99.0; }

// The results of the members on the arms (springs, dampers, data pots, bars and what
// their forces give): placed by solvers of their own, each from where it last stood,
// to their own accuracy (5e-10 of a squared length), which a rate or a force magnifies.
bool FromMembersOnTheArms(std::size_t i) { return (i >= 17 && i <= 27) || (i >= 34 && i <= 51); }

// The same answer: every value of the corners to 1e-9 (of its size beyond 1), of the
// members on the arms to 1e-7; no value where the other has none.
void ExpectSameAnswer(const std::vector<double>& a, const std::vector<double>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == -99.0 || b[i] == -99.0) {
      EXPECT_EQ(a[i], b[i]) << "result " << i;
      continue;
    }
    const double tolerance = FromMembersOnTheArms(i) ? 1e-7 : 1e-9;
    EXPECT_NEAR(a[i], b[i], tolerance * std::max(1.0, std::fabs(b[i]))) << "result " << i;
  }
}

}  // namespace

TEST(UnreachableCorners, TieRodsStopClosingWhereTheyCannotReach) {
  tSolvedCar car("double_aarm_front.gem");
  ShortSteeringArms(car);
  const struct {
    double steer;
    bool right, left;  // the corner closes
  } cases[] = {
      {0.0, true, true},
      {kLeftReach - 0.002, true, true},
      {kLeftReach + 0.002, true, false},
      {4.0, true, false},
      {kRightReach - 0.002, true, false},
      {kRightReach + 0.002, false, false},
      {-(kLeftReach + 0.002), false, true},
      {-(kLeftReach - 0.002), true, true},
      {6.0, false, false},
      {1.0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("steer " + std::to_string(c.steer));
    car.script->log.clear();
    EXPECT_EQ(car.Solve(0, 0, c.steer), !(c.right && c.left));
    const std::vector<double>& results = car.g().Results_Vector;
    for (const bool right : {true, false}) {
      const bool closes = right ? c.right : c.left;
      EXPECT_EQ(Closed(results, right), closes) << (right ? "right" : "left");
      EXPECT_EQ((right ? car.g().ErrorCodeRight : car.g().ErrorCodeLeft) != 0, !closes);
      // A corner that closes keeps its tie rod's length, as near its reach as anywhere.
      if (closes) {
        EXPECT_NEAR(TieRodLength(car, right), kTieRod, 1e-9);
      }
    }
    if (!c.left) {
      EXPECT_THAT(car.g().ErrorMessageLeft, StartsWith("Left tie rod cannot reach at steer "));
    }
    if (!c.right) {
      EXPECT_THAT(car.g().ErrorMessageRight, StartsWith("Right tie rod cannot reach at steer "));
    }
    // What did not close has no value, and neither has what needs both corners.
    if (!c.left) {
      EXPECT_EQ(results[kSteerL], -99.0);
      EXPECT_EQ(results[kNetSteer], -99.0);
    }
    if (!c.right) {
      EXPECT_EQ(results[kRight1], -99.0);
    }
    EXPECT_EQ(car.script->Messages().size(), c.right && c.left ? 0u : 1u);
  }
}

TEST(UnreachableCorners, AFailedPositionSaysWhatCannotReachOnce) {
  tSolvedCar car("double_aarm_front.gem");
  ShortSteeringArms(car);
  EXPECT_TRUE(car.Solve(0, 0, 5.0));
  ASSERT_EQ(car.script->log.size(), 1u) << ::testing::PrintToString(car.script->Texts());
  EXPECT_EQ(car.script->log[0].text, "Right tie rod and left tie rod cannot reach at steer 5.000.");
  EXPECT_THAT(car.script->log[0].details, StartsWith("O_RivUze  Problems encountered:"));
  EXPECT_EQ(car.g().ErrorMessageLeft, "Left tie rod cannot reach at steer 5.000");
}

// A sweep walks from position to position, a single computation from the last one the
// car was solved at: both give the same answer, or fail on the same side.
TEST(UnreachableCorners, SweepsAndSingleComputationsAgree) {
  const struct {
    const char* name;
    double start, finish, delta;
    bool shortArms;
  } sweeps[] = {
      {"short arms, out by a quarter", 0.0, 5.5, 0.25, true},
      {"short arms, back by a half", 5.5, -5.5, -0.5, true},
      // The test car's own arms: from 4.4 its left corner has no assembly, although a
      // solver started at the design pose finds one at 4.8 that the car cannot take.
      {"test car, out by a fifth", 0.0, 6.0, 0.2, false},
  };
  for (const auto& s : sweeps) {
    SCOPED_TRACE(s.name);
    tSolvedCar swept("double_aarm_front.gem"), single("double_aarm_front.gem");
    if (s.shortArms) ShortSteeringArms(swept), ShortSteeringArms(single);
    TSuspensionGeometryRecord& g = swept.g();
    g.Steer_Start = s.start, g.Steer_Finish = s.finish, g.Steer_Delta = s.delta;
    swept.Compute(4);
    ASSERT_GE(swept.StoredPositions(), 12);
    int failed = 0;
    // Singles in the other order, each from the one before.
    for (int k = swept.StoredPositions() - 1; k >= 0; --k) {
      const std::vector<double> sweep = swept.Stored(k);
      const double steer = s.start + k * s.delta;
      SCOPED_TRACE("steer " + std::to_string(steer));
      single.Solve(0, 0, steer);
      ExpectSameAnswer(single.g().Results_Vector, sweep);
      if (!Closed(sweep, false) || !Closed(sweep, true)) ++failed;
    }
    EXPECT_GT(failed, 0) << "the sweep reaches beyond a tie rod";
  }
}

TEST(UnreachableCorners, StandardCarsLeftCornerBeyondItsReachIsNotSolved) {
  tSolvedCar car("double_aarm_front.gem");
  EXPECT_TRUE(car.Solve(0, 0, 4.8));
  EXPECT_FALSE(Closed(car.g().Results_Vector, false));
  EXPECT_TRUE(Closed(car.g().Results_Vector, true));
  EXPECT_EQ(car.g().ErrorMessageLeft, "Left tie rod cannot reach at steer 4.800");
}

// Random positions of every test car: solved one by one in one order and as a path run in
// another, each position gives the same answer or the same failure.
TEST(UnreachableCorners, RandomPositionsGiveTheSameAnswerInAnyOrder) {
  const char* const cars[] = {"double_aarm_front.gem", "pushrod_front.gem", "macpherson_front.gem",
                              "four_link_panhard_rear.gem", "watts_link_rear.gem"};
  std::mt19937 random(20261215);
  std::uniform_real_distribution<double> ride(-3.0, 3.0), roll(-4.0, 4.0), steer(-2.0, 2.0);
  for (const char* file : cars) {
    SCOPED_TRACE(file);
    struct tPosition {
      double ride, roll, steer;
    };
    std::vector<tPosition> positions;
    for (int i = 0; i < 12; ++i) positions.push_back({ride(random), roll(random), steer(random)});
    // Far beyond a steering's reach, so that failures are compared too.
    positions.push_back({0.0, 0.0, 9.0});

    tSolvedCar run(file), single(file);
    tPathData path;
    for (const tPosition& p : positions) path.AddCurrent(path.Data.PathOption, "random", p.ride, p.roll, p.steer, 0, 0, 0);
    tComputeRequest request;
    request.nCompute = 32;
    request.MotionRatio = true;
    request.Path = &path;
    run.script->answers = {platform::Answer::No};  // go on after a failed position
    run.unit.ComputeSuspension(request);
    ASSERT_EQ(run.StoredPositions(), static_cast<int>(positions.size()));
    for (int k = static_cast<int>(positions.size()) - 1; k >= 0; --k) {
      const tPosition& p = positions[static_cast<std::size_t>(k)];
      SCOPED_TRACE("position " + std::to_string(k));
      single.Solve(p.ride, p.roll, p.steer);
      ExpectSameAnswer(single.g().Results_Vector, run.Stored(k));
    }
  }
}
