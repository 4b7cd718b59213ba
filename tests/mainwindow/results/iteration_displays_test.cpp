// What an iteration from the menu offers after its run: the carpet plots of a grid, the
// reports and the data-analysis window, each asked only when it is part of the program,
// and the carpet plots shown only when the grid stored enough positions to draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/results/iteration_displays.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

const std::string kCarpetQuestion = "Do you want to do Display (carpet plots)?";
const std::string kReportsQuestion = "Do you want to produce Reports (like the DOS Display program)?";

// The limits dialog accepted with ride and roll each from `start` by 1 to `finish`.
struct tLimitsAccepted : tMainWindowHooks {
  double start = -1.0, finish = 1.0;
  bool GetIterationLimits(int, TSuspensionGeometryRecord& g, int& order) override {
    g.Ride_Start = g.Roll_Start = start;
    g.Ride_Finish = g.Roll_Finish = finish;
    g.Ride_Delta = g.Roll_Delta = 1.0;
    order = -1;
    return true;
  }
};

class IterationDisplaysTest : public ::testing::Test {
protected:
  void SetUp() override {
    InstallSolver();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, limits));
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    messages->log.clear();
  }
  void TearDown() override {
    InstallCarpetPlots({});
    InstallIterationReports({});
  }
  // Runs the iteration of `mode` as the menu does and returns the questions it asked.
  std::vector<std::string> Iterate(int mode) {
    messages->log.clear();
    auto& c = MainWindowState.Compute;
    c.PreviousCompute = c.CurrentCompute;
    c.CurrentCompute = mode;
    MainWindowState.FitFormsToMain = false;
    GEOiterateCompute(true, limits);
    return messages->Questions();
  }

  platform::ScopedScriptedMessages messages;
  tLimitsAccepted limits;
};

}  // namespace

TEST_F(IterationDisplaysTest, NothingIsAskedForDisplaysThatAreNotPartOfTheProgram) {
  EXPECT_TRUE(Iterate(9).empty());
  EXPECT_TRUE(MainWindowState.FitFormsToMain);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);  // back to the keyboard mode
}

TEST_F(IterationDisplaysTest, AGridOffersItsCarpetPlotsThenTheReportsOfItsMode) {
  int carpets = 0;
  std::vector<int> reports;
  bool fittedWhenShown = false;
  InstallCarpetPlots([&] {
    ++carpets;
    fittedWhenShown = MainWindowState.FitFormsToMain;
    // The grid of ride -1..1 by roll -1..1 is stored when the plots are shown.
    EXPECT_EQ(MainWindowState.GeoFile(1).Geometry().tResults->GetNumberPoints(), 8);
  });
  InstallIterationReports([&](int mode) { reports.push_back(mode); });

  messages->answers = {platform::Answer::Yes, platform::Answer::Yes};
  EXPECT_EQ(Iterate(9), (std::vector<std::string>{kCarpetQuestion, kReportsQuestion}));
  EXPECT_EQ(carpets, 1);
  EXPECT_TRUE(fittedWhenShown);
  EXPECT_EQ(reports, std::vector<int>{9});

  // A sweep of one variable has no carpet; No to the reports shows none.
  messages->answers = {platform::Answer::No};
  EXPECT_EQ(Iterate(2), std::vector<std::string>{kReportsQuestion});
  EXPECT_EQ(carpets, 1);
  EXPECT_EQ(reports, std::vector<int>{9});
}

TEST_F(IterationDisplaysTest, AGridOfTooFewPositionsIsAskedAboutButDrawsNoCarpet) {
  int carpets = 0;
  InstallCarpetPlots([&] { ++carpets; });
  limits.start = limits.finish = 0.0;  // one ride by one roll: a single position
  messages->answers = {platform::Answer::Yes};
  EXPECT_EQ(Iterate(9), std::vector<std::string>{kCarpetQuestion});
  EXPECT_EQ(carpets, 0);
}
