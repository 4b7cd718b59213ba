// The fixture files of Edit > "Fixture files ...": a fixture saved from the car, closed
// and opened again gives the car the same fixture points; a file that cannot be read, a
// side the user declines and a refused Save As leave no file open (or the open one as it
// was) and the recent list unchanged. The screen-share sizes and the lower-ball-joint
// edits sit here too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "jigs/fixture_data.h"
#include "mainwindow/build_menu/fixture_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace {

struct tStatusHooks : tMainWindowHooks {
  std::string status;
  void SetStatusText(const std::string& text) override { status = text; }
};

class FixtureFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, hooks));
    // Fixture points of both wheels the fixture can tell apart.
    for (int side : {1, 2})
      for (int k = 1; k <= 4; ++k) Car().FIXcoords[side][k] = {1.5 * k, side * 10.0 + k, 0.25 * k * side};
    for (int j = 1; j <= 6; ++j) Car().FIX_Extra[1][j] = 0.5 * j;
    messages->log.clear();
  }
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }
  TFilenameHistory& Recent() { return MainWindowState.RecentFiles.Fixture; }

  // A fixture of the given side only, saved from the car under `name`.
  void SaveFixture(const std::string& name, int side) {
    NewFixtureFile(hooks);
    FixtureFile.FixtureData.DeclareSide(side, side);
    ASSERT_TRUE(SaveFixtureFileAs(name, hooks));
    CloseFixtureFile(hooks);
  }

  platform::ScopedScriptedMessages messages;
  tStatusHooks hooks;
  testing_support::TempFolder folder;
};

TEST_F(FixtureFilesTest, ASavedFixtureReopensIntoTheCarWithTheSamePoints) {
  const std::string name = folder.File("hub.fix");
  const auto saved = Car().FIXcoords;
  SaveFixture(name, 1);
  EXPECT_EQ(hooks.status, "Closed Fixture file " + name);
  EXPECT_FALSE(FixtureFileIsOpen());
  EXPECT_EQ(Recent().GetFilename(1), name);

  for (int k = 1; k <= 4; ++k) Car().FIXcoords[1][k] = {};
  ASSERT_TRUE(LoadFixtureFile(name, hooks));
  EXPECT_TRUE(FixtureFileIsOpen());
  EXPECT_TRUE(MainWindowState.Display.FixtureOpen);
  EXPECT_EQ(MainWindowState.Display.FixtureFileName, name);
  EXPECT_EQ(hooks.status, "Open Fixture file " + name);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(Car().FIXcoords[1][k].X, saved[1][k].X, 1e-3) << k;
    EXPECT_NEAR(Car().FIXcoords[1][k].Y, saved[1][k].Y, 1e-3) << k;
    EXPECT_NEAR(Car().FIXcoords[1][k].Z, saved[1][k].Z, 1e-3) << k;
  }
  EXPECT_NEAR(Car().FIX_Extra[1][3], 1.5, 1e-3);
  // Opened again from the recent list after a close, the same.
  CloseFixtureFile(hooks);
  OpenRecentFixtureFile(1, hooks);
  EXPECT_TRUE(FixtureFileIsOpen());
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(FixtureFilesTest, DecliningTheOtherSidesDataLeavesNoFixtureOpen) {
  const std::string name = folder.File("left.fix");
  SaveFixture(name, 2);
  const TFilenameHistory recent = Recent();
  const auto before = Car().FIXcoords;
  FixtureFile.FixtureSideX = 1;
  NewFixtureFile(hooks);
  messages->answers = {platform::Answer::No};
  EXPECT_FALSE(LoadFixtureFile(name, hooks));
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_EQ(messages->Questions()[0],
            "The file is for a Left side\nThe user is asking for Right side data\nDo you want to use Left side data on the Right?");
  EXPECT_FALSE(FixtureFileIsOpen());
  EXPECT_FALSE(MainWindowState.Display.FixtureOpen);
  EXPECT_EQ(Recent().Names, recent.Names);
  EXPECT_EQ(Car().FIXcoords, before);
  // Answered Yes, the left wheel's data serve the right one.
  messages->answers = {platform::Answer::Yes};
  EXPECT_TRUE(LoadFixtureFile(name, hooks));
  EXPECT_NEAR(Car().FIXcoords[1][2].Y, before[2][2].Y, 1e-3);
}

