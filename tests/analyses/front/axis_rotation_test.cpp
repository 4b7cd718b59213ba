// The motion ratio built up about the instantaneous axis of rotation, against the motion
// ratio the suspension model reports on the double A-arm test car.

#include <gmock/gmock.h>

#include "analyses/front/axis_rotation.h"
#include "geometry/geometry_record.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

}  // namespace

// Two rides times two sides make four cases, each with a fresh tAxisRotation on one solved car.
// The scripted messages stand in before the first Compute, so the last line can show that none of
// the four raised a box.
TEST(AxisRotation, TheBuiltUpMotionRatioIsTheModelsAndBothCentresLieInTheLowerArmsPlane) {
  report_testing::tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
  for (const double ride : {0.0, 0.5}) {
    car.Compute(ride, ride);
    for (const bool left : {false, true}) {
      tAxisRotation axis;
      ASSERT_TRUE(axis.Compute(car.g(), left, tAuxiliary::Spring));
      // The value -99 stands for no ratio. Without this stop, two ratios of -99 would differ by 0
      // and pass the comparison below.
      ASSERT_NE(axis.ModelRatio, -99.0);
      EXPECT_NEAR(axis.MotionRatio, axis.ModelRatio, 0.005) << ride << " " << left << " " << axis.MotionRatioText();
      EXPECT_LT(axis.Agreement(), 2);
      EXPECT_LE(axis.FrontVerify, 1e-6);
      // Level pivot axes: the side-view centre lies at no finite place, the axis along the arms.
      EXPECT_FALSE(axis.SideFound);
      EXPECT_THAT(axis.MemoLines(true), SizeIs(8));
      EXPECT_TRUE(report_testing::AllFinite(axis.MemoLines(true)));
      platform::RecordingCanvas canvas(600, 400);
      axis.Draw(canvas, tAxisView::Full);
      EXPECT_FALSE(canvas.CallsOf("LineTo").empty());
    }
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(AxisRotation, WithAntiDiveBothCentresLieInTheLowerArmsPlane) {
  report_testing::tSolvedTestCar car;
  // The tilt comes before Compute, so the solved position is that of the tilted arms. With the
  // arms left level, as in the test above, SideFound is false.
  car.TiltUpperArms(0.5);
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  for (const bool left : {false, true}) {
    tAxisRotation axis;
    ASSERT_TRUE(axis.Compute(car.g(), left, tAuxiliary::Spring));
    EXPECT_TRUE(axis.SideFound);
    EXPECT_LE(axis.FrontVerify, 1e-6);
    EXPECT_LE(axis.SideVerify, 1e-6);
    EXPECT_NEAR(axis.MotionRatio, axis.ModelRatio, 0.005) << axis.MotionRatioText();
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(AxisRotation, AZeroLengthAuxiliaryGivesMinus99AndAMissingOneIsSaidOncePerOpening) {
  report_testing::tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  // The edits below go into a copy, and the car's own record stays as solved.
  TSuspensionGeometryRecord g = car.g();
  // Both ends of the spring now lie at one point, so its length is 0 and it has no direction to
  // take a cosine from. Compute still returns true; the failure shows in the -99 values.
  g.CurrentPoints[27] = g.CurrentPoints[28];
  tAxisRotation axis;
  ASSERT_TRUE(axis.Compute(g, false, tAuxiliary::Spring));
  EXPECT_EQ(axis.AarmCosine, -99.0);
  EXPECT_EQ(axis.MotionRatio, -99.0);
  EXPECT_THAT(axis.MotionRatioText(), HasSubstr("N/A"));
  // The narrow panel shows the ratios alone.
  EXPECT_EQ(axis.AxisRatioText(false).size(), 10u);
  g.Want_Separate_Shock = false;
  // Right, left and right again: three computations on one object, yet one box.
  for (int i = 0; i < 3; ++i) axis.Compute(g, i == 1, tAuxiliary::Shock);
  EXPECT_THAT(messages->Messages(), ElementsAre("This suspension does not have a separate Shock"));
  messages->log.clear();
  // At ride 0 the check against the solved position has nothing to measure.
  axis.Explain(0, g, true);
  EXPECT_THAT(messages->Messages(), ElementsAre("Create some Ride movement"));
  messages->log.clear();
  for (int n = 1; n <= 4; ++n) axis.Explain(n, g, true);
  // Four explanations give five boxes, so at least one of them shows more than one.
  EXPECT_THAT(messages->Messages(), SizeIs(5));
  EXPECT_FALSE(tAxisRotation{}.Compute(TSuspensionGeometryRecord{}, false, tAuxiliary::Spring));
}

TEST(AxisRotation, ExplainZeroMeasuresTheChosenSidesOwnPoints) {
  report_testing::tSolvedTestCar car;
  // Ride is 0.5 because at ride 0 Explain 0 has no movement to measure and stops at one box.
  car.Compute(0.5, 0.5);
  platform::ScopedScriptedMessages messages;
  tAxisRotation right, left;
  ASSERT_TRUE(right.Compute(car.g(), false, tAuxiliary::Spring));
  ASSERT_TRUE(left.Compute(car.g(), true, tAuxiliary::Spring));
  messages->log.clear();
  right.Explain(0, car.g(), true);
  // The list is copied here, before the log is cleared for the left side.
  const auto rightSaid = messages->Messages();
  messages->log.clear();
  left.Explain(0, car.g(), true);
  const auto leftSaid = messages->Messages();
  // Checked as a stop, since entries 0 and 4 are read by index below.
  ASSERT_THAT(leftSaid, SizeIs(8));
  EXPECT_THAT(leftSaid[0], HasSubstr("Movement of point 102"));
  // A symmetric car moves both sides alike: the same ratios.
  EXPECT_EQ(leftSaid[4].substr(leftSaid[4].find("DistBJ")), rightSaid[4].substr(rightSaid[4].find("DistBJ")));
}
