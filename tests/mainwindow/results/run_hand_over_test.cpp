// What the data-analysis window is handed after a run of many positions: the run's
// positions, though the keyboard position the run computes again after it (and any
// computed later) stands behind them in the file's results; once the results were
// cleared and filled anew, all they hold.

#include <gtest/gtest.h>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"

namespace {

class RunHandOverTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override {
    InstallSolver();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = c.PreviousCompute = 1;
  }
  ~RunHandOverTest() override { InstallDataAnalysisWindow({}); }
  // The keyboard position at `ride`, computed as the Compute button computes it.
  void ComputeAt(double ride) {
    MainWindowState.Compute.Ride = ride;
    DoComputeButton(*this);
  }

  platform::ScopedScriptedMessages messages;
};

}  // namespace

TEST_F(RunHandOverTest, TheWindowGetsTheRunsPositionsUntilTheResultsAreFilledAnew) {
  auto& st = MainWindowState;
  tZepRealDataArray& results = *st.GeoFile(1).Geometry().tResults;
  // A ride sweep from -2 to 2 with the keyboard position beyond it, at ride 3.
  st.Compute.Ride = 3.0;
  st.Iteration.Ride = {-2.0, 2.0, 1.0, 0.0};
  st.Compute.CurrentCompute = 2;
  GEOiterateCompute(false, *this);
  ComputeAt(2.5);
  ASSERT_EQ(results.GetNumberPoints(), 6);  // five positions, then the two keyboard positions
  ASSERT_EQ(results.GetVectorValue(5, 0), 3.0);

  tResultsHandOver handed;
  ASSERT_TRUE(CollectResultsForZep(handed));
  ASSERT_EQ(handed.Arrays.size(), 1u);
  tZepRealDataArray& run = *handed.Arrays[0];
  EXPECT_EQ(run.GetNumberPoints(), 4);
  // Its extremes and mean are the run's: the highest ride is the sweep's last position.
  EXPECT_EQ(run.GetMaximumPoint(0), 4);
  EXPECT_NEAR(run.GetAverage(0), 0.0, 1e-9);
  // It shares the file's points: what the window changes in them changes the file's.
  run.StoreVectorValue(2, 1, 7.5);
  EXPECT_EQ(results.GetVectorValue(2, 1), 7.5);

  // Reports > ZEP Analysis hands over the same positions.
  int shown = -1;
  InstallDataAnalysisWindow([&](const tResultsHandOver& h, int&) { shown = h.Arrays.at(0)->GetNumberPoints(); });
  ReportZepAnalysis();
  EXPECT_EQ(shown, 4);

  // Cleared and filled anew with keyboard positions, the results are handed over whole.
  results.ClearData();
  for (int k = 0; k < 7; ++k) ComputeAt(0.25 * k);
  ReportZepAnalysis();
  EXPECT_EQ(shown, 6);
}
