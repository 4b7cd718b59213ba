// "Accept Jig changes" in the jig edit modes: a push-pull rod moved on its jig comes
// back into the open file by the edit number's routine; an edit number without one says
// so; the button is there to press only in the modes it serves.

#include <gtest/gtest.h>

#include <QPushButton>
#include <cmath>
#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/jig_pitman_arm.h"
#include "jigs/jig_point_edits.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_menu_commands.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/jig_tools/jig_accept_command.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"

namespace {

using platform::Answer;

// The fixture is its own hooks object, so the commands under test take *this and run without a
// main window.
class JigAcceptCommand : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override {
    InstallJigPointEdits();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/pushrod_front.gem";
    // A fatal failure here ends SetUp and skips the test body, so no test runs on a half-prepared
    // file.
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    ASSERT_TRUE(SetFeatureFile(1, *this));
    ASSERT_TRUE(CalculateJigPushPull(G(), 1, {}));
    ChooseEditNumber(211, *this);
    MainWindowState.Display.EditSides = 1;
    // Drops whatever the setup steps logged, so the message counts below cover only the button
    // clicks.
    messages->log.clear();
  }
  // The leading :: is needed because the member name would otherwise hide the free function.
  void PrepareEditPanel() override { ::PrepareEditPanel(*this); }
  // Returns a reference into file 1, so each call sees the geometry as the last command left it.
  TSuspensionGeometryRecord& G() { return MainWindowState.GeoFile(1).Geometry(); }

  platform::ScopedScriptedMessages messages;
};

TEST_F(JigAcceptCommand, AMovedPushPullRodIsAcceptedIntoTheFile) {
  tJigAarmData& jig = G().RightPushPullJig;
  ASSERT_TRUE(SaveAarmJigPoint(jig, 211, 661, 3, 1, jig.JigA.Z + 0.5));
  // Copied after the jig point is saved, so any later difference comes from the accept itself.
  const tGeoPoint before = G().Points[31];
  SetEditJigMode(2, *this);
  messages->answers = {Answer::No};
  JigAcceptButtonClick(*this);
  EXPECT_EQ(G().Points[31], before);
  // Answering No keeps the point but still takes the mode from 2 back to 1; the second click
  // therefore starts from mode 1.
  EXPECT_EQ(MainWindowState.EditJigMode, 1);

  messages->answers = {Answer::Yes};
  JigAcceptButtonClick(*this);
  // A 0.5 shift along jig Z may spread over X, Y and Z in the file, so the test checks the
  // distance moved, not one coordinate.
  EXPECT_NEAR(std::hypot(G().Points[31].X - before.X, G().Points[31].Y - before.Y, G().Points[31].Z - before.Z), 0.5,
              1e-9);
  EXPECT_TRUE(MainWindowState.GeoFile(1).DiffersFromSavedFile());
  // One question for each click, the refused one included.
  EXPECT_EQ(messages->Questions().size(), 2u);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(JigAcceptCommand, AnEditNumberWithoutAnAcceptSaysSo) {
  // A full copy, not a reference, so the last check can detect a change to any point.
  const auto points = G().Points;
  MainWindowState.EditNumber = 215;
  MainWindowState.EditJigMode = 3;
  JigAcceptButtonClick(*this);
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"The ACCEPT command has not been implemented for EditNumber = 215"});
  // The mode drops from 3 to 1 even though nothing was accepted.
  EXPECT_EQ(MainWindowState.EditJigMode, 1);
  EXPECT_TRUE(G().Points == points);
}

using JigAcceptWindow = testing_support::MainWindowTest;

TEST_F(JigAcceptWindow, TheJigAcceptButtonServesTheLinkJigModes) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", testing_support::TestCar("pushrod_front.gem"));
  auto* accept = window->findChild<QPushButton*>("JigAcceptButton");
  ASSERT_NE(accept, nullptr);
  for (const int n : {211, 212, 215}) {
    ChooseEditNumber(n, *window);
    // Enabled for 211 and 212, disabled for 215; the streamed number tells which pass failed.
    EXPECT_EQ(accept->isEnabled(), n != 215) << n;
  }
}

}  // namespace
