// Pitman-arm steering of the steered solid axle (demonstration 89): with its jig the arm
// turns about its axis as the chassis carries it and takes both tie-rod ends along, so
// the wheels steer and every rod keeps its length; without the jig the rack stays where
// it is and every pass says so.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/geometry_math.h"
#include "platform/messages.h"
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
  car.g().Have_PitmanArm = true;  // the preparation builds the jig from the design points
  const struct {
    double ride, roll, steer;
  } positions[] = {{0, 0, 0}, {0, 0, 12}, {0, 0, -20}, {1, 0, 8}, {-1, 1.5, -8}};
  for (const auto& p : positions) {
    SCOPED_TRACE(PositionName(p.ride, p.roll, p.steer));
    EXPECT_FALSE(car.Solve(p.ride, p.roll, p.steer)) << ::testing::PrintToString(car.ProblemLines());
    const tKinematicModel& m = *car.g().Model;
    for (const tMeasure& k : kRigid) EXPECT_NEAR(Measured(m, k, false), Measured(m, k, true), 1e-6) << k.name;
  }
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(PitmanArmSteering, TurningTheArmSteersBothWheelsTheSameWay) {
  tSolvedCar car("demo89.gem");
  car.g().Have_PitmanArm = true;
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
}

TEST(PitmanArmSteering, WithoutItsJigTheRackStaysAndEveryPassSaysSo) {
  tSolvedCar car("demo89.gem");
  ASSERT_FALSE(car.g().Have_PitmanArm);
  car.Solve(0, 0, 0);
  const std::vector<double> straight = car.g().Results_Vector;
  car.script->log.clear();
  car.Solve(0, 0, 12);
  // The pass at the lowered ride for the rates and the final pass.
  const std::string notice = platform::Lines({"Have_PitmanArm is false", "O_RivUze"});
  EXPECT_THAT(car.script->Messages(), ::testing::ElementsAre(notice, notice));
  EXPECT_EQ(car.g().Results_Vector[kSteerR], straight[kSteerR]);
  EXPECT_EQ(car.g().Results_Vector[kSteerL], straight[kSteerL]);
}
