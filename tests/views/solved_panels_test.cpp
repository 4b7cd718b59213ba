// The special displays of a solved test car as the loaded file draws them: the frame is
// drawn once, and the panels read what the solver stored for the current position.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geometry/geometry_unit_hooks.h"
#include "platform/recording_canvas.h"
#include "tests/suspension/solver_fixture.h"
#include "views/panel_layout.h"
#include "views/display_panel_routing.h"

using platform::RecordingCanvas;
using solver_testing::tSolvedCar;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

struct SolvedPanels : ::testing::Test {
  void SetUp() override {
    before = InstallSpecialDisplayHook(nullptr);
    InstallSpecialDisplayPanels();
  }
  void TearDown() override { InstallSpecialDisplayHook(before); }
  SpecialDisplayHook before;
};

TEST_F(SolvedPanels, WheelRatePanelDrawsTheSolvedSpringForce) {
  tSolvedCar car("double_aarm_front.gem");
  EXPECT_EQ(SolvedValuesOfRecord(car.g()).Right.Compound.Spring.Ratio, 0.0) << "nothing solved: missing marks";
  ASSERT_FALSE(car.Solve(0.5, 0, 0));
  // What the solver leaves for the position, with a force that stands out.
  car.g().Measured.SpringForce[0] = 321.5;
  car.g().Measured.SpringLength[0] = 10.25;
  const tSolvedPositionValues solved = SolvedValuesOfRecord(car.g());
  EXPECT_EQ(solved.Right.SpringForce, 321.5);
  EXPECT_EQ(solved.Right.Compound.Spring.Length, 10.25);
  EXPECT_EQ(solved.Right.Compound.Spring.Ratio, car.g().Results_Vector[19]);
  EXPECT_TRUE(solved.Right.Compound.Spring.Valid) << "the spring is placed at every position";
  EXPECT_TRUE(solved.Left.Compound.Damper.Valid);
  EXPECT_FALSE(solved.Right.Compound.Second.Valid) << "the car has no potentiometer";
  EXPECT_FALSE(solved.Right.Compound.Bar.Valid) << "nor an anti-roll bar";

  RecordingCanvas box(240, 240);
  car.unit.SpecialDisplay({.Number = 6, .Pass = 1}, box);
  ASSERT_FALSE(box.calls.empty());
  EXPECT_EQ(box.calls.front(), "FillRect 0,0,240,240 brush=255,255,255");
  EXPECT_THAT(box.Texts(), Contains(Fixed7x1(321.5)));
}

TEST_F(SolvedPanels, CompoundSpringsReadTheSolvedMemberForces) {
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_FALSE(car.Solve(-1.5, 0, 0));
  const tSolvedPositionValues solved = SolvedValuesOfRecord(car.g());
  const tMemberForce& spring = car.g().Measured.SpringMember[1];
  ASSERT_TRUE(spring.Valid);
  EXPECT_EQ(solved.Left.SpringRate, 300.0);
  EXPECT_EQ(solved.Left.Compound.Spring.Rate, 300.0);
  EXPECT_EQ(solved.Left.Compound.Spring.Segment, -1) << "a simple rate has no segment";
  EXPECT_EQ(solved.Left.Compound.Spring.WheelForce, spring.WheelForce);
  EXPECT_EQ(solved.Left.SpringWheelLoad, spring.WheelForce);
  EXPECT_EQ(solved.Left.Compound.SegmentCode, 0);
}

TEST_F(SolvedPanels, FrameIsDrawnOnceForEveryNumber) {
  tSolvedCar car("double_aarm_front.gem");
  ASSERT_FALSE(car.Solve(0, 0, 0));
  RecordingCanvas unknown(240, 240);
  car.unit.SpecialDisplay({.Number = 15, .Pass = 1}, unknown);
  EXPECT_THAT(unknown.Texts(), ElementsAre("SpecialDisplay( 15 ) N/A"));
  // A second file adds its row to the first file's box and leaves the compound springs alone.
  RecordingCanvas second(240, 240);
  car.unit.SpecialDisplay({.Number = 13, .Pass = 2, .OpenFiles = 2}, second);
  EXPECT_TRUE(second.calls.empty());
  RecordingCanvas first(240, 240);
  car.unit.SpecialDisplay({.Number = 1, .Pass = 1}, first);
  EXPECT_EQ(first.CallsOf("FillRect").size(), 1u) << "the panel does not clear the box again";
}

}  // namespace
