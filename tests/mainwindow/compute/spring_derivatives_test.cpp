// The spring derivatives after the three-position run and the merged map file: the
// inverse undoes the matrix of a solved car, equal springs cannot be inverted, and the
// merged array holds the map's channels and the results side by side, point by point.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/spring_derivatives.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/maps/merged_map_file.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/temp_folder.h"

using testing_support::TempFolder;

namespace {

class SpringDerivativesTest : public ::testing::Test, public tMainWindowHooks {
protected:
  void SetUp() override {
    InstallSolver();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, *this));
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = 1;
    messages->log.clear();
  }
  platform::ScopedScriptedMessages messages;
};

TEST_F(SpringDerivativesTest, TheInverseOfASolvedCarsSpringMatrixUndoesIt) {
  MainWindowState.Compute.CurrentCompute = 31;
  GEOiterateCompute(false, *this);
  const tSpringDerivatives s = GEOderivative();
  ASSERT_TRUE(s.Inverted);
  // A symmetric car: ride moves both springs alike, roll moves them apart (by a whole
  // degree, so only nearly alike).
  EXPECT_NEAR(s.a, s.c, 1e-6);
  EXPECT_NEAR(s.b, -s.d, 0.02 * std::fabs(s.b));
  EXPECT_GT(std::fabs(s.a), 0.01);
  EXPECT_NEAR(s.RideR * s.a + s.RideL * s.c, 1.0, 1e-9);
  EXPECT_NEAR(s.RideR * s.b + s.RideL * s.d, 0.0, 1e-9);
  EXPECT_NEAR(s.RollR * s.a + s.RollL * s.c, 0.0, 1e-9);
  EXPECT_NEAR(s.RollR * s.b + s.RollL * s.d, 1.0, 1e-9);
  // The run reported too, in one box: coefficients, matrix and inverse.
  const std::vector<std::string> shown = messages->Messages();
  ASSERT_GE(shown.size(), 1u);
  EXPECT_NE(shown.back().find("Spring length changes per unit of ride and per degree of roll:\nRightZero="), std::string::npos);
  EXPECT_NE(shown.back().find("\nRideR is "), std::string::npos);
}

// With several files open and only the last shown, the runs solved for that file are the
// ones read: a hidden first file holds none.
TEST_F(SpringDerivativesTest, TheShownFileTheUserWorksOnIsTheOneRead) {
  ASSERT_TRUE(LoadGeometryFile(false, *this));
  auto& st = MainWindowState;
  ASSERT_EQ(st.nGeoFiles, 2);
  auto& shown = DisplayOptions.GeoDisplayOptions.Data;
  const auto kept = shown;
  shown[0].On = false, shown[1].On = true;
  st.nGeoFeature = 2;
  st.Compute.CurrentCompute = 31;
  GEOiterateCompute(false, *this);
  const tSpringDerivatives s = GEOderivative();
  shown = kept;
  EXPECT_TRUE(s.Inverted);
  EXPECT_GT(std::fabs(s.a), 0.01);
}

TEST_F(SpringDerivativesTest, EqualSpringLengthsCannotBeInverted) {
  tZepRealDataArray& results = *MainWindowState.GeoFile(1).Geometry().tResults;
  results.ClearData();
  std::vector<double> vector(80, 10.0);
  for (int i = 0; i < 3; ++i) results.StoreNextVector(vector);
  const tSpringDerivatives s = GEOderivative();
  EXPECT_FALSE(s.Inverted);
  // The inverse could not be computed: no value, never a number.
  EXPECT_EQ(s.RideR, -99.0);
  EXPECT_EQ(s.RollL, -99.0);
  const std::vector<std::string> shown = messages->Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("\nRazOvuva ERROR DoDerivative can not invert matrix.\n"), std::string::npos);
}

TEST(MergedMapFile, ChannelsAndResultsStandSideBySidePointByPoint) {
  platform::ScopedScriptedMessages messages;
  tZepRealDataArray map, results, merged;
  map.InitVector(2, 8000, 20, true);
  results.InitVector(3, 8000, 20, true);
  for (int i = 0; i <= 2; ++i) map.NameVariable(i, "Chan" + std::to_string(i));
  for (int j = 0; j <= 3; ++j) results.NameVariable(j, "Res" + std::to_string(j));
  for (int p = 0; p < 4; ++p) map.StoreNextVector(std::vector<double>{1.0 * p, 10.0 + p, 20.0 + p});
  // The run reached only three of the four map points.
  for (int p = 0; p < 3; ++p) results.StoreNextVector(std::vector<double>{100.0 + p, 200.0 + p, 300.0, 400.0});
  ASSERT_TRUE(MergeMapAndResults(map, results, merged));
  EXPECT_EQ(merged.GetVectorLength(), 6);
  EXPECT_EQ(merged.GetNumberPoints(), 3);
  EXPECT_EQ(merged.GetVariableName(0), "Chan0");
  EXPECT_EQ(merged.GetVariableName(3), "Res0");
  EXPECT_EQ(merged.GetVariableName(6), "Res3");
  EXPECT_EQ(merged.GetVectorValue(2, 1), 12.0);
  EXPECT_EQ(merged.GetVectorValue(2, 4), 202.0);
  // No result for the last point: marked, not the point before repeated.
  EXPECT_EQ(merged.GetVectorValue(3, 0), 3.0);
  EXPECT_EQ(merged.GetVectorValue(3, 3), tRealDataArray::MissingValue);
  EXPECT_TRUE(messages->Messages().empty());

  TempFolder folder;
  const std::string file = folder.File("merged.VMD");
  ASSERT_TRUE(WriteMergedMapFile(map, results, file));
  EXPECT_TRUE(std::filesystem::exists(file));
  map.Done2();
  results.Done2();
  merged.Done2();
}

TEST(MergedMapFile, MoreChannelsThanAPointHoldsAreRefusedAndNothingIsWritten) {
  platform::ScopedScriptedMessages messages;
  tZepRealDataArray map, results, merged;
  map.InitVector(22, 8000, 20, true);  // 23 channels beside 79 results: 102 values
  results.InitVector(78, 8000, 20, true);
  TempFolder folder;
  const std::string file = folder.File("merged.VMD");
  EXPECT_FALSE(WriteMergedMapFile(map, results, file));
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_EQ(messages->Messages().size(), 1u);
  map.Done2();
  results.Done2();
  // 22 channels fit.
  map.InitVector(21, 8000, 20, true);
  results.InitVector(78, 8000, 20, true);
  EXPECT_TRUE(MergeMapAndResults(map, results, merged));
  EXPECT_EQ(merged.GetVectorLength(), 100);
  map.Done2();
  results.Done2();
  merged.Done2();
}

}  // namespace
