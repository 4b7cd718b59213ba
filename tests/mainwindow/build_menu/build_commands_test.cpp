// The Build menu's commands on open test cars: the A-arm setup of each side with a fake
// shim form (which setup record goes in and comes back, the both-sides message, Cancel),
// the truck-arm check and the user's auto-paint option, the comparisons in file order,
// the missing jigs made before parts are compared, and the fore-aft swap: the swapped
// slots, the untested rear-axle write-back, and a swapped upper arm that solves to the
// same ball joints.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/build_menu/build_commands.h"
#include "mainwindow/build_menu/swap_fore_aft.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

using testing::HasSubstr;

namespace {

// Hooks that keep the listing shown and count the repaints.
struct tListingHooks : tMainWindowHooks {
  std::vector<std::string> listing;
  int paints = 0;
  // The lines are kept for the test, then passed on to the base hook, so a command still gets the
  // normal effect of showing a listing. The listing stays empty until a command shows one, which
  // is how a refused command is recognised.
  void ShowListing(const std::vector<std::string>& lines) override {
    listing = lines;
    tMainWindowHooks::ShowListing(lines);
  }
  // Counts only: the base hook is not called, so nothing is painted in these tests.
  void PaintFiles() override { ++paints; }
};

class BuildCommandsTest : public ::testing::Test {
protected:
  void SetUp() override { InstallSolver(); }
  // Loads one more test car and then clears the log, so that a test reads only what its commands
  // say after the opening. Each call adds to the files already open; the comparison tests open
  // several this way.
  void Open(const std::string& name) {
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name;
    ASSERT_TRUE(LoadGeometryFile(false, hooks));
    messages->log.clear();
  }
  // Looks up nGeoFeature on each call and returns the live record, not a copy. A test that needs
  // the state before a command has to copy the record first.
  TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

