// The main window's start-up: files named on the command line, a single start-up
// however often the window is shown, the size factor of the graphics, the initial
// options of a first start, the values the panels start with and the control
// dialog's start-up run.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>

#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/program_options.h"
#include "jigs/jig_assembly_settings.h"
#include "mainwindow/controls/control_dialog_start.h"
#include "mainwindow/shell/forms/initial_options_form.h"
#include "mainwindow/shell/start_up.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "core/settings_file.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

TEST_F(MainWindowTest, FilesNamedOnTheCommandLineOpenAndAnUnknownKindIsReportedAndPassed) {
  auto window = std::make_unique<TMainForm>();
  window->SetProgramDir(folder.Path().string() + "/");
  const std::string relative = std::filesystem::relative(TestCar("pushrod_front.gem")).string();
  window->SetCommandLineFiles({TestCar("double_aarm_front.gem"), folder.File("notes.txt"), relative});
  window->show();
  QApplication::processEvents();
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  // A name relative to the working folder is kept in full.
  EXPECT_EQ(std::filesystem::path(MainWindowState.GeoFile(2).GetFileName()),
            std::filesystem::canonical(TestCar("pushrod_front.gem")));
  // The one file not opened is reported (the solver may add notes on the opened cars).
  const std::vector<std::string> shown = messages->Messages();
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                          [](const std::string& text) { return text.find("notes.txt") != std::string::npos; }),
            1);
  EXPECT_TRUE(messages->Questions().empty());
  // A first start with files open cannot offer the initial options.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "RazOvuva  You must NOT open a file before selecting Initial Options"),
            shown.end());
  EXPECT_TRUE(MainWindowState.EditsLive);
}

// The start controls: the four buttons and, on the start screen, the logo.
bool StartButtonsShown(const TMainForm& window) {
  for (const char* name : {"LoadDemoButton", "LoadPackageButton", "LoadVantelButton", "ReadMeButton"})
    if (!window.ControlWidget(name)->isVisible()) return false;
  return true;
}

TEST_F(MainWindowTest, WithNoFileOpenTheStartScreenStandsAndComesBackWhenTheLastFileCloses) {
  MainWindowSettings.Welcome = false;
  platform::IniFile(SettingsFile()).WriteBool("Constants", "Welcome", false);
  auto window = StartWindow();
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  EXPECT_EQ(MainWindowState.CurrentForm, 2);
  EXPECT_TRUE(StartButtonsShown(*window));
  EXPECT_TRUE(window->LogoPaintBox->isVisible());

  // The built-in demonstration is a new file of Files > New: it enters no recent list.
  Run(*window, "NewSolidFrontMenu");
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.RecentFiles.Geometry.CountMarked(), 0);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_FALSE(StartButtonsShown(*window));
  EXPECT_TRUE(window->PaintBox1->isVisible());
  // Solving it asks nothing, so that nothing waits for an answer.
  EXPECT_TRUE(messages->Questions().empty()) << messages->Questions().front();

  Run(*window, "FilesCloseMenu");
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  EXPECT_EQ(MainWindowState.CurrentForm, 2);
  EXPECT_TRUE(StartButtonsShown(*window));
}

TEST_F(MainWindowTest, AFileNamedOnTheCommandLineThatCannotBeReadLeavesTheStartScreen) {
  auto window = std::make_unique<TMainForm>();
  window->SetProgramDir(folder.Path().string() + "/");
  window->SetCommandLineFiles({folder.File("missing.gem")});
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  // A first start: the welcome screen, with its buttons.
  EXPECT_EQ(MainWindowState.CurrentForm, 1);
  EXPECT_TRUE(StartButtonsShown(*window));
  EXPECT_TRUE(window->StartMemo->isVisible());
}

TEST_F(MainWindowTest, ShowingTheWindowAgainDoesNotStartTheProgramAgain) {
  auto window = StartWindow();
  window->hide();
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(MainWindowSettings.NumberRuns, 1);
}

