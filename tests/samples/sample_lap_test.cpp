// The logged demonstration lap: samples/DemoRoadCourse.MAP is what the lap generator
// writes (ZARIRIZ_WRITE_SAMPLES=1 writes it anew), it reads as a version-07 map of all 22
// channels and eight turns, and its channels agree with one another as the car model
// makes them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "dataanalysis/track_map.h"
#include "platform/scripted_messages.h"
#include "tests/samples/sample_designs.h"
#include "tests/samples/sample_lap.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::WriteWholeFile;
namespace ch = map_channel;
using namespace demo_lap;

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
const char* const kChannelNames[] = {"Distance", "X-axis",  "Y-axis",  "Angle",   "Speed",   "LateralG",
                                     "Long_G",   "RPM",     "Steering", "Throttle", "LF_Trav", "RF_Trav",
                                     "LR_Trav",  "RR_Trav", "RPMcalc", "InGear",  "SumLong", "Nsteer",
                                     "TireSpin", "Brakes",  "Vert_G",  "Banking"};

// The committed lap, read as the program reads it (standard units).
class DemoLap : public ::testing::Test {
protected:
  void SetUp() override {
    ScopedScriptedMessages script({Answer::Yes});
    map.Init(1);
    ASSERT_TRUE(map.ReadMapFile(SampleSourcePath("DemoRoadCourse.MAP")));
    EXPECT_TRUE(script->Messages().empty());
    for (std::int32_t p = 0; p <= map.GetNumberPoints(); ++p) {
      std::array<double, ch::FullLast + 1> v{};
      map.PointChannels(p, v);
      points.push_back(v);
    }
  }
  void TearDown() override { map.Done(); }
  double At(std::size_t p, std::int32_t channel) const { return points[p][static_cast<std::size_t>(channel)]; }

  TDrawMap map;
  std::vector<std::array<double, ch::FullLast + 1>> points;
};

}  // namespace

TEST(SampleFiles, DemoRoadCourseIsWhatTheLapGeneratorWrites) {
  const tDemoLap lap = DemoRoadCourseLap();
  if (std::getenv("ZARIRIZ_WRITE_SAMPLES")) WriteWholeFile(SampleSourcePath("DemoRoadCourse.MAP"), lap.Text);
  EXPECT_TRUE(ReadWholeFile(SampleSourcePath("DemoRoadCourse.MAP")) == lap.Text)
      << "DemoRoadCourse.MAP is not what the lap generator makes";
  EXPECT_NEAR(lap.LapLength / 5280.0, 1.5, 0.1);  // about a mile and a half
}

TEST_F(DemoLap, IsAFlyingLapOfEveryChannelAndEightTurns) {
  EXPECT_EQ(map.VectorLast, ch::FullLast);
  for (std::int32_t k = 0; k <= ch::FullLast; ++k) EXPECT_EQ(map.MapData.GetVariableName(k), kChannelNames[k]) << k;
  EXPECT_TRUE(map.HasMap());
  EXPECT_DOUBLE_EQ(map.MapData.GetTimeInterval(), kTimeInterval);
  ASSERT_EQ(map.NumberTurns, kTurns);
  EXPECT_EQ(map.Turns[1].Name, "Turn1");
  EXPECT_EQ(map.Turns[6].Name, "Hairpin");
  const tDemoLap lap = DemoRoadCourseLap();
  EXPECT_EQ(static_cast<int>(points.size()), lap.Points);
  // It starts at the line, driving along X, already at speed, and ends within a step of it.
  EXPECT_EQ(At(0, ch::Distance), 0.0);
  EXPECT_EQ(At(0, ch::X), 0.0);
  EXPECT_EQ(At(0, ch::Y), 0.0);
  EXPECT_GT(At(0, ch::Speed), 100.0);
  const std::size_t last = points.size() - 1;
  const double step = At(last, ch::Speed) * kFeetPerSecondPerMph * kTimeInterval;
  EXPECT_LE(lap.LapLength - At(last, ch::Distance), step + 0.1);
  EXPECT_NEAR(std::hypot(At(last, ch::X), At(last, ch::Y)), lap.LapLength - At(last, ch::Distance), 0.5);
  EXPECT_NEAR(At(last, ch::Angle), 360.0, 0.1);
  // Every gear is used and the car brakes hard somewhere, as on a road course.
  double lowestGear = 9, highestGear = 0, hardestBraking = 0;
  for (std::size_t p = 0; p <= last; ++p) {
    lowestGear = std::min(lowestGear, At(p, ch::InGear));
    highestGear = std::max(highestGear, At(p, ch::InGear));
    hardestBraking = std::max(hardestBraking, -At(p, ch::LongG));
  }
  EXPECT_EQ(lowestGear, 1.0);
  EXPECT_EQ(highestGear, 6.0);
  EXPECT_GT(hardestBraking, 1.0);
}

