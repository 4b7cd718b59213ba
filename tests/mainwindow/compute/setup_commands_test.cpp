// The setup commands of the Compute and Build menus with fake setup dialogs: which
// record each side hands in and takes back, compute-now, cancel, the solid rear axle's
// own form and its refused side items, and the items' state without the dialogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/compute/setup_commands.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

// A fake dialog: records what it was handed, then answers as scripted.
struct tFakeDialog {
  // Counts over the whole test and is not reset between commands, so a sum of zero over both fakes
  // proves that no dialog opened.
  int calls = 0;
  tSetupDialogRequest handed;
  bool accept = true, computeNow = false;
  double value = 0.375;
  void operator()(tSetupDialogRequest& r) {
    ++calls;
    // Copied before the edits below, so a test sees what the command passed in and not this fake's
    // own answer.
    handed = r;
    // The edits are made even when accept is false: a cancelled dialog hands back a changed
    // request, and the command has to drop it.
    r.Setup.Values[3] = value;
    r.Setup.Flag = true;
    r.Record.Points[1].Z += 1.0;  // what a permanent setup writes
    r.Accepted = accept;
    r.ComputeNow = computeNow;
  }
};

class SetupCommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    InstallSolver();
    Open("double_aarm_front.gem");
    // The lambdas refer to the fixture's own fakes, so an answer scripted later in a test takes
    // effect and the counts land where the test reads them.
    dialogs.IndependentSetup = [this](tSetupDialogRequest& r) { independent(r); };
    dialogs.RearAxleSetup = [this](tSetupDialogRequest& r) { rearAxle(r); };
    c.CurrentCompute = 1;
    // Tests compare the whole log, so anything said while the file was opened must not be in it.
    messages->log.clear();
  }
  void Open(const std::string& name) {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name;
    ASSERT_TRUE(LoadGeometryFile(false, hooks));
  }
  // Gives the live record, looked up at each call. A test that needs the earlier state has to copy
  // it before running a command.
  TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

  platform::ScopedScriptedMessages messages;
  tMainWindowHooks hooks;
  tComputeState& c = MainWindowState.Compute;
  tFakeDialog independent, rearAxle;
  tSetupDialogs dialogs;
};

}  // namespace

