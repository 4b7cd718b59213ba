#include <gtest/gtest.h>

#include "dataanalysis/gear_data.h"

namespace {

// Tire 25 inches, final drive 4.0, no drop gear: the engine turns four times a wheel
// turn in a gear of 1.0.
tGearData StandardSet() {
  tGearData set;
  set.TireDiameter = 25.0;
  set.FinalDrive = 4.0;
  set.GearCount = 5;
  set.GearRatio = {{{3.0, 2.2, 1.6, 1.2, 1.0}}};
  set.MaxRPM = 6000;
  return set;
}

}  // namespace

TEST(GearData, EngineSpeedFollowsRoadSpeedThroughEveryReduction) {
  tGearData set = StandardSet();
  double ratio = 0.0;
  EXPECT_NEAR(set.RPMForGear(5, 60.0, ratio), 3226.9, 0.05);
  EXPECT_DOUBLE_EQ(ratio, 4.0);
  // Twice the speed turns the engine twice as fast; a lower gear turns it faster by its ratio.
  EXPECT_DOUBLE_EQ(set.RPMForGear(5, 120.0, ratio), 2 * set.RPMForGear(5, 60.0, ratio));
  EXPECT_DOUBLE_EQ(set.RPMForGear(1, 60.0, ratio), 3 * set.RPMForGear(5, 60.0, ratio));

  // The same car in km/h and millimetres (an international mile and inch) turns alike.
  tGearData metric = set;
  metric.Metric = true;
  metric.TireDiameter = 25.0 * 25.4;
  EXPECT_NEAR(metric.RPMForGear(5, 60.0 * 1.609344, ratio), set.RPMForGear(5, 60.0, ratio), 1e-9);

  // Ring and pinion teeth count before the final drive's ratio.
  set.FinalDrive = 3.0;
  set.RingTeeth = 41;
  set.PinionTeeth = 10;
  set.RPMForGear(5, 60.0, ratio);
  EXPECT_DOUBLE_EQ(ratio, 4.1);

  // A drop gear and a second reduction multiply every gear but a direct top gear.
  set.DropRatio = 1.2;
  set.TopGearDirect = true;
  set.RPMForGear(4, 60.0, ratio);
  EXPECT_DOUBLE_EQ(ratio, 1.2 * 4.1 * 1.2);
  set.RPMForGear(5, 60.0, ratio);
  EXPECT_DOUBLE_EQ(ratio, 4.1);
  set.SecondStage = true;
  set.SecondRatio = 9.0;
  set.SecondTeethIn = 20;
  set.SecondTeethOut = 30;
  set.RPMForGear(4, 60.0, ratio);
  EXPECT_DOUBLE_EQ(ratio, 1.2 * 4.1 * 1.2 * 1.5);
}

TEST(GearData, FindGearTakesTheLowestGearUnderTheLimit) {
  tGearData set = StandardSet();
  double rpm = 0.0, ratio = 0.0;
  std::int32_t gear = 0;
  // At 60 MPH gears 3 to 5 stay under 6,000 (5,163, 3,872, 3,227), gears 1 and 2 do not.
  set.FindGear(1, 60.0, set.GetMaxRPM(), 0.0, rpm, gear, ratio);
  EXPECT_EQ(gear, 3);
  EXPECT_NEAR(rpm, 1.6 * 3226.9, 0.1);
  EXPECT_DOUBLE_EQ(ratio, 6.4);
  set.FindGear(1, 60.0, -1.0, 0.0, rpm, gear, ratio);
  EXPECT_EQ(gear, 5);
  // A start gear that is no gear starts at the first.
  for (const std::int32_t start : {0, 6}) {
    set.FindGear(start, 45.0, 6000.0, 0.0, rpm, gear, ratio);
    EXPECT_EQ(gear, 2) << start;
  }
  set.FindGear(4, 45.0, 6000.0, 0.0, rpm, gear, ratio);
  EXPECT_EQ(gear, 4);
  // The adjustment raises the engine speed by a share of the overall ratio.
  set.FindGear(5, 60.0, -1.0, 10.0, rpm, gear, ratio);
  EXPECT_NEAR(rpm, 3226.9 * 1.4, 0.1);
}

TEST(GearData, ASetThatCannotTellGivesNoValue) {
  struct {
    const char* what;
    void (*spoil)(tGearData&);
  } const cases[] = {
      {"no tire", [](tGearData& s) { s.TireDiameter = 0.0; }},
      {"no pinion", [](tGearData& s) { s.RingTeeth = 41; }},
      {"no drop input", [](tGearData& s) { s.DropTeethOut = 30; }},
      {"no second input",
       [](tGearData& s) {
         s.SecondStage = true;
         s.SecondTeethOut = 30;
       }},
      {"too many gears", [](tGearData& s) { s.GearCount = MaximumGears + 1; }},
  };
  for (const auto& c : cases) {
    tGearData set = StandardSet();
    c.spoil(set);
    double ratio = 0.0, rpm = 0.0;
    std::int32_t gear = 0;
    EXPECT_EQ(set.RPMForGear(1, 60.0, ratio), -99.0) << c.what;
    EXPECT_EQ(ratio, -99.0) << c.what;
    set.FindGear(1, 60.0, 6000.0, 0.0, rpm, gear, ratio);
    EXPECT_EQ(rpm, -99.0) << c.what;
    EXPECT_EQ(gear, -99) << c.what;
  }
  tGearData set = StandardSet();
  double ratio = 0.0, rpm = 1.0;
  std::int32_t gear = 7;
  EXPECT_EQ(set.RPMForGear(6, 60.0, ratio), -99.0);
  set.GearCount = 0;
  set.FindGear(1, 60.0, 6000.0, 0.0, rpm, gear, ratio);
  EXPECT_EQ(rpm, 1.0);
  EXPECT_EQ(gear, 7);
}
