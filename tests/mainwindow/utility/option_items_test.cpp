// The Utility menu's option items as one table: each stores its value into its setting,
// its check mark follows the setting, it does what follows it, and a setting the
// settings file keeps survives a restart. Also the steering-box conversions, the solver
// switches and the items of the colours and the status messages.

#include <gmock/gmock.h>
#include <set>

#include "core/formatting.h"
#include "core/program_options.h"
#include "core/small_dialogs.h"
#include "core/view_plots.h"
#include "geometry/display_options.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/utility/display_commands.h"
#include "mainwindow/utility/option_commands.h"
#include "platform/program_paths.h"
#include "platform/program_state.h"
#include "tests/mainwindow/utility/utility_hooks.h"
#include "tests/support/temp_folder.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::UtilityTest;

namespace {

// Runs option commands against the program's global state and counts, through CountingHooks, what
// they ask of the window. The first test is driven by the option table: it stores a different
// value of the group, runs the item, and compares the value, the check marks and the hook counts
// with the table row. The other tests call particular commands in sequence and read the shared
// settings and state directly. Open() clears the recorded calls and messages, so expectations
// count from there, and counts then add up until a test clears them.
auto& St() { return MainWindowState; }

// The setting is a variant of pointers to differently typed values; the cast brings them to one
// integer type comparable with item.Value, so a bool that is true reads as 1.
std::int32_t Stored(const tOptionItem& item) {
  return std::visit([](auto* setting) { return static_cast<std::int32_t>(*setting); }, item.Setting());
}
// The reverse of Stored: the integer is cast to the type the pointer refers to, so one call serves
// each type the variant can hold.
void Store(const tOptionItem& item, std::int32_t value) {
  std::visit([value](auto* setting) { *setting = static_cast<std::remove_pointer_t<decltype(setting)>>(value); },
             item.Setting());
}

// The items of the same setting: one group of the menu.
std::vector<const tOptionItem*> GroupOf(const tOptionItem& item) {
  // Two settings compare equal when the variants hold the same pointer type and the same address,
  // so the item itself is in its own group. The addresses kept here are later compared with &item,
  // which needs OptionItems() to hand out the same lasting table on each call.
  std::vector<const tOptionItem*> group;
  for (const tOptionItem& other : OptionItems())
    if (other.Setting() == item.Setting()) group.push_back(&other);
  return group;
}

// The settings the settings file does not keep: they start afresh on every run.
bool KeptBetweenRuns(const tOptionItem& item) {
  // A setting that is left out of the settings file has to be listed here, or the restart check of
  // the first test fails for its items.
  return item.Setting() != tOptionSetting{&ProgramOptions.InstantCenterLengthOption} &&
         item.Setting() != tOptionSetting{&ProgramOptions.MaxIterations};
}

class OptionItems : public UtilityTest {
protected:
  // The temporary folder is a member, so it exists before this body runs, and settings written by
  // a test land in it.
  OptionItems() { platform::SetSettingsFilePath(folder.File("zaririz.INI")); }
  // This body runs before the members are destroyed, so the path leaves the folder while the
  // folder still exists.
  ~OptionItems() override { platform::SetSettingsFilePath(""); }
  testing_support::TempFolder folder;
};

}  // namespace

