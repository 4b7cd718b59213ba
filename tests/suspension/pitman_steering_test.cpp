// Pitman-arm steering of the steered solid axle (demonstration 89), loaded from its file
// as the program loads it: the preparation builds the arm's jig, which turns about its
// axis as the chassis carries it and takes both tie-rod ends along, so the wheels steer
// and every rod keeps its length. A car whose points make no jig the arm can turn on
// says so once when prepared and solves unsteered, each steered position listed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry_math.h"
#include "solver_fixture.h"
#include "suspension/solver_extensions.h"

using solver_testing::tSolvedCar;

namespace {

constexpr int kSteerR = 5, kSteerL = 6;
constexpr int kKnuckleArm = 2;  // the knuckle's steering-arm point

// The distance between point a of one part and point b of another, solved and designed
// (the static twins hold the design position).
struct tMeasure {
  const char* name;
  tPartSlot tKinematicModel::*partA;
  tPartSlot tKinematicModel::*designA;
  int a;
  tPartSlot tKinematicModel::*partB;
  tPartSlot tKinematicModel::*designB;
  int b;
};

using M = tKinematicModel;
const tMeasure kRigid[] = {
    {"right tie-rod end from the arm's pivot", &M::pSteeringRackR, &M::pSteeringRackRx, 0, &M::pSteeringRackR,
     &M::pSteeringRackRx, kRackPitmanP},
    {"right tie-rod end from the arm's axis point", &M::pSteeringRackR, &M::pSteeringRackRx, 0, &M::pSteeringRackR,
     &M::pSteeringRackRx, kRackPitmanQ},
    {"left tie-rod end from the arm's pivot", &M::pSteeringRackL, &M::pSteeringRackLx, 0, &M::pSteeringRackR,
     &M::pSteeringRackRx, kRackPitmanP},
    {"left tie-rod end from the arm's axis point", &M::pSteeringRackL, &M::pSteeringRackLx, 0, &M::pSteeringRackR,
     &M::pSteeringRackRx, kRackPitmanQ},
    {"the two tie-rod ends", &M::pSteeringRackR, &M::pSteeringRackRx, 0, &M::pSteeringRackL, &M::pSteeringRackLx, 0},
    {"right tie rod", &M::pSteeringRackR, &M::pSteeringRackRx, 0, &M::pSolidUprightR, &M::pSolidUprightRx,
     kKnuckleArm},
    {"left tie rod", &M::pSteeringRackL, &M::pSteeringRackLx, 0, &M::pSolidUprightL, &M::pSolidUprightLx,
     kKnuckleArm},
};

double Measured(const tKinematicModel& m, const tMeasure& k, bool design) {
  const t3Dpart& a = *(m.*(design ? k.designA : k.partA));
  const t3Dpart& b = *(m.*(design ? k.designB : k.partB));
  return GeoMath::PointDistance(tSolvedCar::At(a, k.a), tSolvedCar::At(b, k.b));
}

std::string PositionName(double ride, double roll, double steer) {
  return "ride " + std::to_string(ride) + " roll " + std::to_string(roll) + " steer " + std::to_string(steer);
}

}  // namespace