TEST_F(DemoLap, ChannelsAgreeAsTheCarModelMakesThem) {
  const double wheelCircumference = std::numbers::pi * kTireDiameter / 12.0;
  for (std::size_t p = 1; p + 1 < points.size(); ++p) {
    SCOPED_TRACE("point " + std::to_string(p));
    const double v = At(p, ch::Speed) * kFeetPerSecondPerMph;  // ft/s
    // The distance is the running sum of speed x time, the track between the points as long.
    const double travelled = At(p, ch::Distance) - At(p - 1, ch::Distance);
    EXPECT_NEAR(travelled, v * kTimeInterval, 0.11);
    EXPECT_NEAR(std::hypot(At(p, ch::X) - At(p - 1, ch::X), At(p, ch::Y) - At(p - 1, ch::Y)), travelled, 0.2);
    // Long G is dv/dt.
    const double dvdt = (At(p + 1, ch::Speed) - At(p - 1, ch::Speed)) * kFeetPerSecondPerMph / (2 * kTimeInterval);
    EXPECT_NEAR(At(p, ch::LongG), dvdt / kGravity, 0.002);
    // The neutral steer is the curvature's; lateral G is v^2 k / g; the heading turns by the curvature.
    const double k = At(p, ch::Nsteer) / (kSteeringRatio * kWheelbase * kDegrees);
    const double kBefore = At(p - 1, ch::Nsteer) / (kSteeringRatio * kWheelbase * kDegrees);
    EXPECT_NEAR(At(p, ch::LateralG), v * v * k / kGravity, 0.002);
    EXPECT_NEAR(At(p, ch::Angle) - At(p - 1, ch::Angle), (k + kBefore) / 2 * travelled * kDegrees, 0.25);
    // The steering adds the understeer of the lateral acceleration (G kept to three
    // decimals, times the steering ratio and the understeer).
    EXPECT_NEAR(At(p, ch::Steering) - At(p, ch::Nsteer), kSteeringRatio * kUndersteer * At(p, ch::LateralG), 0.011);
    // Braking loads the front, a left turn the right side, at the stated rates.
    const double braking = -At(p, ch::LongG), lateral = At(p, ch::LateralG);
    EXPECT_NEAR(At(p, ch::LFTravel), kFrontPitch * braking - kFrontRoll * lateral, 0.002);
    EXPECT_NEAR(At(p, ch::RFTravel), kFrontPitch * braking + kFrontRoll * lateral, 0.002);
    EXPECT_NEAR(At(p, ch::LRTravel), -kRearPitch * braking - kRearRoll * lateral, 0.002);
    EXPECT_NEAR(At(p, ch::RRTravel), -kRearPitch * braking + kRearRoll * lateral, 0.002);
    // The engine turns the wheels through the gear; the driven wheels spin up under power.
    const auto gear = static_cast<int>(At(p, ch::InGear));
    ASSERT_GE(gear, 1);
    ASSERT_LE(gear, 6);
    EXPECT_NEAR(At(p, ch::RPMcalc), v / wheelCircumference * 60.0 * kGearRatios[gear - 1] * kFinalDrive, 0.5);
    EXPECT_LE(At(p, ch::RPMcalc), kShiftRPM + (gear == 6 ? 1000.0 : 0.5));
    EXPECT_NEAR(At(p, ch::RPM), At(p, ch::RPMcalc) * At(p, ch::TireSpin), 5.0);
    // Never power and brakes together; power when accelerating, brakes when slowing hard.
    EXPECT_FALSE(At(p, ch::Throttle) > 0.0 && At(p, ch::Brakes) > 0.0);
    if (At(p, ch::LongG) > 0.05) {
      EXPECT_GT(At(p, ch::Throttle), 0.0);
    }
    if (At(p, ch::LongG) < -0.3) {
      EXPECT_GT(At(p, ch::Brakes), 0.0);
    }
    EXPECT_NEAR(At(p, ch::SumLong) - At(p - 1, ch::SumLong), At(p, ch::LongG) * kTimeInterval, 0.0011);
  }
}
