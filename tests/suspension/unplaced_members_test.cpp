// A member the attachment phase cannot place (a bell crank or monoshock whose rod cannot
// reach, and every member that hangs on it) is not placed at all: every result measured
// of it is no value (-99) at that position, the user is told once, and computing the
// position again gives the same results. The corners themselves still close.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "geometry/part_position.h"
#include "sample_kinds.h"
#include "suspension/corner_results.h"
#include "suspension/dependent_placement.h"

using namespace solver_testing;
using ::testing::StartsWith;

namespace {

constexpr double kNoValue = -99.0;

// The members whose results a corner slot holds, with the slots of their length and ratio.
struct tMemberSlots {
  tPartSlot tKinematicModel::*right;
  tPartSlot tKinematicModel::*left;
  tCornerSlot length, ratio;
};
const tMemberSlots kMembers[] = {
    {&tKinematicModel::pSpringR, &tKinematicModel::pSpringL, tCornerSlot::SpringLength, tCornerSlot::SpringRatio},
    {&tKinematicModel::pShockR, &tKinematicModel::pShockL, tCornerSlot::ShockLength, tCornerSlot::ShockRatio},
    {&tKinematicModel::pPotenR, &tKinematicModel::pPotenL, tCornerSlot::DataPotLength, tCornerSlot::DataPotRatio},
    {&tKinematicModel::pARBshadowR, &tKinematicModel::pARBshadowL, tCornerSlot::BarArmMovement, tCornerSlot::BarRatio},
    {&tKinematicModel::pThirdR, &tKinematicModel::pThirdL, tCornerSlot::ThirdSpringLength,
     tCornerSlot::ThirdSpringRatio},
    {&tKinematicModel::pThirdT, &tKinematicModel::pThirdT, tCornerSlot::ThirdSpringLength,
     tCornerSlot::ThirdSpringRatio},
};

bool NotPlaced(const tPartSlot& slot) { return slot && !PointsAreNumbers(*slot); }

// The results of the members that stand nowhere after the position: each must be -99.
// Returns how many members were not placed.
int ExpectNoValueOfUnplacedMembers(TSuspensionGeometryRecord& g) {
  int unplaced = 0;
  const tKinematicModel& m = *g.Model;
  for (const tMemberSlots& member : kMembers)
    for (const bool right : {true, false}) {
      if (!NotPlaced(m.*(right ? member.right : member.left))) continue;
      ++unplaced;
      const tVehicleSuspension& corner = right ? g.tSuspenRight : g.tSuspenLeft;
      for (const tCornerSlot slot : {member.length, member.ratio}) {
        const int index = ResultIndex(corner, slot);
        if (index >= 0) {
          EXPECT_EQ(g.Results_Vector[static_cast<std::size_t>(index)], kNoValue) << index;
        }
      }
      if (member.right == &tKinematicModel::pSpringR) {
        EXPECT_EQ(g.Results_Vector[static_cast<std::size_t>(ResultIndex(corner, tCornerSlot::TireLoad))], kNoValue);
        // Nor do the jacking figures' spring sums take a share of a spring standing nowhere.
        EXPECT_EQ(g.JackingData.SpringVertical, kNoValue);
        EXPECT_EQ(g.JackingData.SpringMoment, kNoValue);
      }
    }
  for (const tPartSlot* rocker : {&m.pPivotR, &m.pPivotL, &m.pMonoshock, &m.pRodR, &m.pRodL})
    unplaced += NotPlaced(*rocker) ? 1 : 0;
  return unplaced;
}

void ExpectSameVector(const std::vector<double>& a, const std::vector<double>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k] == kNoValue || b[k] == kNoValue) {
      EXPECT_EQ(a[k], b[k]) << k;
    } else {
      EXPECT_NEAR(a[k], b[k], 1e-7 * std::max(1.0, std::fabs(b[k]))) << k;
    }
  }
}

bool CornersClosed(const TSuspensionGeometryRecord& g) { return g.ErrorCodeRight == 0 && g.ErrorCodeLeft == 0; }

}  // namespace

TEST(UnplacedMembers, EveryRodWorkedSamplePastItsRodsReachShowsNoValueOfWhatHangsOnTheRod) {
  int cars = 0;
  for (const tSampleCar& sample : SampleCars()) {
    if (!sample.RodWorked) continue;
    SCOPED_TRACE(sample.File);
    ++cars;
    tSolvedCar car(sample.File, kProgramFolder);
    TSuspensionGeometryRecord& g = car.g();
    // Out from the samples' three inches, each way, to the first ride the rod cannot take
    // while the corners still close.
    double found = 0.0;
    for (double inches = 3.5; inches <= 9.0 && found == 0.0; inches += 0.5)
      for (const double ride : {-inches * Inch(g), inches * Inch(g)}) {
        car.script->log.clear();
        g.Current_Ride = ride;
        car.Compute(1);
        if (!CornersClosed(g) || ExpectNoValueOfUnplacedMembers(g) == 0) continue;
        found = ride;
        break;
      }
    ASSERT_NE(found, 0.0) << "no ride past the rod's reach";
    ASSERT_EQ(car.script->log.size(), 1u);
    EXPECT_THAT(car.script->log[0].text, StartsWith("A member could not be placed at ride "));
    EXPECT_NE(g.Results_Vector[3], kNoValue) << "the corner closed: its camber stands";
    // The same position again: the same numbers, the same one message.
    const std::vector<double> first = g.Results_Vector;
    car.script->log.clear();
    car.Compute(1);
    ExpectSameVector(g.Results_Vector, first);
    EXPECT_EQ(car.script->log.size(), 1u);
  }
  EXPECT_GE(cars, 8);
}

// A rod far longer than any crank can take: no position places the cranks, none hangs,
// and every computation says so once and ends.
TEST(UnplacedMembers, ARodNoPositionCanReachLeavesItsMembersWithoutValues) {
  tSolvedCar car("PushDemo.gem", kProgramFolder);
  TSuspensionGeometryRecord& g = car.g();
  g.PartPositionRight.Values[kPartPositionPushPull] = g.PartPositionLeft.Values[kPartPositionPushPull] = 100.0;
  for (const double ride : {0.0, 2.0}) {
    car.script->log.clear();
    g.Current_Ride = ride;
    car.Compute(1);
    ASSERT_EQ(car.script->log.size(), 1u);
    EXPECT_THAT(car.script->log[0].text, StartsWith("A member could not be placed at "));
    EXPECT_TRUE(CornersClosed(g));
    EXPECT_GE(ExpectNoValueOfUnplacedMembers(g), 2);
    EXPECT_TRUE(NotPlaced(g.Model->pPivotR) && NotPlaced(g.Model->pPivotL));
  }
}
