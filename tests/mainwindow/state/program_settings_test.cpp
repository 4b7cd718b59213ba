// The settings file: read at start-up, written at exit, keys the program does not
// write left alone.

#include <QPushButton>
#include <filesystem>

#include "core/program_options.h"
#include "mainwindow/shell/shut_down.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/ini_file.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unwritable_folder.h"

using testing_support::MainWindowTest;

namespace {

platform::IniFile Ini(const std::string& path) { return platform::IniFile(path); }

}  // namespace

TEST_F(MainWindowTest, AFirstStartWithoutSettingsShowsTheWelcomeScreenAndCountsOneRun) {
  auto window = StartWindow();
  EXPECT_TRUE(MainWindowSettings.Welcome);
  EXPECT_EQ(MainWindowState.CurrentForm, 1);
  EXPECT_TRUE(window->DoNotWelcomeButton->isVisible());
  EXPECT_EQ(MainWindowSettings.NumberRuns, 1);
  EXPECT_EQ(MainWindowSettings.OpenSaveDir, folder.Path().string() + "/");
  EXPECT_EQ(MainWindowState.DefaultViewScale, 0.8);
  EXPECT_EQ(window->NotesMemo->toPlainText(), "No Geometry files loaded.");
  EXPECT_FALSE(MainWindowState.ExitDone);
  EXPECT_TRUE(MainWindowState.EditsLive);
}

TEST_F(MainWindowTest, NotShowingTheWelcomeAgainSwitchesToTheLogoAndIsRememberedAtExit) {
  auto window = StartWindow();
  window->DoNotWelcomeButton->click();
  EXPECT_EQ(MainWindowState.CurrentForm, 2);
  EXPECT_FALSE(window->DoNotWelcomeButton->isVisible());
  window->close();
  EXPECT_FALSE(Ini(SettingsFile()).ReadBool("Constants", "Welcome", true));
}

TEST_F(MainWindowTest, SettingsSurviveARoundTripAndForeignKeysStay) {
  testing_support::WriteWholeFile(SettingsFile(),
                                  "[Constants]\nMetric=1\nFract=20\nUp8=1\nclCustom2=255\nScaleFactor=1235\n"
                                  "ProMouse=1\nProMoEdit=2\nOpenSaveDir=/cars/\nUserView3=elev 20\nNumberRuns=41\n"
                                  "SomeoneElses=kept\n[Geometry]\nFilename1=/cars/a.gem\n");
  ReadProgramSettings();
  EXPECT_TRUE(ProgramOptions.MetricSetting);
  EXPECT_EQ(ProgramOptions.SystemFraction, 20);
  EXPECT_TRUE(MainWindowSettings.Up8);
  EXPECT_EQ(ProgramOptions.clCustom2, (platform::Color{255, 0, 0}));
  EXPECT_DOUBLE_EQ(MainWindowState.DefaultViewScale, 0.1235);
  // An edit mode of the mouse switches its process mode off, whatever the file holds.
  EXPECT_FALSE(MainWindowSettings.ProcessMouse);
  EXPECT_EQ(MainWindowSettings.OpenSaveDir, "/cars/");
  EXPECT_EQ(MainWindowSettings.UserView[2], "elev 20");
  EXPECT_EQ(MainWindowSettings.NumberRuns, 42);

  MainWindowState.View.ViewScale = 0.12345;
  ASSERT_TRUE(WriteProgramSettings());
  const auto ini = Ini(SettingsFile());
  EXPECT_EQ(ini.ReadInteger("Constants", "ScaleFactor", 0), 1235);
  EXPECT_TRUE(ini.ReadBool("Constants", "ScaleUnits", false));
  EXPECT_EQ(ini.ReadString("Constants", "ProMouse", ""), "0");
  EXPECT_EQ(ini.ReadInteger("Constants", "NumberRuns", 0), 42);
  EXPECT_EQ(ini.ReadString("Constants", "clCustom1", ""), "8421504");
  EXPECT_EQ(ini.ReadString("Constants", "clCustom2", ""), "255");
  EXPECT_EQ(ini.ReadString("Constants", "SomeoneElses", ""), "kept");
  EXPECT_EQ(ini.ReadString("Geometry", "Filename1", ""), "/cars/a.gem");
  EXPECT_EQ(ini.ReadInteger("Constants", "ClearBin", 0), 35);
  EXPECT_EQ(ini.ReadString("Constants", "GeoComboD", "missing"), "");
  EXPECT_EQ(ini.ReadString("Constants", "GeoMouseParms", "missing"), "");
}