TEST_F(FixtureFilesTest, AFileThatCannotBeReadLeavesNoFileOpenAndTheListAsItWas) {
  const std::string name = folder.File("hub.fix");
  SaveFixture(name, 1);
  ASSERT_TRUE(LoadFixtureFile(name, hooks));
  const TFilenameHistory recent = Recent();
  const std::string broken = folder.File("broken.fix");
  testing_support::WriteWholeFile(broken, "not a fixture\n");
  messages->log.clear();
  EXPECT_FALSE(LoadFixtureFile(broken, hooks));
  EXPECT_FALSE(messages->log.empty());
  EXPECT_FALSE(FixtureFileIsOpen());
  EXPECT_EQ(Recent().Names, recent.Names);
  EXPECT_FALSE(LoadFixtureFile(folder.File("missing.fix"), hooks));
  EXPECT_FALSE(FixtureFileIsOpen());
  EXPECT_EQ(Recent().Names, recent.Names);
}

TEST_F(FixtureFilesTest, SavesNeedAnOpenFileAndARefusedSaveAsChangesNothing) {
  SaveFixtureFile(hooks);
  EXPECT_FALSE(SaveFixtureFileAs(folder.File("x.fix"), hooks));
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"Must Open a Fixture file before saving.", "You must open a file before you save"}));
  const std::string name = folder.File("hub.fix");
  SaveFixture(name, 1);
  ASSERT_TRUE(LoadFixtureFile(name, hooks));
  const TFilenameHistory recent = Recent();
  messages->log.clear();
  EXPECT_FALSE(SaveFixtureFileAs(folder.File(".fix"), hooks));
  EXPECT_FALSE(messages->log.empty());
  EXPECT_EQ(Recent().Names, recent.Names);
  EXPECT_EQ(Recent().InUse, recent.InUse);
  EXPECT_EQ(FixtureFile.FixtureData.GetFileName(), name);
  // Save writes the car's current points under the fixture's own name.
  Car().FIXcoords[1][1].X = 7.25;
  SaveFixtureFile(hooks);
  EXPECT_EQ(hooks.status, "Saved Fixture file " + name);
  CloseFixtureFile(hooks);
  Car().FIXcoords[1][1].X = 0.0;
  ASSERT_TRUE(LoadFixtureFile(name, hooks));
  EXPECT_NEAR(Car().FIXcoords[1][1].X, 7.25, 1e-3);
}

TEST(ScreenShare, APercentOfTheScreenAtItsTopLeftCorner) {
  const tWindowRect r = ScreenShareRect(90, 1024, 768);
  EXPECT_EQ(r.Left, 0);
  EXPECT_EQ(r.Top, 0);
  EXPECT_EQ(r.Width, 921);
  EXPECT_EQ(r.Height, 691);
  EXPECT_EQ(ScreenShareRect(98, 1920, 1080).Width, 1881);
}

TEST(LowerBallJointEdits, OnlyGoodNumbersOfTheTwoArmsAreKept) {
  EXPECT_TRUE(LowerBallJointEditChange(tLowerBallJointEdit::ForwardArm, "12.5"));
  EXPECT_TRUE(LowerBallJointEditChange(tLowerBallJointEdit::RearwardArm, "-3"));
  EXPECT_FALSE(LowerBallJointEditChange(tLowerBallJointEdit::ForwardArm, "12,5x"));
  EXPECT_TRUE(LowerBallJointEditChange(tLowerBallJointEdit::Perpendicular, "4"));
  EXPECT_FALSE(LowerBallJointEditChange(tLowerBallJointEdit::OffsetRear, "four"));
  EXPECT_DOUBLE_EQ(MainWindowState.Fixture.LBJForward, 12.5);
  EXPECT_DOUBLE_EQ(MainWindowState.Fixture.LBJRearward, -3.0);
}

}  // namespace
