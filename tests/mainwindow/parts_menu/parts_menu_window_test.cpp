// The Parts menu in the offscreen main window: the first group follows the kind of the
// current car, a part item opens the part in the edit panel, the printout of the parts
// goes to the print dialog, special editing opens its window and then asks its question,
// the items whose windows are not built stay disabled and say why, and the 3-D view's
// turning bars move the main view.

#include <gmock/gmock.h>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "core/formatting.h"
#include "core/forms/print_text_form.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/parts_menu/parts_menu_commands.h"
#include "mainwindow/parts_menu/setup_programs.h"
#include "mainwindow/shell/view_panels.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/tools/forms/geo_edit_form.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/printout_geometry.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

// Drives a main window through its menu items, buttons and scroll bars, then checks what they
// leave in the global state, the controls, the dialogs shown and the recorded messages. The state
// lives outside the window, so a test sets or copies what it needs before it acts and compares
// afterwards. A dialog raised by a menu item is met by a ScopedFormScript, which must exist before
// the item runs. Answers to questions are likewise queued in messages->answers ahead of the run.
class PartsMenuWindowTest : public MainWindowTest {
protected:
  // PartsMenuState is global and the special editing test switches a flag in it on. Resetting in
  // the destructor also covers a test that ended early on a failed ASSERT.
  ~PartsMenuWindowTest() override { PartsMenuState.Reset(); }
  // Loads the car through the menu item for opening files; a null car leaves the window as it
  // started. The log is cleared last, so a test's message checks count only what the test itself
  // causes.
  std::unique_ptr<TMainForm> OpenCar(const char* car) {
    auto window = StartWindow();
    if (car) RunWithFile(*window, "FilesOpenMenu", TestCar(car));
    messages->log.clear();
    return window;
  }
  static bool Enabled(TMainForm& window, const char* item) { return window.Command(item)->isEnabled(); }
  // A missing control, or one of another type, throws with its name, so the failure tells which
  // bar was wanted instead of dereferencing null.
  static QScrollBar& Bar(TMainForm& window, const char* name) {
    auto* bar = qobject_cast<QScrollBar*>(window.ControlWidget(name));
    if (!bar) throw std::runtime_error(name);
    return *bar;
  }
  // A missing label gives a text with its name, which then shows up in the failed comparison.
  static std::string Label(TMainForm& window, const char* name) {
    auto* label = qobject_cast<QLabel*>(window.ControlWidget(name));
    return label ? label->text().toStdString() : "(no label " + std::string(name) + ")";
  }
};

