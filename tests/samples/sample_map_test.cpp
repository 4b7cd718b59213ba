// The demonstration map: an oval of two 400 ft straights and two 150 ft turns, driven
// anticlockwise at 60 mph through the turns and up to 80 mph on the straights, in feet,
// miles per hour and inches of travel. The committed DemoMap.MAP is what the map's own
// writer makes of it (ZARIRIZ_WRITE_SAMPLES=1 writes it anew).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "core/formatting.h"
#include "dataanalysis/track_map.h"
#include "platform/scripted_messages.h"
#include "tests/samples/sample_designs.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

constexpr double kStraight = 400.0, kRadius = 150.0, kStep = 20.0;
constexpr double kTurnSpeed = 60.0, kStraightGain = 20.0;  // mph
constexpr double kFeetPerSecondPerMph = 88.0 / 60.0, kGravity = 32.174;
constexpr double kPi = std::numbers::pi;

std::string Field(double value, int decimals) { return " " + FixedPointText(value, 9, decimals); }

// The circuit as a .map file of the latest written version, one point every 20 ft.
std::string DemoMapText() {
  const double turn = kPi * kRadius, lap = 2.0 * kStraight + 2.0 * turn;
  const int last = static_cast<int>(std::floor(lap / kStep));
  std::string text = "VEMO_MAP_FILE_04 Demonstration oval: 400 ft straights, 150 ft turns, anticlockwise\r\n";
  text += std::to_string(last) + " 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n0.250 0 0 0 0 0 0 0\r\nEND\r\n";
  for (int i = 0; i <= last; ++i) {
    const double s = i * kStep;
    double x = 0, y = 0, heading = 0, speed = kTurnSpeed, longG = 0, latG = 0, steer = 0, throttle = 0.6;
    const bool firstStraight = s < kStraight, backStraight = s >= kStraight + turn && s < 2 * kStraight + turn;
    if (firstStraight || backStraight) {
      const double f = (s - (firstStraight ? 0.0 : kStraight + turn)) / kStraight;
      speed = kTurnSpeed + kStraightGain * std::sin(kPi * f);
      const double dvds = kStraightGain * kPi / kStraight * std::cos(kPi * f) * kFeetPerSecondPerMph;
      longG = speed * kFeetPerSecondPerMph * dvds / kGravity;
      throttle = longG >= 0.0 ? 1.0 : 0.0;
      x = firstStraight ? f * kStraight : kStraight - f * kStraight;
      y = firstStraight ? 0.0 : 2 * kRadius;
      heading = firstStraight ? 0.0 : 180.0;
    } else {
      const bool firstTurn = s < kStraight + turn;
      const double a = (s - (firstTurn ? kStraight : 2 * kStraight + turn)) / kRadius;  // radians turned
      const double cx = firstTurn ? kStraight : 0.0, start = firstTurn ? -kPi / 2 : kPi / 2;
      x = cx + kRadius * std::cos(start + a);
      y = kRadius + kRadius * std::sin(start + a);
      heading = (firstTurn ? 0.0 : 180.0) + a * 180.0 / kPi;
      const double v = speed * kFeetPerSecondPerMph;
      latG = v * v / (kRadius * kGravity);
      steer = 4.0;
    }
    // Inches of bump: braking loads the front, the anticlockwise turns load the right side.
    const double pitch = -0.5 * longG, roll = 0.8 * latG;
    const double lf = pitch - roll, rf = pitch + roll, lr = -pitch - roll, rr = -pitch + roll;
    text += FixedPointText(i * 0.25, 10, 3) + Field(x, 1) + Field(y, 1) + Field(heading, 1) + Field(lf, 3) +
            Field(rf, 3) + Field(s, 1) + "\r\n";
    text += FixedPointText(latG, 10, 3) + Field(longG, 3) + Field(speed, 3) + Field(std::round(speed * 80.0), 3) +
            Field(steer, 3) + Field(throttle, 3) + Field(lr, 3) + Field(rr, 3) + Field(std::round(speed * 80.0), 3) +
            Field(4.0, 3) + "\r\n";
  }
  return text;
}

}  // namespace

TEST(SampleFiles, DemoMapIsWhatTheMapWriterMakesOfTheOval) {
  TempFolder folder;
  WriteWholeFile(folder.File("oval.map"), DemoMapText());
  ScopedScriptedMessages script({Answer::Yes, Answer::Yes, Answer::Yes});  // feet, mph and inches twice; animate
  TDrawMap map;
  map.Init(1);
  ASSERT_TRUE(map.ReadMapFile(folder.File("oval.map")));
  const std::string written = folder.File("DemoMap.MAP");
  ASSERT_TRUE(map.SaveMapFile(written, true));
  map.Done();
  const std::string bytes = ReadWholeFile(written);
  if (std::getenv("ZARIRIZ_WRITE_SAMPLES")) WriteWholeFile(SampleSourcePath("DemoMap.MAP"), bytes);
  EXPECT_TRUE(ReadWholeFile(SampleSourcePath("DemoMap.MAP")) == bytes) << "DemoMap.MAP is not what the writer makes of it";

  // It reads back as a lap with a distance and suspension travel to animate.
  TDrawMap sample;
  sample.Init(1);
  ASSERT_TRUE(sample.ReadMapFile(SampleSourcePath("DemoMap.MAP")));
  EXPECT_EQ(sample.GetNumberPoints(), 87);
  EXPECT_TRUE(sample.HasMap());
  EXPECT_DOUBLE_EQ(sample.MapAngle, 0.0);
  EXPECT_TRUE(sample.AnalyzeSuspensionChannels());
  EXPECT_TRUE(script->Messages().empty());
  EXPECT_NE(script->Questions().back().find("Data exists"), std::string::npos);
  sample.Done();
}
