// The net-steer and Ackermann panels: toe angles and spans from the solved hub axes,
// the tyres and toe lines in plan, and where the steering arms and the wheel axes
// meet as percentages of the wheelbase, with "N/A" wherever that cannot be had.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geometry/display_options.h"
#include "panel_fixtures.h"
#include "views/panel_kept_values.h"
#include "views/steer_plan_panels.h"

using namespace panel_testing;
using platform::RecordingCanvas;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

struct SteerPlanPanels : tSolvedCar {
  void SetUp() override {
    tSolvedCar::SetUp();
    DisplayOptions.GeoDisplayOptions.Data[0].Color = 1;  // blue
  }
  // Both wheels turned about 5.7 degrees to the left: K 0.5 ahead of H over 5 across.
  void TurnLeft() {
    SetCurrent(record, 11, {-0.5, 33, 12, 0});
    SetCurrent(record, 111, {-0.5, -33, 12, 0});
  }
};

constexpr int kCentre = (kBoxWidth - 8 * kCharWidth) / 2;  // "NetSteer"
constexpr int kRight = kBoxWidth - 7 * kCharWidth - 2;     // "-XX.XXX"
constexpr int kLower = kBoxHeight * 2 / 3;

TEST_F(SteerPlanPanels, NetSteerGivesSpansAnglesAndTheirDifference) {
  TurnLeft();
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchNetSteer(record, 1, box);
  EXPECT_THAT(TextsAt(box, kCentre, 2), ElementsAre("NetSteer"));
  EXPECT_THAT(TextsAt(box, 2, kBoxHeight - kTextHeight - 2), ElementsAre("Rear of car:  Toe Span  28.000"));
  // Rows without the extra two pixels: spans at a h, angles at y_B + a h.
  EXPECT_THAT(TextsAt(box, 2, kTextHeight), ElementsAre("  2.800"));
  EXPECT_THAT(TextsAt(box, kCentre, kTextHeight), ElementsAre(" -5.600"));
  EXPECT_THAT(TextsAt(box, kRight, kTextHeight), ElementsAre(" -2.800"));
  EXPECT_THAT(TextsAt(box, 2, kLower + kTextHeight), ElementsAre("  5.711"));
  EXPECT_THAT(TextsAt(box, kCentre, kLower + kTextHeight), ElementsAre("-11.421"));
  EXPECT_THAT(TextsAt(box, kRight, kLower + kTextHeight), ElementsAre(" -5.711"));

  // Transposed at 240 / 72 pixels per inch about (120, 120): the right toe line from
  // (-14, 22.6) to (14, 25.4) dashed, the first ends joined dotted.
  EXPECT_THAT(box.calls, Contains(LineCall(195, 73, 205, 167) + "pen=0,0,255/1/Dash"));
  EXPECT_THAT(box.calls, Contains(LineCall(195, 73, 45, 73) + "pen=0,0,255/1/Dot"));
  EXPECT_EQ(box.pen.style, platform::PenStyle::Solid);
}

TEST_F(SteerPlanPanels, LateralHubAxesGiveNoToeAndStraightTyres) {
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchNetSteer(record, 1, box);
  EXPECT_DOUBLE_EQ(SpecialPanels.Toe.AngleRight, 0.0);
  EXPECT_DOUBLE_EQ(SpecialPanels.Toe.NetSpan, 0.0);
  // The right tyre: 24 long, 10 wide about q = 12: x 143 to 177, y 80 to 160.
  EXPECT_THAT(box.calls, Contains(HasSubstr(LineCall(177, 160, 143, 160))));
  EXPECT_THAT(box.calls, Contains(HasSubstr(LineCall(143, 80, 177, 80))));
}