TEST_F(OptionItems, EachItemSetsItsSettingMovesItsCheckMarkDoesWhatFollowsAndSurvivesARestart) {
  Open("double_aarm_front.gem");
  St().EditsLive = true;
  std::set<std::string> names;
  // The leading :: is needed: inside the test the plain name means the fixture class, not the
  // function that returns the table.
  for (const tOptionItem& item : ::OptionItems()) {
    SCOPED_TRACE(item.Item);
    EXPECT_TRUE(names.insert(item.Item).second);
    // Another value of the group first, so that the item has something to change.
    const auto group = GroupOf(item);
    // With a single item, front and back would be that item, and the next step would store the
    // very value the item is meant to bring in.
    ASSERT_GE(group.size(), 2u);
    // In a group A, B, C this stores C's value before running A, and A's value before running B or
    // C. Values within a group must differ for the unchecked mark below to hold.
    Store(item, (group.front() == &item ? group.back() : group.front())->Value);
    EXPECT_FALSE(OptionItemChecked(item));
    hooks.calls.clear();
    // The hook counts are cleared for each item, but ComputeCount keeps running, so its difference
    // is taken.
    const int computed = St().ComputeCount;

    RunOptionItem(item, hooks);
    EXPECT_EQ(Stored(item), item.Value);
    // Running one item must also take the mark off its neighbours, so the whole group is looked
    // at.
    for (const tOptionItem* other : group) EXPECT_EQ(OptionItemChecked(*other), other == &item) << other->Item;
    EXPECT_EQ(hooks.calls["PrepareMenus"], 1);
    EXPECT_EQ(St().ComputeCount - computed, item.Then == tOptionThen::Recompute ? 1 : 0);
    EXPECT_EQ(hooks.calls["SetNeedSolve"], item.Then == tOptionThen::NeedSolve ? 1 : 0);
    // Recompute both computes and paints, Redraw paints without computing, and NeedSolve does
    // neither. A hook that was not called reads as 0, because the map creates a zero entry on
    // lookup.
    const bool drawn = item.Then == tOptionThen::Recompute || item.Then == tOptionThen::Redraw;
    EXPECT_EQ(hooks.calls["PaintFiles"], drawn ? 1 : 0);
    // Nothing is edited: the edit panel stays as it is.
    EXPECT_EQ(hooks.calls["PrepareEditPanel"] + hooks.calls["ShowEditPanel"], 0);

    if (!KeptBetweenRuns(item)) continue;
    ASSERT_TRUE(WriteProgramSettings());
    // All three holders of settings go back to their defaults between writing and reading, so a
    // value other than the default can return only from the file.
    ProgramOptions.Reset();
    MainWindowSettings.Reset();
    DisplayOptions.Reset();
    ReadProgramSettings();
    EXPECT_TRUE(OptionItemChecked(item)) << "after a restart";
  }
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(OptionItems, HalfTrackWhileEditingRebuildsThePanelOnTheSameEditNumber) {
  const auto half = std::ranges::find_if(
      ::OptionItems(), [](const tOptionItem& i) { return std::string(i.Item) == "UtilityHalfTrackMenu"; });
  // Not editing: only the menus change.
  Open("double_aarm_front.gem");
  // The name must be in the table, since the search result is used without a test for the end.
  RunOptionItem(*half, hooks);
  EXPECT_TRUE(MainWindowSettings.Track);
  EXPECT_EQ(hooks.calls["PrepareEditPanel"], 0);

  // Put back to false, so that the second run has a change to make.
  MainWindowSettings.Track = false;
  ASSERT_TRUE(EditFeatureFile(hooks));
  // Chosen before the item runs, so that a rebuild moving to another edit number would show. The
  // calls are cleared afterwards, leaving just those of the item itself.
  SetEditNumber(2, hooks);
  hooks.calls.clear();
  RunOptionItem(*half, hooks);
  EXPECT_TRUE(MainWindowSettings.Track);
  EXPECT_EQ(St().EditNumber, 2);
  EXPECT_EQ(St().CurrentForm, 7);
  EXPECT_EQ(hooks.calls["PrepareEditPanel"], 1);
}

TEST_F(OptionItems, SteeringWheelDegreesTakesTheSolvedWheelAngleAndSaysSo) {
  Open("double_aarm_front.gem");
  auto& c = St().Compute;
  c.Steer = 0.5;
  St().EditsLive = true;
  // The solve fills in both the rack travel and the wheel angle for the 0.5 entered; the two
  // clicks below exchange one for the other.
  GEOkeyboardCompute(hooks);
  const double travel = G().Steer_Posit, wheel = G().Steer_Angle;
  ASSERT_NEAR(travel, 0.5, 1e-12);
  // An angle of about zero would make the exchange hard to tell from a lost value.
  ASSERT_GT(std::abs(wheel), 0.001);
  messages->log.clear();
  hooks.calls.clear();

  SteeringWheelDegreesClick(hooks);
  EXPECT_EQ(c.Steer, wheel);
  EXPECT_TRUE(ProgramOptions.SystemSteeringBox);
  EXPECT_THAT(messages->Messages(), ElementsAre("Current steering travel of " + RealToText10(travel) + " changed to " +
                                                RealToText10(wheel) + " degrees."));
  EXPECT_EQ(hooks.calls["ShowKeyboardValues"], 1);
  EXPECT_EQ(hooks.calls["SetNeedSolve"], 1);

  // Already in steering-wheel degrees: only the menus and the need-solve panel.
  messages->log.clear();
  SteeringWheelDegreesClick(hooks);
  EXPECT_EQ(c.Steer, wheel);
  EXPECT_THAT(messages->Texts(), IsEmpty());
  // The calls were not cleared after the first click, so 2 means one request from each click.
  EXPECT_EQ(hooks.calls["SetNeedSolve"], 2);

  RackTravelClick(hooks);
  EXPECT_FALSE(ProgramOptions.SystemSteeringBox);
  // Compared exactly with the travel read from the solved record, while the 0.5 typed in is
  // matched just to within 1e-12.
  EXPECT_EQ(c.Steer, travel);
  EXPECT_THAT(messages->Messages(), ElementsAre("Current steering angle of " + RealToText10(wheel) + " changed to " +
                                                RealToText10(travel) + " inches."));
}

TEST_F(OptionItems, TheSolverSwitchesComputeEveryFileAgainAndNewSteerWarnsFirst) {
  Open("double_aarm_front.gem");
  St().EditsLive = true;
  const int computed = St().ComputeCount;
  ToggleNewTwist(hooks);
  EXPECT_TRUE(ProgramOptions.NewTwist);
  EXPECT_EQ(St().ComputeCount, computed + 1);
  ToggleNewSteer(hooks);
  EXPECT_TRUE(ProgramOptions.UseNewSteer);
  EXPECT_THAT(messages->Messages(), ElementsAre("Warning: The New Steer option is not yet complete\n"
                                                "It should only be used by the programmer."));
  ToggleNewSteer(hooks);
  EXPECT_FALSE(ProgramOptions.UseNewSteer);
  // Still one message: switching the option off adds no second warning.
  EXPECT_EQ(messages->Messages().size(), 1u);
  // While the window fills its boxes the switches do nothing.
  St().EditsLive = false;
  // NewTwist was left on above, so a click that got through would turn it off.
  ToggleNewTwist(hooks);
  EXPECT_TRUE(ProgramOptions.NewTwist);
}

TEST_F(OptionItems, PlainBackgroundsTakeLabelsOfTheOtherColourAndACancelledPaletteChangesNothing) {
  Open("double_aarm_front.gem");
  PlainBackgroundClick(15, hooks);
  EXPECT_EQ(St().Display.LabelColor, 0);
  EXPECT_EQ(ViewPlots.BackgroundColor, 15);
  EXPECT_EQ(St().DisplaySuspTrace, 42);
  PlainBackgroundClick(0, hooks);
  EXPECT_EQ(St().Display.LabelColor, 15);
  EXPECT_EQ(ViewPlots.BackgroundColor, 0);
  EXPECT_EQ(St().DisplaySuspTrace, 41);
  EXPECT_EQ(hooks.calls["PaintFiles"], 2);

  tSmallDialogHooks palette;
  // The palette stub reads this variable at the moment it is asked, so changing it scripts the
  // next answer; -1 plays the cancel.
  int answer = -1;
  palette.Palette = [&answer](int, int, bool) { return answer; };
  const tSmallDialogHooks previous = InstallSmallDialogHooks(palette);
  hooks.calls.clear();
  LabelColorPaletteClick(hooks);
  BackgroundPaletteClick(hooks);
  EXPECT_EQ(St().Display.LabelColor, 15);
  EXPECT_EQ(ViewPlots.BackgroundColor, 0);
  // Looking up a count with [] would itself add an entry, so no lookup may stand between the clear
  // and this check.
  EXPECT_TRUE(hooks.calls.empty());
  answer = 4;
  LabelColorPaletteClick(hooks);
  answer = 9;
  BackgroundPaletteClick(hooks);
  EXPECT_EQ(St().Display.LabelColor, 4);
  EXPECT_EQ(St().Display.BackgroundColor, 9);
  EXPECT_EQ(ViewPlots.BackgroundColor, 9);
  EXPECT_EQ(hooks.calls["PaintFiles"], 2);
  // The stub refers to a local variable, so it has to be taken out before the test returns.
  InstallSmallDialogHooks(previous);
}

TEST_F(OptionItems, EditWithoutSaveNamesFileOnesChangesWhateverFileIsCurrent) {
  EXPECT_THAT(EditWithoutSaveLines(), ElementsAre("File 1 is not Open"));
  Open("double_aarm_front.gem");
  Open("pushrod_front.gem");
  // The flag is set on file 1 after a second file has been opened, which tells file 1 apart from
  // the file opened last.
  G(1).GeometryChanged = true;
  St().Compute.PreviousCompute = 3;
  const std::vector<std::string> lines = EditWithoutSaveLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "RazOvuva  EditWithoutSave is TRUE");
  EXPECT_EQ(lines[1], "CurrentCompute is 1");
  // Just the end of this line is compared; its beginning is left open.
  EXPECT_THAT(lines[2], ::testing::EndsWith("  PreviousCompute is 3"));
  G(1).GeometryChanged = false;
  EXPECT_EQ(EditWithoutSaveLines()[0], "RazOvuva  EditWithoutSave is false");
}