  platform::ScopedScriptedMessages messages;
  tListingHooks hooks;
  // A reference to the application's own compute state: what a test writes here is what the
  // commands read, and it stays set until something changes it.
  tComputeState& c = MainWindowState.Compute;
};

// A fake shim form: what it was handed, then the answer scripted.
struct tFakeShimForm {
  int calls = 0;
  tSetupDialogRequest handed;
  bool accept = true, computeNow = true;
  // The request is copied before any edit, so `handed` shows what the command passed in. The edits
  // are made even when the answer is Cancel, so the tests can tell whether a refused answer leaks
  // into the records. The tests wrap the form in a lambda that captures it by reference, which
  // keeps the call count and the copy in the test's own object.
  void operator()(tSetupDialogRequest& r) {
    ++calls;
    handed = r;
    // The values lie in groups of three, X, Y and Z: index 7 is the middle one of 6 to 8, and is
    // printed in the second column of the DeltaD row.
    r.Setup.Values[7] = 0.375;  // D.Y: the forward camber shim
    r.Setup.Flag = true;
    r.Record.Points[4].Y += 1.0;  // never taken back
    r.Accepted = accept;
    r.ComputeNow = computeNow;
  }
};

TEST_F(BuildCommandsTest, TheArmSetupOfEachSideTakesBackOnlyItsOwnRecord) {
  Open("double_aarm_front.gem");
  const tGeoPoint D = Current().Points[4];
  // `code` is the side number the form must be handed; `right` and `left` say which setup records
  // must hold the form's 0.375 afterwards; `message` says whether the setup is reported.
  struct tCase {
    tSetupSides sides;
    int code;
    bool right, left, message;
  } const cases[] = {{tSetupSides::Right, 1, true, false, false},
                     {tSetupSides::Left, 2, false, true, false},
                     {tSetupSides::Both, 0, true, true, true}};
  for (const tCase& k : cases) {
    SCOPED_TRACE(k.code);
    // The records outlive a case, so both are cleared first. Otherwise the 0.375 taken by the
    // right record in the first case would still be there in the second and look like a write to
    // the wrong side.
    ClearPartPosition(c.SetupChangesRight);
    ClearPartPosition(c.SetupChangesLeft);
    c.SetupChangesLeft.Values[0] = 0.125;  // tells which record went in
    messages->log.clear();
    tFakeShimForm form;
    tSetupDialogs dialogs;
    dialogs.ArmShimSetup = [&form](tSetupDialogRequest& r) { form(r); };
    BuildZuvurOdiz(k.sides, dialogs, hooks);
    ASSERT_EQ(form.calls, 1);
    EXPECT_EQ(form.handed.Side, k.code);
    // Only the left record carries 0.125, so the first value names the record handed in: 0.125 for
    // Left, 0.0 for Right and also for Both, which works from the right record.
    EXPECT_EQ(form.handed.Setup.Values[0], k.sides == tSetupSides::Left ? 0.125 : 0.0);
    EXPECT_EQ(c.SetupChangesRight.Values[7] == 0.375, k.right);
    EXPECT_EQ(c.SetupChangesLeft.Values[7] == 0.375, k.left);
    if (k.sides == tSetupSides::Both) {
      // The whole record is copied across, not just the changed value: the 0.125 put into the left
      // record is replaced by the right record's 0.0.
      EXPECT_EQ(c.SetupChangesLeft, c.SetupChangesRight);
    }
    // The form moved this point in the record it was given; only the setup values may come back,
    // not the geometry.
    EXPECT_EQ(Current().Points[4], D);
    ASSERT_EQ(messages->Messages().size(), k.message ? 1u : 0u);
    if (k.message) {
      EXPECT_THAT(messages->Messages()[0], testing::StartsWith("MasterSetupRight  DoCompute is True\nDeltaA"));
      EXPECT_THAT(messages->Messages()[0], HasSubstr("\nDeltaD     0.000     0.375     0.000\n"));
    }
  }
}

TEST_F(BuildCommandsTest, ACancelledArmSetupChangesNoRecordAndBothStillSaysSo) {
  Open("double_aarm_front.gem");
  // Index 2 is the Z of the first group, so it shows as the third number of the DeltaA row below.
  c.SetupChangesRight.Values[2] = 0.5;
  const tPartPosition right = c.SetupChangesRight, left = c.SetupChangesLeft;
  tFakeShimForm form;
  form.accept = false;
  tSetupDialogs dialogs;
  dialogs.ArmShimSetup = [&form](tSetupDialogRequest& r) { form(r); };
  for (tSetupSides sides : {tSetupSides::Right, tSetupSides::Left, tSetupSides::Both})
    BuildZuvurOdiz(sides, dialogs, hooks);
  EXPECT_EQ(c.SetupChangesRight, right);
  EXPECT_EQ(c.SetupChangesLeft, left);
  // Three cancelled runs give one message, the one from Both, and it prints the record as it was
  // before the form's edits.
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], testing::StartsWith("MasterSetupRight  DoCompute is False\nDeltaA     0.000     0.000     0.500"));
}

TEST_F(BuildCommandsTest, TruckArmsAreCheckedAndTheAutoPaintOptionIsTheUsers) {
  BuildTruckArmMenuClick(hooks);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  You must open a file before doing Assemble Truck Arms"});
  Open("four_link_panhard_rear.gem");
  BuildTruckArmMenuClick(hooks);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"This file does not have solid Truck Arms\n" +
                                                           Current().Suspension_File_Name});
  // Set by hand to get past the check for truck arms, so that the next message reached is the one
  // after it.
  Current().Truckarm_Type = true;
  for (const bool allow : {true, false}) {
    messages->log.clear();
    MainWindowState.AllowAutoPaint = allow;
    hooks.paints = 0;
    BuildTruckArmMenuClick(hooks);
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Assemble Truck Arms is not yet available"});
    EXPECT_EQ(MainWindowState.AllowAutoPaint, allow);
    // With the option on, the command repaints once; with it off, it must neither repaint nor
    // switch the option on.
    EXPECT_EQ(hooks.paints, allow ? 1 : 0);
  }
}

