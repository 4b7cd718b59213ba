/*
 * Checks how spring, anti-roll bar, third spring and static loads add up to the load on a tire,
 * for independent corners through GetTireLoads and for a solid axle through GetRearaxleTireLoads.
 * Each test fills the result slots or axle points by hand, as no solver runs here, then calls the
 * routine and compares the returned loads with the result slots, the display values or the report
 * lines. Spring changes and forces are negative in compression, while the tire loads they give are
 * positive.
 */
#include "suspension/tire_loads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "core/program_options.h"
#include "corner_fixtures.h"

using namespace suspension_testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A corner whose slots hold what the solver leaves there: the spring's length change
// and, in the tire-load slot, the spring force (rate 150 x change) times a ratio of 1.
void SpringAt(tCornerRig& rig, double change) {
  rig.results[static_cast<std::size_t>(ResultIndex(rig.corner, tCornerSlot::SpringLength))] = change;
  SetLoad(rig.corner, 1.0, 150 * change);
}

// The corner's map must hold the slot: an index of -1 means no slot, and the cast would turn it
// into a huge subscript.
void SetSlot(tCornerRig& rig, tCornerSlot slot, double value) {
  rig.results[static_cast<std::size_t>(ResultIndex(rig.corner, slot))] = value;
}

}  // namespace

TEST(TireLoads, RollTransfersLoadBetweenTheWheelsAndKeepsTheWeight) {
  ProgramOptions.UseStaticLoad = true;
  // 3000 on each wheel at rest; in roll the right spring is 10 shorter and the left 10
  // longer, and the bar, with ratio 0.8 at both wheels, is twisted by 2 degrees.
  tCornerRig right(kRight), left(kLeft);
  SpringAt(right, -10);
  SpringAt(left, 10);
  for (tCornerRig* rig : {&right, &left}) SetSlot(*rig, tCornerSlot::BarRatio, 0.8);
  std::vector<std::string> report;
  tTireLoadInput input{true, false, 150, 2, 10, 5000, 0.3, 0, true, 3000, &report};
  const tTireLoad r = GetTireLoads(right.corner, input);
  const tTireLoad l = GetTireLoads(left.corner, input);

  // Degrees become radians here: 2 x 5000 x 10 x pi / 180 = 1745.329. The ratio 0.8 makes that
  // 1396.263 at the wheel, so the right tire carries 5896.263 and the left 103.737.
  const double bar = 2 * 5000 * 10 * std::numbers::pi / 180;
  EXPECT_NEAR(r.SpringLoad, 1500, 1e-9);
  EXPECT_NEAR(l.SpringLoad, -1500, 1e-9);
  EXPECT_NEAR(r.BarForce, bar, 1e-9);
  EXPECT_NEAR(l.BarForce, -bar, 1e-9);
  EXPECT_NEAR(r.BarLoad, 0.8 * bar, 1e-9);
  EXPECT_NEAR(r.Total, 3000 + 1500 + 0.8 * bar, 1e-9);
  EXPECT_NEAR(r.Total + l.Total, 6000, 1e-9) << "the weight stays on the axle";
  // The total has replaced the spring force that SpringAt left in this slot.
  EXPECT_NEAR(right.Result(tCornerSlot::TireLoad), r.Total, 1e-9);
  EXPECT_NEAR(right.Value("Load")->Value1, r.Total, 1e-9);
  EXPECT_EQ(left.Value("Load")->LocateY, -75);
  EXPECT_EQ(right.Value("Tire")->Value1, 0.3);

  // Both calls append to the same report, so the right corner's heading comes first.
  EXPECT_EQ(report[0], "O_Suspen  GetTireLoads: Right actual");
  EXPECT_THAT(report, Contains("Spring displacement    -10.000  Motion Ratio      1.000"));
  EXPECT_THAT(report, Contains("Bar Load at wheel     1396.263"));
  EXPECT_THAT(report, Contains("O_Suspen  GetTireLoads: Left actual"));
}

TEST(TireLoads, SpringOnlyAndInABasePass) {
  tCornerRig rig(kRight);
  SpringAt(rig, -4);
  SetDerivativeStep(rig.corner, true, -0.01);
  std::vector<std::string> report;
  // The 3000 is passed but its switch is false, which leaves only the spring: 4 x 150 = 600.
  const tTireLoad load = GetTireLoads(rig.corner, {false, false, 150, 0, 0, 0, 0, 0, false, 3000, &report});
  EXPECT_NEAR(load.Total, 600, 1e-9) << "no static load without the setting";
  EXPECT_NEAR(rig.Result(tCornerSlot::TireLoad), 600, 1e-9) << "written in every pass";
  // Still the empty count: a base pass adds no display values, though it fills the result slot.
  EXPECT_EQ(rig.values.NumberValues, -1);
  EXPECT_THAT(report, ElementsAre("O_Suspen  GetTireLoads: Right offset", HasSubstr("Spring displacement"),
                                  HasSubstr("Spring force is"), HasSubstr("Spring Tire Load is"),
                                  "Total Tire Load is     600.000", ""));
}