TEST_F(PartsMenuWindowTest, OnAStrutCarTheArmItemsAreOffAndTheStrutItemsOn) {
  auto window = OpenCar("macpherson_front.gem");
  // The menus are prepared after the car is loaded and before an enabled flag is read, so the
  // flags are judged for this car.
  window->PrepareMenus();
  for (const char* item : {"EditPartsAALower", "EditPartsAAUpper"}) EXPECT_FALSE(Enabled(*window, item)) << item;
  for (const char* item : {"EditPartsMacLower", "EditPartsMacUpper", "EditPartsWheelbase", "EditPartsSpring"})
    EXPECT_TRUE(Enabled(*window, item)) << item;
  Run(*window, "EditPartsMacUpper");
  EXPECT_EQ(MainWindowState.EditNumber, 110);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(PartsMenuWindowTest, ThePartsPrintoutGoesToThePrintDialog) {
  InstallPrintoutHooks();  // as the program does at start
  auto window = OpenCar("double_aarm_front.gem");
  ScopedFormScript script([](QDialog& dialog) { EXPECT_NE(dynamic_cast<TPrintText*>(&dialog), nullptr); });
  Run(*window, "FilesFancyPrintParts");
  // An empty hook replaces the installed one, so tests that run later in the same process do not
  // inherit it.
  InstallPrintoutHook({});
  // The check inside the script runs only if a dialog appears; without this count the test could
  // pass with none shown.
  EXPECT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(MainWindowState.GeoFile(1).Geometry().Have_RightLower);
  EXPECT_THAT(messages->Messages(), testing::ElementsAre());
}

TEST_F(PartsMenuWindowTest, SpecialEditingShowsItsWindowOnTheCarThenAsksAndLeavesTheCar) {
  auto window = OpenCar("double_aarm_front.gem");
  // A copy, not a reference: the live table is compared with it once editing is over.
  const tPointTable before = MainWindowState.GeoFile(1).Geometry().Points;
  std::string caption;
  ScopedFormScript script([&](QDialog& dialog) {
    auto* form = dynamic_cast<TGeoEditForm*>(&dialog);
    // ASSERT returns from the lambda only; the test body goes on after Run.
    ASSERT_NE(form, nullptr);
    caption = form->FileName;
  });
  messages->answers = {platform::Answer::Yes};
  Run(*window, "FilesExtraEdit");
  EXPECT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(caption, MainWindowState.GeoFile(1).Geometry().Suspension_File_Name);
  EXPECT_THAT(messages->Questions(), testing::ElementsAre("Do you want the special 3d-Edit format?"));
  EXPECT_TRUE(PartsMenuState.Special3dEditFormat);
  EXPECT_EQ(MainWindowState.GeoFile(1).Geometry().Points, before);
}

TEST_F(PartsMenuWindowTest, TheJigPreviewsListTheirKindOfFile) {
  auto window = OpenCar("double_aarm_front.gem");
  std::vector<std::string> kinds;
  ScopedFormScript script([&](QDialog& dialog) {
    auto* preview = dynamic_cast<TVemoPreviewForm*>(&dialog);
    ASSERT_NE(preview, nullptr);
    // One script serves both runs, so the final comparison covers the kinds, their order and the
    // number of dialogs: uprights give FIX first, then A-arms give ARM.
    kinds.push_back(preview->PreviewKind);
  });
  Run(*window, "EditPartsJigPreviewUprights");
  Run(*window, "EditPartsJigPreviewAarms");
  EXPECT_EQ(kinds, (std::vector<std::string>{"FIX", "ARM"}));
}

TEST_F(PartsMenuWindowTest, ItemsWaitingForTheirWindowsAreOffAndSayWhy) {
  auto window = OpenCar("double_aarm_front.gem");
  window->PrepareMenus();
  for (const char* item :
       {"ClipboardNotemaker", "ClipboardNotes", "EditUserDefinedUsed5"}) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(Enabled(*window, item));
    EXPECT_FALSE(window->Command(item)->toolTip().isEmpty());
  }
  // These are checked for being present only; whether they are enabled is not judged here.
  for (const char* item : {"EditPartsBackupMenu", "EditPartsRestoreMenu", "EditPartsComparePointsMenu",
                           "EditPartsZuvurOdiz", "EditPartsJigStatus", "FilesFancyPrintStatic"})
    EXPECT_TRUE(window->HasCommand(item)) << item;
}

