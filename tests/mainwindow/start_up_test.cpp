// The main window's start-up: files named on the command line, a single start-up
// however often the window is shown, and the size factor of the graphics.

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
  EXPECT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages().front().find("notes.txt"), std::string::npos);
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
  Run(*window, "FilesCloseMenu");
  EXPECT_EQ(MainWindowState.nGeoFiles, 0);
  EXPECT_TRUE(messages->Texts().empty()) << messages->Texts().front();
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