TEST_F(MainWindowTest, TheDefaultScaleIsWrittenAsEightThousand) {
  ASSERT_TRUE(WriteProgramSettings());
  EXPECT_EQ(Ini(SettingsFile()).ReadInteger("Constants", "ScaleFactor", 0), 8000);
}

TEST_F(MainWindowTest, AnUnwritableSettingsFileKeepsTheOldSettings) {
  const std::string old = "[Constants]\nNumberRuns=7\nWelcome=0\n";
  testing_support::WriteWholeFile(SettingsFile(), old);
  bool ended = false;
  {
    testing_support::UnwritableFolder locked(folder.Path());
    if (locked.Writable()) GTEST_SKIP() << "the folder cannot be made unwritable here";
    tMainWindowHooks hooks;
    ended = ShutDownProgram(false, hooks);
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(testing_support::ReadWholeFile(SettingsFile()), old);
}

// The settings file's folder cannot be written at exit: the run's settings cannot be
// kept, and the exit says so once, naming the file; the file keeps what it held.
TEST_F(MainWindowTest, SettingsThatCannotBeSavedAtExitAreSaidOnceNamingTheFile) {
  testing_support::WriteWholeFile(SettingsFile(), "[Constants]\r\nWelcome=0\r\nNumberRuns=7\r\n");
  auto window = StartWindow();
  Run(*window, "UtilityUnitsNumericDecimal5menu");  // a choice of this run
  const std::string old = testing_support::ReadWholeFile(SettingsFile());
  messages->log.clear();
  {
    testing_support::UnwritableFolder locked(folder.Path());
    if (locked.Writable()) GTEST_SKIP() << "the folder cannot be made unwritable here";
    Run(*window, "FilesExitMenu");
  }
  EXPECT_TRUE(MainWindowState.ExitDone);
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::string said = messages->Messages()[0];
  EXPECT_NE(said.find("could not be saved in the settings file \"" + SettingsFile() + "\""), std::string::npos) << said;
  EXPECT_EQ(testing_support::ReadWholeFile(SettingsFile()), old);
}

// Two copies of the program started on one settings file: the other copy left the file
// with its own choice and recent file while this one ran. This copy's exit writes what it
// changed and keeps the rest of the other's, its recent file first.
TEST_F(MainWindowTest, TwoCopiesOnOneSettingsFileKeepEachOthersChoicesAndRecentFiles) {
  const std::string mine = testing_support::TestCar("double_aarm_front.gem");
  const std::string theirs = testing_support::TestCar("pushrod_front.gem"), older = folder.File("older.gem");
  const std::string atStart =
      "[Constants]\r\nWelcome=0\r\nFract=0\r\nVelocity=0\r\nNumberRuns=5\r\n"
      "[Geometry]\r\nFilename1=" +
      older + "\r\n";
  testing_support::WriteWholeFile(SettingsFile(), atStart);
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", mine);
  Run(*window, "UtilityUnitsNumericDecimal5menu");
  // The other copy exits meanwhile: its motion ratios read "VR", it opened another car.
  const platform::IniFile ini = Ini(SettingsFile());
  const platform::IniEntry otherExit[] = {{"Constants", "Velocity", "1"},
                                          {"Constants", "NumberRuns", "6"},
                                          {"Geometry", "Filename1", theirs},
                                          {"Geometry", "Filename2", older}};
  ASSERT_TRUE(ini.WriteStrings(otherExit));
  messages->answers = {platform::Answer::Yes};  // Leave Tarvix3?
  Run(*window, "FilesExitMenu");
  ASSERT_TRUE(MainWindowState.ExitDone);
  EXPECT_EQ(ini.ReadInteger("Constants", "Fract", -1), 1) << "this copy's choice";
  EXPECT_TRUE(ini.ReadBool("Constants", "Velocity", false)) << "the other's choice, untouched here";
  EXPECT_EQ(ini.ReadInteger("Constants", "NumberRuns", 0), 7) << "both runs counted";
  EXPECT_EQ(ini.ReadString("Geometry", "Filename1", ""), mine);
  EXPECT_EQ(ini.ReadString("Geometry", "Filename2", ""), theirs);
  EXPECT_EQ(ini.ReadString("Geometry", "Filename3", ""), older);
}

// The run counter stops at its largest value: read at its largest, or written there by
// another copy of the program while this one ran.
TEST_F(MainWindowTest, TheRunCounterStopsAtItsLargestValue) {
  const std::string largest = std::to_string(std::numeric_limits<std::int32_t>::max());
  testing_support::WriteWholeFile(SettingsFile(), "[Constants]\nWelcome=0\nNumberRuns=" + largest + "\n");
  ReadProgramSettings();
  EXPECT_EQ(MainWindowSettings.NumberRuns, std::numeric_limits<std::int32_t>::max());
  ASSERT_TRUE(WriteProgramSettings());
  EXPECT_EQ(Ini(SettingsFile()).ReadString("Constants", "NumberRuns", ""), largest);

  testing_support::WriteWholeFile(SettingsFile(), "[Constants]\nWelcome=0\nNumberRuns=5\n");
  ReadProgramSettings();
  ASSERT_TRUE(Ini(SettingsFile()).WriteString("Constants", "NumberRuns", largest));  // the other copy's exit
  ASSERT_TRUE(WriteProgramSettings());
  EXPECT_EQ(Ini(SettingsFile()).ReadString("Constants", "NumberRuns", ""), largest);
}

// A settings file at its bound, in bytes or in lines: the exit that would take it past the
// bound is not made and is said once, naming the file; the file stays as it was and the
// next start still reads the user's settings from it.
TEST_F(MainWindowTest, AnExitThatWouldTakeTheSettingsFilePastItsBoundKeepsItReadable) {
  const std::string head = "[Constants]\nWelcome=0\nFract=20\nNumberRuns=7\n";
  std::string atBytes = head + "Notes=";
  atBytes += std::string((1 << 20) - atBytes.size() - 1, 'x') + "\n";
  std::string atLines = head;
  while (std::count(atLines.begin(), atLines.end(), '\n') < 10000) atLines += ";\n";
  for (const std::string& atStart : {atBytes, atLines}) {
    ASSERT_TRUE(atStart.size() == (1u << 20) || std::count(atStart.begin(), atStart.end(), '\n') == 10000);
    testing_support::WriteWholeFile(SettingsFile(), atStart);
    auto window = StartWindow();
    EXPECT_EQ(ProgramOptions.SystemFraction, 20) << "read at the bound";
    Run(*window, "UtilityUnitsNumericDecimal5menu");  // a choice of this run
    messages->log.clear();
    Run(*window, "FilesExitMenu");
    EXPECT_TRUE(MainWindowState.ExitDone);
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0].find("The settings of this run could not be saved in the settings file \"" +
                                           SettingsFile() + "\": they would take it past 1 MB or 10,000 lines"),
              0u)
        << messages->Messages()[0];
    EXPECT_EQ(testing_support::ReadWholeFile(SettingsFile()), atStart);
    window.reset();
    messages->log.clear();
    ReadProgramSettings();
    EXPECT_TRUE(messages->log.empty()) << "the next start reads it without a word";
    EXPECT_EQ(ProgramOptions.SystemFraction, 20);
    EXPECT_EQ(MainWindowSettings.NumberRuns, 8);
  }
}
