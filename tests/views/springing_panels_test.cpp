// The wheel-rate, tyre-load and anti-roll bar panels: rates, forces and loads in their
// blocks and rows, the motion-ratio levers and tyre figures, the velocity-ratio
// setting, and values marked as not computed shown as they are without sizing a figure.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "panel_fixtures.h"
#include "views/springing_panels.h"

using namespace panel_testing;
using platform::RecordingCanvas;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

namespace {

constexpr int kRight = kBoxWidth - 7 * kCharWidth - 2;  // "X,XXX.X"
constexpr int kLower = kBoxHeight * 2 / 3;

struct SpringingPanels : tSolvedCar {
  void SetUp() override {
    tSolvedCar::SetUp();
    DisplayOptions.GeoDisplayOptions.Data[0].Color = 4;  // red
    record.Swaybar_Rate = 250;
    record.Third_Spring_Rate = 150;
    solved.Right.BarForce = 120;
    solved.Right.ThirdSpringForce = 60;
    solved.Right.SpringWheelLoad = 508.7;
    solved.Right.BarWheelLoad = 96.2;
    solved.Right.ThirdSpringWheelLoad = 30.1;
    solved.Right.SwayValue = 0.75;
    solved.Left.SwayValue = -0.75;
    // Bar axis along Y at X 10, blade end 6 ahead of it; the left twins alike.
    for (int offset : {0, 100}) {
      record.Points[33 + offset] = {10, 15, 8};
      record.Points[34 + offset] = {10, 0, 8};
      record.Points[35 + offset] = {4, 15, 8};
    }
  }
  std::vector<std::string> FileTexts(const RecordingCanvas& box) const {
    std::vector<std::string> texts;
    for (const std::string& call : box.CallsOf("TextOut"))
      if (call.ends_with("font=" + platform::ToString(ColorOfNumber(4)))) texts.push_back(call);
    return texts;
  }
};

TEST_F(SpringingPanels, WheelRateRowsFollowTheMembersPresent) {
  struct tCase {
    bool swaybar, third;
    std::size_t values;
  };
  for (const tCase& c : {tCase{false, false, 4}, tCase{true, false, 8}, tCase{true, true, 11}}) {
    SCOPED_TRACE(std::to_string(c.values) + " values");
    record.Want_Swaybar = c.swaybar;
    record.Want_Third_Spring = c.third;
    RecordingCanvas box(kBoxWidth, kBoxHeight);
    SketchWheelRate(record, solved, 1, 1, box);
    EXPECT_THAT(FileTexts(box), SizeIs(c.values));
    // Spring rate and force on row 1; wheel rate 0.62 x 400 x 0.62 and the tyre load below.
    EXPECT_THAT(TextsAt(box, 2, 15), ElementsAre("  400.0"));
    EXPECT_THAT(TextsAt(box, kRight, 15), ElementsAre("  820.5"));
    EXPECT_THAT(TextsAt(box, 2, kLower + 15), ElementsAre("  153.8"));
    EXPECT_THAT(TextsAt(box, kRight, kLower + 15), ElementsAre("  512.4"));
    if (c.swaybar) {
      EXPECT_THAT(TextsAt(box, 2, 28), ElementsAre("  250.0"));
      EXPECT_THAT(TextsAt(box, kRight, kLower + 28), ElementsAre("  508.7"));
      EXPECT_THAT(TextsAt(box, kRight, kLower + 41), ElementsAre("   96.2"));
    }
    if (c.third) {
      EXPECT_THAT(TextsAt(box, kRight, 41), ElementsAre("   60.0"));
      EXPECT_THAT(TextsAt(box, kRight, kLower + 54), ElementsAre("   30.1"));
    }
  }
}

TEST_F(SpringingPanels, WheelRateLeverPointsToItsSide) {
  RecordingCanvas right(kBoxWidth, kBoxHeight), left(kBoxWidth, kBoxHeight);
  SketchWheelRate(record, solved, 1, 1, right);
  SketchWheelRate(record, solved, 1, -1, left);
  EXPECT_THAT(TextsAt(right, (kBoxWidth - 5 * kCharWidth) / 2, 2), ElementsAre("Right"));
  EXPECT_THAT(TextsAt(left, (kBoxWidth - 4 * kCharWidth) / 2, 2), ElementsAre("Left"));
  // 240 / 180 pixels per inch about (120, 120): the arm 60 long, the spring at 0.62 or 0.6 of it.
  EXPECT_EQ(CountLines(right, LineCall(120, 120, 200, 120)), 1);
  EXPECT_EQ(CountLines(right, LineCall(170, 120, 170, 80)), 1);
  EXPECT_EQ(CountLines(left, LineCall(120, 120, 40, 120)), 1);
  EXPECT_EQ(CountLines(left, LineCall(72, 120, 72, 80)), 1);
}

TEST_F(SpringingPanels, MissingMotionRatioIsWrittenButPlacesNoSpring) {
  record.Results_Vector[19] = -99.0;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchWheelRate(record, solved, 1, 1, box);
  EXPECT_THAT(TextsAt(box, 2, kLower + 15), ElementsAre("    N/A"));
  EXPECT_TRUE(LinesWithin(box, 0));
}

TEST_F(SpringingPanels, TyreLoadsAndDeflectionsBesideTheirTyres) {
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchTireLoad(record, solved, 1, box);
  SketchTireLoad(record, solved, 2, box);
  const int right = kBoxWidth - 8 * kCharWidth - 2, h = kTextHeight + 2;
  EXPECT_THAT(TextsAt(box, 2, 2), ElementsAre("Force L"));
  EXPECT_THAT(TextsAt(box, right, kBoxHeight - 6 * h), ElementsAre("Defl. R"));
  // Every file at the full row pitch.
  EXPECT_THAT(TextsAt(box, 2, h), ElementsAre("  487.6"));
  EXPECT_THAT(TextsAt(box, right, 2 * h), ElementsAre("  512.4"));
  EXPECT_THAT(TextsAt(box, 2, kBoxHeight - 5 * h), ElementsAre("  0.300"));
  EXPECT_THAT(TextsAt(box, right, kBoxHeight - 4 * h), ElementsAre("  0.400"));
  // 5 pixels per inch, ground at y = 144, across from x = 120: the right tyre stands on
  // x 155 to 205, its sides rise from the hub (p -16) to the top (p -28) with the bulge of 4.
  EXPECT_THAT(box.calls, Contains(LineCall(155, 144, 205, 144) + "pen=0,0,0/1/Solid"));
  EXPECT_THAT(box.calls, Contains(LineCall(155, 64, 155, 4) + "pen=0,0,0/1/Solid"));
  EXPECT_EQ(box.pen.width, 1);
}

TEST_F(SpringingPanels, MissingDeflectionDrawsAnUndeflectedTyre) {
  solved.Right.TireDeflection = -99.0;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchTireLoad(record, solved, 1, box);
  EXPECT_THAT(box.calls, Contains(HasSubstr(LineCall(155, 84, 155, 24))));
  EXPECT_THAT(TextsAt(box, kBoxWidth - 8 * kCharWidth - 2, kBoxHeight - 5 * (kTextHeight + 2)), ElementsAre("    N/A"));
  EXPECT_TRUE(LinesWithin(box, 0));
}

TEST_F(SpringingPanels, SwaybarMotionGivesTwistArmsAndMovements) {
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchSwaybarMotion(record, solved, 1, 1, box);
  EXPECT_THAT(TextsAt(box, kRight - kCharWidth, 2), ElementsAre("Arm-Lng"));
  EXPECT_THAT(TextsAt(box, (kBoxWidth - 5 * kCharWidth) / 2, 28), ElementsAre("1.500"));
  EXPECT_THAT(TextsAt(box, 2, 28), ElementsAre("6.000"));
  EXPECT_THAT(TextsAt(box, kRight, 41), ElementsAre("0.750"));
  // 1.5 degrees over arms of 6: 0.0785 each way.
  EXPECT_THAT(TextsAt(box, 2, kLower + 28), ElementsAre("0.079"));
  EXPECT_THAT(TextsAt(box, kRight, kLower + 28), ElementsAre("-0.079"));
  EXPECT_THAT(TextsAt(box, 2, kLower + 41), ElementsAre("-0.200"));
  EXPECT_THAT(TextsAt(box, kRight, kLower + 41), ElementsAre("0.210"));
  // Both levers with the flag line at the member's foot.
  EXPECT_EQ(CountLines(box, LineCall(120, 80, 184, 80)), 1);
  EXPECT_EQ(CountLines(box, LineCall(120, 80, 60, 80)), 1);
}

TEST_F(SpringingPanels, SwaybarLoadsFollowRateTwistAndRatioSetting) {
  struct tCase {
    bool velocity;
    double rate, twist;
    int openFiles;
    const char *rateText, *ratioLeft, *ratioRight, *loadLeft, *loadRight;
  };
  const tCase cases[] = {
      {false, 250, 1.5, 1, "  250.0", "0.750", "0.800", "  -29.5", "   31.4"},
      {true, 250, 1.5, 1, "  250.0", "1.333", "1.250", "  -52.4", "   49.1"},
      {false, 0.0005, 1.5, 3, " None", "0.750", "0.800", "    0.0", "    0.0"},
      // A twist that was not computed gives no loads.
      {false, 250, -99, 1, "  250.0", "0.750", "0.800", "    N/A", "    N/A"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.rateText);
    ProgramOptions.Velocity = c.velocity;
    record.Swaybar_Rate = c.rate;
    record.Results_Vector[23] = c.twist;
    RecordingCanvas box(kBoxWidth, kBoxHeight);
    SketchSwaybarLoads(record, 1, c.openFiles, box);
    EXPECT_THAT(TextsAt(box, kRight / 2, 15), ElementsAre(c.rateText));
    EXPECT_THAT(TextsAt(box, 2, 15), ElementsAre(c.ratioLeft));
    EXPECT_THAT(TextsAt(box, kRight, 15), ElementsAre(c.ratioRight));
    EXPECT_THAT(TextsAt(box, 2, kLower + 15), ElementsAre(c.loadLeft));
    EXPECT_THAT(TextsAt(box, kRight, kLower + 15), ElementsAre(c.loadRight));
    const auto twist = TextsAt(box, kRight / 2, 30);
    if (c.openFiles <= 1)
      EXPECT_THAT(twist, ElementsAre(ResultTrimmedText10(c.twist) + " Twist"));
    else
      EXPECT_THAT(twist, IsEmpty());
  }
}

}  // namespace
