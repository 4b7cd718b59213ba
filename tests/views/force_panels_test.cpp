// The forces, vehicle-dynamics and compound-spring panels: the tail of the force
// listing, the four corner loads, and each member's state with the graph of the wheel
// forces over twenty travel steps each way.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/color_of_number.h"
#include "panel_fixtures.h"
#include "views/force_panels.h"
#include "views/vehicle_dynamics_state.h"

using namespace panel_testing;
using platform::RecordingCanvas;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

using ForcePanels = tSolvedCar;

constexpr int kSpringColumn = (kBoxWidth - 22 * kCharWidth) / 2;

TEST_F(ForcePanels, ShortListingSaysNoForces) {
  // A listing of a single line counts as no forces, just like an empty one.
  for (const std::size_t lines : {0u, 1u}) {
    record.tListForcces.assign(lines, "one line");
    RecordingCanvas box(kBoxWidth, kBoxHeight);
    SketchForces(record, 1, box);
    EXPECT_THAT(TextsAt(box, 2, 2 * kTextHeight + 2), ElementsAre("No forces calculated"));
  }
}

TEST_F(ForcePanels, ListingShowsItsLastTenLinesOldestFirst) {
  for (int n = 0; n < 12; ++n) record.tListForcces.push_back("line " + std::to_string(n));
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchForces(record, 1, box);
  EXPECT_THAT(box.Texts(), ElementsAre("Forces", "line 2", "line 3", "line 4", "line 5", "line 6", "line 7",
                                       "line 8", "line 9", "line 10", "line 11"));
  EXPECT_THAT(TextsAt(box, 2, kTextHeight + 2), ElementsAre("line 2"));
  EXPECT_THAT(TextsAt(box, 2, 10 * kTextHeight + 2), ElementsAre("line 11"));

  // Five lines fill the last five rows; the first stay empty.
  record.tListForcces.resize(5);
  RecordingCanvas shorter(kBoxWidth, kBoxHeight);
  SketchForces(record, 2, shorter);
  // The rows fill from the bottom: five lines take rows 6 to 10. With 2 as the second argument the
  // rows are expected kTextHeight + 2 apart, against kTextHeight for the call with 1.
  EXPECT_THAT(TextsAt(shorter, 2, 6 * (kTextHeight + 2) + 2), ElementsAre("line 0"));
  EXPECT_THAT(TextsAt(shorter, 2, 10 * (kTextHeight + 2) + 2), ElementsAre("line 4"));
}

TEST_F(ForcePanels, VehicleDynamicsLoadsInTheirCorners) {
  // The loads are read from the global VehicleDynamics, so the sketch call needs no record.
  VehicleDynamics.LoadFrontLeft = 400.3;
  VehicleDynamics.LoadFrontRight = 410.5;
  VehicleDynamics.LoadRearLeft = 380.125;
  VehicleDynamics.LoadRearRight = 390;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchVehDynLoads(1, box);
  // With a box of 240 pixels lower is 160, which puts the rear figures at 175.
  const int right = kBoxWidth - 7 * kCharWidth - 2, lower = kBoxHeight * 2 / 3;
  EXPECT_THAT(TextsAt(box, kBoxWidth - 10 * kCharWidth - 2, lower), ElementsAre("Rear Right"));
  // The formats differ by corner: front left is padded to seven characters, front right is not
  // padded, and the rear figures carry three decimals, so 390 reads 390.000.
  EXPECT_THAT(TextsAt(box, 2, 15), ElementsAre("  400.3"));
  EXPECT_THAT(TextsAt(box, right, 15), ElementsAre("410.5"));
  EXPECT_THAT(TextsAt(box, 2, lower + 15), ElementsAre("380.125"));
  EXPECT_THAT(TextsAt(box, right, lower + 15), ElementsAre("390.000"));
}

TEST_F(ForcePanels, CompoundSpringsWithoutValidMembersShowTitleAndCodeOnly) {
  solved.Left.Compound.SegmentCode = 7;
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  // The last argument picks the side, 1 for left and 0 for right; the code 7 was set on the left
  // state.
  SketchCompoundSprings(record, solved, 1, 1, box);
  EXPECT_THAT(box.Texts(), ElementsAre("Left Compound Springs", "Code 7"));
  // With no member lines between them, the code moves up to the row under the title.
  EXPECT_THAT(TextsAt(box, kSpringColumn, kTextHeight + 2), ElementsAre("Code 7"));
  EXPECT_THAT(box.CallsOf("LineTo"), IsEmpty());
}