TEST(TireLoads, CornerWithoutSlotsHasNoSpringDisplacement) {
  tCornerRig rig(kRight);
  tCornerResultMap none;
  none.fill(-1);
  // SpringAt isn't called here, since with this map it would have no slot to write to.
  SetResultMap(rig.corner, &rig.results, none);
  const tTireLoad load = GetTireLoads(rig.corner, {false, false, 150, 0, 0, 0, 0, 0, false, 0, nullptr});
  EXPECT_EQ(load.Total, 0.0) << "no spring length: no displacement";
}

TEST(TireLoads, ThirdSpringCarriesHalfItsForceOnEachWheel) {
  tCornerRig rig(kRight);
  SpringAt(rig, 0);
  SetSlot(rig, tCornerSlot::ThirdSpringLength, -5);
  SetSlot(rig, tCornerSlot::ThirdSpringRatio, 0.5);
  std::vector<std::string> report;
  const tTireLoad load = GetTireLoads(rig.corner, {true, true, 150, 0, 10, 5000, 0, 100, false, 0, &report});
  // 5 x 100 = 500, half of it per wheel is 250, and the ratio 0.5 leaves 125. The bar is switched
  // on, but its twist of 0 adds nothing.
  EXPECT_NEAR(load.ThirdForce, -500, 1e-9);
  EXPECT_NEAR(load.ThirdLoad, 125, 1e-9);
  EXPECT_NEAR(load.Total, 125, 1e-9);
  EXPECT_THAT(report, Contains("Third Spring Load      125.000"));
}

namespace {

// A solid axle on (0, +-30, 0); the springs sit on the axle at Y 22 (right) and -20 (left).
struct tAxleLoads {
  tCornerRig right{kRight, true}, left{kLeft, true};
  tAxleLoads() {
    // Both corners write into the right rig's results, which is why the tests read the left load
    // there too.
    SetResultMap(left.corner, &right.results, kLeftCornerResultMap);
    tCornerRig::Set(right.rearaxle, 2, {0, 30, 0, 0});
    tCornerRig::Set(left.rearaxle, 2, {0, -30, 0, 0});
    tCornerRig::Set(right.rearaxle, 7, {0, 22, 10, 0});
    tCornerRig::Set(left.rearaxle, 7, {0, -20, 10, 0});
  }
  // The forces go in left first, but the deflections go in right first: 0.1 is the right tire's.
  tAxleTireLoads Run(double leftForce, double rightForce) {
    return GetRearaxleTireLoads(left.corner, {&left.rearaxle, &right.rearaxle, leftForce, rightForce, 0.1, 0.2});
  }
};

}  // namespace

TEST(TireLoads, SolidAxleBalancesItsSpringForcesOnBothTires) {
  tAxleLoads axle;
  const tAxleTireLoads loads = axle.Run(-400, -500);
  // Moments about the left tire: 500 x 52 + 400 x 10 = 60 x right load.
  EXPECT_NEAR(loads.Right, 500, 1e-9);
  // Each tire carries just its own spring's force because the inboard offsets balance: 500 x 8 =
  // 400 x 10.
  EXPECT_NEAR(loads.Left, 400, 1e-9);
  EXPECT_NEAR(loads.Right + loads.Left, 900, 1e-9) << "the springs' whole load";
  EXPECT_NEAR(axle.right.results[21], 500, 1e-9);
  EXPECT_NEAR(axle.right.results[22], 400, 1e-9);
  EXPECT_EQ(axle.left.Value("Load")->LocateY, 75);
  EXPECT_EQ(axle.left.Value("Tire")->Value1, 0.1);  // the right deflection first

  // With the springs now at 20 and -20, equal forces must give equal loads.
  tCornerRig::Set(axle.right.rearaxle, 7, {0, 20, 10, 0});
  const tAxleTireLoads even = axle.Run(-450, -450);
  EXPECT_NEAR(even.Right, even.Left, 1e-9);

  // With no distance between the tires there is no lever arm to divide by, so the loads become
  // -99, the mark for no value.
  tCornerRig::Set(axle.right.rearaxle, 2, {0, -30, 0, 0});  // both tires in one place
  const tAxleTireLoads none = axle.Run(-450, -450);
  EXPECT_EQ(none.Right, -99.0);
  EXPECT_EQ(axle.right.results[22], -99.0);
}