TEST(DisplaySizeFactor, StepsWithTheWidthOfTheWindow) {
  const std::pair<int, double> cases[] = {{699, 0.7}, {700, 0.8}, {849, 0.8}, {850, 0.9}, {1099, 0.9}, {1100, 1.0}};
  for (const auto& [width, factor] : cases) EXPECT_EQ(DisplaySizeFactorForWidth(width), factor) << width;
}

namespace {

std::string EditText(const TMainForm& window, const char* name) {
  const auto* edit = qobject_cast<QLineEdit*>(window.ControlWidget(name));
  return edit ? edit->text().toStdString() : "(no " + std::string(name) + ")";
}

}  // namespace

TEST_F(MainWindowTest, AFirstStartWelcomesAndOffersTheInitialOptions) {
  ScopedFormScript script([](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoInitialOptionsForm&>(dialog);
    // Activation shows the options without changing them.
    EXPECT_EQ(form.UnitsRadioGroup->ItemIndex(), 0);
    EXPECT_FALSE(ProgramOptions.MetricSetting);
    form.UnitsRadioGroup->SetItemIndex(1);
    form.AckermannRadioGroup->SetItemIndex(2);
    form.DoNotShowCheckBox->setChecked(true);
    Click(form, "DoneButton");
  });
  auto window = StartWindow();
  EXPECT_EQ(script.Shown(), std::vector<std::string>{"GeoInitialOptionsForm"});
  EXPECT_EQ(MainWindowState.CurrentForm, 1);
  EXPECT_TRUE(ProgramOptions.MetricSetting);
  EXPECT_EQ(ProgramOptions.Ackermann, 2);
  EXPECT_FALSE(MainWindowSettings.Welcome);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(MainWindowTest, InitialOptionsAreRefusedOnceAFileIsOpen) {
  ScopedFormScript script([](QDialog& dialog) { dialog.reject(); });
  auto window = std::make_unique<TMainForm>();
  window->SetProgramDir(folder.Path().string() + "/");
  window->SetCommandLineFiles({TestCar("double_aarm_front.gem")});
  window->show();
  QApplication::processEvents();
  const std::string refusal = "RazOvuva  You must NOT open a file before selecting Initial Options";
  // The opened car is computed too, and the solver may add its own notes.
  const auto refusals = [&] {
    const std::vector<std::string> shown = messages->Messages();
    return std::count(shown.begin(), shown.end(), refusal);
  };
  EXPECT_EQ(refusals(), 1);
  // The menu item is disabled, and the opener itself refuses as well.
  EXPECT_FALSE(window->Command("UtilityInitialOptions")->isEnabled());
  window->UtilityInitialOptionsClick();
  EXPECT_EQ(refusals(), 2);
  EXPECT_TRUE(script.Shown().empty());
  // Without files the Utility command opens it.
  Run(*window, "FilesCloseMenu");
  Run(*window, "UtilityInitialOptions");
  EXPECT_EQ(script.Shown(), std::vector<std::string>{"GeoInitialOptionsForm"});
}

TEST_F(MainWindowTest, StartUpWritesItsValuesIntoThePanels) {
  AssembleSettings.AssembleLowerOption = AssembleSettings.AssembleRearSteerOption = 1;
  MainWindowState.DesignSlider = {false, 3.0, 1.0, 4};
  auto window = StartWindow();
  const std::pair<const char*, const char*> edits[] = {
      {"RideEdit", "  0.000"},         {"PitchEdit", "  0.000"},        {"RearRollEdit", "  0.000"},
      {"ElevationEdit", "     0.0"},   {"ScaleEdit", "   0.800"},       {"ZcenterEdit", "    12.0"},
      {"XcenterEdit", "     0.0"},     {"DesignScaleEdit", " 10.0"},    {"MapEdit", "  0"},
      {"FixtureHalfTrackEdit", "  33.000"}, {"FixtureToeEdit", "   0.000"}, {"FixtureRotateEdit", "0"}};
  for (const auto& [name, text] : edits) EXPECT_EQ(EditText(*window, name), text) << name;
  const auto* home = qobject_cast<QComboBox*>(window->ControlWidget("HomeComboBox"));
  EXPECT_EQ(home->currentText().toStdString(), "Standard");
  for (const char* name : {"AssembleLowerRadioGroup", "AssembleUpperRadioGroup", "AssembleRearSteerRadioGroup"})
    EXPECT_EQ(qobject_cast<TRadioGroup*>(window->ControlWidget(name))->ItemIndex(), 0) << name;
  EXPECT_EQ(AssembleSettings.AssembleLowerOption, 0);
  EXPECT_EQ(AssembleSettings.AssembleRearSteerOption, 0);
  EXPECT_TRUE(MainWindowState.DesignSlider.FirstChange);
  EXPECT_EQ(MainWindowState.DesignSlider.Scale, 10.0);
  EXPECT_EQ(MainWindowState.DesignSlider.ChangeCount, 0);
  EXPECT_TRUE(MainWindowState.EditsLive);
}

TEST_F(MainWindowTest, AsymmetryAlertTogglesAndRestoresTheFixedMenuVisibility) {
  auto window = StartWindow();
  window->Command("VehicleSubMenu")->setVisible(true);
  Run(*window, "UtilityAsymAlert");
  EXPECT_TRUE(MainWindowState.AsymmetryAlert);
  EXPECT_TRUE(window->Command("UtilityAsymAlert")->isChecked());
  EXPECT_FALSE(window->Command("VehicleSubMenu")->isVisible());
  Run(*window, "UtilityAsymAlert");
  EXPECT_FALSE(MainWindowState.AsymmetryAlert);
}

TEST(ControlDialogStartUp, RunsOnceWithoutFilesAndAppliesItsMarksAndTraces) {
  struct tRecordingHooks : tMainWindowHooks {
    int marks = 0, traceKind = 0;
    void DudiRcAllFiles() override { ++marks; }
    void SetTraceAllFiles(int kind) override { traceKind = kind; }
  } hooks;
  std::vector<tControlDialogStart> runs;
  const auto previous = InstallControlDialogStartUp([&](const tControlDialogStart& start) {
    runs.push_back(start);
    return tControlDialogAnswer{true, 3};
  });
  MainWindowState.TraceKind = 1;
  DoGeometry2init(false, hooks);
  InstallControlDialogStartUp(previous);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].nFiles, 0);
  EXPECT_EQ(runs[0].TracedPoint, -1);
  EXPECT_FALSE(runs[0].Mark);
  EXPECT_EQ(hooks.marks, 1);
  EXPECT_EQ(hooks.traceKind, 3);
  // The program's own mark and trace stay as they were.
  EXPECT_FALSE(MainWindowState.DudiRcOn);
  EXPECT_EQ(MainWindowState.TraceKind, 1);
}

