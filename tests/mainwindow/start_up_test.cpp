// The main window's start-up: files named on the command line, a single start-up
// however often the window is shown, and the size factor of the graphics.

#include <algorithm>
#include <filesystem>

#include "mainwindow/main_window_state.h"
#include "mainwindow/program_settings.h"
#include "mainwindow/start_up.h"
#include "tests/mainwindow/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

TEST_F(MainWindowTest, FilesNamedOnTheCommandLineOpenAndAnUnknownKindIsReportedAndPassed) {
  auto window = std::make_unique<TMainForm>();
  window->SetProgramDir(folder.Path().string() + "/");
  const std::string relative = std::filesystem::relative(TestCar("pushrod_front.gem")).string();
  window->SetCommandLineFiles({TestCar("double_aarm_front.gem"), folder.File("notes.txt"), relative});
  window->SetStartDemo(88);
  window->show();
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
  EXPECT_TRUE(MainWindowState.EditsLive);
}

TEST_F(MainWindowTest, WithoutFilesTheStartOpensTheDemonstrationGeometry) {
  auto window = std::make_unique<TMainForm>();
  window->SetProgramDir(folder.Path().string() + "/");
  window->SetStartDemo(88);
  window->show();
  ASSERT_EQ(MainWindowState.nGeoFiles, 1);
  EXPECT_EQ(MainWindowState.nGeoFeature, 1);
  // A demonstration has no file of its own, so it enters no recent list.
  EXPECT_EQ(MainWindowState.RecentFiles.Geometry.CountMarked(), 0);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  Run(*window, "FilesCloseMenu");
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  // The demonstration is solved as it opens; whatever the solver reports about it, the
  // start-up asks nothing, so that it never waits for an answer.
  EXPECT_TRUE(messages->Questions().empty()) << messages->Questions().front();
}

TEST_F(MainWindowTest, ShowingTheWindowAgainDoesNotStartTheProgramAgain) {
  auto window = StartWindow();
  window->hide();
  window->show();
  EXPECT_EQ(MainWindowSettings.NumberRuns, 1);
}

TEST(DisplaySizeFactor, StepsWithTheWidthOfTheWindow) {
  const std::pair<int, double> cases[] = {{699, 0.7}, {700, 0.8}, {849, 0.8}, {850, 0.9}, {1099, 0.9}, {1100, 1.0}};
  for (const auto& [width, factor] : cases) EXPECT_EQ(DisplaySizeFactorForWidth(width), factor) << width;
}
