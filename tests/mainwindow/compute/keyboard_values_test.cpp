// The keyboard panel's starting values from the open files: the keyboard position with
// its pitch and setup changes, the second clearances of the three-clearance modes and
// the values a rear file answers in the solve-for modes.

#include <gtest/gtest.h>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"

namespace {

// These index the side in Measured.Clearance, so swapping them would exchange the expected left
// and right clearances below.
constexpr int kRight = 0, kLeft = 1;

class KeyboardStartValues : public ::testing::Test {
protected:
  // A solved front (or rear) file: ride 1, roll 2, pitch 0.5 and clearances per side.
  static TSuspensionGeometryRecord& Solved(tGeometryUnit& file, double clearanceBase) {
    file.Init(false);
    auto& g = file.Geometry();
    g.Current_Ride = 1.0;
    g.Current_Roll = 2.0;
    g.Current_Pitch = 0.5;
    // The two sides get different offsets so that a value read from the wrong side shows: a base
    // of 1.0 gives 1.25 right and 1.75 left, a base of 5.0 gives 5.25 and 5.75.
    g.Measured.Clearance[kRight][1] = clearanceBase + 0.25;
    g.Measured.Clearance[kLeft][1] = clearanceBase + 0.75;
    return g;
  }
  TSuspensionGeometryRecord& OpenFront() {
    // No file is read from disk: setting the count and the current index to 1 is what makes the
    // first slot count as open, and Solved then fills that slot.
    MainWindowState.nGeoFiles = MainWindowState.nGeoFeature = 1;
    return Solved(MainWindowState.GeoFile(1), 1.0);
  }
  TSuspensionGeometryRecord& OpenRear() {
    MainWindowState.nRearFiles = MainWindowState.nRearFeature = 1;
    return Solved(MainWindowState.RearFile(1), 5.0);
  }
  tFormControls c;
  tMainWindowHooks hooks;
  platform::ScopedScriptedMessages messages;
};

TEST_F(KeyboardStartValues, KeyboardModeTakesThePitchAndTheSetupChangesForBothEnds) {
  auto& g = OpenFront();
  // Each side is changed in a different member, so the two records differ and an exchange of right
  // and left fails the comparisons.
  g.PartPositionRight.Values[3] = 0.125;
  g.PartPositionLeft.Count = 2;
  ASSERT_TRUE(PreparePanel(c, 1, true, hooks));
  const tComputeState& values = MainWindowState.Compute;
  EXPECT_EQ(values.Pitch, 0.5);
  EXPECT_EQ(values.SetupChangesRight, g.PartPositionRight);
  EXPECT_EQ(values.SetupChangesLeft, g.PartPositionLeft);
  // The rear end starts where the front is.
  EXPECT_EQ(values.RearRide, 1.0);
  EXPECT_EQ(values.RearRoll, 2.0);
  EXPECT_EQ(values.RearSetupChangesRight, g.PartPositionRight);
  EXPECT_EQ(values.RearSetupChangesLeft, g.PartPositionLeft);
}

TEST_F(KeyboardStartValues, ThreeClearanceModesTakeTheSecondClearanceOfTheirSide) {
  OpenFront();
  const struct {
    int mode;
    double pitch;
    const char* caption;
  } cases[] = {{41, 1.75, "Clearance3 with Clear2 Left"},
               {42, 1.25, "Clearance3 with Clear2 Right"},
               {43, 1.25, "Clearance3 with Clear2 Right"}};
  for (const auto& test : cases) {
    // Modes 42 and 43 expect the same 1.25, so without this reset the last case could pass on the
    // value left by the one before.
    MainWindowState.Compute.Pitch = 0.0;
    ASSERT_TRUE(PreparePanel(c, test.mode, true, hooks));
    EXPECT_EQ(MainWindowState.Compute.Pitch, test.pitch) << test.mode;
    EXPECT_EQ(c.Get("KeyboardProblemLabel").Caption, test.caption);
  }
  // Other solve-for modes leave the pitch alone.
  MainWindowState.Compute.Pitch = 9.0;
  // The 9.0 matches neither the file's pitch of 0.5 nor a clearance of 1.25 or 1.75, so a write
  // from any of them would show.
  PreparePanel(c, 14, true, hooks);
  EXPECT_EQ(MainWindowState.Compute.Pitch, 9.0);
}

TEST_F(KeyboardStartValues, ARearFileAnswersTheSolveForModesBothEndsShare) {
  OpenFront();
  // Solved gives both files a ride of 1.0; raising the rear's to 3.0 shows which file answered for
  // each end.
  OpenRear().Current_Ride = 3.0;
  ASSERT_TRUE(PreparePanel(c, 18, true, hooks));
  EXPECT_EQ(MainWindowState.Compute.Ride, 1.0);
  EXPECT_EQ(MainWindowState.Compute.RearRide, 3.0);
  EXPECT_EQ(MainWindowState.Compute.RearRoll, 2.0);
  ASSERT_TRUE(PreparePanel(c, 42, true, hooks));
  // The rear file's right clearance, 5.0 + 0.25; the front's would be 1.25.
  EXPECT_EQ(MainWindowState.Compute.RearPitch, 5.25);
  EXPECT_EQ(c.Get("RearRideLabel").Caption, "Left");
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(KeyboardStartValues, ARearFileAloneStillGivesValuesButNotForTheLeftClearances) {
  OpenRear();
  MainWindowState.Compute.RearRide = 7.0;
  EXPECT_TRUE(PreparePanel(c, 19, true, hooks));
  EXPECT_EQ(MainWindowState.Compute.RearRide, 1.0);
  // The call before left 1.0 here, the rear file's own ride, so the marker is set again to show
  // that the refused mode writes nothing.
  MainWindowState.Compute.RearRide = 7.0;
  EXPECT_FALSE(PreparePanel(c, 41, true, hooks));
  EXPECT_EQ(MainWindowState.Compute.RearRide, 7.0);
  // One message for both calls: mode 19 is answered silently and only mode 41 is refused.
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"A rear file has no second left clearance: its values stay as they are."});
}

}  // namespace