TEST_F(ForcePanels, CompoundSpringLinesAndTheirGraph) {
  tCompoundSpringState& state = solved.Right.Compound;
  // The order here is not the printed one: the Seg line shows segment 2, then 100, then 50. The 40
  // opens the spring's Loads line, followed by the total of 45.
  state.Spring = {true, 10.5, 0.8, 50, 100, 2, 40};
  state.Bar = {true, 1.25, 12.5};
  state.TotalWheelLoad = 45;
  // Rate 100 times the ratio 0.8 gives the factor 80 of the forces worked out below.
  record.RightSpring.SetSimpleRate(100);
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchCompoundSprings(record, solved, 1, 0, box);
  EXPECT_THAT(box.Texts(), ElementsAre("Right Compound Springs", "Spring  10.500   0.800", "Seg  2   100.0    50.0",
                                       "Loads     40.0    45.0", "Swaybar  1.250 degrees", "Loads     12.5    45.0",
                                       "Code 0"));
  EXPECT_THAT(TextsAt(box, kSpringColumn, 28), ElementsAre("Spring  10.500   0.800"));
  EXPECT_THAT(box.calls, Contains(HasSubstr("'Seg  2   100.0    50.0' font=" + platform::ToString(ColorOfNumber(4)))));
  EXPECT_THAT(box.calls, Contains(HasSubstr("'Code 0' font=0,0,0")));
  // Forces 80 x (10.5 + 0.08 i) run from 712 to 968; with the minimum held at 0 the
  // graph spans 0 to 968 over 228 pixels, and the spring's curve ends at (240, 6).
  const std::string red = platform::ToString(ColorOfNumber(4));
  // Forty steps across 240 pixels are 6 each, so the last one starts at 234. The force there is 80
  // x 12.02 = 961.6, which is 961.6 x 228 / 968 = 226.5 pixels above the zero line at 234, drawn
  // at 8.
  EXPECT_THAT(box.calls, Contains(LineCall(234, 8, 240, 6) + "pen=" + red + "/3/Solid"));
  EXPECT_THAT(box.calls, Contains(HasSubstr(LineCall(0, 234, 240, 234) + "pen=0,0,0/1")));
}

TEST_F(ForcePanels, MetricTravelStepsSpanFiftyEachWay) {
  record.Metric_Units = true;
  // Rate and ratio are 1, so the force equals 100 plus the travel. At the left edge 50 x 228 / 150
  // = 76 pixels puts the curve at 234 - 76 = 158; one step of 2.5 later, 52.5 gives 154.
  solved.Right.Compound.Spring = {true, 100, 1, 0, 0, -1, 0};
  record.RightSpring.SetSimpleRate(1);
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchCompoundSprings(record, solved, 1, 0, box);
  // The segment -1 is printed as blanks, not as a number.
  EXPECT_THAT(TextsAt(box, kSpringColumn, 43), ElementsAre("Seg        0.0     0.0"));
  // Forces 50 to 150 (travel -50 to +50), minimum held at 0: k = 228 / 150 about 75.
  EXPECT_THAT(box.calls, Contains(LineCall(0, 158, 6, 154) + "pen=0,0,0/3/Solid"));
}

TEST_F(ForcePanels, UndefinedSpringCountsInTheTotalButDrawsNoCurve) {
  tCompoundSpringState& state = solved.Right.Compound;
  state.Spring = {true, 10, 1, 0, 0, -1, 0};
  state.Damper = {true, 12, 1, 0, 0, -1, 0};
  // A zero rate leaves the spring undefined while its state stays valid, so its text line is still
  // expected.
  record.RightSpring.SetSimpleRate(0);
  record.RightDamper.SetSimpleRate(10);
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchCompoundSprings(record, solved, 1, 0, box);
  EXPECT_THAT(box.Texts(), Contains("Spring  10.000   1.000"));
  // The width /3 in the pattern limits the search to curves; the spring's colour may still appear
  // in its text.
  EXPECT_THAT(box.calls, Not(Contains(HasSubstr("pen=" + platform::ToString(ColorOfNumber(4)) + "/3"))));
  EXPECT_THAT(box.calls, Contains(HasSubstr("pen=" + platform::ToString(ColorOfNumber(1)) + "/3")));
}

TEST_F(ForcePanels, MissingMemberValuesKeepTheGraphInTheBox) {
  // The member is flagged valid, so its -99 and 999 do enter the graph: positions from -2097 to
  // 1899 times 400 x 999 give forces of hundreds of millions in both signs, which the scale must
  // still fit.
  solved.Right.Compound.Spring = {true, -99, 999, -99, -99, -1, -99};
  record.RightSpring.SetSimpleRate(400);
  RecordingCanvas box(kBoxWidth, kBoxHeight);
  SketchCompoundSprings(record, solved, 1, 0, box);
  EXPECT_TRUE(LinesWithin(box, 0));
}

}  // namespace