TEST_F(BuildCommandsTest, CompareFilesListsTheCurrentFileAgainstEachOtherInOrder) {
  Open("double_aarm_front.gem");
  BuildCompareFilesMenuClick(hooks);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva You must open TWO files before comparing files."});
  EXPECT_TRUE(hooks.listing.empty());
  Open("pushrod_front.gem");
  Open("macpherson_front.gem");
  // The middle file is made current, so the others lie on both sides of it: the comparison must
  // skip file 2 and list 1, then 3.
  MainWindowState.nGeoFeature = 2;
  messages->log.clear();
  BuildCompareFilesMenuClick(hooks);
  EXPECT_TRUE(messages->log.empty());
  EXPECT_EQ(MainWindowState.CurrentForm, 5);
  std::vector<std::string> compared;
  for (const std::string& line : hooks.listing) {
    if (line.starts_with("Primary file: ")) {
      EXPECT_THAT(line, HasSubstr(MainWindowState.GeoFile(2).Geometry().Suspension_File_Name));
    }
    if (line.starts_with("Compare file: ")) compared.push_back(line);
  }
  ASSERT_EQ(compared.size(), 2u);
  EXPECT_THAT(compared[0], HasSubstr(MainWindowState.GeoFile(1).Geometry().Suspension_File_Name));
  EXPECT_THAT(compared[1], HasSubstr(MainWindowState.GeoFile(3).Geometry().Suspension_File_Name));
}

TEST_F(BuildCommandsTest, ComparePartsMakesTheMissingJigsOfEveryOpenFile) {
  Open("double_aarm_front.gem");
  BuildComparePartsMenuClick(hooks);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva You must open TWO files before comparing parts."});
  EXPECT_FALSE(Current().Have_RightUpper);  // a refused command makes nothing
  // The same car opened a second time takes a second slot, so the two-file condition is met with
  // identical parts.
  Open("double_aarm_front.gem");
  MainWindowState.nGeoFeature = 1;
  BuildComparePartsMenuClick(hooks);
  // Both files are checked, because the jigs must be made for the file compared against as well as
  // for the current one.
  for (int k : {1, 2}) {
    const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(k).Geometry();
    EXPECT_TRUE(g.Have_RightUpper && g.Have_LeftUpper && g.Have_RightLower && g.Have_LeftFix) << k;
  }
  EXPECT_THAT(hooks.listing, testing::Contains(HasSubstr("CompareParts")));
  // Each made part is compared, on both sides.
  EXPECT_THAT(hooks.listing, testing::Contains(HasSubstr("Upper A-arm: Left side")));
}

TEST_F(BuildCommandsTest, CheckSymmetryNeedsOneFileAndMakesItsJigs) {
  BuildSymmetricPartsMenuClick(hooks);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva You must open a file before checking symmetry of parts."});
  Open("double_aarm_front.gem");
  BuildSymmetricPartsMenuClick(hooks);
  EXPECT_TRUE(Current().Have_RightUpper && Current().Have_LeftUpper);
  EXPECT_FALSE(hooks.listing.empty());
  EXPECT_EQ(MainWindowState.CurrentForm, 5);
  // A solid axle gets its side jigs, not A-arms.
  Open("four_link_panhard_rear.gem");
  BuildSymmetricPartsMenuClick(hooks);
  EXPECT_TRUE(Current().Have_RearRightJig && Current().Have_RearLeftJig);
  EXPECT_FALSE(Current().Have_RightUpper);
}

