// The Reports menu's path items as a user drives them in the window: a new path, a
// position added, saved under a new name, closed and opened again.

#include <QAction>

#include "geometry/path_data.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

class PathMenuWindowTest : public MainWindowTest {};

}  // namespace

TEST_F(PathMenuWindowTest, ANewPathSavedClosedAndOpenedAgainKeepsItsPositions) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "ReportNewPathMenu");
  ASSERT_TRUE(MainWindowState.PathOpen);
  window->PrepareMenus();
  for (const char* item : {"ReportNewPathMenu", "ReportSavePathMenu", "ReportSaveAsPathMenu", "ReportClosePathMenu",
                           "ReportAddPathMenu", "ReportPrintPathMenu", "ReportRidePathMenu", "ReportRollPathMenu",
                           "ReportSteerPathMenu", "ReportSetDefaultPathMenu", "ReportZEPcountMenu",
                           "ReportZEPclearMenu"}) {
    ASSERT_NE(window->Command(item), nullptr) << item;
    EXPECT_TRUE(window->Command(item)->isEnabled()) << item;
  }
  MainWindowState.Compute.Ride = 0.75;
  Run(*window, "ReportAddPathMenu");  // the name dialog closed: no name
  const std::vector<std::string> before = PathFileLines(MainWindowState.Path);
  ASSERT_EQ(MainWindowState.Path.GetNumberPath(), 6);
  const std::string file = folder.File("laps.pth");
  RunWithFile(*window, "ReportSaveAsPathMenu", file);
  EXPECT_EQ(MainWindowState.Path.GetPathFileName(), file);
  Run(*window, "ReportClosePathMenu");
  EXPECT_FALSE(MainWindowState.PathOpen);
  RunWithFile(*window, "ReportOpenPathMenu", file);
  ASSERT_TRUE(MainWindowState.PathOpen);
  std::vector<std::string> after = PathFileLines(MainWindowState.Path);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()),
            std::vector<std::string>(before.begin() + 1, before.end()));
  EXPECT_EQ(MainWindowState.Path.Data.Ride[6], 0.75);
  EXPECT_TRUE(messages->Questions().empty());
}