// The window starts where it was left when that makes a usable window on a screen, and
// maximised otherwise, as a first start does; the settings keep where it stands at the end.
TEST_F(MainWindowTest, TheWindowStartsWhereItWasLeftOrElseMaximised) {
  const struct {
    const char* kept;
    bool maximised;
  } cases[] = {{"", true},
               {"State=NORMAL|FormSize=30,40,700,500", false},
               {"State=MAX|FormSize=30,40,700,500", true},
               {"State=NORMAL|FormSize=99999,99999,700,500", true},  // on no screen
               {"State=NORMAL|FormSize=30,40,20,10", true},           // no usable size
               {"State=NORMAL|FormSize=junk", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    MainWindowSettings.Reset();
    std::filesystem::remove(SettingsFile());
    if (*c.kept) {
      ASSERT_TRUE(WriteIniString("MainParms", c.kept));
    }
    auto window = StartWindow();
    EXPECT_EQ(window->isMaximized(), c.maximised);
    if (!c.maximised) {
      EXPECT_EQ(window->geometry(), QRect(30, 40, 700, 500));
    }
    window->showNormal();
    window->setGeometry(50, 60, 640, 480);
    EXPECT_EQ(MainWindowSettings.MainFormState, "State=NORMAL|FormSize=50,60,640,480");
  }
}