TEST(SwapForeAft, EachBoxSwapsItsPanelsSlots) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g;
  // Each point's X is its own number, so the X found in a slot tells which point was put there.
  for (int n = 0; n <= MaxPointNumber; ++n) g.Points[static_cast<std::size_t>(n)] = {double(n), 2.0 * n, 3.0 * n};
  const auto x = [](const tGeoPoint& p) { return static_cast<int>(p.X); };
  struct tCase {
    const char* name;
    bool rear, fiveLink;
    tSwapChoice choice;
    std::vector<std::pair<int, int>> moved;  // slot, the point it then holds
  } const cases[] = {
      {"upper right", false, false, {.Upper = true, .UpperRight = true}, {{5, 6}, {7, 4}}},
      {"upper without a side", false, false, {.Upper = true}, {}},
      {"lower left", false, false, {.Lower = true, .LowerLeft = true}, {{9, 103}, {11, 101}}},
      {"five-link upper right", false, true, {.Upper = true, .UpperRight = true}, {{5, 6}, {7, 4}, {6, 74}, {8, 5}}},
      {"rear axle upper", true, false, {.Upper = true}, {{5, 1}, {7, 9}, {6, 5}, {8, 8}}},
      {"rear axle lower", true, false, {.Lower = true}, {{1, 101}, {3, 109}, {2, 105}, {4, 108}}},
  };
  for (const tCase& k : cases) {
    SCOPED_TRACE(k.name);
    // The type flags are set before Load, the only step in which the swap sees the record.
    g.RearAxle_Type = k.rear;
    g.FiveLink_Type = k.fiveLink;
    tSwapForeAft swap;
    swap.Load(g);
    swap.Swap(k.choice);
    for (int n = 1; n <= (k.rear ? 8 : 16); ++n) {
      // A slot not listed in `moved` must still hold its own point. For "upper right", slots 5 and
      // 7 start with points 4 and 6 and end with 6 and 4, while the other fourteen are unchanged.
      int expected = swap.PointOfSlot(n);
      for (const auto& [slot, point] : k.moved)
        if (slot == n) expected = point;
      EXPECT_EQ(x(swap.W[static_cast<std::size_t>(n)]), expected) << "slot " << n;
    }
  }
  EXPECT_TRUE(messages->log.empty());
  // The write-back of a solid axle puts each link where the other was, and says it is untested.
  TSuspensionGeometryRecord axle = g;
  axle.RearAxle_Type = true;
  tSwapForeAft swap;
  swap.Load(axle);
  swap.Swap({.Upper = true});
  swap.WriteBack(axle);
  EXPECT_EQ(axle.Points[9], g.Points[1]);
  EXPECT_EQ(axle.Points[1], g.Points[9]);
  // Point 109 belongs to the lower slots, which the Upper choice leaves alone.
  EXPECT_EQ(axle.Points[109], g.Points[109]);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Implement Rearaxle needs testing"});
}

// The upper arm is the same triangle with its pivots exchanged: the corner solves to the
// same ball joints.
TEST_F(BuildCommandsTest, AnAcceptedSwapIsWrittenAndSolvesToTheSameBallJoints) {
  Open("double_aarm_front.gem");
  // The file is solved first, so that CurrentPoints holds real ball joints to compare with after
  // the swap.
  c.CurrentCompute = 1;
  RecomputeAll(hooks);
  // Cancelled, the file stays as it was.
  BuildSwapForeAftMenuClick([](TSuspensionGeometryRecord& record) {
    // An edit made before returning false must not reach the file.
    record.Points[4].X += 1.0;
    return false;
  }, hooks);
  const TSuspensionGeometryRecord before = Current();
  EXPECT_FALSE(before.GeometryChanged);
  // These two conditions give the test its meaning: an unsolved joint would be all zeros, and
  // equal pivots would make the exchange invisible.
  ASSERT_NE(before.CurrentPoints[5], tGeoPoint{});
  ASSERT_NE(before.Points[4], before.Points[6]);
  int runs = 0;
  BuildSwapForeAftMenuClick(
      [&runs](TSuspensionGeometryRecord& record) {
        ++runs;
        tSwapForeAft swap;
        swap.Load(record);
        swap.Swap({.Upper = true, .UpperRight = true});
        swap.WriteBack(record);
        return true;
      },
      hooks);
  ASSERT_EQ(runs, 1);
  const TSuspensionGeometryRecord& after = Current();
  EXPECT_EQ(after.Points[4], before.Points[6]);
  EXPECT_EQ(after.Points[6], before.Points[4]);
  // Only the right side was chosen, so the left arm's point, numbered 100 higher, stays.
  EXPECT_EQ(after.Points[104], before.Points[104]);
  EXPECT_TRUE(after.GeometryChanged);
  // The joints of both sides are compared within a tolerance, since the second solve need not
  // repeat the first to the last bit.
  for (int n : {2, 5, 102, 105}) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(after.CurrentPoints[n].X, before.CurrentPoints[n].X, 1e-4);
    EXPECT_NEAR(after.CurrentPoints[n].Y, before.CurrentPoints[n].Y, 1e-4);
    EXPECT_NEAR(after.CurrentPoints[n].Z, before.CurrentPoints[n].Z, 1e-4);
  }
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(BuildCommandsTest, SwapNeedsAnOpenFile) {
  int runs = 0;
  // The callback would accept if it were called, so a count of zero shows that the refusal comes
  // before the dialog.
  BuildSwapForeAftMenuClick([&runs](TSuspensionGeometryRecord&) { return ++runs > 0; }, hooks);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"RazOvuva  You must open a file before doing Swap Fore-aft points"});
}

}  // namespace
