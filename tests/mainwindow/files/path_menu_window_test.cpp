// The Reports menu's path items as a user drives them in the window: a new path, a
// position added, saved under a new name, closed and opened again; the keyboard panel's
// Next and path box following whether a path is open.

#include <QAction>
#include <QComboBox>
#include <tuple>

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

// Next and the path box of the keyboard panel serve an open path only: greyed without
// one, the box listing the path's positions while it is open and nothing once it closed.
TEST_F(PathMenuWindowTest, NextAndThePathBoxServeOnlyAnOpenPath) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  auto* next = window->ControlWidget("NextButton");
  auto* box = qobject_cast<QComboBox*>(window->ControlWidget("PathComboBox"));
  ASSERT_NE(next, nullptr);
  ASSERT_NE(box, nullptr);
  const auto state = [&] { return std::tuple{next->isEnabled(), box->isEnabled(), box->count()}; };
  EXPECT_EQ(state(), std::tuple(false, false, 0));
  Run(*window, "ReportNewPathMenu");
  ASSERT_TRUE(MainWindowState.PathOpen);
  // Positions 0 to the last.
  EXPECT_EQ(state(), std::tuple(true, true, MainWindowState.Path.GetNumberPath() + 1));
  Run(*window, "ReportClosePathMenu");
  EXPECT_EQ(state(), std::tuple(false, false, 0));
}