TEST_F(PartsMenuWindowTest, TheRollBarTurnsTheMainViewAndBackAgain) {
  auto window = OpenCar("double_aarm_front.gem");
  auto* bar = qobject_cast<QScrollBar*>(window->ControlWidget("View3dRollScrollBar"));
  ASSERT_NE(bar, nullptr);
  MainWindowState.EditsLive = true;
  const tView3d before = MainWindowState.View;
  bar->setValue(30);
  // A roll can spread over all three angles, so absolute changes are summed. Changes of 20, -20
  // and 0 give 40, where a signed sum would cancel to 0.
  EXPECT_GT(std::abs(MainWindowState.View.Elevation - before.Elevation) +
                std::abs(MainWindowState.View.Rotation - before.Rotation) +
                std::abs(MainWindowState.View.Spin - before.Spin),
            1.0);
  // Zero on the bar must bring back the starting angles; the tolerance leaves room for rounding.
  bar->setValue(0);
  EXPECT_NEAR(MainWindowState.View.Elevation, before.Elevation, 1e-6);
  EXPECT_NEAR(MainWindowState.View.Rotation, before.Rotation, 1e-6);
  EXPECT_NEAR(MainWindowState.View.Spin, before.Spin, 1e-6);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(PartsMenuWindowTest, ThePreviewShowsItsValuesUpdatesFromTheMainViewAndAppliesToIt) {
  auto window = OpenCar("double_aarm_front.gem");
  MainWindowState.EditsLive = true;
  const tView3d main = MainWindowState.View;
  Bar(*window, "ViewRollScrollBar").setValue(30);
  // The label shows the bar's value with its sign turned: 30 on the bar reads as -30.
  EXPECT_EQ(Label(*window, "ViewConRollLabel"), RealToText10(-30.0));
  EXPECT_EQ(Label(*window, "ViewConElevValueLabel"), RealToText10(ViewControlState.Angles.Elevation));
  EXPECT_NE(ViewControlState.Angles.Elevation, main.Elevation);
  EXPECT_EQ(MainWindowState.View.Elevation, main.Elevation);  // the preview alone turned

  // Update drops the preview's own turning: the roll bar goes back to 0, the scale bar stands at
  // 100 and the elevation is the main view's again.
  Click(*window, "ViewControlUpdateButton");
  EXPECT_EQ(Bar(*window, "ViewRollScrollBar").value(), 0);
  EXPECT_EQ(Bar(*window, "ViewScaleScrollBar").value(), 100);
  EXPECT_EQ(Label(*window, "ViewConRollLabel"), RealToText10(0.0));
  EXPECT_EQ(Label(*window, "ViewConElevValueLabel"), RealToText10(main.Elevation));

  Bar(*window, "ViewTurnScrollBar").setValue(-40);
  // Copied before Apply, so the main view is held against the angles the preview had then. They
  // must match exactly, with no tolerance.
  const tRotationAngles turned = ViewControlState.Angles;
  Click(*window, "ViewControlApplyButton");
  EXPECT_EQ(MainWindowState.View.Elevation, turned.Elevation);
  EXPECT_EQ(MainWindowState.View.Rotation, turned.Rotation);
  EXPECT_EQ(MainWindowState.View.Spin, turned.Spin);
  EXPECT_TRUE(MainWindowState.EditsLive);

  Click(*window, "ViewControlDebugButton");
  EXPECT_TRUE(window->UnknownNames().empty());  // every control the panels name is there
  // ASSERT, because the next line reads element 0.
  ASSERT_EQ(messages->Messages().size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // prefix.
  EXPECT_EQ(messages->Messages()[0].rfind("ViewControl debug", 0), 0u);
}

TEST_F(PartsMenuWindowTest, TheTurnAndSpinButtonsStepTheMainViewAndLeaveTheirBars) {
  auto window = OpenCar("double_aarm_front.gem");
  MainWindowState.EditsLive = true;
  const tView3d before = MainWindowState.View;
  Click(*window, "View3dSpinCWButton");
  Click(*window, "View3dSpinCWButton");
  const tView3d spun = MainWindowState.View;
  EXPECT_GT(std::abs(spun.Spin - before.Spin) + std::abs(spun.Elevation - before.Elevation) +
                std::abs(spun.Rotation - before.Rotation),
            1.0);
  // Two steps back must undo two steps forward, which shows that repeated clicks add up and
  // reverse.
  Click(*window, "View3dSpinCCWButton");
  Click(*window, "View3dSpinCCWButton");
  EXPECT_NEAR(MainWindowState.View.Elevation, before.Elevation, 1e-6);
  EXPECT_NEAR(MainWindowState.View.Rotation, before.Rotation, 1e-6);
  EXPECT_NEAR(MainWindowState.View.Spin, before.Spin, 1e-6);
  Click(*window, "View3dTurnLeftButton");
  EXPECT_GT(
      std::abs(MainWindowState.View.Rotation - before.Rotation) + std::abs(MainWindowState.View.Spin - before.Spin),
      1.0);
  // The view has turned, yet the bars and the totals below stay at 0: button steps are kept apart
  // from bar positions.
  for (const char* bar : {"View3dSpinScrollBar", "View3dTurnScrollBar"}) EXPECT_EQ(Bar(*window, bar).value(), 0) << bar;
  EXPECT_EQ(ViewControlState.MainTotals[1], 0.0);
  EXPECT_EQ(ViewControlState.MainTotals[2], 0.0);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(PartsMenuWindowTest, TheLeftMouseGroupChoosesWhatTheUtilityMenuShows) {
  auto window = OpenCar(nullptr);
  MainWindowState.EditsLive = true;
  auto* group = window->ControlWidget("View3dScaleRadioGroup");
  ASSERT_NE(group, nullptr);
  QRadioButton* move = nullptr;
  // The button is found by its caption, so the test does not depend on its place in the group.
  for (QRadioButton* button : group->findChildren<QRadioButton*>())
    if (button->text() == "Move") move = button;
  ASSERT_NE(move, nullptr);
  move->click();
  EXPECT_EQ(MainWindowSettings.PermitProcessMouseEdit, 4);
  EXPECT_TRUE(window->Command("UtilityProcessMouseMoveGraphic")->isChecked());
  EXPECT_FALSE(window->Command("UtilityProcessMouseEditPartsJig")->isChecked());
  // A mode set from the Utility menu shows in the group when the panels are laid out again.
  Run(*window, "UtilityProcessMouseEditCar");
  window->UpdateViewPanelAngles();
  // Mode 1 is shown as the group's item 0. The mode is checked again below because refreshing the
  // group must not change it.
  EXPECT_EQ(qobject_cast<TRadioGroup*>(group)->ItemIndex(), 0);
  EXPECT_EQ(MainWindowSettings.PermitProcessMouseEdit, 1);
}

TEST_F(PartsMenuWindowTest, TheNotesPanelTakesTheUprightFactsAndEitherBoxHidesIt) {
  auto window = OpenCar("double_aarm_front.gem");
  messages->answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes};
  Run(*window, "EditPartsJigUpright");
  // Drops what opening the screen logged, so the last check covers the panel work alone.
  messages->log.clear();
  ASSERT_EQ(MainWindowState.EditNumber, 203);
  ASSERT_TRUE(MainWindowState.GeoFile(1).Geometry().Have_RightFix);
  MainWindowState.EditsLive = true;
  Click(*window, "AssembleDoubleAAoptionCheckBox");  // on the assemble panel
  EXPECT_TRUE(MainWindowState.Display.AssembleNotesShown);
  // The notes panel takes the place of the assemble panel, which is why each has its own check
  // box.
  EXPECT_TRUE(window->Controls().All().at("AssembleNotesPanel").Visible);
  EXPECT_FALSE(window->Controls().All().at("AssembleDoubleAAPanel").Visible);
  auto* memo = qobject_cast<QPlainTextEdit*>(window->ControlWidget("AssembleNotesMemo"));
  ASSERT_NE(memo, nullptr);
  // Emptied first, so the text found below can only have come from the button.
  memo->clear();
  Click(*window, "AssembleNotesButton");
  EXPECT_NE(memo->toPlainText().toStdString().find("Ball Joint Spread"), std::string::npos)
      << memo->toPlainText().toStdString();
  EXPECT_TRUE(MainWindowState.EditsLive);
  Click(*window, "AssembleNotesOptionCheckBox");  // on the notes panel, checked by the menus: this click clears it
  EXPECT_FALSE(MainWindowState.Display.AssembleNotesShown);
  EXPECT_FALSE(window->Controls().All().at("AssembleNotesPanel").Visible);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(PartsMenuWindowTest, DudiRcAndTheFixtureAndSetupListingsAnswerInTheWindow) {
  auto window = OpenCar("double_aarm_front.gem");
  Click(*window, "DudiRCButton");
  EXPECT_TRUE(MainWindowState.GeoFile(1).Geometry().ModelPointLists[0].On);
  for (const char* item : {"EditPartsJigFix", "EditPartsShowSetup"}) {
    // Cleared for each item; otherwise the second would be counted together with the first's
    // message.
    messages->log.clear();
    Run(*window, item);
    EXPECT_EQ(messages->Messages().size(), 1u) << item;
  }
}

TEST_F(PartsMenuWindowTest, TheSiblingProgramsFolderSurvivesARestart) {
  {
    auto window = StartWindow();
    // With no folder set, the name is joined straight onto ProgramDir, without a separator. With
    // one set, as at the end of this test, a slash is put between.
    EXPECT_EQ(SetupProgramPath(tSetupProgram::Aarm), MainWindowState.ProgramDir + "ZuvurOdiz");
    MainWindowSettings.SetupProgramDir = folder.File("siblings");
    window->close();
  }
  // Wipes the settings in memory, so the folder found after the second start must have been read
  // back from what the first window saved.
  MainWindowSettings.Reset();
  auto window = StartWindow();
  EXPECT_EQ(MainWindowSettings.SetupProgramDir, folder.File("siblings"));
  EXPECT_EQ(SetupProgramPath(tSetupProgram::Rearaxle), folder.File("siblings") + "/VuduzIdir");
}

}  // namespace