TEST_F(SetupCommandsTest, EachSideHandsInItsRecordAndTakesBackTheAcceptedOne) {
  struct tCase {
    tSetupSides sides;
    int sideCode;
    bool rightChanges, leftChanges;
    double handedValue0;  // tells which record was handed in
  };
  for (const tCase& k : {tCase{tSetupSides::Both, 0, true, true, 0.0}, tCase{tSetupSides::Right, 1, true, false, 0.0},
                         tCase{tSetupSides::Left, 2, false, true, 0.125}}) {
    SCOPED_TRACE(k.sideCode);
    // Values[0] marks the two records, 0.0 for right and 0.125 for left. Both are set again each
    // round because the Both case copies the right record over the left, which would wipe out the
    // mark the Left case looks for.
    c.SetupChangesRight.Values[0] = 0.0;
    c.SetupChangesLeft.Values[0] = 0.125;
    // A new value each round (0.25, 0.5, 0.75), since a record keeps what an earlier round stored.
    // After Right, the right record holds 0.5 and the left still 0.25, so a match means taken in
    // this round.
    independent.value = 0.25 * (k.sideCode + 1);
    ComputeSetup(k.sides, false, dialogs, hooks);
    EXPECT_EQ(independent.handed.Side, k.sideCode);
    EXPECT_FALSE(independent.handed.BuildMode);
    EXPECT_EQ(independent.handed.Setup.Values[0], k.handedValue0);
    EXPECT_EQ(independent.handed.Record.Suspension_File_Name, Current().Suspension_File_Name);
    EXPECT_EQ(c.SetupChangesRight.Values[3] == independent.value, k.rightChanges);
    EXPECT_EQ(c.SetupChangesLeft.Values[3] == independent.value, k.leftChanges);
    if (k.sides == tSetupSides::Both) {
      EXPECT_EQ(c.SetupChangesLeft, c.SetupChangesRight);
    }
  }
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(SetupCommandsTest, ComputeNowSolvesWithTheNewChangesAndCancelChangesNothing) {
  const TSuspensionGeometryRecord before = Current();
  independent.accept = false;
  // Compute-now is set together with cancel, to show that cancel wins.
  independent.computeNow = true;
  ComputeSetup(tSetupSides::Both, true, dialogs, hooks);
  EXPECT_EQ(c.SetupChangesRight, tPartPosition{});
  EXPECT_EQ(c.SetupChangesLeft, tPartPosition{});
  EXPECT_EQ(Current().Points, before.Points);
  EXPECT_EQ(Current().PartPositionRight, before.PartPositionRight);

  independent.accept = true;
  ComputeSetup(tSetupSides::Both, true, dialogs, hooks);
  // The computation carried the new changes into the file and solved it.
  EXPECT_EQ(Current().PartPositionRight, c.SetupChangesRight);
  EXPECT_EQ(Current().PartPositionLeft, c.SetupChangesLeft);
  EXPECT_EQ(Current().PartPositionRight.Values[3], independent.value);
  // The fake raised this point by 1.0 in its request, so equality shows that the request's record
  // was not copied back.
  EXPECT_EQ(Current().Points[1], before.Points[1]) << "a temporary setup keeps the points";
}

TEST_F(SetupCommandsTest, APermanentSetupWritesTheDialogsRecordIntoTheFile) {
  const double z = Current().Points[1].Z;
  BuildSetup(tSetupSides::Right, dialogs, hooks);
  EXPECT_TRUE(independent.handed.BuildMode);
  EXPECT_EQ(Current().Points[1].Z, z + 1.0);
  EXPECT_TRUE(Current().GeometryChanged);
  // The fake filled in Setup as well, but a permanent setup takes only the record.
  EXPECT_EQ(c.SetupChangesRight, tPartPosition{});
  independent.accept = false;
  BuildSetup(tSetupSides::Left, dialogs, hooks);
  // The cancelled request held z + 2.0; the file stays at the z + 1.0 of the accepted one.
  EXPECT_EQ(Current().Points[1].Z, z + 1.0);
}

TEST_F(SetupCommandsTest, ASolidRearAxleOpensItsOwnFormForBothSidesAndRefusesOneSide) {
  Open("four_link_panhard_rear.gem");
  messages->log.clear();
  const TSuspensionGeometryRecord before = Current();
  for (const tSetupSides sides : {tSetupSides::Right, tSetupSides::Left}) {
    ComputeSetup(sides, false, dialogs, hooks);
    BuildSetup(sides, dialogs, hooks);
  }
  // Two sides times two commands give four refusals.
  EXPECT_EQ(messages->Messages(), std::vector<std::string>(4, "RazOvuva  Setup for Solid Rearxle suspensions NYI"));
  EXPECT_EQ(rearAxle.calls + independent.calls, 0);
  ComputeSetup(tSetupSides::Both, true, dialogs, hooks);
  BuildSetup(tSetupSides::Both, dialogs, hooks);
  // One call from ComputeSetup and one from BuildSetup.
  EXPECT_EQ(rearAxle.calls, 2);
  EXPECT_EQ(independent.calls, 0);
  EXPECT_EQ(c.SetupChangesRight.Values[3], rearAxle.value);
  EXPECT_EQ(c.SetupChangesLeft, c.SetupChangesRight);
  EXPECT_EQ(Current().Points, before.Points) << "the rear axle's form changes only the setup records";
}

TEST_F(SetupCommandsTest, WithoutAFileOrADialogTheCommandSaysWhyAndOpensNothing) {
  tSetupDialogs rearOnly;
  rearOnly.RearAxleSetup = dialogs.RearAxleSetup;
  // The rear axle's form alone is enough for Both, while a single side needs the independent one.
  EXPECT_TRUE(SetupDialogInstalled(tSetupSides::Both, rearOnly));
  EXPECT_FALSE(SetupDialogInstalled(tSetupSides::Right, rearOnly));
  EXPECT_FALSE(SetupDialogInstalled(tSetupSides::Both, tSetupDialogs{}));
  ComputeSetup(tSetupSides::Both, false, rearOnly, hooks);  // a double A-arm file
  const int open = MainWindowState.nGeoFiles;
  // Only the count is set to zero to stand for no open file; it is put back afterwards because the
  // file is still loaded.
  MainWindowState.nGeoFiles = 0;
  ComputeSetup(tSetupSides::Both, true, dialogs, hooks);
  ComputeSetup(tSetupSides::Left, false, dialogs, hooks);
  BuildSetup(tSetupSides::Both, dialogs, hooks);
  MainWindowState.nGeoFiles = open;
  // One message for each command, in call order. The two ComputeSetup calls without a file bring
  // out its two different wordings.
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"The setup form of this suspension is not part of this program yet.",
                                      "RazOvuva  You must open a file before doing Cumpute: Setup",
                                      "RazOvuva  You must open a file before doing Compute: Setup",
                                      "RazOvuva  You must open a file before doing Build: Setup"}));
  EXPECT_EQ(independent.calls + rearAxle.calls, 0);
}