TEST(PitmanArmSteering, ArmCarriesBothTieRodEndsRigidly) {
  tSolvedCar car("demo89.gem");
  const struct {
    double ride, roll, steer;
  } positions[] = {{0, 0, 0}, {0, 0, 12}, {0, 0, -20}, {1, 0, 8}, {-1, 1.5, -8}};
  for (const auto& p : positions) {
    SCOPED_TRACE(PositionName(p.ride, p.roll, p.steer));
    EXPECT_FALSE(car.Solve(p.ride, p.roll, p.steer)) << ::testing::PrintToString(car.ProblemLines());
    EXPECT_TRUE(car.g().Have_PitmanArm);
    const tKinematicModel& m = *car.g().Model;
    for (const tMeasure& k : kRigid) EXPECT_NEAR(Measured(m, k, false), Measured(m, k, true), 1e-6) << k.name;
  }
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(PitmanArmSteering, TurningTheArmSteersBothWheelsTheSameWay) {
  tSolvedCar car("demo89.gem");
  ASSERT_FALSE(car.Solve(0, 0, 0));
  const tKinematicModel& m = *car.g().Model;
  // Unturned at the design position, the tie-rod ends are the design points.
  for (const auto& [rack, design] : {std::pair{&M::pSteeringRackR, &M::pSteeringRackRx},
                                     std::pair{&M::pSteeringRackL, &M::pSteeringRackLx}})
    EXPECT_NEAR(GeoMath::PointDistance(tSolvedCar::At(*(m.*rack), 0), tSolvedCar::At(*(m.*design), 0)), 0.0, 1e-9);
  car.Compute(4);  // the steering sweep of the file
  const int last = car.StoredPositions() - 1;
  ASSERT_GT(last, 1);
  const std::vector<double> first = car.Stored(0), end = car.Stored(last);
  ASSERT_NE(first[2], end[2]) << "the sweep moves the steering input";
  const double right = end[kSteerR] - first[kSteerR], left = end[kSteerL] - first[kSteerL];
  EXPECT_GT(std::fabs(right), 1.0) << "degrees of wheel steer over the sweep";
  // Each side's steer has its own sign (toe-in positive): a turn reads opposite.
  EXPECT_LT(right * left, 0.0);
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(PitmanArmSteering, PointsThatMakeNoJigAreToldOnceAndTheCarSolvesUnsteered) {
  tSolvedCar steered("demo89.gem");
  ASSERT_FALSE(steered.Solve(1, 1.5, 0));
  const std::vector<double> unsteered = steered.g().Results_Vector;
  const struct {
    const char* name;
    void (*change)(TSuspensionGeometryRecord&);
    const char* reason;
  } cases[] = {
      {"axis left out of the file", [](TSuspensionGeometryRecord& g) { g.Points[51] = g.Points[52] = {}; },
       "Points 51 and 52, the ends of the pitman arm's axis, are one point."},
      {"axis lying level", [](TSuspensionGeometryRecord& g) { g.Points[52] = {-6.0, -10.0, 9.75}; },
       "The pitman arm's axis from point 51 to point 52 lies nearer the level than upright."},
      {"axis point undefined", [](TSuspensionGeometryRecord& g) { g.Points[51] = {-99.0, -99.0, -99.0}; },
       "Point 51 is not defined."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tSolvedCar car("demo89.gem");
    c.change(car.g());
    // Unsteered, the position is what it is: no problem to list.
    EXPECT_FALSE(car.Solve(1, 1.5, 0)) << ::testing::PrintToString(car.ProblemLines());
    EXPECT_FALSE(car.g().Have_PitmanArm);
    const std::vector<std::string> told = car.script->Messages();
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_THAT(told[0], ::testing::HasSubstr("The pitman-arm jig can not be built."));
    EXPECT_THAT(told[0], ::testing::HasSubstr(c.reason));
    // The tie-rod ends ride with the body unturned: the wheels stand as the steered car's
    // do at no steering input.
    for (const int slot : {kSteerR, kSteerL}) EXPECT_NEAR(car.g().Results_Vector[slot], unsteered[slot], 1e-9);
    // A steering input it can not apply flags the position (in its list, not in a new box).
    car.script->log.clear();
    EXPECT_TRUE(car.Solve(1, 1.5, 12));
    EXPECT_THAT(car.ProblemLines(), ::testing::Contains(::testing::HasSubstr("Have_PitmanArm is false")));
    for (const int slot : {kSteerR, kSteerL}) EXPECT_NEAR(car.g().Results_Vector[slot], unsteered[slot], 1e-9);
    const std::vector<std::string> shown = car.script->Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              "The pitman arm has no jig: the steering input is not applied at ride 1.000, roll 1.500, steer 12.000.");
  }
}
