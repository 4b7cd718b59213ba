// The camber, caster and kingpin panels: each file's values on its own row in its
// colour, the camber lines leaning ten times the angle, and the steering axes of the
// solved uprights drawn about their origins with their ground points and trails.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/color_of_number.h"
#include "geometry/display_options.h"
#include "panel_fixtures.h"
#include "platform/scripted_messages.h"
#include "views/panel_kept_values.h"
#include "views/steering_axis_panels.h"

using namespace panel_testing;
using platform::RecordingCanvas;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

struct SteeringAxisPanels : tSolvedCar {
  void SetUp() override {
    tSolvedCar::SetUp();
    DisplayOptions.GeoDisplayOptions.Data[0].Color = 15;  // black
  }
};

constexpr int kRightColumn = kBoxWidth - 7 * kCharWidth - 2;  // "-XX.XXX"

TEST_F(SteeringAxisPanels, CamberLinesLeanTenTimesTheAngleAndFilesTakeTheirRows) {
  DisplayOptions.GeoDisplayOptions.Data[0].Color = 1;
  DisplayOptions.GeoDisplayOptions.Data[1].Color = 4;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchCamber(record, 1, box);
  record.Results_Vector[3] = 1.0;
  SketchCamber(record, 2, box);

  EXPECT_THAT(TextsAt(box, 2, 2), ElementsAre("Left"));
  EXPECT_THAT(TextsAt(box, kRightColumn, 2), ElementsAre("Right"));
  EXPECT_THAT(TextsAt(box, 2, kBoxHeight - kTextHeight - 2), ElementsAre("Camber angles shown multiplied by 10"));
  // File 1 at the text height, file 2 at the row pitch (text height + 2).
  EXPECT_THAT(TextsAt(box, 2, kTextHeight + 2), ElementsAre("  0.500"));
  EXPECT_THAT(TextsAt(box, kRightColumn, kTextHeight + 2), ElementsAre(" -1.250"));
  EXPECT_THAT(TextsAt(box, kRightColumn, 2 * (kTextHeight + 2) + 2), ElementsAre("  1.000"));
  EXPECT_THAT(box.calls, Contains(HasSubstr("'  1.000' font=" + platform::ToString(ColorOfNumber(4)))));

  // L = 240 x 4/5 - 240 x 2/5 = 96: sin(-12.5) x 96 = -20.8, sin(10) x 96 = 16.7, sin(5) x 96 = 8.4.
  EXPECT_EQ(CountLines(box, LineCall(160, 192, 139, 96)), 1);
  EXPECT_EQ(CountLines(box, LineCall(160, 192, 177, 96)), 1);
  EXPECT_EQ(CountLines(box, LineCall(80, 192, 72, 96)), 2);
  EXPECT_EQ(box.pen.width, 1);
  EXPECT_EQ(box.pen.color, platform::colors::Black);
}

TEST_F(SteeringAxisPanels, MissingCamberIsWrittenAndKeepsTheLineWithinItsLength) {
  record.Results_Vector[3] = 999.0;
  record.Results_Vector[4] = -99.0;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchCamber(record, 1, box);
  EXPECT_THAT(TextsAt(box, 2, kTextHeight + 2), ElementsAre("    N/A"));
  EXPECT_THAT(TextsAt(box, kRightColumn, kTextHeight + 2), ElementsAre("999.000"));
  // Two lines, neither running further across than its length of 96.
  EXPECT_THAT(box.CallsOf("LineTo"), SizeIs(2));
  EXPECT_TRUE(LinesWithin(box, 96 - kBoxWidth / 3));
}