TEST_F(SteerPlanPanels, AckermannLocatesTheSteeringArmCrossing) {
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchAckermann(record, 1, box);
  EXPECT_THAT(TextsAt(box, 2, 2), ElementsAre("Turn-Center"));
  EXPECT_THAT(TextsAt(box, kBoxWidth - 7 * kCharWidth - 2, 2), ElementsAre("Tie-Rod"));
  EXPECT_THAT(TextsAt(box, 2, kBoxHeight - kTextHeight - 2), ElementsAre("Wheelbase    100.000"));
  // The arms S-A meet on the centre line 82.625 behind the axle; the wheel axes of
  // straight wheels are one line and have no turn centre.
  EXPECT_NEAR(SpecialPanels.Ackermann.TieRodX, 82.625, 1e-9);
  EXPECT_THAT(TextsAt(box, kBoxWidth - 9 * kCharWidth - 2, kTextHeight + 2), ElementsAre(" 82.625%"));
  EXPECT_THAT(TextsAt(box, 2, kTextHeight + 2), ElementsAre("N/A"));
  EXPECT_THAT(TextsAt(box, 120 - 5 * kCharWidth / 2, 122), ElementsAre("Front"));
  // The right arm wide in the file's colour: S (4, 25.5) and A (0.3, 26.7) at 0.8 pixels per inch.
  EXPECT_THAT(box.calls, Contains(LineCall(140, 123, 141, 120) + "pen=0,0,255/3/Solid"));
}

TEST_F(SteerPlanPanels, TurnCentreOfSteeredWheelsAndParallelArms) {
  // Wheel axes through (0, +-1) meeting at (100, -100); steering arms along X.
  right.S = {4, 26.7, 8, 0};
  right.R8 = {0, 1, 0, 0};
  right.K = {-5, 33.05, 12, 0};
  panel_testing::tUprightPoints left = Mirrored(right);
  left.R8 = {0, -1, 0, 0};
  left.K = {5, -32.95, 12, 0};
  DefineUpright(uprightRight, "UprightR", right);
  DefineUpright(uprightLeft, "UprightL", left);
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchAckermann(record, 1, box);
  EXPECT_THAT(TextsAt(box, 2, kTextHeight + 2), ElementsAre("100.000%"));
  EXPECT_THAT(TextsAt(box, kBoxWidth - 9 * kCharWidth - 2, kTextHeight + 2), ElementsAre("N/A"));
  EXPECT_FALSE(SpecialPanels.Ackermann.TieRodCrossed);
  // The line from (T.X, 0) to T: x 120 to 40 at y = 120 + 80.
  EXPECT_THAT(box.calls, Contains(HasSubstr(LineCall(120, 200, 40, 200))));
}

TEST_F(SteerPlanPanels, NoWheelbaseMeansNoPercentagesAndNoFailure) {
  for (const double wheelbase : {0.0, 0.0005, -0.001}) {
    record.Wheelbase = wheelbase;
    RecordingCanvas box(kBoxWidth, kBoxHeight);
    SketchAckermann(record, 1, box);
    EXPECT_THAT(TextsAt(box, 2, kTextHeight + 2), ElementsAre("N/A"));
    EXPECT_THAT(TextsAt(box, kBoxWidth - 9 * kCharWidth - 2, kTextHeight + 2), ElementsAre("N/A"));
  }
}

TEST_F(SteerPlanPanels, StrutKeepsTheLastValuesAndZeroesTheToe) {
  TurnLeft();
  RecordingCanvas first(kBoxWidth, kBoxHeight);
  SketchAckermann(record, 1, first);
  SketchNetSteer(record, 1, first);
  const double tieRod = SpecialPanels.Ackermann.TieRodPercent;
  record.MacPherson_Type = true;
  record.tSuspenRight.pUpright = record.tSuspenLeft.pUpright = nullptr;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchAckermann(record, 1, box);
  SketchNetSteer(record, 1, box);
  EXPECT_DOUBLE_EQ(SpecialPanels.Ackermann.TieRodPercent, tieRod);
  EXPECT_DOUBLE_EQ(SpecialPanels.Toe.AngleRight, 0.0);
  EXPECT_DOUBLE_EQ(SpecialPanels.Toe.SlopeRight, -0.1);
}

}  // namespace
