// The open path in the keyboard panel (its names and the Next button) and the hand-over
// of results to the data-analysis window: which files' results go and with what start mode.

#include <gtest/gtest.h>

#include "core/data_array.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/compute/path_positions.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

class PathAndResultsTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override { InstallSolver(); }
  void Open(int files) {
    for (int k = 0; k < files; ++k) {
      MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
      ASSERT_TRUE(LoadGeometryFile(false, *this));
    }
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    messages->log.clear();
  }
  void ShowPathName(const std::string& name) override { pathNames.push_back(name); }

  platform::ScopedScriptedMessages messages;
  std::vector<std::string> pathNames;
};

}  // namespace

TEST_F(PathAndResultsTest, NextStepsThroughTheOpenPathAndWrapsToItsFirstPosition) {
  Open(1);
  NextPathPosition(*this);  // no path open: nothing happens
  EXPECT_TRUE(pathNames.empty());
  tPathData& path = MainWindowState.Path;
  path.AddCurrent(0, "Bump", 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  path.AddCurrent(0, "Roll left", 0.0, -1.5, 0.0, 0.0, 0.0, 0.0);
  path.AddCurrent(0, "Droop", -1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  MainWindowState.PathOpen = true;
  EXPECT_EQ(PathPositionNames(), (std::vector<std::string>{"0. Bump", "1. Roll left", "2. Droop"}));
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  for (int press = 0; press < 4; ++press) NextPathPosition(*this);
  EXPECT_EQ(pathNames, (std::vector<std::string>{"Bump", "Roll left", "Droop", "Bump"}));
  // Each press computed its position.
  EXPECT_EQ(g.Current_Ride, 1.0);
  EXPECT_EQ(MainWindowState.Compute.PositionName, "Bump");
  EXPECT_EQ(g.Position_Name, "Bump");
  EXPECT_EQ(g.tResults->GetNumberPoints(), 3);  // four positions stored
}

TEST_F(PathAndResultsTest, OnlyShownFilesWithResultsAreHandedOverWithTheModeOfTheLastRun) {
  tResultsHandOver results;
  EXPECT_FALSE(CollectResultsForZep(results));
  EXPECT_EQ(messages->Messages().back(), "RazOvuva  You must open a file before doing ZEP");
  Open(3);
  // Only file 2 is shown and has results.
  for (int k = 1; k <= 3; ++k) {
    MainWindowState.GeoFile(k).Geometry().tResults->ClearData();
    DisplayOptions.GeoDisplayOptions.Data[static_cast<std::size_t>(k - 1)].On = k == 2;
  }
  EXPECT_FALSE(CollectResultsForZep(results));
  EXPECT_EQ(messages->Messages().back(), "There are 3 files.\nNone of them have more than 2 records.");
  DoComputeButton(*this);
  ASSERT_TRUE(CollectResultsForZep(results));
  ASSERT_EQ(results.Arrays.size(), 1u);
  EXPECT_EQ(results.Arrays[0], MainWindowState.GeoFile(2).Geometry().tResults);
  EXPECT_EQ(results.StartMode, -2);  // after a keyboard computation
  EXPECT_EQ(ZepStartMode(2), 0);
  EXPECT_EQ(ZepStartMode(3), 1);
  EXPECT_EQ(ZepStartMode(4), 2);
  EXPECT_EQ(ZepStartMode(9), -2);

  // After a roll iteration the installed window is offered and opens on roll.
  int opened = -9;
  InstallDataAnalysisWindow([&](const tResultsHandOver& handed, int&) { opened = handed.StartMode; });
  MainWindowState.Iteration.Roll = {-2.0, 2.0, 1.0, 0.0};
  MainWindowState.Compute.CurrentCompute = 3;
  messages->answers = {platform::Answer::Yes};
  GEOiterateCompute(false, *this);
  EXPECT_EQ(opened, -9);  // not offered outside the menu
  struct tLimitsAccepted : tMainWindowHooks {
    bool GetIterationLimits(int, TSuspensionGeometryRecord&, int& order) override {
      order = -1;
      return true;
    }
  } menu;
  MainWindowState.Compute.CurrentCompute = 3;
  GEOiterateCompute(true, menu);
  InstallDataAnalysisWindow({});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
}