TEST_F(SteeringAxisPanels, CasterShowsBothAxesInSideViewWithGroundPointAndTrail) {
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchCaster(record, 1, box);
  EXPECT_THAT(TextsAt(box, 2, 2), ElementsAre("Rear"));
  EXPECT_THAT(TextsAt(box, kRightColumn, 2), ElementsAre("Front"));
  EXPECT_THAT(TextsAt(box, 2, 160), ElementsAre("Caster Trail"));
  EXPECT_THAT(TextsAt(box, kRightColumn, 15), ElementsAre("  5.711"));
  EXPECT_THAT(TextsAt(box, kRightColumn, 160 + 13), ElementsAre("  0.750"));

  // 5 pixels per inch, ground at y = 160; the right side about x = 180: B (0, 5), E (1, 15),
  // the axis meets the ground at X = -0.5, the contact at X = 0.
  EXPECT_THAT(box.calls, Contains(LineCall(180, 135, 175, 85) + "pen=0,0,0/3/Solid"));
  EXPECT_THAT(box.calls, Contains(LineCall(180, 135, 182, 160) + "pen=0,0,0/1/Solid"));
  EXPECT_THAT(box.calls, Contains(LineCall(180, 160, 182, 160) + "pen=0,0,0/1/Solid"));
  EXPECT_THAT(box.calls, Contains(LineCall(60, 135, 55, 85) + "pen=0,0,0/3/Solid"));
  EXPECT_DOUBLE_EQ(SpecialPanels.AxisRight.G.X, -0.5);
  EXPECT_DOUBLE_EQ(SpecialPanels.AxisLeft.G.Y, -27.5);
}

TEST_F(SteeringAxisPanels, KingpinAloneDrawsTheAxesTheCasterPanelComputes) {
  RecordingCanvas alone(kBoxWidth, kBoxHeight);
  SketchKingpin(record, 1, alone);
  const tSteeringAxis right = SpecialPanels.AxisRight;

  SpecialPanels.Reset();
  RecordingCanvas caster(kBoxWidth, kBoxHeight), beside(kBoxWidth, kBoxHeight);
  SketchCaster(record, 1, caster);
  SketchKingpin(record, 1, beside);
  EXPECT_EQ(alone.calls, beside.calls);
  EXPECT_DOUBLE_EQ(right.G.Y, SpecialPanels.AxisRight.G.Y);
  EXPECT_THAT(TextsAt(alone, 2, 160), ElementsAre("Kingpin Offset / Scrub Radius"));
  // Seen from behind, about the wheel: B lies 3 inboard of the contact at Y 30, 15 pixels
  // left of the right origin (180), and E one more inch inboard.
  EXPECT_THAT(alone.calls, Contains(LineCall(165, 135, 160, 85) + "pen=0,0,0/3/Solid"));
  EXPECT_THAT(alone.calls, Contains(LineCall(75, 135, 80, 85) + "pen=0,0,0/3/Solid"));
}

TEST_F(SteeringAxisPanels, LevelAxisIsReportedAndStillDrawnFromTheLowerJoint) {
  right.E = {1, 26, 5, 0};
  PlaceUprights();
  platform::ScopedScriptedMessages script;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchCaster(record, 1, box);
  ASSERT_FALSE(script->Messages().empty());
  EXPECT_THAT(script->Messages().front(), HasSubstr("CalculateSteerAxis"));
  EXPECT_DOUBLE_EQ(SpecialPanels.AxisRight.G.X, 0.0);
  EXPECT_DOUBLE_EQ(SpecialPanels.AxisRight.G.Y, 27.0);
  EXPECT_FALSE(box.CallsOf("LineTo").empty());
}

TEST_F(SteeringAxisPanels, RearAxleOrUnsolvedModelWritesValuesButNoAxes) {
  for (const bool rearAxle : {true, false}) {
    SCOPED_TRACE(rearAxle ? "rear axle" : "no solved uprights");
    record.RearAxle_Type = rearAxle;
    if (!rearAxle) record.tSuspenRight.pUpright = record.tSuspenLeft.pUpright = nullptr;
    RecordingCanvas box(kBoxWidth, kBoxHeight);
    SketchKingpin(record, 1, box);
    EXPECT_THAT(TextsAt(box, kRightColumn, 15), ElementsAre("  5.711"));
    EXPECT_THAT(box.CallsOf("LineTo"), IsEmpty());
  }
}

}  // namespace
